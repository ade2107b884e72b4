// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdint>

namespace wavelon {

// What the program tells its open windows when the state they show changes.
// Each of AppContext's operations that changes the people or the settings
// announces it here once the change holds, so that a window follows it
// whether or not it is shown again.
class AppEvents final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The people list or the selected person changed.
    void peopleChanged();
    // The settings the SettingsKeys bits `keys` name changed.
    void settingsChanged(uint16_t keys);
};

} // namespace wavelon
