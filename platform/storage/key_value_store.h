// The player profile store: case-sensitive keys, each holding one 32-bit int, 32-bit float or
// UTF-8 string, kept in one SQLite file. Every Set is committed before it returns, so a write
// is seen by the next read and survives the process being killed right after; writes made inside
// a transaction (store_transaction.h) reach the file together when it ends, or not at all.
// Once a write fails the file is left as it was last saved (set aside when the failure says it is
// damaged) and the store goes on in memory, so the file never holds half of what was written.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sk {

enum class ValueKind { Int = 0, Float = 1, String = 2 };

struct KeyEntry {
    std::string key;
    ValueKind kind = ValueKind::Int;
};

// What Open found and did, for the caller to show or log.
struct StoreOpenReport {
    enum class Outcome {
        Opened,      // an existing profile was read
        Created,     // no file yet: a fresh profile was started
        Recovered,   // the file was damaged, set aside under `damagedPath`, and a fresh one started
                     // with every key that could still be read from it (`keysKept`)
        InMemory,    // the file cannot be written, or is not ours to write (another program's, a
                     // later build's, one held by another running game): values live only until
                     // the process ends, and the file is left untouched
    };
    Outcome outcome = Outcome::Created;
    std::string path;         // the file asked for
    std::string damagedPath;  // where an unreadable file went (Recovered only; may be set with InMemory)
    size_t keysKept = 0;      // Recovered: keys of the damaged file copied into the fresh one
    std::string message;      // one line for the player or the log; empty when all went well
};

class KeyValueStore {
public:
    struct OpenResult;

    // An empty store that lives in memory only; for tests and as the fallback of Open.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens or creates the profile at `path` (its folder is created). Never fails: a damaged file
    // is set aside and replaced by what could be salvaged from it, an unwritable place or a file
    // that is not ours to write gives an in-memory store. Logs what it did.
    static OpenResult Open(const std::string& path);

    // Reads return `def` when the key is absent or holds another kind.
    int32_t GetInt(const std::string& key, int32_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Writes replace the key's value and kind. False when the value could not reach the disk
    // (it is still kept for this run and logged, and the store continues in memory).
    bool SetInt(const std::string& key, int32_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    std::optional<ValueKind> KindOf(const std::string& key) const;  // nullopt when absent
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Every key with its kind, sorted by key (byte order); for export and diagnostics.
    std::vector<KeyEntry> Keys() const;

    // Transactions nest; only the outermost End writes to the file. Prefer StoreTransaction.
    void BeginTransaction();
    bool EndTransaction();  // false when the writes could not reach the disk

    bool persistent() const;        // false for the in-memory store (also after a failed write)
    const std::string& path() const;  // the file, or "" in memory

    // What the player should be told about this profile, for a notice on screen: a profile file
    // found damaged this run (at open or by a later write) and set aside, or progress that is not
    // being saved. Empty when all is well.
    bool damagedThisRun() const;
    const std::string& notice() const;
    // Why the keys held may not be the profile file's saved state ("" when they are): a copy read
    // while another running game holds the file or without its journal, a later build's file,
    // another program's file. A backup taken from such a store would not be the profile.
    const std::string& mismatch() const;

private:
    struct Impl;
    explicit KeyValueStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

struct KeyValueStore::OpenResult {
    KeyValueStore store;
    StoreOpenReport report;
};

}  // namespace sk
