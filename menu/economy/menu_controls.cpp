/*
 * Gives the economy pages their common way to read a tap and to reach scene objects by name. A
 * page gets the hits of the current press once, then asks TappedWithTag for each tag it handles,
 * in its own order of priority. Missing cameras and sound objects are passed over quietly.
 */
#include "menu/economy/menu_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace sk::menu {

std::vector<GameObject*> HitsOnPointerDown() {
    std::vector<GameObject*> hits;
    if (!Input::GetMouseButtonDown(0)) return hits;
    Camera* cam = Camera::main();
    if (!cam) return hits;
    Vec2 world = cam->ScreenToWorldPoint(Input::mousePosition());
    // With no direction the ray tests a single point, so it reports the colliders that contain it.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(world, Vec2{}, Physics2D::Infinity))
        if (GameObject* g = hit.gameObject()) hits.push_back(g);
    return hits;
}

GameObject* TappedWithTag(const std::vector<GameObject*>& hits, const std::string& tag) {
    // Hits keep the order of the ray cast, so among several objects with the same tag the earliest
    // reported one is taken.
    for (GameObject* g : hits)
        if (g->CompareTag(tag)) return g;
    return nullptr;
}

void ShowText(GameObject* g, const std::string& text, Color color) {
    SetText(g, text);
    SetTextColor(g, color);
}

void ShowText(const std::string& objectName, const std::string& text, Color color) {
    ShowText(Named(objectName), text, color);
}

void ShowText(const std::string& objectName, const std::string& text) { SetText(Named(objectName), text); }

void PlaySoundOn(const std::string& objectName) {
    if (GameObject* g = Named(objectName))
        if (auto* s = g->GetComponent<AudioSource>()) s->Play();
}

GameObject* FindInTree(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    // Searches depth first: a match deep under the first child is returned before a match that is
    // a direct second child. Names should therefore be unique within the tree.
    for (Transform* c : root->transform().children())
        if (GameObject* g = FindInTree(c->gameObject(), name)) return g;
    return nullptr;
}

}  // namespace sk::menu
