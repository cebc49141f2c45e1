// The duel's two pieces.
// Duel: D minor at 128 beats a minute, 36 bars (67.5 s) over Dm Bb F C, a swinging bass, a
// bell riff, a proud lead tune and a half-time middle.
// Survival: C minor at 150, 44 bars (about 70 s) over Cm Ab Eb Bb / Cm Ab G, pounding toms
// and sixteenth hats, a pluck ostinato and a lead that climbs.
#include "duel/duel_music.h"

#include "arena/content/battle_music.h"
#include "duel/sound_player.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_track.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace sk::duel {
namespace {
using music::Voice;

// Appends one instrument and the bars it plays. An arrangement is a list of pattern names
// separated by spaces, where _ is a silent bar and *N repeats a bar N times. In both songs each
// track's bars add up to s.bars, so a change to one section has to be made in every track.
void AddTrack(music::Song& s, Voice v, float volume, float brightness, music::NoteEnvelope env, const std::string& arr,
              float detune = 0, float vibrato = 0, int root = 36) {
    music::Track t;
    t.instrument = {v, env, volume, brightness, detune, vibrato};
    t.arrangement = arr;
    t.root = root;
    s.tracks.push_back(t);
}

// The space after each copy lets the result be joined straight to the next names: Repeat("o oAb",
// 2) gives "o oAb o oAb ".
std::string Repeat(const std::string& bars, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += bars + " ";
    return out;
}
}  // namespace

const music::Song& DuelMusicSong() {
    // Built once, on the first call; later calls return the same object, so the reference stays
    // good for callers that hold on to it.
    static const music::Song song = [] {
        music::Song s;
        s.name = "duelMusic";
        s.bpm = 128;
        s.bars = 36;
        s.echo = 0.28f;
        s.echoSteps = 3;
        s.loudness = 0.19f;
        // A bar is sixteen steps. The tunes m1 and m2 have 64, so one mention of either fills four
        // bars of an arrangement.
        s.patterns = {
            {"pDm", "D3+F3+A3 - - - - - - - - - - - - - - -"},
            {"pBb", "D3+F3+Bb3 - - - - - - - - - - - - - - -"},
            {"pF", "C3+F3+A3 - - - - - - - - - - - - - - -"},
            {"pC", "C3+E3+G3 - - - - - - - - - - - - - - -"},
            {"bDm", "D2 - . D2 A2 . D3 . D2 - . D2 C3 . A2 ."},
            {"bBb", "Bb1 - . Bb1 F2 . Bb2 . Bb1 - . Bb1 A2 . F2 ."},
            {"bF", "F2 - . F2 C3 . F3 . F2 - . F2 E3 . C3 ."},
            {"bC", "C2 - . C2 G2 . C3 . C2 - . C2 Bb2 . G2 ."},
            {"half", "D2 - - - - - - - A1 - - - - - - -"},
            {"rDm", "D5 . A4 . F5 . A4 . D5 . A4 . E5 . F5 ."},
            {"rBb", "D5 . Bb4 . F5 . Bb4 . D5 . Bb4 . C5 . D5 ."},
            {"rF", "C5 . A4 . F5 . A4 . C5 . A4 . G5 . F5 ."},
            {"rC", "C5 . G4 . E5 . G4 . C5 . G4 . D5 . E5 ."},
            {"m1", "A4 - - - D5 - - - E5 - F5 - E5 - D5 - "
                   "F5 - - - D5 - Bb4 - - - . . D5 - F5 - "
                   "A5 - - - G5 - F5 - C5 - - - F5 - A5 - "
                   "G5 - - - F5 - E5 - C5 - - - . . . ."},
            {"m2", "D6 - - - C6 - A5 - F5 - G5 - A5 - - - "
                   "Bb5 - - - A5 - F5 - D5 - - - F5 - G5 - "
                   "A5 - - - C6 - - - A5 - G5 - F5 - - - "
                   "E5 - - - G5 - - - C5 - D5 - E5 - - -"},
            {"k", "x . . . . . . . x . . x . . . ."},
            {"kh", "x . . . . . . . . . . . . . . ."},
            {"sn", ". . . . x . . . . . . . x . . ."},
            {"snh", ". . . . . . . . x . . . . . . ."},
            {"h", "x . x' x x . x' x x . x' x x . x' x"},
            {"roll", ". . . . . . . . x' x' x x x x x! x!"},
        };
        // Spells out the four-bar chord loop for one part: over("b") gives "bDm bBb bF bC ".
        // Pattern names used this way must stay prefix plus chord.
        auto over = [&](const char* prefix) {
            std::string out;
            for (const char* c : {"Dm", "Bb", "F", "C"}) out += std::string(prefix) + c + " ";
            return out;
        };
        // Intro 4, A 8, B 8, half-time 8, A' 8.
        AddTrack(s, Voice::Pad, 0.2f, 0.4f, {0.4f, 0.5f, 0.8f, 0.6f}, Repeat(over("p"), 9), 12);
        // Silent in the intro, then 16 bars of chords for A and B, 8 of half-time and 8 for the
        // return: 4 + 16 + 8 + 8 = 36.
        AddTrack(s, Voice::Bass, 0.45f, 0.45f, {0.004f, 0.15f, 0.6f, 0.05f},
                 "_*4 " + Repeat(over("b"), 4) + "half*8 " + Repeat(over("b"), 2));
        // The riff carries the intro and A, rests under B, comes back for the half-time bars and
        // rests again: 12 + 8 + 8 + 8 = 36.
        AddTrack(s, Voice::Bell, 0.2f, 0.45f, {0, 0, 1, 0.25f}, Repeat(over("r"), 3) + "_*8 " + Repeat(over("r"), 2) + "_*8");
        // A is m1 twice and B is m2 twice; the half-time bars have no lead, and the return plays
        // each tune once.
        AddTrack(s, Voice::Lead, 0.3f, 0.45f, {0.015f, 0.2f, 0.65f, 0.14f}, "_*4 m1 m1 m2 m2 _*8 m1 m2", 8, 0.18f);
        // The single silent bar is number 28, where the snare's roll leads back into the full
        // beat.
        AddTrack(s, Voice::Kick, 0.78f, 0.5f, {}, "_*2 kh kh k*16 kh*7 _ k*8");
        // The roll falls on bars 4 and 28, the last ones before A and before its return.
        AddTrack(s, Voice::Snare, 0.38f, 0.5f, {}, "_*3 roll sn*16 snh*7 roll sn*8");
        AddTrack(s, Voice::ClosedHat, 0.15f, 0.5f, {}, "_*4 h*16 _*8 h*8");
        return s;
    }();
    return song;
}

const music::Song& SurvivalMusicSong() {
    static const music::Song song = [] {
        music::Song s;
        s.name = "survivalMusic";
        s.bpm = 150;
        s.bars = 44;
        s.echo = 0.2f;
        s.echoSteps = 2;
        s.loudness = 0.2f;
        s.patterns = {
            {"pCm", "C3+Eb3+G3 - - - - - - - - - - - - - - -"},
            {"pAb", "C3+Eb3+Ab3 - - - - - - - - - - - - - - -"},
            {"pEb", "Bb2+Eb3+G3 - - - - - - - - - - - - - - -"},
            {"pBb", "Bb2+D3+F3 - - - - - - - - - - - - - - -"},
            {"pG", "B2+D3+G3 - - - - - - - - - - - - - - -"},
            {"bCm", "C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 Eb2 F2 G2 Bb2"},
            {"bAb", "Ab1 Ab1 Ab2 Ab1 Ab1 Ab1 Ab2 Ab1 Ab1 Ab1 Ab2 Ab1 C2 Eb2 G2 Ab2"},
            {"bEb", "Eb2 Eb2 Eb3 Eb2 Eb2 Eb2 Eb3 Eb2 Eb2 Eb2 Eb3 Eb2 G2 Bb2 Eb3 D3"},
            {"bBb", "Bb1 Bb1 Bb2 Bb1 Bb1 Bb1 Bb2 Bb1 Bb1 Bb1 Bb2 Bb1 D2 F2 Bb2 B2"},
            {"bG", "G1 G1 G2 G1 G1 G1 G2 G1 G1 G1 G2 G1 B1 D2 F2 G2"},
            {"o", "C5 G4 Eb5 G4 C5 G4 Eb5 G4 C5 G4 Eb5 G4 D5 G4 Eb5 G4"},
            {"oAb", "C5 Ab4 Eb5 Ab4 C5 Ab4 Eb5 Ab4 C5 Ab4 Eb5 Ab4 Bb4 Ab4 G4 Ab4"},
            {"m1", "G5 - - - - - Eb5 - F5 - G5 - - - Ab5 - "
                   "G5 - - - Eb5 - - - C5 - - - Eb5 - F5 - "
                   "G5 - - - Bb5 - - - Ab5 - G5 - F5 - Eb5 - "
                   "D5 - - - Bb4 - - - D5 - Eb5 - F5 - D5 -"},
            {"m2", "C6 - - - Bb5 - G5 - Ab5 - - - G5 - Eb5 - "
                   "C6 - - - Eb6 - - - D6 - C6 - Ab5 - - - "
                   "G5 - - - Bb5 - Eb6 - D6 - - - Bb5 - G5 - "
                   "B5 - - - D6 - - - G6 - - - F6 - D6 -"},
            {"k", "x . . . x . . . x . . . x . . ."},
            {"k2", "x . . x x . . . x . . x x . x ."},
            {"sn", ". . . . x . . . . . . . x . . ."},
            {"h", "x x' x x' x x' x x' x x' x x' x x' x x"},
            {"t", "x . x . . x . x x . x . . x x x"},
            {"t2", "x x x . x x x . x x x x x! x! x! x!"},
        };
        // Intro 4 (ostinato and toms), A 16, B 16, outro 8.
        const std::string four = "Cm Ab Eb Bb", turn = "Cm Ab G G";
        // Puts the prefix before each chord of a list split at spaces: over("b", "Cm Ab G G")
        // gives "bCm bAb bG bG ".
        auto over = [&](const char* prefix, const std::string& chords) {
            std::string out, c;
            // The added space flushes the last chord, which would otherwise be lost. A doubled
            // space in the list would produce a bare prefix, which names no pattern.
            for (char ch : chords + " ") {
                // The comma keeps both steps under the if, so c is empty again before the next
                // chord's letters arrive.
                if (ch == ' ') out += std::string(prefix) + c + " ", c.clear();
                else c += ch;
            }
            return out;
        };
        // Eight bars, four of each chord row; five passes after a four-bar intro make the song's
        // 44.
        const std::string eight = over("p", four) + over("p", turn);
        const std::string bass8 = over("b", four) + over("b", turn);
        AddTrack(s, Voice::Pad, 0.16f, 0.5f, {0.15f, 0.4f, 0.75f, 0.3f}, "pCm pAb pCm pAb " + Repeat(eight, 5), 15);
        AddTrack(s, Voice::Bass, 0.44f, 0.6f, {0.002f, 0.08f, 0.5f, 0.03f}, "_*4 " + Repeat(bass8, 5));
        // The ostinato runs for 24 bars, is silent from bar 25 to bar 40 and returns for the last
        // four.
        AddTrack(s, Voice::Pluck, 0.2f, 0.65f, {0, 0, 1, 0.06f}, Repeat("o oAb", 12) + "_*16 o oAb o oAb");
        // The lead waits out the intro and the first half of A, plays six four-bar tunes up to bar
        // 36 and is silent in the outro.
        AddTrack(s, Voice::Lead, 0.28f, 0.6f, {0.008f, 0.12f, 0.7f, 0.08f}, "_*12 m1 m1 m2 m2 m1 m2 _*8", 9, 0.22f);
        // The busier k2 closes each group of eight, in bars 12, 20, 28 and 36; the kick drops out
        // for the last four bars.
        AddTrack(s, Voice::Kick, 0.8f, 0.5f, {}, "_*4 k*7 k2 k*7 k2 k*7 k2 k*7 k2 k*4 _*4");
        AddTrack(s, Voice::Clap, 0.32f, 0.5f, {}, "_*4 sn*36 _*4");
        AddTrack(s, Voice::ClosedHat, 0.14f, 0.5f, {}, "_*2 h*42");
        // The fill t2 lands on bars 4, 20, 28, 36 and 40, each the last before a change in the
        // parts. The two zeros only repeat the defaults, to reach the root argument.
        AddTrack(s, Voice::Tom, 0.4f, 0.5f, {}, "t*3 t2 _*15 t2 _*7 t2 _*7 t2 t*3 t2 _*4", 0, 0, 43);
        return s;
    }();
    return song;
}

music::Ambience MapAmbience(int index) {
    if (index < 0) return music::Ambience::Machinery;  // the survival course's traps and saws
    // Open skies blow; the green and grey maps are works and yards; the dusk maps have a crowd.
    switch (index) {
        case 1: case 2: case 4: case 6: case 7: case 9: case 15: case 16: case 23: case 27: case 28: case 31:
            return music::Ambience::Wind;
        case 3: case 5: case 10: case 12: case 14: case 20: case 24: case 25:
            return music::Ambience::Machinery;
        // Indexes not listed above, such as 0 and 8, get the crowd, and so will a new map until it
        // is given a case.
        default:
            return music::Ambience::Crowd;
    }
}

void PlaceDuelMusic(bool survival) {
    AudioClipPtr piece = music::SongClip(survival ? SurvivalMusicSong() : DuelMusicSong());
    // When the piece is carried on, creating another source would play it twice. The name passed
    // here is the one the object gets below.
    if (MusicTrack::Continue(piece, MusicTrack::Layer::Music, "SoundMusic")) return;  // a new round plays on
    GameObject* g = GameObject::Create("SoundMusic");
    auto* source = g->AddComponent<AudioSource>();
    source->clip = piece;
    source->loop = true;
    source->volume = 0.35f;
    g->AddComponent<SoundMusic>();
    g->AddComponent<MusicTrack>();
}

void PlaceDuelAmbience(int index) {
    AudioClipPtr air = arena::AmbienceClipOf(MapAmbience(index));
    // Leaves before BeginBuild, so the build opened below is closed on every path that opens it.
    if (MusicTrack::Continue(air, MusicTrack::Layer::Ambience, "s_ambient")) return;
    // Placed once the map is drawn, after the scene's build: its parts wake together.
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    GameObject* g = GameObject::Create("s_ambient");
    auto* source = g->AddComponent<AudioSource>();
    source->clip = air;
    source->loop = true;
    // Well under the music's 0.35, which keeps the background sound behind the tune.
    source->volume = 0.1f;
    // Set before EndBuild, so the track already has its layer when it wakes; the music's track
    // above keeps the component's default.
    g->AddComponent<MusicTrack>()->layer = MusicTrack::Layer::Ambience;
    engine.EndBuild();
}

}  // namespace sk::duel
