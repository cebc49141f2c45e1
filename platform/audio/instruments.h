// The instruments the sequencer plays, and the ambience beds: each note is made sample by sample
// from oscillators, filters and seeded noise, so the same note always gives the same samples and
// the game's random generator is never touched.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sk::music {

enum class Voice {
    Lead,       // a saw and square pair through a low-pass, with delayed vibrato
    Pluck,      // a plucked string (a noise burst ringing in a tuned delay line)
    Pad,        // three detuned saws through a soft low-pass, for held chords
    Bass,       // a square with a sine an octave down and a closing filter
    Bell,       // two-operator FM, a bright strike that rings down
    Kick,       // a sine falling from a knock to a boom
    Snare,      // a short tone under a burst of noise
    ClosedHat,  // bright noise, a few hundredths of a second
    OpenHat,    // bright noise that rings a while
    Clap,       // three quick noise bursts and a tail
    Tom,        // a sine that falls a fifth, at the note's pitch
};

// Attack, decay to the sustain level held while the note is held, then release; seconds.
struct NoteEnvelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

struct Instrument {
    Voice voice = Voice::Lead;
    NoteEnvelope envelope{};
    float volume = 0.5f;      // peak of a note at full velocity, before the piece's mix
    float brightness = 0.5f;  // 0 dark .. 1 bright: filter opening, FM depth, string damping
    float detune = 0.0f;      // cents between the voices of a Pad or Lead
    float vibrato = 0.0f;     // semitones of a Lead's vibrato once the note has settled
};

// Samples one note of `held` seconds sounds for, release (and drum ring) included.
size_t NoteLength(const Instrument& inst, float held, int sampleRate);

// Adds one note into out[0 .. count): `frequency` in hertz (drums other than Tom ignore it),
// `velocity` 0..1; `seed` picks the noise. A note longer than `count` is cut there. The first
// sample is 0, so a note never starts with a click.
void PlayNote(const Instrument& inst, float frequency, float velocity, float held, int sampleRate, uint64_t seed,
              float* out, size_t count);

// Hertz of a MIDI note number (69 = A4 = 440 Hz).
float NoteFrequency(float midi);

enum class Ambience {
    Wind,       // gusts of filtered noise whose colour drifts
    Crowd,      // a murmur of many voices that now and then swells
    Machinery,  // a mains hum with its overtones, hiss and a slow clank
};

// `seconds` of a bed that loops without a seam (see sequencer.h's FoldLoop), peak about 0.5.
std::vector<float> RenderAmbience(Ambience kind, float seconds, int sampleRate, uint64_t seed);

}  // namespace sk::music
