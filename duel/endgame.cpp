/*
 * Decides who loses when a fighter's part reaches a zone, ends the round and counts down to the
 * next one. Contacts go through Enter, which asks WinnerFor for the side, and Fallen covers a
 * fighter that left without a contact; both pass through Lose to EndRound. EndRound writes the
 * result, stops the zones and starts timeToReset, which FixedUpdate runs down. While it runs,
 * Update passes taps to checkTouch for the rating prompt.
 */
#include "duel/endgame.h"
#include "duel/match_result.h"

#include "arena/battle_services.h"
#include "duel/battle_game_manager.h"
#include "duel/duel_layers.h"
#include "duel/round_clock.h"
#include "duel/round_end.h"
#include "duel/transition_scene.h"
#include "duel/weapons/tethered/boot.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "profile/player_profile.h"

namespace sk::duel {
namespace {
// Looks one level up only, so the part has to hang directly under the fighter's root.
bool InFighter(const GameObject& part, const char* rootName) {
    const Transform* root = part.transform().parent();
    return root && root->gameObject()->name == rootName;
}
}  // namespace

const MessageTable endgame::kMessages{{"checkTouch", &endgame::checkTouch}};

// Fills only the references that are still empty. The prompt and the sticks may be inactive and
// are searched for as such, while the heads must be active to be found. Whatever is not found
// stays empty, and later uses check for that.
void endgame::Start() {
    GameManag = BattleGameManager::instance;
    if (!EndMessage) EndMessage = GameObject::FindIncludingInactive("EndMessage");
    if (!RateButton) RateButton = GameObject::FindIncludingInactive("Rate");
    for (auto [ref, name] : {std::pair{&Yes, "Yes"}, std::pair{&No, "No"}})
        if (!*ref)
            if (GameObject* g = GameObject::FindIncludingInactive(name)) *ref = g->GetComponent<Collider2D>();
    if (!RightJoy) RightJoy = GameObject::FindIncludingInactive("Right Joystick");
    if (!LeftJoy) LeftJoy = GameObject::FindIncludingInactive("Left Joystick");
    for (auto [ref, name] : {std::pair{&rbjoueur1, "Tete"}, std::pair{&rbjoueur2, "Tete (3)"}})
        if (!*ref)
            if (GameObject* head = GameObject::Find(name)) *ref = head->GetComponent<Rigidbody2D>();
}

int endgame::WinnerFor(const GameObject& part, bool solid) const {
    const int layer = part.layer();
    const bool slice = part.name == "Slice Teleportation";
    // Boots sit on their side's special layer: a boot off it counts against the other side.
    const bool boot = part.GetComponent<Boot>() != nullptr;
    // The order of the two tests matters for boots. This one takes every boot that is not on
    // kLeftSpecial, so the next one only sees boots on kLeftSpecial and gives them -1. The
    // teleport slice is left out of both body tests and counts for nobody.
    if ((layer == layers::kRightBody && !slice) || (boot && layer != layers::kLeftSpecial)) return 1;
    if ((layer == layers::kLeftBody && !slice) || (boot && layer != layers::kRightSpecial)) return -1;
    // The intangible layer does not tell the sides apart, so the side is read from the name of the
    // part's parent.
    if (Bomb && !solid && layer == layers::kIntangible) {
        if (InFighter(part, "Perso")) return -1;
        if (InFighter(part, "Perso 2")) return 1;
    }
    return 0;
}

void endgame::Enter(GameObject* part, bool solid) {
    if (STOP || !part) return;
    const int winner = WinnerFor(*part, solid);
    if (winner == 0) return;
    Lose(winner, part->transform().parent() ? part->transform().parent()->gameObject() : nullptr, solid);
}

void endgame::Fallen(GameObject* loserRoot) {
    if (STOP || !loserRoot) return;
    // Any root not named "Perso" is taken for the right fighter.
    Lose(loserRoot->name == "Perso" ? -1 : 1, loserRoot, false);
}

void endgame::Lose(int winner, GameObject* loserRoot, bool solid) {
    EndRound(winner, loserRoot);
    BattleGameManager* m = GameManag.get();
    const int after = solid ? kPromptAfterSolid : kPromptAfterTrigger;
    // EndRound has already counted this round, so a trigger zone can ask from a count of 15 and a
    // solid one from 7. Only the trigger zone hides the sticks behind the prompt.
    if (winner > 0 && m && m->nombreParty > after && PlayerProfile::GetInt("hasRated") == 0) AskForRating(!solid);
}

void endgame::OnTriggerEnter2D(Collider2D* other) { Enter(other ? other->gameObject() : nullptr, false); }
void endgame::OnCollisionEnter2D(const Collision2D& c) { Enter(c.gameObject, true); }

void endgame::CheckWinner(GameObject* loserRoot) { duel::CheckWinner(GameManag.get(), EndMessage.get(), loserRoot); }

// Does not test STOP itself; Enter and Fallen do so before they get here.
void endgame::EndRound(int winner, GameObject* loserRoot) {
    BattleGameManager* m = GameManag.get();
    CheckWinner(loserRoot);
    StopAllZones();  // a second fall in the same round counts for nothing
    if (GameObject* message = EndMessage.get())
        if (message->transform().childCount() > 0) message->transform().GetChild(0)->gameObject()->SetActive(true);
    for (Rigidbody2D* head : {rbjoueur1.get(), rbjoueur2.get()})
        if (head) head->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    timeToReset = kResetSteps;
    if (m) {
        // A round that ran out of time (winner 0) still counts as played but adds to neither
        // side's victories.
        ++m->nombreParty;
        if (winner > 0) ++m->GaucheVictory;
        if (winner < 0) ++m->DroiteVictory;
        m->RecordRound(RoundClock::Seconds(), winner == 0 ? RoundEnd::Time : RoundEnd::Fall);
        m->AddSkinRandom();
    }
}

void endgame::ShowPrompt(bool on) {
    for (Collider2D* c : {Yes.get(), No.get()})
        if (c) c->SetEnabled(on);
    if (GameObject* rate = RateButton.get()) {
        // The object stays active even when the prompt is hidden; its sprite, its children and the
        // two answer colliders do the showing and hiding.
        rate->SetActive(true);
        if (auto* sprite = rate->GetComponent<SpriteRenderer>()) sprite->SetEnabled(on);
        for (Transform* child : rate->transform().children()) child->gameObject()->SetActive(on);
    }
}

void endgame::AskForRating(bool hideJoysticks) {
    ShowPrompt(true);
    if (!hideJoysticks) return;
    for (GameObject* joy : {RightJoy.get(), LeftJoy.get()})
        if (joy) joy->SetActive(false);
}

void endgame::checkTouch(Vec2 screen) {
    GameObject* hit = ObjectUnderScreenPoint(screen);
    if (!hit) return;
    if (Yes && hit == Yes->gameObject()) {
        // Either answer stores 1, and Lose then no longer asks. Only No closes the prompt and
        // brings the sticks back.
        PlayerProfile::SetInt("hasRated", 1);
        arena::services::OpenStorePage();
    } else if (No && hit == No->gameObject()) {
        PlayerProfile::SetInt("hasRated", 1);
        ShowPrompt(false);
        for (GameObject* joy : {RightJoy.get(), LeftJoy.get()})
            if (joy) joy->SetActive(true);
    }
}

void endgame::FixedUpdate() {
    if (timeToReset < 2) return;
    // The value is compared before it is lowered: from 200, the 198th step finds 3 and starts the
    // next round. The transition objects go off at the 160th step, when the lowered value is 40.
    // At rest the counter is 1, which the guard above skips.
    if (timeToReset-- == 3) match::NextRound();
    if (timeToReset == 40)
        for (const auto& o : Engine::Current().objects())
            if (o && !o->destroyPending() && o->GetComponent<TransitionScene>()) o->SetActive(false);
}

void endgame::Update() {
    if (timeToReset < 2) return;
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) checkTouch(t.position);
}

}  // namespace sk::duel
