// The privacy-policy gate of the start scene: until the player has accepted once ("PolicyPanel"
// non-zero) the policy panel shows and the splash waits behind it.
#pragma once
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::shell {

class PriviacyPoicyPanel final : public Component {
public:
    Ref<GameObject> _ppPanel;      // the policy text with its three buttons
    Ref<GameObject> _splashPanel;  // the splash, which hands over to the menu
    Ref<GameObject> adpanel;       // the advertising strip shown with the splash

    void acceptBtn();              // hides the policy for good and shows the splash
    void exitBtn();                // quits the game
    void priviacyPolicy();         // opens the "privacyUrl" setting in the browser

    static const MessageTable kMessages;
    const MessageTable* messages() const override { return &kMessages; }

private:
    void Awake() override;
    void ShowSplash(bool splash);
};

}  // namespace sk::shell
