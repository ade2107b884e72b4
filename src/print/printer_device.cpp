// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printer_device.h"

#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/dev_mode.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPrinter>
#include <algorithm>

namespace wavelon {

namespace {

// At most `room` characters, never half a surrogate pair.
QString Cut(const QString& text, int room = PrinterTextRoom) {
    if (text.size() <= room) {
        return text;
    }
    qsizetype length = room;
    // The last unit kept is read here, so room must be at least 1. Lengths count UTF-16 units:
    // with 80, a high surrogate at index 79 would lose its partner at index 80, so it goes too and
    // 79 units remain.
    if (text[length - 1].isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

// Shown while the printer is measured again after its set-up.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack; a copy's destructor would pop one that the copy never
    // pushed.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

PrinterContext::PrinterContext(std::unique_ptr<QPrinter> printer, const PrinterMeasures& measures,
                               JobHandOver handOver)
    : printer_(std::move(printer)), measures_(measures), handOver_(std::move(handOver)) {}

// Defined where QPrinter is a complete type, which deleting it through the unique_ptr needs.
PrinterContext::~PrinterContext() = default;

PrinterDevice::PrinterDevice(PrinterSystem& system, Alerts& alerts)
    : system_(system), alerts_(alerts) {}

bool PrinterDevice::ReadDefaultPrinter() {
    const std::optional<PrinterIdentity> printer = system_.defaultPrinter();
    // An empty name counts as no printer. The identity and the names read earlier then stay as
    // they were.
    if (!printer || printer->deviceName.isEmpty()) {
        return false;
    }
    identity_ = *printer;
    info.DeviceName = Cut(printer->deviceName);
    info.DriverName = Cut(printer->driverName);
    info.PortName = Cut(printer->portName);
    // One call fills in both names, so a %2 inside the device name is left alone. Two names of up
    // to 80 characters can make a longer text, so it is cut again.
    info.Description = Cut(QCoreApplication::translate("Printing", "%1 printer on %2")
                               .arg(info.DeviceName, info.PortName));
    return true;
}

bool PrinterDevice::OpenPrinter(bool forPrinting, QWidget* owner, const QByteArray& devMode) {
    if (!ReadDefaultPrinter()) {
        alerts_.beep(AlertIcon::Hand);
        const std::string_view text =
            system_.answers() ? NoDefaultPrinterText : PrintingSystemDownText;
        alerts_.messageBox(owner, MessageText(text), MessageText(PrintErrorCaption),
                           AlertIcon::Hand);
        return false;
    }
    // A block made for another printer is never handed on.
    const QByteArray block =
        !devMode.isEmpty() && !DevModeNames(devMode, identity_.deviceName) ? QByteArray() : devMode;
    // The old context goes first; the assignment alone would open the new one while the old one
    // still existed.
    info.PrinterDC.reset();
    info.PrinterDC = system_.openContext(identity_, block, forPrinting);
    if (!info.PrinterDC) {
        const QString text = system_.answers()
                                 ? MessageText(CannotPrintOnText).arg(info.Description)
                                 : MessageText(PrintingSystemDownText);
        alerts_.messageBox(owner, text, MessageText(PrintErrorCaption), AlertIcon::Hand);
        return false;
    }
    static_cast<PrinterMeasures&>(info) = info.PrinterDC->measures();
    info.PrintRight = info.PrintOffsetX + info.HorzRes;
    info.PrintBottom = info.PrintOffsetY + info.VertRes;
    // Left, right, top, bottom. With a page 2480 wide, an offset of 50 and 2380 printable,
    // PrintRight is 2430 and the right margin 50; a printable area reaching past the page gives 0.
    info.MinMargins = {info.PrintOffsetX, std::max(0, info.PageWidth - info.PrintRight),
                       info.PrintOffsetY, std::max(0, info.PageHeight - info.PrintBottom)};
    return true;
}

void PrinterDevice::closePrinter() {
    info.PrinterDC.reset();
}

bool PrinterDevice::RunDriverSetup(QWidget* owner, QByteArray& devModeCopy,
                                   const QByteArray& saved) {
    QByteArray input = saved;
    // A block made for another printer is passed over: devModeCopy is tried first, then saved, and
    // failing both the dialog gets an empty block.
    if (!devModeCopy.isEmpty() && DevModeNames(devModeCopy, identity_.deviceName)) {
        input = devModeCopy;
    } else if (!saved.isEmpty() && !DevModeNames(saved, identity_.deviceName)) {
        input.clear();
    }
    std::optional<QByteArray> chosen;
    // The name is empty until ReadDefaultPrinter has found a printer; the dialog is then skipped
    // and the failure reported below.
    if (!identity_.deviceName.isEmpty()) {
        chosen = system_.runSetupDialog(owner, identity_, input);
    }
    if (!chosen) {
        const std::string_view text =
            system_.answers() ? DriverLoadFailureText : PrintingSystemDownText;
        alerts_.messageBox(owner, MessageText(text), MessageText(PrintErrorCaption),
                           AlertIcon::Hand);
        return false;
    }
    devModeCopy = *chosen;
    const WaitCursor waiting;
    // OpenPrinter tells the user of a failure itself, and the set-up just chosen stays in
    // devModeCopy either way.
    OpenPrinter(false, owner, devModeCopy);
    closePrinter();
    return true;
}

} // namespace wavelon
