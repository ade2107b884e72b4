// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start-up: a bare Qt window with a scroll bar
// that draws a line of text, and as many more small windows as asked for
// (the program's legend and interpretation windows); with --picture, the
// main window also plays back a picture that chart_picture wrote: the
// program's first chart, drawn with bare Qt. Like the program under
// WAVELON_FIRST_FRAME, its first finished frame writes
// "first-frame <nanoseconds since the epoch>" and it ends a moment later.
#include <QApplication>
#include <QPainter>
#include <QPicture>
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

class BareWindow final : public QWidget {
public:
    BareWindow(bool main, const QPicture* picture) : main_(main), picture_(picture) {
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
        if (picture_ != nullptr) {
            painter.drawPicture(0, 0, *picture_);
        }
        if (main_ && !noted_) {
            noted_ = true;
            QTimer::singleShot(0, [] {
                const auto since = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(since).count()));
                std::fflush(stdout);
                QTimer::singleShot(100, [] { QCoreApplication::quit(); });
            });
        }
    }

private:
    bool main_;
    const QPicture* picture_;
    bool noted_ = false;
};

} // namespace

// bare_window [window count] [--picture FILE]
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::unique_ptr<QPicture> picture;
    if (argc > 3 && std::strcmp(argv[2], "--picture") == 0) {
        picture = std::make_unique<QPicture>();
        if (!picture->load(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "bare_window: cannot read the picture %s\n", argv[3]);
            return 1;
        }
    }
    std::vector<std::unique_ptr<BareWindow>> windows;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (int i = 0; i < count; ++i) {
        auto& window = windows.emplace_back(
            std::make_unique<BareWindow>(i == 0, i == 0 ? picture.get() : nullptr));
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
