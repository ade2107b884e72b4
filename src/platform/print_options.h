// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace wavelon {

// The print choices kept for the run; never saved.
struct PrintOptions {
    QString Title;
    int16_t Content = 102;     // chart only
    int16_t ChartFormat = 106; // full page
    bool UseColour = false;
    QByteArray DevMode; // the printer set-up the user chose, empty for none
};

} // namespace wavelon
