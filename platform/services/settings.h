// Values that change without a rebuild (store-page and privacy URLs, advertising unit ids, the
// connectivity probe page), read from "settings.json" in the data folder: one JSON object of
// key -> value. Every caller gives its built-in default, so a missing file, a missing key or a
// value of the wrong type falls back to it; a missing or malformed file logs one line.
#pragma once
#include <string>

namespace sk {

class Settings {
public:
    static std::string Get(const std::string& key, const std::string& def);
    static std::string Get(const std::string& key, const char* def) { return Get(key, std::string(def)); }
    static int Get(const std::string& key, int def);
    static float Get(const std::string& key, float def);
    // A number that must lie in min..max (a timeout): beyond it reads as the nearer end, logged once.
    static float Get(const std::string& key, float def, float min, float max);
    static bool Get(const std::string& key, bool def);
    static bool Has(const std::string& key);

    // The player's own choices (volume, fullscreen...) live in the same file: Set changes the
    // value in memory, Save writes every value back (through a temporary file, so a crash
    // mid-write leaves the old file whole). Save is false, with a logged line, when it fails.
    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, bool value);
    static bool Save();

    // Reads `path` in place of what was loaded; false (and only defaults) when it is missing or
    // malformed. The first Get loads DefaultPath() when nothing was loaded yet.
    static bool Load(const std::string& path);
    static std::string DefaultPath();  // <data folder>/settings.json
    static void Reset();               // forget the file; the next Get loads the default path
};

}  // namespace sk
