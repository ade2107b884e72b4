// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the window menu by the keyboard alone, under a real window
// manager: opened from the menu keys, closed with Ctrl+W, and the export
// window's mnemonics each reaching their own control.
#include "desktop/desktop_fixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

const QByteArray OnePerson = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=0\r\n";

class KeyboardTest : public DesktopFixture {
protected:
    unsigned long activeWindow() const {
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("0x[0-9a-fA-F]+"))
                .match(session
                           .tool(QStringLiteral("xprop"),
                                 {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                           .output);
        return id.hasMatch() ? id.captured(0).toULong(nullptr, 16) : 0;
    }

    // Waits for a shown window of the program whose title begins with `prefix`.
    std::optional<unsigned long> waitForTitleStart(const QString& prefix) {
        std::optional<unsigned long> found;
        session.waitUntil(
            [&] {
                for (unsigned long window : session.programWindows()) {
                    if (session.property(window, QStringLiteral("WM_NAME"))
                            .startsWith(QStringLiteral("WM_NAME = \"") + prefix) &&
                        session.isViewable(window)) {
                        found = window;
                        return true;
                    }
                }
                return false;
            },
            QStringLiteral("a window titled \"") + prefix + QStringLiteral("...\""));
        return found;
    }
};

// Each item of the window menu, reached from the Menu key with the arrows,
// and the title of the window it opens.
struct MenuWindow {
    const char* name;
    int downs;
    const char* title;
};

class MenuWindowTest : public KeyboardTest, public testing::WithParamInterface<MenuWindow> {};

TEST_P(MenuWindowTest, OpensFromTheMenuKeyAndClosesWithCtrlW) {
    session.writeSettings(OnePerson);
    ASSERT_TRUE(session.startProgram().isEmpty());
    WAVELON_REQUIRE_WINDOW(main, session.mainWindow());
    session.activate(main);

    // The menu opens with its first item active, so the arrows count from it.
    QStringList keys{QStringLiteral("Menu")};
    for (int i = 0; i < GetParam().downs; ++i) {
        keys << QStringLiteral("Down");
    }
    keys << QStringLiteral("Return");
    session.keys(keys);
    WAVELON_REQUIRE_WINDOW(opened, waitForTitleStart(QString::fromUtf8(GetParam().title)));
    ASSERT_TRUE(session.waitUntil([&] { return activeWindow() == opened; },
                                  QStringLiteral("the window to have the keyboard")));

    session.keys({QStringLiteral("ctrl+w")});
    EXPECT_TRUE(session.waitUntil([&] { return !session.isViewable(opened); },
                                  QStringLiteral("Ctrl+W to close the window")));
}

INSTANTIATE_TEST_SUITE_P(WindowMenu, MenuWindowTest,
                         testing::Values(MenuWindow{"CriticalDays", 0, "Wavelon: Critical days"},
                                         MenuWindow{"Compare", 1, "Wavelon: Compare"},
                                         MenuWindow{"Export", 2, "Wavelon: Export chart"}),
                         [](const testing::TestParamInfo<MenuWindow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KeyboardTest, AltEInTheExportWindowOpensTheFileDialog) {
    session.writeSettings(OnePerson);
    ASSERT_TRUE(session.startProgram().isEmpty());
    WAVELON_REQUIRE_WINDOW(main, session.mainWindow());
    session.activate(main);
    // The menu opened by a click on the toolbar strip, its item by its letter.
    session.click(main, QPoint(400, 20));
    ASSERT_TRUE(session.waitForMenu().has_value());
    session.keys({QStringLiteral("e")});
    WAVELON_REQUIRE_WINDOW(exporting, waitForTitleStart(QStringLiteral("Wavelon: Export chart")));
    ASSERT_TRUE(session.waitUntil([&] { return activeWindow() == exporting; },
                                  QStringLiteral("the export window to have the keyboard")));

    session.keys({QStringLiteral("alt+e")});
    WAVELON_REQUIRE_WINDOW(files, session.waitForWindow(QStringLiteral("Export chart")));
    session.keys({QStringLiteral("Escape")});
    EXPECT_TRUE(session.waitUntil([&] { return !session.isViewable(files); },
                                  QStringLiteral("the file dialog to close")));
}

} // namespace
} // namespace wavelon::test
