/*
 * Synthesizes the arena's sound clips in code and plays them through the engine's audio system.
 * The clips live in one shared set, built whole on first use and kept until the program ends. Each
 * public call picks a clip from that set and hands it to one playing helper with a volume and a
 * bus. Calls that take a speed turn it into loudness, held between a floor and a ceiling. Calling
 * Prepare early moves the cost of synthesis out of play.
 */
#include "arena/content/arena_sounds.h"

#include <algorithm>
#include <array>

#include "platform/audio/audio_system.h"
#include "platform/audio/clip_synth.h"
#include "platform/scene/engine.h"

namespace sk::arena::sounds {
namespace {
void Play(const AudioClipPtr& clip, float volume, AudioBus bus = AudioBus::Effects) {
    // With no engine running the sound is dropped silently. The clip is an argument, though, so
    // the whole set has been built by then.
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetSystem<AudioSystem>().PlayUnowned(clip, volume, bus);
}

AudioClipPtr Whoosh(const char* name, float darkness, float seconds, uint64_t seed) {
    // The envelope's last time is half of `seconds`, so it shortens along with the quicker swings.
    return synth::Noise(name, {.duration = seconds, .volume = 0.5f, .smoothing = darkness, .seed = seed,
                               .envelope = {0.05f, 0.04f, 0.6f, seconds * 0.5f}});
}
// Two tones one after the other, as one clip: a tone, then `second` above it.
AudioClipPtr Notes(const char* name, float first, float second, float seconds, Waveform wave, float volume) {
    Envelope bell{0.004f, 0.08f, 0.45f, seconds * 0.6f};
    AudioClipPtr a = synth::Tone(std::string(name) + "A", {.frequency = first, .duration = seconds, .volume = volume,
                                                            .wave = wave, .envelope = bell});
    // This part glides from `first` to `second` over the full length, at 0.7 of the tone's volume.
    // The victory clip's 523.25 to 1046.5 is a rise of one octave.
    AudioClipPtr b = synth::Sweep(std::string(name) + "B", {.fromFrequency = first, .toFrequency = second,
                                                             .duration = seconds, .volume = volume * 0.7f, .wave = wave,
                                                             .envelope = {seconds * 0.4f, 0.1f, 0.6f, seconds * 0.4f}});
    return synth::Mix(name, a, b);
}
// Every clip at once, the first time any is asked for (a battle's canvas asks as it is built),
// so that nothing is made in the middle of a fight.
struct Clips {
    // Ordered slow to fast, because Swing picks by index; reordering them would give slow swings
    // the sharp sound.
    std::array<AudioClipPtr, 3> swings{Whoosh("swingSlow", 0.85f, 0.22f, 21), Whoosh("swingMid", 0.7f, 0.18f, 22),
                                       Whoosh("swingFast", 0.5f, 0.15f, 23)};
    // The scrape lasts 0.08 s and the ring 0.35 s, so the ring is heard alone after the impact.
    AudioClipPtr clash = synth::Mix(
        "weaponClash", synth::Tone("clashRing", {.frequency = 1870, .duration = 0.35f, .volume = 0.3f, .wave = Waveform::Triangle,
                                                 .envelope = {0.001f, 0.04f, 0.25f, 0.25f}}),
        synth::Noise("clashScrape", {.duration = 0.08f, .volume = 0.4f, .smoothing = 0.1f, .seed = 31}));
    AudioClipPtr drop = synth::Sweep("weaponDrop", {.fromFrequency = 260, .toFrequency = 90, .duration = 0.16f, .volume = 0.45f,
                                                    .wave = Waveform::Triangle, .envelope = {0.002f, 0.04f, 0.4f, 0.08f}});
    AudioClipPtr pickUp = synth::Sweep("weaponPickUp", {.fromFrequency = 520, .toFrequency = 980, .duration = 0.12f,
                                                        .volume = 0.4f, .wave = Waveform::Triangle,
                                                        .envelope = {0.003f, 0.03f, 0.5f, 0.05f}});
    AudioClipPtr fallApart = synth::Mix(
        "fallApart", synth::Noise("fallCrash", {.duration = 0.6f, .volume = 0.55f, .smoothing = 0.8f, .seed = 41,
                                                .envelope = {0.002f, 0.15f, 0.4f, 0.35f}}),
        synth::Sweep("fallDrop", {.fromFrequency = 320, .toFrequency = 55, .duration = 0.6f, .volume = 0.4f,
                                  .wave = Waveform::Saw, .envelope = {0.005f, 0.1f, 0.5f, 0.3f}}));
    AudioClipPtr tick = synth::Tone("countTick", {.frequency = 660, .duration = 0.16f, .volume = 0.4f, .wave = Waveform::Square,
                                                  .envelope = {0.002f, 0.05f, 0.3f, 0.08f}});
    AudioClipPtr fight = Notes("countFight", 880, 1320, 0.45f, Waveform::Square, 0.35f);
    AudioClipPtr victory = Notes("victory", 523.25f, 1046.5f, 0.9f, Waveform::Triangle, 0.5f);
    AudioClipPtr defeat = synth::Sweep("defeat", {.fromFrequency = 392, .toFrequency = 130, .duration = 0.9f, .volume = 0.45f,
                                                  .wave = Waveform::Saw, .envelope = {0.01f, 0.2f, 0.6f, 0.4f}});
    AudioClipPtr coins = Notes("coins", 1568, 2093, 0.25f, Waveform::Triangle, 0.35f);
    AudioClipPtr gems = Notes("gems", 2349, 3136, 0.35f, Waveform::Sine, 0.4f);
};

const Clips& All() {
    // A function-local static: the first call constructs every clip, later calls return the same
    // set.
    static const Clips clips;
    return clips;
}
}  // namespace

void Prepare() { All(); }

// No damage gives 0.35, 10 gives 0.6, and 26 or more gives full volume.
float HitVolume(float damage) { return std::clamp(0.35f + damage / 40.0f, 0.35f, 1.0f); }

void Swing(float speed) {
    // Below 14 is the slow clip, from 14 the middle one, from 22 the fast one. At kSwingSpeed (9)
    // the slow clip plays at 0.3; the volume stops rising at 24.
    size_t pick = speed < 14 ? 0 : speed < 22 ? 1 : 2;
    Play(All().swings[pick], std::clamp(speed / 30.0f, 0.25f, 0.8f));
}
// Speeds up to 4.5 stay at 0.3, so a light touch is still heard; 15 and above play at full volume.
void Clash(float speed) { Play(All().clash, std::clamp(speed / 15.0f, 0.3f, 1.0f)); }
void Drop() { Play(All().drop, 0.8f); }
void PickUp() { Play(All().pickUp, 0.8f); }
void FallApart() { Play(All().fallApart, 1.0f); }
// This and the calls below name the Interface bus, where the fighting sounds above take Play's
// default, Effects.
void CountdownTick() { Play(All().tick, 0.7f, AudioBus::Interface); }
void Fight() { Play(All().fight, 0.8f, AudioBus::Interface); }
void Victory() { Play(All().victory, 1.0f, AudioBus::Interface); }
void Defeat() { Play(All().defeat, 1.0f, AudioBus::Interface); }
void Coins() { Play(All().coins, 0.9f, AudioBus::Interface); }
void Gems() { Play(All().gems, 0.9f, AudioBus::Interface); }

}  // namespace sk::arena::sounds
