// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/calendar.h"

namespace wavelon {

bool LeapYear(uint32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

DayNumber DayNumberOf(uint16_t year, uint16_t month, uint16_t day) {
    const int32_t y = year;
    const int32_t t = month <= 2 ? y - 1 : y; // years whose 29 February lies before the date
    return (y - 1) * 365 + t / 4 - t / 100 + t / 400 + DaysBeforeMonth[month - 1] + day;
}

int32_t EstimatedYearOf(DayNumber dayNumber) {
    // 146097 days make 400 Gregorian years; 73048 / 400 is about half a year,
    // so the estimate is the true year or one above it.
    return (400 * dayNumber + 73048) / 146097 + 1;
}

Date DateOf(DayNumber dayNumber) {
    auto year = static_cast<uint16_t>(EstimatedYearOf(dayNumber));
    auto d = static_cast<int16_t>(dayNumber - DayNumberOf(year, 1, 1) + 1);
    if (d <= 0) {
        --year;
        d = static_cast<int16_t>(dayNumber - DayNumberOf(year, 1, 1) + 1);
    }
    const bool leap = LeapYear(year);
    uint16_t month = 1;
    while (month < 12 && d > DaysBeforeMonth[month]) {
        ++month;
        if (leap && month == 3) {
            --d; // the leap day is taken out once February has been passed
        }
    }
    auto day = static_cast<uint16_t>(d - DaysBeforeMonth[month - 1]);
    if (day == 0 && month == 3) {
        month = 2;
        day = 29;
    }
    return {year, month, day};
}

int16_t WeekdayOf(DayNumber dayNumber) {
    return static_cast<int16_t>(dayNumber % 7);
}

bool DayOfMonth(uint32_t year, uint32_t month, uint32_t day) {
    if (day < 1) {
        return false;
    }
    if (day <= static_cast<uint32_t>(MonthLengths[month])) {
        return true;
    }
    return month == 2 && day == 29 && LeapYear(year);
}

} // namespace wavelon
