// Writes the game's music and ambience loops as WAV files, to listen to them or measure them
// (sox stats, spectrograms) without playing the game:
//   build/bench/music_render OUT_DIR
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "arena/content/battle_music.h"
#include "duel/duel_music.h"
#include "platform/audio/sequencer.h"
#include "shell/main_music.h"

namespace {

// Writes the clip as one channel of 16-bit PCM, two bytes a sample. The lambdas copy integers
// straight from memory, so the header is little-endian, as WAV requires, on a little-endian host.
bool WriteWav(const std::string& path, const sk::AudioClip& clip) {
    const std::vector<int16_t>& s = clip.samples();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2), rate = static_cast<uint32_t>(clip.sampleRate());
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36. A clip of 1000 samples holds 2000 bytes and gives 2036.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::fwrite(s.data(), 2, s.size(), f);
    // Closing flushes what is still buffered, so a failure at that point also makes the result
    // false.
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    using sk::music::Ambience;
    // The folder must already exist, since fopen creates files but no directories.
    const std::string dir = argv[1];
    const std::vector<std::pair<std::string, sk::AudioClipPtr>> clips{
        {"s_MainMusic", sk::shell::MainMusicClip()},
        {"s_agressive", sk::music::SongClip(sk::arena::BattleMusicSong())},
        {"duel", sk::music::SongClip(sk::duel::DuelMusicSong())},
        {"duel_survival", sk::music::SongClip(sk::duel::SurvivalMusicSong())},
        {"ambient_wind", sk::arena::AmbienceClipOf(Ambience::Wind)},
        {"ambient_crowd", sk::arena::AmbienceClipOf(Ambience::Crowd)},
        {"ambient_machinery", sk::arena::AmbienceClipOf(Ambience::Machinery)},
    };
    int failures = 0;
    for (const auto& [name, clip] : clips) {
        const std::string path = dir + "/" + name + ".wav";
        if (!WriteWav(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            // One failed file doesn't stop the rest; it only turns the exit status to 1.
            ++failures;
            continue;
        }
        std::printf("%s %.1f s\n", path.c_str(), clip->length());
    }
    return failures ? 1 : 0;
}
