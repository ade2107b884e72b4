// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/alerts.h"

#include <QString>
#include <vector>

namespace wavelon::test {

// Records every beep and box in the order they came and returns at once, as
// if the user had pressed OK straight away.
class RecordingAlerts final : public Alerts {
public:
    enum class Kind { Beep, Box };

    struct Event {
        Kind kind = Kind::Box;
        AlertIcon icon = AlertIcon::Information;
        // Boxes only; the owner is kept for comparison, never dereferenced.
        const QWidget* owner = nullptr;
        QString text;
        QString caption;
    };

    void beep(AlertIcon icon) override;
    void messageBox(QWidget* owner, const QString& text, const QString& caption,
                    AlertIcon icon) override;

    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> boxes() const { return only(Kind::Box); }
    std::vector<Event> beeps() const { return only(Kind::Beep); }
    void clear() { events_.clear(); }

private:
    std::vector<Event> only(Kind kind) const;

    std::vector<Event> events_;
};

} // namespace wavelon::test
