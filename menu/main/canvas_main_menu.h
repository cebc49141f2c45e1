// The interface-widget form of the main menu: mode tabs, character tabs and the three
// single-player cards, coloured and placed by the pressed button's name.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk::menu {

class MainMenu final : public Component {
public:
    std::string sceneName;                   // what StartGame loads
    std::vector<Ref<GameObject>> GameModes;  // the first is the panel that goes on any choice
    Ref<GameObject> t_mode, ScrollViewWeapon;

    void ModeType(std::string name);
    void CharacterMode(std::string name);
    void SingleType(std::string name);
    void StartGame();
    const MessageTable* messages() const override;

private:
    void Start() override;
    void HideFirstMode();
};

}  // namespace sk::menu
