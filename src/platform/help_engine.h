// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace wavelon {

enum class HelpCommand : uint16_t {
    Context = 1,    // show the section of a context number
    Quit = 2,       // close the viewer
    Index = 3,      // show the contents
    HelpOnHelp = 4, // show the page on using help
};

// The help viewer. The program shows its own viewer window; tests record the
// requests.
class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void WinHelp(QWidget* window, const QString& helpFile, HelpCommand command,
                         uint32_t data) = 0;
};

} // namespace wavelon
