/*
 * Builds the survival course's objects in code and registers their builders by name. SurvivalMap
 * makes the floor, the walls and a fixed pool of enemies, then hands the enemies and their
 * appearance points to SurvivalPace. The enemies wait switched off, far to the left of the course,
 * until a point's Appear moves one in and switches it on. Stairs, platforms and pads are separate
 * templates. Object names and tags matter here, because other components look things up by them.
 */
#include "duel/survival/survival_map.h"

#include <string>
#include <vector>

#include "duel/body/equilibre.h"
#include "duel/body/jambe.h"
#include "duel/body/pied.h"
#include "duel/body/skinad.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/survival/ai_hp.h"
#include "duel/survival/app_timer_controller.h"
#include "duel/survival/propulseur_position.h"
#include "duel/survival/survival_pace.h"
#include "duel/survival/survivor_map_generation.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/explosion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::duel {
namespace {

// The last rising stair may stand as far as 317 (its centre): the floor and the walls hold it.
constexpr float kFloorLeft = -30, kFloorRight = 345, kWallLeft = -27, kWallRight = 337, kWallHeight = 120;
constexpr float kStairTop = 7;       // a flat stair's top, above the floor
// Steps in one stair piece; the width and the rise of a step both follow from it.
constexpr int kSteps = 10;
// Sizes of the enemy pools: no more than this many of a kind can be in play at once.
constexpr int kWalkers = 5, kFlyers = 4;
// Draw orders are spaced out because the builders add to them: a pad uses 2 to 4, a flyer 20 to
// 24, and an appearance point's glow sits at 39 under its ring at 40.
constexpr int kGroundOrder = 0, kPadOrder = 2, kEnemyOrder = 20, kFxOrder = 40;
const Color kStone(0.36f, 0.34f, 0.42f), kStoneLip(0.62f, 0.6f, 0.7f), kPlatform(0.3f, 0.45f, 0.62f),
    kPad(1, 0.55f, 0.1f), kEnemyRim(0.85f, 0.1f, 0.15f);

// Adds the visual only; whatever must be solid gets its collider from the caller.
SpriteRenderer* Draw(GameObject* g, std::shared_ptr<Sprite> art, Color c, Vec2 size, int order) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(art);
    r->color = c;
    r->size = size;
    r->sortingOrder = order;
    return r;
}

// A solid block of the course, `center` in its parent's frame, with a light lip on top.
GameObject* Block(const char* name, Transform* parent, Vec2 center, Vec2 size, Color c, const char* tag = "sol") {
    GameObject* g = GameObject::Create(name, parent);
    g->tag = tag;
    g->SetLayer(layers::kGround);
    g->transform().SetLocalPosition(center);
    // The collider has the same size as the art, so what is seen is what is stood on.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .friction = 0.9f});
    Draw(g, Sprite::RoundedBox(0.06f), c, size, kGroundOrder);
    GameObject* lip = GameObject::Create("lip", &g->transform());
    // Half the lip's 0.3 height below the edge, so its top is flush with the block's: on a block 7
    // high it spans 3.2 to 3.5 from the centre.
    lip->transform().SetLocalPosition({0, size.y / 2 - 0.15f});
    Draw(lip, Sprite::RoundedBox(0.4f), kStoneLip, {size.x, 0.3f}, kGroundOrder + 1);
    return g;
}

// A stair piece: ten steps climbing left to right (`rising`) or falling; the piece's origin is
// its centre at the ground row's height, 1.5 above the floor.
GameObject* Stair(const char* name, bool rising) {
    GameObject* root = GameObject::Create(name);
    const float w = SurvivorMapGeneration::kStep / kSteps, base = -1.5f;
    for (int i = 0; i < kSteps; ++i) {
        // With 10 steps and a top of 7, a rising stair goes 0.7, 1.4 and so on up to 7; a falling
        // one runs the same heights backwards.
        const float h = kStairTop * (rising ? i + 1 : kSteps - i) / kSteps;
        // Centred at half its height above `base`, so all the steps stand on the floor whatever
        // their height. The extra 0.02 of width makes neighbours overlap and closes the seams
        // between them.
        Block("marche", &root->transform(), {-SurvivorMapGeneration::kStep / 2 + w * (i + 0.5f), base + h / 2}, {w + 0.02f, h},
              kStone);
    }
    return root;
}

GameObject* FlatStair() {
    GameObject* root = GameObject::Create("EscalierStable");
    // Centre at -1.5 + 3.5 = 2, so the top is at 5.5, level with the highest step of the other
    // stairs; the pieces then join without a ledge.
    Block("dessus", &root->transform(), {0, -1.5f + kStairTop / 2}, {SurvivorMapGeneration::kStep + 0.02f, kStairTop}, kStone);
    return root;
}

GameObject* Platform() {
    GameObject* root = GameObject::Create("Plateform");
    // Unlike the stairs, the origin is the block's own centre, with no shift down to the floor.
    Block("plateau", &root->transform(), {0, 0}, {12, 0.8f}, kPlatform);
    return root;
}

// A jump pad: a bouncing plate whose face is its local +x (turned a quarter to stand up) on a
// spring; the feet that land on it lift hard ("rebond").
GameObject* Pad() {
    GameObject* root = GameObject::Create("Propulseur");
    // PropulseurPosition treats this tag as a solid to climb out of, so a pad also climbs clear of
    // another pad.
    root->tag = "rebond";
    root->SetLayer(layers::kGround);
    // Thin along x and long along y: after the quarter turn the plate is 3.2 wide and 0.5 high.
    root->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.5f, 3.2f}, .friction = 0.9f, .bounciness = 0.6f});
    Draw(root, Sprite::RoundedBox(0.3f), kPad, {0.5f, 3.2f}, kPadOrder + 1);
    GameObject* spring = GameObject::Create("ressort", &root->transform());
    // Behind the face, on the -x side, which is underneath once the pad stands up.
    spring->transform().SetLocalPosition({-0.45f, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* coil = GameObject::Create("spire", &spring->transform());
        // The three coils sit at -0.8, 0 and 0.8 along the plate.
        coil->transform().SetLocalPosition({0, (i - 1) * 0.8f});
        Draw(coil, Sprite::Capsule(0.3f), Color(0.85f, 0.85f, 0.9f), {0.5f, 0.22f}, kPadOrder);
    }
    GameObject* arrow = GameObject::Create("fleche", &root->transform());
    arrow->transform().SetLocalPosition({0.05f, 0});
    Draw(arrow, Sprite::Polygon({{-0.12f, -0.6f}, {0.16f, 0}, {-0.12f, 0.6f}}), Color(1, 0.95f, 0.7f), {1, 1}, kPadOrder + 2);
    // The plate is 0.25 from centre to face, so this reach looks just 0.1 beyond it; a wider one
    // would also find ground the pad merely rests near, and lift it too far.
    root->AddComponent<PropulseurPosition>()->reach = 0.35f;
    return root;
}

// Two eyes on a head, open or crossed out.
GameObject* Eyes(const char* name, Transform* head, bool dead, float spread, float size, int order) {
    GameObject* eyes = GameObject::Create(name, head);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* eye = GameObject::Create("oeil", &eyes->transform());
        eye->transform().SetLocalPosition({side * spread, 0.06f});
        if (dead) {
            // Two bars turned 45 degrees either way make the cross.
            for (float turn : {45.0f, -45.0f}) {
                GameObject* bar = GameObject::Create("croix", &eye->transform());
                bar->transform().SetLocalRotation(turn);
                Draw(bar, Sprite::Capsule(0.2f), Color(1, 1, 1), {size * 1.3f, size * 0.3f}, order);
            }
        } else {
            Draw(eye, Sprite::Circle(), Color(1, 1, 1), {size, size}, order);
            GameObject* pupil = GameObject::Create("pupille", &eye->transform());
            // The first term spreads the pupils, the second shifts both towards +x, so the eyes
            // look ahead: at size 0.34 the right one moves by about 0.075 and the left by about
            // 0.007.
            pupil->transform().SetLocalPosition({side * size * 0.1f + size * 0.12f, 0});
            Draw(pupil, Sprite::Circle(), Color(0.85f, 0.05f, 0.05f), {size * 0.5f, size * 0.5f}, order + 1);
        }
    }
    return eyes;
}

// The eyes of a ragdoll enemy follow its state: crossed out while it lies knocked out.
class EnemyLook final : public Component {
public:
    // The arm's enabled flag is the sign of a knock-out: skinad's KnockOut switches it off with
    // the limbs, and its OnDisable switches it on again.
    Ref<PlayerDirection> arm;
    Ref<GameObject> normal, dead;
    void LateUpdate() override {
        // A missing arm counts as knocked out. Read in LateUpdate, after the frame's updates have
        // had their chance to change it.
        const bool out = !arm || !arm->enabled();
        if (GameObject* g = dead.get()) g->SetActive(out);
        if (GameObject* g = normal.get()) g->SetActive(!out);
    }
};

template <typename T>
T* On(GameObject* root, const std::string& child) {
    // The name must be built with the same `true` as the right-hand body Walker spawns. The result
    // is null if the child or its component is missing, so callers have to test it.
    Transform* t = root->transform().Find(PartName(child, true));
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A ragdoll enemy waiting (inactive) below the course until its appearance point brings it in.
GameObject* Walker(Transform* map, int n) {
    // Parked 12 apart, from x = -200 to -248 for the five walkers, so the waiting bodies are well
    // clear of the left wall and of one another.
    GameObject* root = SpawnStickman(StickmanSetup{.right = true, .position = {-200.0f - 12 * n, 0}, .computer = true, .enemy = true});
    root->name = std::string(kEnemyRoot);
    root->transform().SetParent(map, true);
    auto* arm = On<PlayerDirection>(root, "bout");
    if (arm) {
        arm->IsHuman = false;
        arm->speed = 9;
    }
    GameObject* tip = arm ? arm->gameObject() : nullptr;
    // All the parts get the same references, because whichever part is hit must be able to make
    // the whole body limp and later switch it off.
    root->ForEachComponentInChildren<skinad>(true, [&](skinad* s) {
        // Turns on the enemy branches of skinad's OnEnable and OnDisable, which return at once
        // without it.
        s->AiPart = true;
        s->AIParent = root;
        // The object EnemyStep switches off when the limp time is over; here it is the same root
        // whose layers OnEnable sets through `AIParent`.
        s->AIAllBody = root;
        s->FollowPlayer1 = arm;
        s->corpsCode1 = On<Equilibre>(root, "Corps");
        s->corpsCode2 = On<Equilibre>(root, "Corps 2");
        s->Corps1 = s->corpsCode1 ? s->corpsCode1->gameObject() : nullptr;
        s->Corps2 = s->corpsCode2 ? s->corpsCode2->gameObject() : nullptr;
        s->PiedCode1 = On<Pied>(root, "Pied");
        s->PiedCode2 = On<Pied>(root, "Pied 2");
        s->JambeCode1 = On<Jambe>(root, "Jambe");
        s->JambeCode2 = On<Jambe>(root, "Jambe 2");
        s->BoutAi = tip;
        // The arm tip's resting height, which skinad's OnDisable puts back for the next
        // appearance.
        if (tip) s->boutHauteur = tip->transform().localPosition().y;
        // KnockOut adds 1 + BonusScore to the human's record, so a walker is worth exactly 1.
        s->BonusScore = 0;
        // Wiring is done for all parts by here; only the head goes on to get eyes.
        if (s->gameObject()->name != PartName("Tete", true)) return;
        // The head: red-rimmed, with eyes that cross out on a knock-out.
        auto* look = s->gameObject()->AddComponent<EnemyLook>();
        look->arm = arm;
        look->normal = Eyes("yeux", &s->transform(), false, 0.21f, 0.34f, 17);
        look->dead = Eyes("yeuxMort", &s->transform(), true, 0.21f, 0.34f, 17);
        look->dead->SetActive(false);
    });
    // A red rim tells an enemy from a fighter; the face goes, the eyes say where it looks.
    root->ForEachComponentInChildren<SpriteRenderer>(true, [](SpriteRenderer* r) {
        if (r->gameObject()->name == "outline") r->color = kEnemyRim;
    });
    // The path runs through the head because the face is its child, not the root's.
    if (Transform* face = root->transform().Find(PartName("Tete", true) + "/" + PartName("visage", true)))
        face->gameObject()->SetActive(false);
    root->SetActive(false);
    return root;
}

GameObject* Flyer(Transform* map, int n) {
    GameObject* g = GameObject::Create("AiVolant", map);
    // Parked 6 apart and 40 below the floor's level, away from the walkers' row.
    g->transform().SetPosition({-200.0f - 6 * n, -40});
    g->tag = "tete";
    g->SetLayer(layers::kRightBody);
    // No gravity, so it hangs in the air when it is not chasing; the drag slows it after a push.
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 1.2f, .drag = 1.5f, .angularDrag = 5, .gravityScale = 0});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.65f, .friction = 0.5f});
    // Drawn 1.3 across to match the collider's radius of 0.65; the rim behind it, at 1.5, shows as
    // a band 0.1 wide.
    Draw(g, Sprite::Circle(), Color(0.05f, 0.05f, 0.07f), {1.3f, 1.3f}, kEnemyOrder + 1);
    GameObject* rim = GameObject::Create("outline", &g->transform());
    Draw(rim, Sprite::Circle(), kEnemyRim, {1.5f, 1.5f}, kEnemyOrder);
    // Little wings on its sides.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wing = GameObject::Create("aile", &g->transform());
        // The flyer faces local +x, so its sides are at plus and minus y.
        wing->transform().SetLocalPosition({-0.2f, side * 0.8f});
        wing->transform().SetLocalRotation(side * 30);
        Draw(wing, Sprite::Polygon({{-0.5f, 0}, {0.3f, -0.15f}, {0.3f, 0.15f}}), Color(0.55f, 0.08f, 0.12f), {1, 1}, kEnemyOrder);
    }
    auto* aim = g->AddComponent<PlayerDirection>();
    aim->PlayerOneOrTwo = true;
    aim->AiMaster = true;
    aim->IsHuman = false;
    // Only a starting value: Ai_HP's OnEnable adds 0.5 for a new life until 7.5 is reached.
    aim->speed = 3;
    aim->rb = rb;
    auto* hp = g->AddComponent<Ai_HP>();
    hp->MouvementAi = aim;
    hp->rb = rb;
    hp->angleRot = 0;  // its face looks along local +x
    GameObject* eyes = GameObject::Create("regard", &g->transform());
    eyes->transform().SetLocalPosition({0.2f, 0});
    // Eyes builds a face that looks out of the screen with its eyes side by side along x; the turn
    // lays that pair along y, one on either side of the +x heading.
    eyes->transform().SetLocalRotation(-90);
    hp->yeuxNormal = Eyes("yeux", &eyes->transform(), false, 0.26f, 0.36f, kEnemyOrder + 3);
    hp->yeuxMort = Eyes("yeuxMort", &eyes->transform(), true, 0.26f, 0.36f, kEnemyOrder + 3);
    hp->yeuxMort->SetActive(false);
    g->SetActive(false);
    return g;
}

GameObject* AppearancePoint(Transform* map, GameObject* enemy, float size) {
    GameObject* g = GameObject::Create("Apparition", map);
    Draw(g, Sprite::Ring(0.2f), Color(0.75f, 0.3f, 1, 0.85f), {size, size}, kFxOrder);
    GameObject* glow = GameObject::Create("lueur", &g->transform());
    Draw(glow, Sprite::SoftCircle(0.2f), Color(0.75f, 0.3f, 1, 0.4f), {size * 1.2f, size * 1.2f}, kFxOrder - 1);
    // The enemy comes in at this point's position, so the point has to be placed before its count
    // runs out.
    g->AddComponent<AppTimerController>()->ObjectApparaitre = enemy;
    // Its count of steps begins only when it is switched on.
    g->SetActive(false);
    return g;
}

// The blast an enemy's touch sometimes sets off: a short red ring that throws the human back.
void KnockBackBlast(Transform* map) {
    // This name and "RedKnockback2" are the ones skinad's Blast searches for; renaming either here
    // would silently stop the blast.
    GameObject* holder = GameObject::Create("explosion (2)", map);
    holder->transform().SetPosition({-200, -60});
    GameObject* ring = GameObject::Create("RedKnockback2", &holder->transform());
    // A trigger used by the effector: it pushes bodies without blocking them. The radius of 2.4
    // matches the ring drawn 4.8 across.
    ring->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 2.4f, .isTrigger = true, .usedByEffector = true});
    auto* push = ring->AddComponent<PointEffector2D>();
    // Only the left fighter's body layer is pushed; the enemies are on the right one and are not
    // thrown by their own blast.
    push->colliderMask = 1u << layers::kLeftBody;
    push->forceMagnitude = 1000;
    ring->AddComponent<DestroyerManager>()->timeToDesactive = 12;
    Draw(ring, Sprite::Ring(0.25f), Color(1, 0.2f, 0.15f, 0.8f), {4.8f, 4.8f}, kFxOrder);
    ring->SetActive(false);
    holder->AddComponent<explsionActiveKnockBack>()->KnockBack = ring;
}

GameObject* SurvivalMap() {
    GameObject* map = GameObject::Create("SurvivalMap");
    Transform* t = &map->transform();
    // Centre 157.5 and width 375 span -30 to 345; at y = -1 and 2 high, the floor's top is exactly
    // 0, the level the walls are built up from.
    Block("sol", t, {(kFloorLeft + kFloorRight) / 2, -1}, {kFloorRight - kFloorLeft, 2}, Color(0.28f, 0.26f, 0.32f));
    // Tagged "mur" rather than "sol", so a pad near a wall does not take itself for buried.
    Block("mur", t, {kWallLeft, kWallHeight / 2}, {2, kWallHeight}, Color(0.22f, 0.2f, 0.26f), "mur");
    Block("mur", t, {kWallRight, kWallHeight / 2}, {2, kWallHeight}, Color(0.22f, 0.2f, 0.26f), "mur");
    map->AddComponent<SurvivorMapGeneration>();
    auto* pace = map->AddComponent<SurvivalPace>();
    for (int i = 0; i < kWalkers; ++i) {
        GameObject* w = Walker(t, i);
        pace->walkers.emplace_back(w);
        // Added in step with `walkers`, so index i in both lists is one enemy and its own point;
        // the flyers below keep the same rule.
        pace->walkerPoints.emplace_back(AppearancePoint(t, w, 3.2f));
    }
    for (int i = 0; i < kFlyers; ++i) {
        GameObject* f = Flyer(t, i);
        pace->flyers.emplace_back(f);
        pace->flyerPoints.emplace_back(AppearancePoint(t, f, 2.2f));
    }
    KnockBackBlast(t);
    return map;
}

}  // namespace

// Must run before anything asks for these names. What is registered is a builder, not a finished
// object, and the two sloping stairs share one that differs only by its flag.
void RegisterSurvivalTemplates() {
    Prefabs::Register("SurvivalMap", [] { return SurvivalMap(); });
    Prefabs::Register("EscalierMonte", [] { return Stair("EscalierMonte", true); });
    Prefabs::Register("EscalierStable", [] { return FlatStair(); });
    Prefabs::Register("EscalierDescend", [] { return Stair("EscalierDescend", false); });
    Prefabs::Register("Plateform", [] { return Platform(); });
    Prefabs::Register("Propulseur", [] { return Pad(); });
}

}  // namespace sk::duel
