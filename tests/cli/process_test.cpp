// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::TempFolder;

// Runs the built program as a separate process and compares its exit status, output and messages
// with expected text. Each test gets a fresh temporary folder, with the settings under config and
// an empty work folder as the current one; run() starts one process there, waits for it and
// returns an Outcome. The tests cover the language of CSV and calendar output, refused options,
// and files written without a display. Two of them end by checking that the settings file still
// holds exactly what the constructor wrote.
const QString Program = QStringLiteral(WAVELON_BIN_DIR "/wavelon");
// The number after a name is the birth date as a day count in which 1 is 0001-01-01: 726953 is
// 1991-05-01, the date the tests expect for Ann, and 730179, 3226 days later, is 2000-02-29.
const std::string Settings = "[Wavelon]\nPerson0=Ann:726953\nPerson1=Bob:730179\n";

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The built program, run as from a shell without any display: no X11 or
// Wayland display and no Qt platform in its environment.
class ProgramRun : public testing::Test {
protected:
    ProgramRun() {
        QDir(folder.path()).mkpath(QStringLiteral("config/Wavelon"));
        folder.write(QStringLiteral("config/Wavelon/Wavelon.ini"), Settings);
        QDir(folder.path()).mkpath(QStringLiteral("work"));
    }

    // `locale` holds the variables the run's locale comes from; the others
    // are taken out, so that the test machine's own do not count.
    Outcome run(const QStringList& args, const QStringList& locale = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With no locale given, these variables are passed on as they are. Otherwise all four go
        // before any is set, because an LC_ALL left from the machine would override a LANG the
        // test sets.
        if (!locale.isEmpty()) {
            for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
                environment.remove(QString::fromLatin1(variable));
            }
            // Splits at the first equals sign: LANG=de_DE.UTF-8 sets LANG to de_DE.UTF-8, and a
            // further sign would stay in the value.
            for (const QString& setting : locale) {
                environment.insert(setting.section(QLatin1Char('='), 0, 0),
                                   setting.section(QLatin1Char('='), 1));
            }
        }
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.file(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), folder.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        // Relative paths after -o, such as chart.png, therefore land in work, apart from the
        // settings.
        process.setWorkingDirectory(work());
        process.start(Program, args);
        EXPECT_TRUE(process.waitForFinished(30000));
        // A crash gives -1, which no test expects, so it cannot pass for a refusal with 1 or 2.
        return Outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                       process.readAllStandardOutput().toStdString(),
                       process.readAllStandardError().toStdString()};
    }

    QString work() const { return folder.file(QStringLiteral("work")); }
    std::string settingsText() const {
        return TempFolder::read(folder.file(QStringLiteral("config/Wavelon/Wavelon.ini")));
    }

    TempFolder folder;
};

// CSV and iCalendar are for people: in --language, else in the locale's
// language; the text list and JSON stay English whatever the locale.
TEST_F(ProgramRun, CsvAndCalendarAreInTheLanguageAskedForOrTheLocalesAndTheRestStaysEnglish) {
    // The range is a single day, 11 days after the birth. The 23-day physical cycle crosses zero
    // at 11.5 days, within that day, so one record with a count of 1 is expected.
    const QStringList range = {"--born", "2000-02-29", "--from", "2000-03-11", "--days", "1"};
    struct Case {
        const char* name;
        QStringList options;
        QStringList locale;
        std::string header;
        std::string record; // the one day's
        std::string summary;
    };
    // The first three rows set --language against a different locale, so the option must win. The
    // C row puts LC_ALL=C beside a German LANG, and LC_ALL wins. Italian has no translation, so
    // that locale falls back to English. The words "someone born" stay English in all the rows,
    // and the French summary has a no-break space before its colon.
    const Case cases[] = {
        {"English asked for",
         {"--language", "en"},
         {"LANG=de_DE.UTF-8"},
         "Person,Date,Weekday,Critical cycles,Count",
         "someone born 2000-02-29,2000-03-11,Saturday,Physical,1",
         "SUMMARY:Critical day for someone born 2000-02-29: Physical"},
        {"German asked for",
         {"--language", "de"},
         {"LC_ALL=C"},
         "Person,Datum,Wochentag,Kritische Zyklen,Anzahl",
         "someone born 2000-02-29,2000-03-11,Samstag,Körperlich,1",
         "SUMMARY:Kritischer Tag für someone born 2000-02-29: Körperlich"},
        {"French asked for",
         {"--language=fr"},
         {"LANG=es_ES.UTF-8"},
         "Personne,Date,Jour de la semaine,Cycles critiques,Nombre",
         "someone born 2000-02-29,2000-03-11,samedi,Physique,1",
         "SUMMARY:Jour critique pour someone born 2000-02-29\u00a0: Physique"},
        {"Spanish of the locale",
         {},
         {"LANG=es_ES.UTF-8"},
         "Persona,Fecha,Día de la semana,Ciclos críticos,Cantidad",
         "someone born 2000-02-29,2000-03-11,sábado,Físico,1",
         "SUMMARY:Día crítico de someone born 2000-02-29: Físico"},
        {"German of the locale",
         {},
         {"LANG=de_DE.UTF-8"},
         "Person,Datum,Wochentag,Kritische Zyklen,Anzahl",
         "someone born 2000-02-29,2000-03-11,Samstag,Körperlich,1",
         "SUMMARY:Kritischer Tag für someone born 2000-02-29: Körperlich"},
        {"the C locale",
         {},
         {"LC_ALL=C", "LANG=de_DE.UTF-8"},
         "Person,Date,Weekday,Critical cycles,Count",
         "someone born 2000-02-29,2000-03-11,Saturday,Physical,1",
         "SUMMARY:Critical day for someone born 2000-02-29: Physical"},
        {"the POSIX locale",
         {},
         {"LC_ALL=POSIX"},
         "Person,Date,Weekday,Critical cycles,Count",
         "someone born 2000-02-29,2000-03-11,Saturday,Physical,1",
         "SUMMARY:Critical day for someone born 2000-02-29: Physical"},
        {"a locale without a translation",
         {},
         {"LANG=it_IT.UTF-8"},
         "Person,Date,Weekday,Critical cycles,Count",
         "someone born 2000-02-29,2000-03-11,Saturday,Physical,1",
         "SUMMARY:Critical day for someone born 2000-02-29: Physical"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome csv = run(QStringList{"critical"} + range + c.options +
                                    QStringList{"--format", "csv", "-o", "-"},
                                c.locale);
        EXPECT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(csv.err, "");
        // Compared whole, so an extra record, another kind of line ending or a missing last one
        // fails.
        EXPECT_EQ(csv.out, c.header + "\r\n" + c.record + "\r\n");
        const Outcome ics = run(QStringList{"critical"} + range + c.options +
                                    QStringList{"--format", "ics", "--alarm", "-o", "-"},
                                c.locale);
        EXPECT_EQ(ics.status, 0) << ics.err;
        // The event is the same one in every language.
        EXPECT_NE(ics.out.find("\r\nUID:20000311-20000229-"), std::string::npos) << ics.out;
        EXPECT_NE(ics.out.find("\r\nDTSTART;VALUE=DATE:20000311\r\n"), std::string::npos);
        // The line breaks on both sides make this match a whole line. iCalendar folds lines longer
        // than 75 octets; the longest summary here, the German one, has 64 and so stays in one
        // piece.
        EXPECT_NE(ics.out.find("\r\n" + c.summary + "\r\n"), std::string::npos) << ics.out;
    }

    const QStringList german = {"LANG=de_DE.UTF-8"};
    const Outcome text = run(QStringList{"critical"} + range, german);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Saturday"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("Samstag"), std::string::npos) << text.out;
    const Outcome json =
        run(QStringList{"critical"} + range + QStringList{"--format", "json"}, german);
    EXPECT_EQ(json.status, 0) << json.err;
    // The same command under the C locale serves as the reference, so the whole document is
    // compared without being spelled out here.
    EXPECT_EQ(
        json.out,
        run(QStringList{"critical"} + range + QStringList{"--format", "json"}, {"LC_ALL=C"}).out);
    EXPECT_EQ(json.out.find("Körperlich"), std::string::npos) << json.out;
}

TEST_F(ProgramRun, ALanguageWithoutATranslationOrForTheEnglishListsIsRefused) {
    // An untranslated language is an error in the option, whereas in the locale it falls back to
    // English, as the Italian row above shows.
    const Outcome unknown = run({"critical", "Ann", "--format", "csv", "--language", "it"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "wavelon: --language: 'it' is not one of en, de, es, fr\n");
    // German is a valid choice, so it is the format that gets this run refused.
    const Outcome json = run({"critical", "Ann", "--format", "json", "--language", "de"});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.err, "wavelon: --language: is only for --format csv or ics\n");
}

TEST_F(ProgramRun, ExitStatusAndMessages) {
    struct Case {
        QStringList args;
        int status;
        std::string out; // how standard output begins
        std::string err; // all of standard error, or how it begins when it ends in "..."
    };
    // Status 1 is a run stopped for want of a display, 2 a refused command line or name. "Ann" and
    // "ann" find the same person, so case does not count in names, and equal birth dates give
    // 100%. On the day of birth all four cycles start from zero, hence the count of 4; their names
    // are quoted because the field contains commas.
    const Case cases[] = {
        {{},
         1,
         "",
         "wavelon: no display: the chart window needs an X11 or Wayland display (DISPLAY is not "
         "set); the commands of 'wavelon --help' run without one\n"},
        {{"--help"}, 0, "Usage: wavelon [COMMAND [OPTIONS]]\n", ""},
        {{"--version"}, 0, "wavelon 1.1\n", ""},
        {{"critical"},
         2,
         "",
         "wavelon: critical: needs a person: a name from the people list, --person-index N or "
         "--born YYYY-MM-DD\n"},
        {{"critical", "Ann", "--days", "x"},
         2,
         "",
         "wavelon: --days: 'x' is not a whole number from 1 to 366000\n"},
        {{"chart", "Ann", "-o", "c.png", "--from", "2801-01-01"},
         2,
         "",
         "wavelon: --from: 2801-01-01: Year should be between 1800 and 2800.\n"},
        {{"critical", "Nobody"},
         2,
         "",
         "wavelon: 'Nobody': not in the people list; known names: Ann, Bob\n"},
        // The message file beside the program, without one in the working folder.
        {{"day", "Ann", "--date", "2026-12-24"}, 0, "Ann (born 1991-05-01), 2026-12-24\n", ""},
        {{"compare", "Ann", "ann"},
         0,
         "Compatibility of Ann (born 1991-05-01) and Ann (born "
         "1991-05-01)\nPhysical      100.0%",
         ""},
        {{"critical", "--born", "2000-02-29", "--from", "2000-02-29", "--days", "1", "--format",
          "csv"},
         0,
         "Person,Date,Weekday,Critical cycles,Count\r\nsomeone born 2000-02-29,2000-02-29,"
         "Tuesday,\"Physical, Emotional, Intellectual, Intuitional\",4\r\n",
         ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.args);
        const std::string what = c.args.join(u' ').toStdString();
        EXPECT_EQ(outcome.status, c.status) << what << "\n" << outcome.err;
        // Output is checked by its beginning, so an empty c.out accepts anything; standard error
        // must match to the last character, so an empty c.err demands silence.
        EXPECT_TRUE(outcome.out.starts_with(c.out)) << what << "\n" << outcome.out;
        EXPECT_EQ(outcome.err, c.err) << what;
    }
    EXPECT_EQ(settingsText(), Settings);
}

TEST_F(ProgramRun, WritesFilesWithoutADisplay) {
    // Puts the message file into the working folder as well, a place that ExitStatusAndMessages
    // leaves empty.
    QFile::copy(QStringLiteral(WAVELON_BIN_DIR "/Wavelon.dat"),
                QDir(work()).filePath(QStringLiteral("Wavelon.dat")));
    const Outcome day = run({"day", "Bob", "--date", "2026-12-24"});
    EXPECT_EQ(day.status, 0) << day.err;
    EXPECT_NE(day.out.find("\nThursday 24 December 2026\n\n"), std::string::npos) << day.out;

    const Outcome chart = run({"chart", "Ann", "--size", "640x360", "-o", "chart.png"});
    EXPECT_EQ(chart.status, 0) << chart.err;
    const QImage image(QDir(work()).filePath(QStringLiteral("chart.png")));
    // An image that failed to load has the size 0 x 0, so this also shows that the file is a
    // readable picture.
    EXPECT_EQ(image.size(), QSize(640, 360));

    const Outcome calendar = run({"critical", "Ann", "--format", "ics", "--alarm", "-o", "a.ics"});
    EXPECT_EQ(calendar.status, 0) << calendar.err;
    const std::string ics = TempFolder::read(QDir(work()).filePath(QStringLiteral("a.ics")));
    EXPECT_TRUE(ics.starts_with("BEGIN:VCALENDAR\r\n")) << ics;
    EXPECT_NE(ics.find("BEGIN:VALARM\r\n"), std::string::npos);

    const Outcome unwritable = run({"critical", "Ann", "-o", "no/such/folder/x.txt"});
    // The command line is valid and only the writing failed, hence 1 and not 2. The message names
    // the path as it was given, not made absolute.
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.err, "wavelon: -o: cannot write no/such/folder/x.txt: No such file or "
                              "directory; a file that was already there is left as it was\n");
    EXPECT_EQ(settingsText(), Settings);
}

} // namespace
} // namespace wavelon
