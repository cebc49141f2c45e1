/*
 * Brings up the scroll display once the opening delay has passed, then lowers the chest graphic
 * frame by frame.
 */
#include "arena/chest_anim_scroll_in_game.h"

#include "arena/chest_anim_open.h"
#include "platform/scene/time.h"

namespace sk::arena {

void ChestAnimScrollInGame::Start() {
    if (GetWeapon) GetWeapon->SetActive(false);
}

void ChestAnimScrollInGame::Update() {
    timer += Time::delta();
    if (timer <= ChestAnimOpen::kOpenDelay) return;
    // Guarded by step, so a display hidden later is not shown again.
    if (step == 0 && GetWeapon) GetWeapon->SetActive(true);
    step = 1;
    if (ChestAnim) ChestAnim->transform().Translate({0, -ChestAnimOpen::kSlideSpeed * Time::delta()});
}

}  // namespace sk::arena
