#include "arena/content/fighter_template.h"

#include <algorithm>
#include <memory>
#include <string>

#include "arena/arena_layers.h"
#include "arena/body_point_fix.h"
#include "arena/controll.h"
#include "arena/hp_bar.h"
#include "arena/hud_element.h"
#include "arena/lerp_vector3.h"
#include "arena/on_weapon.h"
#include "arena/rotate_z.h"
#include "arena/skin_collector.h"
#include "arena/stats.h"
#include "arena/weapon_collector.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"

namespace sk::arena {

namespace {

// The figure's build, in world units about the centre of "_BodyMain" (the torso). Limbs hang
// from their joints: each limb object sits at its joint and its shape reaches away from it, so
// that pinning the object to the joint point (bodyPointFix) keeps the figure together.
struct Build {
    Vec2 torsoBox{0.62f, 1.7f};
    float torsoMass = 0.5f;         // steering lifts it to 1
    float torsoDrag = 0.8f;         // 1/s: a floaty coast that still lets a knocked-back fighter come to rest
    Vec2 neck{0, 0.84f};
    float headRadius = 0.48f, headMass = 0.12f;
    float headLimit = 25;           // degrees either way
    Vec2 shoulder{0.12f, 0.68f};
    Vec2 armBox{0.26f, 1.3f};
    float armMass = 0.08f;
    float armLimit = 150;           // arms flail almost freely
    Vec2 hip{0.16f, -0.8f};
    Vec2 legBox{0.28f, 1.5f};
    float legMass = 0.12f;
    float legSpread = 12;           // degrees outward at rest
    float legOut = 22, legIn = 14;  // limits beyond the rest pose: the legs end up as an A-frame that holds the torso up
    float limbDrag = 0.4f, limbAngularDrag = 1.5f;
};
constexpr Build kBuild;
constexpr Vec2 kBarOffset{0, 2.55f};     // floating bar above the head
constexpr Vec2 kBarSize{2.2f, 0.26f};
constexpr Vec2 kStunOffset{0, 3.1f};     // the stars circle above the bar

// Drawing order: far limbs, torso, head, near limbs, weapon above all.
enum Order { kFarLimb = 2, kTorso = 4, kHead = 5, kNearLimb = 6, kBar = 40 };

AudioClipPtr HitThud() {
    NoiseDef noise;
    noise.duration = 0.16f;
    noise.volume = 0.5f;
    noise.smoothing = 0.85f;  // a dull thud rather than a hiss
    noise.seed = 7;
    SweepDef tone;
    tone.fromFrequency = 180;
    tone.toFrequency = 60;
    tone.duration = 0.16f;
    tone.volume = 0.5f;
    static AudioClipPtr clip = synth::Mix("fighterHit", synth::Noise("thudNoise", noise), synth::Sweep("thudTone", tone));
    return clip;
}

SpriteRenderer* Draw(GameObject* g, std::shared_ptr<Sprite> sprite, Color color, int order, Vec2 size = {}) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = color;
    r->sortingOrder = order;
    r->size = size;
    return r;
}

GameObject* Point(const char* name, Transform* parent, Vec2 local) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(local);
    return g;
}

// One limb: an object at its joint on the body, pinned there, hinged, with its drawn piece.
GameObject* Limb(const char* name, Transform* root, int layer, Rigidbody2D* torso, GameObject* pivot, Vec2 shapeCenter,
                 bool circle, Vec2 boxSize, float mass, float rotation, JointAngleLimits2D limits, const char* pieceName,
                 int order, const char* tag) {
    GameObject* limb = GameObject::Create(name, root);
    limb->tag = tag;
    limb->SetLayer(layer);
    limb->transform().SetPosition(pivot->transform().position());
    limb->transform().SetRotation(rotation);
    limb->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = mass, .drag = kBuild.limbDrag, .angularDrag = kBuild.limbAngularDrag});
    if (circle)
        limb->AddComponent<CircleCollider2D>(CircleCollider2DDef{.radius = boxSize.x, .offset = shapeCenter, .friction = 0.6f});
    else
        limb->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = boxSize, .offset = shapeCenter, .friction = 0.8f});
    limb->AddComponent<HingeJoint2D>(HingeJoint2DDef{.connectedBody = torso, .useLimits = true, .limits = limits});
    limb->AddComponent<bodyPointFix>()->pivot = pivot;
    GameObject* piece = GameObject::Create(pieceName, &limb->transform());
    piece->transform().SetLocalPosition(shapeCenter);
    Draw(piece, Sprite::Capsule(0.2f), Color::White(), order);
    return limb;
}

// The three stars circling a stunned fighter's head.
void StunStars(Transform* body) {
    GameObject* stars = Point("bashEffect", body, kStunOffset);
    stars->SetLayer(layers::kEffect);
    stars->AddComponent<rotateZ>();
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
        float r = i % 2 == 0 ? 0.22f : 0.09f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    auto shape = Sprite::Polygon(star);
    for (int i = 0; i < 3; ++i) {
        Vec2 at = Vec2::Rotate({0.55f, 0}, 120.0f * static_cast<float>(i));
        Draw(Point("star", &stars->transform(), {at.x, at.y * 0.45f}), shape, Color(1, 0.9f, 0.2f), kBar);
    }
    stars->SetActive(false);
}

// A bar: dark backing, and a fill whose x scale is the health fraction (its drawn mark
// "levelbar_shkala" starts at the fill's origin, so the bar shrinks toward its left end).
GameObject* BarFill(Transform* parent, Vec2 center, Vec2 size, Color color, int order) {
    GameObject* back = Point("hpBack", parent, center);
    Draw(back, Sprite::RoundedBox(0.5f), Color(0.08f, 0.08f, 0.1f, 0.85f), order, size + Vec2{0.12f, 0.12f});
    GameObject* fill = Point("hpFill", parent, center - Vec2{size.x / 2, 0});
    GameObject* mark = Point(hpBar::kScaleMarkName, &fill->transform(), {size.x / 2, 0});
    Draw(mark, Sprite::RoundedBox(0.5f), color, order + 2, size);
    return fill;
}

void FloatingBar(Transform* body) {
    GameObject* bar = Point("hpBar", body, {0, 0});
    bar->SetLayer(layers::kEffect);
    GameObject* fill = BarFill(&bar->transform(), kBarOffset, kBarSize, Color(0.3f, 0.95f, 0.35f), kBar);
    bar->AddComponent<hpBar>()->hpbar = fill;
}

// A light blue arrow over the hero's head: in a crowd of five the player finds their fighter at a glance.
void HeroMarker(Transform* body) {
    GameObject* mark = Point("heroMarker", body, kBarOffset);
    mark->SetLayer(layers::kEffect);
    Draw(mark, Sprite::Polygon({{-0.45f, 0.35f}, {0.45f, 0.35f}, {0, -0.3f}}), Color::Bytes(110, 230, 255), kBar);
}

// The hero's health display in the top-left corner of the view, with the trailing bar that
// shows the last hit draining away.
GameObject* HeroDisplay(Stats* stats) {
    // Looked up by tag: inside a scene being built the camera is not live yet.
    GameObject* cameraObject = GameObject::FindWithTag("MainCamera");
    Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : Camera::main();
    GameObject* display = GameObject::Create("heroHpDisplay", camera ? &camera->transform() : nullptr);
    display->SetLayer(layers::kEffect);
    display->AddComponent<HudElement>();
    float k = camera ? camera->orthographicSize / 10 : 1;
    Vec2 view = camera ? camera->viewSize() : Vec2{35.5f, 20};
    // As long as the corner left of the top banner (12 units wide at this view height) allows:
    // a square window leaves less room than a wide one.
    const float margin = 1.4f * k, bannerHalf = 6.0f * k, gap = 1.2f * k;  // the bar's frame overhangs it
    const float room = view.x / 2 - bannerHalf - gap - margin;
    Vec2 size = Vec2{std::clamp(room, 3.0f * k, 7.0f * k), 0.55f * k};
    display->transform().SetLocalPosition({-view.x / 2 + size.x / 2 + margin, view.y / 2 - 1.1f * k});
    GameObject* frame = Point("hpFrame", &display->transform(), {0, 0});
    GameObject* trail = Point("hpTrail", &frame->transform(), {-size.x / 2, 0});
    Draw(Point("trailMark", &trail->transform(), {size.x / 2, 0}), Sprite::RoundedBox(0.5f), Color(1, 0.35f, 0.3f), 101, size);
    GameObject* fill = BarFill(&frame->transform(), {0, 0}, size, Color(0.3f, 0.95f, 0.35f), 100);
    trail->AddComponent<lerpVector3>()->mainHpBar = fill;
    GameObject* label = Point("hpLabel", &display->transform(), {-size.x / 2 - 0.75f * k, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "HP";
    text->bold = true;
    text->characterSize = 0.06f * k;
    text->fontSize = 60;
    text->sortingOrder = 103;
    stats->SetHpBar(fill);
    return display;
}

}  // namespace

GameObject* FighterBody(GameObject* root) {
    Transform* t = root ? root->transform().Find("_BodyMain") : nullptr;
    return t ? t->gameObject() : nullptr;
}

GameObject* SpawnFighter(const FighterSetup& setup) {
    layers::ApplyArenaLayers();
    const bool hero = setup.name == Stats::kHeroName;
    const float side = setup.facingLeft ? -1.0f : 1.0f;
    Engine& engine = Engine::Current();
    engine.BeginBuild();

    GameObject* root = GameObject::Create(setup.name);
    root->transform().SetPosition(setup.position);
    auto* stats = root->AddComponent<Stats>();
    stats->hp = stats->maxHp = setup.hp;
    stats->coefHp = setup.hp > 0 ? 1 / setup.hp : 0;
    stats->stunResist = setup.stunResist;
    stats->chanceRevive = setup.chanceRevive;
    stats->regenHp = setup.regenHp;
    auto* thud = root->AddComponent<AudioSource>();
    thud->clip = HitThud();
    thud->playOnAwake = false;
    thud->volume = 0.8f;

    GameObject* body = GameObject::Create("_BodyMain", &root->transform());
    body->tag = "Hero";
    body->SetLayer(layers::kFighter);
    body->transform().SetPosition(setup.position);
    // The torso stays upright: the figure leans on its limbs, never on its back.
    auto* torso = body->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = kBuild.torsoMass, .drag = kBuild.torsoDrag,
                                                                  .angularDrag = 1,
                                                                  .constraints = RigidbodyConstraints2D::FreezeRotation});
    body->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = kBuild.torsoBox, .friction = 0.5f});
    Draw(body, Sprite::Capsule(0.4f), Color::White(), kTorso);
    auto* control = body->AddComponent<Controll>();
    control->speed = setup.speed;
    control->limitVelocity = setup.limitVelocity;
    control->bot = !hero;
    StunStars(&body->transform());
    if (hero) HeroMarker(&body->transform());
    else FloatingBar(&body->transform());

    Transform* r = &root->transform();
    const int limbLayer = layers::LimbLayer(layers::NextSlot(hero));
    Transform* b = &body->transform();
    GameObject* neck = Point("pointHead", b, kBuild.neck);
    Limb("HEAD", r, limbLayer, torso, neck, {0, kBuild.headRadius}, true, {kBuild.headRadius, 0}, kBuild.headMass, 0,
         {-kBuild.headLimit, kBuild.headLimit}, "headSprite", kHead, "ForHit");
    for (int i = 0; i < 2; ++i) {
        // i = 0 is the far side (drawn behind the torso).
        float s = (i == 0 ? -1.0f : 1.0f) * side;
        int order = i == 0 ? kFarLimb : kNearLimb;
        GameObject* shoulder = Point(i == 0 ? "pointHandFar" : "pointHandNear", b, {kBuild.shoulder.x * s, kBuild.shoulder.y});
        Limb("HAND", r, limbLayer, torso, shoulder, {0, -kBuild.armBox.y / 2}, false, kBuild.armBox, kBuild.armMass, 8 * s,
             {-kBuild.armLimit, kBuild.armLimit}, "handSprite", order, "Hero");
        GameObject* hip = Point(i == 0 ? "pointFootFar" : "pointFootNear", b, {kBuild.hip.x * s, kBuild.hip.y});
        // Outward is clockwise for the left leg, counter-clockwise for the right one.
        float spread = kBuild.legSpread * s;
        JointAngleLimits2D limits = s < 0 ? JointAngleLimits2D{-kBuild.legOut, kBuild.legIn}
                                          : JointAngleLimits2D{-kBuild.legIn, kBuild.legOut};
        Limb("FOOT", r, limbLayer, torso, hip, {0, -kBuild.legBox.y / 2}, false, kBuild.legBox, kBuild.legMass, spread, limits,
             "legSprite", order, "Hero");
    }

    if (SkinCollector* skins = SkinCollector::Find()) skins->Dress(root, hero ? setup.skin : skins->OpponentSkin(setup.skin));
    else log::Warn("arena: no \"", SkinCollector::kObjectName, "\" in the scene; fighter \"", setup.name, "\" stays plain");
    if (hero) HeroDisplay(stats);

    if (setup.weaponTemplate >= 0) {
        WeaponCollector* catalogue = WeaponCollector::Find();
        GameObject* weapon = catalogue ? catalogue->SpawnCopy(setup.weaponTemplate, setup.position + Vec2{0, -1}) : nullptr;
        if (weapon) {
            OnWeapon::AttachWeaponTo(weapon, body);
            weapon->tag = "Weapon";  // held from the start, as a weapon that starts attached is tagged
        } else {
            log::Warn("arena: fighter \"", setup.name, "\" starts unarmed: no weapon template ", setup.weaponTemplate);
        }
    }
    engine.EndBuild();
    return root;
}

}  // namespace sk::arena
