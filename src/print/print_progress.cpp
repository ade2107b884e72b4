// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_progress.h"

#include <QCoreApplication>
#include <QWidget>

namespace wavelon {

PrintProgress::PrintProgress(QWidget* window, std::function<void()> onHelp)
    : window_(window), onHelp_(std::move(onHelp)) {}

PrintProgress::~PrintProgress() {
    delete dialog_.data();
}

void PrintProgress::show() {
    dialog_ = new AbortDialog(
        window_, [this] { cancelled_ = true; }, onHelp_);
    showPage(1);
    dialog_->show();
    dialog_->activateWindow();
    dialog_->setFocus();
    if (window_) {
        window_->setEnabled(false);
    }
    // A window owned by the main window is disabled with it unless told otherwise.
    dialog_->setEnabled(true);
}

void PrintProgress::showPage(int16_t page) {
    if (dialog_) {
        dialog_->ShowProgress(page);
    }
}

void PrintProgress::showHandOver() {
    if (dialog_) {
        dialog_->showHandOver();
    }
}

bool PrintProgress::goOn() {
    // Once the user has cancelled nothing more is dispatched.
    if (!cancelled_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return !cancelled_;
}

void PrintProgress::close() {
    delete dialog_.data();
    if (window_) {
        window_->setEnabled(true);
        window_->activateWindow();
        window_->setFocus();
    }
}

} // namespace wavelon
