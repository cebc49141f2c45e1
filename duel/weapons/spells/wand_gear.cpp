/*
 * Builds the wand, the guitar and the iron hand for one side, with the shots and effects their
 * spells use, and hands them over switched off. Each builder makes a weapon body, hangs pictures
 * and a hit on it, then adds the component that runs the weapon and fills its fields with the
 * effect objects built next to it. Finished weapons go to out.objects, and the shots and effects
 * that hang outside the weapon go to out.pools, both indexed by side. Sizes, damage and durations
 * come mainly from one read-only tuning object per weapon, shared by both sides. The tip must
 * exist before a builder runs because its position is read at once, and the torso too, because it
 * is looked up by name.
 */
#include "duel/weapons/spells/wand_gear.h"

#include <string>

#include "duel/body/stickman.h"
#include "duel/control/player_direction.h"
#include "duel/duel_layers.h"
#include "duel/weapons/effects/destroyer_manager.h"
#include "duel/weapons/effects/gear_pieces.h"
#include "duel/weapons/effects/teleport.h"
#include "duel/weapons/fighter_gear.h"
#include "duel/weapons/ready_indicator.h"
#include "duel/weapons/spells/baguette.h"
#include "duel/weapons/spells/guitarre.h"
#include "duel/weapons/spells/iron_hand.h"
#include "platform/physics/area_effector.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

using weapons::BodySize;
using weapons::WeaponBody;
using weapons::WeaponLayer;
// Parts of a picture are stacked by small offsets from these, a higher order being drawn in front.
// On the guitar the outline is at kBodyOrder - 1, the wood at kBodyOrder, the neck at + 1 and the
// mark at + 2.
constexpr int kBodyOrder = weapons::kWeaponOrder, kShotOrder = weapons::kShotOrder, kFxOrder = weapons::kFxOrder;

const Color kPale(0.92f, 0.92f, 0.9f), kDark(0.12f, 0.1f, 0.14f);

// A five-pointed star one unit across, first point straight up. The ten corners are 36 degrees
// apart and alternate between radius 0.5 (even i, the points) and inner * 0.5 (odd i, the
// notches). The default 0.42 puts the notches at 0.21; a larger inner gives a fatter star.
std::shared_ptr<Sprite> Star(float inner = 0.42f) {
    std::vector<Vec2> p;
    for (int i = 0; i < 10; ++i) p.push_back(Vec2::Rotate({0, i % 2 ? inner * 0.5f : 0.5f}, 36.0f * static_cast<float>(i)));
    return Sprite::Polygon(p);
}

// A music note one unit high: an oval head at the bottom left, its stem and a flag.
void Note(Transform* parent, Vec2 at, float size, Color c, int order) {
    // The holder's scale is left alone, so each offset and size below has to be multiplied by
    // `size` itself. A new part that skips this would look right only at size 1.
    GameObject* n = GameObject::Create("note", parent);
    n->transform().SetLocalPosition(at);
    SpriteObject("tete", &n->transform(), {-0.12f * size, -0.35f * size}, Sprite::Circle(), Vec2{0.42f, 0.32f} * size,
                 c, order);
    // Spans x 0.02 to 0.10 for size 1, against the head's right edge at 0.09, and starts at the
    // height of the head's centre, so the two shapes overlap without a gap.
    SpriteObject("queue", &n->transform(), {0.06f * size, 0.05f * size}, Sprite::Box(), Vec2{0.08f, 0.8f} * size, c,
                 order);
    // The flag's left edge falls at 0.2 - 0.15 = 0.05, inside the stem.
    SpriteObject("drapeau", &n->transform(), {0.2f * size, 0.35f * size},
                 Sprite::Polygon({{-0.5f, 0.5f}, {0.5f, 0}, {0.3f, -0.5f}, {-0.5f, 0}}), Vec2{0.3f, 0.3f} * size, c,
                 order);
}

// A striking object of a side, inactive: a body on the weapon layer tagged "arme" that strikes the
// other fighter and goes back to its pool after `steps`.
GameObject* Striker(const std::string& name, Transform* parent, bool right, GameObject* tip, Rigidbody2DDef def,
                    float damage, float push, int steps, Rigidbody2D*& rb) {
    // The object is returned still active and with no collider or picture. The caller adds those,
    // then calls SetActive(false) itself; a striker left active would be in play from the moment
    // it is built.
    GameObject* g = GameObject::Create(name, parent);
    g->tag = "arme";
    g->SetLayer(WeaponLayer(right));
    // Only a starting place, read once from the tip at build time; nothing here makes the object
    // follow the tip afterwards.
    g->transform().SetPosition(tip->transform().position());
    // `rb` is an output and its previous value is lost, which is why callers can reuse one
    // variable for several strikers. The body has to be added before SideHit, which takes it as an
    // argument.
    rb = g->AddComponent<Rigidbody2D>(def);
    SideHit(g, right, rb, tip, damage, push);
    g->AddComponent<DestroyerManager>()->timeToDesactive = steps;
    return g;
}

SpriteRenderer* RendererOf(GameObject* g) { return g->GetComponent<SpriteRenderer>(); }

}  // namespace

// The colours match the effects built below: 0 is red like the wand's bolts and the guitar's
// laser, 1 is green like the boxes and the updraft, and the default is magenta like the teleport
// shots and the note ring. A number outside 0 and 1, negative ones included, also gives magenta.
Color SpellColor(int spell) {
    switch (spell) {
        case 0: return Color(1, 0, 0, 1);
        case 1: return Color(0, 1, 0, 1);
        default: return Color(1, 0, 1, 1);
    }
}

// Built on the first call and kept until the program ends, so the builders can safely hold the
// reference. Being const, it gives both sides the same numbers.
const BaguetteBuild& BaguetteTuning() {
    static const BaguetteBuild b;
    return b;
}
const GuitarreBuild& GuitarreTuning() {
    static const GuitarreBuild b;
    return b;
}
const IronHandBuild& IronHandTuning() {
    static const IronHandBuild b;
    return b;
}

// Besides the wand, this fills three lists on the component, one per spell, with as many copies of
// each shot as the tuning asks for. The copies are made once, here, so that casting can reuse
// them.
void BuildBaguette(const WeaponGear& gear, WeaponObjects& out) {
    // `right` serves both as a flag and as an index: false selects entry 0 of out.objects and
    // out.pools, true entry 1.
    auto [fighter, right, tip, gauge, row] = gear;
    const BaguetteBuild& b = BaguetteTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* rb = nullptr;
    const float len = b.body.length;
    GameObject* g = WeaponBody(name, fighter, right, tip, BodySize{len, b.body.width, b.body.mass}, rb);
    // The wand's origin is at the hand end and its length runs along local y, so a centre of len /
    // 2 covers 0 to len. The rim repeats the centre and size of the sprite below; change them
    // together.
    weapons::Rim(g, {0, len / 2}, {b.body.width, len}, Sprite::Capsule(0.1f));
    SpriteObject("baguette", &g->transform(), {0, len / 2}, Sprite::Capsule(0.1f), {b.body.width, len}, kDark,
                 kBodyOrder);
    SpriteObject("bague", &g->transform(), {0, len * 0.22f}, Sprite::Box(), {b.body.width * 1.6f, 0.1f},
                 Color(0.95f, 0.8f, 0.2f), kBodyOrder + 1);
    SideHit(g, right, rb, tip, b.body.DAMAGE, b.body.push);
    // The star at the tip, on a pale ring: the next spell's colour at a glance.
    SpriteObject("contour etoile", &g->transform(), {0, len}, Star(), {0.62f, 0.62f}, kPale, kBodyOrder + 1);
    // Smaller than the pale star behind it (0.48 against 0.62), which leaves a visible edge. It
    // starts white, and its renderer is kept so that the wand can reach the colour later.
    SpriteRenderer* star = RendererOf(SpriteObject("Etoile", &g->transform(), {0, len}, Star(), {0.48f, 0.48f},
                                               Color::White(), kBodyOrder + 2));
    // The tip: turned so that the spells' launch (-1, -1) in its axes points along the wand.
    GameObject* tipObj = GameObject::Create("Baguet", &g->transform());
    tipObj->transform().SetLocalPosition({0, len});
    // (-1, -1) points at 225 degrees; 225 - 135 = 90, which is the wand's local +y. Changing this
    // angle, or the launch direction alone, would send the spells off sideways.
    tipObj->transform().SetLocalRotation(-135);
    // The trail stays close to the tip: the fastest and longest-lived particle covers about 0.8 *
    // 0.45 = 0.36 units.
    auto* trail = tipObj->AddComponent<ParticleSystem>();
    trail->radius = 0.12f;
    trail->startLifetime = {0.25f, 0.45f};
    trail->startSpeed = {0.2f, 0.8f};
    trail->startSize = {0.12f, 0.22f};
    trail->endSize = 0.3f;
    trail->sortingOrder = kBodyOrder + 3;

    // The spells wait under their own holder, the wand's second object.
    GameObject* holder = GameObject::Create(name + " sorts", &fighter->transform());
    // The shots hang from the holder and not from the wand, so they do not swing with it once
    // thrown.
    auto* wand = g->AddComponent<Baguette>();
    weapons::Steer(wand, right, tip, gauge);
    wand->maniment = b.body.maniment;
    wand->rb = rb;
    wand->speed = b.speed;
    wand->Baguet = tipObj;
    wand->TrailBaguette = trail;
    wand->Etoile = star;
    for (int i = 0; i < b.bolts; ++i) {
        GameObject* bolt = weapons::Projectile(name + " eclair", holder, right, tip, 0.22f, 0.6f, Color(1, 0.25f, 0.2f),
                                               b.boltDamage, b.boltPush);
        // Replaces the picture and, two lines down, the lifetime that the shared projectile came
        // with. Both components are used unchecked, so Projectile has to keep supplying them.
        bolt->GetComponent<SpriteRenderer>()->sprite = Star(0.5f);
        bolt->transform().SetLocalScale({0.6f, 0.6f});
        bolt->GetComponent<DestroyerManager>()->timeToDesactive = b.boltSteps;
        bolt->SetActive(false);
        wand->arrow.push_back(bolt);
    }
    for (int i = 0; i < b.boxes; ++i) {
        Rigidbody2D* body = nullptr;
        // `body` is only there to receive Striker's output; the box's body is not needed again
        // here.
        GameObject* box = Striker(name + " caisse", &holder->transform(), right, tip,
                                  Rigidbody2DDef{.mass = 1.2f, .drag = 0.3f, .angularDrag = 1, .continuous = true},
                                  b.boxDamage, b.boxPush, b.boxSteps, body);
        // Matches the 0.8 crate picture. The pale border of 0.9 is for show and does not strike.
        box->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {0.8f, 0.8f}});
        SpriteObject("bord", &box->transform(), {0, 0}, Sprite::Box(), {0.9f, 0.9f}, kPale, kShotOrder - 1);
        SpriteObject("caisse", &box->transform(), {0, 0}, Sprite::RoundedBox(0.12f), {0.8f, 0.8f},
                     Color(0.15f, 0.75f, 0.25f), kShotOrder);
        // Two crossed planks. At 45 degrees a plank 0.95 long and 0.1 thick reaches about 0.37
        // from the centre on each axis, so it stays within the crate's half-width of 0.4.
        for (float s : {-1.0f, 1.0f})
            SpriteObject("planche", &box->transform(), {0, 0}, Sprite::Box(), {0.95f, 0.1f}, Color(0.05f, 0.4f, 0.1f),
                         kShotOrder + 1)
                ->transform()
                .SetLocalRotation(45 * s);
        box->SetActive(false);
        wand->caisse.push_back(box);
    }
    for (int i = 0; i < b.teleports; ++i) {
        Rigidbody2D* body = nullptr;
        // The hit is nearly symbolic, 0.02 damage and a push of 1. These two and the 60-step life
        // are written here and not in the tuning. The low gravity scale flattens the arc.
        GameObject* shot = Striker(name + " Teleportation", &holder->transform(), right, tip,
                                   Rigidbody2DDef{.mass = 0.5f, .drag = 0.2f, .gravityScale = 0.3f, .continuous = true},
                                   0.02f, 1, 60, body);
        // The solid part is 0.6 across; the ring (0.75) and the halo (1.3) reach beyond it and do
        // not touch anything.
        shot->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = 0.3f});
        SpriteObject("halo", &shot->transform(), {0, 0}, Sprite::SoftCircle(0.3f), {1.3f, 1.3f},
                     Color(1, 0.3f, 1, 0.55f), kShotOrder - 1);
        SpriteObject("anneau", &shot->transform(), {0, 0}, Sprite::Ring(0.25f), {0.75f, 0.75f}, Color(1, 0, 1, 1),
                     kShotOrder);
        SpriteObject("coeur", &shot->transform(), {0, 0}, Sprite::Circle(), {0.25f, 0.25f}, Color::White(), kShotOrder + 1);
        auto* port = shot->AddComponent<teleport>();
        // This is the torso of the caster's own side, as is the fighter given on the next line. If
        // no object has that name, Corps keeps its default value.
        if (GameObject* torso = GameObject::Find(PartName("Corps", right))) port->Corps = torso->GetComponent<Rigidbody2D>();
        port->PointToChange = fighter;
        port->yVeloce = 2;
        shot->SetActive(false);
        wand->Teleportation.push_back(shot);
    }
    // The loop goes over pointers so that the component's lists are read in place and not copied.
    // The pool receives the bolts first, then the boxes, then the teleport shots.
    for (auto* pool : {&wand->arrow, &wand->caisse, &wand->Teleportation})
        for (const Ref<GameObject>& p : *pool) out.pools[right].push_back(p);
    // The wand and its holder are separate branches under the fighter, so both must be switched
    // off here and both listed in out.objects. Each shot was also switched off on its own, so
    // activating the holder does not release them.
    g->SetActive(false);
    holder->SetActive(false);
    out.objects[right].push_back(g);
    out.objects[right].push_back(holder);
}

// Unlike the wand, the guitar has one object per effect: a laser, an updraft and a ring of notes.
// Playing an effect again therefore reuses the same object.
void BuildGuitarre(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const GuitarreBuild& b = GuitarreTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* rb = nullptr;
    const float len = b.body.length;
    GameObject* g = WeaponBody(name, fighter, right, tip, BodySize{len, b.body.width, b.body.mass}, rb);
    // Body near the hand (two lobes), the neck and its head further out.
    const Color wood(0.85f, 0.35f, 0.1f);
    // Each pair is a height and a diameter. The lobes cover about -0.01 to 0.61 and 0.48 to 0.96,
    // so they overlap into one body. Outlines are one order lower, which keeps the second lobe's
    // outline from crossing the first lobe's wood.
    for (auto [y, r] : {std::pair{0.3f, 0.62f}, std::pair{0.72f, 0.48f}}) {
        SpriteObject("contour", &g->transform(), {0, y}, Sprite::Circle(), {r + 0.1f, r + 0.1f}, kPale, kBodyOrder - 1);
        SpriteObject("caisse", &g->transform(), {0, y}, Sprite::Circle(), {r, r}, wood, kBodyOrder);
    }
    SpriteObject("rosace", &g->transform(), {0, 0.5f}, Sprite::Circle(), {0.2f, 0.2f}, kDark, kBodyOrder + 1);
    // Centred at 0.75 len and 0.6 len long, the neck runs from 0.45 len to 1.05 len, passing under
    // the head placed at len.
    SpriteObject("manche", &g->transform(), {0, len * 0.75f}, Sprite::Box(), {0.12f, len * 0.6f},
                 Color(0.35f, 0.2f, 0.1f), kBodyOrder + 1);
    SpriteObject("tete", &g->transform(), {0, len}, Sprite::RoundedBox(0.3f), {0.26f, 0.3f}, kDark, kBodyOrder + 1);
    SideHit(g, right, rb, tip, b.body.DAMAGE, b.body.push);
    SpriteObject("contour marque", &g->transform(), {0, 0.3f}, Sprite::Circle(), {0.36f, 0.36f}, kDark, kBodyOrder + 1);
    // The star sits at the centre of the larger lobe, on the dark disc drawn just before it, so
    // that a bright colour stands out from the wood.
    SpriteRenderer* mark = RendererOf(SpriteObject("symboleUlt", &g->transform(), {0, 0.3f}, Star(), {0.32f, 0.32f},
                                               Color::White(), kBodyOrder + 2));

    auto* guitar = g->AddComponent<Guitarre>();
    weapons::Steer(guitar, right, tip, gauge);
    guitar->maniment = b.body.maniment;
    guitar->rb = rb;
    guitar->symboleUlt = mark;

    // The laser: a red beam along the guitar's neck (its -x once turned by -90).
    Rigidbody2D* body = nullptr;
    // Hung from the fighter, so the beam does not turn with the guitar by itself. A kinematic body
    // is not pushed back by what it strikes and does not fall.
    GameObject* laser = Striker(name + " Laser", &fighter->transform(), right, tip,
                                Rigidbody2DDef{.gravityScale = 0, .isKinematic = true}, b.laserDamage, b.laserPush,
                                b.laserSteps, body);
    // The beam leaves a gap of 0.8 before it starts. With a length of 10 the centre would be at
    // -5.8 and the box would run from -0.8 to -10.8. Both sprites repeat this offset and must move
    // with it.
    laser->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.laserLength, 0.4f}, .offset = {-b.laserLength / 2 - 0.8f, 0}});
    SpriteObject("lueur", &laser->transform(), {-b.laserLength / 2 - 0.8f, 0}, Sprite::Capsule(0.08f),
                 {b.laserLength, 0.55f}, Color(1, 0.1f, 0.1f, 0.7f), kFxOrder);
    SpriteObject("coeur", &laser->transform(), {-b.laserLength / 2 - 0.8f, 0}, Sprite::Capsule(0.05f),
                 {b.laserLength, 0.16f}, Color(1, 0.9f, 0.9f), kFxOrder + 1);
    laser->SetActive(false);
    guitar->Laser = laser;

    // The updraft: a column along the neck that throws the other fighter up.
    GameObject* wind = GameObject::Create(name + " UpSouffle", &fighter->transform());
    // The column is not made by Striker: it has no "arme" tag and no SideHit, and acts only
    // through its force.
    wind->SetLayer(WeaponLayer(right));
    wind->AddComponent<Rigidbody2D>(Rigidbody2DDef{.gravityScale = 0, .isKinematic = true});
    // As a trigger it lets bodies pass through, and usedByEffector hands those inside it to the
    // effector added next. The offset of half the reach makes the column start at its origin and
    // extend along +y.
    wind->AddComponent<BoxCollider2D>(BoxCollider2DDef{
        .size = {2.6f, b.updraftReach}, .offset = {0, b.updraftReach / 2}, .isTrigger = true, .usedByEffector = true});
    auto* lift = wind->AddComponent<AreaEffector2D>();
    // With a global angle, 90 means straight up in the world, so the other fighter is lifted
    // upwards even when the column is tilted with the neck.
    lift->useGlobalAngle = true;
    lift->forceAngle = 90;
    lift->forceMagnitude = b.updraft;
    // One bit, for the body layer of the opposite side: the right fighter's wind selects
    // kLeftBody. Without this mask the player would be lifted by their own column.
    lift->colliderMask = 1u << (right ? layers::kLeftBody : layers::kRightBody);
    SpriteObject("colonne", &wind->transform(), {0, b.updraftReach / 2}, Sprite::Capsule(0.3f), {2.6f, b.updraftReach},
                 Color(0.4f, 1, 0.5f, 0.25f), kFxOrder - 1);
    // Three arrowheads climbing from left to right: x is -0.8, 0, 0.8 and y is 0.3, 0.5, 0.7 of
    // the reach. At 0.7 wide they stay inside the 2.6 column.
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 0.8f, y = b.updraftReach * (0.3f + 0.2f * i);
        SpriteObject("fleche", &wind->transform(), {x, y}, Sprite::Polygon({{-0.5f, -0.3f}, {0, 0.5f}, {0.5f, -0.3f}, {0, 0}}),
                     {0.7f, 0.7f}, Color(0.6f, 1, 0.6f, 0.9f), kFxOrder);
    }
    // Striker would have added this timer; here it has to be added by hand, or the column would
    // have no time limit of its own.
    wind->AddComponent<DestroyerManager>()->timeToDesactive = b.updraftSteps;
    wind->SetActive(false);
    guitar->UpSouffle = wind;

    // The notes: a ring of notes that stays where it was played.
    GameObject* notes = Striker(name + " RandomAttackNote", &fighter->transform(), right, tip,
                                Rigidbody2DDef{.gravityScale = 0, .isKinematic = true}, b.noteDamage, b.notePush,
                                b.noteSteps, body);
    notes->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.noteRadius});
    // The aura is 2.2 radii across against the collider's 2, so it shows about a tenth more than
    // the area that strikes.
    SpriteObject("aura", &notes->transform(), {0, 0}, Sprite::SoftCircle(0.2f), Vec2{2.2f, 2.2f} * b.noteRadius,
                 Color(1, 0.2f, 1, 0.3f), kFxOrder - 1);
    // The notes stand 72 degrees apart at 0.7 of the radius. Only their places are rotated, so
    // each one stays upright. Notes 0, 2 and 4 are white, 1 and 3 magenta.
    for (int i = 0; i < 5; ++i)
        Note(&notes->transform(), Vec2::Rotate({0, b.noteRadius * 0.7f}, 72.0f * static_cast<float>(i)), 0.75f,
             i % 2 ? Color(1, 0.3f, 1) : Color::White(), kFxOrder);
    notes->SetActive(false);
    guitar->RandomAttackNote = notes;

    // These three hang from the fighter, so switching the guitar off does not switch them off; the
    // pool list is how they are handed out.
    for (GameObject* p : {laser, wind, notes}) out.pools[right].push_back(p);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

// Two kinds of effect are built here. The flame and the flight jet are children of the hand and
// move and vanish with it; the puff and the laser bolt are strikers under the fighter and fly
// free.
void BuildIronHand(const WeaponGear& gear, WeaponObjects& out) {
    auto [fighter, right, tip, gauge, row] = gear;
    const IronHandBuild& b = IronHandTuning();
    const std::string name = PartName(row->object, right);
    Rigidbody2D* rb = nullptr;
    const float len = b.body.length;
    GameObject* g = WeaponBody(name, fighter, right, tip, BodySize{len, b.body.width, b.body.mass}, rb);
    const Color steel(0.62f, 0.64f, 0.7f), gold(0.95f, 0.75f, 0.2f), red(0.75f, 0.1f, 0.1f);
    weapons::Rim(g, {0, len * 0.35f}, {b.body.width * 0.75f, len * 0.7f}, Sprite::RoundedBox(0.3f));
    // Dark steel with a red band: it stands apart from either fighter's limbs.
    SpriteObject("avant-bras", &g->transform(), {0, len * 0.35f}, Sprite::RoundedBox(0.3f), {b.body.width * 0.75f, len * 0.7f},
                 Color(0.3f, 0.32f, 0.38f), kBodyOrder);
    SpriteObject("bande", &g->transform(), {0, len * 0.6f}, Sprite::Box(), {b.body.width * 0.78f, 0.1f}, red,
                 kBodyOrder + 1);
    // The outline adds a fixed 0.12 to the fist's size, a border of 0.06 on each side whatever the
    // tuning. The fist covers about 0.595 len to 1.045 len and so overlaps the forearm, which ends
    // at 0.7 len.
    SpriteObject("contour poing", &g->transform(), {0, len * 0.82f}, Sprite::RoundedBox(0.35f),
                 Vec2{b.body.width, len * 0.45f} + Vec2{0.12f, 0.12f}, kPale, kBodyOrder - 1);
    SpriteObject("poing", &g->transform(), {0, len * 0.82f}, Sprite::RoundedBox(0.35f), {b.body.width, len * 0.45f},
                 gold, kBodyOrder + 1);
    // The fingers sit at -0.3, 0 and 0.3 of the width and are 0.24 wide, leaving a gap of 0.06 of
    // the width between neighbours.
    for (int i = 0; i < 3; ++i)
        SpriteObject("doigt", &g->transform(), {(i - 1) * b.body.width * 0.3f, len * 0.98f}, Sprite::Capsule(0.5f),
                     {b.body.width * 0.24f, 0.2f}, steel, kBodyOrder + 2);
    SideHit(g, right, rb, tip, b.body.DAMAGE, b.body.push);
    SpriteRenderer* gem = RendererOf(SpriteObject("Indic", &g->transform(), {0, len * 0.35f}, Sprite::Circle(), {0.3f, 0.3f},
                                              Color::White(), kBodyOrder + 2));
    // The palm: its x axis along the hand, where the effects leave.
    GameObject* palm = GameObject::Create("Paume", &g->transform());
    palm->transform().SetLocalPosition({0, len});
    // Turning (1, 0) by 90 degrees gives (0, 1), the hand's own +y. The puff and the laser bolt
    // rely on this +x convention, whereas the wand's tip uses a diagonal.
    palm->transform().SetLocalRotation(90);

    auto* hand = g->AddComponent<IronHand>();
    weapons::Steer(hand, right, tip, gauge);
    hand->maniment = b.body.maniment;
    hand->rb = rb;
    hand->Paume = palm;
    hand->Indic = gem;
    // The torso of the same side. When the lookup finds nothing, Corps is left at its default.
    if (GameObject* torso = GameObject::Find(PartName("Corps", right))) hand->Corps = torso->GetComponent<Rigidbody2D>();

    // The flamethrower's mouth: a flame along the hand while the puffs fly.
    GameObject* flame = GameObject::Create("Flamme", &g->transform());
    // Centred at 0.55 with a height of 1.1, so the flame starts at its object's origin and grows
    // outwards along y.
    SpriteObject("flamme", &flame->transform(), {0, 0.55f}, Sprite::Polygon({{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.5f, 0.1f}, {0, 0.5f}, {-0.5f, 0.1f}}),
                 {0.7f, 1.1f}, Color(1, 0.45f, 0.05f, 0.9f), kFxOrder);
    SpriteObject("coeur", &flame->transform(), {0, 0.4f}, Sprite::SoftCircle(0.4f), {0.35f, 0.6f}, Color(1, 0.95f, 0.4f),
                 kFxOrder + 1);
    // The flame lasts exactly the steps between the two constants: a cooldown of 100 and a limit
    // of 40 would give 60. kFlameUntil has to stay below kCooldown for the time to be positive.
    flame->AddComponent<DestroyerManager>()->timeToDesactive = IronHand::kCooldown - IronHand::kFlameUntil;
    flame->SetActive(false);
    hand->Flamme = flame;
    // A flame puff thrown along the palm every few steps.
    Rigidbody2D* body = nullptr;
    // There is a single puff, thrown again and again. Its life is two throwing intervals, so with
    // one throw every 10 steps it would last 20 and still be out when the next throw takes it
    // back. The drag slows it quickly and the negative gravity makes it drift upwards.
    GameObject* puff = Striker(name + " FlammeEffect", &fighter->transform(), right, tip,
                               Rigidbody2DDef{.mass = b.puffMass, .drag = 1.5f, .gravityScale = -0.2f, .continuous = true},
                               b.puffDamage, b.puffPush, 2 * IronHand::kPuffEvery, body);
    puff->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = b.puffRadius});
    // The fire is 2.6 radii across while the collider is 2, so its soft edge reaches past the part
    // that strikes.
    SpriteObject("feu", &puff->transform(), {0, 0}, Sprite::SoftCircle(0.4f), Vec2{2.6f, 2.6f} * b.puffRadius,
                 Color(1, 0.35f, 0, 0.85f), kShotOrder);
    SpriteObject("coeur", &puff->transform(), {0, 0}, Sprite::SoftCircle(0.5f), Vec2{1.3f, 1.3f} * b.puffRadius,
                 Color(1, 0.9f, 0.3f), kShotOrder + 1);
    puff->SetActive(false);
    hand->FlammeEffect = puff;
    // The jet of the flight: pale blue flames from the palm.
    GameObject* jet = GameObject::Create("Propulsion", &g->transform());
    // The triangle's point is at +y, away from the jet's origin. Unlike the flame, the jet gets no
    // timer, so it stays on until it is switched off explicitly.
    SpriteObject("jet", &jet->transform(), {0, 0.6f}, Sprite::Polygon({{-0.25f, -0.5f}, {0.25f, -0.5f}, {0, 0.5f}}),
                 {0.6f, 1.2f}, Color(0.3f, 0.7f, 1, 0.85f), kFxOrder);
    SpriteObject("coeur", &jet->transform(), {0, 0.4f}, Sprite::Polygon({{-0.25f, -0.5f}, {0.25f, -0.5f}, {0, 0.5f}}),
                 {0.3f, 0.7f}, Color(0.9f, 0.97f, 1), kFxOrder + 1);
    jet->SetActive(false);
    hand->Propulsion = jet;
    // The laser bolt: a magenta beam along its x axis.
    GameObject* laser = Striker(name + " Laser", &fighter->transform(), right, tip,
                                Rigidbody2DDef{.mass = b.laserMass, .gravityScale = 0, .continuous = true},
                                b.laserDamage, b.laserPush, b.laserSteps, body);
    // An offset of half the length puts the bolt's rear end at its origin, so it extends from 0 to
    // laserLength along +x. The two sprites share that centre and length.
    laser->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {b.laserLength, 0.3f}, .offset = {b.laserLength / 2, 0}});
    SpriteObject("lueur", &laser->transform(), {b.laserLength / 2, 0}, Sprite::Capsule(0.15f), {b.laserLength, 0.45f},
                 Color(1, 0.1f, 1, 0.7f), kShotOrder);
    SpriteObject("coeur", &laser->transform(), {b.laserLength / 2, 0}, Sprite::Capsule(0.1f), {b.laserLength, 0.14f},
                 Color::White(), kShotOrder + 1);
    laser->SetActive(false);
    hand->Laser = laser;

    // The flame and the jet are left out because they hang from the hand and are hidden with it on
    // the next line.
    for (GameObject* p : {puff, laser}) out.pools[right].push_back(p);
    g->SetActive(false);
    out.objects[right].push_back(g);
}

}  // namespace sk::duel
