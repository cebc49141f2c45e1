/*
 * Builds four hand weapons for one side: the pair of sabres, the saw, the scythe and the cone. A
 * builder reads its tuning, creates bodies, colliders and sprites under the fighter, adds the
 * weapon component and hands it the parts it will drive. The weapons themselves are appended to
 * the side's objects, while the strikes, ring, scoop and eruption, which are not children of the
 * weapon, go to the side's pools. Sizes and offsets shared by a sprite and a collider come from
 * the same values, so the look and the hit must be changed together.
 */
#include "duel/weapons/melee/sabre_gear.h"

#include <vector>

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/axes/axes_gear.h"
#include "duel/weapons/effects/body_effects.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/melee/faux.h"
#include "duel/weapons/melee/ice_cream.h"
#include "duel/weapons/melee/lightsab.h"
#include "duel/weapons/melee/sci.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/point_effector.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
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
constexpr int kOrder = weapons::kWeaponOrder, kFxOrder = weapons::kFxOrder;

const Color kSteel(0.78f, 0.8f, 0.84f), kDark(0.15f, 0.15f, 0.18f), kWood(0.42f, 0.27f, 0.14f);

// Gives null when there is no object of that name or when it has no body; callers must handle
// both.
Rigidbody2D* BodyOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    return g ? g->GetComponent<Rigidbody2D>() : nullptr;
}

// A line of `points` drawn in the object's own axes.
LineRenderer* Line(GameObject* parent, const char* name, std::vector<Vec2> points, float width, Color c, int order) {
    // With useWorldSpace off the points are read in the axes of the new child, so the line moves
    // and turns with its parent.
    GameObject* g = GameObject::Create(name, &parent->transform());
    auto* line = g->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetWidth(width);
    line->SetColor(c);
    line->sortingOrder = order;
    line->SetPositions(points);
    return line;
}

// --- The lightsaber ---------------------------------------------------------------------------

// In the sabre's own (unscaled) units: the hilt sits at the foot of the single blade, which
// reaches up to the collider's top; the double blade's second edge runs down from the hilt.
constexpr float kHilt = -2.35f, kTop = 2.43f, kLow = -5.65f;

Color SabreGlow(bool right) { return right ? Color(1, 0.15f, 0.1f) : Color(0.2f, 0.75f, 1); }

// One blade from `from` to `to` (sabre units) with its glow and white core.
void Blade(GameObject* parent, float from, float to, bool right, int order) {
    // The length is a divisor for the capsule proportions, so `to` must be greater than `from`.
    // The single blade runs from -2.05 to 2.43, which gives a length of 4.48 and a middle of 0.19.
    // The three layers take orders `order` to `order + 2`, so whatever must cover the blade needs
    // a higher one.
    const float length = to - from, mid = (from + to) / 2;
    Color glow = SabreGlow(right);
    glow.a = 0.45f;
    SpriteObject("lueur", &parent->transform(), {0, mid}, Sprite::Capsule(0.9f / length), {0.9f, length + 0.5f}, glow,
                 order);
    SpriteObject("lame", &parent->transform(), {0, mid}, Sprite::Capsule(0.42f / length), {0.42f, length}, SabreGlow(right),
                 order + 1);
    SpriteObject("coeur", &parent->transform(), {0, mid}, Sprite::Capsule(0.18f / length), {0.18f, length - 0.2f},
                 Color(1, 1, 1, 0.95f), order + 2);
}

// A sabre hanging by its hilt from `hand` at `at` (world), single-bladed, with its hit.
GameObject* Sabre(const std::string& name, GameObject* fighter, bool right, Rigidbody2D* hand, Vec2 at, GameObject* tip,
                  const SabreBuild& b, lightsab*& weapon) {
    // Creates the body, hinge, look and hit shared by both sabres and returns the component
    // through `weapon`. The object is returned still active; the caller finishes the wiring and
    // then switches it off.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetLocalScale({b.scale, b.scale});
    // Places the hilt, not the object's origin, on the hand. The hilt offset is in unscaled units,
    // so it is multiplied by the scale: -2.35 * 0.45 = -1.0575, and the origin goes 1.0575 above
    // `at`.
    g->transform().SetPosition(at - Vec2{0, kHilt * b.scale});
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 2});
    // The single form's box spans about -2.58 to 2.43 and the double form's about -5.65 to 2.43.
    // The drawing limits kTop and kLow repeat those ends by hand, so a change to a Form must be
    // carried over to them.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = lightsab::kSingle.size, .offset = lightsab::kSingle.offset});
    HingeJoint2DDef hinge;
    hinge.connectedBody = hand;
    // The anchor is in the sabre's own units, so unlike the position above it is not multiplied by
    // the scale.
    hinge.anchor = {0, kHilt};
    hinge.useLimits = true;
    hinge.limits = {-lightsab::kSingle.limit, lightsab::kSingle.limit};
    auto* joint = g->AddComponent<HingeJoint2D>(hinge);
    Blade(g, kHilt + 0.3f, kTop, right, kOrder);
    // The grip is 1.1 tall and centred on the hilt, covering -2.9 to -1.8. That hides the gap left
    // between the upper blade, which starts at -2.05, and the second edge, which ends at -2.65.
    SpriteObject("poignee", &g->transform(), {0, kHilt}, Sprite::RoundedBox(0.3f), {0.42f, 1.1f}, kDark, kOrder + 3);
    SpriteObject("garde", &g->transform(), {0, kHilt + 0.45f}, Sprite::RoundedBox(0.3f), {0.6f, 0.2f}, kSteel, kOrder + 4);
    const lightsab::Form& f = lightsab::kSingle;
    auto* hit = SideHit(g, right, rb, tip, f.DAMAGE, f.chocpowerWeapon);
    hit->AttackOnlyEnnemy = false;  // sabres clash with the other weapon too
    // Form has no value for the head push, so that field stays as SideHit leaves it.
    hit->chocpowerMember = f.chocpowerMember;
    hit->chocpowerSmallMember = f.chocpowerSmallMember;
    weapon = g->AddComponent<lightsab>();
    weapon->rb = rb;
    // The weapon keeps the joint and the hit because the double form has its own hand limits,
    // damage and pushes.
    weapon->mainHing = joint;
    weapon->saberStat = hit;
    weapon->maniment = b.maniment;
    return g;
}

// A force power's strike: a kinematic box along its +y that hits the other fighter for as long
// as the sabre leaves its colliders on; `stun` adds the electric stun on a trigger of its own.
GameObject* ForceStrike(const char* name, GameObject* fighter, bool right, GameObject* tip, Vec2 size, float damage,
                        float push, int steps, bool stun) {
    // The strike is parented to the fighter rather than the sabre, so the sabre's 0.45 scale does
    // not shrink it: a reach of 6 stays 6.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0, .isKinematic = true});
    // Raising the box by half its height puts its foot on the object's origin, so turning the
    // object swings the strike about that foot. For the lightning the box covers 0 to 6.
    const Vec2 offset{0, size.y / 2};
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .offset = offset});
    SideHit(g, right, rb, tip, damage, push);
    g->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    if (stun) {
        // The solid box above carries the hit. The stun gets a second box of the same size and
        // place, as a trigger, so the two cover the same area.
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .offset = offset, .isTrigger = true});
        auto* shock = g->AddComponent<disemblr>();
        shock->PowerAbility = sounds::Block();
        // The crackle where the bolt ends, shown on a stun.
        GameObject* link = weapons::Effect("EffetLier", &g->transform(), {0, size.y}, {1.6f, 1.6f},
                                           Color(0.8f, 0.95f, 1, 0.9f), steps);
        link->GetComponent<SpriteRenderer>()->sprite = Sprite::Ring(0.25f);
        shock->EffetLier = link;
    }
    g->SetActive(false);
    return g;
}

// The strike's timer is kCooldown + 4 = 14 steps, a little longer than the sabre's own cooldown
// constant of 10.
GameObject* Lightning(GameObject* fighter, bool right, GameObject* tip, const SabreBuild& b) {
    const float reach = b.lightningReach;
    GameObject* g = ForceStrike("forceEclairPower", fighter, right, tip, {0.7f, reach}, b.lightningDamage,
                                b.lightningPush, lightsab::kCooldown + 4, true);
    // A zigzag bolt along the strike, pale round a white core.
    std::vector<Vec2> bolt;
    constexpr int kKinks = 9;
    // Ten points make nine segments. The ends lie on the axis, odd points go to 0.28 and even ones
    // to -0.28: with a reach of 6, point 1 is (0.28, 0.67) and point 2 is (-0.28, 1.33). `reach *
    // i` is a float before the division, so no fraction is lost.
    for (int i = 0; i <= kKinks; ++i)
        bolt.push_back({i == 0 || i == kKinks ? 0 : (i % 2 ? 0.28f : -0.28f), reach * i / kKinks});
    Line(g, "eclair", bolt, 0.5f, Color(0.55f, 0.8f, 1, 0.75f), kFxOrder);
    Line(g, "eclair coeur", bolt, 0.18f, Color::White(), kFxOrder + 1);
    return g;
}

// Shorter and wider than the lightning and without the stun. Its box covers 0 to 2.6 upwards; the
// ring is drawn from 0.5 to 2.7, so the wave appears at the far end of the hit.
GameObject* ForcePunch(GameObject* fighter, bool right, GameObject* tip, const SabreBuild& b) {
    GameObject* g = ForceStrike("forcePunchPower", fighter, right, tip, {1.6f, 2.6f}, b.punchDamage, b.punchPush, 10, false);
    SpriteObject("onde", &g->transform(), {0, 1.6f}, Sprite::Ring(0.22f), {2.2f, 2.2f}, Color(0.85f, 0.6f, 1, 0.85f),
                 kFxOrder);
    SpriteObject("souffle", &g->transform(), {0, 1.1f}, Sprite::SoftCircle(0.2f), {1.8f, 2.4f},
                 Color(0.7f, 0.45f, 1, 0.45f), kFxOrder - 1);
    return g;
}

// A charged power's sign around the hilt.
GameObject* ChargedLook(GameObject* sabre, const char* name, Color c) {
    // As a child of the sabre the sign takes its scale, so 1.6 shows as 0.72 in the world. Its
    // order puts it above the grip and guard, which use +3 and +4.
    GameObject* g = SpriteObject(name, &sabre->transform(), {0, kHilt}, Sprite::Ring(0.3f), {1.6f, 1.6f}, c, kOrder + 5);
    g->SetActive(false);
    return g;
}

// --- The scythe's ring and the cone's scoop -----------------------------------------------------

GameObject* ScytheRing(GameObject* fighter, bool right, const ScytheBuild& b) {
    // The sprite is sized by the diameter and the collider by the radius of the same constant, so
    // the drawn rim is where the pull begins.
    GameObject* g = SpriteObject("ObjectEnvoi", &fighter->transform(), {0, 0}, Sprite::Ring(0.05f),
                                 {Faux::kRingRadius * 2, Faux::kRingRadius * 2}, Color(0.45f, 0.1f, 0.6f, 0.85f), kFxOrder);
    g->SetLayer(WeaponLayer(right));
    // Being kinematic and without gravity, the ring neither falls nor is moved by what it pulls.
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0, .isKinematic = true});
    // The effector acts through this collider, hence usedByEffector; as a trigger it lets bodies
    // pass inside instead of blocking them at the rim.
    g->AddComponent<CircleCollider2D>(
        CircleCollider2DDef{.radius = Faux::kRingRadius, .isTrigger = true, .usedByEffector = true});
    // Whoever of the other side is inside is drawn in towards the scythe as the ring closes.
    auto* pull = g->AddComponent<PointEffector2D>();
    // A negative magnitude attracts; a positive one would push the fighter out of the ring.
    pull->forceMagnitude = b.pull;
    // The mask is one bit per layer. Only the opposing body layer is set, so the owner's own body
    // is not drawn in.
    pull->colliderMask = 1u << (right ? layers::kLeftBody : layers::kRightBody);
    g->AddComponent<DestroyerManager>()->timeToDesactive = Faux::kCooldown - Faux::kRingUntil;
    g->SetActive(false);
    return g;
}

}  // namespace

// Like the three tunings below, a single constant copy made on first use. The values are changed
// in the struct defaults in the header.
const SabreBuild& LightsabTuning() {
    static const SabreBuild b;
    return b;
}
const SawBuild& SciTuning() {
    static const SawBuild b;
    return b;
}
const ScytheBuild& FauxTuning() {
    static const ScytheBuild b;
    return b;
}
const ConeBuild& IceCreamTuning() {
    static const ConeBuild b;
    return b;
}

// Builds the main sabre with its second edge, charge signs and strikes, then the plainer sabre for
// the other hand, and links the main one to it.
void BuildLightsab(const WeaponGear& gear, WeaponObjects& out) {
    // The names are bound by position, here and in the other builders. Reordering the fields of
    // WeaponGear would give these names other values, and adding one stops the binding from
    // compiling.
    auto [fighter, right, tip, gauge, row] = gear;
    const SabreBuild& b = LightsabTuning();
    const std::string name = PartName(row->object, right);
    lightsab* main = nullptr;
    GameObject* g = Sabre(name, fighter, right, tip->GetComponent<Rigidbody2D>(), tip->transform().position(), tip, b, main);
    main->MainSabre = true;
    Steer(main, right, tip, gauge);
    // The double blade's second edge, below the hilt.
    GameObject* second = GameObject::Create("doubleSabreApp", &g->transform());
    // The second edge runs from -5.65 to -2.65, matching the lower part of the double form's
    // collider. It stays hidden because the sabre starts single.
    Blade(second, kLow, kHilt - 0.3f, right, kOrder);
    second->SetActive(false);
    main->doubleSabreApp = second;
    main->forceEclair = ChargedLook(g, "forceEclair", Color(0.6f, 0.9f, 1, 0.9f));
    main->forcePunch = ChargedLook(g, "forcePunch", Color(0.8f, 0.5f, 1, 0.9f));
    main->forceEclairPower = Lightning(fighter, right, tip, b);
    main->forcePunchPower = ForcePunch(fighter, right, tip, b);

    // The other sabre, in the other hand (the end of the other forearm).
    lightsab* other = nullptr;
    Rigidbody2D* forearm = BodyOf(PartName("Avant Bras 2", right));
    // The hand is 0.43 below the forearm's origin, in the forearm's own axes, so the point is
    // right however the arm is turned. If the forearm is not found, the main hand supplies both
    // the place and the body to hang from.
    const Vec2 hand = forearm ? forearm->gameObject()->transform().TransformPoint({0, -0.43f})
                              : tip->transform().position();
    GameObject* g2 = Sabre(name + " autre", fighter, right, forearm ? forearm : tip->GetComponent<Rigidbody2D>(), hand,
                           tip, b, other);
    // Aim is still taken from the main hand's tip, but no gauge is passed, so only the main sabre
    // is given the ready indicator.
    Steer(other, right, tip, nullptr);
    // Sabre gave it the single form's 0.025; this must come after that call to bring it down to
    // 0.012.
    other->saberStat->DAMAGE = b.otherDamage;
    main->AutreSabre = g2;

    // The strikes hang from the fighter and need entries of their own. The charge signs and second
    // edge are children of the main sabre and go on and off with it.
    for (GameObject* piece : {main->forceEclairPower.get(), main->forcePunchPower.get()}) out.pools[right].push_back(piece);
    g->SetActive(false);
    g2->SetActive(false);
    out.objects[right].push_back(g);
    out.objects[right].push_back(g2);
}

// The saw is two bodies: a grip in the hand and a blade hinged to the top of it.
void BuildSci(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const SawBuild& b = SciTuning();
    const std::string name = PartName(row->object, right);
    // The motor and grip in the hand.
    constexpr float kGrip = 0.6f;
    Rigidbody2D* gripRb = nullptr;
    GameObject* grip = WeaponBody(name + " manche", fighter, right, tip, BodySize{kGrip, 0.42f, 0.6f}, gripRb);
    Rim(grip, {0, kGrip / 2}, {0.42f, kGrip}, Sprite::RoundedBox(0.3f));
    SpriteObject("moteur", &grip->transform(), {0, kGrip / 2}, Sprite::RoundedBox(0.3f), {0.42f, kGrip},
                 Color(0.95f, 0.5f, 0.1f), kOrder);
    auto* mark = SpriteObject("symboleUlt", &grip->transform(), {0, kGrip / 2}, Sprite::Circle(), {0.18f, 0.18f},
                              weapons::SideColor(!right), kOrder + 1)
                     ->GetComponent<SpriteRenderer>();
    // Touching with the motor does half the blade's damage, 0.025 against 0.05, with the same
    // push.
    SideHit(grip, right, gripRb, tip, b.DAMAGE * 0.5f, b.push);

    // The blade on the motor: its look and collider sit on "lame", whose foot is the blade's
    // root, so that stretching "lame" lengthens the blade away from the motor.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    // The blade's origin is set 0.6 above the hand, at the top of the grip, and that is also where
    // it hinges.
    g->transform().SetPosition(tip->transform().position() + Vec2{0, kGrip});
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 2});
    HingeJoint2DDef hinge;
    hinge.connectedBody = gripRb;
    hinge.useLimits = true;
    // Three degrees either way keeps the blade almost rigid on the grip while leaving it a body of
    // its own.
    hinge.limits = {-3, 3};
    g->AddComponent<HingeJoint2D>(hinge);
    GameObject* lame = GameObject::Create("lame", &g->transform());
    lame->tag = "arme";
    // The collider sits on this child and not on the blade's root object, so the tag and layer are
    // set here as well.
    lame->SetLayer(WeaponLayer(right));
    lame->transform().SetLocalPosition({0, 0});
    lame->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.blade}, .offset = {0, b.blade / 2}});
    const float dir = right ? -1 : 1;  // the teeth face the other fighter
    SpriteObject("rim", &lame->transform(), {0, b.blade / 2}, Sprite::RoundedBox(0.45f), {b.width + 0.12f, b.blade + 0.1f},
                 Color(0.92f, 0.92f, 0.9f), kOrder - 1);
    SpriteObject("barre", &lame->transform(), {0, b.blade / 2}, Sprite::RoundedBox(0.45f), {b.width, b.blade}, kSteel,
                 kOrder);
    std::vector<Vec2> teeth;
    constexpr int kTeeth = 7;
    // Fifteen points make seven teeth: even points lie on the blade's edge and odd ones stand 0.1
    // out. With a width of 0.34 and dir = 1, point 0 is (0.17, 0) and point 1 is (0.27, 0.11).
    for (int i = 0; i <= 2 * kTeeth; ++i)
        teeth.push_back({dir * (b.width / 2 + (i % 2 ? 0.1f : 0)), b.blade * i / (2 * kTeeth)});
    Line(lame, "dents", teeth, 0.06f, kDark, kOrder + 1);
    Line(lame, "chaine", {{0, 0.1f}, {0, b.blade - 0.1f}}, 0.05f, Color(0.4f, 0.4f, 0.45f), kOrder + 1);
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    auto* saw = g->AddComponent<SCi>();
    Steer(saw, right, tip, gauge);
    saw->maniment = b.maniment;
    // The saw is given the hand's body, where the scythe and cone are given their own in `rb`.
    saw->Bras = tip->GetComponent<Rigidbody2D>();
    saw->symboleUlt = mark;
    grip->SetActive(false);
    g->SetActive(false);
    // Grip and blade are both direct children of the fighter, so both must be listed to be
    // switched on together.
    out.objects[right].push_back(grip);
    out.objects[right].push_back(g);
}

void BuildFaux(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ScytheBuild& b = FauxTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.handle, b.width, b.mass}, rb);
    // The right fighter faces left, so dir mirrors the blade's points and its collider to that
    // side.
    const float top = b.handle, dir = right ? -1 : 1;
    Rim(g, {0, top / 2}, {b.width, top}, Sprite::RoundedBox(0.4f));
    SpriteObject("manche", &g->transform(), {0, top / 2}, Sprite::RoundedBox(0.4f), {b.width, top}, kWood, kOrder);
    // The curved blade sweeping forward and down from the top of the handle.
    const std::vector<Vec2> crescent{{0, 0.12f},         {dir * 0.6f, 0.1f},  {dir * 1.15f, -0.12f}, {dir * 1.5f, -0.55f},
                                     {dir * 1.1f, -0.32f}, {dir * 0.6f, -0.2f}, {0, -0.14f}};
    std::vector<Vec2> rim;
    // The outline is the crescent enlarged by 8% about the top of the handle. The point at (1.5,
    // -0.55) moves to (1.62, -0.584), which leaves a pale edge showing round the blade.
    for (Vec2 p : crescent) rim.push_back(p * 1.08f + Vec2{0, 0.01f});
    SpriteObject("rim", &g->transform(), {0, top}, Sprite::Polygon(rim), {0, 0}, Color(0.92f, 0.92f, 0.9f), kOrder);
    SpriteObject("lame", &g->transform(), {0, top}, Sprite::Polygon(crescent), {0, 0}, Color(0.7f, 0.72f, 0.78f),
                 kOrder + 1);
    // This box stands in for the curve: it runs 1.4 forward from the handle and, with a handle of
    // 2.5, from 2.075 to 2.525 in height.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.4f, 0.45f}, .offset = {dir * 0.7f, top - 0.2f}});
    auto* mark = SpriteObject("symboleUlt", &g->transform(), {0, top * 0.7f}, Sprite::Circle(), {0.16f, 0.16f},
                              weapons::SideColor(!right), kOrder + 2)
                     ->GetComponent<SpriteRenderer>();
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    auto* scythe = g->AddComponent<Faux>();
    Steer(scythe, right, tip, gauge);
    scythe->rb = rb;
    scythe->maniment = b.maniment;
    scythe->timeFirsAtt = b.timeFirsAtt;
    scythe->symboleUlt = mark;
    scythe->PlayerParent = fighter;
    GameObject* ring = ScytheRing(fighter, right, b);
    scythe->ObjectEnvoi = ring;
    // The ring is pooled apart from the scythe because it is a child of the fighter, not of the
    // weapon.
    out.pools[right].push_back(ring);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

// The scoop exists twice: `mark` is the picture on the cone that shows readiness, and `scoop` is
// the separate projectile handed to the weapon. Both take their size from scoopRadius.
void BuildIceCream(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ConeBuild& b = IceCreamTuning();
    Rigidbody2D* rb = nullptr;
    const std::string name = PartName(row->object, right);
    GameObject* g = WeaponBody(name, fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    const float half = b.width / 2, len = b.length;
    const Color wafer(0.85f, 0.62f, 0.3f);
    SpriteObject("rim", &g->transform(), {0, 0}, Sprite::Polygon({{0, -0.08f}, {half + 0.07f, len + 0.04f}, {-half - 0.07f, len + 0.04f}}),
                 {0, 0}, Color(0.92f, 0.92f, 0.9f), kOrder - 1);
    SpriteObject("cornet", &g->transform(), {0, 0}, Sprite::Polygon({{0, 0}, {half, len}, {-half, len}}), {0, 0}, wafer,
                 kOrder);
    // The two wafer lines mirror each other and cross on the axis. With a half width of 0.25 and a
    // length of 1.3, they start at x = -0.125 and 0.125 at height 0.65 and meet at height 1.04.
    Line(g, "gaufre", {{-half * 0.5f, len * 0.5f}, {half * 0.25f, len * 0.95f}}, 0.04f, Color(0.6f, 0.4f, 0.15f), kOrder + 1);
    Line(g, "gaufre 2", {{half * 0.5f, len * 0.5f}, {-half * 0.25f, len * 0.95f}}, 0.04f, Color(0.6f, 0.4f, 0.15f),
         kOrder + 1);
    // The scoop on the cone: in the side's colour while ready, white (vanilla) while cooling.
    auto* mark = SpriteObject("symboleUlt", &g->transform(), {0, len + b.scoopRadius * 0.55f}, Sprite::Circle(),
                              {b.scoopRadius * 2, b.scoopRadius * 2}, IceCream::ReadyColor(!right), kOrder + 2)
                     ->GetComponent<SpriteRenderer>();
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    GameObject* scoop = weapons::Projectile(name + " boule", fighter, right, tip, b.scoopRadius, b.scoopMass,
                                            Color(1, 0.75f, 0.85f), b.scoopDamage, b.scoopPush);
    SpriteObject("goutte", &scoop->transform(), {0, -b.scoopRadius * 0.8f}, Sprite::Circle(), {0.2f, 0.26f},
                 Color(1, 0.75f, 0.85f), weapons::kShotOrder + 1);
    GameObject* rock = Eruption(fighter, right, tip);
    // Ties the eruption to the scoop's landing, so both objects must exist before this call.
    RaiseEruptionOnLanding(scoop, rock);
    scoop->SetActive(false);

    auto* cone = g->AddComponent<IceCream>();
    Steer(cone, right, tip, gauge);
    cone->rb = rb;
    cone->maniment = b.maniment;
    cone->symboleUlt = mark;
    cone->Montagne = scoop;
    out.pools[right].push_back(scoop);
    // The eruption outlives the scoop's flight as an object of its own, so it is pooled beside it.
    out.pools[right].push_back(rock);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

}  // namespace sk::duel
