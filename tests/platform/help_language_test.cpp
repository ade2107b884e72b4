// SPDX-License-Identifier: GPL-3.0-or-later
// The guide follows the interface's language as the translations do: the
// German interface opens the German guide, every other language the English.
#include "app/chart_window.h"
#include "chart/toolbar.h"
#include "platform/help_file_path.h"
#include "platform/translation.h"
#include "support/app_fixture.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace wavelon {
namespace {

const QString BuiltProgram = QStringLiteral(WAVELON_BIN_DIR "/wavelon");

struct LanguageCase {
    const char* name;
    QLocale locale;
    const char* guide; // the file the Help key opens
};

class HelpLanguageTest : public testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { RemoveTranslations(); }
};

TEST_P(HelpLanguageTest, TheHelpKeyOpensTheGuideOfTheInterfacesLanguage) {
    const LanguageCase& c = GetParam();
    InstallTranslations(c.locale, BuiltProgram);
    test::AppFixture fixture;
    ASSERT_TRUE(QDir(fixture.folder.file(QString())).mkpath(QStringLiteral("bin")));
    fixture.folder.write(QStringLiteral("bin/wavelon.hlp"), "<html>English</html>");
    fixture.folder.write(QStringLiteral("bin/wavelon_de.hlp"), "<html>Deutsch</html>");
    ChartWindow& window = fixture.startShown("");
    // The Help button's key in that language.
    QTest::keyClick(&window,
                    static_cast<Qt::Key>(ShortcutKeyOf(ButtonLabel(HelpButton).toStdString())));
    ASSERT_FALSE(fixture.help.calls().empty()) << c.name;
    EXPECT_EQ(fixture.help.calls().front().helpFile.toStdString(),
              fixture.folder.file(QString::fromLatin1(c.guide)).toStdString())
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpLanguageTest,
    testing::Values(
        LanguageCase{"German", QLocale(QLocale::German, QLocale::Germany), "bin/wavelon_de.hlp"},
        LanguageCase{"Austrian", QLocale(QLocale::German, QLocale::Austria), "bin/wavelon_de.hlp"},
        LanguageCase{"French", QLocale(QLocale::French, QLocale::France), "bin/wavelon.hlp"},
        LanguageCase{"Spanish", QLocale(QLocale::Spanish, QLocale::Spain), "bin/wavelon.hlp"},
        LanguageCase{"English", QLocale(QLocale::English, QLocale::UnitedKingdom),
                     "bin/wavelon.hlp"},
        LanguageCase{"C", QLocale::c(), "bin/wavelon.hlp"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Without a German guide in either place the German interface still has one.
TEST(LocateHelpFileInLanguage, FallsBackToTheEnglishGuide) {
    test::TempFolder folder;
    const QString program = folder.file(QStringLiteral("wavelon"));
    folder.write(QStringLiteral("wavelon.hlp"), "<html>English</html>");
    EXPECT_EQ(LocateHelpFile(program, QLocale::German), folder.file(QStringLiteral("wavelon.hlp")));
    folder.write(QStringLiteral("wavelon_de.hlp"), "<html>Deutsch</html>");
    EXPECT_EQ(LocateHelpFile(program, QLocale::German),
              folder.file(QStringLiteral("wavelon_de.hlp")));
    // A language the guide is not written in never reads a file of its name.
    folder.write(QStringLiteral("wavelon_fr.hlp"), "<html>Français</html>");
    EXPECT_EQ(LocateHelpFile(program, QLocale::French), folder.file(QStringLiteral("wavelon.hlp")));
}

} // namespace
} // namespace wavelon
