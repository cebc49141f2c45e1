/*
 * Assembles six ranged weapons for one side of the duel: bow, portal gun, gun, sniper, bazooka and
 * bomb. Each builder reads its tuning, makes the body held at the hand, hangs sprites on it, adds
 * the weapon component and links it through Wire, then makes the shots it will fire. Weapon and
 * shots are left inactive and recorded in the slot under the side's index. Inactive also means
 * free to the weapons that search a pool, so a shot left active here would not be picked.
 */
#include "duel/weapons/ranged/shooter_gear.h"

#include <memory>
#include <string>

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/arrow.h"
#include "duel/weapons/effects/ball.h"
#include "duel/weapons/effects/blast_object.h"
#include "duel/weapons/effects/bomb_blast_manager.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/effects/rope.h"
#include "duel/weapons/effects/gun_shell.h"
#include "duel/weapons/effects/portal_controller.h"
#include "duel/weapons/effects/rebond_laser.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ranged/arc.h"
#include "duel/weapons/ranged/bazouka.h"
#include "duel/weapons/ranged/bomb.h"
#include "duel/weapons/ranged/gun.h"
#include "duel/weapons/ranged/portal_gun.h"
#include "duel/weapons/ranged/sniper.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "duel/weapons/weapon_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

using weapons::BodySize;
using weapons::Effect;
using weapons::Projectile;
using weapons::Rim;
using weapons::WeaponBody;
using weapons::WeaponLayer;
// Pieces are layered by offsets from these: a weapon's main shape sits at +1, its small details at
// +2.
constexpr int kGunOrder = weapons::kWeaponOrder, kShotOrder = weapons::kShotOrder, kFxOrder = weapons::kFxOrder;
// Far longer than the 40 steps two shots of the portal gun take, so both gates can stand together.
constexpr int kPortalLifetime = 250;
constexpr float kPortalGunClubDamage = 0.04f, kPortalGunClubPush = 1.0f;
// An impulse of 2.6 on a mass of 0.08 gives 32.5 units a second, and 32.5 / 5 is 6.5 units of
// glide. Speed and bulletMass in PortalGunTuning therefore change the range as much as this does.
constexpr float kPortalDrag = 5;       // a fired portal glides about 7 units before it stops
// Multiplies the tuned diameter: 0.36 * 2 * 2.2 gives a gate about 1.58 across.
constexpr float kPortalSize = 2.2f;    // a gate about a fighter's chest high, readable on a phone

// The gun's ordinary bullet: the common projectile plus a ball component that holds its impact
// effect.
GameObject* Bullet(const std::string& name, GameObject* fighter, bool right, GameObject* tip, const ShooterBuild& b,
                   Color c) {
    GameObject* g = Projectile(name, fighter, right, tip, b.bulletRadius, b.bulletMass, c, b.bulletDamage, b.bulletPush);
    auto* shot = g->AddComponent<ball>();
    // Made without a parent, so the flash does not depend on the bullet staying active.
    shot->shootExplosion = Effect("impact", nullptr, {0, 0}, {0.9f, 0.9f}, Color(1, 0.8f, 0.3f, 0.9f), 6);
    g->SetActive(false);
    return g;
}

// A bullet that ricochets off the ground and the props (ringing as it does) until its short
// life runs out; it bounces off fighters too.
GameObject* Ricochet(const std::string& name, GameObject* fighter, bool right, GameObject* tip, const ShooterBuild& b,
                     Color c) {
    GameObject* g = Projectile(name, fighter, right, tip, b.bulletRadius, b.bulletMass, c, b.bulletDamage, b.bulletPush);
    auto* circle = g->GetComponent<CircleCollider2D>();
    // Full bounce and no friction, so a rebound costs the bullet almost none of its speed, either
    // into the surface or along it.
    circle->SetBounciness(1);
    circle->SetFriction(0);
    // Replaces the lifetime Projectile gave it. SniperTuning sets 24 steps, and that is what ends
    // the flight, since no ball component is added here. Projectile must have attached both this
    // component and the circle collider, as neither is checked for null.
    g->GetComponent<DestroyerManager>()->timeToDesactive = b.ricochetSteps;
    auto* beam = g->AddComponent<rebondLaser>();
    beam->source = weapons::SoundEffectSource();
    beam->ColisionSound = sounds::Ricochet();
    g->SetActive(false);
    return g;
}

// A stun shell (violet): it latches on the fighter it strikes and spins him.
GameObject* StunShell(const std::string& name, GameObject* fighter, bool right, GameObject* tip, const ShooterBuild& b,
                      float size) {
    // Size scales radius and mass alike, so a bigger shell is also slower for the same impulse.
    // The gun's 1.6 gives a radius of 0.224 and a mass of 0.08. Damage and push come from the
    // ultimate's figures, not the bullet's.
    GameObject* g = Projectile(name, fighter, right, tip, b.bulletRadius * size, b.bulletMass * size,
                               Color(0.7f, 0.3f, 1), b.ultimateDamage, b.ultimatePush);
    auto* shell = g->AddComponent<GunShell>();
    shell->source = weapons::SoundEffectSource();
    shell->PowerAbility = sounds::Block();
    g->SetActive(false);
    return g;
}

// The weapon classes share member names rather than a base class, so this is a template and any
// type with these fields fits. It sets only what they have in common; launch strength is left to
// each builder, because its field differs (Speed, or SpeedBull on the bazooka).
template <typename W>
void Wire(W* w, bool right, SpriteRenderer* gauge, PlayerDirection* aim, Rigidbody2D* rb, const ShooterBuild& b) {
    // The side is stored twice in opposite senses: right is player two, and blue is the left.
    w->PlayerOneOrTwo = right;
    w->isBlue = !right;
    w->rb = rb;
    // The bow has no speed member, and the requires test drops the line for it. Lower-case speed
    // is the recoil move; upper-case Speed is the shot's impulse and is not touched here.
    if constexpr (requires { w->speed; }) w->speed = b.speed;  // the recoil moves, where it has them
    w->ImageIsReady = gauge;
    // A hand without a PlayerDirection leaves the stick links empty.
    if (aim) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        w->DirPlayer = aim;
    }
}

// The bow: a stave across the aim with its string behind it; the other arm draws the string.
}  // namespace

// Builds the bow, its string and its arrows. Here width is the long side: 1.5 across the aim
// against a length of 0.5 along it.
void BuildArc(const WeaponGear& gear, WeaponObjects& slot) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = ArcTuning();
    // Filled in by WeaponBody, and needed by Wire afterwards.
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    // With the tuned sizes half is 0.75 and staveY 0.35, which puts the string's ends at (-0.75,
    // 0.30) and (0.75, 0.30), slightly nearer the hand than the stave.
    const float half = b.width / 2, staveY = b.length * 0.7f;
    Rim(g, {0, staveY}, {b.width, 0.16f}, Sprite::Capsule(0.5f));
    GameObject* stave = SpriteObject("gunsprite", &g->transform(), {0, staveY}, Sprite::Capsule(0.5f),
                                     {b.width, 0.16f}, weapons::SideColor(!right), kGunOrder + 1);
    SpriteObject("poignee", &g->transform(), {0, staveY}, Sprite::RoundedBox(0.3f), {0.22f, 0.26f},
                 Color(0.3f, 0.22f, 0.15f), kGunOrder + 2);
    GameObject* end1 = GameObject::Create("AttachFil1", &g->transform());
    end1->transform().SetLocalPosition({-half, staveY - 0.05f});
    GameObject* end2 = GameObject::Create("AttachFil2", &g->transform());
    end2->transform().SetLocalPosition({half, staveY - 0.05f});
    LineRenderer* line = weapons::MakeRope("ArcFil", &g->transform(), 0.045f, Color(0.95f, 0.93f, 0.85f), kGunOrder + 2);
    auto* bow = g->AddComponent<Arc>();
    Wire(bow, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    bow->Speed = b.Speed;
    // For the bow the ultimate's speed is the impulse of the ghost dash: 40 replaces the default
    // of 30.
    bow->dash = b.SpeedUltime;
    bow->gunsprite = stave->GetComponent<SpriteRenderer>();
    bow->AttachFil1 = end1;
    bow->AttachFil2 = end2;
    bow->ArcFil = line;
    bow->PlayerParent = fighter;
    // The body parts are found by name, so the fighter has to exist before his bow. A part that is
    // not found leaves its link empty, which Arc tests before use.
    if (GameObject* body = GameObject::Find(PartName("Corps", right))) bow->Corps = body->GetComponent<Rigidbody2D>();
    // The numbers cross over: AvantBras2 holds the part named Avant Bras, the bow arm, while
    // Arc::FindArms puts Avant Bras 2, the drawing arm, in AvantBras.
    if (GameObject* fore = GameObject::Find(PartName("Avant Bras", right))) bow->AvantBras2 = fore->GetComponent<Rigidbody2D>();
    // Arc::Start narrows this joint to between -1 and 1, so the drawing forearm stays nearly
    // straight.
    if (GameObject* fore2 = GameObject::Find(PartName("Avant Bras 2", right))) bow->BrasCorrection = fore2->GetComponent<HingeJoint2D>();
    for (int i = 0; i < b.poolSize; ++i) {
        GameObject* a = Projectile(PartName("fleche", right), fighter, right, tip, b.bulletRadius, b.bulletMass,
                                   Color(0.95f, 0.95f, 0.9f), b.bulletDamage, b.bulletPush);
        // The shaft trails behind the point, the fletching in the side's colour.
        SpriteObject("hampe", &a->transform(), {0, -0.35f}, Sprite::Box(), {0.06f, 0.7f}, Color(0.55f, 0.4f, 0.25f),
                     kShotOrder - 2);
        SpriteObject("plumes", &a->transform(), {0, -0.68f}, Sprite::Box(), {0.18f, 0.16f},
                     weapons::SideColor(!right), kShotOrder - 2);
        // A fifth of normal gravity: the arrow dips a little over a long flight.
        a->GetComponent<Rigidbody2D>()->SetGravityScale(0.2f);
        auto* shot = a->AddComponent<arrow>();
        shot->rb = a->GetComponent<Rigidbody2D>();
        shot->shootExplosion = Effect("impact", nullptr, {0, 0}, {0.8f, 0.8f}, Color(1, 0.85f, 0.5f, 0.9f), 6);
        a->SetActive(false);
        // Listed twice on purpose: the bow picks its next arrow from its own list, and the slot
        // keeps the side's shots. An arrow missing from the first would never be fired.
        bow->SuperBullet.push_back(a);
        slot.pools[right].push_back(a);
    }
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// A portal, inactive: a ring in the side's colour that glides to a stop where it is fired and
// carries whoever enters it to its partner; barred while the partner is shut.
PortalController* Portal(const std::string& name, GameObject* fighter, bool right, GameObject* tip,
                         const ShooterBuild& b, Color ring) {
    // The size the rest is measured from. With d at 1.58 the trigger's radius is 0.95, the same as
    // the outer ring's, so a fighter is caught at the visible edge.
    const float d = b.bulletRadius * 2 * kPortalSize;
    GameObject* p = SpriteObject(name.c_str(), &fighter->transform(), tip->transform().position(), Sprite::Circle(),
                                 {d, d}, Color(0.1f, 0.1f, 0.15f, 0.75f), kShotOrder);
    p->SetLayer(WeaponLayer(right));
    // Without gravity the gate hangs where the drag stops it.
    p->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = b.bulletMass, .drag = kPortalDrag, .gravityScale = 0});
    // A trigger reports contact without pushing, so fighters can pass into the ring.
    p->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = d * 0.6f, .isTrigger = true});
    // A core that meets only the scenery: the portal comes to rest against it, not inside it.
    GameObject* core = GameObject::Create("butee", &p->transform());
    core->SetLayer(layers::kIntangible);
    // Half the trigger's radius, about 0.48: against a wall the core stops first and the ring
    // overlaps the surface by the same amount. It has no body of its own and moves with the
    // portal's. Zero friction lets it slide along what it touches.
    core->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = d * 0.3f, .friction = 0});
    SpriteObject("anneau", &p->transform(), {0, 0}, Sprite::Ring(0.25f), Vec2{d, d} * 1.2f, ring, kShotOrder + 1);
    SpriteObject("anneau interieur", &p->transform(), {0, 0}, Sprite::Ring(0.2f), Vec2{d, d} * 0.7f, ring,
                 kShotOrder + 1);
    // Shut: a grey disc barred across the rings.
    GameObject* closed = SpriteObject("PortalFermer", &p->transform(), {0, 0}, Sprite::Circle(), Vec2{d, d} * 1.25f,
                                      Color(0.35f, 0.35f, 0.38f, 0.85f), kShotOrder + 2);
    // A child of the grey disc, so switching that one object shows or hides both.
    SpriteObject("barre", &closed->transform(), {0, 0}, Sprite::Box(), Vec2{1, 0.22f} * d, Color(0.12f, 0.12f, 0.14f),
                 kShotOrder + 3);
    auto* portal = p->AddComponent<PortalController>();
    portal->timeToDesactive = kPortalLifetime;
    portal->PortalFermer = closed;
    portal->source = weapons::SoundEffectSource();
    portal->PowerAbility1 = sounds::Jump();
    portal->Eclat = Effect("impact", nullptr, {0, 0}, {1.0f, 1.0f}, Color(ring.r, ring.g, ring.b, 0.8f), 8);
    p->SetActive(false);
    return portal;
}

// The portal gun: a squat body hanging from the hand whose muzzle (its -x end) the aim turns
// towards the target; the two portals are rings in the side's colour, one pale, one deep.
void BuildPortalGun(const WeaponGear& gear, WeaponObjects& slot) {
    // Right serves as an index below: slot.objects and slot.pools hold the left side at 0 and the
    // right at 1.
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = PortalGunTuning();
    Rigidbody2D* rb = nullptr;
    // The body extends along -x, so the sprites lie at negative x: the centre at -0.45 and the
    // muzzle at -0.9. PortalGun launches along -x to match, and the three have to agree.
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip,
                               BodySize{b.length, b.width, b.mass, weapons::BodyAxis::MinusX}, rb);
    // Its portals only carry, so the gun itself is swung as a club: it is the side's one blow.
    SideHit(g, right, rb, tip, kPortalGunClubDamage, kPortalGunClubPush);
    Rim(g, {-b.length / 2, 0}, {b.length, b.width}, Sprite::RoundedBox(0.35f));
    GameObject* body = SpriteObject("gunsprite", &g->transform(), {-b.length / 2, 0}, Sprite::RoundedBox(0.35f),
                                    {b.length, b.width}, Color(0.85f, 0.86f, 0.9f), kGunOrder + 1);
    SpriteObject("coeur", &g->transform(), {-b.length * 0.55f, 0}, Sprite::Circle(), {0.22f, 0.22f},
                 weapons::SideColor(!right), kGunOrder + 2);
    SpriteObject("bouche", &g->transform(), {-b.length, 0}, Sprite::Ring(0.3f), {0.16f, b.width * 1.1f},
                 weapons::SideColor(!right), kGunOrder + 2);
    auto* gun = g->AddComponent<PortalGun>();
    Wire(gun, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    gun->Speed = b.Speed;
    gun->gunsprite = body->GetComponent<SpriteRenderer>();
    // Multiplying by 0.55 darkens the colour and keeps its alpha, so the pair reads as one side's
    // but the two gates can be told apart.
    const Color pale = weapons::SideColor(!right), deep = pale * Color(0.55f, 0.55f, 0.55f, 1);
    PortalController* pair[2] = {Portal(PartName("Portal", right), fighter, right, tip, b, pale),
                                 Portal(PartName("Portal 2", right), fighter, right, tip, b, deep)};
    // Each gate needs the other's pointer, so the links wait until both exist.
    pair[0]->AutrePortal = pair[1];
    pair[1]->AutrePortal = pair[0];
    gun->SuperBullet1 = pair[0]->gameObject();
    // The deep gate is the first to be fired, because TimePortal starts at 0.
    gun->SuperBullet2 = pair[1]->gameObject();
    for (PortalController* p : pair) slot.pools[right].push_back(p->gameObject());
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// Builds the pistol, its bullets and the three shells of its spread. The slide runs from the hand
// to y = 1.1, and the flash and smoke sit just beyond that end.
void BuildGun(const WeaponGear& gear, WeaponObjects& slot) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = GunTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    // A pistol: a grip at the hand, a thick slide along the aim, a dark muzzle.
    SpriteObject("poignee", &g->transform(), {0.12f, 0.1f}, Sprite::RoundedBox(0.3f), {0.3f, 0.22f},
                 Color(0.3f, 0.22f, 0.15f), kGunOrder);
    Rim(g, {0, b.length / 2}, {b.width, b.length}, Sprite::RoundedBox(0.25f));
    GameObject* slide = SpriteObject("gunsprite", &g->transform(), {0, b.length / 2}, Sprite::RoundedBox(0.25f),
                                     {b.width, b.length}, weapons::SideColor(!right), kGunOrder + 1);
    SpriteObject("bouche", &g->transform(), {0, b.length}, Sprite::Box(), {b.width * 0.6f, 0.12f},
                 Color(0.1f, 0.1f, 0.12f), kGunOrder + 2);
    auto* gun = g->AddComponent<Gun>();
    Wire(gun, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    gun->Speed = b.Speed;
    gun->gunsprite = slide->GetComponent<SpriteRenderer>();
    // Parented to the gun, so the flash follows the barrel as it swings.
    gun->MuzzleFlash = Effect("flash", &g->transform(), {0, b.length + 0.3f}, {0.7f, 0.9f}, Color(1, 0.9f, 0.4f), 4);
    // Smoke and reload share kReloadSteps, so changing that constant keeps them in step.
    gun->Fumer = Effect("Fumer", &g->transform(), {0, b.length + 0.4f}, {1.1f, 1.1f}, Color(0.6f, 0.6f, 0.6f, 0.7f),
                        Gun::kReloadSteps);
    // Six bullets for a magazine of four, so some from one magazine may still be flying when the
    // next begins.
    for (int i = 0; i < b.poolSize; ++i)
        gun->arrow.push_back(Bullet(PartName("balle", right), fighter, right, tip, b, Color(1, 0.95f, 0.6f)));
    // The spread: a stun shell in the middle between two heavy bullets.
    gun->SuperBullet = StunShell(PartName("SuperBullet", right), fighter, right, tip, b, 1.6f);
    // Iterates over the addresses of the two links, so one body builds both flanking shells and
    // stores them in place.
    for (Ref<GameObject>* r : {&gun->SuperBullet1, &gun->SuperBullet2}) {
        // Heavier by 1.5 where the radius grows by 1.6. At the spread's impulse of 3, a mass of
        // 0.075 flies at 40 units a second, like an ordinary bullet (2 / 0.05), and the stun
        // shell's 0.08 at 37.5.
        GameObject* s = Projectile(PartName("SuperBullet", right), fighter, right, tip, b.bulletRadius * 1.6f,
                                   b.bulletMass * 1.5f, Color(1, 0.5f, 0.15f), b.ultimateDamage, b.ultimatePush);
        s->AddComponent<ball>()->shootExplosion =
            Effect("impact", nullptr, {0, 0}, {1.4f, 1.4f}, Color(1, 0.55f, 0.2f, 0.9f), 8);
        s->SetActive(false);
        *r = s;
    }
    // Copies the three links, so it has to come after all of them are assigned.
    for (const Ref<GameObject>& s : {gun->SuperBullet, gun->SuperBullet1, gun->SuperBullet2}) slot.pools[right].push_back(s);
    for (const Ref<GameObject>& bullet : gun->arrow) slot.pools[right].push_back(bullet);
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// Builds the rifle. It differs from the gun in its shots: the pool holds ricocheting bullets
// instead of ones with an impact effect, and the ultimate is a single stun shell.
void BuildSniper(const WeaponGear& gear, WeaponObjects& slot) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = SniperTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    // A rifle: a stock behind the hand, a long thin barrel, a scope on top.
    SpriteObject("crosse", &g->transform(), {0, -0.25f}, Sprite::RoundedBox(0.3f), {0.3f, 0.6f},
                 Color(0.35f, 0.24f, 0.14f), kGunOrder);
    Rim(g, {0, b.length / 2}, {b.width, b.length}, Sprite::Box());
    GameObject* barrel = SpriteObject("gunsprite", &g->transform(), {0, b.length / 2}, Sprite::Box(),
                                      {b.width, b.length}, weapons::SideColor(!right), kGunOrder + 1);
    SpriteObject("lunette", &g->transform(), {-0.16f, b.length * 0.35f}, Sprite::Capsule(0.3f), {0.14f, 0.5f},
                 Color(0.12f, 0.12f, 0.15f), kGunOrder + 2);
    auto* rifle = g->AddComponent<Sniper>();
    Wire(rifle, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    rifle->Speed = b.Speed;
    // The ultimate has a launch strength of its own here, 3.0 against 2.8 for a bullet.
    rifle->SpeedUltime = b.SpeedUltime;
    rifle->gunsprite = barrel->GetComponent<SpriteRenderer>();
    rifle->MuzzleFlash = Effect("flash", &g->transform(), {0, b.length + 0.3f}, {0.5f, 1.1f}, Color(1, 1, 0.7f), 4);
    for (int i = 0; i < b.poolSize; ++i)
        rifle->arrow.push_back(Ricochet(PartName("balle sniper", right), fighter, right, tip, b, Color(1, 1, 1)));
    // At 1.8 times the size the shell has a radius of 0.234 and a mass of 0.09.
    GameObject* shell = StunShell(PartName("SuperBullet sniper", right), fighter, right, tip, b, 1.8f);
    rifle->SuperBullet = shell;
    slot.pools[right].push_back(shell);
    for (const Ref<GameObject>& bullet : rifle->arrow) slot.pools[right].push_back(bullet);
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// Makes an ordinary or a heavy rocket. Size scales radius and mass, while the last two arguments
// shape only the blast; the direct hit keeps bulletDamage in both cases. The blast's push is the
// ultimate's for both as well.
GameObject* Rocket(const std::string& name, GameObject* fighter, bool right, GameObject* tip, const ShooterBuild& b,
                   float size, float blastStart, float blastDamage) {
    GameObject* g = Projectile(name, fighter, right, tip, b.bulletRadius * size, b.bulletMass * size, Color(0.3f, 0.4f, 0.25f),
                               b.bulletDamage, b.bulletPush);
    // The warhead, an orange tip towards the flight (the rocket flies along its -y).
    SpriteObject("ogive", &g->transform(), {0, -b.bulletRadius * size * 0.6f}, Sprite::Circle(),
                 Vec2{1, 1} * b.bulletRadius * size * 1.2f, Color(1, 0.5f, 0.1f), kShotOrder + 1);
    // Every rocket gets a blast of its own, so two bursting close together do not compete for one
    // object.
    g->AddComponent<ball>()->shootExplosion = SideBlast(fighter, right, tip, blastStart, blastDamage, b.ultimatePush);
    // Almost weightless: the rocket flies nearly straight.
    g->GetComponent<Rigidbody2D>()->SetGravityScale(0.05f);
    g->SetActive(false);
    return g;
}

// Builds the launcher, a pool of four rockets and one heavy rocket. All offsets along the tube are
// negative y, matching the sign Bazouka gives its launch impulse.
void BuildBazouka(const WeaponGear& gear, WeaponObjects& slot) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = BazoukaTuning();
    // The tube hangs from the hand along -y: the aiming force turns that end to the aim.
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip,
                               BodySize{b.length, b.width, b.mass, weapons::BodyAxis::Down, true}, rb);
    auto* joint = g->GetComponent<HingeJoint2D>();
    // The glow, not the tube, is the weapon's gunsprite. Bazouka paints it clear while cooling,
    // which would make the tube itself vanish if that were linked instead. It is wider than the
    // tube (0.79 against 0.36) and drawn behind it, so it shows as a halo.
    GameObject* glow = SpriteObject("gunsprite", &g->transform(), {0, -b.length / 2}, Sprite::SoftCircle(0.2f),
                                    {b.width * 2.2f, b.length * 1.15f}, Color::White(), kGunOrder - 2);
    Rim(g, {0, -b.length / 2}, {b.width, b.length}, Sprite::RoundedBox(0.2f));
    SpriteObject("tube", &g->transform(), {0, -b.length / 2}, Sprite::RoundedBox(0.2f), {b.width, b.length},
                 weapons::SideColor(!right) * Color(0.55f, 0.55f, 0.55f, 1), kGunOrder + 1);
    SpriteObject("bouche", &g->transform(), {0, -b.length}, Sprite::Box(), {b.width * 1.2f, 0.16f},
                 Color(0.1f, 0.1f, 0.12f), kGunOrder + 2);
    SpriteObject("poignee", &g->transform(), {0.2f, -0.25f}, Sprite::RoundedBox(0.3f), {0.16f, 0.4f},
                 Color(0.3f, 0.22f, 0.15f), kGunOrder + 2);
    auto* launcher = g->AddComponent<Bazouka>();
    Wire(launcher, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    launcher->SpeedBull = b.Speed;
    launcher->mainHing = joint;
    launcher->gunsprite = glow->GetComponent<SpriteRenderer>();
    launcher->MuzzleFlash = Effect("flash", &g->transform(), {0, -b.length - 0.3f}, {0.8f, 0.8f}, Color(1, 0.8f, 0.3f), 4);
    launcher->SuperShootParticle =
        Effect("SuperShootParticle", &g->transform(), {0, -b.length - 0.5f}, {1.8f, 1.8f}, Color(1, 0.6f, 0.2f), 10);
    // An ordinary rocket starts its blast at 2 with damage 0.15 / 4 = 0.0375, so most of its harm
    // is in the direct hit.
    for (int i = 0; i < b.poolSize; ++i)
        launcher->arrow.push_back(Rocket(PartName("roquette", right), fighter, right, tip, b, 1, 2, b.bulletDamage / 4));
    // The heavy one has 1.6 times the radius and mass, and its blast starts at 4 with damage 0.1.
    GameObject* heavy = Rocket(PartName("SuperBullet bazouka", right), fighter, right, tip, b, 1.6f, 4, b.ultimateDamage);
    launcher->SuperBullet = heavy;
    for (const Ref<GameObject>& r : launcher->arrow) slot.pools[right].push_back(r);
    slot.pools[right].push_back(heavy);
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// Builds the bomb in the hand and the separate bombs that are thrown; the held one never leaves,
// it only changes colour.
void BuildBomb(const WeaponGear& gear, WeaponObjects& slot) {
    auto [fighter, right, tip, gauge, row] = gear;
    const ShooterBuild& b = BombTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    // With a width of 0.55 and a length of 0.8, the handle spans y from 0 to 0.25 and the ball
    // from there to 0.8. A width above the length would make the handle's height negative.
    const float r = b.width / 2;
    // The bomb in hand: a ball on a short handle with a fuse in the side's colour.
    SpriteObject("manche", &g->transform(), {0, b.length / 2 - r}, Sprite::Box(), {0.1f, b.length - 2 * r},
                 Color(0.3f, 0.22f, 0.15f), kGunOrder - 1);
    Rim(g, {0, b.length - r}, {b.width, b.width}, Sprite::Circle());
    // Starts black, the colour bomb uses for ready.
    GameObject* ballSprite = SpriteObject("gunsprite", &g->transform(), {0, b.length - r}, Sprite::Circle(),
                                          {b.width, b.width}, Color::Black(), kGunOrder + 1);
    SpriteObject("meche", &g->transform(), {0.1f, b.length + 0.05f}, Sprite::Capsule(0.35f), {0.1f, 0.28f},
                 weapons::SideColor(!right), kGunOrder + 2);
    auto* thrower = g->AddComponent<bomb>();
    Wire(thrower, right, gauge, tip->GetComponent<PlayerDirection>(), rb, b);
    thrower->Speed = b.Speed;
    thrower->gunsprite = ballSprite->GetComponent<SpriteRenderer>();
    for (int i = 0; i < b.poolSize; ++i) {
        GameObject* shell = Projectile(PartName("bombe", right), fighter, right, tip, b.bulletRadius, b.bulletMass,
                                       Color(0.12f, 0.12f, 0.14f), b.bulletDamage, b.bulletPush);
        // Full gravity, so the throw is a lob: 1.6 on a mass of 0.25 starts it at 6.4 units a
        // second.
        shell->GetComponent<Rigidbody2D>()->SetGravityScale(1);
        shell->GetComponent<Rigidbody2D>()->SetAngularDrag(0.5f);
        SpriteObject("meche", &shell->transform(), {0, b.bulletRadius}, Sprite::Capsule(0.35f), {0.08f, 0.22f},
                     Color(1, 0.7f, 0.2f), kShotOrder + 1);
        // The fuse is the projectile's ordinary lifetime, set to 70 steps. That is shorter than
        // the 90 between throws, so the pool of three has bombs to spare.
        shell->GetComponent<DestroyerManager>()->timeToDesactive = b.fuse;
        auto* blast = shell->AddComponent<BombBlastManager>();
        // The burst carries the damage, 0.5 against 0.08 for being struck by the bomb itself.
        blast->Explosion = SideBlast(fighter, right, tip, 3, b.ultimateDamage, b.ultimatePush);
        blast->source = thrower->source;
        blast->PowerAbilityEXPLOSE = sounds::Dash();
        shell->SetActive(false);
        thrower->SuperBullet.push_back(shell);
        slot.pools[right].push_back(shell);
    }
    g->SetActive(false);
    slot.objects[right].push_back(g);
}

// Figures for the bow, built on the first call and shared afterwards, so the returned reference
// stays valid. The ultimate's damage and push are 0 because the dash throws the archer and fires
// nothing. An arrow leaves with 3.4 * 1.23, about 4.18, of impulse.
const ShooterBuild& ArcTuning() {
    static const ShooterBuild b{.length = 0.5f, .width = 1.5f, .mass = 0.35f, .Speed = 3.4f, .SpeedUltime = 40,
                                .speed = 2, .poolSize = 4, .bulletRadius = 0.13f, .bulletMass = 0.05f,
                                .bulletDamage = 0.45f, .bulletPush = 1.0f, .ultimateDamage = 0, .ultimatePush = 0};
    return b;
}

// Here bulletRadius sizes the gate before kPortalSize enlarges it, and bulletMass works with Speed
// and kPortalDrag to set how far it glides.
const ShooterBuild& PortalGunTuning() {
    static const ShooterBuild b{.length = 0.9f, .width = 0.45f, .mass = 0.4f, .Speed = 2.6f, .SpeedUltime = 0,
                                .speed = 2, .poolSize = 2, .bulletRadius = 0.36f, .bulletMass = 0.08f,
                                .bulletDamage = 0.35f, .bulletPush = 0.8f, .ultimateDamage = 0, .ultimatePush = 0};
    return b;
}

// The only tuning here that names a fuse; fields left out of such a list keep the defaults of
// ShooterBuild. The names must stay in the order the struct declares them.
const ShooterBuild& BombTuning() {
    static const ShooterBuild b{.length = 0.8f, .width = 0.55f, .mass = 0.5f, .Speed = 1.6f, .SpeedUltime = 0,
                                .speed = 2, .poolSize = 3, .bulletRadius = 0.3f, .bulletMass = 0.25f,
                                .bulletDamage = 0.08f, .bulletPush = 0.5f, .ultimateDamage = 0.5f,
                                .ultimatePush = 1.5f, .fuse = 70};
    return b;
}

// Damage comes from Bazouka::kRocketDamage, the constant OrdinaryRocket writes to the rocket at
// each launch. A separate number here would be overwritten on the first shot, yet would still set
// the blast's quarter share.
const ShooterBuild& BazoukaTuning() {
    static const ShooterBuild b{.length = 1.5f, .width = 0.36f, .mass = 0.6f, .Speed = 2.2f, .SpeedUltime = 0,
                                .speed = 2, .poolSize = 4, .bulletRadius = 0.16f, .bulletMass = 0.08f,
                                .bulletDamage = Bazouka::kRocketDamage, .bulletPush = 0.6f, .ultimateDamage = 0.1f,
                                .ultimatePush = 1.0f};
    return b;
}

// Four hits of 0.14 make 0.56 a magazine. Three gaps of 40 steps and a reload of 110 put at least
// 230 steps between the starts of two magazines.
const ShooterBuild& GunTuning() {
    static const ShooterBuild b{.length = 1.1f, .width = 0.36f, .mass = 0.4f, .Speed = 2.0f, .SpeedUltime = 0,
                                .speed = 2, .poolSize = 6, .bulletRadius = 0.14f, .bulletMass = 0.05f,
                                .bulletDamage = 0.14f, .bulletPush = 0.6f, .ultimateDamage = 0.15f,
                                .ultimatePush = 1.2f};
    return b;
}

// A light bullet with a strong push: 2.8 / 0.05 is 56 units a second, so within its 24 steps it
// can still reach a target after a bounce. The damage is read from Sniper, which keeps the two
// files on one figure.
const ShooterBuild& SniperTuning() {
    static const ShooterBuild b{.length = 1.9f, .width = 0.2f, .mass = 0.45f, .Speed = 2.8f, .SpeedUltime = 3.0f,
                                .speed = 2, .poolSize = 5, .bulletRadius = 0.13f, .bulletMass = 0.05f,
                                .bulletDamage = Sniper::kBulletDamage, .bulletPush = 1.2f, .ultimateDamage = 0.1f,
                                .ultimatePush = 0.5f, .ricochetSteps = 24};
    return b;
}

}  // namespace sk::duel
