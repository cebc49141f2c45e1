/*
 * Start chooses the head by object name, and FixedUpdate moves by a fraction of the remaining gap,
 * so the approach slows as it nears.
 */
#include "duel/body/follower_object_manager.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace sk::duel {

void FollowerObjectManager::Start() {
    if (prefDev) return;
    // If the right head is not found, the Joueur already assigned is kept.
    if (!Player1) Joueur = GameObject::Find("Tete");
    else if (GameObject* head = GameObject::Find("Tete (3)")) Joueur = head;
}

void FollowerObjectManager::FixedUpdate() {
    GameObject* target = Joueur.get();
    if (!target) return;
    Vec2 at = transform().position(), to = target->transform().position();
    transform().Translate(Vec2{(to.x - at.x) * speed, (to.y - at.y + delay) * speed} * Time::fixedDelta());
}

}  // namespace sk::duel
