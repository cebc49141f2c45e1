// What "today" is for the once-a-day rewards: the day of the month on the device's local clock
// (which --date fixes). Daily gates compare only this number with a stored day, so the same day
// number in a later month counts as the same day.
#pragma once

namespace sk::menu {

int TodayDayOfMonth();  // 1..31

}  // namespace sk::menu
