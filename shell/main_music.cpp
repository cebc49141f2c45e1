// "s_MainMusic": a warm piece in A minor at 112 beats a minute, 32 bars (about 69 s) over
// Am F C G. Intro on pad and plucked arpeggio, a first tune, a brighter second tune with the
// full kit, the first tune again on lead and bell, and a quiet bar run that leads back in.
#include "shell/main_music.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/music_track.h"
#include "platform/scene/game_object.h"
#include "shell/dont_destroy_on_load_script.h"

namespace sk::shell {

// The lambda runs on the first call only and the static keeps its result, so the returned
// reference stays valid and later calls rebuild nothing.
const music::Song& MainMusicSong() {
    using music::Voice;
    static const music::Song song = [] {
        music::Song s;
        s.name = "mainMusic";
        s.bpm = 112;
        s.bars = 32;
        s.echo = 0.3f;
        s.echoSteps = 3;
        s.loudness = 0.16f;
        // The chord, arpeggio, bass and drum patterns hold 16 steps, one bar; m1 and m2 hold 64,
        // four bars. Spaces part the steps, so a tune's literal that is followed by another must
        // end in one: without it the last "-" would run into the next note as "-C5".
        s.patterns = {
            {"pAm", "A3+C4+E4 - - - - - - - - - - - - - - -"},
            {"pF", "F3+A3+C4 - - - - - - - - - - - - - - -"},
            {"pC", "G3+C4+E4 - - - - - - - - - - - - - - -"},
            {"pG", "G3+B3+D4 - - - - - - - - - - - - - - -"},
            {"aAm", "A4 . E5 . C5 . E5 . A4 . E5 . C5 . B4 ."},
            {"aF", "F4 . C5 . A4 . C5 . F4 . C5 . A4 . G4 ."},
            {"aC", "E4 . G4 . C5 . G4 . E4 . G4 . C5 . D5 ."},
            {"aG", "D4 . G4 . B4 . G4 . D4 . G4 . B4 . A4 ."},
            {"bAm", "A2 - . A2 . . A2 . A2 - . . E2 . G2 ."},
            {"bF", "F2 - . F2 . . F2 . F2 - . . C3 . E2 ."},
            {"bC", "C3 - . C3 . . C3 . C3 - . . G2 . B2 ."},
            {"bG", "G2 - . G2 . . G2 . G2 - . . D3 . F#2 ."},
            // The first tune, four bars.
            {"m1", "E5 - - - D5 - C5 - B4 - C5 - D5 - - - "
                   "C5 - - - A4 - - - . . A4 C5 F5 - E5 - "
                   "E5 - - - D5 - C5 - G4 - - - . . G4 A4 "
                   "B4 - - - C5 - D5 - B4 - - - G4 - . ."},
            // The second, higher and busier.
            {"m2", "A5 - G5 - E5 - - - C5 - D5 - E5 - - - "
                   "F5 - E5 - C5 - - - A4 - C5 - F5 - - - "
                   "G5 - E5 - C5 - E5 - G5 - - - A5 - G5 - "
                   "D5 - - - B4 - - - D5 - E5 - D5 - B4 -"},
            {"k", "x . . . . . . . x . x . . . . ."},
            {"k2", "x . . . . . x . x . . . . . x ."},
            {"sn", ". . . . x . . . . . . . x . . x'"},
            {"h", ". . x . . . x . . . x . . . x ."},
            {"h16", "x' . x x' . x' x . x' . x x' . x' x ."},
        };
        // Appends to s through the reference capture, so the tracks keep the order of the calls
        // below. Every arrangement adds up to the 32 of s.bars; keep that sum when changing one.
        auto track = [&](Voice v, float volume, float brightness, music::NoteEnvelope env, const std::string& arr,
                         float detune = 0, float vibrato = 0) {
            music::Track t;
            t.instrument = {v, env, volume, brightness, detune, vibrato};
            t.arrangement = arr;
            s.tracks.push_back(t);
        };
        // The trailing space keeps the last name of one round apart from the first of the next
        // when the string is repeated.
        const std::string chords = "pAm pF pC pG ";
        std::string pad, arp, bass;
        for (int i = 0; i < 8; ++i) pad += chords;
        // 12 bars, 8 of rest and 12 more make 32. The rest covers bars 13 to 20, where the lead
        // plays m2.
        arp = "aAm aF aC aG aAm aF aC aG aAm aF aC aG _*8 aAm aF aC aG aAm aF aC aG aAm aF aC aG";
        bass = "_*4 ";
        for (int i = 0; i < 7; ++i) bass += "bAm bF bC bG ";
        track(Voice::Pad, 0.22f, 0.35f, {0.5f, 0.6f, 0.8f, 0.8f}, pad, 12);
        track(Voice::Pluck, 0.22f, 0.5f, {0, 0, 1, 0.15f}, arp);
        track(Voice::Bass, 0.42f, 0.35f, {0.005f, 0.2f, 0.6f, 0.06f}, bass);
        // Each m1 or m2 counts four bars: 4 + 6 * 4 + 4 = 32.
        track(Voice::Lead, 0.3f, 0.4f, {0.02f, 0.2f, 0.65f, 0.15f}, "_*4 m1 m1 m2 m2 m1 m1 _*4", 7, 0.15f);
        track(Voice::Bell, 0.16f, 0.35f, {0, 0, 1, 0.3f}, "_*20 m1 m1 _*4");
        // k2 takes bars 13 to 20, the same stretch as m2 in the lead and h16 in the hat.
        track(Voice::Kick, 0.7f, 0.5f, {}, "_*4 k*8 k2*8 k*8 _*4");
        track(Voice::Snare, 0.35f, 0.5f, {}, "_*12 sn*16 _*4");
        track(Voice::ClosedHat, 0.16f, 0.5f, {}, "_*2 h*10 h16*8 h*8 h*4");
        return s;
    }();
    return song;
}

AudioClipPtr MainMusicClip() { return music::SongClip(MainMusicSong()); }

void PlaceMainMusic() {
    // The search includes inactive objects, so a switched-off one still counts and no second copy
    // is made beside it.
    if (GameObject::FindIncludingInactive(kMainMusicName)) return;
    GameObject* music = GameObject::Create(kMainMusicName);
    auto* source = music->AddComponent<AudioSource>();
    source->clip = MainMusicClip();
    source->loop = true;
    source->volume = 0.35f;
    music->AddComponent<MusicTrack>()->standIn = true;
    music->AddComponent<DontDestroyOnLoadScript>();
}

}  // namespace sk::shell
