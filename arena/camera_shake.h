// Shakes the main camera sideways on heavy hits; the follow step pulls it back.
#pragma once
#include "platform/scene/component.h"

namespace sk::arena {

class CameraShake final : public Component {
public:
    float shakeStrange = 0;  // current strength, world units; fades by 0.9 per second
    int side = 0;            // 0/1: direction of the next jolt
    float timer = 0;         // seconds to the next jolt

    // Starts a shake of strength `s` (capped at 0.55).
    void ShakeCamera(float s);
    // ShakeCamera on the main camera's CameraShake, when there is one.
    static void OnMainCamera(float s);

    const MessageTable* messages() const override;

private:
    void Update() override;
};

}  // namespace sk::arena
