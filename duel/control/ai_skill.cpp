#include "duel/control/ai_skill.h"

#include <algorithm>

#include "duel/weapons/catalogue.h"

namespace sk::duel {

AiStyle StyleOf(int code) {
    // The bomb does nothing until its ultimate goes off. (The portal gun's only attack is its
    // ultimate too, but its portals win without help: it keeps the level's own fire chance.)
    if (code == 15) return AiStyle::UltimateOnly;
    const WeaponSlot* slot = catalogue::Find(code);
    return slot && slot->family == WeaponFamily::Ranged ? AiStyle::Shooter : AiStyle::Blade;
}

AiSkill AiSkill::ForLevel(int level) {
    const int L = std::clamp(level, 0, 9);
    const int below = 9 - L;
    return {
        .aimError = 4.0f * below,         // 36 degrees at level 0, none at 9
        .reactionSteps = 3 * below,       // 0.54 s late at level 0, on time at 9
        .resumeSteps = 25 - 2 * L,        // the whole half second at level 0, 7 steps at 9
        .minFirePercent = 24 + 2 * L,
        .pressureFirePercent = 4 + L,
        .timedFirePercent = 10 * L,
        .clinchSteps = 150 - 10 * L,      // 3 s at level 0, 1.2 s at 9
        .breakPercent = 10 * L,
    };
}

}  // namespace sk::duel
