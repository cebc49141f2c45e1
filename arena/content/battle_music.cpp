// "s_agressive": E minor at 140 beats a minute, 40 bars (about 69 s) over Em C G D with a
// B-major turn. Eighth-note bass and four-on-the-floor kick all through; a stabbing riff, a
// lead tune in two halves, a break on toms, bass and riff, then the tune an octave up.
#include "arena/content/battle_music.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/music_track.h"
#include "platform/scene/game_object.h"

namespace sk::arena {

// The lambda fills the function-local static on the first call, and the song is then kept for the
// life of the program, so the returned reference stays valid and later calls build nothing.
const music::Song& BattleMusicSong() {
    using music::Voice;
    static const music::Song song = [] {
        music::Song s;
        s.name = "battleMusic";
        s.bpm = 140;
        s.bars = 40;
        s.echo = 0.22f;
        s.echoSteps = 3;
        s.loudness = 0.2f;
        // A bar is sixteen steps, and neighbouring string literals join into one pattern. The
        // tunes m1 and m2 hold four lines of sixteen, so each fills 4 bars where the other
        // patterns fill 1. A step added or dropped shifts the rest of its pattern against the
        // beat.
        s.patterns = {
            {"pEm", "E3+G3+B3 - - - - - - - - - - - - - - -"},
            {"pC", "E3+G3+C4 - - - - - - - - - - - - - - -"},
            {"pG", "D3+G3+B3 - - - - - - - - - - - - - - -"},
            {"pD", "D3+F#3+A3 - - - - - - - - - - - - - - -"},
            {"pB", "D#3+F#3+B3 - - - - - - - - - - - - - - -"},
            {"bEm", "E2 . E2 E3 E2 . E2 E3 E2 . E2 E3 E2 . D3 E3"},
            {"bC", "C2 . C2 C3 C2 . C2 C3 C2 . C2 C3 C2 . B2 C3"},
            {"bG", "G2 . G2 G3 G2 . G2 G3 G2 . G2 G3 G2 . F#2 G2"},
            {"bD", "D2 . D2 D3 D2 . D2 D3 D2 . D2 D3 D2 . A2 D3"},
            {"bB", "B1 . B1 B2 B1 . B1 B2 B1 . B1 B2 D#2 . F#2 B2"},
            {"rEm", "E5! . . E5 . . G5 . . E5 . . D5 . B4 ."},
            {"rC", "E5! . . E5 . . G5 . . E5 . . C5 . D5 ."},
            {"m1", "B4 - - - E5 - - - G5 - F#5 - E5 - D5 - "
                   "E5 - - - C5 - - - . . C5 D5 E5 - G5 - "
                   "D5 - - - B4 - - - G4 - B4 - D5 - G5 - "
                   "F#5 - - - E5 - D5 - A4 - - - . . . ."},
            {"m2", "G5 - F#5 - E5 - B4 - E5 - F#5 - G5 - A5 - "
                   "G5 - - - E5 - C5 - G4 - C5 - E5 - G5 - "
                   "B5 - A5 - G5 - D5 - G5 - - - B5 - - - "
                   "A5 - - - F#5 - - - D#5 - - - B4 - - -"},
            {"k", "x . . . x . . . x . . . x . . ."},
            {"kf", "x . . . x . . . x . . . x . x x"},
            {"cl", ". . . . x . . . . . . . x . . ."},
            {"h", "x' . x . x' . x . x' . x . x' . x x'"},
            {"oh", ". . x . . . x . . . x . . . x ."},
            {"t", "x . . x . . x . x . . x . x x x"},
            {"t2", ". . . . . . . . . . . . x x x x"},
        };
        // Appends one part to s.tracks, reaching the song by reference. The tom part passes zeros
        // for detune and vibrato just to reach root, the last parameter.
        auto track = [&](Voice v, float volume, float brightness, music::NoteEnvelope env, const std::string& arr,
                         float detune = 0, float vibrato = 0, int root = 36) {
            music::Track t;
            t.instrument = {v, env, volume, brightness, detune, vibrato};
            t.arrangement = arr;
            t.root = root;
            s.tracks.push_back(t);
        };
        // Sections of 8 bars: riff, tune, break, tune high, riff; every 4 bars Em C G D, the
        // last of each 8 turns on B.
        const std::string four = "Em C G D ", turn = "Em C G B ";
        // Turns "p" and "Em C G D " into "pEm pC pG pD ". A name is copied only when a space
        // follows it, so the trailing space in four and turn is needed: without it the last chord
        // would drop out and leave 3 bars.
        auto over = [](const std::string& prefix, const std::string& chords, int times) {
            std::string out;
            for (int i = 0; i < times; ++i) {
                size_t at = 0, next;
                while ((next = chords.find(' ', at)) != std::string::npos) {
                    out += prefix + chords.substr(at, next - at) + " ";
                    at = next + 1;
                }
            }
            return out;
        };
        std::string pad, bass;
        // Each pass adds 4 bars ending on D and 4 ending on B, so five passes name 40 patterns,
        // one for each bar of s.bars. Bass walks the same chords, which keeps the two parts in
        // harmony.
        for (int i = 0; i < 5; ++i) pad += over("p", four, 1) + over("p", turn, 1);
        for (int i = 0; i < 5; ++i) bass += over("b", four, 1) + over("b", turn, 1);
        track(Voice::Pad, 0.18f, 0.45f, {0.2f, 0.4f, 0.75f, 0.4f}, pad, 14);
        track(Voice::Bass, 0.46f, 0.55f, {0.003f, 0.1f, 0.5f, 0.04f}, bass);
        // The bars add up to the song's length: 8 of riff, 8 and 4 of rest, 4 of riff, 8 of rest,
        // 8 of riff, 40 in all. rEm falls on the Em and G bars, rC on the bar after each.
        track(Voice::Pluck, 0.26f, 0.7f, {0, 0, 1, 0.08f}, "rEm rC rEm rC rEm rC rEm rC _*8 _*4 rEm rC rEm rC _*8 rEm rC rEm rC rEm rC rEm rC");
        track(Voice::Lead, 0.28f, 0.55f, {0.01f, 0.15f, 0.7f, 0.1f}, "_*8 m1 m2 _*8 m1 m2 _*8", 10, 0.2f);
        // Rests for 24 bars, then doubles m1 and m2 with the part above at a lower volume and half
        // the detune.
        track(Voice::Lead, 0.16f, 0.6f, {0.01f, 0.15f, 0.7f, 0.1f}, "_*24 m1 m2 _*8", 5, 0.2f);
        track(Voice::Kick, 0.8f, 0.5f, {}, "k*7 kf k*7 kf _*4 k*3 kf k*7 kf k*7 kf");
        track(Voice::Clap, 0.34f, 0.5f, {}, "cl*16 _*8 cl*16");
        track(Voice::ClosedHat, 0.17f, 0.5f, {}, "h*16 _*4 h*4 h*16");
        track(Voice::OpenHat, 0.12f, 0.5f, {}, "_*8 oh*8 _*8 oh*8 _*8");
        // t2 strikes only in the last 4 of its 16 steps, so it works as a fill: in bar 8 before
        // the tune and in bar 32 before the closing riff.
        track(Voice::Tom, 0.42f, 0.5f, {}, "_*7 t2 _*8 t*3 t2 t*3 t2 _*7 t2 _*8", 0, 0, 45);
        return s;
    }();
    return song;
}

// Arenas 1 and 3 reach the default, as does a number outside 1 to 5.
music::Ambience ArenaAmbience(int arena) {
    switch (arena) {
        case 2: return music::Ambience::Crowd;      // the desert temple's stands
        case 4:                                     // the volcano forge
        case 5: return music::Ambience::Machinery;  // the city roofs' vents and fans
        default: return music::Ambience::Wind;      // the meadow, the ice cavern
    }
}

AudioClipPtr AmbienceClipOf(music::Ambience kind) {
    switch (kind) {
        case music::Ambience::Crowd: return music::AmbienceClip("ambienceCrowd", kind, 24, 11);
        case music::Ambience::Machinery: return music::AmbienceClip("ambienceMachinery", kind, 19.2f, 12);
        default: return music::AmbienceClip("ambienceWind", kind, 22, 13);
    }
}

// Each layer gets a new source only when MusicTrack::Continue returns false. When it returns true
// for the music, waitForLesson has no effect here, since it is read only for a new source.
void PlaceBattleSound(int arena, bool waitForLesson) {
    AudioClipPtr piece = music::SongClip(BattleMusicSong());
    if (!MusicTrack::Continue(piece, MusicTrack::Layer::Music, "s_agressive")) {
        GameObject* music = GameObject::Create("s_agressive");
        auto* source = music->AddComponent<AudioSource>();
        source->clip = piece;
        source->loop = true;
        source->volume = 0.35f;
        source->playOnAwake = !waitForLesson;
        music->AddComponent<MusicTrack>();
    }
    AudioClipPtr air = AmbienceClipOf(ArenaAmbience(arena));
    if (!MusicTrack::Continue(air, MusicTrack::Layer::Ambience, "s_ambient")) {
        GameObject* bed = GameObject::Create("s_ambient");
        auto* source = bed->AddComponent<AudioSource>();
        source->clip = air;
        source->loop = true;
        source->volume = 0.12f;
        // The ambience must name its layer, the same one asked for in Continue above; the music's
        // MusicTrack keeps the default.
        bed->AddComponent<MusicTrack>()->layer = MusicTrack::Layer::Ambience;
    }
}

}  // namespace sk::arena
