/*
 * Builds the seven effect objects in code and hands each builder to Prefabs under a name, so
 * copies can be made during a fight. The table kObjects pairs names with builders, and
 * PlaceWeaponSceneObjects walks it twice: first to register each entry and park one original far
 * away, then to fill the pools. PlaceArenaContent applies the layers first, then places the skins,
 * the weapons and finally these objects.
 */
#include "arena/content/weapon_scene_objects.h"

#include <cmath>
#include <vector>

#include "arena/arena_layers.h"
#include "arena/content/skin_table.h"
#include "arena/content/weapon_catalogue.h"
#include "arena/dmg_text_effect.h"
#include "arena/revive_effect.h"
#include "arena/rotate_z.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/prefab.h"

namespace sk::arena {

namespace {

// Where the originals wait: far outside every arena and camera bound.
constexpr Vec2 kParked{9999, 9999};
// Text has the higher sorting order, 60 against 35, which keeps damage numbers apart from the
// particles they appear among.
constexpr int kEffectOrder = 35, kTextOrder = 60;

// Also moves the object to the effect layer, so a builder that puts its particles on a child gets
// that child onto the layer too.
ParticleSystem* Particles(GameObject* g) {
    g->SetLayer(layers::kEffect);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->sortingOrder = kEffectOrder;
    return ps;
}

GameObject* FireWeapon() {
    GameObject* g = GameObject::Create("fireWeapon");
    auto* ps = Particles(g);
    ps->shape = ParticleSystem::Shape::Circle;
    ps->radius = 0.35f;
    ps->emissionRate = 40;
    ps->startLifetime = {0.3f, 0.6f};
    ps->startSpeed = {0.3f, 1.2f};
    ps->startSize = {0.25f, 0.5f};
    ps->startColor = Color(1, 0.6f, 0.15f, 0.9f);
    ps->endColor = Color(1, 0.15f, 0.05f, 0);
    ps->endSize = 0.2f;
    ps->gravityModifier = -0.25f;  // flames rise
    return g;
}

// Short lives and high speeds make sparks instead of flames: a particle covers between 0.08 * 2 =
// 0.16 and 0.2 * 6 = 1.2 units before it ends.
GameObject* ElecticWeapon() {
    GameObject* g = GameObject::Create("electicWeapon");
    auto* ps = Particles(g);
    ps->radius = 0.5f;
    ps->emissionRate = 30;
    ps->startLifetime = {0.08f, 0.2f};
    ps->startSpeed = {2, 6};
    ps->startSize = {0.08f, 0.18f};
    ps->startColor = Color(0.55f, 0.9f, 1, 1);
    ps->endColor = Color(1, 1, 1, 0);
    return g;
}

GameObject* SunWeapon() {
    GameObject* g = GameObject::Create("sunWeapon");
    g->SetLayer(layers::kEffect);
    g->AddComponent<rotateZ>();
    std::vector<Vec2> rays;
    // Sixteen corners alternate between radius 0.5 and 0.3, which gives a star with eight points.
    // Corner 0 lies at (0.5, 0), and corner 1 is 22.5 degrees further round at radius 0.3.
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) / 16 * 2 * kPi;
        float r = i % 2 == 0 ? 0.5f : 0.3f;
        rays.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    auto* sun = g->AddComponent<SpriteRenderer>();
    sun->sprite = Sprite::Polygon(rays);
    sun->color = Color(1, 0.85f, 0.2f, 0.75f);
    sun->sortingOrder = 7;
    // The glow is a child, so it follows the star wherever a copy goes; its order of 6 sorts it
    // just below the star's 7.
    GameObject* glow = GameObject::Create("glow", &g->transform());
    auto* halo = glow->AddComponent<SpriteRenderer>();
    halo->sprite = Sprite::SoftCircle(0.1f);
    halo->color = Color(1, 0.9f, 0.4f, 0.4f);
    halo->size = {1.6f, 1.6f};
    halo->sortingOrder = 6;
    return g;
}

GameObject* FlameEffect() {
    GameObject* g = GameObject::Create("flameEffect");
    auto* ps = Particles(g);
    ps->radius = 0.3f;
    ps->emissionRate = 30;
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.3f, 0.6f};
    ps->startColor = Color(1, 0.55f, 0.1f, 0.85f);
    ps->endColor = Color(0.3f, 0.1f, 0.05f, 0);
    ps->endSize = 0.3f;
    ps->gravityModifier = -0.3f;
    return g;
}

// Shared by dmgText and restoreHp, which differ only in name and colour. The text starts empty, so
// a copy shows nothing until it is given a string.
GameObject* FloatingText(const char* name, Color color) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layers::kEffect);
    auto* text = g->AddComponent<TextMesh>();
    text->text = "";
    text->characterSize = 0.09f;
    text->fontSize = 70;
    text->bold = true;
    text->color = color;
    text->sortingOrder = kTextOrder;
    g->AddComponent<dmgTextEffect>()->SetEnabled(false);  // a copy starts when enabled
    return g;
}

GameObject* EffectRevive() {
    GameObject* g = GameObject::Create("effectRevive");
    g->SetLayer(layers::kEffect);
    g->AddComponent<ReviveEffect>();
    auto* halo = g->AddComponent<SpriteRenderer>();
    halo->sprite = Sprite::SoftCircle(0.3f);
    halo->color = Color(1, 0.95f, 0.5f, 0.45f);
    halo->size = {4.5f, 4.5f};
    halo->sortingOrder = 1;
    GameObject* ring = GameObject::Create("ring", &g->transform());
    ring->AddComponent<rotateZ>();
    auto* r = ring->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Ring(0.08f);
    r->color = Color(1, 0.9f, 0.3f, 0.8f);
    r->size = {3.6f, 3.6f};
    r->sortingOrder = 1;
    // The particles sit on the ring child and not on the root, so code that looks for them has to
    // search the children as well.
    auto* ps = Particles(ring);
    ps->radius = 1.6f;
    ps->emissionRate = 25;
    ps->startLifetime = {0.5f, 1.0f};
    ps->startSpeed = {0.5f, 1.5f};
    ps->startSize = {0.15f, 0.3f};
    ps->startColor = Color(1, 0.95f, 0.5f, 1);
    ps->gravityModifier = -0.2f;
    return g;
}

// Spare copies asked for per name; with seven names that comes to 7 * 16 = 112 objects.
constexpr int kSpareCopies = 16;

// The builder is a plain function pointer, so a lambda used in the table must not capture
// anything.
struct SceneObject {
    const char* name;
    GameObject* (*build)();
};

// Each name is the key for registering, pooling and finding the object in the scene, so it has to
// match the name its builder passes to Create.
const SceneObject kObjects[] = {
    {"fireWeapon", FireWeapon},
    {"electicWeapon", ElecticWeapon},
    {"sunWeapon", SunWeapon},
    {"flameEffect", FlameEffect},
    {"dmgText", [] { return FloatingText("dmgText", Color(1, 1, 1, 1)); }},
    {"restoreHp", [] { return FloatingText("restoreHp", Color(0.35f, 1, 0.4f, 1)); }},
    {"effectRevive", EffectRevive},
};

}  // namespace

// Registration and placing are checked separately: a name that Prefabs already knows can still
// lack its original in the running scene, and then only the original is added.
void PlaceWeaponSceneObjects() {
    for (const SceneObject& o : kObjects) {
        if (!Prefabs::Has(o.name)) {
            Prefabs::Register(o.name, o.build);
            Prefabs::Pool(o.name, kSpareCopies);  // copied on hits and pick-ups all fight long
        }
        if (GameObject::Find(o.name)) continue;
        GameObject* original = Prefabs::Instantiate(o.name, kParked);
        // The originals only serve as templates: nothing of theirs runs far out there.
        if (original)
            for (ParticleSystem* ps : original->GetComponentsInChildren<ParticleSystem>()) ps->SetEnabled(false);
    }
    // Kept out of the loop above because its continue would skip the refill for every original
    // that is already in the scene.
    for (const SceneObject& o : kObjects) Prefabs::FillPool(o.name);
}

void PlaceArenaContent() {
    layers::ApplyArenaLayers();
    PlaceSkinCollector();
    PlaceWeaponCollector();
    PlaceWeaponSceneObjects();
}

}  // namespace sk::arena
