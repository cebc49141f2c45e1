/*
 * Resets the notice to its parent's origin, then moves it by frame time, so sinking speed ignores
 * frame rate.
 */
#include "arena/text_online_unlocked.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::arena {

void textOnlineUnlocked::Start() { transform().SetLocalPosition({0, 0}); }

void textOnlineUnlocked::Update() {
    timer += Time::delta();
    if (timer > kShowSeconds) transform().Translate({0, -kSinkSpeed * Time::delta()});
}

}  // namespace sk::arena
