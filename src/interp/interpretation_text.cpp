// SPDX-License-Identifier: GPL-3.0-or-later
// Apart from the window, so that the command line reads interpretations with
// Qt Core alone.
#include "interp/interpretation_text.h"

#include "interp/message_file.h"
#include "model/cycles.h"
#include "model/date_forms.h"

namespace wavelon {
namespace {

// The composed text never exceeds this, heading included.
constexpr size_t TextRoom = 4095;

} // namespace

std::string InterpretationHeading(DayNumber day, const DisplayNames& names) {
    return LongDate(day, names) + "\r\n\r\n";
}

bool InterpretationText(const MessageFileAccess& file, DayNumber day, DayNumber birthDay,
                        std::string& text, const DisplayNames& names) {
    text = InterpretationHeading(day, names);
    const auto room = static_cast<uint16_t>(TextRoom - text.size());
    return ReadMessage(file, CycleStates(day, birthDay), text, room);
}

} // namespace wavelon
