/*
 * Converts between decimal text and 32-bit numbers, independent of locale. Both parsers trim
 * blanks, drop one leading plus sign and then require the number to fill the rest of the text, so
 * "12abc" fails instead of reading 12. IsItemNumber is stricter because item numbers are compared
 * as text and need a single spelling.
 */
#include "profile/number_text.h"

#include <charconv>
#include <cmath>

namespace sk {
namespace {
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    text = Trim(text);
    // from_chars takes no '+'; a lone sign or "+-5" must still fail.
    if (text.size() > 1 && text[0] == '+' && IsDigit(text[1])) text.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An out-of-range value such as "2147483648" shows up in `ec`, trailing junk in `end`.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat32(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && (IsDigit(text[1]) || text[1] == '.')) text.remove_prefix(1);
    // Only plain decimal forms: from_chars would also take "inf" and "nan".
    for (char c : text)
        if (!IsDigit(c) && c != '-' && c != '+' && c != '.' && c != 'e' && c != 'E') return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsItemNumber(std::string_view text) {
    // INT32_MAX has ten digits; the ParseInt32 call below rejects larger ten-digit values such as
    // 3000000000.
    if (text.empty() || text.size() > 10 || text[0] == '0') return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return ParseInt32(text).has_value();
}

std::string FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    // The shortest text of a float fits well within 32 characters, so to_chars cannot run out of
    // room.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

}  // namespace sk
