// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_window.h"
#include "chart/chart_export.h"
#include "chart/chart_painter.h"
#include "support/app_fixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::AppFixture;
using test::TempFolder;

// Ends with a line break because tests append further settings lines, which then belong to the
// same section.
const std::string People = "[Wavelon]\nPerson0=Ann:726953\n";

// The picture of what the shown main window's chart area paints.
ChartPicture PictureOf(const Application& app, ChartWindow& window) {
    // Reads the window as it is at the moment of the call, so any resize has to be finished first.
    // Somebody must be selected, since the pointer is dereferenced unchecked. The fixed `today`
    // keeps the picture independent of the date of the run, and the height leaves out the toolbar
    // strip, which the chart area includes but an export does not.
    ChartPicture picture;
    picture.settings = app.settings;
    picture.person = *app.people.selectedPerson();
    picture.view = window.viewState();
    picture.today = DayNumberOf(2026, 12, 20);
    picture.width = window.chartArea()->width();
    picture.height = window.chartArea()->height() - ChartTop;
    return picture;
}

// Runs a program that must be installed on the machine. Checks here are EXPECT because ASSERT
// cannot be used in a function that returns a value: after a failed start or a timeout of 30
// seconds the test is marked as failed, but the caller still gets whatever output there was.
QString OutputOf(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The parameter is a piece of settings text that the test appends to People.
class ChartExportTest : public testing::TestWithParam<const char*> {};

// Colour and black and white, each with the Intuitional cycle or without.
TEST_P(ChartExportTest, PngHasTheScreensPixels) {
    AppFixture fixture;
    // The legend is switched off because an export draws it into the picture, while on the screen
    // it is a window of its own.
    ChartWindow& window = fixture.startShown(People + GetParam() + "DisplayLegend=0\n");
    const QImage screen =
        window.chartArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const ChartPicture picture = PictureOf(*fixture.app, window);
    const QString path = fixture.folder.file(QStringLiteral("chart.png"));
    // The export returns an error text, and an empty one means success.
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Png, path), "");
    QImage exported(path);
    ASSERT_FALSE(exported.isNull());
    exported = exported.convertToFormat(QImage::Format_RGB32);
    // Asserted before the loops because they run over the screen's part and read the same
    // coordinates in the exported image.
    ASSERT_EQ(exported.size(), QSize(picture.width, picture.height));
    // The screen's chart below the toolbar strip.
    const QImage below = screen.copy(0, ChartTop, picture.width, picture.height);
    // Counting gives one failure with the extent of the difference instead of one for each pixel.
    int differing = 0;
    for (int y = 0; y < below.height(); ++y) {
        for (int x = 0; x < below.width(); ++x) {
            differing += below.pixel(x, y) != exported.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Each value is placed between People and the DisplayLegend line, so one that sets anything must
// end with a line break.
INSTANTIATE_TEST_SUITE_P(Looks, ChartExportTest,
                         testing::Values("", "ColourDisplay=0\n", "ShowIntuitional=0\n",
                                         "ColourDisplay=0\nShowIntuitional=0\n"));

TEST(ChartExport, LegendStandsAtTheBottomRight) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People + "DisplayLegend=0\n");
    ChartPicture picture = PictureOf(*fixture.app, window);
    const QString without = fixture.folder.file(QStringLiteral("without.png"));
    const QString with = fixture.folder.file(QStringLiteral("with.png"));
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Png, without), "");
    // Only the picture's own settings change, not the window's, so the two exports differ in
    // nothing but the legend.
    picture.settings.DisplayLegend = true;
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Png, with), "");
    const QImage a(without);
    const QImage b(with);
    // Grows into the box around all differing pixels: differences at (600, 300) and (700, 350)
    // alone would give left 600, top 300, right 700 and bottom 350.
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(changed.isEmpty());
    // The legend must lie wholly in the right third and above the band at the bottom. In a picture
    // 900 wide, its left edge would have to be beyond 600.
    EXPECT_GT(changed.left(), a.width() * 2 / 3);
    EXPECT_LT(changed.right(), a.width());
    EXPECT_LT(changed.bottom(), a.height() - window.viewState().BandHeight);
}

TEST(ChartExport, SvgAndPdfHoldTheCurvesAndLabels) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    const ChartPicture picture = PictureOf(*fixture.app, window);
    const QString svg = fixture.folder.file(QStringLiteral("chart.svg"));
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Svg, svg), "");
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int polylines = 0;
    QString texts;
    bool sawSvg = false;
    // atEnd() is also true after a parse error, so broken XML ends the loop too; hasError() below
    // tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            sawSvg = sawSvg || xml.name() == u"svg";
            polylines += xml.name() == u"polyline" ? 1 : 0;
            if (xml.name() == u"text") {
                // Text in nested elements is included. The bar closes each label, so "19", "20"
                // and "21" become "19|20|21|", and a search for "|20|" finds the day number but
                // not the "20" in "2026".
                texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'|';
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sawSvg);
    EXPECT_GE(polylines, 4); // one curve a cycle, at least
    for (const char* label : {"December 2026", "Physical", "Intuitional", "|20|"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
    }

    const QString pdf = fixture.folder.file(QStringLiteral("chart.pdf"));
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Pdf, pdf), "");
    const QString info = OutputOf(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern keeps a count such as 12 from passing as 1.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    // 96 pixels to the inch are 72 points.
    const QString size = QStringLiteral("Page size:       %1 x %2 pts")
                             .arg(picture.width * 0.75)
                             .arg(picture.height * 0.75);
    // A picture of 850 by 600 pixels gives 637.5 by 450 points. The run of spaces in the text is
    // pdfinfo's column layout and has to match exactly.
    EXPECT_TRUE(info.contains(size)) << info.toStdString();
    // The "-" sends the text to standard output, where OutputOf collects it. Finding the labels
    // shows that the PDF holds them as text and not merely as shapes.
    const QString text = OutputOf(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char* label : {"December 2026", "Physical", "Emotional", "Intellectual"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << text.toStdString();
    }
}

// The SVG as a renderer other than Qt draws it.
QImage RenderedSvg(const QString& svg, const QString& png) {
    // If the renderer writes no readable file, the result is a null image of size 0 by 0, which
    // the callers' size checks then catch.
    QProcess process;
    process.start(QStringLiteral("rsvg-convert"), {svg, QStringLiteral("-o"), png});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

// Pixels of the rows from `top` down that differ clearly, not by the shade
// of an antialiased edge alone.
int ClearlyDifferingPixels(const QImage& a, const QImage& b, int top) {
    // Only the area common to both images is compared, so a caller has to check the sizes itself.
    int differing = 0;
    for (int y = top; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The largest difference in any one channel counts, not the sum. Black against (96,
            // 96, 96) is 96 and passes as alike; against (0, 100, 0) it is 100 and counts.
            const int distance =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())});
            differing += distance > 96 ? 1 : 0;
        }
    }
    return differing;
}

TEST(ChartExport, SvgStatesExactlyTheSizeAskedFor) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    ChartPicture picture = PictureOf(*fixture.app, window);
    const QString svg = fixture.folder.file(QStringLiteral("chart.svg"));
    const QString png = fixture.folder.file(QStringLiteral("rendered.png"));
    // At 72 points to 96 pixels, a width of 641 is 480.75 points, so an export that rounded to
    // whole points could come back at another size. Each pass overwrites the files of the one
    // before.
    for (const QSize size : {QSize(850, 599), QSize(850, 519), QSize(641, 64), QSize(1001, 333)}) {
        picture.width = size.width();
        picture.height = size.height();
        ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Svg, svg), "");
        EXPECT_EQ(RenderedSvg(svg, png).size(), size);
    }
}

// The labels an SVG renderer draws are those of the PNG: the same face,
// size and width, so that the day numbers stand apart as on the screen.
TEST(ChartExport, SvgLabelsLookLikeThePngs) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People + "DisplayLegend=0\n");
    window.resize(850, 641);
    // Lets the resize take effect before PictureOf reads the chart area's size and the view.
    QCoreApplication::processEvents();
    const ChartPicture picture = PictureOf(*fixture.app, window);
    const QString pngPath = fixture.folder.file(QStringLiteral("chart.png"));
    const QString svgPath = fixture.folder.file(QStringLiteral("chart.svg"));
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Png, pngPath), "");
    ASSERT_EQ(ExportChartPicture(picture, fixture.app->sineTable, ImageFormat::Svg, svgPath), "");
    const QImage png = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    const QImage svg = RenderedSvg(svgPath, fixture.folder.file(QStringLiteral("rendered.png")));
    // ClearlyDifferingPixels would silently skip rows or columns that only one image has.
    ASSERT_EQ(svg.size(), png.size());
    // Only the band with the day numbers is compared, not the curves above it. With a picture 599
    // high and a band of 40, counting would start at row 559.
    const int bandTop = png.height() - window.viewState().BandHeight;
    // Hinting and antialiasing leave some 1,300 pixels apart; text drawn in
    // the unstretched face, run together, left over 6,000.
    EXPECT_LT(ClearlyDifferingPixels(png, svg, bandTop), 2500);
}

TEST(ChartExport, ReportsAFileThatCannotBeWritten) {
    AppFixture fixture;
    ChartWindow& window = fixture.startShown(People);
    const ChartPicture picture = PictureOf(*fixture.app, window);
    // The folder "missing" is never created, so no format can open its file there.
    const QString path = fixture.folder.file(QStringLiteral("missing/folder/chart"));
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Svg, ImageFormat::Pdf}) {
        const QString error = ExportChartPicture(picture, fixture.app->sineTable, format, path);
        // This is the system's own wording for a missing path, and all three formats have to pass
        // it on unchanged.
        EXPECT_EQ(error, QStringLiteral("No such file or directory"));
    }
}

} // namespace
} // namespace wavelon
