// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dev_mode.h"
#include "platform/printer_system.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace wavelon::test {

// A printer of fixed measures: its paper comes from the set-up (letter,
// portrait unless a block says otherwise) at `resolution`, less fixed
// unprintable borders (Left, Right, Top, Bottom, in device pixels).
struct FakePrinter {
    PrinterIdentity identity;
    int32_t resolution = 300;
    std::array<int32_t, 4> borders{};
    bool colour = false;
    bool canOpen = true;        // false: opening a context fails
    bool setupReachable = true; // false: its set-up dialog cannot be reached

    // "Office Laser" on "Room 101": 300 dpi, colour; on letter paper
    // 2550 × 3300 with borders 75, 75, 60, 90, printable 2400 × 3150 at 75, 60.
    static FakePrinter OfficeLaser();
    // "Draft Matrix" on "LPT1:": 150 dpi, monochrome; on letter paper
    // 1275 × 1650 with borders 30, 30, 15, 45, printable 1215 × 1590 at 30, 15.
    static FakePrinter DraftMatrix();
};

// The printing system for tests: one default printer (or none), set-up
// dialogs that choose what the test says without showing anything, and a
// record of what was asked. Contexts paint into PDF files in a folder of
// their own.
class FakePrinterSystem final : public PrinterSystem {
public:
    FakePrinterSystem() = default;
    explicit FakePrinterSystem(FakePrinter printer) : defaultPrinter_(std::move(printer)) {}

    void setDefault(std::optional<FakePrinter> printer) { defaultPrinter_ = std::move(printer); }
    std::optional<FakePrinter>& current() { return defaultPrinter_; }

    // What the user chooses in the next set-up dialogs; untouched by default
    // (as if the dialog were closed with its first settings).
    std::function<void(PrinterSetup&)> setupChoice;

    // false: the printing system is not running, so there is no default printer.
    bool answering = true;

    std::optional<PrinterIdentity> defaultPrinter() const override;
    bool answers() const override { return answering; }
    std::unique_ptr<PrinterContext> openContext(const PrinterIdentity& printer,
                                                const QByteArray& devMode,
                                                bool forPrinting) override;
    std::optional<QByteArray> runSetupDialog(QWidget* owner, const PrinterIdentity& printer,
                                             const QByteArray& input) override;

    struct OpenCall {
        QString deviceName;
        QByteArray devMode;
        bool forPrinting = false;
    };
    struct SetupCall {
        QString deviceName;
        QByteArray input;
        QWidget* owner = nullptr;
    };
    const std::vector<OpenCall>& opened() const { return opened_; }
    const std::vector<SetupCall>& setups() const { return setups_; }

    // The measures a context on `printer` reports with the set-up `setup`.
    static PrinterMeasures MeasuresFor(const FakePrinter& printer, const PrinterSetup& setup);
    // Where the next context's pages go.
    QString outputFile() const;

private:
    std::optional<FakePrinter> defaultPrinter_;
    std::vector<OpenCall> opened_;
    std::vector<SetupCall> setups_;
    QTemporaryDir output_;
};

} // namespace wavelon::test
