// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_choices.h"
#include "platform/font_faces.h"
#include "platform/font_match.h"
#include "platform/font_set_fingerprint.h"
#include "platform/image_canvas.h"
#include "platform/qt_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace wavelon {
namespace {

// Checks that the outcome of a font search can be kept as text and used again in place of the
// search. The FontChoices tests work on the text form and the fingerprint that guards it, without
// matching a font. The FontMatch tests run SearchFont on a measuring image and compare fonts by
// family, metrics and drawn pixels. The KeptFontChoices fixture goes through the store itself:
// startRun drops earlier matches and names the file, match asks for a font, and readBack lets the
// event loop write before it parses. The store's place and the matched fonts live outside the
// fixture, so that order matters and its destructor resets both.
LogFont Request(int32_t height, int32_t width, uint8_t pitchAndFamily = gdi::FF_SWISS,
                std::string face = {}, int32_t weight = gdi::FW_DONTCARE) {
    // Fields without a parameter here, such as lfItalic and lfUnderline, keep the value a default
    // LogFont gives them; a test that needs them sets them on the result.
    LogFont request;
    request.lfHeight = height;
    request.lfWidth = width;
    request.lfPitchAndFamily = pitchAndFamily;
    request.lfFaceName = std::move(face);
    request.lfWeight = weight;
    return request;
}

// The requests the chart, its legend and the printed pages make, and the
// stock font's.
const LogFont Requests[] = {
    Request(6, 2),
    Request(16, 5),
    Request(25, 8),
    Request(-10, 0),
    LogFont{},
    Request(52, 17, gdi::FF_SWISS | gdi::VARIABLE_PITCH, "Helvetica"),
    Request(13, 4, gdi::FF_SWISS | gdi::VARIABLE_PITCH, "Helvetica"),
    Request(48, 16, gdi::FF_ROMAN | gdi::VARIABLE_PITCH, "Times"),
    Request(48, 16, gdi::FF_ROMAN | gdi::VARIABLE_PITCH, "Times", gdi::FW_BOLD),
    Request(20, 0, gdi::FF_MODERN | gdi::FIXED_PITCH),
};

// The seed goes into the pixel size, the stretch and one metric, so choices of different seeds are
// unequal. Seed 1 gives 11, 91 and 8. AStaleOrDamagedFileIsNotRead looks for the 11 and 91 in the
// text, so a change to these constants has to be made there too.
FontChoice SomeChoice(int seed) {
    return FontChoice{10 + seed, 90 + seed, TextMetrics{20, 16, 4, 3, 1, 7 + seed, 30}};
}

// One dpi serves both axes. The fixed base keeps the text tests independent of the application's
// font, whereas the fixture's keyOf takes that font's real key.
FontRequestKey KeyOf(const LogFont& request, int dpi, QString base = QStringLiteral("Sans,9")) {
    return FontRequestKey{request, std::move(base), dpi, dpi};
}

// A line of text in `font` on an image of `device`'s resolution.
QImage Drawn(const QFont& font, const QImage& device) {
    // The painter resolves a font against the resolution of the image it draws on, so the device's
    // dots per metre are copied before the painter is made.
    QImage image(400, 160, QImage::Format_RGB32);
    image.setDotsPerMeterX(device.dotsPerMeterX());
    image.setDotsPerMeterY(device.dotsPerMeterY());
    // A new QImage has undefined pixels. Without the fill, two drawings of the same text could
    // compare unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    // The point is the start of the baseline, not the top of the text: 120 of the 160 rows are
    // left above it for the tallest request.
    painter.drawText(QPoint(2, 120), QStringLiteral("Wednesday 17 Mon"));
    return image;
}

// Four choices go to text and back, and the parsed table must equal the one written. Between them
// they vary the resolution, the sign of the height, a zero width, the weight, the style flags and
// the base font's key, so a field that is dropped or swapped on the way shows up as an unequal
// table.
TEST(FontChoices, TheFileGivesBackEveryChoice) {
    FontChoiceTable choices;
    choices.insert(KeyOf(Request(16, 5), 96), SomeChoice(1));
    choices.insert(KeyOf(Request(-10, 0), 300), SomeChoice(2));
    // Names with the file's own separators and characters outside ASCII.
    choices.insert(KeyOf(Request(48, 16, 0, "Tab\tNew\nline 100% Grüße"), 600,
                         QStringLiteral("Noto Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1,Book")),
                   SomeChoice(3));
    LogFont bold = Request(20, 7, gdi::FF_ROMAN, "Times", gdi::FW_BOLD);
    bold.lfItalic = true;
    bold.lfUnderline = true;
    choices.insert(KeyOf(bold, 96), SomeChoice(4));

    const QByteArray text = FontChoicesText(choices, "fingerprint");
    const std::optional<FontChoiceTable> read = ParseFontChoices(text, "fingerprint");
    ASSERT_TRUE(read.has_value()) << text.toStdString();
    EXPECT_EQ(*read, choices);

    // The same choices, made in another order, make the same file.
    FontChoiceTable reversed;
    for (auto entry = choices.constKeyValueBegin(); entry != choices.constKeyValueEnd(); ++entry) {
        reversed.insert(entry->first, entry->second);
    }
    EXPECT_EQ(FontChoicesText(reversed, "fingerprint"), text);
}

// The family may be empty, plain, or hold the tab and newline that separate fields and lines.
// Written raw, the third name would split its own line, so it comes back equal only if the text
// form escapes it, including the percent sign.
TEST(FontChoices, TheFamilyAFaceWasFoundInGoesThroughTheFile) {
    for (const QString& family :
         {QString(), QStringLiteral("Nimbus Sans"), QStringLiteral("Tab\tNew\nline 100% Grüße")}) {
        FontChoice choice = SomeChoice(1);
        choice.family = family;
        FontChoiceTable choices;
        choices.insert(KeyOf(Request(52, 17, gdi::FF_SWISS, "Helvetica"), 300), choice);
        const QByteArray text = FontChoicesText(choices, "fingerprint");
        const std::optional<FontChoiceTable> read = ParseFontChoices(text, "fingerprint");
        ASSERT_TRUE(read.has_value()) << text.toStdString();
        EXPECT_EQ(*read, choices) << family.toStdString();
    }
}

// Each case departs from a good text in one way, and the parser has to refuse the whole text
// rather than return the part it could read.
TEST(FontChoices, AStaleOrDamagedFileIsNotRead) {
    FontChoiceTable choices;
    choices.insert(KeyOf(Request(16, 5), 96), SomeChoice(1));
    const QByteArray good = FontChoicesText(choices, "fingerprint");
    ASSERT_TRUE(ParseFontChoices(good, "fingerprint"));
    // Split at newlines, part 0 is the header, part 1 the fingerprint and part 2 the table's
    // single choice. The two cases with a wrong field count are built by hand from that part.
    const QByteArray line = good.split('\n')[2];

    // The replacements rely on seed 1: "\t91\t" becomes "\t9l\t", with a letter l for the digit,
    // and "\t11\t91\t" has its pixel size or its stretch set to 0. The binary case passes its
    // length of 10 because it holds null bytes, at which a plain C string would end.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"another fingerprint", FontChoicesText(choices, "other")},
        {"empty", QByteArray()},
        {"another header", QByteArray(good).replace("choices 1", "choices 2")},
        {"cut short", good.chopped(3)},
        {"a field short",
         "Wavelon font choices 1\nfingerprint\n" + line.left(line.lastIndexOf('\t')) + '\n'},
        {"a field more", "Wavelon font choices 1\nfingerprint\n" + line + "\t1\n"},
        {"not a number", QByteArray(good).replace("\t91\t", "\t9l\t")},
        {"no pixel size", QByteArray(good).replace("\t11\t91\t", "\t0\t91\t")},
        {"no stretch", QByteArray(good).replace("\t11\t91\t", "\t11\t0\t")},
        {"a blank line", good + '\n'},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const auto& test : cases) {
        // QByteArray::replace changes nothing when the pattern is absent. This stops the test if
        // the text form has moved on and a case no longer damages anything.
        ASSERT_NE(test.text, good) << test.what;
        EXPECT_FALSE(ParseFontChoices(test.text, "fingerprint")) << test.what;
    }
}

// Each step changes one thing and compares with the fingerprint before it: first the context, then
// a file's size, its modification time, and last the existence of a listed file.
TEST(FontChoices, TheFingerprintFollowsTheFilesItCovers) {
    const QTemporaryDir folder;
    const QString fonts = folder.filePath(QStringLiteral("fonts.conf"));
    const QString later = folder.filePath(QStringLiteral("later.conf"));
    QFile file(fonts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<fontconfig/>");
    file.close();
    // The second path does not exist yet, so a missing file has to be accepted and still give the
    // same fingerprint twice.
    const QStringList paths{fonts, later};
    const QByteArray before = FingerprintOf("context", paths);
    EXPECT_EQ(FingerprintOf("context", paths), before);
    EXPECT_NE(FingerprintOf("other context", paths), before);

    // One space takes the file from 13 to 14 bytes.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(" ");
    file.close();
    const QByteArray grown = FingerprintOf("context", paths);
    EXPECT_NE(grown, before);

    // ReadWrite does not truncate, so the size stays at 14 bytes and only the modification time,
    // set to a fixed moment in the past, can make the difference.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000),
                                 QFileDevice::FileModificationTime));
    file.close();
    const QByteArray touched = FingerprintOf("context", paths);
    EXPECT_NE(touched, grown);

    // Opening for writing creates the file, empty, and the temporary QFile closes it at the end of
    // the statement.
    QFile(later).open(QIODevice::WriteOnly);
    EXPECT_NE(FingerprintOf("context", paths), touched);
}

// The store compares a file's fingerprint with the current one, so two calls with the same fonts
// installed must agree. An empty result means there is nothing to compare.
TEST(FontChoices, TheInstalledFontsHaveAFingerprint) {
    const QByteArray fingerprint = FontSetFingerprint();
    if (fingerprint.isEmpty()) {
        GTEST_SKIP() << "built without fontconfig: no font choice is kept";
    }
    EXPECT_EQ(FontSetFingerprint(), fingerprint);
}

// A named face, an alias among them, is asked for by the family the font
// database finds it in, which it lists: the same face, with the same
// metrics and pixels as the font asked for by the name.
TEST(FontMatch, ANamedFaceIsAskedForByTheFamilyItIsFoundIn) {
    const QFont systemFont = QGuiApplication::font();
    const QStringList installed = QFontDatabase::families();
    for (const int dpi : {96, 300, 600}) {
        QImage device = MeasuringImage(dpi, dpi);
        for (const LogFont& request : Requests) {
            // Without a face name there is no font by name to compare with.
            if (request.lfFaceName.empty()) {
                continue;
            }
            const std::string what = "dpi " + std::to_string(dpi) + " height " +
                                     std::to_string(request.lfHeight) + " " + request.lfFaceName;
            const MatchedFont searched = SearchFont(request, systemFont, &device);
            // The font by name takes the pixel size and stretch the search arrived at, so the
            // family asked for is the difference left under test.
            QFont byName = BaseFont(request, systemFont);
            byName.setPixelSize(searched.font.pixelSize());
            byName.setStretch(searched.font.stretch());

            // Qt may list a family as "Name [Foundry]" when several foundries supply it, so the
            // foundry is taken off before the names are compared.
            EXPECT_TRUE(std::ranges::any_of(installed,
                                            [&](const QString& family) {
                                                return WithoutFoundry(family) ==
                                                       searched.font.family();
                                            }))
                << what << ": " << searched.font.family().toStdString();
            // QFontInfo tells which font was really picked, while QFont::family only repeats what
            // was asked for. An alias and the family behind it therefore agree here though their
            // QFont names differ.
            EXPECT_EQ(QFontInfo(searched.font).family(), QFontInfo(byName).family()) << what;
            EXPECT_EQ(QFontInfo(searched.font).styleName(), QFontInfo(byName).styleName()) << what;
            const QFontMetrics found(searched.font, &device);
            const QFontMetrics named(byName, &device);
            EXPECT_EQ(found.height(), named.height()) << what;
            EXPECT_EQ(found.ascent(), named.ascent()) << what;
            EXPECT_EQ(found.horizontalAdvance(QStringLiteral("Wednesday 17 Mon")),
                      named.horizontalAdvance(QStringLiteral("Wednesday 17 Mon")))
                << what;
            EXPECT_EQ(Drawn(searched.font, device), Drawn(byName, device)) << what;
        }
    }
}

// A font made again from what its search chose is the same font, with the
// same metrics, and draws the same pixels, at the screen's and printers'
// resolutions.
TEST(FontMatch, AFontMadeFromItsChoiceIsTheFontSearchedFor) {
    const QFont systemFont = QGuiApplication::font();
    for (const int dpi : {96, 300, 600}) {
        QImage device = MeasuringImage(dpi, dpi);
        for (const LogFont& request : Requests) {
            const MatchedFont searched = SearchFont(request, systemFont, &device);
            // RemadeFont gets no device, so whatever the search measured on one has to come out of
            // the choice.
            const MatchedFont remade = RemadeFont(request, systemFont, ChoiceOf(searched));
            const std::string what = "dpi " + std::to_string(dpi) + " height " +
                                     std::to_string(request.lfHeight) + " " + request.lfFaceName;
            EXPECT_EQ(remade.font, searched.font) << what;
            EXPECT_EQ(remade.font.key(), searched.font.key()) << what;
            EXPECT_EQ(remade.metrics.tmHeight, searched.metrics.tmHeight) << what;
            EXPECT_EQ(remade.metrics.tmAveCharWidth, searched.metrics.tmAveCharWidth) << what;
            // The choice taken from the remade font must equal the first one, so keeping it again
            // changes nothing.
            EXPECT_EQ(ChoiceOf(remade), ChoiceOf(searched)) << what;

            EXPECT_EQ(Drawn(remade.font, device), Drawn(searched.font, device)) << what;
        }
    }
}

// The store of choices kept between runs, in a folder of the test's own.
class KeptFontChoices : public ::testing::Test {
protected:
    // The image has 96 dpi on both axes, and keyOf repeats that number; changing one without the
    // other makes every lookup in a kept table miss.
    KeptFontChoices() : device(MeasuringImage(96, 96)) {}
    // Runs before the members go, so the store has let go of the path while the temporary folder
    // still exists, and the next test does not start with this one's matches.
    ~KeptFontChoices() override {
        KeepFontChoicesIn(QString());
        ForgetMatchedFonts();
    }

    // As a new run of the program starts: nothing matched yet.
    void startRun() {
        ForgetMatchedFonts();
        KeepFontChoicesIn(path);
    }
    std::shared_ptr<const CachedFont> match(const LogFont& request) {
        return MatchedFontFor(request, QGuiApplication::font(), &device);
    }
    // Has to be built from the same font and resolution that match passes on. For a key that is
    // absent, the table's value() gives a default choice, and the comparison fails.
    FontRequestKey keyOf(const LogFont& request) const {
        return FontRequestKey{request, QGuiApplication::font().key(), 96, 96};
    }
    // QFile does not create folders, so they are made first. A failed assertion here leaves only
    // this helper, not the test that called it.
    void write(const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Gives nothing both when there is no file and when the parser refuses it, so a value means
    // that a readable file with the current fingerprint is in place.
    std::optional<FontChoiceTable> readBack() {
        QCoreApplication::processEvents(); // the write waits for the event loop
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        return ParseFontChoices(file.readAll(), FontSetFingerprint());
    }
    void SetUp() override {
        if (FontSetFingerprint().isEmpty()) {
            GTEST_SKIP() << "built without fontconfig: no font choice is kept";
        }
    }

    // Must stay declared before path, whose initialiser calls it. The subfolders in path are not
    // made here, so the store has to create them itself.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("cache/Wavelon/font-choices"));
    QImage device;
    const LogFont request = Request(16, 5);
};

// The direct search supplies the expected result. The folder starts empty, so the font must come
// from a search, and the file read afterwards must hold that search's choice under the request's
// key.
TEST_F(KeptFontChoices, AFirstRunSearchesAndKeepsWhatItChose) {
    startRun();
    const MatchedFont searched = SearchFont(request, QGuiApplication::font(), &device);
    const auto matched = match(request);
    EXPECT_EQ(matched->font(), searched.font);
    const std::optional<FontChoiceTable> kept = readBack();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->value(keyOf(request)), ChoiceOf(searched));
}

// The file is written before startRun, so it is already in place whenever the store reads it. A
// pixel size 7 above the searched one and an average width of 77 can then only come from the file.
TEST_F(KeptFontChoices, ALaterRunMakesTheKeptChoiceWithoutSearching) {
    // A choice no search would make shows that none was made.
    FontChoice planted = ChoiceOf(SearchFont(request, QGuiApplication::font(), &device));
    planted.pixelSize += 7;
    planted.metrics.tmAveCharWidth = 77;
    FontChoiceTable choices;
    choices.insert(keyOf(request), planted);
    write(FontChoicesText(choices, FontSetFingerprint()));
    startRun();
    const auto matched = match(request);
    EXPECT_EQ(matched->font().pixelSize(), planted.pixelSize);
    EXPECT_EQ(matched->metrics().tmAveCharWidth, 77);
}

TEST_F(KeptFontChoices, AStaleOrDamagedFileIsSearchedPastAndWrittenAgain) {
    const MatchedFont searched = SearchFont(request, QGuiApplication::font(), &device);
    FontChoice planted = ChoiceOf(searched);
    // The width of 77 marks the planted choice: if a stale or cut file were used after all, it
    // would turn up in the matched metrics.
    planted.metrics.tmAveCharWidth = 77;
    FontChoiceTable choices;
    choices.insert(keyOf(request), planted);
    // Every pass overwrites the file that the pass before had the store write again. The last text
    // passes its length, 3 null bytes and 7 letters, because it begins with nulls.
    for (const QByteArray& text : {FontChoicesText(choices, "fonts since removed"),
                                   FontChoicesText(choices, FontSetFingerprint()).chopped(5),
                                   QByteArray("\0\0\0garbage", 10)}) {
        write(text);
        startRun();
        EXPECT_EQ(match(request)->metrics().tmAveCharWidth, searched.metrics.tmAveCharWidth);
        const std::optional<FontChoiceTable> kept = readBack();
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(kept->value(keyOf(request)), ChoiceOf(searched));
    }
}

// The first run creates the file. The second finds its only request there and has nothing to add,
// and the inode number shows whether the file was replaced.
TEST_F(KeptFontChoices, ARunThatChoosesNothingNewLeavesTheFileAlone) {
    startRun();
    match(request);
    ASSERT_TRUE(readBack().has_value());
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
    startRun();
    match(request);
    // Reading back runs the event loop again, so a write still waiting would happen before the
    // second stat and not slip past it.
    ASSERT_TRUE(readBack().has_value());
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
    // A safe write puts a new file in its place.
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// A plain file called "cache" stands where the path needs a folder, so neither the folders nor the
// file can be made. The match must still equal the search, and reading back finds nothing.
TEST_F(KeptFontChoices, AFileThatCannotBeWrittenOnlyCostsTheSearch) {
    QFile blocker(folder.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    blocker.close();
    startRun();
    const MatchedFont searched = SearchFont(request, QGuiApplication::font(), &device);
    EXPECT_EQ(match(request)->font(), searched.font);
    EXPECT_FALSE(readBack().has_value());
}

// Labels drawn through the canvas, as the chart draws them: centred,
// on their baseline, on an opaque background.
QImage ChartLabels() {
    QImage image(600, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    int y = 20;
    for (const LogFont& request :
         {Request(6, 2), Request(16, 5), Request(25, 8), Request(-10, 0)}) {
        const CanvasObject font = canvas.CreateFontIndirect(request);
        const CanvasObject previous = canvas.SelectObject(font);
        canvas.SetTextAlign(gdi::TA_CENTER | gdi::TA_BASELINE);
        // Grey has three equal channels, so the order of red and blue in the colour value makes no
        // difference.
        canvas.SetBkColor(0xC0C0C0);
        canvas.TextOut(300, y, "Wednesday 17 December");
        // The next baseline depends on the metrics the canvas reports, so a wrong kept height
        // moves the later labels and shows in the pixels even if each glyph is right.
        y += canvas.GetTextMetrics().tmHeight + 2;
        // The earlier font is selected back first, since GDI's rule is that an object is not
        // deleted while it is selected.
        canvas.SelectObject(previous);
        canvas.DeleteObject(font);
    }
    return image;
}

// Draws the labels three times: with the store pointed at no file for the expected picture, in a
// first run whose picture is ignored because it only fills the file, and in a second run that has
// the file to draw from.
TEST_F(KeptFontChoices, LabelsDrawnInKeptFontsHaveTheSearchedFontsPixels) {
    ForgetMatchedFonts();
    KeepFontChoicesIn(QString());
    const QImage searched = ChartLabels();
    startRun();
    ChartLabels();
    ASSERT_TRUE(readBack().has_value());
    startRun();
    EXPECT_EQ(ChartLabels(), searched);
}

} // namespace
} // namespace wavelon
