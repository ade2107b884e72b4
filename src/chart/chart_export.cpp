// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/chart_export.h"

#include "chart/chart_painter.h"
#include "chart/comparison_legend.h"
#include "chart/legend_layout.h"
#include "platform/qt_canvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgGenerator>
#include <cmath>

namespace wavelon {
namespace {

// Renders one chart and its legend through a QPainter and writes the result as PNG, SVG or PDF.
// ExportChartPicture prepares the output device for the format, then hands a painter on it to
// PaintChartPicture. That draws the chart first and after it at most one legend, because the
// legend's place depends on the band height DrawChart stores in the view. The chart and the legend
// each get a QtCanvas of their own on the shared painter, told the screen's size before it draws.
constexpr int PictureDpi = 96;
constexpr double InchesPerMetre = 1 / 0.0254;

// The display the window would be on: what the chart's background choice
// asks of a screen.
void DescribeDisplay(QtCanvas& canvas) {
    // Used when there is no screen at all. Its 768 lines are above the 350 that DrawChart asks for
    // before it paints the grey fill, so a colour chart still gets it.
    QSize display(1024, 768);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        display = screen->geometry().size();
    }
    canvas.overrideDeviceCap(gdi::HORZRES, display.width());
    canvas.overrideDeviceCap(gdi::VERTRES, display.height());
}

// Device pixels to one of the chart's pixels.
double DevicePixelsPerUnit(const QPainter& painter, const ChartPicture& picture) {
    return picture.scale * painter.device()->devicePixelRatioF();
}

void PaintLegend(QPainter& painter, const ChartPicture& picture, const CyclePens& pens,
                 int32_t bandHeight) {
    QtCanvas canvas(painter, QGuiApplication::palette(), DevicePixelsPerUnit(painter, picture));
    DescribeDisplay(canvas);
    const LogFont font = LegendFontFor(canvas.GetTextMetrics().tmHeight);
    const LegendSize size = MeasureLegend(canvas, font, picture.settings.NumCycles, *picture.names);
    const CanvasPoint topLeft =
        LegendTopLeft(CanvasRect{0, 0, picture.width, picture.height}, 0, bandHeight, size);
    canvas.SetViewportOrg(topLeft.x, topLeft.y);
    const LegendLook look{picture.settings.ColourDisplay, picture.settings.NumCycles, pens, font,
                          picture.names};
    DrawLegend(canvas, CanvasRect{0, 0, size.width, size.height}, look);
}

void PaintComparisonLegend(QPainter& painter, const ChartPicture& picture, const CyclePens& pens,
                           int32_t bandHeight) {
    QtCanvas canvas(painter, QGuiApplication::palette(), DevicePixelsPerUnit(painter, picture));
    DescribeDisplay(canvas);
    ComparisonLegendLook look;
    look.colourDisplay = picture.settings.ColourDisplay;
    look.numCycles = picture.settings.NumCycles;
    look.names = {picture.person.Name, picture.second->Name};
    look.pens = {pens, SecondPersonPens(picture.settings.ColourDisplay)};
    look.font = LegendFontFor(canvas.GetTextMetrics().tmHeight);
    look.cycleNames = picture.names;
    const ComparisonLegendLayout layout = MeasureComparisonLegend(canvas, look);
    const LegendSize size{layout.width, layout.height, layout.rowHeight};
    const CanvasPoint topLeft =
        LegendTopLeft(CanvasRect{0, 0, picture.width, picture.height}, 0, bandHeight, size);
    canvas.SetViewportOrg(topLeft.x, topLeft.y);
    DrawComparisonLegend(canvas, look);
}

// The generator states its size in millimetres, rounded to six digits, and
// a renderer that rounds up makes the picture a pixel wider than asked for:
// the size is stated in pixels instead, as the view box has it.
void StateSizeInPixels(QByteArray& svg, QSize size) {
    static const QRegularExpression millimetres(
        QStringLiteral(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")"));
    const qsizetype head = svg.indexOf('>', svg.indexOf("<svg"));
    QString opening = QString::fromUtf8(svg.left(head));
    opening.replace(
        millimetres,
        QStringLiteral(R"(<svg width="%1" height="%2")").arg(size.width()).arg(size.height()));
    svg.replace(0, head, opening.toUtf8());
}

} // namespace

QSize ChartPixelsOf(const ChartPicture& picture) {
    const double scale = picture.scale > 0 ? picture.scale : 1;
    return QSize(static_cast<int>(std::ceil(picture.width / scale - 1e-9)),
                 static_cast<int>(std::ceil(picture.height / scale - 1e-9)));
}

void PaintChartPicture(QPainter& painter, const ChartPicture& scaled, const SineTable& sineTable) {
    // Drawn in the chart's own pixels, magnified as a whole.
    ChartPicture picture = scaled;
    const QSize chartPixels = ChartPixelsOf(scaled);
    picture.width = chartPixels.width();
    picture.height = chartPixels.height();
    picture.scale = scaled.scale > 0 ? scaled.scale : 1;
    painter.save();
    if (picture.scale != 1) {
        painter.scale(picture.scale, picture.scale);
    }
    ChartViewState view = picture.view;
    const CyclePens pens = MakeCyclePens(picture.settings.ColourDisplay);
    painter.setFont(QGuiApplication::font());
    // As on the chart area: its background, where the chart paints none of
    // its own, is the base colour, which also stands for the window colour.
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    painter.fillRect(0, 0, picture.width, picture.height, palette.window());
    {
        // The toolbar strip stays above the picture.
        painter.save();
        painter.translate(0, -ChartTop);
        QtCanvas canvas(painter, palette, DevicePixelsPerUnit(painter, picture));
        DescribeDisplay(canvas);
        std::optional<SecondPerson> second;
        if (picture.second) {
            second = SecondPerson{picture.second->BirthDay,
                                  SecondPersonPens(picture.settings.ColourDisplay)};
        }
        DrawChart(canvas, CanvasRect{0, 0, picture.width, picture.height + ChartTop}, false,
                  picture.settings, &picture.person, pens, view, picture.today, sineTable,
                  second ? &*second : nullptr, *picture.names);
    }
    painter.restore();
    if (picture.second) {
        PaintComparisonLegend(painter, picture, pens, view.BandHeight);
    } else if (picture.settings.DisplayLegend) {
        PaintLegend(painter, picture, pens, view.BandHeight);
    }
    painter.restore();
}

QString ExportChartPicture(const ChartPicture& picture, const SineTable& sineTable,
                           ImageFormat format, const QString& path, SpecialTarget special) {
    // The whole file is made in memory first and written in one go, so that
    // a failure anywhere leaves the file that was there as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString failed = QCoreApplication::translate("ChartExport", "the picture could not be made");
    switch (format) {
    case ImageFormat::Png: {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            PaintChartPicture(painter, picture, sineTable);
        }
        // A magnified picture is as large on paper as the window it shows.
        // Set after the paint: fonts sized in points would grow with the
        // resolution on top of the magnification.
        image.setDotsPerMeterX(qRound(PictureDpi * picture.scale * InchesPerMetre));
        image.setDotsPerMeterY(qRound(PictureDpi * picture.scale * InchesPerMetre));
        if (!image.save(&buffer, "PNG")) {
            return failed;
        }
        break;
    }
    case ImageFormat::Svg: {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(picture.width, picture.height));
        generator.setViewBox(QRect(0, 0, picture.width, picture.height));
        generator.setResolution(PictureDpi);
        generator.setTitle(QStringLiteral("Wavelon: ") +
                           QString::fromStdString(picture.person.Name));
        QPainter painter;
        if (!painter.begin(&generator)) {
            return failed;
        }
        PaintChartPicture(painter, picture, sineTable);
        painter.end();
        StateSizeInPixels(bytes, QSize(picture.width, picture.height));
        break;
    }
    case ImageFormat::Pdf: {
        QPdfWriter writer(&buffer);
        writer.setResolution(PictureDpi);
        const QSizeF points(picture.width * 72.0 / PictureDpi, picture.height * 72.0 / PictureDpi);
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Wavelon: ") + QString::fromStdString(picture.person.Name));
        writer.setCreator(QStringLiteral("Wavelon"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            return failed;
        }
        PaintChartPicture(painter, picture, sineTable);
        painter.end();
        break;
    }
    }
    buffer.close();
    return WriteFileSafely(path, bytes, special);
}

} // namespace wavelon
