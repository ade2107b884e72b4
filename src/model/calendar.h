// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace wavelon {

// A date as a count of days in the proleptic Gregorian calendar; 1 January of
// year 1 (a Monday) is day 1.
using DayNumber = int32_t;

inline constexpr DayNumber FirstEnterableDay = 657072; // 1 January 1800
inline constexpr DayNumber LastEnterableDay = 1022679; // 31 December 2800
inline constexpr uint32_t FirstEnterableYear = 1800;
inline constexpr uint32_t LastEnterableYear = 2800;

// The day numbers DateOf turns back into a date.
inline constexpr DayNumber FirstDatedDay = 1;
inline constexpr DayNumber LastDatedDay = 5368526;

struct Date {
    uint16_t year = 1;
    uint16_t month = 1;
    uint16_t day = 1;
    friend bool operator==(const Date&, const Date&) = default;
};

// Indexed by month 1..12; entry 0 is unused.
inline constexpr std::array<int16_t, 13> MonthLengths = {0,  31, 28, 31, 30, 31, 30,
                                                         31, 31, 30, 31, 30, 31};
// Entry m is the number of days in months 1..m of a common year.
inline constexpr std::array<int16_t, 13> DaysBeforeMonth = {0,   31,  59,  90,  120, 151, 181,
                                                            212, 243, 273, 304, 334, 365};
// Indexed by month 1..12; entry 0 is empty.
inline constexpr std::array<std::string_view, 13> MonthNames = {
    "",
    WAVELON_TEXT("Calendar", "January"),
    WAVELON_TEXT("Calendar", "February"),
    WAVELON_TEXT("Calendar", "March"),
    WAVELON_TEXT("Calendar", "April"),
    WAVELON_TEXT("Calendar", "May"),
    WAVELON_TEXT("Calendar", "June"),
    WAVELON_TEXT("Calendar", "July"),
    WAVELON_TEXT("Calendar", "August"),
    WAVELON_TEXT("Calendar", "September"),
    WAVELON_TEXT("Calendar", "October"),
    WAVELON_TEXT("Calendar", "November"),
    WAVELON_TEXT("Calendar", "December")};
// The month names where a whole one does not fit: in English their first
// three letters. Indexed like MonthNames.
inline constexpr std::array<std::string_view, 13> ShortMonthNames = {
    "",
    WAVELON_TEXT("Calendar", "Jan"),
    WAVELON_TEXT("Calendar", "Feb"),
    WAVELON_TEXT("Calendar", "Mar"),
    WAVELON_TEXT("Calendar", "Apr"),
    WAVELON_TEXT("Calendar", "May"),
    WAVELON_TEXT("Calendar", "Jun"),
    WAVELON_TEXT("Calendar", "Jul"),
    WAVELON_TEXT("Calendar", "Aug"),
    WAVELON_TEXT("Calendar", "Sep"),
    WAVELON_TEXT("Calendar", "Oct"),
    WAVELON_TEXT("Calendar", "Nov"),
    WAVELON_TEXT("Calendar", "Dec")};
// Indexed by WeekdayOf: 0 is Sunday.
inline constexpr std::array<std::string_view, 7> DayNames = {
    WAVELON_TEXT("Calendar", "Sunday"),   WAVELON_TEXT("Calendar", "Monday"),
    WAVELON_TEXT("Calendar", "Tuesday"),  WAVELON_TEXT("Calendar", "Wednesday"),
    WAVELON_TEXT("Calendar", "Thursday"), WAVELON_TEXT("Calendar", "Friday"),
    WAVELON_TEXT("Calendar", "Saturday")};
// The weekday names where a whole one does not fit: in English their first
// three letters.
inline constexpr std::array<std::string_view, 7> ShortDayNames = {
    WAVELON_TEXT("Calendar", "Sun"), WAVELON_TEXT("Calendar", "Mon"),
    WAVELON_TEXT("Calendar", "Tue"), WAVELON_TEXT("Calendar", "Wed"),
    WAVELON_TEXT("Calendar", "Thu"), WAVELON_TEXT("Calendar", "Fri"),
    WAVELON_TEXT("Calendar", "Sat")};

constexpr int32_t Min32(int32_t a, int32_t b) {
    return a < b ? a : b;
}
constexpr int32_t Max32(int32_t a, int32_t b) {
    return a > b ? a : b;
}

bool LeapYear(uint32_t year);

// No check of its arguments: month must be 1..12, and a day past the end of
// its month counts on into the next (1900-02-29 is 1900-03-01).
DayNumber DayNumberOf(uint16_t year, uint16_t month, uint16_t day);

// The inverse of DayNumberOf for day numbers FirstDatedDay..LastDatedDay.
Date DateOf(DayNumber dayNumber);

// The first guess of DateOf at the year of a day: the true year or one more.
int32_t EstimatedYearOf(DayNumber dayNumber);

// 0 is Sunday ... 6 is Saturday.
int16_t WeekdayOf(DayNumber dayNumber);

// Whether `day` is a day of `month` (1..12) in `year`.
bool DayOfMonth(uint32_t year, uint32_t month, uint32_t day);

} // namespace wavelon
