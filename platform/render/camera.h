// The orthographic camera the world is seen through: its object's position is the centre of the
// view, `orthographicSize` half the view's height in world units; the width follows the
// screen's aspect. Screen points are pixels from the bottom-left corner, viewport points 0..1.
#pragma once
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace sk {

class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;                     // world units from the view's centre to its top
    Color backgroundColor = Color::Bytes(49, 77, 121);  // clears the screen before the world is drawn

    // The first active camera on an object tagged "MainCamera", else the first active camera;
    // null when there is none.
    static Camera* main();

    float aspect() const;                           // screen width / height
    float pixelsPerUnit() const;                    // screen pixels per world unit
    Vec2 viewSize() const;                          // world units across and up the view

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;

private:
    Vec2 screenSize() const;
};

}  // namespace sk
