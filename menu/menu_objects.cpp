/*
 * Shared helpers for finding and changing menu objects by name. Those taking an object do nothing
 * on null, so the result of Named can be passed straight in, and a screen lacking that object is
 * simply skipped.
 */
#include "menu/menu_objects.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/image.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {

GameObject* Named(const std::string& name) { return GameObject::Find(name); }

void DestroyNamed(const std::string& name) {
    if (GameObject* g = Named(name)) Object::Destroy(g);
}

void MoveOnto(GameObject* g, GameObject* onto) {
    if (g && onto) g->transform().SetPosition(onto->transform().position());
}

void SetLocal(GameObject* g, Vec2 local) {
    if (g) g->transform().SetLocalPosition(local);
}

void SetWorld(GameObject* g, Vec2 world) {
    if (g) g->transform().SetPosition(world);
}

void TintSprite(GameObject* g, Color c) {
    if (!g) return;
    // The Image is tinted only when there is no SpriteRenderer, whereas the text helpers below
    // write to both kinds of text.
    if (auto* s = g->GetComponent<SpriteRenderer>()) s->color = c;
    else if (auto* i = g->GetComponent<Image>()) i->color = c;
}

void SetText(GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->GetComponent<TextMesh>()) t->text = text;
    if (auto* t = g->GetComponent<Text>()) t->text = text;
}

void SetTextColor(GameObject* g, Color c) {
    if (!g) return;
    if (auto* t = g->GetComponent<TextMesh>()) t->color = c;
    if (auto* t = g->GetComponent<Text>()) t->color = c;
}

// Sets tag and tint together on each call, so a button can be switched either way; `on` is ignored
// while it is unavailable.
void GateButton(GameObject* button, bool available, Color on) {
    if (!button) return;
    button->tag = available ? "Button" : "Untagged";
    TintSprite(button, available ? on : kGreyedOut);
}

void SetGoldGem(int gold, int gem) {
    // Must come before the two reads below, or the header would show the old amounts.
    SetGoldGemKeys(gold, gem);
    SetText(Named("CoinText"), std::to_string(PlayerProfile::GetInt("gold")));
    SetText(Named("DiamondText"), std::to_string(PlayerProfile::GetInt("gem")));
}

}  // namespace sk::menu
