/*
 * Converts keys to their written names and back. KeyFromName searches by calling KeyName on one
 * key after another, so the spellings live in one place and the two directions cannot disagree.
 */
#include "platform/input/key_names.h"

#include <cctype>

namespace sk {
namespace {
// Indexed by distance from Key::LeftArrow, so the order here must match the enum from LeftArrow
// through RightShift.
constexpr const char* kNamed[] = {"left", "right", "up", "down", "space", "escape", "return", "backspace", "tab",
                                  "lshift", "rshift"};
}

std::string KeyName(Key key) {
    int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('a' + (k - static_cast<int>(Key::A))));
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0))));
    if (key >= Key::LeftArrow && key <= Key::RightShift) return kNamed[k - static_cast<int>(Key::LeftArrow)];
    if (key >= Key::F1 && key <= Key::F12) return "f" + std::to_string(k - static_cast<int>(Key::F1) + 1);
    return "";
}

std::optional<Key> KeyFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Starts after None, whose name is "", so empty input matches no key and gives nullopt.
    for (int k = static_cast<int>(Key::None) + 1; k < kKeyCount; ++k)
        if (KeyName(static_cast<Key>(k)) == lower) return static_cast<Key>(k);
    return std::nullopt;
}

}  // namespace sk
