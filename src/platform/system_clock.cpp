#include "platform/system_clock.h"

#include <QDate>

namespace wavelon {

Date SystemClock::Today() const {
    const QDate today = QDate::currentDate();
    return {static_cast<uint16_t>(today.year()), static_cast<uint16_t>(today.month()),
            static_cast<uint16_t>(today.day())};
}

} // namespace wavelon
