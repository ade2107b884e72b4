// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/extra_window.h"

#include "model/messages.h"
#include "platform/accessibility.h"
#include "platform/alerts.h"
#include "platform/app_context.h"
#include "platform/app_events.h"
#include "platform/window_keys.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace wavelon {
// Keeps a window beside the chart in step with the people and settings, and handles its help,
// closing and failure messages. Announced changes are ignored while the window is hidden.
// Otherwise the people, the selection and the cycles are compared with what markPeopleShown()
// recorded, and followPeople() runs only on a difference. OpenExtraWindow() therefore calls
// markPeopleShown() after filling the window, so that an announcement without a real change does
// nothing.
ExtraWindow::ExtraWindow(AppContext& app, QWidget* owner, uint32_t helpContext)
    // A dialog to the window system, so that it is kept above its owner, but
    // not modal: the chart goes on working beside it.
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app), helpContext_(helpContext) {
    // Qt would present a plain widget as a filler, not as the dialog it is.
    SetAccessibleRole(this, QAccessible::Dialog);
    CloseOnKeys(this, CloseWindowKeys());
    connect(&app_.events(), &AppEvents::peopleChanged, this, [this] { followPeopleIfChanged(); });
    connect(&app_.events(), &AppEvents::settingsChanged, this, [this](uint16_t keys) {
        if (isVisible()) {
            followSettings(keys);
        }
    });
}

void ExtraWindow::markPeopleShown() {
    shownPeople_ = app_.people;
    shownCycles_ = app_.settings.NumCycles;
}

// An override that still wants changes of the cycles followed has to call this one as well.
void ExtraWindow::followSettings(uint16_t keys) {
    if ((keys & SaveShowIntuitional) != 0) {
        followPeopleIfChanged();
    }
}

void ExtraWindow::followPeopleIfChanged() {
    if (!isVisible()) {
        return;
    }
    if (SamePeople(shownPeople_, app_.people) && shownPeople_.Selected == app_.people.Selected &&
        shownCycles_ == app_.settings.NumCycles) {
        return;
    }
    // Recorded before followPeople(), so an announcement made while that runs finds nothing new
    // and does not start it again.
    markPeopleShown();
    followPeople();
}

void ExtraWindow::addHelpAndCloseButtons(QDialogButtonBox* buttons) {
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    // The icon theme's picture for help means something else in some themes.
    help->setIcon(QIcon());
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ExtraWindow::showHelp() {
    app_.ShowHelp(HelpCommand::Context, helpContext_, this);
}

void ExtraWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showHelp();
        return;
    }
    // Needed because a plain QWidget, unlike QDialog, does not close on Escape.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Gets only the presses that the child widget under the pointer leaves unhandled.
void ExtraWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        showHelp();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ExtraWindow::reportFailure(const QString& text, const QString& caption) {
    app_.alerts().messageBox(this, text, caption.isEmpty() ? QStringLiteral("Wavelon") : caption,
                             AlertIcon::Exclamation);
}

bool ExtraWindow::reportUnsaved(std::string_view message, const QString& path,
                                const QString& reason) {
    if (reason.isEmpty()) {
        return true;
    }
    // Path and reason go in through a single arg() call, so a "%2" inside the path is not mistaken
    // for the place of the reason.
    reportFailure(MessageText(message).arg(path, reason), MessageText(FileNotSavedCaption));
    return false;
}

// Only the file name is looked at: "v1.2/list" with "csv" becomes "v1.2/list.csv", and "list.txt"
// stays as it is.
QString WithExtension(const QString& path, const QString& extension) {
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + extension : path;
}

} // namespace wavelon
