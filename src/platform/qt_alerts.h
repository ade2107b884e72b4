// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/alerts.h"

namespace wavelon {

// Real message boxes and the system's beep.
class QtAlerts final : public Alerts {
public:
    void beep(AlertIcon icon) override;
    void messageBox(QWidget* owner, const QString& text, const QString& caption,
                    AlertIcon icon) override;
};

} // namespace wavelon
