// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: Qt runs without a display, so widget tests
// work anywhere, and no test can block on a real window system.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The programs the tests start keep their font choices in a folder of
    // the run's own, not in the user's cache.
    const QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wavelon"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
