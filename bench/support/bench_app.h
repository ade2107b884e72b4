// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt application and the quiet services the benchmarks run the program with.

#include "platform/alerts.h"
#include "platform/help_engine.h"

#include <QApplication>
#include <QImage>

namespace wavelon::bench {

// One application for the whole benchmark program, on the offscreen platform.
inline QApplication& StartQt() {
    static int argc = 1;
    static char name[] = "wavelon_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

class SilentAlerts final : public Alerts {
public:
    void beep(AlertIcon) override {}
    void messageBox(QWidget*, const QString&, const QString&, AlertIcon) override { ++boxes; }
    int boxes = 0;
};

class NoHelp final : public HelpEngine {
public:
    void WinHelp(QWidget*, const QString&, HelpCommand, uint32_t) override {}
};

// How many pixels of two pictures of one size differ.
inline qint64 DifferentPixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) {
        return qint64{first.width()} * first.height() + 1;
    }
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            count += rowA[x] != rowB[x] ? 1 : 0;
        }
    }
    return count;
}

} // namespace wavelon::bench
