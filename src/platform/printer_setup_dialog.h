// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dev_mode.h"

#include <QDialog>
#include <QPrinterInfo>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QRadioButton;
class QVBoxLayout;

namespace wavelon {

// The printer's own set-up, behind the Print dialog's "Setup printer...":
// the paper the printer takes, the orientation, and colour and two-sided
// printing where the printer offers them. Nothing else is offered, since
// nothing else reaches the job.
class PrinterSetupDialog final : public QDialog {
public:
    PrinterSetupDialog(const QPrinterInfo& printer, const PrinterSetup& start, QWidget* owner);

    // What the controls say now.
    PrinterSetup chosen() const;

    QComboBox* paperSizes() const { return paper_; }
    QRadioButton* portrait() const { return portrait_; }
    QRadioButton* landscape() const { return landscape_; }
    // nullptr when the printer does not offer the choice.
    QCheckBox* colour() const { return colour_; }

    // Selects the paper of `id` when the printer takes it; false otherwise.
    bool choosePaper(QPageSize::PageSizeId id);

private:
    // The rows of the dialog, each offering what `printer` can do and
    // starting from the set-up it was opened with.
    void addPaperSizes(const QPrinterInfo& printer, QFormLayout& form);
    void addOrientation(QVBoxLayout& layout);
    void addColour(const QPrinterInfo& printer, QVBoxLayout& layout);
    void addTwoSided(const QPrinterInfo& printer, QFormLayout& form);

    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QCheckBox* colour_ = nullptr;
    QComboBox* twoSided_ = nullptr;
    PrinterSetup start_;
};

// The paper sizes `printer` takes; every standard size when it names none.
QList<QPageSize> PaperSizesOf(const QPrinterInfo& printer);

} // namespace wavelon
