// Numbers kept inside profile strings: decimal text of 32-bit integers ("StoryLevel", "weapon",
// item numbers, item code fields) and the shortest decimal text of 32-bit floats.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sk {

// Decimal text of a 32-bit signed integer: optional sign, digits, surrounding blanks allowed.
// nullopt when the text is anything else or out of range.
std::optional<int32_t> ParseInt32(std::string_view text);

// Decimal text of a finite 32-bit float ("5", "-3", "0.1", "1e+10"); surrounding blanks allowed.
// nullopt for junk, "inf", "nan", hexadecimal and values beyond the float range.
std::optional<float> ParseFloat32(std::string_view text);

// True when `text` is an item number as the game writes it: a positive 32-bit integer in
// plain decimal, no sign, no leading zero, no blanks.
bool IsItemNumber(std::string_view text);

// The shortest decimal text that reads back as exactly `value` ("5", "-3", "0.1", "18.5",
// "0.001"); this is the game's default float text. Non-finite values give "0".
std::string FloatText(float value);

}  // namespace sk
