/*
 * Polls the touches each frame and, when one begins on this object, asks the battle services for a
 * video, handing over `ReviveAll` as the callback. `requested` blocks further taps until the
 * sprite is hidden.
 */
#include "duel/revive_for_video.h"

#include "arena/battle_services.h"
#include "duel/barre.h"
#include "duel/round_end.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void ReviveForVideo::ReviveAll() {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            for (barre* b : o->GetComponents<barre>()) b->RewardDisplay = true;
}

void ReviveForVideo::Update() {
    auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->enabled()) {
        requested = false;
        return;
    }
    if (requested) return;
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Began || ObjectUnderScreenPoint(t.position) != gameObject()) continue;
        // A false return leaves `requested` clear, so a later tap can ask again. The callback
        // captures nothing and so does not depend on this button still existing.
        requested = arena::services::WatchRewardedVideo([] { ReviveAll(); });
        return;
    }
}

}  // namespace sk::duel
