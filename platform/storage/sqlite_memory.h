// SQLite's heap for the profile: small blocks SQLite gives back are kept for its next use.
#pragma once

namespace sk {

// Gives SQLite the recycling allocator; only the first call does anything, and only if SQLite
// has not started yet (a refusal leaves it on the C library's heap, which is also sound).
void InstallSqliteMemory();

}  // namespace sk
