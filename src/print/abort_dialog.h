// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_builder.h"

#include <cstdint>
#include <functional>

namespace wavelon {

// Controls of the progress dialog.
inline constexpr int AbortStatusText = 101;
inline constexpr int AbortPageNumber = 102;

// The modeless progress dialog of a print job: the page being printed and a
// Cancel button. Any command (Cancel, Enter, Escape, closing it) asks to
// cancel; the dialog stays until the job destroys it. F1 and the right
// mouse button ask for help.
class AbortDialog final : public TemplateDialog {
public:
    AbortDialog(QWidget* owner, std::function<void()> onCancel, std::function<void()> onHelp);

    // Shows `page` as the page being printed.
    void ShowProgress(int16_t page);
    // The job has gone to the printing system: it can no longer be
    // cancelled, and the dialog says so.
    void showHandOver();

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void cancel();

    std::function<void()> onCancel_;
    std::function<void()> onHelp_;
};

} // namespace wavelon
