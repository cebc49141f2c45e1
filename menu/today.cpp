/*
 * Reads the day afresh from the clock on each call.
 */
#include "menu/today.h"

#include "platform/services/clock.h"

namespace sk::menu {

int TodayDayOfMonth() { return Clock::Now().day; }

}  // namespace sk::menu
