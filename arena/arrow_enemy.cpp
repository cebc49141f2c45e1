/*
 * Start finds the player's body and the bot, then cuts the arrow loose; from then on Update places
 * it each frame and destroys it once its bot is gone.
 */
#include "arena/arrow_enemy.h"

#include "arena/stats.h"

namespace sk::arena {

namespace {
const Vec2 kParked{50, 50};  // out of every arena's view
}

void arrowEnemy::Start() {
    if (GameObject* hero = GameObject::Find(Stats::kHeroName))
        if (Transform* body = hero->transform().Find("_BodyMain")) Hero = body->gameObject();
    if (Transform* p = transform().parent()) parentBot = p->gameObject();
    // The parent must be read before this line, which clears it.
    transform().SetParent(nullptr, true);
}

void arrowEnemy::Update() {
    if (!Hero) return;
    const Vec2 from = Hero->transform().position();
    transform().SetPosition(from);
    if (!parentBot) {
        Object::Destroy(gameObject());
        return;
    }
    Vec2 to = parentBot->transform().position() - from;
    // At exactly 20 units the arrow is still parked.
    if (to.Length() <= kShowBeyond) {
        transform().SetPosition(kParked);
        return;
    }
    transform().SetRotation(mathf::Atan2Deg(to.y, to.x));
}

}  // namespace sk::arena
