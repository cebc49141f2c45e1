/*
 * Works out the player's language by taking one locale name and splitting it into language, script
 * and region. System chooses the name, from the override if there is one and otherwise from the
 * environment, and FromLocale checks it against a fixed table. Both the override and the
 * environment go through the same parser, so they give the same answer for the same text.
 */
#include "platform/services/language.h"

#include <cctype>
#include <cstdlib>

namespace sk {
namespace {
std::optional<std::string>& Override() {
    static std::optional<std::string> v;
    return v;
}

struct Known {
    const char* code;
    const char* name;
};
// Codes that old systems still use ("iw", "in", "no") map like their current ones.
constexpr Known kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"}, {"en", "English"},
    {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"}, {"de", "German"},
    {"el", "Greek"}, {"he", "Hebrew"}, {"iw", "Hebrew"}, {"hi", "Hindi"}, {"hu", "Hungarian"},
    {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"},
    {"no", "Norwegian"}, {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
};

std::string Lower(std::string s) {
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

SystemLanguage Language::FromLocale(const std::string& locale) {
    SystemLanguage out;
    // Strip the charset and modifier: "sr_RS.UTF-8@latin" -> "sr_RS".
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    // The C locale speaks the untranslated messages, which are English.
    if (base == "C" || base == "POSIX") base = "en";
    // "zh-Hant-TW" splits into code "zh" and rest "Hant-TW"; without a separator the whole text is
    // the code.
    size_t sep = base.find_first_of("_-");
    std::string code = Lower(base.substr(0, sep));
    std::string rest = sep == std::string::npos ? "" : base.substr(sep + 1);
    for (const Known& k : kLanguages) {
        if (code != k.code) continue;
        out.name = k.name;
        out.code = code;
        break;
    }
    // A language outside the table leaves the name "Unknown" and the region empty too, even if the
    // locale gave one.
    if (out.code.empty()) return out;
    // A script subtag ("zh-Hant-TW") comes before the region.
    std::string script;
    // Four characters alone are a script, as in "zh-Hant". In "Hant-TW" the separator sits at
    // index 4, so the script is "hant" and the rest from index 5 is "TW".
    if (rest.size() == 4) {
        script = Lower(rest);
        rest.clear();
    } else if (size_t s = rest.find_first_of("_-"); s == 4) {
        script = Lower(rest.substr(0, 4));
        rest = rest.substr(5);
    }
    // Three characters cover numeric regions such as the "419" of "es-419"; other lengths leave
    // the region empty.
    if (rest.size() == 2 || rest.size() == 3) out.region = Upper(rest);
    if (code == "zh") {
        // A script outweighs the region: "zh-Hans-TW" is simplified, while "zh_HK", with no
        // script, is traditional. A bare "zh" is simplified.
        bool traditional = script == "hant" || (script.empty() && (out.region == "TW" || out.region == "HK" ||
                                                                   out.region == "MO"));
        out.name = traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    return out;
}

SystemLanguage Language::System() {
    if (Override()) return FromLocale(*Override());
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // A variable set to an empty string counts as unset, and so does one holding only colons,
        // so the next one is tried.
        if (!v || !*v) continue;
        std::string value = v;
        // LANGUAGE is a list of preferences: "fr_CA:fr:en".
        size_t start = value.find_first_not_of(':');
        if (start == std::string::npos) continue;
        return FromLocale(value.substr(start, value.find(':', start) - start));
    }
    return {};
}

void Language::SetOverride(std::optional<std::string> locale) { Override() = std::move(locale); }

}  // namespace sk
