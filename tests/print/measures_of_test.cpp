// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_printer_system.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// A page measured on a PDF printer: the whole pixels of the sheet, and its
// exact size as it lies, which whole pixels or points cut short for ISO sizes.
TEST(MeasuresOfTest, KeepThePapersExactSizeAsItLies) {
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        int32_t widthMicrons, heightMicrons;
    } cases[] = {
        {QPageSize::A4, QPageLayout::Portrait, 210000, 297000},
        {QPageSize::A5, QPageLayout::Landscape, 210000, 148000},
        {QPageSize::Letter, QPageLayout::Portrait, 215900, 279400},
        {QPageSize::Legal, QPageLayout::Landscape, 355600, 215900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QPageSize::name(c.paper).toStdString());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(QtPrinterSystem::Resolution);
        printer.setPageLayout(
            QPageLayout(QPageSize(c.paper), c.orientation, QMarginsF(), QPageLayout::Point));
        const PrinterMeasures measures = MeasuresOf(printer, true);
        EXPECT_EQ(measures.paperWidthMicrons, c.widthMicrons);
        EXPECT_EQ(measures.paperHeightMicrons, c.heightMicrons);
        EXPECT_EQ(measures.PageWidth > measures.PageHeight,
                  c.orientation == QPageLayout::Landscape);
    }
}

} // namespace
} // namespace wavelon
