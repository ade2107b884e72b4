// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_builder.h"

#include <QFont>
#include <QIcon>

class QWidget;

namespace wavelon {

class AppContext;

// Names the program and its version, beside the program's icon; OK closes it.
class AboutDialog final : public TemplateDialog {
public:
    explicit AboutDialog(QWidget* owner);

    // The title line's font: half as tall again as the system font, in a
    // proportional face without serifs.
    const QFont& titleFont() const { return TitleFont; }
    // Where the icon is drawn, from the client area's top left corner.
    static constexpr QPoint IconPosition{14, 8};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont TitleFont;
    QIcon AboutIcon;
};

// Runs the about box modally over `owner`.
void RunAboutDialog(AppContext& app, QWidget* owner);

// The font of the about box's title: `cellHeight` pixels from the top of
// its tallest letters to the bottom of its descenders, "Arial" or another
// face without serifs.
QFont TitleFontOfHeight(int cellHeight);

} // namespace wavelon
