// The duel's map index: which template each index spawns, the sky gradient behind it and the
// extras the arena switches on with it.
#pragma once
#include <string>

#include "platform/core/color.h"

namespace sk::duel::maps {

enum class Extras {
    None,
    CloudsAndSun,
    CloudsSunMoved,      // then the sun moves by a random offset
    CloudsOnly,
    RaisedCeiling,       // the third map limit moves 5 up in its own frame
    WideSkyNoLimits,     // a taller, wider sky and no map limits
    NoLimits,
};

struct MapEntry {
    const char* templateName;   // null for the "random" index
    Color gradientStart, gradientEnd;
    Extras extras = Extras::None;
};

constexpr int kMapCount = 32;   // indices 0..31; 21 is "random"

// The row of `index` (0..31); out-of-range indices give the first map's row.
const MapEntry& MapAt(int index);

}  // namespace sk::duel::maps
