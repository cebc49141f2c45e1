// The device's local date and time. Tests fix the clock so daily rules run on known dates.
#pragma once
#include <cstdint>

namespace sk {

struct LocalDateTime {
    int year = 1970;
    int month = 1;       // 1..12
    int day = 1;         // day of the month, 1..31
    int hour = 0;        // 0..23
    int minute = 0;      // 0..59
    int second = 0;      // 0..60 (a leap second may show as 60)
    int dayOfWeek = 4;   // 0 = Sunday .. 6 = Saturday
    int64_t unixSeconds = 0;  // seconds since 1970-01-01 00:00 UTC
};

class Clock {
public:
    static LocalDateTime Now();                     // the fixed time when one is set
    static int64_t UnixNow() { return Now().unixSeconds; }
    static LocalDateTime ToLocal(int64_t unixSeconds);  // in the process's time zone

    // Test hooks: freeze the clock at an instant or at a local wall time, move it, release it.
    static void Fix(int64_t unixSeconds);
    static void FixLocal(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    static void Advance(int64_t seconds);           // moves a fixed clock; nothing when not fixed
    static void Release();
    static bool fixed();
};

}  // namespace sk
