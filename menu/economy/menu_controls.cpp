#include "menu/economy/menu_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui/text.h"
#include "platform/scene/game_object.h"
#include "profile/currency.h"
#include "profile/player_profile.h"

namespace sk::menu {

std::vector<GameObject*> HitsOnPointerDown() {
    std::vector<GameObject*> hits;
    if (!Input::GetMouseButtonDown(0)) return hits;
    Camera* cam = Camera::main();
    if (!cam) return hits;
    Vec2 world = cam->ScreenToWorldPoint(Input::mousePosition());
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(world, Vec2{}, Physics2D::Infinity))
        if (GameObject* g = hit.gameObject()) hits.push_back(g);
    return hits;
}

GameObject* TappedWithTag(const std::vector<GameObject*>& hits, const std::string& tag) {
    for (GameObject* g : hits)
        if (g->CompareTag(tag)) return g;
    return nullptr;
}

void ShowText(GameObject* g, const std::string& text) {
    if (!g) return;
    if (auto* t = g->GetComponent<TextMesh>()) t->text = text;
    if (auto* t = g->GetComponent<Text>()) t->text = text;
}

void ShowText(GameObject* g, const std::string& text, Color color) {
    ShowText(g, text);
    TintText(g, color);
}

void ShowText(const std::string& objectName, const std::string& text) { ShowText(GameObject::Find(objectName), text); }

void ShowText(const std::string& objectName, const std::string& text, Color color) {
    ShowText(GameObject::Find(objectName), text, color);
}

void TintText(GameObject* g, Color color) {
    if (!g) return;
    if (auto* t = g->GetComponent<TextMesh>()) t->color = color;
    if (auto* t = g->GetComponent<Text>()) t->color = color;
}

void PlaySoundOn(const std::string& objectName) {
    if (GameObject* g = GameObject::Find(objectName))
        if (auto* s = g->GetComponent<AudioSource>()) s->Play();
}

void SetGoldGem(int gold, int gem) {
    SetGoldGemKeys(gold, gem);
    ShowText("CoinText", std::to_string(PlayerProfile::GetInt("gold")));
    ShowText("DiamondText", std::to_string(PlayerProfile::GetInt("gem")));
}

GameObject* FindInTree(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (Transform* c : root->transform().children())
        if (GameObject* g = FindInTree(c->gameObject(), name)) return g;
    return nullptr;
}

}  // namespace sk::menu
