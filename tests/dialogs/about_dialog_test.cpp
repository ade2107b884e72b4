// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/chart_window.h"
#include "dialogs/about_dialog.h"
#include "model/clock.h"
#include "platform/bitmaps.h"
#include "support/fixed_clock.h"
#include "support/recording_alerts.h"
#include "support/recording_help_engine.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace wavelon {
namespace {

using test::TempFolder;

// Tests the About dialog and its title font with real Qt widgets and events. The font function is
// checked by itself; the other tests use a fixture that writes a settings file, builds an
// Application on a fixed clock with recorders for alerts and help, and opens the dialog over the
// main window. Tests then read texts, fonts and pixels, or send keys and clicks and look at the
// result, the recorded calls and the file. The fixture waits until the dialog is active, because
// keys are sent to the focused widget.
bool IsSansSerifFace(const QString& family) {
    return family == u"Arial" || family == u"Liberation Sans" || family == u"Helvetica" ||
           family == u"DejaVu Sans";
}

TEST(TitleFontOfHeight, FillsTheCellWithoutPassingIt) {
    for (int cell : {9, 16, 19, 24, 36, 60}) {
        const QFont font = TitleFontOfHeight(cell);
        const int height = QFontMetrics(font).height();
        EXPECT_LE(height, cell) << cell;
        // A whole-number font size cannot meet every height exactly, so a cell of 24 accepts 22,
        // 23 or 24 but never more.
        EXPECT_GE(height, cell - 2) << cell;
        // QFontInfo names the face Qt really found, where QFont would only repeat the family asked
        // for.
        EXPECT_TRUE(IsSansSerifFace(QFontInfo(font).family()))
            << QFontInfo(font).family().toStdString();
        EXPECT_EQ(font.weight(), QFont::Normal);
        EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
    }
}

// Members are destroyed in reverse order: the dialog first, then the application, then the
// recorders, the clock and the folder. The dialog is opened over the application's main window, so
// it must not outlive it.
class AboutDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // Written before the application is given its path, so the file is there when the main
        // window is set up.
        folder.write("Wavelon.ini", settings);
        app =
            std::make_unique<Application>(Services{clock, alerts, help, folder.file("Wavelon.ini"),
                                                   folder.file("wavelon"), [] { return false; }});
        app->InitMainWindow();
        dialog = std::make_unique<AboutDialog>(app->MainWindow());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    const std::string settings = "[Wavelon]\nPerson0=Alpha:727364\n";
    TempFolder folder;
    FixedClock clock{Date{2026, 3, 15}};
    test::RecordingAlerts alerts;
    test::RecordingHelpEngine help;
    std::unique_ptr<Application> app;
    std::unique_ptr<AboutDialog> dialog;
};

TEST_F(AboutDialogTest, NamesTheProgramAndItsVersion) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Wavelon"));
    EXPECT_EQ(dialog->itemText(101), QStringLiteral("Version 1.1 Release 1.0"));
    EXPECT_EQ(dialog->itemText(114), QStringLiteral("Wavelon: the biorhythm program"));
    // Tests the one bit, as the alignment may hold a vertical flag as well.
    EXPECT_TRUE(dialog->label(114)->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(dialog->pushButton(IdOk)->hasFocus());
}

TEST_F(AboutDialogTest, TheTitleIsHalfAsTallAgainAsTheSystemFont) {
    const int system = QFontMetrics(QGuiApplication::font()).height();
    const QFont title = dialog->label(114)->font();
    EXPECT_EQ(title, dialog->titleFont());
    const int height = QFontMetrics(title).height();
    // Integer arithmetic: a system height of 17 gives 17 * 3 / 2 = 25, so 23 to 25 pass.
    EXPECT_LE(height, system * 3 / 2);
    EXPECT_GE(height, system * 3 / 2 - 2);
    EXPECT_TRUE(IsSansSerifFace(QFontInfo(title).family()));
    // The other texts keep the dialog's own font.
    EXPECT_EQ(dialog->label(101)->font(), dialog->font());
}

TEST_F(AboutDialogTest, TheProgramIconIsDrawnAt14And8) {
    const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage icon(32, 32, QImage::Format_ARGB32);
    // The icon is painted on the dialog's own background colour, so its transparent pixels match
    // those in the grabbed picture.
    icon.fill(dialog->palette().color(QPalette::Window));
    {
        QPainter painter(&icon);
        painter.drawPixmap(0, 0, ProgramIcon().pixmap(32, 32));
    }
    const qreal ratio = dialog->devicePixelRatioF();
    // At another ratio the grab would have more pixels than the dialog has units, and the offsets
    // 14 and 8 would miss the icon.
    ASSERT_EQ(ratio, 1.0);
    EXPECT_EQ(shown.copy(14, 8, 32, 32), icon);
    // Nothing of it left of x 14 or above y 8.
    const QColor background = dialog->palette().color(QPalette::Window);
    // Column 13 down to y 39, the icon's last row (8 + 31); the loop after it takes row 7 as far
    // as x 45, the last column (14 + 31).
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(shown.pixelColor(13, y), background) << y;
    }
    for (int x = 0; x < 46; ++x) {
        EXPECT_EQ(shown.pixelColor(x, 7), background) << x;
    }
}

TEST_F(AboutDialogTest, EnterOkAndEscapeCloseItAndChangeNothing) {
    struct Case {
        const char* how;
        int result;
    };
    const Case cases[] = {{"enter", IdOk}, {"click", IdOk}, {"escape", IdCancel}, {"alt-o", IdOk}};
    for (const Case& c : cases) {
        // SetUp's dialog serves the first case. Each later one needs a new dialog, because the
        // case before has closed the old one.
        if (!dialog->isVisible()) {
            dialog = std::make_unique<AboutDialog>(app->MainWindow());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        }
        const std::string how = c.how;
        if (how == "enter") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (how == "click") {
            QTest::mouseClick(dialog->button(IdOk), Qt::LeftButton);
        } else if (how == "escape") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        }
        // Runs the event loop while it waits, so a close that is handled later is still seen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); })) << how;
        EXPECT_EQ(dialog->result(), c.result) << how;
    }
    EXPECT_EQ(TempFolder::read(folder.file("Wavelon.ini")), settings);
    EXPECT_TRUE(alerts.events().empty());
    EXPECT_EQ(app->helpContext, 10u);
}

TEST_F(AboutDialogTest, HelpInsideShowsTheContents) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTest::mouseClick(dialog.get(), Qt::RightButton, {}, QPoint(100, 100));
    QCoreApplication::processEvents();
    // Exactly two: one for F1 and one for the right click.
    ASSERT_EQ(help.calls().size(), 2u);
    for (const auto& call : help.calls()) {
        EXPECT_EQ(call.command, HelpCommand::Index);
        EXPECT_EQ(call.data, 0u);
    }
}

TEST_F(AboutDialogTest, RunAboutDialogIsModalOverItsOwner) {
    // Removes the fixture's dialog, so the modal one found below can only be the one
    // RunAboutDialog opens.
    dialog.reset();
    bool seen = false;
    // Queued before the call below, which blocks until the dialog closes. The timer fires inside
    // the dialog's own event loop, and its click on OK lets the call return.
    QTimer::singleShot(0, [&] {
        auto* modal = dynamic_cast<AboutDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        seen = modal->parentWidget() == app->MainWindow();
        QTest::mouseClick(modal->button(IdOk), Qt::LeftButton);
    });
    RunAboutDialog(*app, app->MainWindow());
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace wavelon
