// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <optional>

namespace wavelon {

// A device-mode block is our record of a printer's set-up. It begins with
// the printer's name, zero-terminated in 32 bytes; that name is all that
// anything but the printing system reads of it.
inline constexpr int DevModeNameRoom = 32;

// The name a block of `deviceName` begins with: its first 31 bytes of UTF-8,
// never cutting a character.
QByteArray DevModeNameOf(const QString& deviceName);

// The block was made for the printer `deviceName` (exact comparison). An
// empty block names no printer.
bool DevModeNames(const QByteArray& block, const QString& deviceName);

// The printer choices a block carries.
struct PrinterSetup {
    QPageSize pageSize = QPageSize(QPageSize::Letter);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    // The printer's own name for the paper, as a decoded block carries it:
    // it tells apart sizes of one measure, such as a borderless Letter from
    // the plain one. Empty: the name of `pageSize`.
    QString paperKey{};
    friend bool operator==(const PrinterSetup&, const PrinterSetup&) = default;
};

QByteArray EncodeDevMode(const QString& deviceName, const PrinterSetup& setup);
// Nothing when the block is not one of ours or was made for another printer.
std::optional<PrinterSetup> DecodeDevMode(const QByteArray& block, const QString& deviceName);

void ApplySetup(const PrinterSetup& setup, QPrinter& printer);

} // namespace wavelon
