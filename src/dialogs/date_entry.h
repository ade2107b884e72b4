// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"

#include <optional>

namespace wavelon {

class Clock;
class TemplateDialog;

// The controls of a date typed as three fields.
struct DateEntryIds {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The day the date fields of `dialog` name, read as DayFromDateFields reads
// them; nothing when they name no date.
std::optional<DayNumber> ReadDateEntry(const TemplateDialog& dialog, const DateEntryIds& ids,
                                       const Clock& clock);

} // namespace wavelon
