/*
 * Carries out the end of a duel round on the scene's objects. CheckWinner takes the loser's root
 * and treats null as a draw. StopAllZones raises the `STOP` flag that RoundClock and OutOfMap test
 * before they count, so neither goes on to end the round again.
 */
#include "duel/round_end.h"

#include "duel/battle_game_manager.h"
#include "duel/duel_layers.h"
#include "duel/endgame.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

const char* RoundEndName(RoundEnd how) {
    switch (how) {
        case RoundEnd::Fall: return "fall";
        case RoundEnd::Health: return "health";
        case RoundEnd::Time: return "time";
    }
    // Reached only by a value outside the enum, since the three cases return.
    return "";
}

std::string WinnerText(bool onePlayer, bool leftLost) {
    if (onePlayer) return leftLost ? "You lose!" : "You win!";
    return leftLost ? "Player 2 wins!" : "Player 1 wins!";
}

void CheckWinner(BattleGameManager* m, GameObject* message, GameObject* loserRoot) {
    TextMesh* text = nullptr;
    // The text must sit on the first child; without it the sound and the colours still go ahead.
    if (message && message->transform().childCount() > 0)
        text = message->transform().GetChild(0)->gameObject()->GetComponent<TextMesh>();
    AudioSource* sound = message ? message->GetComponent<AudioSource>() : nullptr;
    const bool leftLost = loserRoot && loserRoot->name == "Perso";
    std::string line = "Time up!";  // the round clock ran out: nobody lost
    if (loserRoot) {
        // True only with a manager present, which is why `m` is used below without another test.
        const bool onePlayer = m && m->OnePlayer;
        line = WinnerText(onePlayer, leftLost);
        if (onePlayer && sound) sound->PlayOneShot(leftLost ? m->youlose : m->youwin);
    }
    if (text) text->text = line;
    // Runs for a draw as well as for a win.
    if (m) m->randomColr();
}

void StopAllZones() {
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyPending()) continue;
        if (auto* zone = o->GetComponent<endgame>()) {
            // An object without an `endgame` keeps its colliders, so the floor and the fighters
            // stay solid.
            zone->STOP = true;
            o->ForEachComponent<Collider2D>([](Collider2D* c) { c->SetEnabled(false); });
        }
    }
}

bool EndMessageShown(const GameObject* message) {
    if (!message) return false;
    if (const auto* sprite = message->GetComponent<SpriteRenderer>(); sprite && sprite->enabled()) return true;
    // Looks at the child's own switch, not at its parents': a text switched on under an inactive
    // message still counts as shown.
    return message->transform().childCount() > 0 && message->transform().GetChild(0)->gameObject()->activeSelf();
}

void FreezeHeads() {
    for (const char* name : {"Tete", "Tete (3)"})
        if (GameObject* head = GameObject::Find(name))
            if (auto* rb = head->GetComponent<Rigidbody2D>()) rb->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

GameObject* ObjectUnderScreenPoint(Vec2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    // The mask has just the button layer's bit, 1 << 5 = 32, so fighters and ground in front of a
    // button cannot take the touch.
    Collider2D* hit = Physics2D::OverlapPoint(cam->ScreenToWorldPoint(screen), 1u << layers::kButtons);
    return hit ? hit->gameObject() : nullptr;
}

}  // namespace sk::duel
