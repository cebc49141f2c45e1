/*
 * Moves a platform out and back on step counters, and offers the move helper that trains use too.
 * `FixedUpdate` is a small state machine: first leg, second leg, wait, then the first leg again.
 * The builder turns a distance and a step count into the velocities of the two legs, so the path
 * depends on counters and velocities agreeing.
 */
#include "duel/maps/props/movible_object.h"

#include "duel/duel_layers.h"
#include "duel/weapons/fighter_gear.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void MoveThroughBody(GameObject* g, Vec2 to) {
    if (auto* rb = g->GetComponent<Rigidbody2D>()) {
        rb->MovePosition(to);
    } else {
        // Without a body the object is just placed, so it does not push what is in its way.
        g->transform().SetPosition(to);
    }
}

void MovibleObject::OnEnable() {
    time1 = time1Max;
    time2 = time2Max;
    timePause = timePauseMax;
}

void MovibleObject::FixedUpdate() {
    switch (state) {
        case 1:
            MoveThroughBody(gameObject(), transform().position() + Moove1 * Time::fixedDelta());
            // The move comes before the count, so a counter of 100 gives exactly 100 moves. It is
            // refilled here, ready for the next round.
            if (--time1 <= 0) {
                time1 = time1Max;
                state = 2;
            }
            break;
        case 2:
            MoveThroughBody(gameObject(), transform().position() + Moove2 * Time::fixedDelta());
            if (--time2 <= 0) {
                time2 = time2Max;
                state = 3;
            }
            break;
        // State 3, the initial one, lands here, as would any value other than 1 or 2.
        default:
            if (--timePause <= 0) {
                timePause = timePauseMax;
                state = 1;
            }
            break;
    }
}

namespace maps {

GameObject* BuildMovibleObject(Transform* map, Vec2 center, Vec2 size, Vec2 leg, int steps, int pause, Color color) {
    GameObject* g = SpriteObject("MovibleObject", map, center, Sprite::RoundedBox(0.3f), size, color, 0);
    g->tag = "sol";
    g->SetLayer(layers::kGround);
    g->AddComponent<Rigidbody2D>(Rigidbody2DDef{.isKinematic = true});
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = size, .friction = 0.9f});
    // A light walking edge on top and two glowing thrusters under it.
    SpriteObject("lip", &g->transform(), {0, size.y * 0.32f}, Sprite::RoundedBox(0.4f), {size.x, size.y * 0.36f},
                 Color::Lerp(color, Color::White(), 0.4f), 1);
    for (float side : {-0.3f, 0.3f})
        SpriteObject("propulseur", &g->transform(), {size.x * side, -size.y * 0.75f}, Sprite::SoftCircle(0.35f),
                     {size.y * 1.3f, size.y * 1.1f}, Color(0.4f, 0.9f, 1, 0.85f), -1);
    auto* mover = g->AddComponent<MovibleObject>();
    // `steps` must be above zero, because the leg is divided by this time. A leg of 6 units over
    // 100 steps moves 0.06 per step, whatever the step length.
    const float seconds = static_cast<float>(steps) * Time::fixedDelta();
    mover->Moove1 = leg / seconds;
    // The negative time reverses the velocity, so an equal number of steps undoes the first leg.
    mover->Moove2 = leg / -seconds;
    mover->time1Max = mover->time2Max = steps;
    mover->timePauseMax = pause;
    return g;
}

}  // namespace maps
}  // namespace sk::duel
