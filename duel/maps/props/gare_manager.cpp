/*
 * Runs the station's two trains and colours their alarm lamps. A train moves itself in physics
 * steps, waits past the end of its run and jumps back to the start, while the manager reads the
 * train positions once per frame and sets the lamps from them. The two sides share nothing but
 * those positions. The builder makes rails, trains and lamps as siblings under the map and hands
 * the manager its references.
 */
#include "duel/maps/props/gare_manager.h"

#include <cmath>

#include "duel/duel_layers.h"
#include "duel/maps/props/movible_object.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void GareManager::Update() {
    auto light = [](SpriteRenderer* alarm, GameObject* train) {
        // The lamp depends on distance from world x 0, not on direction, so it stays red while the
        // train approaches and while it leaves. A missing lamp or train is skipped.
        if (alarm && train) alarm->color = std::abs(train->transform().position().x) <= kNear ? kAlarm : kClear;
    };
    light(AlarmeHaut.get(), Train1.get());
    light(AlarmeBas.get(), Train2.get());
}

void Train::FixedUpdate() {
    const Vec2 at = transform().position();
    const float dir = toX > fromX ? 1.0f : -1.0f;
    // Multiplying by `dir` makes one test serve both directions: for a run from 170 to -170, a
    // train at -171 gives (-171 + 170) * -1 = 1, so it has arrived.
    if ((at.x - toX) * dir >= 0) {
        if (++waited < pauseSteps) return;
        waited = 0;
        // Set directly rather than through `MoveThroughBody`, so that a solid train does not sweep
        // back across the station and shove what stands there.
        transform().SetPosition({fromX, at.y});
        return;
    }
    MoveThroughBody(gameObject(), {at.x + dir * speed * Time::fixedDelta(), at.y});
}

namespace maps {
namespace {

constexpr float kCarLength = 9, kCarHeight = 2.4f, kGap = 0.5f;

// A train of `cars` cars whose floor is at the object's origin; solid trains hit fighters.
GameObject* BuildTrain(Transform* map, const char* name, float y, float fromX, float toX, float speed, int pause,
                       int cars, Color body, int order, bool solid) {
    GameObject* g = GameObject::Create(name, map);
    g->transform().SetLocalPosition({fromX, y});
    // There is one gap fewer than there are cars: three cars give 3 * 9.5 - 0.5 = 28.
    const float length = static_cast<float>(cars) * (kCarLength + kGap) - kGap;
    if (solid) {
        g->tag = "mur";
        g->SetLayer(layers::kProp);
        g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
        // The origin is at floor level, so the box is raised by half its height to cover the cars.
        g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {length, kCarHeight}, .offset = {0, kCarHeight / 2}, .friction = 0.6f});
    }
    const Color window{0.85f, 0.95f, 1, 0.9f}, stripe = Color::Lerp(body, Color::White(), 0.6f);
    for (int c = 0; c < cars; ++c) {
        // Centres the row on the origin: with three cars, -14 + 4.5 puts the first at -9.5, then 0
        // and 9.5.
        const float cx = -length / 2 + kCarLength / 2 + static_cast<float>(c) * (kCarLength + kGap);
        GameObject* car = SpriteObject("voiture", &g->transform(), {cx, kCarHeight / 2}, Sprite::RoundedBox(0.25f),
                                       {kCarLength, kCarHeight}, body, order);
        SpriteObject("bande", &car->transform(), {0, -kCarHeight * 0.28f}, Sprite::Box(), {kCarLength, 0.22f}, stripe, order + 1);
        for (int w = 0; w < 4; ++w)
            SpriteObject("fenetre", &car->transform(), {-kCarLength * 0.36f + static_cast<float>(w) * kCarLength * 0.24f, 0.25f},
                         Sprite::RoundedBox(0.25f), {kCarLength * 0.17f, kCarHeight * 0.32f}, window, order + 1);
    }
    // A headlight at the front.
    const float front = toX > fromX ? length / 2 : -length / 2;
    SpriteObject("phare", &g->transform(), {front, kCarHeight * 0.3f}, Sprite::SoftCircle(0.3f), {1.2f, 1.2f},
                 Color(1, 0.95f, 0.6f, 0.9f), order + 2);
    auto* run = g->AddComponent<Train>();
    run->fromX = fromX;
    run->toX = toX;
    run->speed = speed;
    run->pauseSteps = pause;
    return g;
}

SpriteRenderer* BuildAlarm(Transform* parent, Vec2 at) {
    // `at` is the lamp's centre. The post is centred 1.2 below it and is 2.4 tall, so it ends at
    // the lamp; the children go back up by 1.2.
    GameObject* post = SpriteObject("poteau", parent, {at.x, at.y - 1.2f}, Sprite::Box(), {0.18f, 2.4f},
                                    Color(0.25f, 0.25f, 0.3f), -12);
    SpriteObject("boitier", &post->transform(), {0, 1.2f}, Sprite::RoundedBox(0.3f), {0.9f, 0.9f}, Color(0.12f, 0.12f, 0.15f), -11);
    GameObject* lamp = SpriteObject("alarme", &post->transform(), {0, 1.2f}, Sprite::Circle(), {0.7f, 0.7f}, GareManager::kClear,
                                    -10);
    // The lamp's own glow over its disc reads at a distance.
    SpriteObject("lueur", &lamp->transform(), {}, Sprite::SoftCircle(0.2f), {1.6f, 1.6f}, Color(1, 1, 1, 0.15f), -9);
    // The disc's own renderer is returned, so that the manager recolours it and leaves post and
    // glow alone.
    return lamp->GetComponent<SpriteRenderer>();
}

}  // namespace

GameObject* BuildGareManager(Transform* map, float upperY, float lowerY, Vec2 alarmAt) {
    GameObject* g = GameObject::Create("GareManager", map);
    // The upper line's rails, then its solid train; the lower line runs behind the platform.
    SpriteObject("rail", map, {0, upperY - 0.12f}, Sprite::Box(), {60, 0.24f}, Color(0.3f, 0.3f, 0.33f), -6);
    SpriteObject("rail", map, {0, lowerY - 0.12f}, Sprite::Box(), {60, 0.24f}, Color(0.2f, 0.2f, 0.25f, 0.8f), -32);
    auto* station = g->AddComponent<GareManager>();
    // 320 units at 32 per second take 10 seconds. The lamp turns red after the first 80 units, 2.5
    // seconds into the run, and stays so for 5 seconds.
    station->Train1 = BuildTrain(map, "Train1", upperY, -160, 160, 32, 180, 3, Color(0.85f, 0.2f, 0.2f), -5, true);
    station->Train2 = BuildTrain(map, "Train2", lowerY, 170, -170, 26, 60, 2, Color(0.2f, 0.45f, 0.85f), -31, false);
    station->AlarmeHaut = BuildAlarm(map, {alarmAt.x, alarmAt.y + 1.3f});
    station->AlarmeBas = BuildAlarm(map, {-alarmAt.x, alarmAt.y});
    return g;
}

}  // namespace maps
}  // namespace sk::duel
