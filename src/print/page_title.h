// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace wavelon {

// The title on every page: the user's `title`, or when that is empty the
// default with the person's name (UTF-8).
QString PageTitleOf(const QString& title, const std::string& personName);

} // namespace wavelon
