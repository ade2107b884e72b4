// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/canvas.h"
#include "model/display_names.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace wavelon {

// The width of a day column in eighths of a unit. Computed in 32 bits: the
// eightfold width of a window wider than 4095 units does not fit in 16.
int32_t DayWidth8For(int32_t chartWidth, int16_t daysInView);

// The left edge of column `column` (0 is the first day shown).
constexpr int32_t ColumnX(int32_t column, int32_t dayWidth8) {
    return column * dayWidth8 / 8;
}

// The x of curve sample `l` (0..3) across the column that starts at `columnX`.
constexpr int32_t SampleX(int32_t columnX, int l, int32_t dayWidth8) {
    return columnX + l * dayWidth8 / 24;
}

// Weekday names and day numbers grow with the column, up to a limit; month
// names never shrink below a readable size.
LogFont SmallChartFont(int32_t dayWidth8);
LogFont MonthChartFont(int32_t smallFontHeight);

// The height of the weekday row and of the day-number row: the small font's
// character height, but always more than its ascent, so that each row's
// baseline, and with it the foot of every figure, lies above the next row.
// Faces whose accent room reaches above the em need the extra room.
constexpr int32_t SmallRowHeightOf(const TextMetrics& smallFont) {
    const int32_t characterHeight = smallFont.tmHeight - smallFont.tmInternalLeading;
    return characterHeight > smallFont.tmAscent ? characterHeight : smallFont.tmAscent + 1;
}

enum class WeekdayLength { Whole, ThreeLetters, Initial };

// The widths a weekday label may take: the longest whole name and three
// wide letters ("MMM").
struct WeekdayWidths {
    int32_t whole = 0;
    int32_t threeLetters = 0;
};

// How much of a weekday name fits a column.
WeekdayLength WeekdayLengthFor(int32_t columnWidth, const WeekdayWidths& widths);

std::string_view WeekdayLabel(int16_t weekday, WeekdayLength length,
                              const DisplayNames& names = EnglishNames());

// A short text in fixed room, so that labels cost no allocation.
class LabelText {
public:
    void append(std::string_view text);
    void appendNumber(int32_t value);
    std::string_view view() const { return {chars_.data(), length_}; }

private:
    std::array<char, 32> chars_{};
    size_t length_ = 0;
};

// The month label of column `column`, which shows `date`, or none. The year
// is added to the first label of the scale and to every January; `yearShown`
// carries that across the columns of one scale.
std::optional<LabelText> MonthLabel(int32_t column, const Date& date, int16_t daysInView,
                                    bool& yearShown, const DisplayNames& names = EnglishNames());

// The room of a month label in column `column`, which shows `date`: up to
// the column of the next month's first day, or to `right`, the row's end.
int32_t MonthLabelRoom(int32_t column, const Date& date, int32_t dayWidth8, int32_t right);

// As MonthLabel, but the longest of its forms narrower than `room` as
// `widthOf` measures them: the whole month name, then the short one, then
// the short one without the year; none when not even that fits. A year
// left out goes to the next label.
std::optional<LabelText> FittingMonthLabel(int32_t column, const Date& date, int16_t daysInView,
                                           bool& yearShown, const DisplayNames& names, int32_t room,
                                           const std::function<int32_t(std::string_view)>& widthOf);

} // namespace wavelon
