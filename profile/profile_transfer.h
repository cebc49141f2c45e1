// Moving a profile between devices or keeping a backup: every key with its kind and value in a
// JSON file, {"format":"skirmora-profile","version":1,"keys":[{"key":..,"kind":"int","value":..}]},
// keys in byte order, one per line. Floats read back bit for bit; NaN and infinities are written
// as the strings "nan", "inf", "-inf". A key or string value that is not valid UTF-8 (only a
// damaged profile holds one) is written byte for byte as hex in "keyHex" / "valueHex" instead.
#pragma once
#include <cstddef>
#include <string>

#include "platform/storage/key_value_store.h"

namespace sk {

struct ProfileTransferResult {
    bool ok = false;
    std::string message;     // one line for the player: what was done, or why nothing was
    size_t keys = 0;         // keys written
    std::string backupPath;  // import only: the export of the replaced profile, "" when none
};

// Writes every key of `store` to `path` (through a temporary file renamed into place, so a
// failed export leaves any earlier file intact). Only a regular file is replaced: a FIFO, a
// device or a folder at `path` is refused. Refused too: a store whose keys may not be the
// profile file's (KeyValueStore::mismatch), and replacing a file with what was kept of a profile
// found damaged this run.
ProfileTransferResult ExportProfile(const KeyValueStore& store, const std::string& path);

// Replaces the whole profile in `store` by the one in `path`: the player moving progress expects
// exactly the exported profile, not a mix. Only a regular file of at most 64 MB, nested no deeper
// than a profile, is read. It is checked completely first (JSON shape, format and version, kinds,
// ints within 32 bits, floats within the float range, no key twice); a bad file changes nothing.
// Before the first write a file-backed store is exported beside its file
// ("<profile>.before-import-<time>.json"); the import is then one transaction, so a kill or a
// failed write leaves the file with the old profile. A profile that cannot be written refuses it.
ProfileTransferResult ImportProfile(KeyValueStore& store, const std::string& path);

}  // namespace sk
