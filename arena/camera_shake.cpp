/*
 * Jolts the camera left and right in turn, every 0.03 s or so, with a strength that fades to
 * nothing.
 */
#include "arena/camera_shake.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

const MessageTable* CameraShake::messages() const {
    static const MessageTable table{{"ShakeCamera", &CameraShake::ShakeCamera}};
    return &table;
}

// A new shake replaces what is left of the old one, even when weaker. From the cap of 0.55 it
// fades out in about 0.6 s.
void CameraShake::ShakeCamera(float s) { shakeStrange = std::min(s, 0.55f); }

void CameraShake::OnMainCamera(float s) {
    Camera* cam = Camera::main();
    if (auto* shake = cam ? cam->gameObject()->GetComponent<CameraShake>() : nullptr) shake->ShakeCamera(s);
}

void CameraShake::Update() {
    float dt = Time::delta();
    shakeStrange -= 0.9f * dt;
    // Strength goes on falling below zero while idle, which is harmless because ShakeCamera
    // overwrites it.
    if (shakeStrange <= 0) return;
    timer -= dt;
    if (timer < 0) {
        timer = 0.03f;
        int was = side;
        side = 1 - side;
        transform().Translate(transform().right() * (was == 1 ? shakeStrange : -shakeStrange));
    }
}

}  // namespace sk::arena
