#include "duel/endgame.h"

#include "duel/battle_game_manager.h"
#include "duel/duel_layers.h"
#include "duel/round_clock.h"
#include "duel/transition_scene.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {
bool InFighter(const GameObject& part, const char* rootName) {
    const Transform* root = part.transform().parent();
    return root && root->gameObject()->name == rootName;
}
}  // namespace

void endgame::Start() {
    GameManag = BattleGameManager::instance;
    if (!EndMessage) EndMessage = GameObject::FindIncludingInactive("EndMessage");
    if (!RightJoy) RightJoy = GameObject::FindIncludingInactive("Right Joystick");
    if (!LeftJoy) LeftJoy = GameObject::FindIncludingInactive("Left Joystick");
    for (auto [ref, name] : {std::pair{&rbjoueur1, "Tete"}, std::pair{&rbjoueur2, "Tete (3)"}})
        if (!*ref)
            if (GameObject* head = GameObject::Find(name)) *ref = head->GetComponent<Rigidbody2D>();
}

int endgame::WinnerFor(const GameObject& part) const {
    const int layer = part.layer();
    if (part.name == "Slice Teleportation") return 0;
    if (layer == layers::kRightBody) return 1;
    if (layer == layers::kLeftBody) return -1;
    if (Bomb && layer == layers::kIntangible) {
        if (InFighter(part, "Perso")) return -1;
        if (InFighter(part, "Perso 2")) return 1;
    }
    return 0;
}

void endgame::Enter(GameObject* part) {
    if (STOP || !part) return;
    const int winner = WinnerFor(*part);
    if (winner == 0) return;
    EndRound(winner, part->transform().parent() ? part->transform().parent()->gameObject() : nullptr);
}

void endgame::OnTriggerEnter2D(Collider2D* other) { Enter(other ? other->gameObject() : nullptr); }
void endgame::OnCollisionEnter2D(const Collision2D& c) { Enter(c.gameObject); }

void endgame::CheckWinner(GameObject* loserRoot) {
    BattleGameManager* m = GameManag.get();
    GameObject* message = EndMessage.get();
    TextMesh* text = nullptr;
    if (message && message->transform().childCount() > 0)
        text = message->transform().GetChild(0)->gameObject()->GetComponent<TextMesh>();
    AudioSource* sound = message ? message->GetComponent<AudioSource>() : nullptr;
    const bool leftLost = loserRoot && loserRoot->name == "Perso";
    std::string line = "Time up!";
    if (loserRoot && m && m->OnePlayer) {
        line = leftLost ? "You Lose!" : "You Wins!";
        if (sound) sound->PlayOneShot(leftLost ? m->youlose : m->youwin);
    } else if (loserRoot) {
        line = leftLost ? "Player 2 wins!" : "player 1 wins!";
    }
    if (text) text->text = line;
    if (m) m->randomColr();
}

void endgame::EndRound(int winner, GameObject* loserRoot) {
    BattleGameManager* m = GameManag.get();
    CheckWinner(loserRoot);
    // Every zone stops: a second fall in the same round counts for nothing.
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyPending()) continue;
        if (auto* zone = o->GetComponent<endgame>()) {
            zone->STOP = true;
            for (Collider2D* c : o->GetComponents<Collider2D>()) c->SetEnabled(false);
        }
    }
    if (GameObject* message = EndMessage.get())
        if (message->transform().childCount() > 0) message->transform().GetChild(0)->gameObject()->SetActive(true);
    for (Rigidbody2D* head : {rbjoueur1.get(), rbjoueur2.get()})
        if (head) head->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    timeToReset = kResetSteps;
    if (m) {
        ++m->nombreParty;
        if (winner > 0) ++m->GaucheVictory;
        if (winner < 0) ++m->DroiteVictory;
        m->RecordRound(RoundClock::Seconds());
        m->AddSkinRandom();
    }
}

void endgame::FixedUpdate() {
    if (timeToReset < 2) return;
    if (timeToReset-- == 3) {
        Engine& engine = Engine::Current();
        engine.LoadScene(engine.sceneName());
    }
    if (timeToReset == 40)
        for (const auto& o : Engine::Current().objects())
            if (o && !o->destroyPending() && o->GetComponent<TransitionScene>()) o->SetActive(false);
}

}  // namespace sk::duel
