#include "duel/maps/map_names.h"

#include <array>

#include "duel/maps/map_index.h"

namespace sk::duel::maps {
namespace {
// By map index, each after what its layout shows.
const std::array<const char*, kMapCount> kNames{{
    "Dusk Plateau",    // 0  Map1
    "Sky Islands",     // 1  Map2
    "Green Hills",     // 2  Map3
    "Forest Floor",    // 3  Map4
    "Crate Bridge",    // 4  Map5
    "Three Pillars",   // 5  Map16
    "Trampolines",     // 6  Map7
    "Green Valley",    // 7  Map8
    "Neon Stage",      // 8  Map9
    "Stone Stairs",    // 9  Map10
    "Crate Tower",     // 10 Map11
    "Lava Islands",    // 11 Map12
    "Spike Gap",       // 12 Map13
    "Spike Ends",      // 13 Map17
    "Factory",         // 14 Map15
    "Moonlit Field",   // 15 Map6
    "Brick Box",       // 16 Map14
    "Temple Ruins",    // 17 Map18
    "Frozen Lake",     // 18 Map19
    "Red Canyon",      // 19 Map20
    "Bounce Stage",    // 20 Map21
    "Random",          // 21
    "Bomb Arena",      // 22 Map22, the health-bar map
    "Three Tiers",     // 23 Map23
    "Floating Slabs",  // 24 Map24
    "Tunnel",          // 25 Map25
    "Spring Meadow",   // 26 Map26
    "Twin Towers",     // 27 Map27
    "Cloud Isles",     // 28 Map28
    "The Ridge",       // 29 Map29
    "Lava Pits",       // 30 Map31
    "Sandstone Arch",  // 31 Map30
}};
}  // namespace

const char* MapName(int index) {
    return index >= 0 && index < kMapCount ? kNames[static_cast<size_t>(index)] : "";
}

}  // namespace sk::duel::maps
