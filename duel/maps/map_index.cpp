/*
 * Looks up a map's template, sky colours and extras in a constant table by index.
 */
#include "duel/maps/map_index.h"

#include <array>

namespace sk::duel::maps {
namespace {
using E = Extras;
constexpr Color kBlueSky{0.235f, 0.235f, 0.980f}, kPaleSky{0.784f, 0.784f, 0.824f};
constexpr Color kDusk{0.161f, 0.133f, 0.133f}, kRose{0.784f, 0.588f, 0.588f};
constexpr Color kGreen{0.196f, 0.549f, 0.196f}, kGrey{0.392f, 0.392f, 0.392f};
constexpr Color kWine{0.235f, 0.118f, 0.196f}, kDustyRose{0.588f, 0.392f, 0.392f};

// A row's position is its index, and it need not match the template's number: index 5 is Map16, 15
// is Map6, 30 is Map31 and 31 is Map30. Inserting or moving a row changes what the indices after
// it mean, and the row without a name must stay at 21, the random index. Rows with no fourth value
// get Extras::None.
const std::array<MapEntry, kMapCount> kIndex{{
    {"Map1", kDusk, kRose},
    {"Map2", kBlueSky, {0.588f, 0.588f, 0.627f}, E::CloudsAndSun},
    {"Map3", kBlueSky, kPaleSky, E::CloudsSunMoved},
    {"Map4", kGreen, kGrey},
    {"Map5", kBlueSky, kPaleSky, E::CloudsSunMoved},
    {"Map16", {0.7f, 0.7f, 0.7f}, {0.4f, 0.4f, 0.8f}},
    {"Map7", kBlueSky, kPaleSky, E::CloudsSunMoved},
    {"Map8", {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, E::CloudsSunMoved},
    {"Map9", {0.067f, 0.196f, 0.824f}, {0.784f, 0.392f, 0.824f}},
    {"Map10", kBlueSky, kPaleSky, E::CloudsSunMoved},
    {"Map11", kGreen, kGrey},
    {"Map12", {0.298f, 0.063f, 0.275f}, {1, 0.314f, 0.392f}},
    {"Map13", kGreen, {0.7f, 0.2f, 0.5f}},
    {"Map17", {0.8f, 0.1f, 0.3f}, {0.196f, 0.745f, 0.196f}},
    {"Map15", {0.6f, 0.6f, 0.6f}, {0.7f, 0.7f, 0.7f}},
    {"Map6", {0, 0, 0.3f}, {0.8f, 0.9f, 1}, E::CloudsSunMoved},
    {"Map14", {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, E::RaisedCeiling},
    {"Map18", kWine, kDustyRose},
    {"Map19", {0.275f, 0.275f, 0.667f}, {0.784f, 0.588f, 0.745f}},
    {"Map20", kDusk, kRose},
    {"Map21", kGrey, kRose},
    {nullptr, {}, {}},
    {"Map22", kBlueSky, {0, 0.612f, 0.333f}},
    {"Map23", {0.3f, 0.2f, 0.6f}, {0, 0.63f, 0.58f}, E::CloudsSunMoved},
    {"Map24", {0.3f, 0.2f, 0.8f}, {0.8f, 0.8f, 0.8f}},
    {"Map25", {0.7f, 0.2f, 0.9f}, {0, 0.7f, 0.8f}},
    {"Map26", {0.3f, 0.4f, 1}, {0.3f, 0.7f, 0.2f}},
    {"Map27", kBlueSky, kPaleSky, E::CloudsOnly},
    {"Map28", {0.2f, 0.4f, 0.9f}, {0.6f, 0.7f, 0.9f}, E::WideSkyNoLimits},
    {"Map29", kWine, kDustyRose, E::NoLimits},
    {"Map31", kDusk, kRose},
    {"Map30", kBlueSky, kPaleSky},
}};
}  // namespace

// An index of -1 or 32 gives the Map1 row, so the reference is valid for any input. Index 21 is in
// range and returns its row with a null templateName, which the caller has to test before
// spawning.
const MapEntry& MapAt(int index) {
    return index >= 0 && index < kMapCount ? kIndex[static_cast<size_t>(index)] : kIndex[0];
}

}  // namespace sk::duel::maps
