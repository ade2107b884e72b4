// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/abort_dialog.h"

#include <QPointer>
#include <cstdint>
#include <functional>

class QWidget;

namespace wavelon {

// What the user sees of a print job and their wish to cancel it: the
// modeless progress dialog over `window`, which stays disabled while the
// dialog shows.
class PrintProgress {
public:
    // `onHelp` answers F1 or the right mouse button in the dialog.
    PrintProgress(QWidget* window, std::function<void()> onHelp);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

    // The window the job reports over; none before start-up.
    QWidget* window() const { return window_; }

    // Shows the dialog at page 1 and disables the window.
    void show();
    void showPage(int16_t page);
    // The document has gone to the printing system.
    void showHandOver();

    // The user asked to cancel.
    bool cancelled() const { return cancelled_; }
    // Dispatches what waits, so that the dialog answers between pages and
    // while the printer spools; true while the job may go on.
    bool goOn();

    // Closes the dialog and gives the window back its input and focus.
    void close();

private:
    QWidget* window_ = nullptr;
    std::function<void()> onHelp_;
    bool cancelled_ = false;
    QPointer<AbortDialog> dialog_; // owned by the window as well
};

} // namespace wavelon
