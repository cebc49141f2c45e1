// A small step sequencer: a piece is a tempo, a table of named patterns written as text, and
// tracks that play those patterns bar after bar on an instrument (instruments.h). It renders one
// loop of the piece into a clip whose end runs into its start without a seam: the notes and the
// echo still sounding at the end are laid over the beginning.
//
// Pattern text: one token per step, separated by spaces ("|" may mark beats and is skipped):
//   C4 F#3 Bb2   a note (letter, optional # or b, octave; C4 is middle C)
//   A3+C4+E4     a chord
//   x            a hit (drums; the track's `root` note)
//   -            the note before is held one more step
//   .            rest
// A note may end in "!" (accent) or "'" (ghost). Anything else reads as a rest.
// A pattern of several bars' steps fills that many bars.
//
// Arrangement text: pattern names, one per bar (or per pattern length), "name*4" repeats it,
// "_" is a silent bar.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/instruments.h"

namespace sk::music {

struct Track {
    Instrument instrument;
    std::string arrangement;   // which pattern plays in each bar
    int transpose = 0;         // semitones added to every note
    int root = 36;             // MIDI note of an "x"
};

struct Song {
    std::string name;                 // the clip's name, and the cache's key
    float bpm = 120;                  // quarter notes a minute
    int stepsPerBar = 16;             // sixteenth notes of 4/4
    int bars = 32;                    // length of the loop
    std::vector<std::pair<std::string, std::string>> patterns;  // name, text
    std::vector<Track> tracks;
    float echo = 0.0f;                // feedback of the echo, 0 (none) .. 0.6
    float echoSteps = 3;              // its delay in steps
    float loudness = 0.2f;            // RMS of the finished loop, 0..1 of full scale
    int sampleRate = 44100;
};

// One parsed step of a pattern.
struct Step {
    std::vector<int> notes;   // MIDI numbers; empty for a rest or a hold
    bool hold = false;        // "-": the note before goes on
    float velocity = 0.8f;
};
std::vector<Step> ParsePattern(const std::string& text, int root = 36);
// The bars of an arrangement: pattern names ("" for a silent bar), one entry per pattern start.
std::vector<std::string> ParseArrangement(const std::string& text);

float LoopSeconds(const Song& song);
size_t LoopSamples(const Song& song);

// One loop of the piece, samples in -1..1 (peaks kept below 0.9).
std::vector<float> Render(const Song& song);

// The piece as a clip: made once per name and kept for the rest of the run, its samples
// rendered only when first played (a silent run never renders them).
AudioClipPtr SongClip(const Song& song);
// An ambience bed of `seconds` as a cached clip in the same way (a clip made already is found
// by its name without building a string: each duel round asks for its map's bed again).
AudioClipPtr AmbienceClip(std::string_view name, Ambience kind, float seconds, uint64_t seed = 1,
                          int sampleRate = 44100);

// Makes samples[0 .. loop) repeat without a seam, given what was rendered past `loop`: the rest
// is laid over the start (added, or, with `crossfade`, blended in as the start fades up), then cut.
void FoldLoop(std::vector<float>& samples, size_t loop, bool crossfade);

// Float samples to 16-bit PCM.
std::vector<int16_t> ToPcm(const std::vector<float>& samples);

}  // namespace sk::music
