/*
 * Synthesises each sound on its first request and keeps it in a function-local static, so later
 * calls hand out the same clip. The tonal sounds share one sweep helper, while the explosion is
 * made from noise. Initialisation of such statics runs once, even if two threads ask together.
 */
#include "duel/duel_sounds.h"

#include "platform/audio/clip_synth.h"

namespace sk::duel::sounds {
namespace {
// Volume is fixed at 0.5 here, so these clips differ only in name, pitch range, length and
// waveform. Without a waveform argument the clip is a sine.
AudioClipPtr Sweep(const char* name, float from, float to, float seconds, Waveform wave = Waveform::Sine) {
    SweepDef d;
    d.fromFrequency = from;
    d.toFrequency = to;
    d.duration = seconds;
    d.volume = 0.5f;
    d.wave = wave;
    return synth::Sweep(name, d);
}
}  // namespace

AudioClipPtr Click() {
    static AudioClipPtr c = Sweep("duelClick", 1400, 900, 0.05f);
    return c;
}
AudioClipPtr ButtonPress() {
    static AudioClipPtr c = Sweep("duelPress", 500, 760, 0.09f, Waveform::Triangle);
    return c;
}
AudioClipPtr Success() {
    static AudioClipPtr c = Sweep("duelSuccess", 520, 1560, 0.45f, Waveform::Triangle);
    return c;
}
AudioClipPtr YouWin() {
    static AudioClipPtr c = Sweep("duelWin", 440, 1320, 0.6f, Waveform::Square);
    return c;
}
AudioClipPtr YouLose() {
    // Falls two octaves, from 520 to 130, where the winning sound climbs from 440 to 1320.
    static AudioClipPtr c = Sweep("duelLose", 520, 130, 0.7f, Waveform::Saw);
    return c;
}
AudioClipPtr Jump() {
    static AudioClipPtr c = Sweep("duelJump", 220, 880, 0.18f);
    return c;
}
AudioClipPtr Block() {
    static AudioClipPtr c = Sweep("duelBlock", 300, 90, 0.25f, Waveform::Square);
    return c;
}

const std::array<AudioClipPtr, 3>& WeaponClash() {
    // Three variants of one falling sweep, starting between 2100 and 2900. The returned reference
    // stays valid until the program's statics are destroyed.
    static const std::array<AudioClipPtr, 3> c{Sweep("coupArme1", 2400, 1700, 0.12f, Waveform::Square),
                                               Sweep("coupArme2", 2900, 2000, 0.1f, Waveform::Square),
                                               Sweep("coupArme3", 2100, 1500, 0.14f, Waveform::Triangle)};
    return c;
}
const std::array<AudioClipPtr, 3>& BodyHit() {
    // Starts between 160 and 230, far below the weapon clash, which keeps the two kinds of impact
    // apart by ear.
    static const std::array<AudioClipPtr, 3> c{Sweep("coupStickman1", 190, 70, 0.12f, Waveform::Saw),
                                               Sweep("coupStickman2", 230, 80, 0.1f, Waveform::Saw),
                                               Sweep("coupStickman3", 160, 60, 0.14f, Waveform::Triangle)};
    return c;
}
AudioClipPtr Dash() {
    static AudioClipPtr c = Sweep("duelDash", 180, 1200, 0.3f, Waveform::Saw);
    return c;
}

AudioClipPtr Bang() {
    // The lambda runs only while the static is initialised, so the noise is defined and rendered
    // once.
    static AudioClipPtr c = [] {
        NoiseDef d;
        d.duration = 0.5f;
        d.volume = 0.7f;
        d.smoothing = 0.85f;
        d.envelope = {0.002f, 0.08f, 0.5f, 0.3f};
        return synth::Noise("duelBang", d);
    }();
    return c;
}
AudioClipPtr Ricochet() {
    static AudioClipPtr c = Sweep("duelRicochet", 3200, 1900, 0.08f, Waveform::Triangle);
    return c;
}

}  // namespace sk::duel::sounds
