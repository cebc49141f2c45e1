/*
 * Finds the main camera and converts points between world, viewport (0 to 1 across the view) and
 * screen pixels. Every camera is in one shared list from construction to destruction, and the
 * search skips those not live. World and screen conversions both go through the viewport, so the
 * view size and screen size are each applied in one place.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace sk {

namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> all;
    return all;
}

// Enabled on an active object, whether or not its OnEnable has run yet: a scene being built
// already has its main camera.
bool Live(const Camera* c) {
    // The object is tested first because the later tests call through it.
    return c->gameObject() && !c->destroyPending() && !c->gameObject()->destroyPending() && c->enabled() &&
           c->gameObject()->activeInHierarchy();
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The first live camera with the tag wins; failing that, the live one constructed earliest, or
// null when none is live.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (!Live(c)) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Vec2 Camera::screenSize() const {
    // Without a running engine the default window size stands in.
    if (Engine* e = Engine::CurrentOrNull()) {
        // At least one pixel each way, so that aspect() and the screen conversions never divide by
        // zero.
        Renderer& r = e->GetSystem<Renderer>();
        return {static_cast<float>(std::max(1, r.screenWidth())), static_cast<float>(std::max(1, r.screenHeight()))};
    }
    return {1280, 720};
}

float Camera::aspect() const {
    Vec2 s = screenSize();
    return s.x / s.y;
}

// A 720-pixel height and an orthographicSize of 5 give 720 / 10 = 72 pixels a unit. The floor
// guards against a zero or negative size.
float Camera::pixelsPerUnit() const { return screenSize().y / (2 * std::max(orthographicSize, 1e-4f)); }

Vec2 Camera::viewSize() const {
    float h = 2 * std::max(orthographicSize, 1e-4f);
    return {h * aspect(), h};
}

// The camera's position lands on (0.5, 0.5); its rotation plays no part. With a view 10 units
// high, a point 5 above the camera gets y = 1.
Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    Vec2 v = viewSize();
    Vec2 d = world - transform().position();
    return {d.x / v.x + 0.5f, d.y / v.y + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    Vec2 v = viewSize();
    return transform().position() + Vec2{(viewport.x - 0.5f) * v.x, (viewport.y - 0.5f) * v.y};
}

// Scales without flipping y, so screen y grows the same way as world y.
Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Vec2 s = screenSize();
    return {screen.x / s.x, screen.y / s.y};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const { return Vec2::Scale(viewport, screenSize()); }

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace sk
