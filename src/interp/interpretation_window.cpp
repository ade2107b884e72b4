// SPDX-License-Identifier: GPL-3.0-or-later
#include "interp/interpretation_window.h"

#include "interp/message_file.h"
#include "model/help_contexts.h"
#include "platform/accessibility.h"
#include "platform/app_context.h"
#include "platform/frame_placement.h"
#include "platform/task_bar.h"
#include "platform/window_keys.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace wavelon {
namespace {

// The smallest window still shows a few words a line and a few lines.
constexpr int MinimumColumns = 12;
constexpr int MinimumLines = 3;

QSize MinimumClientSize(const InterpretationEdit& edit) {
    const QFontMetrics metrics(edit.font());
    const int frame = 2 * edit.frameWidth();
    const int margins = 2 * static_cast<int>(std::ceil(edit.document()->documentMargin()));
    const QSize scrollBar = edit.verticalScrollBar()->minimumSizeHint();
    return QSize(frame + margins + scrollBar.width() + MinimumColumns * metrics.averageCharWidth(),
                 frame +
                     std::max(margins + MinimumLines * metrics.lineSpacing(), scrollBar.height()));
}

bool IsHelpPress(const QEvent* event) {
    // The type is tested first because the cast is valid only for a mouse event.
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
}

// The keys that scroll the text, as in any reader of a text.
struct ScrollKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QAbstractSlider::SliderAction action;
};

constexpr ScrollKey ScrollKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, Qt::NoModifier, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, Qt::NoModifier, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, Qt::NoModifier, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Space, Qt::NoModifier, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Space, Qt::ShiftModifier, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_Home, Qt::NoModifier, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, Qt::NoModifier, QAbstractSlider::SliderToMaximum},
    {Qt::Key_Home, Qt::ControlModifier, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, Qt::ControlModifier, QAbstractSlider::SliderToMaximum},
};

} // namespace

std::optional<QAbstractSlider::SliderAction> TextScrollAction(int key,
                                                              Qt::KeyboardModifiers modifiers) {
    // The keypad's keys count as the others.
    modifiers &= ~Qt::KeypadModifier;
    for (const ScrollKey& entry : ScrollKeys) {
        if (entry.key == key && entry.modifiers == modifiers) {
            return entry.action;
        }
    }
    return std::nullopt;
}

bool ActivateInterpretation(AppContext& app) {
    QWidget* window = app.currentInterpretation.data();
    if (window == nullptr || !window->isVisible()) {
        return false;
    }
    window->raise();
    window->activateWindow();
    return true;
}

QRect InterpretationFrame(const QRect& workArea) {
    // A third of the screen wide and half of it high, right of centre, frame
    // included.
    const int width = workArea.width() / 3;
    return QRect(workArea.x() + width + width / 3, workArea.y() + workArea.height() / 3, width,
                 workArea.height() / 2);
}

InterpretationEdit::InterpretationEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QCoreApplication::translate("InterpretationWindow", "Interpretation"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went with the text would change the width
    // the text is wrapped to, and a width of nothing means no wrapping at
    // all: at a few pixels the two would take turns for ever.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A caret, so that a screen reader can read the text by line, word and
    // character; nothing can be typed.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

InterpretationWindow::InterpretationWindow(AppContext& app, QWidget* owner)
    // A tool window of its owner: kept above it, minimised with it, and no
    // task-bar entry of its own.
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      app_(app), edit_(new InterpretationEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt would present a plain widget as a filler, not as a window.
    SetAccessibleRole(this, QAccessible::Window);
    setFocusProxy(edit_);
    edit_->viewport()->installEventFilter(this);
    edit_->installEventFilter(this);
    CloseOnKeys(this, CloseWindowKeys() << QKeySequence(Qt::Key_Escape));
    setMinimumSize(MinimumClientSize(*edit_));

    // On the main window's screen, where the window system lets a program
    // place its windows; elsewhere it places the window itself.
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect frame = InterpretationFrame(screen->availableGeometry());
        if (app.windowSystem.placesWindows) {
            PlaceFrame(*this, frame);
        } else {
            SizeFrame(*this, frame.size());
        }
    }
    KeepOffTaskBar(*this);
}

void InterpretationWindow::setText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit_->setPlainText(shown);
    // Each day is read from its top.
    edit_->moveCursor(QTextCursor::Start);
    edit_->verticalScrollBar()->setValue(0);
}

void InterpretationWindow::showHelp() {
    app_.ShowHelp(HelpCommand::Context, InterpretationHelpContext, app_.ownerWindow());
}

bool InterpretationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (IsHelpPress(event)) {
        showHelp();
        return true;
    }
    // The window's keys, whether the window or its text has the focus.
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        handleKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void InterpretationWindow::keyPressEvent(QKeyEvent* event) {
    handleKey(*event);
}

bool InterpretationWindow::handleKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_F1) {
        showHelp();
        return true;
    }
    // Back to the chart, which the text follows.
    if (event.key() == SwitchWindowKey && event.modifiers() == Qt::NoModifier) {
        if (QWidget* owner = parentWidget()) {
            owner->activateWindow();
            owner->raise();
        }
        return true;
    }
    if (const auto action = TextScrollAction(event.key(), event.modifiers())) {
        scrollText(*action);
        return true;
    }
    return false;
}

void InterpretationWindow::scrollText(QAbstractSlider::SliderAction action) {
    edit_->verticalScrollBar()->triggerAction(action);
    QTextCursor caret = edit_->textCursor();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        caret.movePosition(QTextCursor::Down);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        caret.movePosition(QTextCursor::Up);
        break;
    case QAbstractSlider::SliderToMinimum:
        caret.movePosition(QTextCursor::Start);
        break;
    case QAbstractSlider::SliderToMaximum:
        caret.movePosition(QTextCursor::End);
        break;
    default: // a page: where the text now begins
        caret = edit_->cursorForPosition(QPoint(0, 0));
        break;
    }
    edit_->setTextCursor(caret);
}

void InterpretationWindow::mousePressEvent(QMouseEvent* event) {
    if (IsHelpPress(event)) {
        showHelp();
    }
}

void InterpretationWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // There is no layout, so the edit is fitted to the window by hand at each change of size.
    edit_->setGeometry(rect());
}

void ShowInterpretation(AppContext& app, DayNumber day) {
    const PersonRecord* person = app.people.selectedPerson();
    if (person == nullptr) {
        return;
    }
    std::string text;
    if (!InterpretationText(MessageFileOf(app), day, person->BirthDay, text, app.names)) {
        return;
    }
    QWidget* owner = app.ownerWindow();
    auto* window = dynamic_cast<InterpretationWindow*>(app.currentInterpretation.data());
    if (!window) {
        window = new InterpretationWindow(app, owner);
        app.currentInterpretation = window;
        window->show();
    }
    window->setText(QString::fromUtf8(text));
    const QString name = QString::fromStdString(person->Name);
    window->setWindowTitle(QStringLiteral("Wavelon: ") + name);
    // The title is the main window's; a screen reader tells them apart.
    window->setAccessibleName(
        QCoreApplication::translate("InterpretationWindow", "Interpretation: %1").arg(name));
}

void CloseInterpretation(AppContext& app) {
    if (app.currentInterpretation) {
        // Uses close() instead of deleting directly; the attribute set in the constructor then
        // disposes of the window.
        app.currentInterpretation->close();
    }
}

} // namespace wavelon
