// The names the duel menu shows for the map indices (0..31; 21 is "Random").
#pragma once

namespace sk::duel::maps {

// The name of map index `index`; "Random" for 21, "" out of range.
const char* MapName(int index);

}  // namespace sk::duel::maps
