// The duel's pause: Esc, P, a pad's Start or the II button stop the round (its clock, the
// physics and every game-time timer stand still) and show the pause card: RESUME, CONTROLS,
// DUEL MENU, MAIN MENU. The controls card opens from it, and by itself at a profile's first duel
// of each kind; closing it goes back to where it came from. All of it on its own canvas
// "DuelPause", above the arena's sticks and buttons.
#pragma once
#include "duel/controls_card.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Text;
class Transform;
}  // namespace sk

namespace sk::duel {

class DuelPause final : public Component {
public:
    static constexpr const char* kObjectName = "DuelPause";
    Ref<GameObject> pauseCard, controlsCard;
    Ref<Text> controlsTitle, controlsText;
    bool firstDuelCard = false;     // open the mode's controls card at start if the profile never saw it

    static DuelPause* Find();
    bool paused() const { return paused_; }
    bool controlsShown() const;

    void Pause();                   // nothing while time already stands still for another screen
    void Resume();
    void ShowControls();            // pauses first when needed
    void CloseControls();           // back to the pause card, or to the round when it opened by itself
    void ToDuelMenu();
    void ToMainMenu();

private:
    void Awake() override;  // before the round's first step
    void Update() override;
    void Show(GameObject* card, bool on);
    bool paused_ = false;
    bool controlsFromPause_ = false;
    float timeScale_ = 1;           // the time scale the pause put away
};

// Builds "DuelPause" with its canvas, the II button and both cards.
DuelPause* PlaceDuelPause();

}  // namespace sk::duel
