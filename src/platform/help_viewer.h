// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/help_engine.h"
#include "platform/help_window.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

namespace wavelon {

// The help engine of the program: its own help window. The help file is HTML
// with one anchor per help context, "context-" and the number; the page on
// using help is the anchor "using-help".
class HelpViewer final : public HelpEngine {
public:
    // The window's size is kept in `sizeFile` between runs; none: not kept.
    explicit HelpViewer(QString sizeFile = {}) : sizeFile_(std::move(sizeFile)) {}
    ~HelpViewer() override;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    void WinHelp(QWidget* window, const QString& helpFile, HelpCommand command,
                 uint32_t data) override;

    // What the help window's "About Wavelon..." runs: the program's About box.
    void setAboutCommand(std::function<void()> command);

    // None until help is first shown.
    HelpWindow* helpWindow() const { return window_; }

private:
    void show(const QString& helpFile, const QString& anchor);

    // Parented to a modal dialog while one is open, which may delete it.
    QPointer<HelpWindow> window_;
    std::function<void()> aboutCommand_;
    QString sizeFile_;
};

} // namespace wavelon
