// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_reason.h"

#include <cstring>

namespace wavelon {

// Takes the C library's text for an error number and lowers its first letter, leaving empty text
// alone.
QString SystemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    if (!reason.isEmpty()) {
        reason[0] = reason[0].toLower();
    }
    return reason;
}

} // namespace wavelon
