/*
 * Works out the results of the view choices from plain values, with no widget involved. A scroll
 * code becomes a new number of days, typed fields become numbers and then a day, and a set of
 * choices is compared with the settings or copied into them. ViewChangeMask must be asked before
 * ApplyViewChoices runs, because after the copy nothing differs and the mask is 0.
 */
#include "dialogs/view_choices.h"

#include "model/clock.h"

#include <algorithm>
#include <cctype>

namespace wavelon {
namespace {

constexpr size_t FieldCharacters = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

// MoveToThumb is turned into an ordinary step: from 31 days with the thumb at 40 the step is 9 and
// the period 40, if the limits allow it. A code outside the table steps by 0. The sum is clamped
// in 32 bits, before it is narrowed.
int16_t PeriodAfterScroll(int16_t workingDays, ScrollCode code, int32_t thumbPosition) {
    const auto index = static_cast<size_t>(code);
    int32_t step = index < ScrollSteps.size() ? ScrollSteps[index] : 0;
    if (step == MoveToThumb) {
        step = thumbPosition - workingDays;
    }
    const int32_t period =
        std::clamp<int32_t>(int32_t{workingDays} + step, FewestDaysInView, MostDaysInView);
    return static_cast<int16_t>(period);
}

std::string PeriodLabel(int16_t days) {
    return std::to_string(days) + " days";
}

// The whole cut text must be a number after leading blanks: " -12" gives -12, while "12a", "12 ",
// "-" and an empty field give 0.
int32_t ReadFieldNumber(std::string_view text) {
    text = text.substr(0, FieldCharacters);
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) {
        ++at;
    }
    const size_t firstDigit = at;
    int32_t value = 0;
    // Eight characters hold at most eight digits: no overflow.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    if (at == firstDigit || at != text.size()) {
        return 0;
    }
    return negative ? -value : value;
}

std::optional<DayNumber> GoToDay(std::string_view dayField, std::string_view monthField,
                                 std::string_view yearField, const Clock& clock) {
    // Taken as unsigned, a negative number is a very large one and fails.
    uint32_t year = static_cast<uint32_t>(ReadFieldNumber(yearField));
    const auto month = static_cast<uint32_t>(ReadFieldNumber(monthField));
    const auto day = static_cast<uint32_t>(ReadFieldNumber(dayField));
    if (!ValidDate(year, month, day, clock)) {
        return std::nullopt;
    }
    // Narrowing to 16 bits waits until ValidDate has accepted the full values.
    return DayNumberOf(static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                       static_cast<uint16_t>(day));
}

std::string BeforeBirthText(std::string_view personName) {
    return "You have specified a date before " + std::string(personName) +
           "'s date of birth. Please choose a later date.";
}

uint16_t ViewChangeMask(const Settings& settings, const ViewChoices& choices) {
    uint16_t mask = 0;
    if (choices.numCycles != settings.NumCycles) {
        mask |= SaveShowIntuitional;
    }
    if (choices.displayLegend != settings.DisplayLegend) {
        mask |= SaveDisplayLegend;
    }
    if (choices.colourDisplay != settings.ColourDisplay) {
        mask |= SaveColourDisplay;
    }
    if (choices.daysInView != settings.DaysInView) {
        mask |= SaveDaysInView;
    }
    return mask;
}

void ApplyViewChoices(Settings& settings, const ViewChoices& choices) {
    settings.DisplayLegend = choices.displayLegend;
    settings.ColourDisplay = choices.colourDisplay;
    settings.NumCycles = choices.numCycles;
    settings.DaysInView = choices.daysInView;
}

} // namespace wavelon
