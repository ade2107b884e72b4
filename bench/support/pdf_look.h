// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wavelon::bench {

// Why two PDF files would look different to a reader, or nothing: their
// text (`pdftotext -layout`) and their pages (`pdftoppm`) are compared.
QString DifferenceBetween(const QString& first, const QString& second);

} // namespace wavelon::bench
