// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/legend_window.h"
#include "support/app_fixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;
using test::RecordingHelpEngine;

// These tests run the real legend widget inside a started application, once as a floating window
// and once as a child of the chart. Each test starts the application from a settings text, asks
// for the legend as a chart paint would, sends it mouse, key or window events, and then compares
// its position, the application's legend pointer and the settings text. All of them share the
// fixture's single application, so a test that starts a second time resets the first one before. A
// closed legend is destroyed only when its deferred deletion is delivered, which the tests trigger
// themselves where they check for it.
const std::string OnePerson = "[Wavelon]\nPerson0=Alpha:727364\n";

// Call startWith first: the other helpers reach through the fixture's application, which exists
// only once it has been started.
class LegendWindowTest : public testing::Test {
protected:
    ChartWindow& startWith(const std::string& settings) { return fixture.startShown(settings); }
    Application& app() { return *fixture.app; }

    // The legend the chart paint shows.
    LegendWindow* shownLegend() {
        // Calling this directly spares the test from waiting for a paint. If no legend was made
        // the pointer is null, and the cast passes the null on to the caller.
        ShowOrPlaceLegend(app(), fixture.window());
        return dynamic_cast<LegendWindow*>(app().currentLegend.data());
    }

    // Lets a closed legend go, as the event loop does.
    static void flushDeletes() {
        // A null receiver delivers the pending deletions of all objects at once, without running
        // an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The move event names no changed button but lists the left one as held, which is how Qt
    // reports a move during a drag. Its global position is worked out before the event is sent,
    // while the widget still stands where it was pressed.
    static void dragBy(QWidget& widget, QPoint from, QPoint by) {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from);
        const QPoint to = from + by;
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(widget.mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to);
    }

    // GoogleTest builds the class anew for each test, so no application or settings carry over
    // from one test to the next.
    AppFixture fixture;
};

TEST_F(LegendWindowTest, ChartPaintCreatesTheLegendAtTheBottomRight) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_TRUE(legend->isWindow());
    EXPECT_EQ(legend->parentWidget(), &window);
    EXPECT_TRUE(legend->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(legend->windowTitle().isEmpty());
    EXPECT_EQ(legend->legendFont().lfPitchAndFamily, gdi::FF_SWISS);
    EXPECT_LT(legend->legendFont().lfHeight, 0); // a character height

    const QRect frame = window.frameGeometry();
    // The left border's width is the distance from the frame's outer edge to the window's
    // contents. The right border is taken to be as wide.
    const int frameWidth = window.geometry().x() - frame.x();
    const QRect placed = legend->geometry();
    EXPECT_EQ(placed.x() + placed.width(), frame.x() + frame.width() - frameWidth - 8);
    // Above the chart's label band, inside the main window.
    EXPECT_LE(placed.y() + placed.height(),
              frame.y() + frame.height() - window.viewState().BandHeight);
    EXPECT_GT(placed.y(), frame.y());
    // Creating the legend also places it, so no placement may be left waiting for a later paint.
    EXPECT_FALSE(LegendRepositionPending(app()));

    // The next paints leave it alone.
    EXPECT_EQ(shownLegend(), legend);
}

TEST_F(LegendWindowTest, NotCreatedWhenSwitchedOffWithoutPeopleOrWhileMinimised) {
    {
        startWith(OnePerson + "DisplayLegend=0\n");
        EXPECT_EQ(shownLegend(), nullptr);
    }
    // The running application has to go before the next settings text is started.
    fixture.app.reset();
    {
        startWith("[Wavelon]\n");
        EXPECT_EQ(shownLegend(), nullptr);
    }
    fixture.app.reset();
    {
        ChartWindow& window = startWith(OnePerson);
        window.setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(window.isMinimized());
        CloseLegendQuietly(app()); // in case a paint before made one
        // With the switch on and a person present, the minimised window is the only reason left
        // for no legend to appear.
        app().settings.DisplayLegend = true;
        EXPECT_EQ(shownLegend(), nullptr);
    }
}

TEST_F(LegendWindowTest, IntuitionalCycleAddsARowButNoWidth) {
    startWith(OnePerson + "ShowIntuitional=0\n");
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    const QSize three = legend->size();
    // Changing the setting alone does not resize the legend. PlaceLegend measures it again for the
    // new number of rows.
    app().settings.NumCycles = 4;
    legend->PlaceLegend();
    const QSize four = legend->size();
    EXPECT_EQ(four.width(), three.width());
    // The bound below is half of three rows, a row and a half, which leaves room for the extra
    // twentieth and for rounding.
    EXPECT_GT(four.height(), three.height());
    // A row and a twentieth more of it, rounded down, per cycle.
    EXPECT_LE(four.height() - three.height(), three.height() / 2);
}

TEST_F(LegendWindowTest, DoubleClickClosesItAndSwitchesTheLegendOffInTheFile) {
    startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    // The guarded pointer turns null when the widget is destroyed. The application lets go of the
    // legend at once, but the widget itself goes only with its deferred deletion.
    const QPointer<QWidget> watch(legend);
    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(app().currentLegend.isNull());
    EXPECT_FALSE(app().settings.DisplayLegend);
    // The settings text had no such key, so switching off adds a line and leaves the others as
    // they were.
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DisplayLegend=0\n");
    flushDeletes();
    EXPECT_TRUE(watch.isNull());
    // It stays away.
    EXPECT_EQ(shownLegend(), nullptr);
}

TEST_F(LegendWindowTest, QuietCloseLeavesTheFileAlone) {
    startWith(OnePerson);
    ASSERT_NE(shownLegend(), nullptr);
    CloseLegendQuietly(app());
    EXPECT_TRUE(app().currentLegend.isNull());
    flushDeletes();
    // The whole text is compared, so an added or changed key would show.
    EXPECT_EQ(fixture.settingsText(), OnePerson);
    // Nothing to close is no fault.
    CloseLegendQuietly(app());
    EXPECT_EQ(fixture.settingsText(), OnePerson);
}

TEST_F(LegendWindowTest, ClosingTheProgramKeepsTheLegendOnForTheNextStart) {
    startWith(OnePerson + "DisplayLegend=1\n");
    const QPointer<QWidget> legend(shownLegend());
    ASSERT_FALSE(legend.isNull());
    fixture.window().close();
    // Destroying the application must take the legend with it and must not be mistaken for the
    // user's double click, which would write a 0.
    fixture.app.reset();
    EXPECT_TRUE(legend.isNull());
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DisplayLegend=1\n");
}

TEST_F(LegendWindowTest, ClosesAtShutdownAndFromTheWindowSystemLeaveTheFileAlone) {
    startWith(OnePerson + "DisplayLegend=1\n");
    const QPointer<QWidget> legend(shownLegend());
    ASSERT_FALSE(legend.isNull());
    // The window system's close of the legend, and the close of every window
    // that ends the event loop.
    legend->close();
    flushDeletes();
    EXPECT_TRUE(legend.isNull());
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DisplayLegend=1\n");

    // The second half needs the switch on, so it is set here and does not depend on what the first
    // close left in memory.
    app().settings.DisplayLegend = true;
    const QPointer<QWidget> again(shownLegend());
    ASSERT_FALSE(again.isNull());
    QApplication::closeAllWindows();
    fixture.app.reset();
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DisplayLegend=1\n");
}

TEST_F(LegendWindowTest, ARestoredWindowRepaintsAndPutsTheLegendBack) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    const QPoint home = legend->pos();
    // The legend is moved away first, so that finding it at home later proves it was placed again.
    dragBy(*legend, QPoint(10, 10), QPoint(-140, -90));

    window.setWindowState(Qt::WindowMinimized);
    // The minimising has to be handled before the restore, so that the window really passes
    // through both states.
    QCoreApplication::processEvents();
    window.setWindowState(Qt::WindowNoState);
    // No call here: the event loop's own paint of the chart places it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return legend->pos() == home; }))
        << legend->pos().x() << "," << legend->pos().y();
    EXPECT_FALSE(LegendRepositionPending(app()));
}

TEST_F(LegendWindowTest, DragMovesItUntilTheWindowStateChanges) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    const QPoint home = legend->pos();

    dragBy(*legend, QPoint(10, 10), QPoint(-140, -90));
    // The legend moves by the full distance of the drag. Nothing is taken off for the first pixels
    // that tell a drag from a click.
    EXPECT_EQ(legend->pos(), home + QPoint(-140, -90));

    // Moving the main window alone does not bring it back.
    window.move(window.pos() + QPoint(5, 5));
    // This stands for the next paint: with no placement pending, it returns the same legend where
    // the user left it.
    EXPECT_EQ(shownLegend(), legend);
    EXPECT_EQ(legend->pos(), home + QPoint(-140, -90));

    // A change of state only marks the legend for placing. It moves at the next paint, which also
    // clears the mark.
    window.setWindowState(Qt::WindowMaximized);
    window.setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(LegendRepositionPending(app()));
    // The restored window need not stand exactly where it was, so the legend is checked against
    // the present frame and not against its first position.
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(shownLegend(), legend);
    EXPECT_FALSE(LegendRepositionPending(app()));
    const int frameWidth = window.geometry().x() - frame.x();
    // QRect::right() is the last pixel inside, one less than the edge: a legend at x 452 and 180
    // wide has right() 631 and its edge at 632.
    EXPECT_EQ(legend->geometry().right() + 1, frame.right() + 1 - frameWidth - 8);
}

TEST_F(LegendWindowTest, PressWithoutMovingDoesNotMoveIt) {
    startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    const QPoint home = legend->pos();
    // One pixel is the slip of a hand during a click and must not count as a drag.
    dragBy(*legend, QPoint(20, 10), QPoint(1, 0));
    EXPECT_EQ(legend->pos(), home);
}

TEST_F(LegendWindowTest, RightClickAndF1OpenItsHelp) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    // The help call names the main window as its owner, not the legend, and both gestures must
    // produce exactly the same call.
    const RecordingHelpEngine::Call expected{&window, app().helpFilePath, HelpCommand::Context,
                                             700};
    // Clearing before each gesture leaves only that gesture's call to compare, so a second,
    // unwanted call would fail the test too.
    fixture.help.clear();
    QTest::mouseClick(legend, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(fixture.help.calls(), std::vector<RecordingHelpEngine::Call>{expected});
    fixture.help.clear();
    QTest::keyClick(legend, Qt::Key_F1);
    EXPECT_EQ(fixture.help.calls(), std::vector<RecordingHelpEngine::Call>{expected});
    EXPECT_TRUE(legend->isVisible());
}

// Whether any pixel of the image has exactly that colour.
bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Both sides lose their alpha byte, since qRgb() sets it to 255 and only red, green
            // and blue are to be compared. An image without pixels has no colour at all.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(LegendWindowTest, PaintsGreyWithColouredSamplesOrPlainWithBlackOnes) {
    const struct {
        // The value written to the settings for ColourDisplay.
        const char* colourKey;
        QRgb background;
        std::vector<QRgb> samples;
        // Colours that must not occur among the samples. The coloured case rules out none.
        std::vector<QRgb> absent;
    } cases[] = {
        {"1",
         qRgb(192, 192, 192),
         {qRgb(255, 0, 0), qRgb(0, 143, 0), qRgb(255, 255, 0), qRgb(0, 0, 255)},
         {}},
        {"0",
         QGuiApplication::palette().color(QPalette::Base).rgb(),
         {qRgb(0, 0, 0)},
         {qRgb(255, 0, 0), qRgb(0, 143, 0), qRgb(192, 192, 192)}},
    };
    for (const auto& c : cases) {
        startWith(OnePerson + "ColourDisplay=" + c.colourKey + "\n");
        LegendWindow* legend = shownLegend();
        ASSERT_NE(legend, nullptr);
        const QImage face = legend->grab().toImage();
        // Inside the black frame and left of the samples.
        EXPECT_EQ(face.pixel(4, 4) & 0xFFFFFF, c.background & 0xFFFFFF) << c.colourKey;
        EXPECT_EQ(face.pixel(0, 5) & 0xFFFFFF, 0u) << "the black frame";
        // The copy takes columns 8 to 79, where the samples are. The names start at 88, so the
        // pixels of their text stay out of the search.
        for (const QRgb sample : c.samples) {
            EXPECT_TRUE(HasColour(face.copy(8, 0, 72, face.height()), sample))
                << c.colourKey << ": " << std::hex << sample;
        }
        for (const QRgb colour : c.absent) {
            EXPECT_FALSE(HasColour(face.copy(8, 0, 72, face.height()), colour))
                << c.colourKey << ": " << std::hex << colour;
        }
        // Each case needs its own start, because the settings text is given to the application
        // when it starts.
        fixture.app.reset();
    }
}

// Where the compositor places every window, the legend is part of the chart.
class CompositorLegendTest : public LegendWindowTest {
protected:
    // This has to be set before startWith runs, as the legend is made a child or a window of its
    // own according to it.
    CompositorLegendTest() { fixture.windowSystem = CompositorPlacesWindows; }

    // How far the legend stands from the main window's right and bottom edges.
    static QPoint gapsOf(const LegendWindow& legend, const ChartWindow& window) {
        // The legend's position is relative to its parent, the chart area, so it is mapped to the
        // main window before the distances are taken. In a window 900 wide, a legend 180 wide at x
        // 712 has a gap of 8.
        const QRect placed(legend.parentWidget()->mapTo(&window, legend.pos()), legend.size());
        return QPoint(window.width() - (placed.x() + placed.width()),
                      window.height() - (placed.y() + placed.height()));
    }
};

TEST_F(CompositorLegendTest, IsDrawnInsideTheChartAtItsBottomRightAndNeverTakesTheKeyboard) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    EXPECT_FALSE(legend->isWindow());
    EXPECT_EQ(legend->parentWidget(), window.chartArea());
    // Without focus, a click or drag on the legend leaves the keys with the chart.
    EXPECT_EQ(legend->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(legend->isVisible());

    const QPoint gaps = gapsOf(*legend, window);
    // As far from the right edge as the floating legend from the frame's,
    // the frame being the compositor's; above the label band.
    EXPECT_EQ(gaps.x(), 8);
    EXPECT_GT(gaps.y(), window.viewState().BandHeight);
    EXPECT_LT(gaps.y(), window.viewState().BandHeight + 3 * legend->height());

    // A larger window keeps it at its corner, above a label band that grows
    // with the window.
    const int aboveBand = gaps.y() - window.viewState().BandHeight;
    window.resize(900, 600);
    // repaint() paints at once, so the legend has its new place before the next line reads it.
    window.chartArea()->repaint();
    EXPECT_EQ(gapsOf(*legend, window).x(), 8);
    // The band's height is read again here, because the larger window has changed it. What remains
    // after subtracting it must be the same as before.
    EXPECT_EQ(gapsOf(*legend, window).y() - window.viewState().BandHeight, aboveBand);
}

TEST_F(CompositorLegendTest, DragsWithinTheChartAndClosesOnADoubleClick) {
    ChartWindow& window = startWith(OnePerson);
    LegendWindow* legend = shownLegend();
    ASSERT_NE(legend, nullptr);
    const QPoint start = legend->pos();
    dragBy(*legend, QPoint(10, 10), QPoint(-60, -40));
    EXPECT_EQ(legend->pos(), start + QPoint(-60, -40));
    // Never past the chart's edges.
    dragBy(*legend, QPoint(10, 10), QPoint(-5000, 5000));
    // Each direction is held on its own: x stops at 0 and y where the legend's lower edge meets
    // the chart's, at 392 for a legend 50 high on a chart 442 high.
    EXPECT_EQ(legend->pos(), QPoint(0, window.chartArea()->height() - legend->height()));

    QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(app().currentLegend.isNull());
    // A legend inside the chart is switched off in the settings by a double click just as a
    // floating one is.
    EXPECT_EQ(fixture.settingsText(), OnePerson + "DisplayLegend=0\n");
}

} // namespace
} // namespace wavelon
