// The one-time invitation to the challenge duel: until the player has accepted it once ("Pop"
// = 1) it freezes the screen behind it half a second after it appears. Accepting opens the duel
// menu "Menu"; "no thanks" closes it for now.
#pragma once
#include "platform/scene/component.h"

namespace sk::shell {

inline constexpr const char* kDuelMenuScene = "Menu";

class PopUppanelScript final : public Component {
public:
    void changeScene();
    void Nothanks();

    static const MessageTable kMessages;
    const MessageTable* messages() const override { return &kMessages; }

private:
    void Start() override;
    Routine Show();
};

}  // namespace sk::shell
