// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/compare_window.h"
#include "extras/export_chart.h"
#include "model/critical_day_rows.h"
#include "model/cycle_pens.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks the text and value helpers behind the critical days list, the comparison of two people
// and the chart export, without opening a window. Table-driven cases pair an input with its exact
// result, so a new rule is covered by adding a row. The tests share no state; each builds its own
// data.
TEST(CriticalDayRows, NameTheDayItsCyclesAndMarkTwoOrMore) {
    const DayNumber day = DayNumberOf(2026, 12, 21); // a Monday
    struct Case {
        uint8_t cycles;
        CriticalDayRow row;
    };
    // Bit 0 of the mask is Physical and bit 3 is Intuitional, so 0b0011 gives "Physical,
    // Emotional", a count of 2 and the mark, which starts at two cycles.
    const Case cases[] = {
        {0b0001, {"2026-12-21", "Monday", "Physical", 1, false}},
        {0b1000, {"2026-12-21", "Monday", "Intuitional", 1, false}},
        {0b0011, {"2026-12-21", "Monday", "Physical, Emotional", 2, true}},
        {0b1111,
         {"2026-12-21", "Monday", "Physical, Emotional, Intellectual, Intuitional", 4, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CriticalDayRowOf(CriticalDay{day, c.cycles}), c.row) << int{c.cycles};
    }
}

TEST(CriticalDayRows, DefaultRangeIsNinetyDaysFromTodayWithinTheCalendar) {
    // Both ends count: 12 days of December, 31 of January, 28 of February and 19 of March make 90.
    EXPECT_EQ(DefaultCriticalRange(DayNumberOf(2026, 12, 20)),
              (DayRange{DayNumberOf(2026, 12, 20), DayNumberOf(2027, 3, 19)}));
    // Near the end of the calendar the range is cut short, here to 11 days.
    EXPECT_EQ(DefaultCriticalRange(LastEnterableDay - 10),
              (DayRange{LastEnterableDay - 10, LastEnterableDay}));
}

TEST(CriticalDayRows, SummaryCountsDaysAndMarkedDays) {
    const DayNumber d = DayNumberOf(2026, 12, 21);
    // The second number is a bit mask, not a count: 2 is one cycle, and only 3, with two bits set,
    // makes a marked day.
    const std::vector<std::pair<std::vector<CriticalDay>, std::string>> cases = {
        {{}, "No critical days."},
        {{{d, 1}}, "1 critical day."},
        {{{d, 1}, {d + 5, 2}}, "2 critical days."},
        {{{d, 3}, {d + 5, 2}}, "2 critical days, 1 of them with two or more cycles (in bold)."},
    };
    for (const auto& [days, text] : cases) {
        EXPECT_EQ(CriticalDaysSummary(days), text);
    }
}

TEST(SuggestedFileName, KeepsTheNameAndReplacesWhatFileSystemsRefuse) {
    // An empty name falls back to the program's name, a leading dot is replaced as well, and
    // letters outside ASCII stay.
    const std::vector<std::array<std::string, 2>> cases = {
        {"Ann", "Ann - chart.png"},
        {"", "Wavelon - chart.png"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j - chart.png"},
        {".hidden", "_hidden - chart.png"},
        {"Zoë\tX", "Zoë_X - chart.png"},
    };
    for (const auto& [name, file] : cases) {
        EXPECT_EQ(SuggestedFileName({.personName = name, .what = "chart", .extension = "png"}),
                  file)
            << name;
    }
}

TEST(ComparisonRows, EachCycleThenTheMean) {
    Compatibility compatibility;
    compatibility.numCycles = 3;
    // Only the first three entries count: the mean is (50 + 100 + 0) / 3 = 50, while the fourth
    // entry's 100% would raise it to 62.5.
    compatibility.cycles = {{{11, 22}, {28, 28}, {0, 30}, {5, 5}}};
    const std::vector<ComparisonRow> rows = ComparisonRows(compatibility);
    const std::vector<ComparisonRow> expected = {
        {"Physical", "50.0%", "(11 of 22 days)"},
        {"Emotional", "100.0%", "(28 of 28 days)"},
        {"Intellectual", "0.0%", "(0 of 30 days)"},
        {"Mean", "50.0%", ""},
    };
    EXPECT_EQ(rows, expected);
}

TEST(SecondPersonPens, LighterColoursOrGreyStylesOfTheSamePens) {
    const CyclePens colour = MakeCyclePens(true);
    const CyclePens lighter = SecondPersonPens(true);
    // Red is in the lowest byte: 0x008080FF is red 255, green 128, blue 128.
    EXPECT_EQ(lighter[0], (CyclePen{gdi::PS_SOLID, 0x008080FF})); // red → pink
    EXPECT_EQ(lighter[1], (CyclePen{gdi::PS_SOLID, 0x0080C780})); // green
    EXPECT_EQ(lighter[2], (CyclePen{gdi::PS_SOLID, 0x0080FFFF})); // yellow
    EXPECT_EQ(lighter[3], (CyclePen{gdi::PS_SOLID, 0x00FF8080})); // blue
    const CyclePens mono = MakeCyclePens(false);
    const CyclePens grey = SecondPersonPens(false);
    for (size_t k = 0; k < mono.size(); ++k) {
        EXPECT_NE(lighter[k].colour, colour[k].colour);
        EXPECT_EQ(grey[k].style, mono[k].style);
        EXPECT_EQ(grey[k].colour, 0x00808080U);
    }
}

TEST(ExportChart, FormatFollowsTheFileNamesExtension) {
    // Letter case does not matter, and a dot in a folder name does not make an extension.
    const std::vector<std::pair<QString, std::optional<ImageFormat>>> cases = {
        {"a.png", ImageFormat::Png}, {"/x/b.PNG", ImageFormat::Png}, {"c.svg", ImageFormat::Svg},
        {"d.pdf", ImageFormat::Pdf}, {"e.jpg", std::nullopt},        {"f", std::nullopt},
        {"dir.png/f", std::nullopt},
    };
    for (const auto& [path, format] : cases) {
        EXPECT_EQ(ImageFormatOfPath(path), format) << path.toStdString();
    }
    EXPECT_EQ(ImageFormatFilters().size(), 3);
}

TEST(ExportChart, DefaultSizeIsTheChartBelowTheToolbarInScreenPixels) {
    // The toolbar takes 42 of the 383, which leaves 341; at a scale of 1.5 that is 511.5, rounded
    // up to 512.
    EXPECT_EQ(DefaultExportSize(QSize(640, 383), 1.0), QSize(640, 341));
    EXPECT_EQ(DefaultExportSize(QSize(640, 383), 2.0), QSize(1280, 682));
    EXPECT_EQ(DefaultExportSize(QSize(640, 383), 1.5), QSize(960, 512));
}

TEST(WithExtension, AddsOnlyWhenTheFileNameHasNone) {
    EXPECT_EQ(WithExtension("/t/list", "csv"), "/t/list.csv");
    EXPECT_EQ(WithExtension("/t/list.txt", "csv"), "/t/list.txt");
    EXPECT_EQ(WithExtension("/t.d/list", "ics"), "/t.d/list.ics");
}

} // namespace
} // namespace wavelon
