/*
 * Builds the gauntlet and the pickaxe for one fighter, with the effects they put into play. Each
 * Build function makes the weapon's body and art, adds its component, lets Steer connect it to the
 * player's controls, then creates the effects once and stores them in the component, which later
 * only places and wakes them. Sizes, masses and damage come mostly from the two tuning structs.
 * Effects are listed in `out.pools` and weapons in `out.objects`, both indexed by side: 0 left, 1
 * right.
 */
#include "duel/weapons/spells/stone_gear.h"

#include <string>

#include "duel/body/defend_ability.h"
#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/duel_sounds.h"
#include "duel/weapons/effects/blast_object.h"
#include "duel/weapons/effects/bomb_blast_manager.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/spells/infinity_gauntlet.h"
#include "duel/weapons/spells/pioche.h"
#include "duel/weapons/spells/piston_push.h"
#include "duel/weapons/weapon_aim.h"
#include "duel/weapons/weapon_collision_manager.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/point_effector.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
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

const Color kGold(0.95f, 0.72f, 0.2f), kDarkGold(0.6f, 0.4f, 0.08f), kWood(0.45f, 0.29f, 0.15f);
const Color kIron(0.62f, 0.64f, 0.68f), kStone(0.5f, 0.47f, 0.44f), kTntRed(0.85f, 0.12f, 0.1f);

// A template because the two weapon classes have these fields by the same names but share no base
// that holds them. `tip` must not be null. When it carries a PlayerDirection, the aim is set here
// and the weapon's Start has no need to look it up.
template <typename W>
void Steer(W* w, bool right, GameObject* tip, SpriteRenderer* gauge, Rigidbody2D* rb, float maniment) {
    w->PlayerOneOrTwo = right;
    w->isBlue = !right;
    w->ImageIsReady = gauge;
    w->rb = rb;
    w->maniment = maniment;
    if (auto* aim = tip->GetComponent<PlayerDirection>()) {
        w->leftJoystick = aim->leftJoystick;
        w->rightJoystick = aim->rightJoystick;
        w->DirPlayer = aim;
    }
}

// An effect object of a side under the fighter, inactive: a body (kinematic unless `mass` is
// given), on the side's weapon layer, gone after `steps`.
GameObject* EffectBody(const std::string& name, GameObject* fighter, bool right, float mass, int steps) {
    GameObject* g = GameObject::Create(name, &fighter->transform());
    g->SetLayer(WeaponLayer(right));
    // A mass of 0 asks for a kinematic body, which is moved by its pose or velocity and not by
    // forces. With a mass the body is dynamic but weightless, so builders whose object should fall
    // set the gravity scale afterwards.
    g->AddComponent<Rigidbody2D>(mass > 0 ? Rigidbody2DDef{.mass = mass, .gravityScale = 0, .continuous = true}
                                          : Rigidbody2DDef{.isKinematic = true});
    // The step count is what ends an effect; the weapons themselves do not switch off the shield,
    // the hole or the ray.
    g->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    return g;
}

void Striking(GameObject* g, bool right, GameObject* tip, float damage, float push) {
    g->tag = "arme";
    // The body is looked up on `g`, so it must have been added before; EffectBody does that.
    SideHit(g, right, g->GetComponent<Rigidbody2D>(), tip, damage, push);
}

// The other fighter's body: what the stones' fields seize.
uint32_t OtherBody(bool right) { return 1u << (right ? layers::kLeftBody : layers::kRightBody); }

// Kinematic, so blows against the bubble do not knock it away. Its own contact damage is a mere
// 0.02.
GameObject* ShieldBubble(GameObject* fighter, bool right, GameObject* tip, const StoneBuild& b) {
    const Color red = InfinityGauntlet::StoneColor(InfinityGauntlet::kShield);
    GameObject* g = EffectBody(PartName("Protection", right), fighter, right, 0, b.shieldSteps);
    SpriteObject("bulle", &g->transform(), {}, Sprite::SoftCircle(0.6f), {1, 1}, red * Color(1, 1, 1, 0.3f), kFxOrder);
    SpriteObject("bord", &g->transform(), {}, Sprite::Ring(0.08f), {1.04f, 1.04f}, Color(1, 0.35f, 0.3f, 0.9f), kFxOrder + 1);
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.5f});
    Striking(g, right, tip, 0.02f, b.push);
    // Scales art and collider together: the radius of 0.5 counts as 0.25 at first, and
    // `shieldSize` is the limit handed to DefendAbility.
    g->transform().SetLocalScale({0.5f, 0.5f});
    g->AddComponent<DefendAbility>()->sizeMax = b.shieldSize;
    g->SetActive(false);
    return g;
}

GameObject* BlackHole(GameObject* fighter, bool right, GameObject* tip, const StoneBuild& b) {
    // The mass of 1 makes the hole dynamic, so the gauntlet's impulse can send it off; the drag
    // then slows its drift.
    GameObject* g = EffectBody(PartName("TrouNoir", right), fighter, right, 1, b.holeSteps);
    g->GetComponent<Rigidbody2D>()->SetDrag(0.8f);
    // Sprites are sized by their full width and colliders by radius, so doubling makes the pale
    // disc show exactly how far the pull reaches.
    const float reach = 2 * b.holeRadius;
    SpriteObject("attraction", &g->transform(), {}, Sprite::SoftCircle(0), {reach, reach}, Color(0.2f, 0.9f, 1, 0.18f),
                 kFxOrder - 2);
    SpriteObject("disque", &g->transform(), {}, Sprite::Ring(0.3f), {2.8f, 1.7f}, Color(0.3f, 1, 1, 0.9f), kFxOrder);
    SpriteObject("coeur", &g->transform(), {}, Sprite::Circle(), {1.3f, 1.3f}, Color(0.02f, 0, 0.06f), kFxOrder + 1);
    // Two colliders with separate tasks: this small solid one touches and bounces, while the wide
    // trigger after it marks the area where the effector pulls and stops nothing.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.55f, .bounciness = 0.6f});
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.holeRadius, .isTrigger = true, .usedByEffector = true});
    auto* pull = g->AddComponent<PointEffector2D>();
    pull->forceMagnitude = b.holePull;
    // The mask limits the pull to the other side's body layer, so the fighter who sent the hole is
    // not drawn in.
    pull->colliderMask = OtherBody(right);
    Striking(g, right, tip, b.holeDamage, b.push);
    g->SetActive(false);
    return g;
}

// The one stone effect made here without Striking: it has no hit and no solid collider, and works
// through drag alone.
GameObject* SlowingField(GameObject* fighter, bool right, const StoneBuild& b) {
    GameObject* g = EffectBody(PartName("Ralentissement", right), fighter, right, 0, b.slowSteps);
    const float d = 2 * b.slowRadius;
    SpriteObject("champ", &g->transform(), {}, Sprite::SoftCircle(0.5f), {d, d}, Color(0.2f, 1, 0.3f, 0.22f), kFxOrder - 2);
    // Dividing by `s` keeps the three rings' lines equally thick: at 0.3 the ring is 0.3 of the
    // width but its line is 0.2 of that, again 0.06 of the whole.
    for (float s : {1.0f, 0.62f, 0.3f})
        SpriteObject("onde", &g->transform(), {}, Sprite::Ring(0.06f / s), {d * s, d * s}, Color(0.4f, 1, 0.45f, 0.7f),
                     kFxOrder - 1);
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.slowRadius, .isTrigger = true, .usedByEffector = true});
    auto* field = g->AddComponent<AreaEffector2D>();
    // Both drags are raised, so the other fighter's limbs turn as sluggishly as they move.
    field->drag = b.slowDrag;
    field->angularDrag = b.slowDrag;
    field->colliderMask = OtherBody(right);
    g->SetActive(false);
    return g;
}

GameObject* Ray(GameObject* fighter, bool right, GameObject* tip, const StoneBuild& b) {
    GameObject* g = EffectBody(PartName("Rayon", right), fighter, right, b.rayMass, b.raySteps);
    // Keeps a blow from spinning the ray, so it stays at the angle the gauntlet sets at the
    // release.
    g->GetComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    SpriteObject("halo", &g->transform(), {}, Sprite::Capsule(0.2f), {0.75f, 3.2f}, Color(1, 0.5f, 0, 0.5f), kShotOrder - 1);
    SpriteObject("rayon", &g->transform(), {}, Sprite::Capsule(0.15f), {0.32f, 2.8f}, Color(1, 0.85f, 0.45f), kShotOrder);
    // A round collider at the centre, much shorter than the drawn beam of 2.8, so the ends of the
    // beam pass through without a hit.
    g->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.4f});
    Striking(g, right, tip, b.rayDamage, b.rayPush);
    g->SetActive(false);
    return g;
}

}  // namespace

const StoneBuild& InfinityGauntletTuning() {
    // Made on the first call and kept for the whole run, so the reference stays valid and both
    // sides share the same numbers.
    static const StoneBuild b;
    return b;
}

const PiocheBuild& PiocheTuning() {
    static const PiocheBuild b;
    return b;
}

// Builds the glove from the wrist at y = 0 up to `length`. Its five small stones leave out the
// shield's red and take their colours from StoneColor, so they match what the crystal shows.
void BuildInfinityGauntlet(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const StoneBuild& b = InfinityGauntletTuning();
    Rigidbody2D* rb = nullptr;
    // `rb` is handed over empty for WeaponBody to fill in; SideHit and Steer need it further down,
    // so this call has to come first.
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    const float mid = b.length / 2;
    // A golden fist: the back of the hand with its crystal, four knuckles and a cuff.
    Rim(g, {0, mid}, {b.width, b.length}, Sprite::RoundedBox(0.35f));
    // Starts invisible and lies behind the glove; the component colours it through `ImageReflet`
    // when the gauntlet is ready.
    auto* glow = SpriteObject("ImageReflet", &g->transform(), {0, mid}, Sprite::SoftCircle(0.2f), {1.7f, 1.7f},
                              Color::Clear(), kOrder - 2)
                     ->GetComponent<SpriteRenderer>();
    SpriteObject("gant", &g->transform(), {0, mid}, Sprite::RoundedBox(0.35f), {b.width, b.length}, kGold, kOrder);
    SpriteObject("manchette", &g->transform(), {0, 0.08f}, Sprite::RoundedBox(0.3f), {b.width * 1.1f, 0.22f}, kDarkGold,
                 kOrder + 1);
    // Subtracting 1.5 centres the row: the knuckles stand at -0.345, -0.115, 0.115 and 0.345 of
    // the width.
    for (int i = 0; i < 4; ++i)
        SpriteObject("phalange", &g->transform(), {(i - 1.5f) * b.width * 0.23f, b.length - 0.08f}, Sprite::Circle(),
                     {b.width * 0.24f, 0.2f}, kDarkGold, kOrder + 1);
    // The six stones in their settings; the big one in the middle tells the next stone.
    for (int s = 0; s < InfinityGauntlet::kStones; ++s)
        if (s != InfinityGauntlet::kShield)
            SpriteObject("pierre", &g->transform(), {(s - 3) * b.width * 0.19f, b.length - 0.26f}, Sprite::Circle(),
                         {0.11f, 0.11f}, InfinityGauntlet::StoneColor(s), kOrder + 2);
    // A dark setting lets the crystal's colour stand out against the gold, whichever stone it is.
    SpriteObject("serti", &g->transform(), {0, mid - 0.05f}, Sprite::Circle(), {0.5f, 0.5f}, Color(0.12f, 0.08f, 0.1f),
                 kOrder + 2);
    auto* crystal = SpriteObject("ImageCrystale", &g->transform(), {0, mid - 0.05f}, Sprite::Circle(), {0.36f, 0.36f},
                                 Color::White(), kOrder + 3)
                        ->GetComponent<SpriteRenderer>();
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    auto* glove = g->AddComponent<InfinityGauntlet>();
    Steer(glove, right, tip, gauge, rb, b.maniment);
    glove->ImageCrystale = crystal;
    glove->ImageReflet = glow;
    // Tells the confusion which aim to spare. If the tip has none, Start looks it up by side.
    glove->DirCode = tip->GetComponent<PlayerDirection>();
    glove->Protection = ShieldBubble(fighter, right, tip, b);
    glove->TrouNoir = BlackHole(fighter, right, tip, b);
    glove->Ralentissement = SlowingField(fighter, right, b);
    glove->Rayon = Ray(fighter, right, tip, b);
    // Goes over pointers to the fields, so they must be filled by now; an effect added to the
    // gauntlet has to be added to this list as well.
    for (const Ref<GameObject>* fx : {&glove->Protection, &glove->TrouNoir, &glove->Ralentissement, &glove->Rayon})
        out.pools[right].push_back(*fx);
    // Switched off last, when the component has its references, so the glove waits complete but
    // inactive.
    g->SetActive(false);
    out.objects[right].push_back(g);
}

namespace {

// The three logos, drawn on the badge over the handle.
GameObject* TntIcon(Transform* badge, float s) {
    // Serves both as the logo, at scale 1, and as the thrown stick, at 2.2, so the two look alike.
    GameObject* icon = SpriteObject("TntLogo", badge, {}, Sprite::RoundedBox(0.15f), {0.34f * s, 0.44f * s}, kTntRed, kOrder + 4);
    SpriteObject("bande", &icon->transform(), {}, Sprite::Box(), {0.36f * s, 0.1f * s}, Color(0.15f, 0.1f, 0.05f), kOrder + 5);
    SpriteObject("meche", &icon->transform(), {0.06f * s, 0.27f * s}, Sprite::Capsule(0.3f), {0.05f * s, 0.14f * s},
                 Color(1, 0.8f, 0.2f), kOrder + 5);
    return icon;
}

std::shared_ptr<Sprite> RockShape() {
    // The points span -0.5 to 0.5 on both axes, so the size given to a sprite is the rock's real
    // width and height.
    return Sprite::Polygon({{-0.5f, -0.3f}, {-0.35f, 0.3f}, {0.05f, 0.5f}, {0.45f, 0.25f}, {0.5f, -0.2f}, {0.1f, -0.5f}});
}

GameObject* RockIcon(Transform* badge, float s) {
    return SpriteObject("RockLogo", badge, {}, RockShape(), {0.46f * s, 0.4f * s}, kStone * Color(0.8f, 0.8f, 0.8f, 1),
                        kOrder + 4);
}

// A piston: a housing, a rod and a plate, punching along -y.
void PistonArt(Transform* t, float s, int order) {
    // The plate lies at the -y end, the side PistonPush moves towards; the rod is drawn one order
    // lower, so it seems to slide out of the housing.
    SpriteObject("corps", t, {0, 0.25f * s}, Sprite::RoundedBox(0.15f), {0.5f * s, 0.45f * s}, Color(0.35f, 0.38f, 0.45f), order);
    SpriteObject("tige", t, {0, -0.1f * s}, Sprite::Box(), {0.12f * s, 0.4f * s}, kIron, order - 1);
    SpriteObject("plaque", t, {0, -0.32f * s}, Sprite::RoundedBox(0.2f), {0.62f * s, 0.14f * s}, Color(0.9f, 0.55f, 0.1f), order + 1);
}

GameObject* PistonIcon(Transform* badge, float s) {
    // An empty parent for the three parts, so that Pioche can show or hide the piston's logo as
    // one object.
    GameObject* icon = GameObject::Create("PistonLogo", badge);
    icon->transform().SetLocalPosition({});
    PistonArt(&icon->transform(), s * 0.7f, kOrder + 5);
    return icon;
}

}  // namespace

void BuildPioche(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const PiocheBuild& b = PiocheTuning();
    Rigidbody2D* rb = nullptr;
    GameObject* g = WeaponBody(PartName(row->object, right), fighter, right, tip, BodySize{b.length, b.width, b.mass}, rb);
    const float top = b.length;
    Rim(g, {0, top / 2}, {b.width, top}, Sprite::RoundedBox(0.4f));
    SpriteObject("manche", &g->transform(), {0, top / 2}, Sprite::RoundedBox(0.4f), {b.width, top}, kWood, kOrder);
    // The iron head across the top, its long point on the -x side (where the rock and piston come).
    const float s = right ? -1 : 1;   // the right fighter's pick is a mirror image
    // `s` flips each x: the long point is at -1 for the left fighter and at +1 for the right one,
    // with the short end at 0.7 on the other side.
    const auto head = Sprite::Polygon({{-s * 1.0f, -0.12f}, {-s * 0.4f, 0.08f}, {0, 0.16f}, {s * 0.4f, 0.08f},
                                       {s * 0.7f, -0.05f}, {s * 0.35f, -0.02f}, {0, -0.1f}, {-s * 0.4f, -0.06f}});
    SpriteObject("rim", &g->transform(), {0, top - 0.05f}, head, {2.25f, 0.56f}, Color(0.15f, 0.15f, 0.18f), kOrder + 1);
    SpriteObject("fer", &g->transform(), {0, top - 0.05f}, head, {2.1f, 0.44f}, kIron, kOrder + 2);
    SpriteObject("bague", &g->transform(), {0, top - 0.1f}, Sprite::RoundedBox(0.3f), {0.22f, 0.3f}, Color(0.3f, 0.3f, 0.33f),
                 kOrder + 3);
    // Shifted by 0.1 towards the long point: for the left fighter it covers x from -0.95 to 0.75.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.7f, 0.3f}, .offset = {-s * 0.1f, top - 0.05f}});
    // The badge that tells the next object, and the dark mark of the cooldown in its place.
    const Vec2 badgeAt{0, top * 0.5f};
    // The three icons hang under this badge, so hiding it hides whichever is showing.
    GameObject* logo = SpriteObject("Logo", &g->transform(), badgeAt, Sprite::Circle(), {0.78f, 0.78f}, Color(1, 1, 1, 0.95f),
                                    kOrder + 3);
    SpriteObject("bord", &logo->transform(), {}, Sprite::Ring(0.12f), {0.84f, 0.84f}, weapons::SideColor(!right), kOrder + 3);
    // Hangs on the pick and not on the badge, since it has to be visible while the badge is off.
    GameObject* mark = SpriteObject("symboleUlt", &g->transform(), badgeAt, Sprite::Ring(0.3f), {0.45f, 0.45f},
                                    Color(0.2f, 0.2f, 0.22f, 0.9f), kOrder + 3);
    mark->SetActive(false);
    SideHit(g, right, rb, tip, b.DAMAGE, b.push);

    auto* pick = g->AddComponent<Pioche>();
    Steer(pick, right, tip, gauge, rb, b.maniment);
    pick->Logo = logo;
    pick->TntLogo = TntIcon(&logo->transform(), 1);
    pick->RockLogo = RockIcon(&logo->transform(), 1);
    pick->PistonLogo = PistonIcon(&logo->transform(), 1);
    pick->symboleUlt = mark;
    // Gives -2 for the left fighter and +2 for the right, so rock and piston appear on the side of
    // the long point.
    pick->aside = s * Pioche::kAside;

    // The TNT: a lit stick that goes off when its fuse is out, sooner if it strikes something.
    GameObject* tnt = EffectBody(PartName("Tnt", right), fighter, right, b.tntMass, b.tntFuse);
    auto* tntBody = tnt->GetComponent<Rigidbody2D>();
    // Undoes the weightlessness EffectBody gives, so the thrown stick falls in an arc.
    tntBody->SetGravityScale(1);
    tntBody->SetAngularDrag(0.5f);
    TntIcon(&tnt->transform(), 2.2f);
    // Close to the art at scale 2.2, which is 0.34 * 2.2 = 0.748 wide and 0.44 * 2.2 = 0.968 high.
    tnt->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.72f, 0.95f}, .bounciness = 0.3f});
    // The stick's own touch hardly hurts; the real damage and push are on the explosion below.
    Striking(tnt, right, tip, 0.02f, 0.5f);
    auto* blast = tnt->AddComponent<BombBlastManager>();
    // Placed under the fighter and not under the TNT, so it can stay in play when the stick is
    // switched off. It does not come from EffectBody, so its layer is set by hand.
    GameObject* boom = BlastObject(&fighter->transform(), 3);
    boom->SetLayer(WeaponLayer(right));
    SideHit(boom, right, boom->GetComponent<Rigidbody2D>(), tip, b.tntDamage, b.tntPush);
    blast->Explosion = boom;
    blast->source = weapons::SoundEffectSource();
    blast->PowerAbilityEXPLOSE = sounds::Bang();
    tnt->SetActive(false);

    // The rock: a heavy block that falls where it appears.
    GameObject* rock = EffectBody(PartName("Rock", right), fighter, right, b.rockMass, b.rockSteps);
    // Double gravity makes it drop faster than the TNT.
    rock->GetComponent<Rigidbody2D>()->SetGravityScale(2);
    const Vec2 rockSize{b.rockSize, b.rockSize * 0.85f};
    SpriteObject("rim", &rock->transform(), {}, RockShape(), rockSize + Vec2{0.14f, 0.14f}, Color(0.15f, 0.13f, 0.12f), kShotOrder - 1);
    SpriteObject("roche", &rock->transform(), {}, RockShape(), rockSize, kStone, kShotOrder);
    SpriteObject("eclat", &rock->transform(), {-0.15f * b.rockSize, 0.15f * b.rockSize}, Sprite::Circle(),
                 rockSize * 0.25f, Color(0.7f, 0.67f, 0.62f), kShotOrder + 1);
    // The rock's half height is 0.85 / 2 = 0.425 of its size, so a circle of 0.42 touches the
    // ground about where the drawn stone does.
    rock->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.rockSize * 0.42f, .friction = 0.8f});
    Striking(rock, right, tip, b.rockDamage, b.rockPush);
    rock->SetActive(false);

    // The piston: it punches out along the aim and draws back.
    GameObject* piston = EffectBody(PartName("Piston", right), fighter, right, 0, b.pistonSteps);
    PistonArt(&piston->transform(), 2.6f, kShotOrder);
    // Fits the plate at scale 2.6: the box ends at -0.08 - 0.95 = -1.03, and the plate's outer
    // edge is at -0.39 * 2.6 = -1.014.
    piston->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {1.6f, 1.9f}, .offset = {0, -0.08f}});
    Striking(piston, right, tip, b.pistonDamage, b.pistonPush);
    // The other timings keep their defaults, so a full stroke takes 6 + 12 + 12 = 30 steps; with
    // fewer `pistonSteps` it would vanish before it is drawn back.
    piston->AddComponent<PistonPush>()->speed = b.pistonSpeed;
    piston->SetActive(false);

    pick->Tnt = tnt;
    pick->Rock = rock;
    pick->Piston = piston;
    // The explosion is listed too, although the pick has no reference to it and reaches it only
    // through the TNT.
    for (GameObject* fx : {tnt, boom, rock, piston}) out.pools[right].push_back(fx);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

}  // namespace sk::duel
