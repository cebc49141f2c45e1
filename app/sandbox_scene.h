// The physics sandbox: jointed figures on a floor, a joystick-driven ball swinging a mace on a
// rope, a hanging chain, crates, a title text and a button that drops another crate. It is the
// default scene until the game's own scenes exist, and the benchmark's world.
#pragma once

namespace sk::app {

inline constexpr const char* kSandboxScene = "Sandbox";

// Builds the scene into the running engine (registered as "Sandbox").
void BuildSandbox();

}  // namespace sk::app
