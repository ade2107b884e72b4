// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interp/interpretation_text.h"
#include "model/calendar.h"
#include "model/display_names.h"

#include <QAbstractSlider>
#include <QPlainTextEdit>
#include <QRect>
#include <QWidget>
#include <optional>

namespace wavelon {

class AppContext;

// The text of the interpretation window: read-only, with a caret that a
// screen reader follows. It takes the focus when its window does.
class InterpretationEdit final : public QPlainTextEdit {
public:
    explicit InterpretationEdit(QWidget* parent);
};

// The pop-up window that shows a day's interpretation. The main window owns
// it; at most one exists, reached through AppContext::currentInterpretation.
class InterpretationWindow final : public QWidget {
public:
    InterpretationWindow(AppContext& app, QWidget* owner);

    InterpretationEdit* edit() const { return edit_; }
    void setText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHelp();
    // F1, the key back to the chart and the text's scrolling keys; false for
    // any other key.
    bool handleKey(const QKeyEvent& event);
    // Scrolls the text, the caret going along so that a screen reader reads
    // the lines that come into view.
    void scrollText(QAbstractSlider::SliderAction action);

    AppContext& app_;
    InterpretationEdit* edit_;
};

// The key that moves between the chart window and the interpretation window.
inline constexpr int SwitchWindowKey = Qt::Key_F6;

// What a key does to the interpretation's text: a line, a page, or to the
// top or the end; none for any other key.
std::optional<QAbstractSlider::SliderAction> TextScrollAction(int key,
                                                              Qt::KeyboardModifiers modifiers);

// Brings the open interpretation window forward with the keyboard; false when
// none is shown.
bool ActivateInterpretation(AppContext& app);

// Where a new interpretation window stands, its frame included, on a screen
// whose work area is `workArea`.
QRect InterpretationFrame(const QRect& workArea);

// Shows the interpretation of `day` for the selected person, opening the
// window when none is open. Does nothing while the people list is empty;
// when the message cannot be read the error has been shown and an open
// window keeps its text.
void ShowInterpretation(AppContext& app, DayNumber day);

// Closes the window, if one is open, as the user would.
void CloseInterpretation(AppContext& app);

} // namespace wavelon
