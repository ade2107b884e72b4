// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/export_chart.h"

#include "chart/chart_host.h"
#include "chart/chart_painter.h"
#include "model/clock.h"
#include "model/critical_day_rows.h"
#include "model/messages.h"
#include "platform/app_context.h"
#include "platform/file_chooser.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace wavelon {
namespace {

// Large enough for a poster, small enough for the memory of one image.
constexpr int MaxPictureSide = 10000;
// The size boxes and DefaultExportSize() share both limits, so a default size goes into the boxes
// unchanged.
constexpr int MinPictureSide = 64;

// `extension` is lower case and without a dot because ImageFormatOfPath() compares it with a
// lowered suffix. `filter` holds the source text, which ImageFormatFilters() translates.
struct FormatName {
    ImageFormat format;
    const char* extension;
    const char* filter;
};

// The order is shared with the file chooser: exportChart() uses the index of the chosen filter as
// an index into this array. QT_TRANSLATE_NOOP only marks the texts for translation, so the context
// named here has to match the one given to translate().
constexpr std::array<FormatName, 3> Formats = {{
    {ImageFormat::Png, "png", QT_TRANSLATE_NOOP("ExportChartWindow", "PNG image (*.png)")},
    {ImageFormat::Svg, "svg", QT_TRANSLATE_NOOP("ExportChartWindow", "SVG drawing (*.svg)")},
    {ImageFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("ExportChartWindow", "PDF document (*.pdf)")},
}};

QSpinBox* MakeSideBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(MinPictureSide, MaxPictureSide);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

} // namespace

// `names` is set to the address of app.names, so `app` has to outlive the picture. With nobody
// selected the picture keeps its initial person; exportChart() turns that case away beforehand.
ChartPicture CurrentChartPicture(const AppContext& app, ChartHost& window, QSize size,
                                 double scale) {
    ChartPicture picture;
    picture.settings = app.settings;
    if (const PersonRecord* person = app.people.selectedPerson()) {
        picture.person = *person;
    }
    picture.view = window.viewState();
    picture.today = TodayOf(app.clock());
    picture.width = size.width();
    picture.height = size.height();
    picture.scale = scale;
    picture.names = &app.names;
    return picture;
}

QSize DefaultExportSize(QSize chartAreaSize, double devicePixelRatio) {
    // The strip is taken off before the ratio is applied, since both heights are in the window's
    // own units. A window lower than the strip counts as 1 high and is then raised to the minimum.
    // In width, 800 at a ratio of 1.5 gives 1200, and 40 at a ratio of 1 gives 64.
    const int height = std::max(chartAreaSize.height() - ChartTop, 1);
    return QSize(std::clamp(qRound(chartAreaSize.width() * devicePixelRatio), MinPictureSide,
                            MaxPictureSide),
                 std::clamp(qRound(height * devicePixelRatio), MinPictureSide, MaxPictureSide));
}

// For a chart of 800 x 500 at a ratio of 1.5 the window's picture takes 1200 x 750 pixels. An
// export of 2400 x 1500 holds it twice, so the scale is 3. One of 2400 x 1000 holds it twice in
// width but only 1.33 times in height; the smaller number counts and the scale stays 1.5.
double ExportScaleFor(QSize size, QSize chartSize, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // A chart without width or height would mean dividing by zero below.
    if (chartSize.width() <= 0 || chartSize.height() <= 0) {
        return ratio;
    }
    // A default size rounded down to whole pixels still holds the window once.
    constexpr double Rounding = 1e-3;
    const double times = std::min(size.width() / (chartSize.width() * ratio),
                                  size.height() / (chartSize.height() * ratio));
    // With the allowance 1.9995 times counts as 2, while 1.99 counts as 1. max() keeps an export
    // smaller than the window at the screen's ratio instead of scaling it to 0.
    return ratio * std::max(1.0, std::floor(times + Rounding));
}

QStringList ImageFormatFilters() {
    QStringList filters;
    for (const FormatName& name : Formats) {
        filters << QCoreApplication::translate("ExportChartWindow", name.filter);
    }
    return filters;
}

std::optional<ImageFormat> ImageFormatOfPath(const QString& path) {
    // suffix() is what follows the last dot, so "chart.v2.SVG" is an SVG, and "chart" matches no
    // format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FormatName& name : Formats) {
        if (suffix == QLatin1String(name.extension)) {
            return name.format;
        }
    }
    return std::nullopt;
}

// Keeps a reference to `chart`, which therefore has to outlive the window. The size boxes get
// their real values from showSelectedPerson().
ExportChartWindow::ExportChartWindow(AppContext& app, ChartHost& chart)
    : ExtraWindow(app, &chart.ownerWidget(), ExportChartHelpContext), chart_(chart) {
    setWindowTitle(QCoreApplication::translate("ExportChartWindow", "Wavelon: Export chart"));
    width_ = MakeSideBox(this);
    height_ = MakeSideBox(this);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("ExportChartWindow", "&Width:"), width_);
    form->addRow(QCoreApplication::translate("ExportChartWindow", "Hei&ght:"), height_);
    auto* note =
        new QLabel(QCoreApplication::translate(
                       "ExportChartWindow", "The chart as the window shows it now: the same days, "
                                            "cycles, colours and legend. Choose PNG, SVG or PDF "
                                            "by the file type."),
                   this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    // Nothing is connected to accepted(), so the window stays open after an export and another can
    // follow.
    export_ = buttons->addButton(QCoreApplication::translate("ExportChartWindow", "&Export..."),
                                 QDialogButtonBox::AcceptRole);
    QPushButton* defaultSize =
        buttons->addButton(QCoreApplication::translate("ExportChartWindow", "Window si&ze"),
                           QDialogButtonBox::ResetRole);
    addHelpAndCloseButtons(buttons);
    export_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // sizeHint() takes the layout into account, so this has to come after the layout is filled.
    resize(420, sizeHint().height());

    connect(export_, &QPushButton::clicked, this, [this] { exportChart(); });
    connect(defaultSize, &QPushButton::clicked, this, &ExportChartWindow::showDefaultSize);
}

void ExportChartWindow::showSelectedPerson() {
    showPersonName();
    showDefaultSize();
}

// Leaves the size alone, so one typed by the user survives a change of person.
// showSelectedPerson() and the "Window size" button do reset it.
void ExportChartWindow::followPeople() {
    if (app_.people.Count == 0) {
        close();
    } else {
        showPersonName();
    }
}

void ExportChartWindow::showPersonName() {
    const PersonRecord* person = app_.people.selectedPerson();
    setWindowTitle(QCoreApplication::translate("ExportChartWindow", "Wavelon: Export chart of %1")
                       .arg(QString::fromStdString(person ? person->Name : std::string())));
}

void ExportChartWindow::showDefaultSize() {
    setPictureSize(
        DefaultExportSize(chart_.chartArea()->size(), chart_.chartArea()->devicePixelRatioF()));
}

QSize ExportChartWindow::pictureSize() const {
    return QSize(width_->value(), height_->value());
}

// The boxes bring a value outside their range to the nearest limit, so pictureSize() may differ
// from `size`: 20 becomes 64.
void ExportChartWindow::setPictureSize(QSize size) {
    width_->setValue(size.width());
    height_->setValue(size.height());
}

bool ExportChartWindow::exportChart() {
    // Serves only the check and the suggested name. CurrentChartPicture() looks up the selected
    // person again once the chooser has closed.
    const PersonRecord* person = app_.people.selectedPerson();
    if (person == nullptr) {
        reportFailure(QCoreApplication::translate(
            "ExportChartWindow", "There is no chart to export: add a person in People."));
        return false;
    }
    const FileChoice choice = app_.files().saveFileName(
        this, QCoreApplication::translate("ExportChartWindow", "Export chart"),
        QString::fromStdString(SuggestedFileName(
            {.personName = person->Name,
             .what = QCoreApplication::translate("ExportChartWindow", "chart").toStdString(),
             .extension = "png"})),
        ImageFormatFilters(), 0);
    if (choice.path.isEmpty()) {
        return false;
    }
    // Keeps the index inside Formats whatever the chooser reports: -1 becomes 0, and 7 becomes 2.
    const size_t filter =
        static_cast<size_t>(std::clamp<int>(choice.filter, 0, Formats.size() - 1));
    // The filter counts only for a name without an extension: "plan" with the SVG filter becomes
    // "plan.svg", while "plan.pdf" with the PNG filter stays as typed and is written as PDF.
    const QString path = WithExtension(choice.path, QLatin1String(Formats[filter].extension));
    const std::optional<ImageFormat> format = ImageFormatOfPath(path);
    if (!format) {
        reportFailure(
            QCoreApplication::translate("ExportChartWindow",
                                        "Cannot export to %1: the file name must end in .png, .svg "
                                        "or .pdf.")
                .arg(path));
        return false;
    }
    // Measured at the moment of export, so the scale follows the window as it is now, even if it
    // was resized after the size boxes were filled. The size stays in the window's units, because
    // ExportScaleFor() applies the ratio itself.
    const QWidget& area = *chart_.chartArea();
    const QSize chartSize(area.width(), std::max(area.height() - ChartTop, 1));
    const double scale = ExportScaleFor(pictureSize(), chartSize, area.devicePixelRatioF());
    // ExportChartPicture() hands back the reason for a failure; reportUnsaved() takes an empty one
    // as success.
    return reportUnsaved(ChartNotExportedText, path,
                         ExportChartPicture(CurrentChartPicture(app_, chart_, pictureSize(), scale),
                                            app_.sineTable, *format, path));
}

} // namespace wavelon
