/*
 * Writes labels, plays named sounds and searches object trees for the economy pages. The overloads
 * taking a name look the object up with Named, and a sound is skipped when its object or source is
 * missing.
 */
#include "menu/economy/menu_controls.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"

namespace sk::menu {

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

// Depth first: with duplicate names, a deep match in an earlier branch wins over a shallow one in
// a later branch.
GameObject* FindInTree(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (Transform* c : root->transform().children())
        if (GameObject* g = FindInTree(c->gameObject(), name)) return g;
    return nullptr;
}

}  // namespace sk::menu
