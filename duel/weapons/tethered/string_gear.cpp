/*
 * Builds four tethered weapons for one fighter: a yoyo, a grappling hook, a shield and a whip.
 * Each builder takes its numbers from a shared tuning object, creates bodies, colliders, joints
 * and art, then adds the weapon's component and fills its links. Steer sets the side and aim links
 * for all four, and OnString makes the swinging head that the yoyo and the whip share. The results
 * go into the lists for the fighter's side: weapon objects in objects, effects and the hook's rope
 * in pools. A builder without a fighter or a hand adds nothing.
 */
#include "duel/weapons/tethered/string_gear.h"

#include <cmath>
#include <vector>

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/tethered/bouclier.h"
#include "duel/weapons/tethered/fouet.h"
#include "duel/weapons/tethered/grappin.h"
#include "duel/weapons/tethered/yoyo.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

using weapons::WeaponLayer;
// Offsets from kOrder stack a weapon's layers: halo at -2, rims at -1, the body at 0, details in
// the side colour at +1, ready marks at +2. A new part needs a place in this order or it may cover
// the ready mark.
constexpr int kOrder = weapons::kWeaponOrder, kShotOrder = weapons::kShotOrder, kFxOrder = weapons::kFxOrder;

const Color kPale(0.92f, 0.92f, 0.9f), kString(0.95f, 0.95f, 0.95f), kRope(0.82f, 0.68f, 0.45f);
const Color kSteel(0.72f, 0.75f, 0.8f), kDark(0.16f, 0.16f, 0.2f), kLeather(0.35f, 0.2f, 0.1f);
const Color kWhip(0.9f, 0.72f, 0.45f);

// The weapon's side and its aim links.
template <typename W>
void Steer(W* w, bool right, GameObject* tip) {
    // Works by field name, so any weapon type with these five fields fits. A hand without a
    // PlayerDirection leaves the aim links unset, and grappin then looks up its own DirPlayer in
    // Start.
    w->PlayerOneOrTwo = right;
    w->isBlue = !right;
    if (auto* aim = tip->GetComponent<PlayerDirection>()) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        w->DirPlayer = aim;
    }
}

Rigidbody2D* BodyOf(const char* leftName, bool right) {
    // Finds the part by its name in the scene, so the fighter's body must exist before the weapon
    // is built. A part that is not found gives null, which the caller stores as it is.
    GameObject* g = GameObject::Find(PartName(leftName, right));
    return g ? g->GetComponent<Rigidbody2D>() : nullptr;
}

// A round head on a string from the hand: it swings freely up to `length` away, behind a pale rim
// and a soft halo in the side colour (the trail), `halo` times its size.
GameObject* OnString(const std::string& name, GameObject* fighter, bool right, GameObject* tip, float length,
                     float radius, float mass, float damage, float push, float halo, Rigidbody2D*& rb,
                     SpriteRenderer*& trail) {
    // Returns the head and hands its body and halo back through rb and trail, which the caller
    // needs for its component. The tip must carry a Rigidbody2D for the string to hold on to.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    // Starts the head below the hand with some slack: a string of 2 puts it 1.6 down, inside the
    // joint's limit, so nothing jerks on the first step.
    g->transform().SetPosition(tip->transform().position() - Vec2{0, length * 0.8f});
    rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = mass, .drag = 0.3f, .angularDrag = 0.5f, .continuous = true});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = radius});
    // With maxDistanceOnly the joint acts as a string, not a rod: it pulls at full length and lets
    // the head come closer. Automatic distance is off so that the length given here holds, not the
    // shorter starting gap.
    g->AddComponent<DistanceJoint2D>(DistanceJoint2DDef{.connectedBody = tip->GetComponent<Rigidbody2D>(),
                                                        .distance = length,
                                                        .autoConfigureDistance = false,
                                                        .maxDistanceOnly = true});
    SideHit(g, right, rb, tip, damage, push);
    const float d = radius * 2;
    // The halo's size comes from the diameter: radius 0.3 with a halo of 1.9 gives 0.6 × 1.9 =
    // 1.14 across. Multiplying by white at 0.45 alpha keeps the hue and thins the colour.
    trail = SpriteObject("YOYO", &g->transform(), {0, 0}, Sprite::SoftCircle(0.2f), Vec2{d, d} * halo,
                         weapons::SideColor(!right) * Color(1, 1, 1, 0.45f), kOrder - 2)
                ->GetComponent<SpriteRenderer>();
    // The rim is 0.14 wider than the head, so 0.07 shows all round.
    SpriteObject("rim", &g->transform(), {0, 0}, Sprite::Circle(), {d + 0.14f, d + 0.14f}, kPale, kOrder - 1);
    return g;
}

// A grappling hook's look, its shaft along its up axis from the pivot: the shaft, a ring in the
// side colour where the rope ties on, and three claws at the head.
void HookArt(GameObject* g, float length, bool right) {
    // Both capsules are centred at 0.55 of the length. For a 1.2 hook the rim runs from 0.03 to
    // 1.29 and the steel shaft from 0.09 to 1.23, which leaves a pale edge at both ends.
    SpriteObject("rim", &g->transform(), {0, length * 0.55f}, Sprite::Capsule(0.2f), {0.26f, length * 1.05f}, kPale,
                 kOrder - 1);
    SpriteObject("tige", &g->transform(), {0, length * 0.55f}, Sprite::Capsule(0.2f), {0.16f, length * 0.95f}, kSteel,
                 kOrder);
    SpriteObject("anneau", &g->transform(), {0, 0.08f}, Sprite::Ring(0.35f), {0.32f, 0.32f}, weapons::SideColor(!right),
                 kOrder + 1);
    // The claws grow with the hook: a 1.2-unit hook spreads them 1.3 units across.
    const float h = length, k = length * 0.9f;
    // The sign s mirrors the claw to either side. Each size passed is the extent of its outline:
    // the rim spans 0.55k across and from -0.42k to 0.1k, so 0.52k high. Change the points and the
    // size must follow.
    for (float s : {-1.0f, 1.0f}) {
        SpriteObject("rim", &g->transform(), {0, h},
                     Sprite::Polygon({{0, 0.1f * k}, {s * 0.55f * k, -0.12f * k}, {s * 0.47f * k, -0.42f * k},
                                      {s * 0.33f * k, -0.15f * k}, {0, -0.08f * k}}),
                     Vec2{0.55f, 0.52f} * k, kPale, kOrder - 1);
        SpriteObject("griffe", &g->transform(), {0, h},
                     Sprite::Polygon({{0, 0.06f * k}, {s * 0.5f * k, -0.12f * k}, {s * 0.43f * k, -0.36f * k},
                                      {s * 0.31f * k, -0.17f * k}, {0, -0.04f * k}}),
                     Vec2{0.5f, 0.42f} * k, kSteel, kOrder);
    }
    SpriteObject("pointe", &g->transform(), {0, h + 0.12f * k}, Sprite::Polygon({{-0.12f * k, 0}, {0, 0.32f * k}, {0.12f * k, 0}}),
                 Vec2{0.24f, 0.32f} * k, kSteel, kOrder);
}

// A crescent `width` across, its bulge towards +y, centred on its pivot, with a pale edge.
GameObject* Crescent(const char* name, Transform* parent, float width, Color c, int order) {
    // The arc runs from 30 to 150 degrees, so its chord is 2r × sin 60. Solving for r makes the
    // chord equal to width: a width of 2 gives r of about 1.155 and a thickness of 0.44.
    const float r = width / (2 * std::sin(kDeg2Rad * 60)), thick = width * 0.22f;
    std::vector<Vec2> edge;
    for (int i = 0; i <= 8; ++i) {
        const float a = kDeg2Rad * (30 + 15 * i);
        edge.push_back({r * std::cos(a), r * std::sin(a)});
    }
    // The second pass walks the same arc backwards, lowered by thick, so the 18 points form one
    // closed outline that does not cross itself.
    for (int i = 8; i >= 0; --i) {
        const float a = kDeg2Rad * (30 + 15 * i);
        edge.push_back({r * std::cos(a), r * std::sin(a) - thick});
    }
    // The lowest points are the inner ends at 30 and 150 degrees, where the sine is 0.5; the
    // highest is the outer top at 90. Shifting by their midpoint centres the shape: for a width of
    // 2, y runs from about -0.51 to 0.51.
    const float low = r * 0.5f - thick, high = r;
    for (Vec2& p : edge) p.y -= (low + high) / 2;
    const Vec2 size{width, high - low};
    GameObject* g = SpriteObject(name, parent, {0, 0}, Sprite::Polygon(edge), size, c, order);
    SpriteObject("souffle", &g->transform(), {0, 0}, Sprite::SoftCircle(0.3f), size * 1.25f, Color(1, 1, 1, 0.4f),
                 order - 1);
    return g;
}

}  // namespace

// One default-built object, made on the first call and shared by every later one, so both sides
// get the same numbers. The three getters below work the same way.
const YoyoBuild& YoyoTuning() {
    static const YoyoBuild b;
    return b;
}
const GrappinBuild& GrappinTuning() {
    static const GrappinBuild b;
    return b;
}
const BouclierBuild& BouclierTuning() {
    static const BouclierBuild b;
    return b;
}
const FouetBuild& FouetTuning() {
    static const FouetBuild b;
    return b;
}

// The head from OnString comes first, then the art on it, the component with its links, and last
// the blast, whose two objects the component also holds.
void BuildYoyo(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    if (!fighter || !tip) return;
    const YoyoBuild& b = YoyoTuning();
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* trail = nullptr;
    // The row gives the object's name when there is one; otherwise a fixed name is used. PartName
    // adapts either to the side.
    GameObject* g = OnString(PartName(row ? row->object : "Yoyo", right), fighter, right, tip, b.string, b.radius, b.mass,
                             b.damage, b.push, 1.9f, rb, trail);
    // A dark disc with two halves in the side colour and a ready dot in the middle.
    const float d = b.radius * 2;
    SpriteObject("disque", &g->transform(), {0, 0}, Sprite::Circle(), {d, d}, kDark, kOrder);
    SpriteObject("face", &g->transform(), {0, 0}, Sprite::Ring(0.45f), {d * 0.86f, d * 0.86f}, weapons::SideColor(!right),
                 kOrder + 1);
    auto* dot = SpriteObject("ImageIsReady", &g->transform(), {0, 0}, Sprite::Circle(), {d * 0.34f, d * 0.34f},
                             Yoyo::ReadyColor(!right), kOrder + 2)
                    ->GetComponent<SpriteRenderer>();
    // The string is a child of the head, so it goes off together with it and needs no entry of its
    // own in the lists.
    LineRenderer* line = weapons::MakeRope("filDuYoyo", &g->transform(), 0.06f, kString, kOrder - 1);

    auto* yoyo = g->AddComponent<Yoyo>();
    Steer(yoyo, right, tip);
    yoyo->Bras = tip;
    yoyo->rb = rb;
    yoyo->speed = b.speed;
    yoyo->YOYO = trail->gameObject();
    yoyo->TrailYOYO = trail;
    yoyo->filDuYoyo = line;
    yoyo->ImageIsReady = dot;
    yoyo->gauge = gauge;
    // The blast is split in two: this picture, and the striking object below that carries damage
    // and push. The picture is given 6 more steps than the strike, and for a blast radius of 1 it
    // is 2.3 across.
    GameObject* look = weapons::Effect("ExplosionYoyo", &fighter->transform(), {0, 0}, Vec2{2, 2} * (b.blastRadius * 1.15f),
                                       Color(1, 0.55f, 0.15f, 0.9f), b.blastSteps + 6);
    SpriteObject("anneau", &look->transform(), {0, 0}, Sprite::Ring(0.12f), Vec2{2, 2} * (b.blastRadius * 1.2f),
                 Color(1, 0.95f, 0.7f, 0.95f), kFxOrder + 1);
    yoyo->ExplosionYoyo = look;
    yoyo->ExplosionYoyoCollider = weapons::StrikingEffect("ExplosionYoyoCollider", fighter, right, tip, b.blastRadius,
                                                          Color(1, 0.85f, 0.4f, 0.5f), b.blastSteps, b.blastDamage,
                                                          b.blastPush);
    // The picture hangs on the fighter, not on the yoyo, so switching the yoyo off does not hide
    // it; both blast objects are listed separately. The bool right serves as the index: 0 for
    // left, 1 for right.
    out.pools[right].push_back(look);
    out.pools[right].push_back(yoyo->ExplosionYoyoCollider);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

// Makes two hooks of the same shape, one hinged to the hand and one that flies, plus the rope. The
// component sits on the flying hook and swaps the two by hiding one and showing the other.
void BuildGrappin(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    if (!fighter || !tip) return;
    const GrappinBuild& b = GrappinTuning();
    const std::string name = PartName(row ? row->object : "Grappin", right);

    // The hook in the hand, swung like any weapon on its hinge.
    Rigidbody2D* heldRb = nullptr;
    GameObject* held = weapons::WeaponBody(PartName("Grappin main", right), fighter, right, tip,
                                           weapons::BodySize{b.length, b.width, b.mass}, heldRb);
    // The round collider sits at the head, a full length up from the pivot, where HookArt draws
    // the claws.
    held->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.hookRadius, .offset = {0, b.length}});
    HookArt(held, b.length, right);
    SideHit(held, right, heldRb, tip, b.damage, b.push);

    // The hook in flight, pivoting where the rope ties on as the one in the hand does.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetPosition(tip->transform().position());
    // These drags equal kFlightDrag and kFlightAngularDrag in grappin, which Fire sets again on
    // each shot; change them there as well.
    auto* rb = g->AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.mass = b.hookMass, .drag = 0, .angularDrag = 1, .continuous = true});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.hookRadius, .offset = {0, b.length}});
    // Covers the shaft: centred at half the length, the box runs from the pivot to the head.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, b.length / 2}});
    HookArt(g, b.length, right);
    SideHit(g, right, rb, tip, b.hookDamage, b.hookPush);
    // The rope hangs on the fighter, so hiding a hook does not hide it. That is why grappin
    // switches it by itself and it has its own entry in the pools.
    LineRenderer* line = weapons::MakeRope("filDuGrappin", &fighter->transform(), 0.11f, kRope, kOrder - 2);
    line->gameObject()->SetActive(false);  // shown while the hook flies

    auto* hook = g->AddComponent<grappin>();
    Steer(hook, right, tip);
    // This is the body that Reel drags along the rope, so the pull acts on the hand and not on the
    // held hook.
    hook->bras = tip->GetComponent<Rigidbody2D>();
    hook->filDuGrappin = line;
    hook->rb = rb;
    // The sign matters: Reel brings hand and hook together only for a negative speed, and a
    // positive one would drive them apart.
    hook->speed = b.speed;
    hook->shoot = b.shoot;
    hook->maniment = b.maniment;
    // Fire starts the flying hook at the held one's position and rotation, so the two need the
    // same pivot and length for the swap not to show.
    hook->GrabStatic = held;
    hook->GrabShoot = g;
    hook->ImageIsReady = gauge;
    held->SetActive(false);
    g->SetActive(false);
    out.objects[right].push_back(held);
    out.objects[right].push_back(g);
    out.pools[right].push_back(line->gameObject());
}

void BuildBouclier(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    if (!fighter || !tip) return;
    const BouclierBuild& b = BouclierTuning();
    // The plate faces along the shield's own x, held out along the forearm (the hand's -y) within
    // a few degrees either way, so the shield faces where the arm reaches.
    GameObject* g = GameObject::Create(PartName(row ? row->object : "Bouclier", right), &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetPosition(tip->transform().position());
    // Turns the shield's x axis onto the hand's -y: with the hand at 0 degrees the shield stands
    // at -90, and its x points straight down. This is done before the hinge joins the two bodies.
    g->transform().SetRotation(tip->transform().rotation() - 90);
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0, .angularDrag = 2});
    // The centre of the plate lies half a thickness beyond reach, so its near face is exactly at
    // reach. The collider, rim, plate, band and emblem all use this point and move together.
    const Vec2 plate{b.reach + b.thickness / 2, 0};
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.thickness, b.height}, .offset = plate});
    HingeJoint2DDef hinge;
    hinge.connectedBody = tip->GetComponent<Rigidbody2D>();
    hinge.useLimits = true;
    hinge.limits = {-b.handLimit, b.handLimit};
    g->AddComponent<HingeJoint2D>(hinge);
    // The grip is centred at half the reach and is 0.1 longer than it, so it runs 0.05 past the
    // pivot and 0.05 into the plate, with no gap at either end.
    SpriteObject("poignee", &g->transform(), {b.reach / 2, 0}, Sprite::Capsule(2), {b.reach + 0.1f, 0.14f}, kLeather,
                 kOrder - 1);
    // A tall oval plate in a dark shade of the side colour, a pale rim, a band across and the
    // emblem at its boss.
    const Color face = weapons::SideColor(!right) * Color(0.45f, 0.45f, 0.5f, 1);
    SpriteObject("rim", &g->transform(), plate, Sprite::Capsule(b.thickness / b.height),
                 {b.thickness + 0.16f, b.height + 0.16f}, kPale, kOrder - 1);
    SpriteObject("plaque", &g->transform(), plate, Sprite::Capsule(b.thickness / b.height), {b.thickness, b.height}, face,
                 kOrder);
    SpriteObject("bande", &g->transform(), plate, Sprite::Box(), {b.thickness * 0.9f, b.height * 0.12f}, kSteel,
                 kOrder + 1);
    auto* emblem = SpriteObject("ImageIsReady", &g->transform(), plate, Sprite::Circle(),
                                {b.thickness * 0.7f, b.thickness * 0.7f}, weapons::SideColor(!right), kOrder + 2)
                       ->GetComponent<SpriteRenderer>();
    SideHit(g, right, rb, tip, b.damage, b.push);

    // The shockwave: a broad crescent that flies along its own up, bulging forward.
    GameObject* wave = Crescent("Shockwave", &fighter->transform(), b.waveWidth, weapons::SideColor(!right), kShotOrder);
    wave->tag = "arme";
    wave->SetLayer(WeaponLayer(right));
    // Without gravity or drag the wave keeps the speed and direction it is launched with, until
    // something touches it.
    auto* waveRb = wave->AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.mass = b.waveMass, .drag = 0, .angularDrag = 0, .gravityScale = 0, .continuous = true});
    // The box needs no offset because Crescent centres its outline. It is shallower than the
    // picture: a wave 3 wide has a box 0.9 deep, while the crescent is about 1.53 high.
    wave->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.waveWidth, b.waveWidth * 0.3f}});
    SideHit(wave, right, waveRb, tip, b.waveDamage, b.wavePush);
    wave->AddComponent<DestroyerManager>()->timeToDesactive = b.waveSteps;
    wave->SetActive(false);

    auto* shield = g->AddComponent<Bouclier>();
    Steer(shield, right, tip);
    shield->rb = rb;
    // These three come from the scene by name, unlike the hand, which arrives as tip.
    shield->Bras = BodyOf("Bras", right);
    shield->avantBras = BodyOf("Avant Bras", right);
    shield->Corps = BodyOf("Corps", right);
    shield->maniment = b.maniment;
    shield->ImageIsReady = emblem;
    shield->gauge = gauge;
    shield->Shockwave = wave;
    out.pools[right].push_back(wave);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

// Uses the same swinging head as the yoyo, with a wider halo. It has no blast, so nothing goes
// into the pools.
void BuildFouet(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    if (!fighter || !tip) return;
    const FouetBuild& b = FouetTuning();
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* trail = nullptr;
    GameObject* g = OnString(PartName(row ? row->object : "Fouet", right), fighter, right, tip, b.rope, b.radius, b.mass,
                             b.damage, b.push, 2.2f, rb, trail);
    const float d = b.radius * 2;
    // The knot is both the visible head and the ready mark: the component gets it as ImageIsReady,
    // so there is no separate dot.
    auto* knot = SpriteObject("noeud", &g->transform(), {0, 0}, Sprite::Circle(), {d, d}, Yoyo::ReadyColor(!right), kOrder)
                     ->GetComponent<SpriteRenderer>();
    LineRenderer* line = weapons::MakeRope("filDuYoyo", &g->transform(), 0.14f, kWhip, kOrder - 1);
    // Gives the whip's line four points, indices 0 to 3, so it can bend between its ends.
    line->SetPositionCount(4);
    GameObject* target = GameObject::Create(PartName("PositionCible", right), &fighter->transform());

    auto* whip = g->AddComponent<fouet>();
    Steer(whip, right, tip);
    whip->Bras = tip;
    whip->rb = rb;
    whip->speed = b.speed;
    whip->TrailYOYO = trail;
    whip->filDuYoyo = line;
    whip->PositionCible = target;
    whip->ImageIsReady = knot;
    g->SetActive(false);
    out.objects[right].push_back(g);
    // The target is a bare object under the fighter, not under the whip, so it needs its own entry
    // next to the whip's.
    out.objects[right].push_back(target);
}

}  // namespace sk::duel
