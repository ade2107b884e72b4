// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/chart_geometry.h"

#include <algorithm>
#include <charconv>

namespace wavelon {

namespace {

// Works out the sizes and labels of the chart's date scale from the column width. The width in
// eighths sets the small font, whose height in turn sets the month font; measured text widths then
// decide how much of a weekday name is shown. Month labels are built in fixed room, column by
// column.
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

int32_t DayWidth8For(int32_t chartWidth, int16_t daysInView) {
    // At least one day is assumed, so the division is never by zero. 1000 units over 31 days give
    // 258 eighths, a little over 32 units a column.
    return chartWidth * 8 / std::max<int32_t>(daysInView, 1);
}

LogFont SmallChartFont(int32_t dayWidth8) {
    return ChartFont(std::min(dayWidth8 / 7, LargestSmallFont));
}

LogFont MonthChartFont(int32_t smallFontHeight) {
    return ChartFont(std::max(smallFontHeight, SmallestMonthFont));
}

WeekdayLength WeekdayLengthFor(int32_t columnWidth, int32_t wednesdayWidth, int32_t mmmWidth) {
    // The comparison is strict: a name exactly as wide as the column already gets the shorter
    // form.
    if (columnWidth > wednesdayWidth) {
        return WeekdayLength::Whole;
    }
    return columnWidth > mmmWidth ? WeekdayLength::ThreeLetters : WeekdayLength::Initial;
}

std::string_view WeekdayLabel(int16_t weekday, WeekdayLength length, const DisplayNames& names) {
    const auto index = static_cast<size_t>(weekday);
    switch (length) {
    case WeekdayLength::ThreeLetters:
        return names.ShortDays[index];
    case WeekdayLength::Initial:
        return names.DayInitials[index];
    case WeekdayLength::Whole:
        break;
    }
    return names.Days[index];
}

void LabelText::append(std::string_view text) {
    // Text beyond the 32 characters of room is dropped, so `length_` never passes the end of the
    // array.
    const size_t count = std::min(text.size(), chars_.size() - length_);
    std::copy_n(text.begin(), count, chars_.begin() + static_cast<ptrdiff_t>(length_));
    length_ += count;
}

void LabelText::appendNumber(int32_t value) {
    // Twelve characters hold any 32-bit value, the longest being the 11 of -2147483648.
    std::array<char, 12> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    append(std::string_view(digits.data(), static_cast<size_t>(result.ptr - digits.data())));
}

std::optional<LabelText> MonthLabel(int32_t column, const Date& date, int16_t daysInView,
                                    bool& yearShown, const DisplayNames& names) {
    const int32_t latestFirstDay =
        daysInView > NarrowViewDays ? LatestLabelledFirstDayWide : LatestLabelledFirstDayNarrow;
    // With 31 days in view, a first column on 24 March is labelled and one on 25 March is not.
    if (date.day != 1 && !(column == 0 && date.day <= latestFirstDay)) {
        return std::nullopt;
    }
    LabelText label;
    label.append(" ");
    label.append(names.Months[date.month]);
    // The caller starts each scale with `yearShown` false. A scale from 10 November 2023 reads
    // November 2023, December, January 2024.
    if (!yearShown || date.month == 1) {
        label.append(" ");
        label.appendNumber(date.year);
        yearShown = true;
    }
    return label;
}

} // namespace wavelon
