/*
 * Collisions feed a contact counter that changes the part's layer, and a stun value in the torso's
 * Equilibre components that suspends their balancing. FixedUpdate drains the counter and puts a
 * layer back when it runs out. Colours come from the manager, or from its static pair when there
 * is none.
 */
#include "duel/body/skinad.h"

#include "duel/battle_game_manager.h"
#include "duel/body/equilibre.h"
#include "duel/duel_layers.h"
#include "platform/physics/collision.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

void skinad::Start() {
    layer = gameObject()->layer();
    if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>()) {
        BattleGameManager* m = BattleGameManager::instance.get();
        Color left = m ? m->skinColor : BattleGameManager::colrofPlayer;
        Color right = m ? m->skinColor2 : BattleGameManager::colrofEnemy;
        sprite->color = Player1 ? (AiPart ? Color::Black() : right) : left;
    }
    // A survival enemy is given its own torso; a fighter finds its own by name.
    if (!Corps1) Corps1 = GameObject::Find(Player1 ? "Corps d" : "Corps");
    if (!Corps2) Corps2 = GameObject::Find(Player1 ? "Corps 2 d" : "Corps 2");
}

void skinad::FighterContact() {
    // Since the counter loses 1 per step, it takes at least four contacts close together to reach
    // 70.
    invincib += kContactCharge;
    if (invincib >= kIntangibleAt) gameObject()->SetLayer(layers::kIntangible);
}

void skinad::WeaponHit(float impactSpeed) {
    for (GameObject* torso : {Corps1.get(), Corps2.get()}) {
        Equilibre* e = torso ? torso->GetComponent<Equilibre>() : nullptr;
        if (!e) continue;
        // Stun adds up over hits; a speed of 10 adds 130 to both segments.
        e->stun += impactSpeed * 3 + 100;
        equil = e;
    }
    if (AiPart && impactSpeed > ImpactPower) KnockOut();
}

void skinad::FixedUpdate() {
    if (AiPart) EnemyStep();
    // The counter rests at -1, so the layer is restored once, on the step that reaches 0.
    if (invincib < 0) return;
    --invincib;
    if (invincib != 0) return;
    int back = layer;
    BattleGameManager* m = BattleGameManager::instance.get();
    // In two-player survival both humans' parts return to the left side's layer, whatever layer
    // they started on.
    if (m && m->TwoPlayerSurvival && !AiPart) back = layers::kLeftBody;
    gameObject()->SetLayer(back);
}

void skinad::OnCollisionEnter2D(const Collision2D& c) {
    if (!c.gameObject) return;
    if (layers::IsFighterBody(c.gameObject->layer())) FighterContact();
    if (c.gameObject->CompareTag("arme")) WeaponHit(c.relativeVelocity.Length());
    if (AiPart) EnemyContact(c);
}

}  // namespace sk::duel
