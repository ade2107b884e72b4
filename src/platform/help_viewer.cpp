// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"

#include "platform/window_size_memory.h"

#include <QApplication>

namespace wavelon {

HelpViewer::~HelpViewer() {
    delete window_.data();
}

void HelpViewer::WinHelp(QWidget* /*window*/, const QString& helpFile, HelpCommand command,
                         uint32_t data) {
    // The help window stands on its own, so the requesting window is not
    // needed to place it.
    switch (command) {
    case HelpCommand::Context:
        show(helpFile, QStringLiteral("context-%1").arg(data));
        break;
    case HelpCommand::Index:
        show(helpFile, HelpWindow::contentsAnchor());
        break;
    case HelpCommand::HelpOnHelp:
        show(helpFile, QStringLiteral("using-help"));
        break;
    case HelpCommand::Quit:
        if (window_) {
            window_->close();
        }
        break;
    }
}

void HelpViewer::setAboutCommand(std::function<void()> command) {
    aboutCommand_ = std::move(command);
    if (window_) {
        window_->setAboutCommand(aboutCommand_);
    }
}

void HelpViewer::show(const QString& helpFile, const QString& anchor) {
    if (!window_) {
        window_ = new HelpWindow;
        window_->setAboutCommand(aboutCommand_);
        if (!sizeFile_.isEmpty()) {
            new WindowSizeMemory(window_, sizeFile_, QStringLiteral("help/size"));
        }
    }
    // Help asked for inside a modal dialog must not be blocked by it.
    window_->stayUsableAbove(QApplication::activeModalWidget());
    window_->showSection({.file = helpFile, .anchor = anchor});
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace wavelon
