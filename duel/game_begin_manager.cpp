/*
 * Sets up a round in one pass and then releases the fighters. Start hides what the mode does not
 * use, freezes both fighters, settles the map index in RandomMap and builds that map with its sky,
 * scores and outlines. The survival course is built directly in Start, other maps through SpawnMap
 * from their row in the map table. FixedUpdate counts the freeze down and lets the fighters go.
 */
#include "duel/game_begin_manager.h"

#include "duel/battle_game_manager.h"
#include "duel/body/articulation.h"
#include "duel/duel_launch.h"
#include "duel/duel_layers.h"
#include "duel/duel_music.h"
#include "duel/maps/map_index.h"
#include "platform/core/random.h"
#include "platform/physics/effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::duel {
namespace {
// The tall sky of the high islands map stands at (11, 116) of the scene its place was set in;
// this arena is laid out 11 units left of and 104 below that scene (its sky rests at (0, 4)).
constexpr Vec2 kTallSkyAt{11, 116}, kSceneToArena{-11, -104};
}  // namespace

// A random pick is redrawn until it is neither the random marker itself nor, without health bars,
// the health bar map. The upper bound of the draw is exclusive, hence the + 1. In survival the
// random marker can give an ordinary map as well as the course, because Start lowers the bound to
// -1.
int GameBeginManager::ChooseMap(int selection, bool survival, bool healthBar, int lowest) {
    if (selection != BattleGameManager::kRandomMap) return survival ? kSurvivalCourse : selection;
    int drawn;
    do {
        drawn = Random::RangeInt(lowest, BattleGameManager::kLastMap + 1);
    } while (drawn == BattleGameManager::kRandomMap || (!healthBar && drawn == BattleGameManager::kHealthBarMap));
    return drawn;
}

void GameBeginManager::Freeze(bool on) {
    // Releasing clears every constraint, so one set elsewhere on these two bodies does not outlast
    // the freeze.
    for (Rigidbody2D* rb : {rbjoueur1.get(), rbjoueur2.get()})
        if (rb) rb->SetConstraints(on ? RigidbodyConstraints2D::FreezeAll : RigidbodyConstraints2D::None);
}

void GameBeginManager::Start() {
    BattleGameManager* m = BattleGameManager::Ensure();
    SkinChoose = m;
    if (m->OnePlayer)
        if (GameObject* hide = (m->LeftUser ? JoystickDroiteToErase : JoystickToErase).get()) hide->SetActive(false);
    if (m->Survival) {
        minMap = -1;
        if (m->TwoPlayerSurvival) {
            // The second human joins the first one's side; their weapons no longer push each other.
            for (const auto& o : Engine::Current().objects()) {
                if (!o || o->destroyPending()) continue;
                // Read once before the changes, so the tests below see the layer the object came
                // with, not the one just given to it.
                int layer = o->layer();
                if (layer == layers::kRightBody) o->SetLayer(layers::kLeftBody);
                if (layer == layers::kRightSpecial) o->SetLayer(layers::kLeftSpecial);
                if (layer != layers::kRightWeapon) continue;
                for (Effector2D* e : o->GetComponents<Effector2D>()) {
                    uint32_t mask = e->colliderMask;
                    for (auto [from, to] : {std::pair{layers::kLeftBody, layers::kRightBody},
                                            std::pair{layers::kLeftWeapon, layers::kRightWeapon},
                                            std::pair{layers::kLeftSpecial, layers::kRightSpecial}})
                        if (mask & (1u << from)) mask = (mask & ~(1u << from)) | (1u << to);
                    e->colliderMask = mask;
                }
                o->SetLayer(layers::kLeftWeapon);
            }
        } else if (GameObject* right = GameObject::FindIncludingInactive("Perso 2")) {
            right->SetActive(false);
        }
    }
    Freeze(true);
    int selection = m->Survival ? MapSelection : m->map;
    const std::vector<int>& pool = Launch().maps;
    // A pool entry is played as drawn, without the redraws of ChooseMap. Survival does not use the
    // pool.
    if (selection == BattleGameManager::kRandomMap && !m->Survival && !pool.empty())
        RandomMap = pool[Random::RangeInt(0, static_cast<int>(pool.size()))];
    else
        RandomMap = ChooseMap(selection, m->Survival, m->HealthBar, minMap);
    m->playedMap = RandomMap;
    // The course has its own sky and no map limits, and leaves the health bars and victory counts
    // untouched. A survival round on a drawn map takes the other branch.
    if (RandomMap == kSurvivalCourse) {
        if (LineRenderer* sky = SwordCharge.get()) {
            sky->startColor = Color(1 / 3.0f, 1 / 3.0f, 1 / 3.0f);
            sky->endColor = Color::White();
            sky->transform().SetLocalScale({5, 420});
        }
        for (auto& limit : LimiteDeLaMap)
            if (limit) limit->SetActive(false);
        spawnedMap = Prefabs::Instantiate(SurvivalMap);
    } else {
        if (m->HealthBar)
            for (GameObject* bar : {BarreGauche.get(), BarreDroite.get()})
                if (bar) bar->SetActive(true);
        if (TextMesh* t = ScoreGauche.get()) t->text = std::to_string(m->GaucheVictory);
        if (TextMesh* t = ScoreDroite.get()) t->text = std::to_string(m->DroiteVictory);
    }
    // The flags say whether a fighter keeps its outlines; on a black body the kept ones turn
    // white, on other colours they stay as they are.
    Outlines(Player1.get(), m->Outline1, m->skinColor == Color::Black());
    Outlines(Player2.get(), m->Outline2, m->skinColor2 == Color::Black());
    if (RandomMap != kSurvivalCourse) SpawnMap(RandomMap);
    PlaceDuelAmbience(RandomMap);
}

void GameBeginManager::Outlines(GameObject* fighter, bool keep, bool black) {
    if (!fighter) return;
    // Destroying is deferred, so the outlines can go while the tree is walked.
    fighter->ForEachComponentInChildren<Articulation>(true, [keep, black](Articulation* a) {
        if (!keep) {
            Object::Destroy(a->gameObject());
        } else if (black) {
            if (auto* sprite = a->gameObject()->GetComponent<SpriteRenderer>()) sprite->color = Color::White();
        }
    });
}

void GameBeginManager::SpawnMap(int index) {
    const maps::MapEntry& row = maps::MapAt(index);
    // A row without a template leaves the sky, the extras and the limits as they were.
    if (!row.templateName) return;
    spawnedMap = Prefabs::Instantiate(row.templateName);
    if (LineRenderer* sky = SwordCharge.get()) {
        sky->startColor = row.gradientStart;
        sky->endColor = row.gradientEnd;
    }
    // The background takes the gradient's end colour, so the area beyond the sky matches it.
    if (Camera* cam = Camera::main()) cam->backgroundColor = row.gradientEnd;
    const bool clouds = row.extras == maps::Extras::CloudsAndSun || row.extras == maps::Extras::CloudsSunMoved ||
                        row.extras == maps::Extras::CloudsOnly;
    if (clouds)
        if (GameObject* c = NuageSystem.get()) c->SetActive(true);
    if (row.extras == maps::Extras::CloudsAndSun || row.extras == maps::Extras::CloudsSunMoved)
        if (GameObject* sun = Soleil.get()) sun->SetActive(true);
    if (row.extras == maps::Extras::CloudsSunMoved)
        if (GameObject* sun = Soleil.get())
            sun->transform().Translate({Random::RangeFloat(-5.0f, 5.0f), Random::RangeFloat(-5.0f, 5.0f)});
    if (row.extras == maps::Extras::RaisedCeiling && LimiteDeLaMap.size() > 2)
        if (GameObject* ceiling = LimiteDeLaMap[2].get())
            ceiling->transform().SetPosition(ceiling->transform().TransformPoint({0, 5}));
    if (row.extras == maps::Extras::WideSkyNoLimits)
        if (LineRenderer* sky = SwordCharge.get()) {
            sky->transform().SetLocalScale({50, 548});
            // The two offsets add up to (0, 12) in this arena.
            sky->transform().SetPosition(kTallSkyAt + kSceneToArena);
        }
    if (row.extras == maps::Extras::WideSkyNoLimits || row.extras == maps::Extras::NoLimits)
        for (auto& limit : LimiteDeLaMap)
            if (limit) limit->SetActive(false);
}

void GameBeginManager::FixedUpdate() {
    if (count <= 0) return;
    // Compared before lowering: from 60, the 59th step finds 2 and releases the fighters, and one
    // more step brings the count to 0. A starting value below 2 would never match and would leave
    // them frozen.
    if (count-- == 2) Freeze(false);
}

}  // namespace sk::duel
