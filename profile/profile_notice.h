// What the player is told about their profile file this run: noted once when it is opened,
// shown by the first screen.
#pragma once
#include <string>

#include "platform/storage/key_value_store.h"

namespace sk {

// Remembers what opening the profile found (the executable calls it once, after Open).
void NoteProfileOpened(const StoreOpenReport& report);

// One or two sentences for the player when this run's profile was unreadable (set aside, and a
// fresh one started) or cannot be saved; empty when all is well.
std::string ProfileNoticeThisRun();

}  // namespace sk
