/*
 * Turns a song's text into one loop of PCM samples. Render walks each track's arrangement, parses
 * the pattern named there and has PlayNote write its notes into a buffer longer than the loop.
 * FoldLoop then lays the overhang over the start, and echo and levelling work on the folded loop
 * alone. SongClip and AmbienceClip hand the rendering to the clip as a callback and share one
 * cache keyed by name, so songs and beds must not use the same name.
 */
#include "platform/audio/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace sk::music {
namespace {

// "C4", "F#3", "Bb2" (and an accent or ghost mark already taken off) to a MIDI number; -1 if
// the text is not a note.
int NoteNumber(const std::string& s) {
    if (s.size() < 2) return -1;
    // Semitones above C, indexed from A, since octave numbers change at C and not at A.
    static const int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    if (c < 'A' || c > 'G') return -1;
    int n = kLetter[c - 'A'];
    size_t i = 1;
    // The accidental may cross the octave: Cb4 gives n = -1 and ends as 59, the same as B3.
    if (s[i] == '#') n += 1, ++i;
    else if (s[i] == 'b') n -= 1, ++i;
    if (i >= s.size()) return -1;
    bool negative = s[i] == '-';
    if (negative) ++i;
    // Exactly one digit must be left, so "C10" and "C4x" are refused.
    if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    int octave = (s[i] - '0') * (negative ? -1 : 1);
    // C4 is 12 * 5 + 0 = 60 and F#3 is 12 * 4 + 6 = 54. Very low octaves come out negative, which
    // ParsePattern drops like text that is no note.
    return 12 * (octave + 1) + n;
}

constexpr size_t kTailSeconds = 3;  // the longest release or ring a note may have past the loop

}  // namespace

std::vector<Step> ParsePattern(const std::string& text, int root) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "|") continue;
        Step step;
        if (token == "-") {
            step.hold = true;
            steps.push_back(step);
            continue;
        }
        // The mark comes off before the token is compared, so "x!" is still a hit. It applies to
        // the whole step, so "A3+C4!" accents both notes.
        char mark = token.back();
        if (mark == '!' || mark == '\'') {
            step.velocity = mark == '!' ? 1.0f : 0.45f;
            token.pop_back();
        }
        if (token == "x" || token == "X") {
            step.notes.push_back(root);
            if (token == "X") step.velocity = 1.0f;
        } else if (token != ".") {
            std::istringstream chord(token);
            std::string part;
            // A part that is no note is left out and the rest of the chord still sounds. The step
            // is added even with no notes left, so a typing error does not shift the steps after
            // it.
            while (std::getline(chord, part, '+'))
                if (int n = NoteNumber(part); n >= 0) step.notes.push_back(n);
        }
        steps.push_back(step);
    }
    return steps;
}

std::vector<std::string> ParseArrangement(const std::string& text) {
    std::vector<std::string> bars;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        int count = 1;
        if (size_t star = token.find('*'); star != std::string::npos) {
            // "a*3" gives three entries. A count that is missing, zero or negative gives none, so
            // the name disappears from the arrangement.
            count = std::max(0, std::atoi(token.c_str() + star + 1));
            token.resize(star);
        }
        for (int i = 0; i < count; ++i) bars.push_back(token == "_" ? std::string() : token);
    }
    return bars;
}

float LoopSeconds(const Song& song) {
    // A step is a quarter of a beat: 60 / 120 / 4 = 0.125 s at 120 bpm, so 32 bars of 16 steps
    // last 64 s.
    float stepSeconds = 60.0f / std::max(song.bpm, 1.0f) / 4.0f;
    return stepSeconds * static_cast<float>(std::max(song.stepsPerBar, 1) * std::max(song.bars, 1));
}

size_t LoopSamples(const Song& song) {
    return static_cast<size_t>(std::lround(LoopSeconds(song) * static_cast<float>(std::max(song.sampleRate, 1))));
}

void FoldLoop(std::vector<float>& samples, size_t loop, bool crossfade) {
    // Nothing was rendered past the loop, so there is nothing to fold; a short buffer is filled up
    // with silence.
    if (loop == 0 || samples.size() <= loop) {
        samples.resize(loop, 0.0f);
        return;
    }
    const size_t extra = samples.size() - loop;
    if (crossfade) {
        // The start fades in under the rendered continuation of the end, so the sample after
        // the last one is exactly what the end was heading for.
        const size_t n = std::min(extra, loop);
        for (size_t i = 0; i < n; ++i) {
            float k = static_cast<float>(i) / static_cast<float>(n);
            // The squares of the two weights add up to 1, which keeps the power level while
            // unrelated sounds cross over. At i = 0 only the continuation is heard.
            float in = std::sin(1.5707963f * k), out = std::cos(1.5707963f * k);
            samples[i] = samples[i] * in + samples[loop + i] * out;
        }
    } else {
        // The modulo lets a tail longer than the loop go round more than once: with a loop of 2 s
        // and a tail of 3 s, the last second lands on the first again.
        for (size_t i = 0; i < extra; ++i) samples[i % loop] += samples[loop + i];
    }
    samples.resize(loop);
}

std::vector<float> Render(const Song& song) {
    const int rate = std::max(song.sampleRate, 1);
    const size_t loop = LoopSamples(song);
    const int perBar = std::max(song.stepsPerBar, 1);
    // Taken from the rounded loop length and kept as a fraction, so the steps fill the loop
    // exactly. At 130 bpm and 44100 Hz a step is about 5088.46 samples; rounding that once would
    // let the notes drift.
    const double stepSamples = static_cast<double>(loop) / (static_cast<double>(perBar) * std::max(song.bars, 1));
    const float stepSeconds = static_cast<float>(stepSamples / rate);
    std::vector<float> mix(loop + kTailSeconds * static_cast<size_t>(rate), 0.0f);

    std::map<std::string, std::string> table(song.patterns.begin(), song.patterns.end());
    for (size_t ti = 0; ti < song.tracks.size(); ++ti) {
        const Track& track = song.tracks[ti];
        long step = 0;  // the track's position, in steps from the loop's start
        const long lastStep = static_cast<long>(perBar) * std::max(song.bars, 1);
        for (const std::string& name : ParseArrangement(track.arrangement)) {
            // An arrangement longer than the loop is cut here; a shorter one leaves the rest of
            // its track silent.
            if (step >= lastStep) break;
            auto found = table.find(name);
            // A silent bar and an unknown name both take one bar, so the patterns after them keep
            // their place.
            if (name.empty() || found == table.end()) {
                step += perBar;
                continue;
            }
            std::vector<Step> steps = ParsePattern(found->second, track.root);
            for (size_t k = 0; k < steps.size(); ++k) {
                if (steps[k].notes.empty() || step + static_cast<long>(k) >= lastStep) continue;
                // "C4 - - ." holds for 3 steps, which at 0.125 s a step sounds for 0.375 * 0.95 =
                // 0.356 s. Holds are counted within this pattern only, so a "-" that opens the
                // next one does not lengthen the note.
                size_t held = 1;
                while (k + held < steps.size() && steps[k + held].hold) ++held;
                const size_t at = static_cast<size_t>(std::lround(static_cast<double>(step + static_cast<long>(k)) * stepSamples));
                // The note's own seed: the same piece always sounds the same.
                const uint64_t seed = (static_cast<uint64_t>(ti) << 40) ^ static_cast<uint64_t>(step + static_cast<long>(k));
                // Adding the note number gives the notes of one chord different seeds.
                for (int note : steps[k].notes)
                    PlayNote(track.instrument, NoteFrequency(static_cast<float>(note + track.transpose)), steps[k].velocity,
                             stepSeconds * static_cast<float>(held) * 0.95f, rate, seed + static_cast<uint64_t>(note),
                             mix.data() + at, mix.size() - at);
            }
            // A pattern takes whole bars.
            long bars = std::max<long>(1, (static_cast<long>(steps.size()) + perBar - 1) / perBar);
            // Rounded up: 20 steps at 16 to the bar take 2 bars, and an empty pattern still takes
            // 1.
            step += bars * perBar;
        }
    }
    // Folded before the echo, so that the echo also repeats the tails laid over the start.
    FoldLoop(mix, loop, false);

    // The echo runs round the loop a few times, so the repeats at the start are those of the end.
    if (song.echo > 0 && loop > 0) {
        const size_t delay = std::clamp<size_t>(static_cast<size_t>(song.echoSteps * stepSamples), 1, loop - 1);
        const float feedback = std::min(song.echo, 0.6f);
        std::vector<float> wet(loop, 0.0f);
        for (int pass = 0; pass < 4; ++pass)
            for (size_t i = 0; i < loop; ++i) {
                // On the first pass the end of wet is still empty; later passes read there what
                // the pass before left. With feedback 0.5 a sound returns at 0.5, 0.25, 0.125 and
                // so on, and half of that is mixed in.
                float back = wet[(i + loop - delay) % loop];
                wet[i] = feedback * (mix[(i + loop - delay) % loop] + back);
            }
        for (size_t i = 0; i < loop; ++i) mix[i] += 0.5f * wet[i];
    }

    // Level: the loop's RMS to the piece's loudness, and a soft ceiling under 0.9.
    double sum = 0;
    for (float v : mix) sum += static_cast<double>(v) * v;
    const float rms = loop ? static_cast<float>(std::sqrt(sum / static_cast<double>(loop))) : 0.0f;
    // A silent loop gets gain 0, which avoids dividing by zero.
    const float gain = rms > 0 ? std::clamp(song.loudness, 0.0f, 1.0f) / rms : 0.0f;
    constexpr float kCeiling = 0.89f;
    // Quiet samples pass almost unchanged and loud ones bend towards the ceiling: after the gain,
    // 0.2 becomes about 0.197 and 2.0 about 0.87.
    for (float& v : mix) v = kCeiling * std::tanh(v * gain / kCeiling);
    return mix;
}

std::vector<int16_t> ToPcm(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

namespace {
// The transparent comparison (std::less<>) is what lets AmbienceClip search with a string_view.
std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}
}  // namespace

AudioClipPtr SongClip(const Song& song) {
    AudioClipPtr& slot = Cache()[song.name];
    // The song is captured by value, since rendering may come after the caller's song is gone.
    // Once a name is taken, a changed song under it still gets the first clip.
    if (!slot) slot = std::make_shared<AudioClip>(song.name, std::max(song.sampleRate, 1), LoopSamples(song), [song] {
        return ToPcm(Render(song));
    });
    return slot;
}

AudioClipPtr AmbienceClip(std::string_view name, Ambience kind, float seconds, uint64_t seed, int sampleRate) {
    auto& cache = Cache();
    // Only the name is compared: kind, length, seed and rate count just for the first call.
    if (auto found = cache.find(name); found != cache.end() && found->second) return found->second;
    AudioClipPtr& slot = cache[std::string(name)];
    const int rate = std::max(sampleRate, 1);
    const size_t count = static_cast<size_t>(std::max(1.0f, seconds) * static_cast<float>(rate));
    slot = std::make_shared<AudioClip>(std::string(name), rate, count, [=] {
        return ToPcm(RenderAmbience(kind, seconds, rate, seed));
    });
    return slot;
}

}  // namespace sk::music
