/*
 * Serves the time from one optional fixed instant, or from the system clock while that is empty.
 * Fix, FixLocal, Advance and Release change the instant; Now passes it through ToLocal, so the
 * calendar fields and unixSeconds describe the same moment.
 */
#include "platform/services/clock.h"

#include <ctime>
#include <optional>

namespace sk {
namespace {
std::optional<int64_t>& Fixed() {
    static std::optional<int64_t> t;
    return t;
}
}  // namespace

LocalDateTime Clock::ToLocal(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    LocalDateTime d;
    // std::tm counts years from 1900 and months from 0: 124 and 4 mean May 2024. FixLocal applies
    // the reverse.
    d.year = tmv.tm_year + 1900;
    d.month = tmv.tm_mon + 1;
    d.day = tmv.tm_mday;
    d.hour = tmv.tm_hour;
    d.minute = tmv.tm_min;
    d.second = tmv.tm_sec;
    d.dayOfWeek = tmv.tm_wday;
    d.unixSeconds = unixSeconds;
    return d;
}

LocalDateTime Clock::Now() {
    return ToLocal(Fixed() ? *Fixed() : static_cast<int64_t>(std::time(nullptr)));
}

void Clock::Fix(int64_t unixSeconds) { Fixed() = unixSeconds; }

void Clock::FixLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm tmv{};
    tmv.tm_year = year - 1900;
    tmv.tm_mon = month - 1;
    tmv.tm_mday = day;
    tmv.tm_hour = hour;
    tmv.tm_min = minute;
    tmv.tm_sec = second;
    tmv.tm_isdst = -1;  // let the time zone decide whether summer time applies
    // mktime normalises fields that are out of range, so 32 January becomes 1 February.
    Fixed() = static_cast<int64_t>(std::mktime(&tmv));
}

void Clock::Advance(int64_t seconds) {
    if (Fixed()) *Fixed() += seconds;
}

void Clock::Release() { Fixed().reset(); }
bool Clock::fixed() { return Fixed().has_value(); }

}  // namespace sk
