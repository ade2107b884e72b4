// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_alerts.h"

#include <algorithm>
#include <iterator>

namespace wavelon::test {

// Keeps beeps and message boxes in one shared list, so their order relative to each other
// survives, and copies the entries of one kind out of it on request.
void RecordingAlerts::beep(AlertIcon icon) {
    Event event;
    event.kind = Kind::Beep;
    event.icon = icon;
    events_.push_back(event);
}

void RecordingAlerts::messageBox(QWidget* owner, const QString& text, const QString& caption,
                                 AlertIcon icon) {
    events_.push_back(
        {.kind = Kind::Box, .icon = icon, .owner = owner, .text = text, .caption = caption});
}

// The result holds copies in recorded order, so it stays valid after clear() or further alerts.
std::vector<RecordingAlerts::Event> RecordingAlerts::only(Kind kind) const {
    std::vector<Event> matching;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(matching),
                 [kind](const Event& event) { return event.kind == kind; });
    return matching;
}

} // namespace wavelon::test
