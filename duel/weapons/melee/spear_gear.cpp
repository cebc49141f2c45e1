/*
 * Assembles three melee weapons from code. Each builder follows the same path: read the tuning
 * struct, make the physics parts, dress them with sprites, then add the control script and hand it
 * the parts it works with. What it made is left inactive and listed for the fighter's side in
 * WeaponObjects, held parts under objects and things launched or flashed under pools. Shafts and
 * blades lie along the local y axis with the hand at the origin, so their y offsets are distances
 * from the hand.
 */
#include "duel/weapons/melee/spear_gear.h"

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/melee/epe_double_player.h"
#include "duel/weapons/melee/lance.h"
#include "duel/weapons/melee/lancier.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

using weapons::Steer;
using weapons::WeaponLayer;
// Offsets from kOrder layer the parts: -1 for the outlines of shafts and blade, 0 for the shafts
// and blade themselves, +1 and +2 for a spear head's outline and steel, +3 for the ready mark.
constexpr int kOrder = weapons::kWeaponOrder, kFxOrder = weapons::kFxOrder;
const Color kWood(0.5f, 0.33f, 0.17f), kSteel(0.8f, 0.83f, 0.88f), kDark(0.12f, 0.12f, 0.15f);

// A leaf-shaped spear head `len` long pointing along +y from its base at `at`.
std::shared_ptr<Sprite> Leaf(float len, float half) {
    // Widest at 35% of the length and narrowed to 45% of that width at the base: Leaf(0.9, 0.26)
    // is 0.52 wide at y = 0.315 and 0.234 wide at y = 0. Callers pass the sprite size as {2 *
    // half, len} to match.
    return Sprite::Polygon({{0, len}, {half, len * 0.35f}, {half * 0.45f, 0}, {-half * 0.45f, 0}, {-half, len * 0.35f}});
}

// A spear's look under `parent`: a shaft from `from` to `to` along y with a steel head beyond
// `to` (pointing along +y, or -y when `to` is below `from`) and a band in the side colour.
void SpearArt(Transform* parent, float from, float to, float width, float head, bool right) {
    // Multiplying by dir keeps len positive whichever way the spear points: from -1 to 3.2 gives
    // mid 1.1 and len 4.2, and from 1 to -3.2 gives mid -1.1 and the same len.
    const float dir = to >= from ? 1.0f : -1.0f, mid = (from + to) / 2, len = (to - from) * dir;
    SpriteObject("rim", parent, {0, mid}, Sprite::RoundedBox(0.45f), {width + 0.12f, len + 0.12f}, kDark, kOrder - 1);
    SpriteObject("manche", parent, {0, mid}, Sprite::RoundedBox(0.45f), {width, len}, kWood, kOrder);
    GameObject* tip = SpriteObject("rim", parent, {0, to}, Leaf(head + 0.1f, 0.32f), {0.64f, head + 0.1f}, kDark, kOrder + 1);
    tip->transform().SetLocalScale({1, dir});
    GameObject* steel = SpriteObject("pointe", parent, {0, to + dir * 0.04f}, Leaf(head, 0.26f), {0.52f, head}, kSteel, kOrder + 2);
    steel->transform().SetLocalScale({1, dir});
    SpriteObject("bande", parent, {0, to - dir * 0.12f}, Sprite::RoundedBox(0.3f), {width + 0.1f, 0.16f},
                 weapons::SideColor(!right), kOrder + 2);
}

SpriteRenderer* ReadyMark(Transform* parent, Vec2 at, bool right) {
    return SpriteObject("symboleUlt", parent, at, Sprite::Circle(), {0.24f, 0.24f}, weapons::SideColor(!right), kOrder + 3)
        ->GetComponent<SpriteRenderer>();
}

}  // namespace

// The function-local static is built on the first call and lives until the program ends, so the
// returned reference can be kept. The two tuning functions below work the same way.
const LanceBuild& LanceTuning() {
    static const LanceBuild b;
    return b;
}

const LancierBuild& LancierTuning() {
    static const LancierBuild b;
    return b;
}

const EpeDoubleBuild& EpeDoubleTuning() {
    static const EpeDoubleBuild b;
    return b;
}

// Builds the spear as two bodies, a shaft held in the hand and a head hinged to the shaft's far
// end. The Lance script sits on the shaft and is given the head's hinge, whose anchor decides how
// far out the head stands.
void BuildLance(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const LanceBuild& b = LanceTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* rb = nullptr;
    GameObject* shaft = weapons::WeaponBody(name, fighter, right, tip, {b.shaft, b.width, b.mass}, rb);
    SpriteObject("rim", &shaft->transform(), {0, b.shaft / 2}, Sprite::RoundedBox(0.45f), {b.width + 0.12f, b.shaft + 0.12f},
                 kDark, kOrder - 1);
    SpriteObject("manche", &shaft->transform(), {0, b.shaft / 2}, Sprite::RoundedBox(0.45f), {b.width, b.shaft}, kWood, kOrder);
    SpriteRenderer* mark = ReadyMark(&shaft->transform(), {0, b.shaft * 0.3f}, right);
    // A bright rod beyond the shaft's end, hidden under the head at rest: a thrust bares it.
    const float stroke = Lance::kAnchorOut - Lance::kAnchorBack;
    // The rod is 0.1 longer than the stroke and centred on it, so it reaches 0.05 into the shaft
    // and no gap shows between the two.
    SpriteObject("poussee", &shaft->transform(), {0, b.shaft + stroke / 2}, Sprite::Capsule(0.2f), {0.15f, stroke + 0.1f},
                 weapons::SideColor(!right), kOrder);
    SideHit(shaft, right, rb, tip, b.shaftDamage, b.shaftPush);

    // The head: its own body, turned half round so that it points along its -y; its hinge pins
    // its point (0, anchor) to the shaft's end, so a larger anchor pushes it further out.
    GameObject* head = GameObject::Create(name + " pointe", &fighter->transform());
    head->tag = "arme";
    head->SetLayer(WeaponLayer(right));
    const Vec2 end = tip->transform().position() + Vec2{0, b.shaft};
    head->transform().SetPosition(end + Vec2{0, -Lance::kAnchorBack});
    head->transform().SetRotation(180);
    auto* headRb = head->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.headMass, .drag = 0.1f, .angularDrag = 2});
    head->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.42f, b.head}, .offset = {0, -b.head / 2}});
    HingeJoint2DDef hinge;
    hinge.connectedBody = rb;
    hinge.anchor = {0, Lance::kAnchorBack};
    hinge.connectedAnchor = {0, b.shaft};
    // Automatic configuration has to be off: the connected anchor must stay at the shaft's end,
    // (0, 2.6), while the head's own anchor changes during a thrust.
    hinge.autoConfigureConnectedAnchor = false;
    // These tight limits let the head barely swing against the shaft, so the two bodies act as one
    // spear.
    hinge.useLimits = true;
    hinge.limits = {-3, 3};
    auto* jointManche = head->AddComponent<HingeJoint2D>(hinge);
    SpriteObject("rim", &head->transform(), {0, 0.05f}, Leaf(b.head + 0.12f, 0.3f), {0.6f, b.head + 0.12f}, kDark, kOrder + 1)
        ->transform().SetLocalScale({1, -1});
    SpriteObject("pointe", &head->transform(), {0, 0}, Leaf(b.head, 0.24f), {0.48f, b.head}, kSteel, kOrder + 2)
        ->transform().SetLocalScale({1, -1});
    SpriteObject("fil", &head->transform(), {0, -b.head * 0.4f}, Sprite::Capsule(0.2f), {0.08f, b.head * 0.6f},
                 weapons::SideColor(!right), kOrder + 3);
    SideHit(head, right, headRb, tip, b.DAMAGE, b.push)->AttackOnlyEnnemy = false;  // the head parries too

    auto* lance = shaft->AddComponent<Lance>();
    Steer(lance, right, tip, gauge);
    lance->rb = rb;
    lance->JointManche = jointManche;
    lance->symboleUlt = mark;
    lance->speed = b.speed;
    lance->NewAnchorSpeed = b.NewAnchorSpeed;
    // The head's parent is the fighter, not the shaft, so switching the shaft off would leave the
    // head showing. Both must therefore be deactivated and listed.
    shaft->SetActive(false);
    head->SetActive(false);
    out.objects[right].push_back(shaft);
    out.objects[right].push_back(head);
}

// Builds a spear held in the hand and a second, separate one with the same look to be thrown. With
// length 4.2 and back 1.0, each runs along its local y axis from -1.0 behind the hand to 3.2 in
// front, with its middle at 1.1, which is why the boxes are offset by mid.
void BuildLancier(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const LancierBuild& b = LancierTuning();
    const std::string name = PartName(row->object, right);
    const float front = b.length - b.back, mid = (front - b.back) / 2;

    // The held spear: from behind the hand to well before it, on a hinge at the hand.
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetPosition(tip->transform().position());
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 2});
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, mid}});
    HingeJoint2DDef hinge;
    // No limits are set here, so the spear can turn right round the hand; the old sword's hinge
    // below is held to handLimit either way.
    hinge.connectedBody = tip->GetComponent<Rigidbody2D>();
    g->AddComponent<HingeJoint2D>(hinge);
    SpearArt(&g->transform(), -b.back, front, b.width, 0.9f, right);
    SpriteObject("poignee", &g->transform(), {0, -b.back * 0.6f}, Sprite::RoundedBox(0.3f), {b.width + 0.08f, 0.4f}, kDark,
                 kOrder + 1);
    SpriteRenderer* mark = ReadyMark(&g->transform(), {0, front * 0.45f}, right);
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    // The spear it throws: the same look, flying free.
    GameObject* thrown = GameObject::Create(name + " Montagne", &fighter->transform());
    thrown->tag = "arme";
    thrown->SetLayer(WeaponLayer(right));
    // Continuous detection keeps a fast, thin spear from passing through a body between two steps.
    // It has half the held spear's mass, no drag and 0.4 of normal gravity, so its flight is
    // flatter than a normal body's.
    auto* thrownRb = thrown->AddComponent<Rigidbody2D>(
        Rigidbody2DDef{.mass = b.thrownMass, .drag = 0, .angularDrag = 3, .gravityScale = 0.4f, .continuous = true});
    thrown->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width + 0.06f, b.length}, .offset = {0, mid}});
    SpearArt(&thrown->transform(), -b.back, front, b.width, 0.9f, right);
    SideHit(thrown, right, thrownRb, tip, b.thrownDamage, b.thrownPush);
    thrown->AddComponent<DestroyerManager>()->timeToDesactive = b.thrownSteps;
    thrown->SetActive(false);

    auto* spear = g->AddComponent<Lancier>();
    Steer(spear, right, tip, gauge);
    spear->Bras = tip->GetComponent<Rigidbody2D>();
    // The second arm is found by name. Without it AutreBras and AutreBrasJoint stay unset, while
    // the rest of the spear is still built.
    if (GameObject* other = GameObject::Find(PartName("Avant Bras 2", right))) {
        spear->AutreBras = other->GetComponent<Rigidbody2D>();
        spear->AutreBrasJoint = other->GetComponent<HingeJoint2D>();
    }
    spear->Montagne = thrown;
    spear->symboleUlt = mark;
    spear->maniment = b.maniment;
    spear->ReculLance = b.ReculLance;
    g->SetActive(false);
    out.objects[right].push_back(g);
    out.pools[right].push_back(thrown);
}

// Builds the old sword as a single body reaching from the hand along -y. With length 2.3, centre
// is -1.35, so the blade spans -0.2 to -2.5 and the first 0.2 is left for the grip and guard.
void BuildEpeDoublePlayer(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const EpeDoubleBuild& b = EpeDoubleTuning();
    const float centre = -b.length / 2 - 0.2f;
    GameObject* blade = GameObject::Create(PartName(row->object, right), &fighter->transform());
    blade->tag = "arme";
    blade->SetLayer(WeaponLayer(right));
    blade->transform().SetPosition(tip->transform().position());
    auto* rb = blade->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 0.5f});
    blade->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, centre}});
    HingeJoint2DDef hinge;
    hinge.connectedBody = tip->GetComponent<Rigidbody2D>();
    hinge.useLimits = true;
    hinge.limits = {-b.handLimit, b.handLimit};
    blade->AddComponent<HingeJoint2D>(hinge);
    // A broad bronze blade with a wide cross-guard and a round pommel: the sword of old.
    const Color bronze(0.85f, 0.6f, 0.3f), gold(1, 0.82f, 0.3f);
    // The outline is the blade's own shape scaled up, 1.25 across but just 1.05 along: on a 0.3 by
    // 2.3 blade this adds about 0.04 on each side and 0.06 at each end, an almost even edge.
    SpriteObject("rim", &blade->transform(), {0, centre}, Sprite::Polygon({{-b.width / 2, b.length / 2}, {b.width / 2, b.length / 2},
                 {b.width / 2, -b.length / 2 + 0.3f}, {0, -b.length / 2}, {-b.width / 2, -b.length / 2 + 0.3f}}),
                 {b.width, b.length}, kDark, kOrder - 1)
        ->transform().SetLocalScale({1.25f, 1.05f});
    SpriteObject("lame", &blade->transform(), {0, centre}, Sprite::Polygon({{-b.width / 2, b.length / 2}, {b.width / 2, b.length / 2},
                 {b.width / 2, -b.length / 2 + 0.3f}, {0, -b.length / 2}, {-b.width / 2, -b.length / 2 + 0.3f}}),
                 {b.width, b.length}, bronze, kOrder);
    SpriteObject("garde", &blade->transform(), {0, -0.15f}, Sprite::RoundedBox(0.4f), {0.95f, 0.2f}, gold, kOrder + 1);
    SpriteObject("pommeau", &blade->transform(), {0, 0.2f}, Sprite::Circle(), {0.26f, 0.26f}, gold, kOrder + 1);
    // The bar begins 0.05 inside the blade's upper end and is 0.3 shorter than the blade, 2.0
    // against 2.3, which keeps it clear of the tip.
    LineRenderer* bar = weapons::MakeChargeBar("SwordCharge", &blade->transform(), {0, -0.25f}, b.length - 0.3f,
                                               EpeDoublePlayer::kFull, b.width * 0.4f, weapons::SideColor(!right), kOrder + 2);
    GameObject* flame = SpriteObject("Gaz", &blade->transform(), {0, 0.45f}, Sprite::SoftCircle(0.3f), {1.0f, 1.4f},
                                     Color(1, 0.45f, 0.1f, 0.85f), kOrder - 2);
    flame->SetActive(false);
    // The spark has no parent, so it stays where it is put in the world instead of moving with the
    // fighter or the sword.
    GameObject* spark = SpriteObject("collision", nullptr, {0, 0}, Sprite::SoftCircle(0.2f), {1.0f, 1.0f},
                                     Color(1, 0.9f, 0.5f, 0.9f), kFxOrder);
    spark->AddComponent<DestroyerManager>()->timeToDesactive = 8;
    spark->SetActive(false);

    auto* sword = blade->AddComponent<EpeDoublePlayer>();
    Steer(sword, right, tip, gauge);
    sword->active = true;
    sword->rbSword = rb;
    sword->speed = b.speed;
    sword->speed2 = b.speed2;
    sword->chocpower = b.chocpower;
    sword->SwordCharge = bar;
    sword->Gaz = flame;
    sword->collision = spark;
    blade->SetActive(false);
    out.objects[right].push_back(blade);
    out.pools[right].push_back(spark);
}

}  // namespace sk::duel
