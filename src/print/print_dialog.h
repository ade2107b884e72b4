// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/margin_choices.h"
#include "model/margins.h"
#include "platform/dialog_builder.h"
#include "print/printer_device.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace wavelon {

class AppContext;

// Control ids of the "PRINT" template that the program addresses.
enum PrintDialogItem : int {
    PrinterLabel = 114,
    TitleEdit = 101,
    ChartOnlyButton = 102,
    InterpretationOnlyButton = 103,
    ChartAndInterpretationButton = 104,
    ColourBox = 105,
    FullPageButton = 106,
    HalfPageButton = 107,
    QuarterPageButton = 108,
    ChartFormatBox = 113,
    SetupPrinterButton = 115,
    LeftMarginEdit = 116, // + side: Right 117, Top 118, Bottom 119
    PaperSizeLabel = 129,
    DefaultMarginsBox = 130,
    InchesButton = 125,
    CentimetresButton = 126,
};

// The choices of a print run on the default printer: title, what to print,
// the chart's size, the four margins and their units, colour, and the
// printer's own set-up. "Print" checks the margins against the printer,
// keeps the choices for the run, saves the margins and units that changed
// and ends with IdOk; Cancel changes nothing and ends with IdCancel.
class PrintDialog final : public TemplateDialog {
public:
    // `personName` (UTF-8) makes the default title.
    PrintDialog(AppContext& app, PrinterSystem& printers, const std::string& personName,
                QWidget* owner = nullptr);

    // False when the default printer could not be opened: the user has been
    // told and the dialog is not to be shown.
    bool ready() const { return ready_; }
    const PrinterInfo& printerInfo() const { return device_.info; }
    const MarginSet& margins() const { return margins_; }
    bool inches() const { return choices_.inches(); }

    // "Print".
    void accept() override;
    // "Cancel", Escape or closing the dialog.
    void reject() override;

private:
    void connectControls();
    void enableChartFormat(bool on);
    void showMargins();
    void showPaperSize(bool inches);
    void showColourChoice();
    void useDefaultMargins(bool inches);
    void onMarginEdited(int side);
    void onDefaultMarginsClicked(bool checked);
    void changeUnits(bool toInches);
    bool validateMarginEdits();
    bool checkMarginsAgainstPrinter();
    void setupPrinter();
    void refuse(const QString& message);
    int16_t checkedOf(std::initializer_list<int16_t> ids) const;

    AppContext& app_;
    PrinterDevice device_;
    MarginSet margins_{};
    MarginChoices choices_;
    bool titleEdited_ = false;
    std::array<bool, 4> sideEdited_{};
    bool busy_ = false;
    QByteArray devModeCopy_; // the set-up chosen in this dialog; empty for none
    bool ready_ = false;
};

// Runs the Print dialog modally over `owner` for the person the main window
// shows: IdOk when the print job may run, else IdCancel.
int RunPrintDialog(AppContext& app, QWidget* owner, PrinterSystem& printers);

} // namespace wavelon
