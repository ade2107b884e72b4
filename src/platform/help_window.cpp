// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_window.h"

#include "platform/accessibility.h"
#include "platform/bitmaps.h"
#include "platform/guide_browser.h"
#include "platform/window_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace wavelon {
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetAccessibleRole(this, QAccessible::Window);
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Wavelon Help"));
    // Its own window on the task bar, known by the program's picture.
    setWindowIcon(ProgramIcon());
    // Help stands beside the program: it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_ = new GuideBrowser(this);
    backButton_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
    forwardButton_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Forward"), this);
    contentsButton_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Contents"), this);
    aboutButton_ =
        new QPushButton(QCoreApplication::translate("HelpWindow", "&About Wavelon..."), this);
    aboutButton_->setVisible(false);
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addStretch();
    buttons->addWidget(aboutButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);

    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this,
            [this] { showSection({.file = helpFile_, .anchor = contentsAnchor()}); });
    connect(aboutButton_, &QPushButton::clicked, this, [this] {
        if (aboutCommand_) {
            aboutCommand_();
        }
    });
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);

    CloseOnKeys(this, CloseWindowKeys() << QKeySequence(Qt::Key_Escape));
    resize(640, 560);
}

void HelpWindow::setAboutCommand(std::function<void()> command) {
    aboutCommand_ = std::move(command);
    aboutButton_->setVisible(static_cast<bool>(aboutCommand_));
}

void HelpWindow::showSection(const Section& section) {
    helpFile_ = section.file;
    if (const QString reason = GuideProblem(helpFile_); !reason.isEmpty()) {
        showUnreadable(reason);
        return;
    }
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(section.anchor);
    // The file is HTML whatever its extension says.
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::showUnreadable(const QString& reason) {
    // The pages in the history may have gone with the file.
    browser_->clearHistory();
    const QString shownPath =
        helpFile_.isEmpty() ? QCoreApplication::translate("HelpWindow", "(unknown)") : helpFile_;
    browser_->setHtml(QCoreApplication::translate(
                          "HelpWindow",
                          "<h2>Help is not available</h2>"
                          "<p>The help file <b>%1</b> could not be opened: %2.</p>"
                          "<p>Wavelon looks for its help file beside the program, under the "
                          "program's own name with the extension \".hlp\", and then among the "
                          "data files it was installed with. Installing Wavelon again puts the "
                          "file back.</p>")
                          .arg(shownPath.toHtmlEscaped(), reason.toHtmlEscaped()));
}

void HelpWindow::stayUsableAbove(QWidget* modal) {
    if (modal == this || modal == parentWidget()) {
        return;
    }
    if (QWidget* old = parentWidget()) {
        old->removeEventFilter(this);
    }
    // A new parent hides the window and may move it: keep it where it was,
    // frame included. A window never shown has no place yet: the window
    // manager gives it one.
    const bool wasVisible = isVisible();
    const bool placed = testAttribute(Qt::WA_Moved);
    const QPoint framePosition = pos();
    const QSize size = this->size();
    setParent(modal, Qt::Window);
    resize(size);
    if (placed || wasVisible) {
        move(framePosition);
    }
    if (modal) {
        modal->installEventFilter(this);
    }
    if (wasVisible) {
        show();
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog that lent its modality is going: fall back to the next one, if
    // any, before the dialog can take this window down with it. Minimising it
    // (a hide from the window system) changes nothing.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        QWidget* next = QApplication::activeModalWidget();
        stayUsableAbove(next == watched ? nullptr : next);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wavelon
