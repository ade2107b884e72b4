// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialog_builder.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace wavelon {

class AppContext;

// Names the program and its version, beside the program's icon; OK closes it.
class AboutDialog final : public TemplateDialog {
public:
    explicit AboutDialog(QWidget* owner);

    // The title line's font: half as tall again as the system font, in a
    // proportional face without serifs, or smaller where the title's frame
    // could not hold it.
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

// TitleFontOfHeight(cellHeight), made smaller until `text` in it fits
// `room`, in height and width.
QFont TitleFontFitting(const QString& text, int cellHeight, QSize room);

// Where the title stands in its frame: inside the frame's line, with a
// pixel clear of it.
QRect TitleRoomIn(const QRect& frame);

// The title's frame, grown from the template's `frame` to hold a title of
// `text` pixels clear of its line: downward, and in width evenly about the
// middle of a client area `clientWidth` wide, keeping the template's side
// margins. Never smaller than the template's.
QRect TitleFrameFor(const QRect& frame, QSize text, int clientWidth);

} // namespace wavelon
