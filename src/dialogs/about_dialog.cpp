// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_dialog.h"

#include "platform/bitmaps.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wavelon {
namespace {

constexpr int TitleId = 114;
constexpr int TitleFrameId = 115;
// The frame's line and a pixel clear of it, all round the title.
constexpr int TitleClearance = 2;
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

QFont TitleFontFitting(const QString& text, int cellHeight, QSize room) {
    QFont font = TitleFontOfHeight(std::min(cellHeight, room.height()));
    const auto fits = [&] {
        const QFontMetricsF metrics(font);
        return std::ceil(metrics.height()) <= room.height() &&
               std::ceil(metrics.horizontalAdvance(text)) <= room.width();
    };
    for (int pixels = font.pixelSize(); pixels > 1 && !fits();) {
        font.setPixelSize(--pixels);
    }
    return font;
}

QRect TitleRoomIn(const QRect& frame) {
    return frame.adjusted(TitleClearance, TitleClearance, -TitleClearance, -TitleClearance);
}

QRect TitleFrameFor(const QRect& frame, QSize text, int clientWidth) {
    const int widest = std::max(frame.width(), clientWidth - 2 * frame.left());
    const int width = std::clamp(text.width() + 2 * TitleClearance, frame.width(), widest);
    const int height = std::max(frame.height(), text.height() + 2 * TitleClearance);
    const int left = width > frame.width() ? (clientWidth - width) / 2 : frame.left();
    return QRect(left, frame.top(), width, height);
}

AboutDialog::AboutDialog(QWidget* owner)
    : TemplateDialog(QStringLiteral("ABOUT"), owner), AboutIcon(ProgramIcon()) {
    const int systemHeight = QFontMetrics(QGuiApplication::font()).height();
    TitleFont = TitleFontOfHeight(systemHeight * 3 / 2);
    QLabel* title = label(TitleId);
    QWidget* frame = control(TitleFrameId);
    if (title && frame) {
        // The frame grows to hold the title, as wide as the dialog lets it;
        // a title wider still takes a smaller font. The title stands inside
        // the frame, clear of its line.
        const QFontMetricsF metrics(TitleFont);
        const QSize text(static_cast<int>(std::ceil(metrics.horizontalAdvance(title->text()))),
                         static_cast<int>(std::ceil(metrics.height())));
        frame->setGeometry(TitleFrameFor(frame->geometry(), text, width()));
        const QRect room = TitleRoomIn(frame->geometry());
        TitleFont = TitleFontFitting(title->text(), systemHeight * 3 / 2, room.size());
        title->setGeometry(room);
        title->setAlignment(Qt::AlignCenter);
    }
    if (title) {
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
