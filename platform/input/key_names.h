// Written names of keys, for scripts and recordings: "a".."z", "0".."9", "left", "right", "up",
// "down", "space", "escape", "return", "backspace", "tab", "lshift", "rshift", "f1".."f12".
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/key.h"

namespace sk {

std::string KeyName(Key key);                          // "" for Key::None and Key::Count
std::optional<Key> KeyFromName(std::string_view name);  // case-insensitive; nullopt when unknown

}  // namespace sk
