/*
 * Forwards each call to the current engine, which must exist.
 */
#include "platform/scene/time.h"

#include "platform/scene/engine.h"

namespace sk {

float Time::delta() { return Engine::Current().delta(); }
float Time::unscaledDelta() { return Engine::Current().unscaledDelta(); }
// A float carries about seven digits: past 131072 seconds, neighbouring values lie 1/64 second
// apart, so small differences between two readings get lost.
float Time::time() { return static_cast<float>(Engine::Current().gameTime()); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().realTime()); }
float Time::timeScale() { return Engine::Current().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
long Time::frameCount() { return Engine::Current().frameCount(); }
long Time::fixedStepCount() { return Engine::Current().fixedStepCount(); }

}  // namespace sk
