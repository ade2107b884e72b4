// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printer_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wavelon {

namespace {

// The text is kept untranslated: the table is built at compile time, before a translation is
// loaded, so addTwoSided translates each text as it fills the box.
struct DuplexChoice {
    QPrinter::DuplexMode mode;
    const char* text;
};

// The order here is the order of the rows in the box.
constexpr DuplexChoice DuplexChoices[] = {
    {QPrinter::DuplexNone, QT_TRANSLATE_NOOP("PrinterSetupDialog", "One-sided")},
    {QPrinter::DuplexLongSide, QT_TRANSLATE_NOOP("PrinterSetupDialog", "Two-sided, long edge")},
    {QPrinter::DuplexShortSide, QT_TRANSLATE_NOOP("PrinterSetupDialog", "Two-sided, short edge")},
};

} // namespace

QList<QPageSize> PaperSizesOf(const QPrinterInfo& printer) {
    QList<QPageSize> sizes = printer.supportedPageSizes();
    if (sizes.isEmpty()) {
        for (int id = 0; id < QPageSize::LastPageSize; ++id) {
            // Custom has no measures of its own, so a size built from that id alone would not be
            // valid.
            if (id != QPageSize::Custom) {
                sizes.append(QPageSize(QPageSize::PageSizeId(id)));
            }
        }
    }
    return sizes;
}

// The form sits in the layout before anything else, so the paper and two-sided rows stand together
// above orientation and colour, although addTwoSided runs last.
PrinterSetupDialog::PrinterSetupDialog(const QPrinterInfo& printer, const PrinterSetup& start,
                                       QWidget* owner)
    : QDialog(owner), start_(start) {
    setWindowTitle(QCoreApplication::translate("PrinterSetupDialog", "Wavelon: Setup Printer"));
    // CustomizeWindowHint drops the default title bar buttons, so just those named here are asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    addPaperSizes(printer, *form);
    addOrientation(*layout);
    addColour(printer, *layout);
    addTwoSided(printer, *form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The dialog keeps the size its rows need, with or without the optional ones, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrinterSetupDialog::addPaperSizes(const QPrinterInfo& printer, QFormLayout& form) {
    paper_ = new QComboBox(this);
    // The size the set-up started from under its own name, else the first
    // of the same measures (a printer may list one size twice, with and
    // without borders).
    int current = -1;
    int sameKey = -1;
    for (const QPageSize& size : PaperSizesOf(printer)) {
        // count() is read before addItem, so it is the index this size is about to get.
        if (sameKey < 0 && size.key() == start_.pageSize.key()) {
            sameKey = paper_->count();
        }
        // This compares measures and not names, so a borderless variant of the same paper matches
        // too.
        if (current < 0 && size.isEquivalentTo(start_.pageSize)) {
            current = paper_->count();
        }
        paper_->addItem(size.name(), QVariant::fromValue(size));
    }
    // The key wins over equal measures: with a match by measures at row 2 and the same key at row
    // 3, row 3 is selected.
    if (sameKey >= 0) {
        current = sameKey;
    }
    // Without this row the box would start on another paper, and pressing OK untouched would
    // change the set-up.
    if (current < 0) {
        // The size the set-up started from stays on offer.
        current = paper_->count();
        paper_->addItem(start_.pageSize.name(), QVariant::fromValue(start_.pageSize));
    }
    paper_->setCurrentIndex(current);
    form.addRow(QCoreApplication::translate("PrinterSetupDialog", "&Paper size:"), paper_);
}

// The two buttons share the group box as parent, which makes them exclude each other. One is
// checked from the start, so chosen() needs to ask just one of them.
void PrinterSetupDialog::addOrientation(QVBoxLayout& layout) {
    auto* orientation =
        new QGroupBox(QCoreApplication::translate("PrinterSetupDialog", "Orientation"), this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    portrait_ = new QRadioButton(QCoreApplication::translate("PrinterSetupDialog", "P&ortrait"),
                                 orientation);
    landscape_ = new QRadioButton(QCoreApplication::translate("PrinterSetupDialog", "&Landscape"),
                                  orientation);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    (start_.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    layout.addWidget(orientation);
}

void PrinterSetupDialog::addColour(const QPrinterInfo& printer, QVBoxLayout& layout) {
    const QList<QPrinter::ColorMode> colours = printer.supportedColorModes();
    // With a single mode there is nothing to choose: colour_ stays null and chosen() keeps the
    // mode of start_.
    if (colours.contains(QPrinter::Color) && colours.contains(QPrinter::GrayScale)) {
        colour_ = new QCheckBox(
            QCoreApplication::translate("PrinterSetupDialog", "Print in &colour"), this);
        colour_->setChecked(start_.colorMode == QPrinter::Color);
        layout.addWidget(colour_);
    }
}

void PrinterSetupDialog::addTwoSided(const QPrinterInfo& printer, QFormLayout& form) {
    const QList<QPrinter::DuplexMode> duplexModes = printer.supportedDuplexModes();
    if (!duplexModes.contains(QPrinter::DuplexLongSide) &&
        !duplexModes.contains(QPrinter::DuplexShortSide)) {
        return;
    }
    twoSided_ = new QComboBox(this);
    for (const DuplexChoice& choice : DuplexChoices) {
        // One-sided is offered even when the printer does not list it, so that two-sided printing
        // can be turned off.
        if (choice.mode == QPrinter::DuplexNone || duplexModes.contains(choice.mode)) {
            twoSided_->addItem(QCoreApplication::translate("PrinterSetupDialog", choice.text),
                               int(choice.mode));
            // The row just added is the last one. A printer with short edge alone gets rows 0 and
            // 1, and a set-up starting with short edge selects row 1. When no row matches, the box
            // stays on row 0, one-sided.
            if (choice.mode == start_.duplex) {
                twoSided_->setCurrentIndex(twoSided_->count() - 1);
            }
        }
    }
    form.addRow(QCoreApplication::translate("PrinterSetupDialog", "&Two-sided:"), twoSided_);
}

// Starts from a copy of start_, so whatever has no control here passes through unchanged. It reads
// the controls whether the dialog was accepted or cancelled, so the caller has to check the result
// first.
PrinterSetup PrinterSetupDialog::chosen() const {
    PrinterSetup setup = start_;
    setup.pageSize = paper_->currentData().value<QPageSize>();
    // The key is taken from the chosen size again, else it would still name the paper the set-up
    // started with.
    setup.paperKey = setup.pageSize.key();
    setup.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (colour_) {
        setup.colorMode = colour_->isChecked() ? QPrinter::Color : QPrinter::GrayScale;
    }
    if (twoSided_) {
        setup.duplex = QPrinter::DuplexMode(twoSided_->currentData().toInt());
    }
    return setup;
}

// The first row with this id wins when a size is listed twice. On false the selection is left as
// it was.
bool PrinterSetupDialog::choosePaper(QPageSize::PageSizeId id) {
    for (int row = 0; row < paper_->count(); ++row) {
        if (paper_->itemData(row).value<QPageSize>().id() == id) {
            paper_->setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

} // namespace wavelon
