/*
 * Turns a part of the game into bus levels and plays the button click. UseMix sets three buses on
 * the running engine's audio system, and only the effects level depends on the part.
 * InstallButtonClicks hooks button presses to PlayClick, which sends the one shared clip to the
 * interface bus.
 */
#include "shell/mix.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/render/ui/button.h"
#include "platform/scene/engine.h"

namespace sk::shell {
namespace {
constexpr float kMusicLevel = 0.7f;
constexpr float kInterfaceLevel = 0.8f;
}  // namespace

float EffectsLevel(MixPart part) { return part == MixPart::Duel ? 0.3f : 1.0f; }

void UseMix(MixPart part) {
    Engine* engine = Engine::CurrentOrNull();
    // With no engine there is no audio system to set, so the call does nothing.
    if (!engine) return;
    auto& audio = engine->GetSystem<AudioSystem>();
    audio.SetBusLevel(AudioBus::Music, kMusicLevel);
    audio.SetBusLevel(AudioBus::Interface, kInterfaceLevel);
    audio.SetBusLevel(AudioBus::Effects, EffectsLevel(part));
}

AudioClipPtr ClickSound() {
    static AudioClipPtr clip = synth::Tone("buttonClick", {.frequency = 1250, .duration = 0.05f, .volume = 0.35f,
                                                           .wave = Waveform::Triangle,
                                                           .envelope = {0.001f, 0.02f, 0.2f, 0.02f}});
    return clip;
}

void PlayClick(float volume) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetSystem<AudioSystem>().PlayUnowned(ClickSound(), volume, AudioBus::Interface);
}

void InstallButtonClicks() {
    Button::SetAnyClick([](Button&) { PlayClick(); });
}

}  // namespace sk::shell
