/*
 * Checks how locale strings become a language name, code and region, and which environment
 * variable supplies the locale. The second test edits the process environment step by step, so its
 * order matters: each unsetenv uncovers the next source.
 */
#include "platform/services/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

TEST(Language, LocaleNames) {
    struct Case {
        const char* locale;
        const char* name;
        const char* code;
        const char* region;
    };
    // Encodings after "." and modifiers after "@" are ignored, "_" and "-" both separate, and
    // letter case is normalised. For Chinese the script decides when given, otherwise the region:
    // zh_TW is Traditional. Unknown languages give an empty code and region.
    const Case cases[] = {
        {"en_US.UTF-8", "English", "en", "US"},
        {"ru_RU.UTF-8", "Russian", "ru", "RU"},
        {"pt-BR", "Portuguese", "pt", "BR"},
        {"fr", "French", "fr", ""},
        {"de_DE@euro", "German", "de", "DE"},
        {"sr_RS.UTF-8@latin", "SerboCroatian", "sr", "RS"},
        {"zh_CN.GB2312", "ChineseSimplified", "zh", "CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "zh", "TW"},
        {"zh-Hant-HK", "ChineseTraditional", "zh", "HK"},
        {"zh-Hans", "ChineseSimplified", "zh", ""},
        {"nb_NO", "Norwegian", "nb", "NO"},
        {"iw_IL", "Hebrew", "iw", "IL"},
        {"RU_ru", "Russian", "ru", "RU"},
        {"C", "English", "en", ""},
        {"POSIX", "English", "en", ""},
        {"C.UTF-8", "English", "en", ""},
        {"xx_YY", "Unknown", "", ""},
        {"", "Unknown", "", ""},
        {"_", "Unknown", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        sk::SystemLanguage l = sk::Language::FromLocale(c.locale);
        EXPECT_EQ(l.name, c.name);
        EXPECT_EQ(l.code, c.code);
        EXPECT_EQ(l.region, c.region);
    }
}

TEST(Language, FirstSetVariableDecides) {
    // LANGUAGE is a colon-separated list that wins over LC_ALL. Its empty first entry is skipped,
    // so uk_UA decides.
    setenv("LANGUAGE", ":uk_UA:en", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(sk::Language::System().name, "Ukrainian");
    unsetenv("LANGUAGE");
    EXPECT_EQ(sk::Language::System().name, "German");
    unsetenv("LC_ALL");
    // Cleared so that a value inherited from the shell cannot interfere with LANG.
    unsetenv("LC_MESSAGES");
    setenv("LANG", "es_MX.UTF-8", 1);
    EXPECT_EQ(sk::Language::System().name, "Spanish");
    unsetenv("LANG");
    EXPECT_EQ(sk::Language::System().name, "Unknown");

    sk::Language::SetOverride("ja_JP");
    EXPECT_EQ(sk::Language::System().name, "Japanese");
    sk::Language::SetOverride(std::nullopt);
}

}  // namespace
