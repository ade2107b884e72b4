// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon {

// The system's reason for the error number `error`, to follow a colon in a
// sentence ("no space left on device").
QString SystemReason(int error);

} // namespace wavelon
