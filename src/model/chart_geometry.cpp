// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chart_geometry.h"

#include <algorithm>
#include <charconv>

namespace wavelon {

namespace {

// Works out the sizes and texts of a chart's date scale. DayWidth8For gives the column width in
// eighths of a unit, and the fonts, column edges and month label room follow from it. MonthLabel
// and FittingMonthLabel share one decision, MonthLabelWithYear, which reads and sets the caller's
// yearShown. So columns must be passed from left to right with the same flag, false at the start
// of a scale.
constexpr int32_t LargestSmallFont = 25;
constexpr int32_t SmallestMonthFont = 16;
// Columns of the first day of a view show their month only when enough of
// the month is left to carry the label.
constexpr int32_t LatestLabelledFirstDayWide = 24;   // more than 10 days shown
constexpr int32_t LatestLabelledFirstDayNarrow = 26; // 10 days or fewer
constexpr int16_t NarrowViewDays = 10;

LogFont ChartFont(int32_t height) {
    LogFont font;
    font.lfHeight = height;
    font.lfWidth = height / 3;
    font.lfPitchAndFamily = gdi::FF_SWISS; // default pitch
    return font;
}

} // namespace

// The eighths keep the rounding small: 800 units for 31 days give 206, which puts the end of the
// last column at 798, where whole units (25 each) would stop at 775. A day count of zero or less
// is taken as 1, so the division is defined.
int32_t DayWidth8For(int32_t chartWidth, int16_t daysInView) {
    return chartWidth * 8 / std::max<int32_t>(daysInView, 1);
}

// The height follows the column until dayWidth8 reaches 175: 140 gives 20, while 206 would give 29
// and is held at 25.
LogFont SmallChartFont(int32_t dayWidth8) {
    return ChartFont(std::min(dayWidth8 / 7, LargestSmallFont));
}

LogFont MonthChartFont(int32_t smallFontHeight) {
    return ChartFont(std::max(smallFontHeight, SmallestMonthFont));
}

// Both comparisons are strict, so a name exactly as wide as the column gives way to the next
// shorter form. Initial is the last resort and is not measured.
WeekdayLength WeekdayLengthFor(int32_t columnWidth, const WeekdayWidths& widths) {
    if (columnWidth > widths.whole) {
        return WeekdayLength::Whole;
    }
    return columnWidth > widths.threeLetters ? WeekdayLength::ThreeLetters : WeekdayLength::Initial;
}

// The weekday is used as an index without a check, so it must be valid for the name arrays.
std::string_view WeekdayLabel(int16_t weekday, WeekdayLength length, const DisplayNames& names) {
    const auto index = static_cast<size_t>(weekday);
    switch (length) {
    case WeekdayLength::ThreeLetters:
        return names.shortDays[index];
    case WeekdayLength::Initial:
        return names.dayInitials[index];
    case WeekdayLength::Whole:
        break;
    }
    return names.days[index];
}

void LabelText::append(std::string_view text) {
    // Text beyond the room left is dropped, so length_ never passes the end of chars_ and view()
    // stays within it.
    const size_t count = std::min(text.size(), chars_.size() - length_);
    std::copy_n(text.begin(), count, chars_.begin() + static_cast<ptrdiff_t>(length_));
    length_ += count;
}

void LabelText::appendNumber(int32_t value) {
    // The longest int32_t, -2147483648, takes 11 characters, so to_chars cannot run out of room
    // and its error code needs no test.
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    append(std::string_view(digits.data(), static_cast<size_t>(result.ptr - digits.data())));
}

namespace {

struct MonthLabelForm {
    // A pointer to member lets the table be constexpr and serve whichever DisplayNames is passed.
    // The month number is the index, January at 1.
    std::array<std::string, 13> DisplayNames::*monthNames;
    bool keepsYear;
};

// Longest first.
constexpr std::array<MonthLabelForm, 3> MonthLabelForms = {{
    {&DisplayNames::months, true},
    {&DisplayNames::shortMonths, true},
    {&DisplayNames::shortMonths, false},
}};

// Whether column `column` carries a month label, and then whether with the
// year.
std::optional<bool> MonthLabelWithYear(int32_t column, const Date& date, int16_t daysInView,
                                       bool& yearShown) {
    const int32_t latestFirstDay =
        daysInView > NarrowViewDays ? LatestLabelledFirstDayWide : LatestLabelledFirstDayNarrow;
    // A 31-day view that starts on 24 April labels its first column, with seven columns left
    // before May; one that starts on the 25th has no label until 1 May.
    if (date.day != 1 && !(column == 0 && date.day <= latestFirstDay)) {
        return std::nullopt;
    }
    // January takes the year even when an earlier label has shown it.
    if (!yearShown || date.month == 1) {
        yearShown = true;
        return true;
    }
    return false;
}

LabelText MonthLabelIn(const MonthLabelForm& form, const Date& date, bool withYear,
                       const DisplayNames& names) {
    LabelText label;
    // The leading space is part of the label, so widthOf measures it too.
    label.append(" ");
    label.append((names.*form.monthNames)[date.month]);
    if (withYear && form.keepsYear) {
        label.append(" ");
        label.appendNumber(date.year);
    }
    return label;
}

int32_t MonthLength(const Date& date) {
    return MonthLengths[date.month] + (date.month == 2 && LeapYear(date.year) ? 1 : 0);
}

} // namespace

std::optional<LabelText> MonthLabel(int32_t column, const Date& date, int16_t daysInView,
                                    bool& yearShown, const DisplayNames& names) {
    const std::optional<bool> withYear = MonthLabelWithYear(column, date, daysInView, yearShown);
    if (!withYear) {
        return std::nullopt;
    }
    return MonthLabelIn(MonthLabelForms[0], date, *withYear, names);
}

int32_t MonthLabelRoom(int32_t column, const Date& date, int32_t dayWidth8, int32_t right) {
    // With 24 April in column 0 this is 0 + 30 - 24 + 1 = 7, the column of 1 May.
    const int32_t nextMonth = column + MonthLength(date) - date.day + 1;
    return std::min(ColumnX(nextMonth, dayWidth8), right) - ColumnX(column, dayWidth8);
}

std::optional<LabelText>
FittingMonthLabel(int32_t column, const Date& date, int16_t daysInView, bool& yearShown,
                  const DisplayNames& names, int32_t room,
                  const std::function<int32_t(std::string_view)>& widthOf) {
    // MonthLabelWithYear sets the flag before it is known whether the year fits, so the old value
    // is kept to put back.
    const bool yearShownBefore = yearShown;
    const std::optional<bool> withYear = MonthLabelWithYear(column, date, daysInView, yearShown);
    if (!withYear) {
        return std::nullopt;
    }
    for (const MonthLabelForm& form : MonthLabelForms) {
        if (!*withYear && !form.keepsYear) {
            break; // the short name again
        }
        const LabelText label = MonthLabelIn(form, date, *withYear, names);
        if (widthOf(label.view()) < room) {
            if (!form.keepsYear) {
                // If no earlier label had the year, the flag is false again and the next label
                // tries with it.
                yearShown = yearShownBefore; // the next label shows it
            }
            return label;
        }
    }
    yearShown = yearShownBefore;
    return std::nullopt;
}

} // namespace wavelon
