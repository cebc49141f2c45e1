// Any bytes as an item code and as an inventory list: the parser always gives a template within
// the catalogue, its own text reads back unchanged, and the inventory readers never crash.
#include <string>

#include "platform/core/log.h"
#include "profile/item_code.h"
#include "profile/item_store.h"
#include "profile/number_text.h"
#include "profile/player_profile.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace sk;
    static bool quiet = (log::SetConsoleLevel(static_cast<LogLevel>(3)), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    ItemCode code = ParseItemCode(text, 34, &problem);
    FUZZ_CHECK(code.templateNumber >= 0 && code.templateNumber < 34);
    FUZZ_CHECK(problem.find('\n') == std::string::npos);
    std::string again;
    FUZZ_CHECK(ParseItemCode(FormatItemCode(code), 34, &again) == code);
    FUZZ_CHECK(again.empty());
    for (const std::string& e : SplitItemList(text)) FUZZ_CHECK(!e.empty() && e.find(';') == std::string::npos);

    KeyValueStore store;
    PlayerProfile::Use(&store);
    store.SetString("items", text);
    store.SetString("weapon", text);
    store.SetString("1", text);
    store.SetString(text, text);
    for (const std::string& n : ListedItems()) FUZZ_CHECK(IsItemNumber(n));
    EquippedItem e = ReadEquippedItem(34);
    FUZZ_CHECK(e.code.templateNumber >= 0 && e.code.templateNumber < 34);
    ReadItemCode("1", 34);
    PlayerProfile::Use(nullptr);
    return 0;
}
