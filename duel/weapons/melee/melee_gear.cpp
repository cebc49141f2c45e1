/*
 * Assembles the sword a fighter carries: a rigid body hinged to the hand, the sprites and charge
 * bar drawn on it, a loose hit spark, the hit component and the Sword component that is handed all
 * of them. BuildSword takes its figures from SwordTuning and its side from the gear, then appends
 * the switched-off blade to that side's list. Collider, blade sprite and charge bar are all sized
 * from the same length, so they stay aligned when the tuning changes.
 */
#include "duel/weapons/melee/melee_gear.h"

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/charge_bar.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/melee/sword.h"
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

constexpr int kBladeOrder = weapons::kWeaponOrder, kFxOrder = weapons::kFxOrder;

}  // namespace

// Built from the struct's defaults on the first call and kept for the whole run, so the returned
// reference may be held.
const SwordBuild& SwordTuning() {
    static const SwordBuild build;
    return build;
}

void BuildSword(const WeaponGear& gear, WeaponObjects& out) {
    const SwordBuild& b = SwordTuning();
    GameObject* fighter = gear.fighter;
    GameObject* tipObj = gear.tip;
    const bool right = gear.right;
    auto* aim = tipObj->GetComponent<PlayerDirection>();

    // The blade hangs from the hand along the forearm; its hilt is the hinge.
    const Vec2 hilt = tipObj->transform().position();
    // The blade is a child of the fighter, not of the hand: the hinge below is what ties it to the
    // hand, leaving it free to swing as a body of its own.
    GameObject* blade = GameObject::Create(PartName(gear.slot->object, right), &fighter->transform());
    blade->tag = "arme";
    blade->SetLayer(right ? layers::kRightWeapon : layers::kLeftWeapon);
    blade->transform().SetPosition(hilt);
    auto* rb = blade->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 0.5f});
    // The box starts 0.15 below the hinge: with a length of 2.5 its centre is at -1.4 and it spans
    // -0.15 to -2.65. The sprite named lame uses the same centre and size, so change both
    // together.
    blade->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.width, b.length}, .offset = {0, -b.length / 2 - 0.15f}});
    HingeJoint2DDef hinge;
    hinge.connectedBody = tipObj->GetComponent<Rigidbody2D>();
    hinge.useLimits = true;
    hinge.limits = {-b.handLimit, b.handLimit};
    blade->AddComponent<HingeJoint2D>(hinge);
    SpriteObject("lame", &blade->transform(), {0, -b.length / 2 - 0.15f}, Sprite::Capsule(b.width / b.length),
                 {b.width, b.length}, Color(0.85f, 0.88f, 0.92f), kBladeOrder);
    SpriteObject("garde", &blade->transform(), {0, -0.12f}, Sprite::RoundedBox(0.4f), {0.7f, 0.14f},
                 Color(0.35f, 0.25f, 0.15f), kBladeOrder + 1);

    // The charge bar runs down the blade: full (-3.4) covers it from hilt to point.
    LineRenderer* bar = weapons::MakeChargeBar("SwordCharge", &blade->transform(), {0, -0.15f}, b.length, Sword::kFull,
                                               b.width * 0.55f, weapons::SideColor(!right), kBladeOrder + 2);

    GameObject* flame = SpriteObject("Gaz", &blade->transform(), {0, 0.35f}, Sprite::SoftCircle(0.3f), {0.9f, 1.3f},
                                     Color(1, 0.55f, 0.1f, 0.85f), kBladeOrder - 1);
    flame->SetActive(false);

    // The spark a hit shows, for a few steps.
    GameObject* spark = SpriteObject("collision", nullptr, {0, 0}, Sprite::SoftCircle(0.2f), {0.9f, 0.9f},
                                     Color(1, 0.95f, 0.6f, 0.9f), kFxOrder);
    // The spark has no parent, so it does not swing with the blade.
    spark->AddComponent<DestroyerManager>()->timeToDesactive = 8;
    spark->SetActive(false);

    auto* hit = SideHit(blade, right, rb, tipObj, b.DAMAGE, b.chocpowerWeapon);
    hit->AttackOnlyEnnemy = false;  // the blade clashes with the other weapon too
    hit->collision = spark;
    hit->chocpowerTete = b.chocpowerTete;
    hit->chocpowerMember = b.chocpowerMember;
    hit->chocpowerSmallMember = b.chocpowerSmallMember;

    auto* sword = blade->AddComponent<Sword>();
    sword->PlayerOneOrTwo = right;
    sword->isBlue = !right;
    sword->rbSword = rb;
    sword->speed2 = b.speed2;
    sword->SwordCharge = bar;
    sword->Gaz = flame;
    sword->ImageIsReady = gear.gauge;
    blade->SetActive(false);  // until the round's weapon choice switches it on
    // The legs are looked up by name, so the fighter's body must already exist under those names.
    sword->Jambe1 = GameObject::Find(PartName("Jambe", right));
    sword->Jambe2 = GameObject::Find(PartName("Jambe 2", right));
    // Without a PlayerDirection on the hand, these three links keep their defaults.
    if (aim) {
        sword->leftJoystick = aim->leftJoystick;
        sword->rightJoystick = aim->rightJoystick;
        sword->DirPlayer = aim;
    }
    // The bool serves as the index: 0 for the left fighter, 1 for the right.
    out.objects[right].push_back(blade);
}

}  // namespace sk::duel
