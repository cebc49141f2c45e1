// The language the player's system is set to, from the POSIX locale variables.
#pragma once
#include <optional>
#include <string>

namespace sk {

struct SystemLanguage {
    std::string name = "Unknown";  // "English", "Russian", "ChineseSimplified", ... or "Unknown"
    std::string code;              // lower-case language code ("en", "ru", "zh"); "" when unknown
    std::string region;            // upper-case region when the locale gives one ("BR"), else ""
};

class Language {
public:
    // From LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG: the first one set decides.
    static SystemLanguage System();
    // Parses one locale name: "ru_RU.UTF-8", "pt-BR", "sr@latin", "zh_TW", "C".
    static SystemLanguage FromLocale(const std::string& locale);
    // Replaces the answer of System() (tests, a --language option); nullopt clears it.
    static void SetOverride(std::optional<std::string> locale);
};

}  // namespace sk
