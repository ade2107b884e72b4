// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/toolbar.h"

#include "platform/accessibility.h"
#include "platform/bitmaps.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace wavelon {

// Draws the toolbar's buttons from bitmaps and handles the mouse on them. A button's index picks
// its label, bitmap stem and help context from parallel tables, which must therefore keep the same
// order. The constructor settles whether the label is translated, and painting writes over the
// bitmap only then. A right press asks for help, while other presses go on to QAbstractButton.
int ShortcutKeyOf(std::string_view label) {
    const auto amp = label.find('&');
    if (amp == std::string_view::npos || amp + 1 >= label.size()) {
        return 0;
    }
    const char c = label[amp + 1];
    // Only a to z are raised: "P&rint" gives 'R', and other characters come back as they are.
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

QString ButtonLabel(int index) {
    return QCoreApplication::translate("Toolbar", ButtonLabels[index].data());
}

ToolbarButton::ToolbarButton(int index, QWidget* parent) : QAbstractButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ButtonWidth, ButtonHeight);
    const QString label = ButtonLabel(index);
    // The chart window takes the key, so that the keyboard stays with the
    // chart; a screen reader still learns it from the button. Set before
    // the name, whose change makes the button's accessible object.
    SetAccessibleKeyBinding(this, QKeySequence(ShortcutKeyOf(label.toStdString())));
    setAccessibleName(QString(label).remove(u'&'));
    if (label != QLatin1String(ButtonLabels[index].data())) {
        translatedLabel_ = label;
    }
}

void ToolbarButton::paintLabel(QPainter& painter) const {
    // The bitmaps carry the English label in the strip below the picture;
    // a translated one is written over it, moved with the pressed face.
    const int shift = isDown() ? 1 : 0;
    const QRect strip(3 + shift, 29 + shift, ButtonWidth - 6, 10);
    painter.fillRect(strip, QColor(0xC0, 0xC0, 0xC0));
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(strip, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextHideMnemonic,
                     translatedLabel_.isEmpty() ? ButtonLabel(index_) : translatedLabel_);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    QPixmap& face = isDown() ? down_ : up_;
    if (face.isNull() || face.devicePixelRatio() != ratio) {
        const auto stem =
            QString::fromLatin1(ButtonBitmapStems[index_].data(),
                                static_cast<qsizetype>(ButtonBitmapStems[index_].size()));
        face = LoadBitmap(stem + (isDown() ? QStringLiteral("DOWN") : QStringLiteral("UP")), ratio);
    }
    if (!face.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, face);
        // The bitmaps' lettering is drawn for 1x; on other scales the
        // label is written in a font, sharp at any size.
        if (!translatedLabel_.isEmpty() || ratio != 1) {
            paintLabel(painter);
        }
        if (highlighted_) {
            // A dotted frame inside the face, where a focused button shows one.
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }
}

void ToolbarButton::setHighlighted(bool highlighted) {
    if (highlighted_ != highlighted) {
        highlighted_ = highlighted;
        update();
    }
}

void ToolbarButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (onHelpRequest) {
            onHelpRequest(ButtonHelpContexts[index_]);
        }
        // Accepted even without a handler, so the press does not travel on to the parent widget.
        event->accept();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

} // namespace wavelon
