/*
 * Lays out two lines of text and two buttons under the display's root and returns only the texts,
 * for the caller to fill. The buttons start with sprite and collider disabled while their objects
 * stay active, so showing one means enabling both components; its caption then follows the sprite
 * by itself.
 */
#include "duel/survival/survival_panel.h"

#include <string>

#include "duel/duel_layers.h"
#include "duel/revive_for_video.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {

constexpr int kPanelOrder = 220;

// A button's caption shows exactly while the button's sprite does.
class CaptionWithSprite final : public Component {
    void LateUpdate() override {
        Transform* parent = transform().parent();
        auto* sprite = parent ? parent->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        // Only the alpha changes, so the caption's text and colour survive being hidden; a missing
        // parent or sprite also hides it.
        if (auto* text = gameObject()->GetComponent<TextMesh>()) text->color.a = sprite && sprite->enabled() ? 1.0f : 0.0f;
    }
};

TextMesh* Line(const char* name, Transform* parent, Vec2 at, float height) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    auto* t = g->AddComponent<TextMesh>();
    t->characterSize = height;
    t->bold = true;
    t->sortingOrder = kPanelOrder + 3;
    return t;
}

GameObject* Button(const char* name, Transform* parent, Vec2 at, Color face, const std::string& caption) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(at);
    g->SetLayer(layers::kButtons);
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::RoundedBox(0.3f);
    sprite->size = {7, 2};
    sprite->color = face;
    sprite->sortingOrder = kPanelOrder;
    sprite->SetEnabled(false);
    // The collider has the sprite's size and is off along with it, so a hidden button leaves no
    // area to press.
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {7, 2}, .isTrigger = true})->SetEnabled(false);
    TextMesh* label = Line("caption", &g->transform(), {0, 0}, 0.8f);
    label->text = caption;
    label->gameObject()->AddComponent<CaptionWithSprite>();
    return g;
}

}  // namespace

SurvivalPanel PlaceSurvivalPanel(Transform* hudRoot) {
    SurvivalPanel panel;
    panel.scoreText = Line("Text Score", hudRoot, {0, 3.5f}, 1.4f);
    panel.bestScoreText = Line("Best Text Score", hudRoot, {0, 1.8f}, 0.9f);
    // At 7 units wide and centred 4.5 from the middle, each button spans 1 to 8 on its side, which
    // leaves a gap of 2 between them.
    Button("Replay Survival", hudRoot, {-4.5f, -1.5f}, Color(0.2f, 0.55f, 0.9f), "REPLAY");
    Button("Watch Video", hudRoot, {4.5f, -1.5f}, Color(0.9f, 0.6f, 0.1f), "REVIVE (video)")->AddComponent<ReviveForVideo>();
    return panel;
}

}  // namespace sk::duel
