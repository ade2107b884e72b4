// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_accessible_text.h"

#include "model/cycles.h"
#include "model/date_forms.h"

#include <algorithm>

namespace wavelon {

// Appends each shown cycle's name and state to the long date, a space before the first and a comma
// before the others.
std::string SelectedDayText(DayNumber selectedDay, const PersonRecord& person, int cycles,
                            const DisplayNames& names) {
    if (person.BirthDay < 0) {
        return {};
    }
    std::string text = LongDate(selectedDay, names) + ":";
    const CycleStateSet states = CycleStates(selectedDay, person.BirthDay);
    // A count of 0 still names one cycle, and none can index past CycleCount.
    const int shown = std::clamp(cycles, 1, CycleCount);
    for (int k = 0; k < shown; ++k) {
        text += (k == 0 ? " " : ", ") + names.cycles[k] + " " +
                names.states[static_cast<size_t>(states[k])];
    }
    return text;
}

} // namespace wavelon
