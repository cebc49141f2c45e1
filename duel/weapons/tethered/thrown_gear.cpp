/*
 * Assembles one side's boomerangs, boots and boxing gloves as physics bodies with colliders,
 * sprites and hit components, then adds the behaviour components and wires the links between them.
 * Each held body is parented to the fighter and hinged at its own origin to a hand, forearm or
 * foot body. The builders find limbs by side-specific names, so the fighter must exist before they
 * run. Finished weapons are left inactive and listed in the side's `objects`, while blasts,
 * explosions and flying punches go to its `pools`.
 */
#include "duel/weapons/tethered/thrown_gear.h"

#include "duel/body/jambe.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/blast_object.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/tethered/boomerang.h"
#include "duel/weapons/tethered/boot.h"
#include "duel/weapons/tethered/gauntlet.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/ui/joystick.h"
#include "platform/scene/game_object.h"

#include <string>

namespace sk::duel {
namespace {

using weapons::WeaponLayer;
constexpr int kOrder = weapons::kWeaponOrder, kShotOrder = weapons::kShotOrder;

const Color kWood(0.78f, 0.5f, 0.22f), kLeather(0.62f, 0.34f, 0.14f), kGlove(0.85f, 0.1f, 0.1f);
const Color kFlame(1, 0.55f, 0.1f, 0.9f), kFlameCore(1, 0.95f, 0.5f, 0.95f);
constexpr float kForearmEnd = -0.43f;  // the free end of the other forearm, in its own frame

// The links every one of these weapons reads its aim through.
template <typename W>
void LinkAim(W* w, bool right, GameObject* tip) {
    // The sticks are read from the aim component at build time, so they must be set on it
    // beforehand; with no `PlayerDirection` on the tip, the three links keep their defaults.
    w->PlayerOneOrTwo = right;
    if (auto* aim = tip->GetComponent<PlayerDirection>()) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        w->DirPlayer = aim;
    }
}

// A body of a side's weapon at `at` (world), its origin on a free hinge to `holder`.
GameObject* HeldBody(const std::string& name, GameObject* fighter, int layer, Vec2 at, Rigidbody2D* holder,
                     Rigidbody2DDef def, Rigidbody2D*& rb, HingeJoint2D*& hinge) {
    GameObject* g = GameObject::Create(name, &fighter->transform());
    // `WeaponCollisionManager` and `Yoyo::Parried` recognise a weapon by this tag; a body without
    // it would cause no clash and parry no yo-yo.
    g->tag = "arme";
    g->SetLayer(layer);
    g->transform().SetPosition(at);
    rb = g->AddComponent<Rigidbody2D>(def);
    // Only the connected body is set, so the hinge turns freely; a caller that wants it stiff sets
    // limits on the returned joint, as the boot does.
    HingeJoint2DDef h;
    h.connectedBody = holder;
    hinge = g->AddComponent<HingeJoint2D>(h);
    return g;
}

// The other forearm of a fighter and where its hand is.
GameObject* OtherForearm(bool right) { return GameObject::Find(PartName("Avant Bras 2", right)); }

// A chevron, centred on its bounds: the elbow up, the arms down and out.
std::shared_ptr<Sprite> Chevron(float half, float high, float thick) {
    // For the wooden part (0.76, 0.72, 0.28) the outer apex is at y 0.36 and the inner one at 0.36
    // - 0.364 = -0.004, while each arm ends between (0.76, -0.136) and (0.608, -0.36), mirrored on
    // the left.
    return Sprite::Polygon({{-half, -high / 2 + thick * 0.8f}, {0, high / 2}, {half, -high / 2 + thick * 0.8f},
                            {half * 0.8f, -high / 2}, {0, high / 2 - thick * 1.3f}, {-half * 0.8f, -high / 2}});
}

// Builds one boomerang hinged to `holder` at the position of `hand`. Aim and hit links come from
// `tip` for both pieces, even the one in the other hand. The component is handed back through `w`,
// so the caller can link the pair once both exist.
GameObject* BoomerangPiece(const std::string& name, GameObject* fighter, bool right, GameObject* tip, GameObject* hand,
                           Rigidbody2D* holder, const BoomerangBuild& b, Boomerang*& w) {
    Rigidbody2D* rb = nullptr;
    HingeJoint2D* grab = nullptr;
    GameObject* g = HeldBody(name, fighter, WeaponLayer(right), hand->transform().position(), holder,
                             Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 0.5f,
                                            .gravityScale = b.gravityScale, .continuous = true},
                             rb, grab);
    // The origin is the hinge, so collider and sprites share this offset: the wood swings half a
    // unit away from the hand instead of spinning on it. Changing it for one and not the other
    // would part the look from the hit area.
    const Vec2 at{0, 0.5f};
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.radius, .offset = at});
    SpriteObject("rim", &g->transform(), at, Chevron(0.86f, 0.84f, 0.36f), {0, 0}, Color(0.15f, 0.1f, 0.05f), kOrder - 1);
    SpriteObject("bois", &g->transform(), at, Chevron(0.76f, 0.72f, 0.28f), {0, 0}, kWood, kOrder);
    for (float s : {-1.0f, 1.0f})
        SpriteObject("bout", &g->transform(), at + Vec2{s * 0.62f, -0.26f}, Sprite::Circle(), {0.22f, 0.22f},
                     weapons::SideColor(!right), kOrder + 1);
    auto* hit = SideHit(g, right, rb, tip, Boomerang::kHeldDamage, Boomerang::kHeldPush);
    // Replaces the held push for head, torso and limbs with `bodyPush`, and leaves
    // `chocpowerWeapon`, the push of a clash, as `SideHit` returned it.
    hit->chocpowerTete = hit->chocpowerMember = hit->chocpowerSmallMember = b.bodyPush;
    w = g->AddComponent<Boomerang>();
    LinkAim(w, right, tip);
    w->isBlue = !right;
    w->bras = hand;
    w->rb = rb;
    w->BoomGrab = grab;
    w->BoomStat = hit;
    w->speed = b.speed;
    w->retrunspeed = b.retrunspeed;
    // The explosion hangs under the fighter rather than under the boomerang, so it neither moves
    // nor switches off with it. Each boomerang has its own.
    w->explosion = weapons::Effect("explosion", &fighter->transform(), {0, 0}, {1.1f, 1.1f}, Color(1, 0.9f, 0.4f, 0.9f), 8);
    g->SetActive(false);
    return g;
}

// A flame along the object's +y, drawn under the glove it pushes (sorting `order` and the next).
void Flame(GameObject* parent, float length, float width, int order) {
    // The outer flame is centred at half its length and so starts at the origin: a length of 1.8
    // covers y 0 to 1.8. The core is half as long and centred at 0.3 of the length, covering 0.09
    // to 0.99.
    SpriteObject("flamme", &parent->transform(), {0, length * 0.5f}, Sprite::SoftCircle(0.35f), {width, length}, kFlame,
                 order);
    SpriteObject("coeur", &parent->transform(), {0, length * 0.3f}, Sprite::SoftCircle(0.5f), {width * 0.5f, length * 0.5f},
                 kFlameCore, order + 1);
}

// A boxing glove drawn under `parent` at `at`: the fist, the thumb and the cuff in the side colour
// with a mark that tells whether the ultimate is ready.
SpriteRenderer* GloveLook(Transform* parent, Vec2 at, float r, bool right, int order) {
    // Circle scales are diameters, so the fist at 2r has radius r and the dark rim at 2.3r shows
    // 0.15r all round. The look takes up the sorting orders from `order - 1` to `order + 2`, which
    // callers must keep clear of their flame.
    SpriteObject("rim", parent, at, Sprite::Circle(), {r * 2.3f, r * 2.3f}, Color(0.1f, 0.02f, 0.02f), order - 1);
    SpriteObject("poing", parent, at, Sprite::Circle(), {r * 2, r * 2}, kGlove, order);
    SpriteObject("pouce", parent, at + Vec2{r * 0.75f, r * 0.2f}, Sprite::Capsule(0.6f), {r * 0.7f, r * 1.1f},
                 kGlove * Color(0.85f, 0.85f, 0.85f, 1), order + 1);
    SpriteObject("reflet", parent, at + Vec2{-r * 0.35f, -r * 0.35f}, Sprite::SoftCircle(0.3f), {r * 0.7f, r * 0.7f},
                 Color(1, 0.7f, 0.7f, 0.7f), order + 1);
    SpriteObject("manchette", parent, at + Vec2{0, r * 1.05f}, Sprite::RoundedBox(0.3f), {r * 1.5f, r * 0.6f},
                 weapons::SideColor(!right), order + 1);
    return SpriteObject("imageGant", parent, at + Vec2{0, r * 1.05f}, Sprite::Circle(), {r * 0.4f, r * 0.4f},
                        Color::White(), order + 2)
        ->GetComponent<SpriteRenderer>();
}

// The parts of a built glove that `BuildGauntlet` links into the `Gauntlet` component. `look`
// holds only sprites, while collider and hinge stay on `g`, so turning or hiding the look leaves
// the physics alone.
struct Glove {
    GameObject* g;
    GameObject* look;
    SpriteRenderer* mark;
    GameObject* jet;
};

// Builds a glove at the world position `at` and hinges it to `holder`. It adds no `Gauntlet`,
// because a single one on the main glove holds the links to both.
Glove GlovePiece(const std::string& name, GameObject* fighter, bool right, GameObject* tip, Vec2 at, Rigidbody2D* holder,
                 const GauntletBuild& b) {
    Rigidbody2D* rb = nullptr;
    HingeJoint2D* hinge = nullptr;
    GameObject* g = HeldBody(name, fighter, WeaponLayer(right), at, holder,
                             Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 4}, rb, hinge);
    // Unlike the boomerang's, this collider is centred on the hinge, so the glove turns in place
    // on the hand.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.radius});
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);
    GameObject* look = GameObject::Create("gant", &g->transform());
    look->transform().SetLocalPosition({0, 0});
    // Drawn a tenth larger than the collider: 0.34 becomes 0.374. Starting at `kOrder + 4` puts
    // the rim at `kOrder + 3`, just above the jet's flame at `kOrder + 1` and `kOrder + 2`.
    SpriteRenderer* mark = GloveLook(&look->transform(), {0, 0}, b.radius * 1.1f, right, kOrder + 4);
    GameObject* jet = GameObject::Create("Propulse", &g->transform());
    jet->transform().SetLocalPosition({0, 0});
    Flame(jet, 1.8f, 0.8f, kOrder + 1);
    // The jet has its own inactive flag, so switching the glove on does not light the flame.
    jet->SetActive(false);
    return {g, look, mark, jet};
}

// A flying punch: a glove-shaped shot with a flame behind it, gone when the gloves are back.
GameObject* PunchJet(const std::string& name, GameObject* fighter, bool right, GameObject* tip, const GauntletBuild& b) {
    // `Projectile` makes the shot, and the lines below change only its gravity, lifetime and look.
    // They use its `Rigidbody2D` and `DestroyerManager` unchecked, so it has to supply both.
    GameObject* g = weapons::Projectile(name, fighter, right, tip, b.punchRadius, b.punchMass, kGlove, b.punchDamage,
                                        b.punchPush);
    g->GetComponent<Rigidbody2D>()->SetGravityScale(0.05f);
    g->GetComponent<DestroyerManager>()->timeToDesactive = b.punchSteps;
    // Cuff and flame both lie toward +y, so the fist leads and the flame trails when the shot
    // flies toward its own -y.
    GloveLook(&g->transform(), {0, 0}, b.punchRadius * 1.3f, right, kShotOrder + 2);
    Flame(g, 1.6f, 0.75f, kShotOrder - 3);
    g->SetActive(false);
    return g;
}

}  // namespace

// The single instance is made from the header's defaults on the first call and lives until the
// program ends, so callers may keep the reference.
const BoomerangBuild& BoomerangTuning() {
    static const BoomerangBuild b;
    return b;
}

const BootBuild& BootTuning() {
    static const BootBuild b;
    return b;
}

const GauntletBuild& GauntletTuning() {
    static const GauntletBuild b;
    return b;
}

// Builds nothing at all when the other forearm is missing, since the second boomerang hangs on it.
// `tip` serves as the main hand and its body as the first holder.
void BuildBoomerang(const WeaponGear& gear, WeaponObjects& out) {
    // The names bind to the members of `WeaponGear` by position, so reordering that struct would
    // silently change what they mean here.
    auto [fighter, right, tip, gauge, row] = gear;
    const BoomerangBuild& b = BoomerangTuning();
    GameObject* forearm = OtherForearm(right);
    if (!forearm) return;
    // The other hand: a point at the free end of the other forearm.
    GameObject* otherHand = GameObject::Create("main", &forearm->transform());
    otherHand->transform().SetLocalPosition({0, kForearmEnd});
    const std::string name = PartName(row->object, right);
    Boomerang *first = nullptr, *second = nullptr;
    GameObject* a = BoomerangPiece(name, fighter, right, tip, tip, tip->GetComponent<Rigidbody2D>(), b, first);
    GameObject* c = BoomerangPiece(name + " 2", fighter, right, tip, otherHand, forearm->GetComponent<Rigidbody2D>(), b,
                                   second);
    // The cross links need both pieces, so they are set only now. The gauge goes to the first
    // boomerang alone, and the second is marked as not the main one.
    first->ImageIsReady = gauge;
    first->AutreBoomerang = c;
    second->AutreBoomerang = a;
    second->MainBoomerang = false;
    // `right` doubles as the array index: 0 for the left fighter, 1 for the right.
    for (Boomerang* w : {first, second}) out.pools[right].push_back(w->explosion);
    out.objects[right].push_back(otherHand);
    out.objects[right].push_back(a);
    out.objects[right].push_back(c);
}

// Builds a boot for each foot it finds and skips a missing one. Both boots share one blast and the
// same pair of legs, where a leg that was not found stays null.
void BuildBoot(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const BootBuild& b = BootTuning();
    // Mirrors the x offsets below: the toe cap at `fwd * 0.1` lies at 0.1 for the left fighter and
    // at -0.1 for the right one.
    const float fwd = right ? -1 : 1;
    const int layer = right ? layers::kRightSpecial : layers::kLeftSpecial;
    GameObject* blast = SideBlast(fighter, right, tip, b.blastStart, b.blastDamage, b.blastPush);
    // Both legs are gathered before the loop that builds the boots, because each boot is given the
    // two of them.
    Jambe* legs[2] = {};
    for (int i = 0; i < 2; ++i)
        if (GameObject* leg = GameObject::Find(PartName(i == 0 ? "Jambe" : "Jambe 2", right)))
            legs[i] = leg->GetComponent<Jambe>();
    for (int i = 0; i < 2; ++i) {
        GameObject* foot = GameObject::Find(PartName(i == 0 ? "Pied" : "Pied 2", right));
        if (!foot) continue;
        const auto* shin = foot->GetComponent<BoxCollider2D>();
        // The sole is taken as half the box height below the foot's origin; a box 1.16 high gives
        // -0.58, the same value used when the foot has no box.
        const float sole = shin ? -shin->size().y / 2 : -0.58f;
        Rigidbody2D* rb = nullptr;
        HingeJoint2D* hinge = nullptr;
        GameObject* g = HeldBody(PartName(row->object, right) + (i == 0 ? "" : " 2"), fighter, layer,
                                 foot->transform().TransformPoint({0, sole}), foot->GetComponent<Rigidbody2D>(),
                                 Rigidbody2DDef{.mass = b.mass, .drag = 0.1f, .angularDrag = 0.5f}, rb, hinge);
        // Limits of 0 to 0 lock the hinge, so the boot keeps its angle to the foot instead of
        // swinging. They act only once `SetUseLimits` turns them on.
        hinge->SetLimits({0, 0});
        hinge->SetUseLimits(true);
        // Half the height of 0.34 is also the y offset, so the box stands on the hinge point at
        // the sole and reaches from y 0 up to 0.34.
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.5f, 0.34f}, .offset = {fwd * 0.08f, 0.17f}, .friction = 1});
        const int order = i == 0 ? 17 : 11;  // over the near foot, under the far one's leg
        SpriteObject("rim", &g->transform(), {fwd * 0.06f, 0.2f}, Sprite::RoundedBox(0.35f), {0.86f, 0.5f},
                     Color(0.08f, 0.05f, 0.03f), order - 1);
        SpriteObject("tige", &g->transform(), {-fwd * 0.04f, 0.36f}, Sprite::RoundedBox(0.3f), {0.46f, 0.56f}, kLeather, order);
        SpriteObject("bout", &g->transform(), {fwd * 0.1f, 0.16f}, Sprite::Capsule(0.4f), {0.76f, 0.3f}, kLeather, order);
        SpriteObject("bande", &g->transform(), {-fwd * 0.04f, 0.46f}, Sprite::RoundedBox(0.3f), {0.48f, 0.13f},
                     weapons::SideColor(!right), order + 1);
        SpriteObject("semelle", &g->transform(), {fwd * 0.08f, 0.04f}, Sprite::RoundedBox(0.4f), {0.82f, 0.1f},
                     Color(0.95f, 0.95f, 0.92f), order + 1);
        SideHit(g, right, rb, tip, b.DAMAGE, b.push);
        // The trail: world-space sparks left behind the heel.
        GameObject* trailObject = GameObject::Create("YOYO", &g->transform());
        trailObject->transform().SetLocalPosition({-fwd * 0.15f, 0.15f});
        auto* trail = trailObject->AddComponent<ParticleSystem>();
        trail->emissionRate = 45;
        trail->radius = 0.06f;
        trail->startLifetime = {0.25f, 0.35f};
        // With no speed of their own the sparks stay where they were shed, and the foot's motion
        // alone draws the line.
        trail->startSpeed = 0;
        trail->startSize = {0.2f, 0.28f};
        trail->endSize = 0.3f;
        // One below the boot's rim: 15 for the first boot and 9 for the second.
        trail->sortingOrder = order - 2;
        auto* boot = g->AddComponent<Boot>();
        LinkAim(boot, right, tip);
        boot->IsBlue = !right;
        boot->MainBoot = i == 0;
        boot->vite = legs[0];
        boot->vite2 = legs[1];
        boot->rb = rb;
        boot->YOYO = trailObject;
        boot->TrailYOYO = trail;
        boot->ExplosionYoyo = blast;
        if (i == 0) boot->ImageIsReady = gauge;
        g->SetActive(false);
        out.objects[right].push_back(g);
    }
    // Listed once, after the loop, because both boots point to the same blast.
    out.pools[right].push_back(blast);
}

// Needs the other forearm as the second glove's holder and builds nothing without it. The main
// glove hangs on `tip`, and its `Gauntlet` receives the bodies, looks, marks and jets of both
// gloves.
void BuildGauntlet(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const GauntletBuild& b = GauntletTuning();
    GameObject* forearm = OtherForearm(right);
    if (!forearm) return;
    const std::string name = PartName(row->object, right);
    Glove main = GlovePiece(name, fighter, right, tip, tip->transform().position(), tip->GetComponent<Rigidbody2D>(), b);
    Glove other = GlovePiece(name + " 2", fighter, right, tip, forearm->transform().TransformPoint({0, kForearmEnd}),
                             forearm->GetComponent<Rigidbody2D>(), b);
    auto* w = main.g->AddComponent<Gauntlet>();
    LinkAim(w, right, tip);
    w->isBlue = !right;
    // Copies the link that `LinkAim` has just set, so it has to come after that call.
    w->Directionplayer = w->DirPlayer;
    w->rb = main.g->GetComponent<Rigidbody2D>();
    w->BoomGrab = main.g->GetComponent<HingeJoint2D>();
    w->AutreGloves = other.g;
    w->AutreMain = forearm->GetComponent<Rigidbody2D>();
    w->speed = b.speed;
    w->speedMain = b.speedMain;
    w->imageGant = main.mark;
    w->autreImageGant = other.mark;
    w->Look = main.look;
    w->AutreLook = other.look;
    w->Propulse1 = main.jet;
    w->Propulse2 = other.jet;
    w->PunchJet1 = PunchJet(name + " punch", fighter, right, tip, b);
    w->PunchJet2 = PunchJet(name + " punch 2", fighter, right, tip, b);
    w->ImageIsReady = gauge;
    for (GameObject* jet : {w->PunchJet1.get(), w->PunchJet2.get()}) out.pools[right].push_back(jet);
    for (Glove* glove : {&main, &other}) {
        glove->g->SetActive(false);
        out.objects[right].push_back(glove->g);
    }
}

}  // namespace sk::duel
