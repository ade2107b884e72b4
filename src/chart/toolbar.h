// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/chart_view_state.h"
#include "model/help_contexts.h"

#include <QAbstractButton>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QPainter;

namespace wavelon {

inline constexpr int ButtonCount = 5;
inline constexpr int ButtonWidth = 52;
inline constexpr int ButtonHeight = ToolbarHeight;

// The toolbar, left to right. Each label's character after "&" is the
// button's shortcut key, in the interface's language like the label. The
// bitmaps show the English labels, without marking the letter; a translated
// one is drawn over them the same way, and so is every label on a screen
// at another scale than 1x.
// Screen readers announce the labels in the interface's language.
inline constexpr std::array<std::string_view, ButtonCount> ButtonLabels = {
    QT_TRANSLATE_NOOP("Toolbar", "&People"), QT_TRANSLATE_NOOP("Toolbar", "&View"),
    QT_TRANSLATE_NOOP("Toolbar", "&Interpret"), QT_TRANSLATE_NOOP("Toolbar", "P&rint"),
    QT_TRANSLATE_NOOP("Toolbar", "&Help")};
inline constexpr std::array<std::string_view, ButtonCount> ButtonBitmapStems = {
    "PEOPLE", "VIEW", "INTERP", "PRINT", "HELP"};
// 600 stands for help on using help.
inline constexpr std::array<uint32_t, ButtonCount> ButtonHelpContexts = {
    PeopleHelpContext, ViewHelpContext, InterpretationHelpContext, PrintHelpContext,
    HelpOnHelpContext};

enum ButtonIndex { PeopleButton, ViewButton, InterpretButton, PrintButton, HelpButton };

// The key code (the upper-case character) of a label's shortcut.
int ShortcutKeyOf(std::string_view label);

// A button's label in the interface's language, with its "&".
QString ButtonLabel(int index);

// A toolbar button: its face is a bitmap, one for up and one for pressed,
// loaded when first drawn in that state. It never takes the focus, so the
// keys stay with the chart.
class ToolbarButton final : public QAbstractButton {
public:
    ToolbarButton(int index, QWidget* parent);

    int index() const { return index_; }
    QSize sizeHint() const override { return {ButtonWidth, ButtonHeight}; }

    // Called with the button's help context on a press of the right button.
    std::function<void(uint32_t context)> onHelpRequest;

    // A highlighted button is framed, as the one to press first.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintLabel(QPainter& painter) const;

    int index_;
    QPixmap up_;
    QPixmap down_;
    QString translatedLabel_; // with its "&"; empty in English, which the bitmaps show
    bool highlighted_ = false;
};

} // namespace wavelon
