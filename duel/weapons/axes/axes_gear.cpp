/*
 * Builds two axe weapons for one side of the duel, each as inactive objects handed back through
 * the caller's lists. A builder makes the physical body first, hangs sprites, colliders and the
 * hit on it, and then wires the component that drives the weapon, since that component holds
 * pointers to the pieces made before it. Weapon parts go into `objects`, while effects kept apart
 * from the weapon, such as the eruption or the wind, go into `pools`. The eruption has its own
 * builder and can also be tied to a shot.
 */
#include "duel/weapons/axes/axes_gear.h"

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/axes/double_axe.h"
#include "duel/weapons/axes/hache.h"
#include "duel/weapons/axes/montagne.h"
#include "duel/weapons/axes/montagne_app.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/telepoter_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

using weapons::BodySize;
using weapons::Rim;
using weapons::Steer;
using weapons::WeaponBody;
using weapons::WeaponLayer;
constexpr int kAxeOrder = weapons::kWeaponOrder, kFxOrder = weapons::kFxOrder;

const Color kWood(0.42f, 0.27f, 0.14f), kSteel(0.78f, 0.8f, 0.84f), kRock(0.45f, 0.3f, 0.2f);
const Color kElectric(0.45f, 0.85f, 1), kWind(0.75f, 1, 0.8f, 0.55f);

// A one-sided axe bit: its edge curves away from the handle on the side `s` (+1 or -1).
std::shared_ptr<Sprite> Bit(float s, float reach, float half) {
    // The corners stand at 80 percent of the reach and the point at the full reach, which gives
    // the edge its bulge. With reach 1 and half 0.55 the corners are at (0.8, ±0.55) and the root
    // narrows to ±0.2475.
    return Sprite::Polygon({{0, half * 0.45f}, {s * reach * 0.8f, half}, {s * reach, 0}, {s * reach * 0.8f, -half},
                            {0, -half * 0.45f}});
}

// A short-lived effect of a side that strikes the other fighter, shown where the weapon puts it.
GameObject* StrikingEffect(const char* name, GameObject* fighter, bool right, GameObject* tip, float radius, Color c,
                           int steps, float damage, float push) {
    // The effect's size is a full width while the collider takes a radius, hence the doubling: a
    // radius of 0.9 is drawn 1.8 wide.
    GameObject* fx = weapons::Effect(name, &fighter->transform(), {0, 0}, {radius * 2, radius * 2}, c, steps);
    fx->tag = "arme";
    fx->SetLayer(WeaponLayer(right));
    // A kinematic body is not moved by gravity or impacts, so the effect stays where the weapon
    // puts it.
    auto* rb = fx->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    fx->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    SideHit(fx, right, rb, tip, damage, push);
    return fx;
}

}  // namespace

const AxeBuild& HacheTuning() {
    // Built once, on the first call, and shared from then on. Fields not named here, such as
    // maniment, keep the defaults of AxeBuild.
    static const AxeBuild b{.handle = 1.6f, .width = 0.15f, .mass = 1.2f, .DAMAGE = 0.04f, .push = 5};
    return b;
}

const AxeBuild& DoubleAxeTuning() {
    // DAMAGE repeats the constant that BuildDoubleAxe passes straight to the blade's hit, while
    // push serves both the blade and the handle.
    static const AxeBuild b{.handle = 1.3f, .width = 0.13f, .mass = 0.5f, .DAMAGE = DoubleAxe::kBladeDamage, .push = 6, .maniment = 150};
    return b;
}

const EruptionBuild& EruptionTuning() {
    static const EruptionBuild b;
    return b;
}

// Returns the spike inactive and does not list it anywhere, so the caller has to add it to a pool,
// as BuildHache does.
GameObject* Eruption(GameObject* fighter, bool right, GameObject* tip, const EruptionBuild& b) {
    // The spike is one unit across and high at scale 1, standing on its pivot.
    GameObject* g = SpriteObject("Montagne", &fighter->transform(), {0, 0},
                                 Sprite::Polygon({{-0.5f, 0}, {0.5f, 0}, {0.18f, 0.55f}, {0.05f, 1}, {-0.22f, 0.6f}}),
                                 {1, 1}, kRock, kFxOrder - 2);
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    SpriteObject("crete", &g->transform(), {0, 0}, Sprite::Polygon({{-0.3f, 0}, {0.3f, 0}, {0.06f, 0.85f}}), {0.6f, 0.85f},
                 Color(1, 0.55f, 0.15f), kFxOrder - 1);
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    // The box spans 0 to 0.9 above the pivot, so it grows upwards from the ground with the spike
    // instead of spreading below it.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.7f, 0.9f}, .offset = {0, 0.45f}});
    SideHit(g, right, rb, tip, b.damage, b.push);
    auto* rock = g->AddComponent<Montagne>();
    rock->Maxtaille = b.Maxtaille;
    rock->rationTaille = b.rationTaille;
    rock->rationGrossi = b.rationGrossi;
    g->AddComponent<DestroyerManager>()->timeToDesactive = b.steps;
    // The measures above hold at scale 1; at zero the spike has no extent until it is scaled up.
    g->transform().SetLocalScale({0, 0});
    g->SetActive(false);
    return g;
}

// The shot only points at an eruption built beforehand. Layer, damage and push come from the side
// and tuning given to Eruption, not from the shot.
void RaiseEruptionOnLanding(GameObject* shot, GameObject* eruption) {
    shot->AddComponent<MontagneApp>()->Montagne = eruption;
}

void BuildHache(const WeaponGear& gear, WeaponObjects& out) {
    // These names bind by position, so a change in the order of WeaponGear's fields would silently
    // change what they stand for.
    auto [fighter, right, tip, gauge, row] = gear;
    const AxeBuild& b = HacheTuning();
    Rigidbody2D* rb = nullptr;
    // WeaponBody is given rb empty to fill in, so it has to run before the hit and the axe take
    // that pointer.
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.handle, b.width, b.mass}, rb);
    const float top = b.handle;
    Rim(g, {0, top / 2}, {b.width, top}, Sprite::RoundedBox(0.4f));
    SpriteObject("manche", &g->transform(), {0, top / 2}, Sprite::RoundedBox(0.4f), {b.width, top}, kWood, kAxeOrder);
    // One broad bit facing forward, a spike behind: readable as an axe at phone size.
    const float dir = right ? -1 : 1;
    // The dark bit is 0.08 longer and 0.07 taller on each side than the steel one drawn over it,
    // which leaves an outline.
    SpriteObject("rim", &g->transform(), {0, top - 0.2f}, Bit(dir, 1.08f, 0.62f), {1.08f, 1.24f},
                 Color(0.15f, 0.15f, 0.18f), kAxeOrder);
    GameObject* edge = SpriteObject("tranchant", &g->transform(), {0, top - 0.2f}, Bit(dir, 1.0f, 0.55f), {1.0f, 1.1f},
                                    kSteel, kAxeOrder + 1);
    // The coloured strip is a child of the edge, so it moves and hides with it; 0.93 puts it just
    // inside the tip at 1.0.
    SpriteObject("fil", &edge->transform(), {dir * 0.93f, 0}, Sprite::Capsule(0.15f), {0.12f, 0.95f},
                 weapons::SideColor(!right), kAxeOrder + 2);
    SpriteObject("pointe", &g->transform(), {0, top - 0.2f}, Sprite::Polygon({{0, 0.15f}, {-dir * 0.35f, 0}, {0, -0.15f}}),
                 {0.35f, 0.3f}, kSteel * Color(0.8f, 0.8f, 0.8f, 1), kAxeOrder + 1);
    // The box reaches from 0.05 behind the handle's axis to 0.85 in front, and `dir` mirrors it
    // for the right side. With a handle of 1.6 it covers heights 1.0 to 1.8.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.9f, 0.8f}, .offset = {dir * 0.4f, top - 0.2f}});
    // The edge feels the ground: the slam's eruption rises where it first lands.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.55f, .offset = {dir * 0.45f, top - 0.2f}, .isTrigger = true});
    // Three ready marks along the handle.
    SpriteRenderer* marks[3];
    // The marks sit at 25, 45 and 65 percent of the handle: 0.4, 0.72 and 1.04 on a handle of 1.6,
    // clear of the bit's collider or just at its lower end.
    for (int i = 0; i < 3; ++i)
        marks[i] = SpriteObject("symboleUlt", &g->transform(), {0, top * (0.25f + 0.2f * i)}, Sprite::Circle(),
                                {0.13f, 0.13f}, weapons::SideColor(!right), kAxeOrder + 2)
                       ->GetComponent<SpriteRenderer>();
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    auto* axe = g->AddComponent<Hache>();
    Steer(axe, right, tip, gauge);
    axe->rb = rb;
    axe->maniment = b.maniment;
    axe->Bras = tip->GetComponent<Rigidbody2D>();
    // The torso is looked up by its side's name, so it has to be in the scene before the axe is
    // built; if it is not found, Corps keeps its default.
    if (GameObject* torso = GameObject::Find(PartName("Corps", right))) axe->Corps = torso->GetComponent<Rigidbody2D>();
    axe->symboleUlt = marks[0];
    axe->symboleUlt1 = marks[1];
    axe->symboleUlt2 = marks[2];
    axe->Tranchant = edge;
    // The rock hangs from the fighter rather than the axe, so it does not swing with the weapon.
    // Being in this side's pool, it is cleared away together with the axe when another weapon is
    // chosen.
    GameObject* rock = Eruption(fighter, right, tip);
    axe->Montagne = rock;
    out.pools[right].push_back(rock);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

// Makes two bodies in a chain: one hinge holds the handle to the hand and another holds the blade
// to the handle. The handle comes first because the blade's hinge needs its body to connect to.
void BuildDoubleAxe(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const AxeBuild& b = DoubleAxeTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* handleRb = nullptr;
    GameObject* handle = WeaponBody(name + " manche", fighter, right, tip, BodySize{b.handle, b.width, b.mass}, handleRb);
    Rim(handle, {0, b.handle / 2}, {b.width, b.handle}, Sprite::RoundedBox(0.4f));
    SpriteObject("manche", &handle->transform(), {0, b.handle / 2}, Sprite::RoundedBox(0.4f), {b.width, b.handle},
                 Color(0.2f, 0.22f, 0.3f), kAxeOrder);
    // This hinge is the one WeaponBody has already put on the handle; here it only gets its
    // limits, equal on both sides.
    auto* jointArme = handle->GetComponent<HingeJoint2D>();
    jointArme->SetLimits({-b.handLimit, b.handLimit});
    jointArme->SetUseLimits(true);
    auto* handleHit = SideHit(handle, right, handleRb, tip, DoubleAxe::kHandleDamage, b.push);

    // The blade: a body at the handle's end that flies on its own when thrown. Its look and
    // collider sit on a child so that the catch can hide them while the axe keeps running.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    // The blade is set at the handle's far end, 1.3 above the hand, before the hinge that ties the
    // two together is added.
    g->transform().SetPosition(tip->transform().position() + Vec2{0, b.handle});
    // Continuous collision keeps a fast blade from passing through thin colliders between two
    // physics steps.
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = 0.5f, .drag = 0.1f, .angularDrag = 2, .continuous = true});
    HingeJoint2DDef hinge;
    hinge.connectedBody = handleRb;
    hinge.useLimits = true;
    hinge.limits = {-5, 5};
    auto* jointLame = g->AddComponent<HingeJoint2D>(hinge);
    GameObject* lame = GameObject::Create("lame", &g->transform());
    lame->tag = "arme";
    lame->SetLayer(WeaponLayer(right));
    lame->transform().SetLocalPosition({0, 0});
    // The child has no body of its own, so its box counts as part of the blade's body and moves
    // with it.
    lame->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.3f, 0.75f}});
    // Two mirrored bits make the double head, each a pale rim with a slightly smaller coloured bit
    // drawn over it.
    for (float s : {-1.0f, 1.0f}) {
        SpriteObject("rim", &lame->transform(), {0, 0}, Bit(s, 0.75f, 0.5f), {0.8f, 1.05f}, Color(0.92f, 0.92f, 0.9f),
                     kAxeOrder);
        SpriteObject("lame", &lame->transform(), {0, 0}, Bit(s, 0.68f, 0.44f), {0.68f, 0.88f}, kElectric, kAxeOrder + 1);
    }
    // The gem tells the next ultimate by its colour.
    auto* gem = SpriteObject("IndicColor", &lame->transform(), {0, 0}, Sprite::Circle(), {0.3f, 0.3f}, Color::White(),
                             kAxeOrder + 3)
                    ->GetComponent<SpriteRenderer>();
    auto* lameChar = SideHit(g, right, rb, tip, DoubleAxe::kBladeDamage, b.push);
    lameChar->AttackOnlyEnnemy = false;  // the blade clashes with the other weapon too
    // The wave's collider sits on the blade's root rather than on the child, so hiding the look
    // does not take it away. It stays off until enabled, and its radius of 1.6 lies just inside
    // the 3.4 wide ring.
    auto* wave = g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 1.6f});
    wave->SetEnabled(false);
    // The shock wave hurts through the blade's own hit; whether it also stuns (a disemblr on it)
    // is a tuning choice still open.
    GameObject* waveFx = weapons::Effect("ElectricWaveEffect", &fighter->transform(), {0, 0}, {3.4f, 3.4f},
                                         Color(0.6f, 0.9f, 1, 0.9f), 15);
    waveFx->GetComponent<SpriteRenderer>()->sprite = Sprite::Ring(0.18f);

    // The wind: a gust along the aim from the blade that blows the other fighter away.
    GameObject* vent = GameObject::Create("Vent", &fighter->transform());
    vent->SetLayer(WeaponLayer(right));
    vent->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    constexpr float kReach = 6, kBreadth = 2.4f;
    // The box starts at the pivot and runs 6 units along -y, 1.2 to either side. An area effector
    // acts only through a collider marked for it, and the trigger lets bodies enter the gust
    // instead of bumping into it.
    vent->AddComponent<BoxCollider2D>(
        BoxCollider2DDef{.size = {kBreadth, kReach}, .offset = {0, -kReach / 2}, .isTrigger = true, .usedByEffector = true});
    auto* windParam = vent->AddComponent<AreaEffector2D>();
    windParam->forceAngle = 90;  // a negative force blows along the object's -y: along the aim
    // The mask holds the single bit of the opposing body's layer, so the gust leaves its own
    // fighter alone.
    windParam->colliderMask = 1u << (right ? layers::kLeftBody : layers::kRightBody);
    // The three streaks stand at x -0.7, 0 and 0.7, with the middle one 0.6 further along the
    // gust, at -3.6 instead of -3.
    for (int i = 0; i < 3; ++i)
        SpriteObject("souffle", &vent->transform(), {(i - 1) * 0.7f, -kReach / 2 - (i % 2) * 0.6f}, Sprite::Capsule(0.12f),
                     {0.22f, kReach * 0.75f}, kWind, kFxOrder);
    vent->SetActive(false);

    // Portals carry the axe only while it is thrown: the axe switches these on and off.
    for (GameObject* piece : {g, handleRb->gameObject()}) piece->AddComponent<TelepoterManager>()->SetEnabled(false);
    // The driving component lives on the blade's root, so hiding the `lame` child leaves it
    // running, while switching off the root stops it.
    auto* axe = g->AddComponent<DoubleAxe>();
    Steer(axe, right, tip, gauge);
    axe->rbSword = rb;
    axe->manche = handleRb;
    axe->Manche = handle;
    axe->Lame = lame;
    axe->jointArme = jointArme;
    axe->jointLame = jointLame;
    axe->lameChar = lameChar;
    axe->mancheChar = handleHit;
    axe->bras = tip;
    axe->maniment = b.maniment;
    axe->handLimit = b.handLimit;
    axe->IndicColor = gem;
    axe->electricChocWave = wave;
    axe->ElectricWaveEffect = waveFx;
    axe->Vent = vent;
    axe->WindParam = windParam;
    axe->axePunch = StrikingEffect("axePunch", fighter, right, tip, 0.9f, Color(1, 0.4f, 1, 0.9f), 8, 0.1f, 6);
    // The effects are children of the fighter, not of the axe, so they have to be listed here to
    // be cleared away with the weapon.
    for (GameObject* piece : {waveFx, vent, axe->axePunch.get()}) out.pools[right].push_back(piece);
    handle->SetActive(false);
    g->SetActive(false);
    // Handle and blade are separate objects under the fighter, so both are listed: switching on
    // one alone would leave half an axe.
    out.objects[right].push_back(handle);
    out.objects[right].push_back(g);
}

}  // namespace sk::duel
