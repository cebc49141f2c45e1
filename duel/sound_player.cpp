/*
 * Copies the duel manager's volume to the audio sources frame by frame, so a changed setting is
 * heard at once.
 */
#include "duel/sound_player.h"

#include "duel/battle_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {

// Lets `homeBtn` be called by its name as a message.
const MessageTable SoundPlayer_::kMessages{{"homeBtn", &SoundPlayer_::homeBtn}};

void SoundPlayer_::homeBtn() { Engine::Current().LoadScene(kMainMenuScene); }

void SoundPlayer_::Update() {
    BattleGameManager* m = BattleGameManager::instance.get();
    if (auto* s = gameObject()->GetComponent<AudioSource>(); s && m) s->volume = m->Volume;
    if (GameObject* back = bg.get())
        if (Camera* cam = Camera::main()) {
            // Keeps the background in proportion as the camera zooms: size 9 gives scale 6.
            float k = 2 * cam->orthographicSize / 3;
            back->transform().SetLocalScale({k, k});
        }
}

void SoundMusic::Update() {
    BattleGameManager* m = BattleGameManager::instance.get();
    auto* s = gameObject()->GetComponent<AudioSource>();
    if (!s) return;
    s->bus = AudioBus::Music;
    // A zero divisor leaves the source's volume as it is.
    if (m && VolumexD != 0) s->volume = m->Volume / VolumexD;
}

}  // namespace sk::duel
