/*
 * Checks the path from song text to looped samples: parsing patterns and arrangements, playing
 * single notes, folding the ringing tail over the start of the loop and setting the level. Most
 * song tests share RingingSong, whose sound is still going when the loop ends, since that is where
 * a bad seam would show. JumpsOf turns the question of a click into two numbers that can be
 * compared. Rendering depends only on its inputs and the seed, which lets whole sample buffers be
 * compared for equality.
 */
#include "platform/audio/sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sk::music {
namespace {

constexpr int kRate = 8000;

// The largest step between neighbouring samples inside the loop, and the one across its seam.
struct Jumps {
    float inside = 0, seam = 0;
};
// A click is a step at the seam larger than the signal's ordinary steps, so both are measured on
// the same buffer. An empty buffer leaves both at 0.
Jumps JumpsOf(const std::vector<float>& s) {
    Jumps j;
    for (size_t i = 1; i < s.size(); ++i) j.inside = std::max(j.inside, std::fabs(s[i] - s[i - 1]));
    if (!s.empty()) j.seam = std::fabs(s.front() - s.back());
    return j;
}

// Two bars whose last note, a long pad chord, and the echo still sound as the loop ends.
Song RingingSong(float echo) {
    Song s;
    s.name = "test.ringing";
    s.bpm = 150;
    s.bars = 2;
    s.sampleRate = kRate;
    s.echo = echo;
    // Both patterns are 16 steps long and both arrangements play them twice, "a*2" and "k k" being
    // two spellings of the same thing, so the tracks end together on the second bar.
    s.patterns = {{"a", "C4 - . E4 . . G4 - . . . . . . A4 -"}, {"k", "x . . . x . . . x . . . x . . x"}};
    Track lead;
    lead.instrument = {Voice::Pad, {0.01f, 0.1f, 0.8f, 1.5f}, 0.5f, 0.5f, 10, 0};
    lead.arrangement = "a*2";
    Track kick;
    kick.instrument.voice = Voice::Kick;
    kick.arrangement = "k k";
    s.tracks = {lead, kick};
    return s;
}

TEST(Sequencer, LoopsWithoutAClick) {
    for (float echo : {0.0f, 0.4f}) {
        std::vector<float> s = Render(RingingSong(echo));
        // The tail must be folded in, not appended: the result is exactly one loop long however
        // long the last note rings.
        ASSERT_EQ(s.size(), LoopSamples(RingingSong(echo)));
        Jumps j = JumpsOf(s);
        // The ringing note crosses the seam: its end runs on into the loop's first samples.
        EXPECT_GT(std::fabs(s.back()), 0.01f) << echo;
        // Half of the largest inner step is a tight bound that the kick's sharp attack helps to
        // set. The ambiences below have no such attack and get the full inner step.
        EXPECT_LE(j.seam, j.inside * 0.5f) << "echo " << echo;
    }
    for (Ambience kind : {Ambience::Wind, Ambience::Crowd, Ambience::Machinery}) {
        std::vector<float> s = RenderAmbience(kind, 4, kRate, 3);
        ASSERT_EQ(s.size(), static_cast<size_t>(4 * kRate));
        Jumps j = JumpsOf(s);
        EXPECT_LE(j.seam, j.inside) << static_cast<int>(kind);
    }
}

TEST(Sequencer, FoldLoopLaysTheTailOverTheStart) {
    std::vector<float> added{1, 2, 3, 4, 10, 20, 30, 40, 50};
    FoldLoop(added, 4, false);
    // The loop is 4 long and the tail 5, so the tail wraps twice: 10 lands on index 0, and 50, at
    // index 8, lands there too, giving 1 + 10 + 50 = 61.
    EXPECT_EQ(added, (std::vector<float>{1 + 10 + 50, 2 + 20, 3 + 30, 4 + 40}));
    // Here the tail is 2 samples, so the blend covers indices 0 and 1 and index 2 is untouched.
    std::vector<float> blended{1, 1, 1, 1, 5, 5};
    FoldLoop(blended, 4, true);
    EXPECT_FLOAT_EQ(blended[0], 5);  // the continuation of the end...
    EXPECT_FLOAT_EQ(blended[2], 1);  // ...gives way to the start
    EXPECT_EQ(blended.size(), 4u);
}

TEST(Sequencer, RenderingIsRepeatableAndTheClipMadeOnce) {
    Song song = RingingSong(0.3f);
    EXPECT_EQ(Render(song), Render(song));
    AudioClipPtr a = SongClip(song), b = SongClip(song);
    // This compares pointers: the second call has to return the clip made by the first, not an
    // equal one.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->sampleCount(), LoopSamples(song));
    EXPECT_EQ(a->samples(), ToPcm(Render(song)));
    EXPECT_EQ(RenderAmbience(Ambience::Crowd, 2, kRate, 5), RenderAmbience(Ambience::Crowd, 2, kRate, 5));
    // Only the seed differs, which shows that it really reaches the noise.
    EXPECT_NE(RenderAmbience(Ambience::Crowd, 2, kRate, 5), RenderAmbience(Ambience::Crowd, 2, kRate, 6));
}

TEST(Sequencer, LevelStaysUnderTheCeiling) {
    Song loud = RingingSong(0.5f);
    loud.loudness = 0.9f;  // asks for far more than fits
    float peak = 0;
    for (float v : Render(loud)) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 0.891f);  // -1 dBFS
    EXPECT_GT(peak, 0.5f);
}

TEST(Sequencer, ReadsPatternAndArrangementText) {
    std::vector<Step> p = ParsePattern("C4 F#3 | Bb2! A3+C4+E4 - . x zz E4'", 40);
    // Ten words but nine steps, because the bar line is only for the reader and takes no time.
    ASSERT_EQ(p.size(), 9u);
    EXPECT_EQ(p[0].notes, std::vector<int>{60});
    // C4 is 60, so C3 is 48 and F#3 is six semitones above it, 54; Bb2 is 36 + 10 = 46.
    EXPECT_EQ(p[1].notes, std::vector<int>{54});
    EXPECT_EQ(p[2].notes, std::vector<int>{46});
    EXPECT_FLOAT_EQ(p[2].velocity, 1.0f);
    EXPECT_EQ(p[3].notes, (std::vector<int>{57, 60, 64}));
    EXPECT_TRUE(p[4].hold);
    EXPECT_TRUE(p[5].notes.empty());
    // An "x" has no pitch of its own and takes the default note passed to ParsePattern, 40.
    EXPECT_EQ(p[6].notes, std::vector<int>{40});
    EXPECT_TRUE(p[7].notes.empty());  // not a note: a rest
    EXPECT_EQ(p[8].notes, std::vector<int>{64});
    EXPECT_LT(p[8].velocity, 0.8f);
    // "_" keeps its place as an empty name, a bar of silence, while a repeat count of 0 drops the
    // entry altogether.
    EXPECT_EQ(ParseArrangement("a*2 _ b c*0"), (std::vector<std::string>{"a", "a", "", "b"}));
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
}

TEST(Sequencer, NotesStartSilentAndStayInTune) {
    for (Voice v : {Voice::Lead, Voice::Pluck, Voice::Pad, Voice::Bass, Voice::Bell, Voice::Kick, Voice::Snare,
                    Voice::ClosedHat, Voice::OpenHat, Voice::Clap, Voice::Tom}) {
        Instrument inst;
        inst.voice = v;
        // Ten spare samples follow the length that NoteLength promises, so the last one stays 0
        // unless the voice writes past its end.
        std::vector<float> out(NoteLength(inst, 0.3f, 44100) + 10, 0.0f);
        PlayNote(inst, 220, 1, 0.3f, 44100, 1, out.data(), out.size());
        // Exact equality is meant: a first sample other than 0 would be a click at each note.
        EXPECT_EQ(out[0], 0.0f) << static_cast<int>(v);
        float peak = 0;
        for (float x : out) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.05f) << static_cast<int>(v);
        EXPECT_EQ(out.back(), 0.0f) << "sounds past its length: " << static_cast<int>(v);
    }
    // A sine-like bell at 440 Hz crosses zero about 880 times a second.
    Instrument bell;
    bell.voice = Voice::Bell;
    bell.brightness = 0;
    std::vector<float> out(kRate / 2, 0.0f);
    PlayNote(bell, 440, 1, 0.5f, kRate, 1, out.data(), out.size());
    int crossings = 0;
    // Zero counts as not negative, so a sample that lands exactly on the axis is not counted
    // twice. The buffer is half a second, hence 440 crossings and not 880.
    for (size_t i = 1; i < out.size(); ++i) crossings += (out[i - 1] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 440, 30);
}

}  // namespace
}  // namespace sk::music
