/*
 * Lays the whole course in one go when the run starts, then frees the fighters to move. StartRows
 * sets the x at which each row begins, and GroundRow and PlatformRows advance those same fields as
 * they place pieces, so StartRows has to run before either of them is used again. Pieces are made
 * by prefab name as children of the course.
 */
#include "duel/survival/survivor_map_generation.h"

#include "duel/battle_game_manager.h"
#include "duel/body/skinad.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::duel {

void SurvivorMapGeneration::Start() {
    // A new run: nothing knocked out yet, and its clock runs.
    if (BattleGameManager* m = BattleGameManager::instance.get()) {
        m->knockouts = 0;
        m->survivalScore = 0;
        m->survivalSeconds = -1;
    }
    StartRows();
    GroundRow();
    PlatformRows();
    // The fighters were held still while the course was laid.
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending() && o->GetComponent<skinad>())
            if (auto* rb = o->GetComponent<Rigidbody2D>()) rb->SetConstraints(RigidbodyConstraints2D::None);
}

void SurvivorMapGeneration::Spawn(const std::string& name, Vec2 at, bool quarterTurn) {
    // The pieces belong to the course: they go with it.
    Prefabs::Instantiate(name, at, quarterTurn ? 90.0f : 0.0f, &transform());
}

void SurvivorMapGeneration::StartRows() {
    TypeObject = 1;
    separationEntreElement = kStep;
    // Each platform row starts at a random x that leans on half the start of the row before it:
    // starts of 10 and a draw of 4 give the second row 4 + 5 = 9.
    separationEntreElement1 = Random::RangeFloat(-10.0f, kStep);
    separationEntreElement2 = Random::RangeFloat(-10.0f, kStep) + separationEntreElement1 * 0.5f;
    separationEntreElement3 = Random::RangeFloat(-10.0f, kStep) + separationEntreElement2 * 0.5f;
}

void SurvivorMapGeneration::GroundRow() {
    float& x = separationEntreElement;
    const float y = escalierHauteur;
    // The row can end only after a rising piece: one laid at 230 moves x to 247.66 with a flat
    // piece due, and the loop stops. Passing kEnd after a flat or falling piece does not end it.
    while (!(x >= kEnd && TypeObject == 2)) {
        switch (TypeObject) {
            case 1:
                Spawn(EscalierMonte, {x, y});
                TypeObject = 2;
                x += kStep;
                break;
            case 2:
                Spawn(EscalierStable, {x, y});
                TypeObject = 3;
                // The pad is placed before x moves on, so it stays within 10 units of this stair's
                // x. Five draws out of six give one.
                if (Random::RangeInt(0, 6) > 0) Spawn(Propulseur, {x + Random::RangeFloat(-10.0f, 10.0f), y + kPadOnStair}, true);
                x += kStep;
                break;
            case 3:
                Spawn(EscalierDescend, {x, y});
                // The step is 30 to 59, so with a piece 17.66 wide the clear gap is between 12.34
                // and 41.34.
                x += static_cast<float>(Random::RangeInt(30, 60));
                TypeObject = 1;
                break;
            default:
                TypeObject = 1;  // a stray value starts the stairs over rather than looping forever
                break;
        }
    }
}

void SurvivorMapGeneration::PlatformRows() {
    float* rowX[3] = {&separationEntreElement1, &separationEntreElement2, &separationEntreElement3};
    const float rowY[3] = {separationHauteurElement1, separationHauteurElement2, separationHauteurElement3};
    while (*rowX[0] < kEnd || *rowX[1] < kEnd || *rowX[2] < kEnd) {
        const int r = Random::RangeInt(0, 3);
        const int k = Random::RangeInt(0, 4);
        // A draw of 0 picks no row and simply draws again; 1 to 3 pick rows 0 to 2. A row already
        // at kEnd is passed over until the others catch up.
        if (k == 0) continue;
        float& x = *rowX[k - 1];
        if (x >= kEnd) continue;
        const float y = rowY[k - 1];
        Spawn(Plateform, {x, y});
        if (r != 1) Spawn(Propulseur, {x + Random::RangeFloat(-10.0f, 10.0f), y + kPadOnPlatform}, true);
        x += static_cast<float>(Random::RangeInt(30, 70));
    }
}

}  // namespace sk::duel
