// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on a Wayland compositor, where the compositor places
// every window and tells the program neither where they stand nor that one
// was minimised. weston shows its output on a private X server; the tests
// give it keys and clicks there and read the program's windows from
// pictures of the screen.
#include "desktop/desktop_fixture.h"
#include "desktop/screen_picture.h"

#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

const QByteArray OnePersonWithLegend =
    "[Wavelon]\r\nPerson0=Alpha:727364\r\nDaysInView=31\r\nDisplayLegend=1\r\n"
    "ColourDisplay=1\r\nWindowState=0\r\n";

// The legend and the window around it, as the screen shows them.
struct Corner {
    QRect legend;
    QRect client;
    int labelBandTop = 0;
};

// The buttons of the decoration Qt draws on Wayland, from the client area's
// top right corner: the title bar's middle, and each button's distance from
// the right edge.
constexpr int TitleBarMiddleAbove = 16;
constexpr int MaximiseFromRight = 37;
constexpr int MinimiseFromRight = 60;

class WaylandTest : public DesktopFixture {
protected:
    WaylandTest() : DesktopFixture(DesktopSession::Desktop::Weston) {}

    void startOn(const QByteArray& settings) {
        session.writeSettings(settings);
        const QString failure = session.startProgram();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    }

    static std::optional<Corner> cornerIn(const QImage& screen) {
        const std::optional<QRect> legend = FindLegend(screen);
        if (!legend) {
            return std::nullopt;
        }
        const std::optional<QRect> client =
            ClientAround(screen, QPoint(legend->left() + 2, legend->center().y()));
        if (!client) {
            return std::nullopt;
        }
        const std::optional<int> band = LabelBandTop(screen, *legend, client->bottom());
        if (!band) {
            return std::nullopt;
        }
        return Corner{*legend, *client, *band};
    }

    // Waits for the legend to stand at the bottom right of its window: as
    // far from the right edge as from a floating legend's, and just above the
    // label band. The window system may take a moment over a new size.
    std::optional<Corner> waitForCorner(const QString& when) {
        std::optional<Corner> found;
        const bool placed = session.waitUntil(
            [&] {
                found = cornerIn(session.screen());
                return found && found->client.right() + 1 - (found->legend.right() + 1) == 8 &&
                       found->labelBandTop > found->legend.bottom() &&
                       found->labelBandTop - found->legend.bottom() < found->legend.height();
            },
            QStringLiteral("the legend at the window's bottom right ") + when);
        if (!placed && found) {
            ADD_FAILURE() << "legend " << found->legend.x() << ',' << found->legend.y() << ' '
                          << found->legend.width() << 'x' << found->legend.height() << ", client "
                          << found->client.x() << ',' << found->client.y() << ' '
                          << found->client.width() << 'x' << found->client.height()
                          << ", label band at " << found->labelBandTop;
        }
        return placed ? found : std::nullopt;
    }

    // xdotool words that put weston's pointer at `point`. weston moves its
    // pointer by how far the X pointer moved, from wherever it stands: it is
    // first pushed into the top left corner.
    static QStringList pointerTo(QPoint point) {
        return {
            QStringLiteral("mousemove"), QStringLiteral("1279"),      QStringLiteral("1023"),
            QStringLiteral("sleep"),     QStringLiteral("0.05"),      QStringLiteral("mousemove"),
            QStringLiteral("0"),         QStringLiteral("0"),         QStringLiteral("sleep"),
            QStringLiteral("0.05"),      QStringLiteral("mousemove"), QString::number(point.x()),
            QString::number(point.y()),  QStringLiteral("sleep"),     QStringLiteral("0.1")};
    }

    // Waits for the legend and the window around it, wherever they stand.
    std::optional<Corner> waitForLegendInWindow() {
        std::optional<Corner> found;
        session.waitUntil(
            [&] {
                found = cornerIn(session.screen());
                return found.has_value();
            },
            QStringLiteral("the legend inside the main window"));
        return found;
    }

    void clickAt(QPoint point) const {
        session.tool(QStringLiteral("xdotool"),
                     pointerTo(point) << QStringLiteral("click") << QStringLiteral("1"));
    }

    void dragBy(QPoint from, QPoint by) const {
        QStringList steps = pointerTo(from) << QStringLiteral("mousedown") << QStringLiteral("1");
        for (int step = 1; step <= 5; ++step) {
            const QPoint to = from + by * step / 5;
            steps << QStringLiteral("sleep") << QStringLiteral("0.05")
                  << QStringLiteral("mousemove") << QString::number(to.x())
                  << QString::number(to.y());
        }
        steps << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
              << QStringLiteral("1");
        session.tool(QStringLiteral("xdotool"), steps);
    }

    static QPoint titleButton(const QRect& client, int fromRight) {
        return QPoint(client.right() + 1 - fromRight, client.top() - TitleBarMiddleAbove);
    }

    // Waits until the chart outside `away` differs from `before`.
    bool waitForChartChange(const QImage& before, const QRect& client, const QRect& away,
                            const QString& after) {
        return session.waitUntil(
            [&] {
                QImage now = session.screen();
                // The legend's own pixels do not count.
                QImage masked = now.copy();
                for (int y = away.top(); y <= away.bottom(); ++y) {
                    for (int x = away.left(); x <= away.right(); ++x) {
                        if (masked.rect().contains(x, y)) {
                            masked.setPixel(x, y, before.pixel(x, y));
                        }
                    }
                }
                return DifferingPixels(before, masked, client) > 50;
            },
            QStringLiteral("the chart to move after ") + after);
    }
};

TEST_F(WaylandTest, LegendStandsAtTheWindowsBottomRightAfterEveryChange) {
    ASSERT_NO_FATAL_FAILURE(startOn(OnePersonWithLegend));
    const std::optional<Corner> atStart = waitForCorner(QStringLiteral("at start"));
    ASSERT_TRUE(atStart.has_value());

    clickAt(titleButton(atStart->client, MaximiseFromRight));
    std::optional<Corner> maximised;
    ASSERT_TRUE(session.waitUntil(
        [&] {
            maximised = waitForCorner(QStringLiteral("after maximising"));
            return maximised && maximised->client.width() > atStart->client.width() + 100;
        },
        QStringLiteral("the window to be maximised")));

    clickAt(titleButton(maximised->client, MaximiseFromRight));
    std::optional<Corner> restored;
    ASSERT_TRUE(session.waitUntil(
        [&] {
            restored = waitForCorner(QStringLiteral("after restoring"));
            return restored && restored->client.size() == atStart->client.size();
        },
        QStringLiteral("the window to be restored")));

    // The window's bottom right corner, dragged up and left by the border.
    dragBy(restored->client.bottomRight() + QPoint(2, 2), QPoint(-150, -100));
    std::optional<Corner> resized;
    ASSERT_TRUE(session.waitUntil(
        [&] {
            resized = waitForCorner(QStringLiteral("after a resize"));
            return resized && resized->client.width() < restored->client.width() - 100;
        },
        QStringLiteral("the window to be smaller")));
}

TEST_F(WaylandTest, KeysReachTheChartAfterStartAndAfterTheLegendIsDragged) {
    ASSERT_NO_FATAL_FAILURE(startOn(OnePersonWithLegend));
    const std::optional<Corner> start = waitForLegendInWindow();
    ASSERT_TRUE(start.has_value());

    const QImage beforeKey = session.screen();
    session.keys({QStringLiteral("Right"), QStringLiteral("Right")});
    EXPECT_TRUE(waitForChartChange(beforeKey, start->client, start->legend,
                                   QStringLiteral("Right at start")));

    // Dragged up and left, it stays inside the chart.
    dragBy(start->legend.center(), QPoint(-250, -150));
    std::optional<QRect> moved;
    ASSERT_TRUE(session.waitUntil(
        [&] {
            moved = FindLegend(session.screen());
            return moved && moved->topLeft() == start->legend.topLeft() + QPoint(-250, -150);
        },
        QStringLiteral("the legend to follow the mouse")));
    EXPECT_TRUE(start->client.contains(*moved));

    const QImage beforeSecondKey = session.screen();
    session.keys({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left")});
    EXPECT_TRUE(waitForChartChange(beforeSecondKey, start->client, moved->united(start->legend),
                                   QStringLiteral("Left after the drag")));
}

TEST_F(WaylandTest, MinimisingLeavesTheSettingsFileAsItWas) {
    ASSERT_NO_FATAL_FAILURE(startOn(OnePersonWithLegend));
    const std::optional<Corner> start = waitForLegendInWindow();
    ASSERT_TRUE(start.has_value());
    const QByteArray before = session.settingsText();

    clickAt(titleButton(start->client, MinimiseFromRight));
    // The legend goes with the window, not left alone on the screen.
    EXPECT_TRUE(session.waitUntil(
        [&] {
            const QImage screen = session.screen();
            return ChartPixelCount(screen) < 1000 && !FindLegend(screen);
        },
        QStringLiteral("the window and its legend to go")));
    // The window goes once the program has handled the click: a save it
    // made then is in the file by now.
    EXPECT_EQ(session.settingsText().toStdString(), before.toStdString());
}

TEST_F(WaylandTest, ASavedStateThatCannotBeShownStaysInTheFile) {
    const QByteArray settings =
        "[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=1\r\nColourDisplay=1\r\n"
        "WindowState=1\r\n";
    ASSERT_NO_FATAL_FAILURE(startOn(settings));
    // The window opens as it would with no saved state.
    ASSERT_TRUE(waitForLegendInWindow().has_value());

    session.keys({QStringLiteral("ctrl+q")});
    ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
    EXPECT_EQ(session.exitCode(), 0);
    EXPECT_EQ(session.settingsText().toStdString(), settings.toStdString());
}

} // namespace
} // namespace wavelon::test
