// A service that the engine drives each frame (physics, input, audio, rendering). Systems are
// owned by the Engine and found by type, so the scene layer knows none of them.
#pragma once

namespace sk {

class System {
public:
    virtual ~System() = default;
    virtual void BeginFrame() {}        // before anything else in a frame (input polling)
    virtual void FixedStep(float) {}    // after every FixedUpdate of a physics step
    virtual void EndFrame() {}          // after LateUpdate and destruction, before rendering
    virtual void BeforeSceneLoad() {}   // the old scene's objects are about to go
};

}  // namespace sk
