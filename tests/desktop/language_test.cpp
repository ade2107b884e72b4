// SPDX-License-Identifier: GPL-3.0-or-later
// The program started under a French or Spanish locale speaks that language:
// its dialogs and windows carry their translated titles, and the settings
// file stays as it was.
#include "desktop/desktop_fixture.h"

#include <gtest/gtest.h>

namespace wavelon::test {
namespace {

// One test body runs once for each row of a table. The row's locale goes into the program's
// environment, and its titles are the ones the test then waits for, so an untranslated window
// shows up as a wait that finds nothing.
struct Language {
    const char* locale;
    const char* peopleTitle;
    const char* criticalKey; // the window menu's letter for Critical days
    const char* criticalTitle;
};

// The French titles have a no-break space before the colon, the Spanish ones none.
const Language Languages[] = {
    {"fr_FR.UTF-8", "Wavelon\u00a0: Personnes", "c", "Wavelon\u00a0: Jours critiques"},
    {"es_ES.UTF-8", "Wavelon: Personas", "c", "Wavelon: Días críticos"},
};

class LanguageTest : public SessionFixture<testing::TestWithParam<Language>> {};

TEST_P(LanguageTest, TheLocaleGivesItsInterface) {
    const Language& language = GetParam();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language.locale));
    // LC_ALL outranks LANG and the single LC_ variables, so no category is left to another locale.
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(language.locale));
    const QByteArray onePerson = "[Wavelon]\r\nPerson0=Alpha:727364\r\nDisplayLegend=0\r\n";
    session.writeSettings(onePerson);
    const QString failure = session.startProgram(environment);
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    WAVELON_REQUIRE_WINDOW(main, session.mainWindow());
    session.activate(main);
    session.keys({QStringLiteral("p")});
    WAVELON_REQUIRE_WINDOW(people, session.waitForWindow(QString::fromUtf8(language.peopleTitle)));
    session.keys({QStringLiteral("Escape")});
    // The dialog has to be gone before the main window is activated and clicked.
    session.waitUntil([&] { return !session.isViewable(people); },
                      QStringLiteral("the People dialog to close"));
    session.activate(main);
    // x is 5 * 52 + 60 = 320, on the toolbar strip past five widths of 52.
    session.click(main, QPoint(5 * 52 + 60, 20));
    ASSERT_TRUE(session.waitForMenu().has_value());
    session.keys({QString::fromLatin1(language.criticalKey)});
    WAVELON_REQUIRE_WINDOW(critical,
                           session.waitForWindow(QString::fromUtf8(language.criticalTitle)));
    EXPECT_EQ(session.transientFor(critical), main);
    // Compared whole, line ends included, so even an added language key would fail.
    EXPECT_EQ(session.settingsText().toStdString(), onePerson.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<Language>& info) {
                             // "fr_FR.UTF-8" gives "fr": test names allow no dots or hyphens and
                             // must be unique, so a second French locale would clash.
                             return std::string(info.param.locale).substr(0, 2);
                         });

} // namespace
} // namespace wavelon::test
