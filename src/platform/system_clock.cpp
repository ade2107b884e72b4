// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_clock.h"

#include <QDate>
#include <QDateTime>

namespace wavelon {

// Reads the system clock through Qt and narrows the parts to the 16-bit fields of the model's
// types, with today() in local time and UtcNow() in UTC.
Date SystemClock::today() const {
    const QDate today = QDate::currentDate();
    return {static_cast<uint16_t>(today.year()), static_cast<uint16_t>(today.month()),
            static_cast<uint16_t>(today.day())};
}

UtcTime UtcNow() {
    // Read once, so that date and time belong to the same moment even when midnight passes between
    // the lines below.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDate date = now.date();
    const QTime time = now.time();
    return UtcTime{{static_cast<uint16_t>(date.year()), static_cast<uint16_t>(date.month()),
                    static_cast<uint16_t>(date.day())},
                   static_cast<uint16_t>(time.hour()),
                   static_cast<uint16_t>(time.minute()),
                   static_cast<uint16_t>(time.second())};
}

} // namespace wavelon
