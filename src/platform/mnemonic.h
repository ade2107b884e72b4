// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon {

// "&Add" -> "Add", "A&&B" -> "A&B": the text without its mnemonic marks.
QString WithoutMnemonic(const QString& text);

} // namespace wavelon
