// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dialog.h"

#include "platform/bitmaps.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace wavelon {
namespace {

// Shows the modal box about the program, built from the ABOUT template with a larger title font
// and the program icon painted on top.
constexpr int TitleId = 114;
constexpr int IconSize = 32;

} // namespace

QFont TitleFontOfHeight(int cellHeight) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // A font is asked for by the height of its letters; the cell adds the
    // room above and below them.
    int pixels = std::max(1, cellHeight);
    font.setPixelSize(pixels);
    // Shrinks one pixel at a time until the whole line, not just the letters, fits the cell; it
    // stops at 1 because a pixel size must be positive.
    while (pixels > 1 && QFontMetrics(font).height() > cellHeight) {
        font.setPixelSize(--pixels);
    }
    return font;
}

AboutDialog::AboutDialog(QWidget* owner)
    : TemplateDialog(QStringLiteral("ABOUT"), owner), AboutIcon(ProgramIcon()) {
    const int systemHeight = QFontMetrics(QGuiApplication::font()).height();
    // One and a half times the application font's height in whole pixels: 17 gives 25.
    TitleFont = TitleFontOfHeight(systemHeight * 3 / 2);
    if (QLabel* title = label(TitleId)) {
        title->setFont(TitleFont);
    }
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    // The template paints first, so that it cannot cover the icon.
    TemplateDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(IconPosition, AboutIcon.pixmap(IconSize, IconSize));
}

void RunAboutDialog(AppContext&, QWidget* owner) {
    AboutDialog dialog(owner);
    dialog.exec();
}

} // namespace wavelon
