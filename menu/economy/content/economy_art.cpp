/*
 * Builds the visual and audible pieces of the economy pages in code, from sprites, polygons and
 * synthesized clips. Most builders create one named root object under the given parent and hang
 * the details on it as children, so moving the root moves the whole piece. Depth comes from the
 * `order` argument: each builder stacks its layers at small fixed offsets above it, and callers
 * must leave room for those. Arrow builds on Pressable, while the effect template and the sound
 * objects look for an existing one before they are made.
 */
#include "menu/economy/content/economy_art.h"

#include <vector>

#include "arena/arena_layers.h"
#include "arena/content/currency_icons.h"
#include "arena/content/scene_art.h"
#include "arena/weapon_collector.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/prefab.h"

namespace sk::menu::art {
namespace {
using sk::arena::art::Shape;
std::shared_ptr<Sprite> Poly(std::vector<Vec2> pts) { return Sprite::Polygon(pts); }
}  // namespace

// Uses three layers: shadow at `order`, body at `order` + 1 and a faint band near the top edge at
// `order` + 2. Content meant to sit on the card therefore needs `order` + 3 or more. The band is
// inset from the card's width by 0.3, so a card must be wider than that.
GameObject* Card(const std::string& name, Transform* parent, Vec2 at, Vec2 size, Color body, int order) {
    GameObject* g = Shape(name, parent, at, Sprite::RoundedBox(0.12f), body, size, order + 1);
    Shape("shadow", &g->transform(), {0.12f, -0.16f}, Sprite::RoundedBox(0.12f), Color(0, 0, 0, 0.4f), size, order);
    Shape("band", &g->transform(), {0, size.y / 2 - 0.35f}, Sprite::RoundedBox(0.4f), Color(1, 1, 1, 0.06f),
          {size.x - 0.3f, 0.5f}, order + 2);
    return g;
}

// Occupies `order` to `order` + 3: shadow, face, shine, caption. The returned object is the face
// itself, so its sprite, tag, layer and collider are together on one object, and extra icons or
// labels can be parented to it.
GameObject* Pressable(const std::string& name, const std::string& tag, Transform* parent, Vec2 at, Vec2 size,
                      Color face, const std::string& caption, int order, bool shine) {
    GameObject* b = Shape(name, parent, at, Sprite::RoundedBox(0.3f), face, size, order + 1);
    b->tag = tag;
    b->SetLayer(sk::arena::layers::kButtons);
    // The box has the size of the face alone; the shadow hanging 0.12 below it does not take
    // presses.
    b->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .isTrigger = true});
    Transform* t = &b->transform();
    Shape("shadow", t, {0, -0.12f}, Sprite::RoundedBox(0.3f), Color(0, 0, 0, 0.45f), size, order);
    if (shine)
        Shape("shine", t, {0, size.y * 0.2f}, Sprite::RoundedBox(0.5f), Color(1, 1, 1, 0.22f),
              {size.x * 0.86f, size.y * 0.34f}, order + 2);
    // The caption grows with the button's height up to 0.5: a height of 0.9 gives 0.378, while 1.5
    // would give 0.63 and is capped. An empty caption creates no text object, which leaves the
    // face free for the caller's own labels.
    if (!caption.empty())
        Text("caption", t, {0, -0.02f}, caption, std::min(0.5f, size.y * 0.42f), Color::Bytes(30, 34, 44), order + 3);
    return b;
}

TextMesh* Text(const std::string& name, Transform* parent, Vec2 at, const std::string& text, float em, Color color,
               int order) {
    return sk::arena::art::Label(name, parent, at, text, em, color, order, true);
}

// Draws a copy of the template's picture, made of sprites only, so none of the weapon's behaviour
// comes along. It returns null when the catalogue, the template or its "weap2" child is absent, so
// callers must check before using the result.
GameObject* WeaponIcon(const std::string& name, Transform* parent, Vec2 at, int templateNumber, float s, int order) {
    arena::WeaponCollector* catalogue = arena::WeaponCollector::Find();
    GameObject* weapon = catalogue ? catalogue->Template(templateNumber) : nullptr;
    Transform* picture = weapon ? weapon->transform().Find("weap2") : nullptr;
    if (!picture) return nullptr;
    GameObject* icon = GameObject::Create(name, parent);
    // The pictures hang from the grip down about 2.3 units; laid diagonally they fill a cell.
    const float k = s / 2.6f;
    // The grip goes up and left of the centre, because the turned picture runs from there down
    // across the cell. For `s` = 2.6 the scale is 1 and the grip sits at (-1.17, 1.17) from `at`.
    icon->transform().SetLocalPosition(at + Vec2{-0.45f * s, 0.45f * s});
    icon->transform().SetLocalRotation(45);
    icon->transform().SetLocalScale({k, k});
    // Copies one sprite with its local placement, and returns null when the source has no
    // renderer. Sorting is rebased so that a source order of 8 lands on `order` and 10 on `order`
    // + 2, which keeps the parts' relative depth.
    auto copy = [&](Transform* from, Transform* under) {
        auto* r = from->gameObject()->GetComponent<SpriteRenderer>();
        if (!r) return (GameObject*)nullptr;
        GameObject* g = Shape(from->gameObject()->name, under, from->localPosition(), r->sprite, r->color, r->size,
                              order + r->sortingOrder - 8);
        g->transform().SetLocalRotation(from->localRotation());
        g->transform().SetLocalScale(from->localScale());
        return g;
    };
    // Children go under the copied main sprite, since their local positions are relative to it.
    // Only direct children are copied, and without a main sprite the icon object stays empty.
    if (GameObject* main = copy(picture, &icon->transform()))
        for (Transform* c : picture->children()) copy(c, &main->transform());
    return icon;
}

// The disc and rim are common to all skills, and the key picks the symbol drawn over them; an
// unknown key leaves a plain disc. Pass `name` for a second icon of the same skill, because the
// level-up effect finds its target by an object named after the key.
GameObject* SkillIcon(const std::string& key, Transform* parent, Vec2 at, float s, int order, const std::string& name) {
    GameObject* g = Shape(name.empty() ? key : name, parent, at, Sprite::Circle(), Color::Bytes(40, 46, 66), {s, s}, order);
    Transform* t = &g->transform();
    Shape("rim", t, {0, 0}, Sprite::Ring(0.1f), Color::Bytes(120, 130, 170), {s, s}, order + 1);
    const Color red = Color::Bytes(236, 76, 90), yellow = Color::Bytes(255, 214, 70), cyan = Color::Bytes(90, 210, 240);
    const Color green = Color::Bytes(110, 220, 120), white = Color::Bytes(236, 236, 240), violet = Color::Bytes(180, 120, 250);
    // Half the icon's size. The symbols are given in fractions of it, so they scale with `s`: at
    // `s` = 2 the heart's tip is 0.88 wide. Polygons carry their dimensions in their points and
    // therefore pass {0, 0} as size.
    const float u = s * 0.5f;
    if (key == "maxHp") {
        Shape("lobeL", t, {-0.2f * u, 0.12f * u}, Sprite::Circle(), red, {0.5f * u, 0.5f * u}, order + 2);
        Shape("lobeR", t, {0.2f * u, 0.12f * u}, Sprite::Circle(), red, {0.5f * u, 0.5f * u}, order + 2);
        // A triangle pointing down closes the two overlapping circles into a heart; all three
        // share one colour and order, so no seam shows.
        Shape("tip", t, {0, 0.05f * u}, Poly({{-0.44f * u, 0.04f * u}, {0.44f * u, 0.04f * u}, {0, -0.5f * u}}), red, {0, 0},
              order + 2);
    } else if (key == "stunLess") {
        Shape("shield", t, {0, 0}, Poly({{-0.45f * u, 0.4f * u}, {0.45f * u, 0.4f * u}, {0.38f * u, -0.15f * u}, {0, -0.55f * u},
                                          {-0.38f * u, -0.15f * u}}),
              cyan, {0, 0}, order + 2);
        Shape("boss", t, {0, 0.02f * u}, Sprite::Circle(), white, {0.3f * u, 0.3f * u}, order + 3);
    } else if (key == "lifeSteal") {
        Shape("drop", t, {0, -0.12f * u}, Sprite::Circle(), red, {0.62f * u, 0.62f * u}, order + 2);
        Shape("dropTip", t, {0, 0.02f * u}, Poly({{-0.29f * u, 0}, {0.29f * u, 0}, {0, 0.55f * u}}), red, {0, 0}, order + 2);
        Shape("fang", t, {0.12f * u, -0.1f * u}, Sprite::Circle(), Color(1, 1, 1, 0.45f), {0.16f * u, 0.16f * u}, order + 3);
    } else if (key == "speed") {
        Shape("boltSpeed", t, {0, 0}, Poly({{0.1f * u, 0.6f * u}, {-0.35f * u, -0.05f * u}, {0, -0.05f * u}, {-0.12f * u, -0.6f * u},
                                             {0.35f * u, 0.08f * u}, {0.02f * u, 0.08f * u}}),
              yellow, {0, 0}, order + 2);
    } else if (key == "backDamage") {
        for (float dx : {-0.18f, 0.18f})
            Shape("spike", t, {dx * u, 0}, Poly({{-0.2f * u, -0.4f * u}, {0.2f * u, -0.4f * u}, {0, 0.5f * u}}), white, {0, 0},
                  order + 2);
    } else if (key == "chanceRevive") {
        Shape("halo", t, {0, 0.38f * u}, Sprite::Ring(0.3f), yellow, {0.6f * u, 0.25f * u}, order + 2);
        Shape("soul", t, {0, -0.12f * u}, Sprite::Circle(), white, {0.55f * u, 0.6f * u}, order + 2);
    } else if (key == "regenHp") {
        Shape("crossV", t, {0, 0}, Sprite::RoundedBox(0.2f), green, {0.3f * u, 0.9f * u}, order + 2);
        Shape("crossH", t, {0, 0}, Sprite::RoundedBox(0.2f), green, {0.9f * u, 0.3f * u}, order + 2);
    } else if (key == "critDamage") {
        Shape("burst", t, {0, 0}, arena::art::Star(0.6f * u, 0.28f * u), violet, {0, 0}, order + 2);
        Shape("core", t, {0, 0}, Sprite::Circle(), white, {0.22f * u, 0.22f * u}, order + 3);
    }
    return g;
}

// `dir` multiplies the x coordinates, so -1 mirrors the chevron: its point moves from x 0.25 to
// -0.25. A `dir` of 0 would flatten it to a line. The chevron draws at `order` + 4, just above the
// layers Pressable uses.
GameObject* Arrow(const std::string& name, Transform* parent, Vec2 at, int dir, int order) {
    GameObject* b = Pressable(name, "Button", parent, at, {1.1f, 1.1f}, Color::Bytes(250, 190, 60), "", order);
    const float d = static_cast<float>(dir);
    Shape("chevron", &b->transform(), {0.05f * d, 0}, Poly({{-0.2f * d, -0.3f}, {0.25f * d, 0}, {-0.2f * d, 0.3f}}),
          Color::Bytes(30, 34, 44), {0, 0}, order + 4);
    return b;
}

namespace {
GameObject* BuildEffect() {
    GameObject* g = GameObject::Create(kEffectTemplate);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.6f;
    // No steady emission: all 28 particles come from the single burst at time 0.
    ps->emissionRate = 0;
    ps->bursts = {{0, 28}};
    ps->radius = 0.3f;
    ps->startLifetime = {0.5f, 0.9f};
    ps->startSpeed = {2.5f, 5.5f};
    ps->startSize = {0.12f, 0.3f};
    ps->startColor = Color::Bytes(255, 226, 110);
    ps->endColor = Color(1, 0.6f, 0.2f, 0);
    ps->endSize = 0.3f;
    ps->gravityModifier = 0.3f;
    ps->sortingOrder = kPageOrder + 80;
    // The longest-lived particle lasts 0.9 seconds from the burst at the start, so 1.2 lets the
    // last one fade before the object goes.
    Object::Destroy(g, 1.2f);
    return g;
}
}  // namespace

void RegisterEffectTemplate() {
    if (!Prefabs::Has(kEffectTemplate)) Prefabs::Register(kEffectTemplate, BuildEffect);
}

}  // namespace sk::menu::art

#include "platform/audio/audio_source.h"
#include "platform/audio/clip_synth.h"

namespace sk::menu::art {

// The name is looked up across the scene, hidden objects included, and not just under `parent`.
// Pages can therefore share a sound, but the first caller decides its clip and parent; a later
// call with another jingle changes nothing.
void SoundObject(const std::string& name, Transform* parent, Jingle jingle) {
    if (GameObject::FindIncludingInactive(name)) return;
    GameObject* g = GameObject::Create(name, parent);
    auto* s = g->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->bus = AudioBus::Interface;
    switch (jingle) {
        case Jingle::Click:
            s->clip = synth::Tone("menuClick", {.frequency = 1200, .duration = 0.05f, .volume = 0.4f, .envelope = {}});
            break;
        case Jingle::Anvil:
            // Two sounds together: a triangle tone that rings for 0.45 seconds and a short noise
            // burst of 0.12 for the strike.
            s->clip = synth::Mix("anvil", synth::Tone("anvilRing", {.frequency = 1560, .duration = 0.45f, .volume = 0.5f,
                                                                    .wave = Waveform::Triangle,
                                                                    .envelope = {0.001f, 0.1f, 0.3f, 0.3f}}),
                                 synth::Noise("anvilHit", {.duration = 0.12f, .volume = 0.5f, .smoothing = 0.4f}));
            break;
        case Jingle::Upgrade:
            s->clip = synth::Sweep("upgrade", {.fromFrequency = 330, .toFrequency = 990, .duration = 0.4f, .volume = 0.5f,
                                               .wave = Waveform::Triangle, .envelope = {}});
            break;
        case Jingle::LevelUp:
            // Rises by the same factor of three as the upgrade sweep (440 to 1320 against 330 to
            // 990), but higher, longer and with a square wave, so the two stay distinguishable.
            s->clip = synth::Sweep("levelUp", {.fromFrequency = 440, .toFrequency = 1320, .duration = 0.55f, .volume = 0.5f,
                                               .wave = Waveform::Square, .envelope = {0.01f, 0.1f, 0.5f, 0.2f}});
            break;
    }
}

}  // namespace sk::menu::art
