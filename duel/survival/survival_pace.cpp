/*
 * Switches on an appearance point near the human when a countdown runs out, provided fewer enemies
 * and points are active than the crowd allows. Start first hands the survival bars to the enemies,
 * inactive ones included; from then on FixedUpdate keeps the time and Bring chooses the pair and
 * the place. Enemies and points are matched by index, so their lists must keep the same order.
 */
#include "duel/survival/survival_pace.h"

#include <algorithm>

#include "duel/barre.h"
#include "duel/body/skinad.h"
#include "duel/survival/ai_hp.h"
#include "duel/survival/survivor_map_generation.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {
namespace {
constexpr float kCourseLeft = -24, kCourseRight = 333;  // inside the walls
}

// Falls from 4.5 seconds at the start to 3.5 after 25, and stays at 1.2 from 82.5 seconds on.
float SurvivalPace::Interval(float seconds) { return std::max(1.2f, 4.5f - seconds / 25.0f); }
int SurvivalPace::Crowd(float seconds) { return 2 + static_cast<int>(seconds / 15.0f); }

void SurvivalPace::Start() {
    // Every enemy hurts, and scores on, the human side's bars.
    barre *first = nullptr, *second = nullptr;
    SurvivorMapGeneration* course = gameObject()->GetComponentInParent<SurvivorMapGeneration>();
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending())
            for (barre* b : o->GetComponents<barre>()) {
                if (b->SurvivalModeOff) continue;
                (b->playerOne ? second : first) = b;
                b->survivalSystem = course;
            }
    for (auto* roots : {&walkers, &flyers})
        for (auto& r : *roots) {
            if (!r) continue;
            r->ForEachComponentInChildren<skinad>(true, [&](skinad* s) {
                s->JoueurVIe = first;
                s->JoueurVIe2 = second;
            });
            r->ForEachComponentInChildren<Ai_HP>(true, [&](Ai_HP* a) { a->JoueurVIe = first; });
        }
}

// An active point takes up a place in the crowd just as an active enemy does, so an arrival under
// way is already counted.
int SurvivalPace::About() const {
    int n = 0;
    for (auto* list : {&walkers, &flyers, &walkerPoints, &flyerPoints})
        for (const auto& g : *list)
            if (g && g->activeSelf()) ++n;
    return n;
}

bool SurvivalPace::Bring(std::vector<Ref<GameObject>>& enemies, std::vector<Ref<GameObject>>& points, float height) {
    GameObject* human = GameObject::Find("Corps");
    if (!human) return false;
    for (size_t i = 0; i < enemies.size() && i < points.size(); ++i) {
        GameObject* enemy = enemies[i].get();
        GameObject* point = points[i].get();
        if (!enemy || !point || enemy->activeSelf() || point->activeSelf()) continue;
        const Vec2 at = human->transform().position();
        const float side = Random::RangeInt(0, 2) == 0 ? -1.0f : 1.0f;
        float x = at.x + side * Random::RangeFloat(9.0f, 16.0f);
        // Past an end of the course the other side is tried with a fresh distance: a human at -20
        // with a draw of 10 to the left gives -30, so a second draw of 12 puts the point at -8.
        if (x < kCourseLeft || x > kCourseRight) x = at.x - side * Random::RangeFloat(9.0f, 16.0f);
        x = std::clamp(x, kCourseLeft, kCourseRight);
        point->transform().SetPosition({x, std::max(at.y, 0.0f) + height});
        point->SetActive(true);
        return true;
    }
    return false;
}

void SurvivalPace::FixedUpdate() {
    elapsed += Time::fixedDelta();
    untilNext -= Time::fixedDelta();
    if (untilNext > 0) return;
    // The wait is reset before the crowd is checked, so a full course costs a whole interval
    // rather than a retry on the next step.
    untilNext = Interval(elapsed);
    if (About() >= Crowd(elapsed)) return;
    // Walkers and flyers take turns; a kind with nobody left waiting gives way to the other.
    const bool flyer = nextFlyer_ && elapsed > 10;
    bool brought = flyer ? Bring(flyers, flyerPoints, 7) : Bring(walkers, walkerPoints, 9);
    if (!brought) brought = flyer ? Bring(walkers, walkerPoints, 9) : Bring(flyers, flyerPoints, 7);
    nextFlyer_ = !nextFlyer_;
}

}  // namespace sk::duel
