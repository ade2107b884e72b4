// SPDX-License-Identifier: GPL-3.0-or-later
// The floors of the program's start-up. `bare_window N`: a bare Qt window
// with a scroll bar that draws a line of text, and N - 1 more small windows
// (the program's legend and interpretation windows). `bare_window --replay
// FILE`: a bare main window and a bare frameless legend window that play
// back the paint calls of the program's first frame, as record_first_frame
// kept them, with nothing of the program's code. Like the program under
// WAVELON_FIRST_FRAME, its first finished frame writes
// "first-frame <nanoseconds since the epoch>" and it ends a moment later.
#include "support/first_frame_calls.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// As the program notes its first chart frame: once it has reached the
// screen, and a moment later the end.
void NoteFirstFrame() {
    static bool noted = false;
    if (noted) {
        return;
    }
    noted = true;
    QTimer::singleShot(0, [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    static_cast<long long>(std::chrono::nanoseconds(since).count()));
        std::fflush(stdout);
        QTimer::singleShot(100, [] { QCoreApplication::quit(); });
    });
}

class BareWindow final : public QWidget {
public:
    explicit BareWindow(bool main) : main_(main) {
        if (main) {
            auto* bar = new QScrollBar(Qt::Horizontal, this);
            bar->setGeometry(0, 0, 100, bar->sizeHint().height());
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::lightGray);
        painter.drawLine(0, height() / 2, width(), height() / 2);
        painter.drawText(QPoint(10, 40), QStringLiteral("Wednesday 17 December 2026"));
        if (main_) {
            NoteFirstFrame();
        }
    }

private:
    bool main_;
};

int Replay(const char* path) {
    wavelon::bench::FirstFrameCalls calls;
    if (!wavelon::bench::LoadFirstFrameCalls(QString::fromLocal8Bit(path), calls)) {
        std::fprintf(stderr, "bare_window: cannot read the kept calls %s\n", path);
        return 1;
    }
    wavelon::bench::BareFirstFrame frame(calls);
    frame.area().onPainted(NoteFirstFrame);
    frame.show();
    return QApplication::exec();
}

} // namespace

// bare_window [window count] | bare_window --replay FILE
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--replay") == 0) {
        return Replay(argv[2]);
    }
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<std::unique_ptr<BareWindow>> windows;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (int i = 0; i < count; ++i) {
        auto& window = windows.emplace_back(std::make_unique<BareWindow>(i == 0));
        if (i == 0) {
            window->setGeometry(screen.width() / 6, screen.height() / 6, screen.width() / 6 * 4,
                                screen.height() / 6 * 4);
        } else {
            window->setGeometry(screen.width() / 6 + 40 * i, screen.height() / 6 + 40 * i, 300,
                                200);
        }
        window->show();
    }
    return QApplication::exec();
}
