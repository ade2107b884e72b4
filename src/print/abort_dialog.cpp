// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/abort_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace wavelon {

// Puts the print job's progress on screen and turns the user's input into two callbacks, one to
// cancel and one for help. Accepting, rejecting and closing the dialog all end in cancel(), which
// runs the callback and changes the texts but leaves the dialog open. Once showHandOver() has
// emptied the cancel callback, those same routes do nothing.
AbortDialog::AbortDialog(QWidget* owner, std::function<void()> onCancel,
                         std::function<void()> onHelp)
    : TemplateDialog(QStringLiteral("ABORT"), owner), onCancel_(std::move(onCancel)),
      onHelp_(std::move(onHelp)) {
    setModal(false);
    setWindowTitle(QCoreApplication::translate("AbortDialog", "Wavelon: Print"));
    setItemText(AbortStatusText, QCoreApplication::translate("AbortDialog", "Printing page"));
    if (QLabel* page = label(AbortPageNumber)) {
        page->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
}

void AbortDialog::ShowProgress(int16_t page) {
    setItemText(AbortPageNumber, QString::number(page));
}

void AbortDialog::showHandOver() {
    setItemText(AbortStatusText,
                QCoreApplication::translate("AbortDialog", "Handing the job to the printer"));
    setItemText(AbortPageNumber, QString());
    if (QAbstractButton* cancelButton = button(IdCancel)) {
        cancelButton->setEnabled(false);
    }
    // Disabling the button does not stop Enter, Escape or closing the window; cancel() returns
    // early on an empty callback, which covers them too.
    onCancel_ = nullptr;
}

void AbortDialog::cancel() {
    if (!onCancel_) {
        return;
    }
    // The dialog's texts are set after this returns, so the callback must not destroy the dialog.
    // It stays set, so another cancel calls it again.
    onCancel_();
    setItemText(AbortStatusText, QCoreApplication::translate("AbortDialog", "Cancelling"));
    setItemText(AbortPageNumber, QString());
}

void AbortDialog::accept() {
    cancel();
}

void AbortDialog::reject() {
    cancel();
}

void AbortDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (onHelp_) {
            onHelp_();
        }
        event->accept();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void AbortDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (onHelp_) {
            onHelp_();
        }
        event->accept();
        return;
    }
    TemplateDialog::mousePressEvent(event);
}

void AbortDialog::closeEvent(QCloseEvent* event) {
    // Only the job closes its progress dialog; the user's close is a cancel.
    event->ignore();
    reject();
}

} // namespace wavelon
