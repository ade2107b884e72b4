// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_fixture.h"

#include "app/chart_window.h"

#include <QTest>
#include <gtest/gtest.h>

namespace wavelon::test {

// Builds the application on the fixture's own clock, recorders and fakes and has it create the
// main window. startShown() adds a fixed geometry and a first paint, so tests begin from the same
// layout.
Application& AppFixture::start(bool monochrome) {
    app = std::make_unique<Application>(
        Services{clock, alerts, help, settingsPath(), folder.file("bin/wavelon"),
                 [monochrome] { return monochrome; }, &printers, &files, windowSystem});
    app->InitMainWindow();
    return *app;
}

ChartWindow& AppFixture::startShown(const std::string& settings) {
    if (!settings.empty()) {
        writeSettings(settings);
    }
    start();
    ChartWindow& shown = window();
    shown.setGeometry(100, 80, 640, 400);
    shown.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
    // repaint() paints before it returns, whereas update() would only queue the painting.
    shown.chartArea()->repaint();
    return shown;
}

} // namespace wavelon::test
