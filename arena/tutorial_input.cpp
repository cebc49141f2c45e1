/*
 * Polls the input device afresh on each call and passes small requests to scene objects. It keeps
 * no state, and a name or reference that leads to no object turns the request into a silent no-op.
 */
#include "arena/tutorial_input.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

bool TutorialTapped() { return Input::GetMouseButtonDown(0) || Input::GetKeyDown(Key::Return); }

bool PointerHeld() { return Input::GetMouseButton(0); }

namespace {
AudioSource* SourceOf(const char* name) {
    GameObject* g = GameObject::Find(name);
    return g ? g->GetComponent<AudioSource>() : nullptr;
}
}  // namespace

void PlaySceneSound(const char* name) {
    if (AudioSource* s = SourceOf(name)) s->Play();
}

void StopSceneSound(const char* name) {
    if (AudioSource* s = SourceOf(name)) s->Stop();
}

void ShowIf(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}

}  // namespace sk::arena
