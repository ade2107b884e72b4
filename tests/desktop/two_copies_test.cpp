// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program on one settings file, each adding people
// through its own People dialog while the other's is open: the file ends
// up with everyone.
#include "desktop/desktop_fixture.h"

#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

class TwoCopiesTest : public DesktopFixture {
protected:
    // Opens the People dialog of the copy with this main window.
    std::optional<unsigned long> openPeople(qint64 copy, unsigned long main) {
        session.activate(main);
        session.keys({QStringLiteral("p")});
        std::optional<unsigned long> dialog;
        session.waitUntil(
            [&] {
                for (unsigned long window : session.windowsOf(copy)) {
                    if (session.property(window, QStringLiteral("WM_NAME")) ==
                            QStringLiteral("WM_NAME = \"Wavelon: People\"") &&
                        session.isViewable(window)) {
                        dialog = window;
                        return true;
                    }
                }
                return false;
            },
            QStringLiteral("a People dialog"));
        return dialog;
    }

    // Adds a person born on 5 June 1990 in an open People dialog with its Add
    // button, and presses OK.
    void addIn(unsigned long dialog, const QString& name) {
        session.activate(dialog);
        session.type(name);
        session.keys({QStringLiteral("Tab")});
        session.type(QStringLiteral("5"));
        session.keys({QStringLiteral("Tab")});
        session.type(QStringLiteral("6"));
        session.keys({QStringLiteral("Tab")});
        session.type(QStringLiteral("1990"));
        // The list shows the new person before OK is pressed.
        const QRect area = session.clientRect(dialog);
        const QImage before = session.screen().copy(area);
        session.keys({QStringLiteral("alt+a")});
        session.waitUntil([&] { return session.screen().copy(area) != before; },
                          QStringLiteral("Add to take the new person"));
        session.keys({QStringLiteral("Return")});
        session.waitUntil([&] { return !session.isViewable(dialog); },
                          QStringLiteral("the People dialog to close"));
    }
};

TEST_F(TwoCopiesTest, PeopleAddedInBothCopiesAllReachTheFile) {
    session.writeSettings("[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=0\r\n");
    ASSERT_TRUE(session.startProgram().isEmpty());
    ASSERT_TRUE(session.startAnotherCopy().isEmpty());
    WAVELON_REQUIRE_WINDOW(first, session.mainWindow());
    WAVELON_REQUIRE_WINDOW(second, session.mainWindowOf(session.anotherCopyId()));

    QStringList names;
    for (int round = 1; round <= 2; ++round) {
        // Both dialogs open at once; each OK lands on a list its dialog
        // never saw.
        WAVELON_REQUIRE_WINDOW(firstDialog, openPeople(session.programId(), first));
        WAVELON_REQUIRE_WINDOW(secondDialog, openPeople(session.anotherCopyId(), second));
        const QString fromFirst = QStringLiteral("First%1").arg(round);
        const QString fromSecond = QStringLiteral("Second%1").arg(round);
        addIn(firstDialog, fromFirst);
        addIn(secondDialog, fromSecond);
        names << fromFirst << fromSecond;
        EXPECT_TRUE(session.waitUntil(
            [&] {
                const QByteArray text = session.settingsText();
                for (const QString& name : names) {
                    if (!text.contains("=" + name.toUtf8() + ":")) {
                        return false;
                    }
                }
                return text.contains("=Alpha:727364");
            },
            QStringLiteral("everyone in the settings file after round %1").arg(round)))
            << session.settingsText().toStdString();
    }
}

} // namespace
} // namespace wavelon::test
