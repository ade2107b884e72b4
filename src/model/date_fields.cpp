// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_fields.h"

#include "model/clock.h"
#include "model/typed_date.h"

namespace wavelon {
namespace {

// Turns the typed year, month and day into a day number. Each text goes through ReadDateField, and
// DayFromDateFields gives the three numbers to ValidDate before it asks for the day number.
constexpr size_t FieldCharacters = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<int32_t> ReadDateField(std::string_view text) {
    // Whatever stands past the eighth character is ignored, so "12345678x" reads as 12345678.
    text = text.substr(0, FieldCharacters);
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    // Catches both an empty text and one whose first eight characters are all blank.
    if (at == text.size()) {
        return std::nullopt;
    }
    int32_t value = 0; // eight characters hold at most eight digits: no overflow
    for (; at < text.size(); ++at) {
        if (!IsDigit(text[at])) {
            return std::nullopt;
        }
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

std::optional<DayNumber> DayFromDateFields(const DateFieldTexts& fields, const Clock& clock) {
    const std::optional<int32_t> yearRead = ReadDateField(fields.year);
    if (!yearRead) {
        return std::nullopt;
    }
    auto year = static_cast<uint32_t>(*yearRead);
    // 0 is no month or day, so an unreadable field is left for ValidDate to refuse.
    const auto month = static_cast<uint32_t>(ReadDateField(fields.month).value_or(0));
    const auto day = static_cast<uint32_t>(ReadDateField(fields.day).value_or(0));
    if (!ValidDate(year, month, day, clock)) {
        return std::nullopt;
    }
    // The casts to 16 bits must follow the check: a field can hold up to 99999999.
    return DayNumberOf(static_cast<uint16_t>(year), static_cast<uint16_t>(month),
                       static_cast<uint16_t>(day));
}

} // namespace wavelon
