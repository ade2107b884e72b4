// SPDX-License-Identifier: GPL-3.0-or-later
// The program on scaled screens and with a large system font, as users run it
// on X11: what the screen shows.
#include "desktop/desktop_fixture.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace wavelon::test {
namespace {

const QByteArray OnePerson = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDaysInView=31\r\n"
                             "DisplayLegend=0\r\nWindowState=0\r\n";
constexpr QRgb PhysicalRed = 0xFFFF0000;

QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : vars) {
        environment.insert(QLatin1String(name), QLatin1String(value));
    }
    return environment;
}

class ScaleTest : public DesktopFixture {
protected:
    // The main window's client area as the screen shows it, in device pixels.
    QImage clientPicture(const QProcessEnvironment& extra, const QString& label) {
        session.writeSettings(OnePerson);
        const QString failure = session.startProgram(extra);
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        const auto main = session.mainWindow();
        if (!main) {
            ADD_FAILURE() << "no main window";
            return {};
        }
        const QRect client = session.clientRect(*main);
        // The chart is drawn once the curves show.
        QImage screen;
        session.waitUntil(
            [&] {
                screen = session.screen();
                return !screen.isNull() && RedPixels(screen.copy(client)) > 200;
            },
            QStringLiteral("the chart's curves"));
        session.screenshot(label);
        return screen.copy(client);
    }

    static int RedPixels(const QImage& picture) {
        int red = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                red += picture.pixel(x, y) == PhysicalRed ? 1 : 0;
            }
        }
        return red;
    }

    // The middle thickness of the Physical curve down the columns it
    // crosses, in device pixels: red pixels per column.
    static int CurveThickness(const QImage& client, int chartTop) {
        std::vector<int> perColumn;
        for (int x = 0; x < client.width(); ++x) {
            int red = 0;
            for (int y = chartTop; y < client.height(); ++y) {
                red += client.pixel(x, y) == PhysicalRed ? 1 : 0;
            }
            if (red > 0) {
                perColumn.push_back(red);
            }
        }
        if (perColumn.empty()) {
            return 0;
        }
        std::nth_element(perColumn.begin(), perColumn.begin() + perColumn.size() / 2,
                         perColumn.end());
        return perColumn[perColumn.size() / 2];
    }

    // 2 x 2 squares of the first toolbar face that are not of one colour.
    static int MixedSquares(const QImage& client, int width, int height) {
        int mixed = 0;
        for (int y = 0; y + 1 < height; y += 2) {
            for (int x = 0; x + 1 < width; x += 2) {
                const QRgb p = client.pixel(x, y);
                mixed += client.pixel(x + 1, y) != p || client.pixel(x, y + 1) != p ||
                                 client.pixel(x + 1, y + 1) != p
                             ? 1
                             : 0;
            }
        }
        return mixed;
    }
};

TEST_F(ScaleTest, AtTwiceTheCurvesAreTwiceAsThickAndTheToolbarIsRedrawn) {
    const QImage client =
        clientPicture(Environment({{"QT_SCALE_FACTOR", "2"}}), QStringLiteral("scale-2"));
    ASSERT_FALSE(client.isNull());
    // A curve at 1x is one or two pixels down a column where it runs flat.
    EXPECT_GE(CurveThickness(client, 2 * 42), 4);
    // The face is not the 1x face in blocks of four.
    EXPECT_GT(MixedSquares(client, 104, 84), 20);
}

TEST_F(ScaleTest, ScreensScaledByHalfAgainDrawTheCurvesWithoutHairlines) {
    const QImage client = clientPicture(Environment({{"QT_SCREEN_SCALE_FACTORS", "1.5"}}),
                                        QStringLiteral("screen-scale-1.5"));
    ASSERT_FALSE(client.isNull());
    EXPECT_GE(CurveThickness(client, 63), 3);
}

TEST_F(ScaleTest, ALargeSystemFontGivesLargeTemplateDialogs) {
    // The desktop's font, where Qt reads it on a KDE desktop.
    QDir(session.home()).mkpath(QStringLiteral(".config"));
    QFile settings(session.home() + QStringLiteral("/.config/kdeglobals"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nfont=Liberation Sans,16,-1,5,50,0,0,0,0,0\n");
    settings.close();
    session.writeSettings(OnePerson);
    const QString failure = session.startProgram(
        Environment({{"XDG_CURRENT_DESKTOP", "KDE"}, {"KDE_SESSION_VERSION", "5"}}));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    WAVELON_REQUIRE_WINDOW(main, session.mainWindow());
    session.activate(main);
    session.keys({QStringLiteral("v")});
    WAVELON_REQUIRE_WINDOW(view, session.waitForWindow(QStringLiteral("Wavelon: View")));
    session.screenshot(QStringLiteral("large-font-view"));
    // The View dialog is 8 pt "Helv" in dialog units: beside a 9 pt system
    // font about 300 pixels wide; a 16 pt one makes it grow with the font.
    const QRect shown = session.clientRect(view);
    EXPECT_GT(shown.width(), 450) << shown.width() << "x" << shown.height();
}

} // namespace
} // namespace wavelon::test
