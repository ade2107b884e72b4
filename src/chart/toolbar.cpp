// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/toolbar.h"

#include "platform/bitmaps.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace wavelon {

int ShortcutKeyOf(std::string_view label) {
    const auto amp = label.find('&');
    if (amp == std::string_view::npos || amp + 1 >= label.size()) {
        return 0;
    }
    const char c = label[amp + 1];
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

ToolbarButton::ToolbarButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ButtonWidth, ButtonHeight);
    setAccessibleName(QCoreApplication::translate("Toolbar", ButtonLabels[index].data())
                          .remove(QLatin1Char('&')));
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QPixmap& face = isDown() ? down_ : up_;
    if (face.isNull()) {
        const auto stem =
            QString::fromLatin1(ButtonBitmapStems[index_].data(), ButtonBitmapStems[index_].size());
        face = LoadBitmap(stem + (isDown() ? QStringLiteral("DOWN") : QStringLiteral("UP")));
    }
    if (!face.isNull()) {
        QPainter(this).drawPixmap(0, 0, face);
    }
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (onHelpRequest) {
            onHelpRequest(ButtonHelpContexts[index_]);
        }
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

} // namespace wavelon
