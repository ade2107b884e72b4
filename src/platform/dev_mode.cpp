// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dev_mode.h"

#include "model/utf8.h"

#include <QDataStream>
#include <QIODevice>

namespace wavelon {

namespace {

// Follows the name field, so that a block of any other origin is refused.
constexpr char Signature[] = "WAVELON-PRINTER-SETUP";
// Version 2 adds the printer's own name for the paper.
constexpr quint8 FormatVersion = 2;
// Blocks of version 1 are still read; they end before the paper's own name.
constexpr quint8 FirstFormatVersion = 1;

// The bytes before the first zero of the name field, or the whole field when it holds no zero.
QByteArray NameFieldOf(const QByteArray& block) {
    const QByteArray field = block.left(DevModeNameRoom);
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

} // namespace

QByteArray DevModeNameOf(const QString& deviceName) {
    const QByteArray utf8 = deviceName.toUtf8();
    // One byte of the 32 is kept for the terminating zero.
    qsizetype length = std::min<qsizetype>(utf8.size(), DevModeNameRoom - 1);
    // Back up to the start of a character, never inside one.
    while (length > 0 && length < utf8.size() && IsUtf8Continuation(utf8[length])) {
        // With 30 ASCII letters and a two-byte character the text has 32 bytes: byte 31 is a
        // continuation, so the length goes from 31 to 30 and the character is left out whole.
        --length;
    }
    return utf8.left(length);
}

// Compares shortened names, so printers that share their first 31 bytes both match here;
// DecodeDevMode goes on to compare the whole name.
bool DevModeNames(const QByteArray& block, const QString& deviceName) {
    if (block.size() < DevModeNameRoom) {
        return false;
    }
    return NameFieldOf(block) == DevModeNameOf(deviceName);
}

QByteArray EncodeDevMode(const QString& deviceName, const PrinterSetup& setup) {
    QByteArray block = DevModeNameOf(deviceName);
    // Fills the field with zeros up to its full 32 bytes, which also terminates the name.
    block.resize(DevModeNameRoom, '\0');
    QDataStream out(&block, QIODevice::Append);
    // Pinned on both sides, so that a block reads the same under a later Qt.
    out.setVersion(QDataStream::Qt_6_4);
    out.writeRawData(Signature, sizeof Signature);
    // DecodeDevMode reads these fields in this very order; a new field goes at the end, with a new
    // version.
    out << FormatVersion << deviceName // the whole name: the field above may be cut
        << qint32(setup.pageSize.id()) << setup.pageSize.definitionSize()
        << qint32(setup.pageSize.definitionUnits()) << setup.pageSize.name()
        << qint32(setup.orientation) << qint32(setup.colorMode) << qint32(setup.duplex)
        << (setup.paperKey.isEmpty() ? setup.pageSize.key() : setup.paperKey);
    return block;
}

std::optional<PrinterSetup> DecodeDevMode(const QByteArray& block, const QString& deviceName) {
    if (!DevModeNames(block, deviceName)) {
        return std::nullopt;
    }
    QDataStream in(block.mid(DevModeNameRoom));
    in.setVersion(QDataStream::Qt_6_4);
    char signature[sizeof Signature] = {};
    // A block that ends within the signature gives a short read and is refused too.
    if (in.readRawData(signature, sizeof signature) != sizeof signature ||
        QByteArrayView(signature, sizeof signature) !=
            QByteArrayView(Signature, sizeof Signature)) {
        return std::nullopt;
    }
    quint8 version = 0;
    QString fullName;
    qint32 id = 0;
    QSizeF size;
    qint32 units = 0;
    QString sizeName;
    qint32 orientation = 0;
    qint32 colorMode = 0;
    qint32 duplex = 0;
    QString paperKey;
    in >> version >> fullName >> id >> size >> units >> sizeName >> orientation >> colorMode >>
        duplex;
    if (version == FormatVersion) {
        in >> paperKey;
    }
    // A stream that ran out keeps its error status, so this one test covers all the reads above.
    if (in.status() != QDataStream::Ok || version < FirstFormatVersion || version > FormatVersion ||
        fullName != deviceName) {
        return std::nullopt;
    }
    // The numbers are cast to enums below, so each must first lie within its enum's range.
    if (id < 0 || id > QPageSize::LastPageSize || units < 0 || units > QPageSize::Cicero ||
        orientation < QPageLayout::Portrait || orientation > QPageLayout::Landscape ||
        colorMode < QPrinter::GrayScale || colorMode > QPrinter::Color ||
        duplex < QPrinter::DuplexNone || duplex > QPrinter::DuplexShortSide) {
        return std::nullopt;
    }
    PrinterSetup setup;
    // Only a custom size is built from the stored measure, and kept exactly; a standard one
    // follows from its id alone.
    setup.pageSize = id == QPageSize::Custom
                         ? QPageSize(size, QPageSize::Unit(units), sizeName, QPageSize::ExactMatch)
                         : QPageSize(QPageSize::PageSizeId(id));
    if (!setup.pageSize.isValid()) {
        return std::nullopt;
    }
    setup.orientation = QPageLayout::Orientation(orientation);
    setup.colorMode = QPrinter::ColorMode(colorMode);
    setup.duplex = QPrinter::DuplexMode(duplex);
    setup.paperKey = paperKey;
    return setup;
}

// Sets only what QPrinter has setters for here; `paperKey` is not passed on.
void ApplySetup(const PrinterSetup& setup, QPrinter& printer) {
    printer.setPageSize(setup.pageSize);
    printer.setPageOrientation(setup.orientation);
    printer.setColorMode(setup.colorMode);
    printer.setDuplex(setup.duplex);
}

} // namespace wavelon
