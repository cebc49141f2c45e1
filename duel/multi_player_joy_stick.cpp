/*
 * Each frame the two positions and the game mode become an aim, a pure calculation in AimFor, and
 * the camera then slides toward its target while its size is set at once.
 */
#include "duel/multi_player_joy_stick.h"

#include <algorithm>

#include "duel/battle_game_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

MultiPlayerJoyStick::Aim MultiPlayerJoyStick::AimFor(Vec2 j1, Vec2 j2, bool survival, bool onePlayer, float delay,
                                                     float focus, float size) {
    const float d = Vec2::Distance(j1, j2);
    if (survival && onePlayer) return {{j1.x + delay, j1.y}, {3, 3}, size};
    // A distance of 16.9 gives size 11.69, and each unit closer takes off 0.1 here, down to
    // `focus`. In the modes below it takes off 0.2 or 0.25.
    if (survival) return {(j1 + j2) * 0.5f, {10, 3}, std::max(11.69f + (16.9f - d) / -10, focus)};
    // The first fighter weighs five times the second: at x = 0 and 12 the target is x = 2.
    if (onePlayer) return {(j1 * 5 + j2) / 6, {3, 3}, 11.69f + (16.9f - d) / -5};
    return {(j1 + j2) * 0.5f, {3, 3}, 11.69f + (16.9f - d) * -0.25f};
}

void MultiPlayerJoyStick::Start() {
    if (auto* cam = gameObject()->GetComponent<Camera>()) cam->orthographicSize = tailleCamera;
}

void MultiPlayerJoyStick::Update() {
    GameObject* a = Joueur.get();
    GameObject* b = Joueur2.get();
    auto* cam = gameObject()->GetComponent<Camera>();
    if (!a || !cam) return;
    BattleGameManager* m = BattleGameManager::instance.get();
    // Without a manager the camera behaves as in a one-player duel.
    const bool survival = m && m->Survival, onePlayer = !m || m->OnePlayer;
    const Vec2 j1 = a->transform().position();
    // A missing or inactive second fighter counts as standing on the first, so the distance is 0.
    const Vec2 j2 = b && b->activeInHierarchy() ? b->transform().position() : j1;
    const bool alone = survival && !(m && m->TwoPlayerSurvival);
    Aim aim = AimFor(j1, j2, survival, alone || (!survival && onePlayer), delay, TwoPlayerFocusValue,
                     cam->orthographicSize);
    Vec2 at = transform().position();
    const float dt = Time::delta();
    at.x += (aim.target.x - at.x) * aim.factor.x * dt;
    at.y += (aim.target.y - at.y) * aim.factor.y * dt;
    transform().SetPosition(at);
    cam->orthographicSize = aim.size;
}

}  // namespace sk::duel
