/*
 * Runs the reveal as a small state machine: Start hides the parts, then Update accumulates time
 * and moves step forward, so each part is switched on once.
 */
#include "arena/victory_main_prefab.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace sk::arena {

void victoryMainPrefab::Start() {
    if (resurcesContain) resurcesContain->SetActive(false);
    // Parked far from the view instead of deactivated; Update brings it back to its parent's
    // origin at step 2.
    if (resurces) resurces->transform().SetPosition({999, 999});
    if (textVictory) textVictory->SetActive(false);
    StartRoutine(Settle());
}

Routine victoryMainPrefab::Settle() {
    co_await WaitSeconds(1);
    transform().SetLocalPosition({0, -1.87f});
}

void victoryMainPrefab::Update() {
    timer += Time::delta();
    if (timer > 1 && step == 0) {
        if (textVictory) textVictory->SetActive(true);
        step = 1;
    }
    if (timer > 4.1f) {
        if (step == 1) {
            if (resurces) resurces->transform().SetLocalPosition({0, 0});
            step = 2;
        }
        // Starts counting only after 4.1 s, so the amounts appear at about 4.1 + 0.85 = 4.95 s.
        timer2 += Time::delta();
        if (resurcesBg) {
            if (auto* sr = resurcesBg->GetComponent<SpriteRenderer>())
                sr->color = defeat ? Color(0.078f, 0, 0.032f, timer2) : Color(0, 0, 0.08f, timer2);
        }
    }
    if (timer2 > 0.85f && step == 2) {
        if (resurcesContain) resurcesContain->SetActive(true);
        step = 3;
    }
}

}  // namespace sk::arena
