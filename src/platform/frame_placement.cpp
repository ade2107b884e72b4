// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frame_placement.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace wavelon {
namespace {

// Watches a window until its frame is known, then gives the client area the
// size that leaves the frame as asked; goes away after that.
class FrameFitter final : public QObject {
public:
    FrameFitter(QWidget& window, QSize frameSize)
        : QObject(&window), window_(window), frameSize_(frameSize) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show)) {
            fitWhenFramed();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fitWhenFramed() {
        // A maximised or minimised window keeps the window manager's size;
        // the normal one is fitted when it comes.
        if (!window_.isVisible() || window_.windowState() != Qt::WindowNoState) {
            return;
        }
        const QRect frame = window_.frameGeometry();
        const QRect client = window_.geometry();
        if (frame == client) {
            return; // not framed yet, or never
        }
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                               frame.right() - client.right(), frame.bottom() - client.bottom());
        window_.removeEventFilter(this);
        window_.resize(ClientSizeForFrame(frameSize_, margins));
        deleteLater();
    }

    QWidget& window_;
    QSize frameSize_;
};

} // namespace

QSize ClientSizeForFrame(QSize frame, QMargins margins) {
    return QSize(std::max(1, frame.width() - margins.left() - margins.right()),
                 std::max(1, frame.height() - margins.top() - margins.bottom()));
}

void PlaceFrame(QWidget& window, const QRect& frame) {
    // A top-level window's position is its frame's.
    window.move(frame.topLeft());
    SizeFrame(window, frame.size());
}

void SizeFrame(QWidget& window, QSize frame) {
    window.resize(frame);
    new FrameFitter(window, frame);
}

} // namespace wavelon
