// Damaged or misused profile data is logged once per key and value, not on every read: game
// code reads keys every frame.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace sk {

// Writes `message` at `level` the first time this (key, value) pair is reported. After a few
// thousand distinct pairs further reports are dropped, with one line saying so.
void LogOnce(LogLevel level, std::string_view key, std::string_view value, const std::string& message);

// Forgets what was reported; PlayerProfile::Use calls it when another profile comes in.
void ForgetLoggedOnce();

// `text` in quotes for a log line: control and non-ASCII bytes as \xNN, cut after 60 bytes.
std::string QuoteForLog(std::string_view text);

}  // namespace sk
