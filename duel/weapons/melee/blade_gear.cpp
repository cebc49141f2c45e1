/*
 * Builds the hammer, knife, throwing stars and katana for one side. Each builder creates the
 * physical body at the arm tip, dresses it with layered sprites, adds the hit component, then adds
 * the weapon's own component and hands it the parts it will drive. The finished objects are
 * switched off and filed: what is held goes into the objects list, what is thrown or trails behind
 * goes into the pools. The sizes and strengths come from one constant tuning struct per weapon.
 */
#include "duel/weapons/melee/blade_gear.h"

#include <cmath>
#include <vector>

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/effects/knock_back.h"
#include "duel/weapons/effects/teleport.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/melee/charge_dash.h"
#include "duel/weapons/melee/hammer.h"
#include "duel/weapons/melee/katana.h"
#include "duel/weapons/melee/knife.h"
#include "duel/weapons/melee/shuriken.h"
#include "duel/weapons/ready_indicator.h"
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
using weapons::WeaponBody;
using weapons::WeaponLayer;
constexpr int kOrder = weapons::kWeaponOrder, kShotOrder = weapons::kShotOrder, kFxOrder = weapons::kFxOrder;

const Color kSteel(0.8f, 0.82f, 0.86f), kDarkSteel(0.3f, 0.32f, 0.36f), kWood(0.45f, 0.29f, 0.15f);
const Color kFlame(1, 0.45f, 0.08f, 0.8f), kPale(0.95f, 0.95f, 0.92f);

// The side and aim links of a weapon component.
template <typename W>
void Steer(W* w, bool right, GameObject* tip) {
    // A right-hand fighter is player flag true and not blue. If the tip has no PlayerDirection,
    // the sticks and DirPlayer are left as they were.
    w->PlayerOneOrTwo = right;
    w->isBlue = !right;
    if (auto* aim = tip->GetComponent<PlayerDirection>()) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        w->DirPlayer = aim;
    }
}

// A star of `points` points between the radii `outer` and `inner`, its first point along +y.
std::shared_ptr<Sprite> Star(int points, float outer, float inner) {
    std::vector<Vec2> v;
    // Outer and inner corners alternate, so there are twice as many corners as points. With 4
    // points they lie 45 degrees apart: corner 0 at (0, outer), corner 1 on the inner radius, up
    // and to the left. The inner radius has to be the smaller one for the points to stand out.
    for (int i = 0; i < points * 2; ++i) {
        const float a = 3.14159265f * i / points, r = i % 2 ? inner : outer;
        v.push_back({-std::sin(a) * r, std::cos(a) * r});
    }
    return Sprite::Polygon(std::span<const Vec2>(v));
}


}  // namespace

const HammerBuild& HammerTuning() {
    // Made on the first call and then shared, so both fighters' hammers are built from the same
    // numbers; the other tuning functions work alike.
    static const HammerBuild b;
    return b;
}
const KnifeBuild& KnifeTuning() {
    static const KnifeBuild b;
    return b;
}
const ShurikenBuild& ShurikenTuning() {
    static const ShurikenBuild b;
    return b;
}
const KatanaBuild& KatanaTuning() {
    static const KatanaBuild b;
    return b;
}

// The hammer: a wooden handle in the hand and a heavy steel head at its end, on a stiff hinge.
// The head is turned so that its own x axis runs out along the handle: the spin's relative
// force then acts across the handle and whirls the head round the hand.
void BuildHammer(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const HammerBuild& b = HammerTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* handleRb = nullptr;
    // The handle is a body of its own with the weapon's name plus a suffix, so the head can keep
    // the plain name.
    GameObject* handle =
        WeaponBody(name + " manche", fighter, right, tip, BodySize{b.handle, b.handleWidth, b.handleMass}, handleRb);
    Rim(handle, {0, b.handle / 2}, {b.handleWidth, b.handle}, Sprite::RoundedBox(0.4f));
    SpriteObject("manche", &handle->transform(), {0, b.handle / 2}, Sprite::RoundedBox(0.4f),
                 {b.handleWidth, b.handle}, kWood, kOrder);
    // The handle strikes far more weakly than the head, with a fifth of its damage and half its
    // push: a head damage of 0.1 would make it 0.02. It also keeps AttackOnlyEnnemy, which the
    // head gives up.
    SideHit(handle, right, handleRb, tip, b.DAMAGE / 5, b.push / 2);
    // The charge bar runs down the handle from the head: full, it reaches the hand.
    LineRenderer* bar = weapons::MakeChargeBar("SwordCharge", &handle->transform(), {0, b.handle - 0.1f},
                                               b.handle - 0.25f, weapons::kBarFull, b.handleWidth * 0.6f,
                                               weapons::SideColor(!right), kOrder + 1);

    // The head is a sibling of the handle, not a child, because it is a separate physics body that
    // only the hinge holds in place.
    GameObject* head = GameObject::Create(name, &fighter->transform());
    head->tag = "arme";
    head->SetLayer(WeaponLayer(right));
    // The head starts one handle length above the hand, at the end of the upright handle, so the
    // hinge begins with its parts already in place. The 90 degrees turn its x axis from pointing
    // right to pointing up.
    head->transform().SetPositionAndRotation(tip->transform().position() + Vec2{0, b.handle}, 90);
    auto* rb = head->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.headMass, .drag = 0.1f, .angularDrag = 2});
    const Vec2 block{0.8f, 1.4f};  // along the handle, across it
    head->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = block});
    HingeJoint2DDef hinge;
    hinge.connectedBody = handleRb;
    hinge.useLimits = true;
    // Three degrees either way keep the head almost rigid on the handle; wider limits would let it
    // flop behind the swing.
    hinge.limits = {-3, 3};
    head->AddComponent<HingeJoint2D>(hinge);
    SpriteObject("rim", &head->transform(), {0, 0}, Sprite::RoundedBox(0.2f), block + Vec2{0.14f, 0.14f},
                 Color(0.95f, 0.95f, 0.92f), kOrder + 2);
    SpriteObject("tete", &head->transform(), {0, 0}, Sprite::RoundedBox(0.2f), block, kDarkSteel, kOrder + 3);
    // One steel face at each striking end. With a block 1.4 across, their centres lie at 0.58
    // either side, so a face covers 0.47 to 0.69, just inside the edge at 0.7, and stands out 0.04
    // on its two other sides.
    for (float s : {-1.0f, 1.0f})
        SpriteObject("face", &head->transform(), {0, s * (block.y / 2 - 0.12f)}, Sprite::RoundedBox(0.2f),
                     {block.x + 0.08f, 0.22f}, kSteel, kOrder + 4);
    SpriteObject("bande", &head->transform(), {0, 0}, Sprite::Box(), {block.x, 0.2f}, weapons::SideColor(!right),
                 kOrder + 4);
    // The glow is ordered below the rim and the head, so it shows only around them. It starts
    // switched off and is handed to the Hammer component as Gaz.
    GameObject* flame = SpriteObject("Gaz", &head->transform(), {0, 0}, Sprite::SoftCircle(0.3f), {2.4f, 2.4f},
                                     kFlame, kOrder + 1);
    flame->SetActive(false);
    auto* hit = SideHit(head, right, rb, tip, b.DAMAGE, b.push);
    hit->AttackOnlyEnnemy = false;  // the head clashes with the other weapon too

    auto* hammer = head->AddComponent<Hammer>();
    Steer(hammer, right, tip);
    hammer->ImageIsReady = gauge;
    hammer->rbSword = rb;
    hammer->maniment = b.maniment;
    hammer->speed2 = b.speed2;
    hammer->SwordCharge = bar;
    hammer->Gaz = flame;
    // The legs are looked up by name, so the fighter's body must already exist; a leg that is not
    // found leaves its link null.
    hammer->Jambe1 = GameObject::Find(PartName("Jambe", right));
    hammer->Jambe2 = GameObject::Find(PartName("Jambe 2", right));
    // Called after the Hammer component is added, because it takes two of that component's
    // members.
    weapons::KnockBackAura(head, right, {0, 0}, hammer->KnockBack, hammer->KnockBackTaille);
    // The handle and the head are siblings, so switching one off does not touch the other; both
    // are deactivated and both filed.
    handle->SetActive(false);
    head->SetActive(false);
    out.objects[right].push_back(handle);
    out.objects[right].push_back(head);
}

// The knife: a short broad blade hanging from the hand like the sword's; the slice it throws is
// a pale crescent, and the trail a broad streak that thins out.
void BuildKnife(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const KnifeBuild& b = KnifeTuning();
    GameObject* g = GameObject::Create(PartName(row->object, right), &fighter->transform());
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    g->transform().SetPosition(tip->transform().position());
    auto* rb = g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 0.5f});
    // The blade hangs along negative y, leaving 0.3 for the grip. With a length of 0.9 it would
    // run from -0.3 to -1.2, and the collider, centred at -0.75, would cover the blade but not the
    // grip.
    const float from = -0.3f, to = from - b.length;  // the blade, from the guard to the point
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, (from + to) / 2}});
    HingeJoint2DDef hinge;
    // The hinge ties the knife straight to the arm tip's body, and handLimit bounds how far it can
    // turn from the hand either way.
    hinge.connectedBody = tip->GetComponent<Rigidbody2D>();
    hinge.useLimits = true;
    hinge.limits = {-b.handLimit, b.handLimit};
    g->AddComponent<HingeJoint2D>(hinge);
    // Half the width. The outline reaches w on the back and 1.1 w on the edge side, which together
    // make 1.05 of the full width, and that is the size given to the sprite. The rim adds 0.15
    // across and 0.17 along in the same way, so a changed corner needs its size changed too.
    const float w = b.width / 2;
    // The edge side curves to the point; the back is straight.
    GameObject* blade = SpriteObject("lame", &g->transform(), {0, 0},
                                     Sprite::Polygon({{-w, from}, {w, from}, {w * 1.1f, from - b.length * 0.55f},
                                                      {0, to}, {-w, from - b.length * 0.7f}}),
                                     {b.width * 1.05f, b.length}, weapons::SideColor(!right), kOrder + 1);
    SpriteObject("rim", &g->transform(), {0, 0},
                 Sprite::Polygon({{-w - 0.07f, from + 0.05f}, {w + 0.07f, from + 0.05f},
                                  {w * 1.1f + 0.08f, from - b.length * 0.55f}, {0, to - 0.12f},
                                  {-w - 0.07f, from - b.length * 0.7f}}),
                 {b.width * 1.05f + 0.15f, b.length + 0.17f}, kPale, kOrder);
    SpriteObject("garde", &g->transform(), {0, from + 0.02f}, Sprite::RoundedBox(0.4f), {0.55f, 0.1f}, kDarkSteel,
                 kOrder + 2);
    // Centred at -0.13 and 0.3 long, the grip runs from just above the hand at 0.02 down to the
    // guard at -0.28.
    SpriteObject("manche", &g->transform(), {0, from / 2 + 0.02f}, Sprite::RoundedBox(0.4f), {0.16f, -from},
                 Color(0.2f, 0.14f, 0.1f), kOrder + 2);
    // Cleared so that the blade also meets the other fighter's weapon, not only the body.
    SideHit(g, right, rb, tip, b.DAMAGE, b.push)->AttackOnlyEnnemy = false;

    // The slice: it flies where the knife points and takes its wielder along.
    GameObject* slice = weapons::Projectile(teleportKnife::kSlice, fighter, right, tip, b.sliceRadius, b.sliceMass,
                                            kPale, b.sliceDamage, b.slicePush);
    // Replaces the look the shared projectile builder gave it; the rest of that projectile stays.
    slice->GetComponent<SpriteRenderer>()->sprite = Sprite::Ring(0.35f);
    // At 0.3 of normal gravity the slice sinks slowly and keeps close to the line it was thrown
    // along.
    slice->GetComponent<Rigidbody2D>()->SetGravityScale(0.3f);
    auto* port = slice->AddComponent<teleportKnife>();
    // The whole fighter is what gets moved, while the torso is the body that receives the arrival
    // velocity. If the torso is not found, Corps stays null.
    port->PointToChange = fighter;
    if (GameObject* torso = GameObject::Find(PartName("Corps", right))) port->Corps = torso->GetComponent<Rigidbody2D>();
    port->xVeloce = b.xVeloce;
    port->yVeloce = b.yVeloce;
    slice->SetActive(false);

    GameObject* trailObj = GameObject::Create("TraceKnife", &fighter->transform());
    auto* trail = trailObj->AddComponent<LineRenderer>();
    // Two points from the start, both at the origin, so the line has its two ends but no length
    // yet. It fades from a faint white at the first to the side's colour, much denser, at the
    // second.
    trail->positions = {{0, 0}, {0, 0}};
    trail->startColor = Color(1, 1, 1, 0.35f);
    trail->endColor = weapons::SideColor(!right) * Color(1, 1, 1, 0.85f);
    trail->sortingOrder = kShotOrder - 2;
    trailObj->SetActive(false);

    auto* knife = g->AddComponent<Knife>();
    Steer(knife, right, tip);
    // Unlike the other weapons here, the knife shows readiness on its own blade: ImageIsReady is
    // the blade's sprite, and the display's gauge goes to Gauge instead.
    knife->Gauge = gauge;
    knife->ImageIsReady = blade->GetComponent<SpriteRenderer>();
    knife->SliceKnife = slice;
    knife->TraceKnife = trail;
    // The aura is centred on the middle of the blade, the same point as the collider, not on the
    // hand.
    weapons::KnockBackAura(g, right, {0, (from + to) / 2}, knife->KnockBack, knife->KnockBackTaille);
    g->SetActive(false);
    out.objects[right].push_back(g);
    // The slice and the trail are pooled apart from the knife, since each is shown by itself for a
    // time.
    out.pools[right].push_back(slice);
    out.pools[right].push_back(trailObj);
}

// The throwing stars: a four-pointed steel star held on a short grip, a star mark (a throw is
// next) or a flame mark (the dash is next) at its heart; the thrown star is the same star.
void BuildShuriken(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShurikenBuild& b = ShurikenTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.grip, b.width, b.mass}, rb);
    // The star's centre sits at the far end of the grip; the sprites, marks, flame and round
    // collider all share this point.
    const Vec2 heart{0, b.grip};
    const float R = b.star / 2;
    // The pale star is larger at both radii, so an edge shows along the notches as well as the
    // tips. A star 0.8 wide has radii 0.4 and 0.16, and its rim 0.5 and 0.24, drawn at size 1.
    SpriteObject("rim", &g->transform(), heart, Star(4, R + 0.1f, R * 0.4f + 0.08f), {b.star + 0.2f, b.star + 0.2f},
                 kPale, kOrder);
    SpriteObject("etoile", &g->transform(), heart, Star(4, R, R * 0.4f), {b.star, b.star}, kDarkSteel, kOrder + 1);
    GameObject* mark = SpriteObject("symboleUlt", &g->transform(), heart, Sprite::Circle(), {0.3f, 0.3f},
                                    weapons::SideColor(!right), kOrder + 2);
    // Lies on the same spot and order as the other mark but slightly larger. It starts hidden, so
    // the throw mark is the one first seen.
    GameObject* dashMark = SpriteObject("FireCooldownIndic", &g->transform(), heart, Sprite::Circle(), {0.36f, 0.36f},
                                        Color(1, 0.5f, 0.1f), kOrder + 2);
    dashMark->SetActive(false);
    // The circle reaches 0.8 of the way to the tips: the points stick out a little, while the
    // notches, at 0.4, lie well inside it.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = R * 0.8f, .offset = heart});
    // Keeps the default of striking the other fighter's body only, unlike the hammer's head, the
    // knife and the katana.
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);
    GameObject* flame = SpriteObject("fire", &g->transform(), heart, Sprite::SoftCircle(0.2f), {2.2f, 2.2f}, kFlame,
                                     kFxOrder);
    flame->SetActive(false);

    GameObject* star = weapons::Projectile(PartName("Montagne", right), fighter, right, tip, b.starRadius, b.starMass,
                                           kSteel, b.starDamage, b.starPush);
    // The drawn tips reach 1.4 times the radius given to the projectile, and the size below is
    // twice that. A radius of 0.25 gives tips at 0.35, notches at about 0.14 and a size of 0.7.
    star->GetComponent<SpriteRenderer>()->sprite = Star(4, b.starRadius * 1.4f, b.starRadius * 0.55f);
    star->GetComponent<SpriteRenderer>()->size = {b.starRadius * 2.8f, b.starRadius * 2.8f};
    // Replaces the projectile's lifetime with the star's own. The component is used unchecked, so
    // the shared builder has to have added it.
    star->GetComponent<DestroyerManager>()->timeToDesactive = b.starLifetime;
    star->SetActive(false);

    auto* stars = g->AddComponent<Shuriken>();
    Steer(stars, right, tip);
    stars->ImageIsReady = gauge;
    stars->rb = rb;
    stars->maniment = b.maniment;
    stars->Montagne = star;
    stars->fire = flame;
    stars->symboleUlt = mark;
    stars->FireCooldownIndic = dashMark;
    stars->PlayerParent = fighter;
    // Fetched by type, so it has to come after the circle collider is added to the star in the
    // hand.
    stars->ownCollider = g->GetComponent<CircleCollider2D>();
    g->SetActive(false);
    out.objects[right].push_back(g);
    // The thrown star is a single reused object, built once and put in the pool rather than
    // created for each throw.
    out.pools[right].push_back(star);
}

// The katana: a long, slender steel blade with a round black guard and a wrapped grip; its flame
// is a red-orange glow along the whole blade.
void BuildKatana(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const KatanaBuild& b = KatanaTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    // The grip takes a fixed 0.55 and the blade the rest, so the length must be greater than that.
    // A length of 2 leaves a blade of 1.45 centred at 1.275.
    const float grip = 0.55f, blade = b.length - grip;
    SpriteObject("poignee", &g->transform(), {0, grip / 2}, Sprite::RoundedBox(0.4f), {b.width * 1.3f, grip},
                 Color(0.12f, 0.1f, 0.14f), kOrder + 1);
    // The end rounding is given as width over length, so it follows the blade's proportions when
    // the tuning changes.
    Rim(g, {0, grip + blade / 2}, {b.width, blade}, Sprite::Capsule(b.width / blade));
    SpriteObject("lame", &g->transform(), {0, grip + blade / 2}, Sprite::Capsule(b.width / blade), {b.width, blade},
                 Color(0.92f, 0.94f, 0.97f), kOrder + 1);
    SpriteObject("tsuba", &g->transform(), {0, grip}, Sprite::Circle(), {0.5f, 0.5f}, Color(0.1f, 0.1f, 0.1f),
                 kOrder + 2);
    auto* mark = SpriteObject("symboleUlt", &g->transform(), {0, grip}, Sprite::Circle(), {0.26f, 0.26f},
                              weapons::SideColor(!right), kOrder + 3)
                     ->GetComponent<SpriteRenderer>();
    // Longer than the blade by 0.6, so it reaches 0.3 past each end, and ordered beneath it so
    // that the steel stays visible.
    GameObject* flame = SpriteObject("fire", &g->transform(), {0, grip + blade / 2}, Sprite::SoftCircle(0.35f),
                                     {0.9f, blade + 0.6f}, Color(1, 0.35f, 0.05f, 0.85f), kOrder);
    // The bright core is a child of the flame, so switching the flame switches both.
    SpriteObject("coeur", &flame->transform(), {0, 0}, Sprite::SoftCircle(0.5f), {0.45f, blade + 0.2f},
                 Color(1, 0.85f, 0.3f, 0.9f), kOrder);
    flame->SetActive(false);
    SideHit(g, right, rb, tip, b.DAMAGE, b.push)->AttackOnlyEnnemy = false;

    auto* sword = g->AddComponent<katana>();
    Steer(sword, right, tip);
    sword->ImageIsReady = gauge;
    sword->rb = rb;
    sword->maniment = b.maniment;
    // The starting value of this counter comes from the tuning, which the other builders here do
    // not set.
    sword->timeFirsAtt = b.timeFirsAtt;
    sword->fire = flame;
    sword->symboleUlt = mark;
    g->SetActive(false);
    // One object and no pool: nothing the katana uses leaves the hand, and its flame and mark are
    // its children.
    out.objects[right].push_back(g);
}

}  // namespace sk::duel
