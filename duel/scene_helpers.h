// Small helpers of the duel's scenes: a background picker, a pulsing button, a quit button that
// follows its indicator, a sprite that mirrors another one's visibility, the rating button, and
// the two loaders (Forpanel starts a one-player duel, LoadMain opens the duel menu).
#pragma once
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace sk {
class Sprite;
class SpriteRenderer;
}  // namespace sk

namespace sk::duel {

// Gives the object "levelbackground" the sprite `bgsprite` on start.
class LevelBackground final : public Component {
public:
    std::shared_ptr<Sprite> bgsprite;

private:
    void Start() override;
};

// A button that breathes: its scale swings between 1/1.1 and 1.1 times its own.
class makeview final : public Component {
public:
    float taille = 1, normaltaille = 1, Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
    bool newButtonGrwo = false;   // only the height grows, from 0.1

private:
    void Start() override;
    void FixedUpdate() override;
    float step_ = 0;              // + or - normaltaille / 150 per physics step
};

// Deactivates itself once `IndiCQuit` is no longer active.
class removeQuitButton final : public Component {
public:
    Ref<GameObject> IndiCQuit;

private:
    void Update() override;
};

// Shows its sprite exactly while `SpriteCopie` is shown.
class CopieSprite final : public Component {
public:
    Ref<SpriteRenderer> SpriteCopie;

private:
    void Update() override;
};

// The rating button: a click opens the game's store page (a setting) to rate it.
class rateus final : public Component {
public:
    void OnClick();
};

// One second after it starts, begins a one-player duel.
class Forpanel final : public Component {
private:
    void Start() override;
};

// Three seconds after it starts, opens the duel menu.
class LoadMain final : public Component {
private:
    void Start() override;
};

}  // namespace sk::duel
