// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dev_mode.h"
#include "platform/qt_printer_system.h"
#include "print/printer_device.h"
#include "support/fake_printer_system.h"
#include "support/recording_alerts.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

using test::FakePrinter;
using test::FakePrinterSystem;
using test::RecordingAlerts;

// Checks how a PrinterDevice turns the default printer into names, page measures and an open
// context, and how printer set-ups travel as byte blocks headed by a printer name. The fixture
// tests set up a fake printing system, call the device, then read back device.info, the calls the
// fake recorded and the alerts raised. Tests of the block format encode a PrinterSetup and decode
// it again without a device. The last test uses the Qt-backed printing system instead of the fake.
const QString Caption = QStringLiteral("Wavelon: Print Error");

// GoogleTest builds a new fixture for each test, so the recorded calls and alerts start empty and
// a printer changed in one test does not reach the next.
class PrinterDeviceTest : public testing::Test {
protected:
    // Landscape differs from the set-up the fake printer uses by default, so a block that was
    // really applied shows up as a swapped page width and height.
    PrinterSetup landscape() const {
        PrinterSetup setup;
        setup.orientation = QPageLayout::Landscape;
        return setup;
    }

    // Must stay declared before device, which is constructed from it and sees later changes such
    // as setDefault. Members are destroyed in reverse order, so device goes first.
    FakePrinterSystem printers{FakePrinter::OfficeLaser()};
    RecordingAlerts alerts;
    PrinterDevice device{printers, alerts};
    // Qt requires a QApplication before any QWidget is constructed, so one has to exist before
    // this fixture is built.
    QWidget owner;
};

// Reading the default printer fills in the names without opening a context. The description is put
// together as "<device> printer on <port>".
TEST_F(PrinterDeviceTest, TheDefaultPrintersNamesMakeItsDescription) {
    ASSERT_TRUE(device.ReadDefaultPrinter());
    EXPECT_EQ(device.info.DeviceName, "Office Laser");
    EXPECT_EQ(device.info.DriverName, "LaserWriter 4");
    EXPECT_EQ(device.info.PortName, "Room 101");
    EXPECT_EQ(device.info.Description, "Office Laser printer on Room 101");
    EXPECT_TRUE(alerts.events().empty());
}

TEST_F(PrinterDeviceTest, NamesAreCutAtEightyCharacters) {
    FakePrinter printer = FakePrinter::OfficeLaser();
    printer.identity.deviceName = QString(100, u'n');
    printer.identity.portName = QString(90, u'p');
    printers.setDefault(printer);
    ASSERT_TRUE(device.ReadDefaultPrinter());
    EXPECT_EQ(device.info.DeviceName, QString(80, u'n'));
    EXPECT_EQ(device.info.PortName, QString(80, u'p'));
    // The description has the same limit of eighty. The cut device name already fills it, so "
    // printer on " and the port drop off the end.
    EXPECT_EQ(device.info.Description, QString(80, u'n'));
    // The printing system still gets the whole name.
    ASSERT_TRUE(device.OpenPrinter(false, &owner, {}));
    EXPECT_EQ(printers.opened().back().deviceName, QString(100, u'n'));
}

// The fixture still has a default printer here, so the message shows that a silent printing system
// is reported ahead of anything about that printer.
TEST_F(PrinterDeviceTest, APrintingSystemThatDoesNotAnswerIsNamedRatherThanTheDefaultPrinter) {
    printers.answering = false;
    EXPECT_FALSE(device.OpenPrinter(true, &owner, {}));
    EXPECT_TRUE(printers.opened().empty());
    ASSERT_EQ(alerts.boxes().size(), 1u);
    EXPECT_EQ(alerts.boxes()[0].text,
              "The printing system (CUPS) is not running or not answering.");
    EXPECT_EQ(alerts.boxes()[0].caption, Caption);
    EXPECT_EQ(alerts.boxes()[0].owner, &owner);
}

// The two calls together leave one beep followed by one box, in that order. PrinterDC stays null,
// which is how a caller can tell that nothing is open.
TEST_F(PrinterDeviceTest, WithoutADefaultPrinterNothingIsOpened) {
    printers.setDefault(std::nullopt);
    EXPECT_FALSE(device.ReadDefaultPrinter());
    EXPECT_FALSE(device.OpenPrinter(true, &owner, {}));
    EXPECT_TRUE(printers.opened().empty());
    EXPECT_EQ(device.info.PrinterDC, nullptr);
    ASSERT_EQ(alerts.events().size(), 2u);
    EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Beep);
    EXPECT_EQ(alerts.events()[0].icon, AlertIcon::Hand);
    const auto& box = alerts.events()[1];
    EXPECT_EQ(box.kind, RecordingAlerts::Kind::Box);
    EXPECT_EQ(box.text,
              "Cannot identify default printer. Use the system's printer settings to set a "
              "default printer.");
    EXPECT_EQ(box.caption, Caption);
    EXPECT_EQ(box.icon, AlertIcon::Hand);
    EXPECT_EQ(box.owner, &owner);
}

// The names are read before the open is tried, so the message can use the full description. Unlike
// a missing default printer, this failure gives a box alone.
TEST_F(PrinterDeviceTest, APrinterThatCannotBeOpenedIsNamedWithoutABeep) {
    FakePrinter printer = FakePrinter::OfficeLaser();
    printer.canOpen = false;
    printers.setDefault(printer);
    EXPECT_FALSE(device.OpenPrinter(true, &owner, {}));
    ASSERT_EQ(alerts.events().size(), 1u);
    EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Box);
    EXPECT_EQ(alerts.events()[0].text, "Unable to print on Office Laser printer on Room 101");
    EXPECT_EQ(alerts.events()[0].caption, Caption);
    EXPECT_EQ(alerts.events()[0].icon, AlertIcon::Hand);
    EXPECT_EQ(device.info.PrinterDC, nullptr);
}

TEST_F(PrinterDeviceTest, MeasuresOfEachPrinterInDevicePixels) {
    struct Expected {
        FakePrinter printer;
        bool colour;
        int32_t horzRes, vertRes, dpi, pageWidth, pageHeight, offsetX, offsetY, right, bottom;
        // The order is left, right, top, bottom. For the first printer: left 75 and top 60 are the
        // print offsets, right is 2550 - 2475 = 75 and bottom is 3300 - 3210 = 90.
        std::array<int32_t, 4> minMargins;
    };
    // The measures of a printer depend on one another. For the first one HorzRes is 2550 - 75 - 75
    // = 2400 and PrintRight is 75 + 2400 = 2475; VertRes is 3300 - 60 - 90 = 3150 and PrintBottom
    // is 60 + 3150 = 3210. Change a border and these must change with it.
    const Expected cases[] = {
        {FakePrinter::OfficeLaser(),
         true,
         2400,
         3150,
         300,
         2550,
         3300,
         75,
         60,
         2475,
         3210,
         {75, 75, 60, 90}},
        {FakePrinter::DraftMatrix(),
         false,
         1215,
         1590,
         150,
         1275,
         1650,
         30,
         15,
         1245,
         1605,
         {30, 30, 15, 45}},
    };
    // The second printer is opened on the same device without closing the first, so an open has to
    // replace every measure checked here.
    for (const Expected& c : cases) {
        printers.setDefault(c.printer);
        ASSERT_TRUE(device.OpenPrinter(true, &owner, {}));
        const PrinterInfo& info = device.info;
        SCOPED_TRACE(info.DeviceName.toStdString());
        // An assertion that stops the test, because PrinterDC is dereferenced further down.
        ASSERT_NE(info.PrinterDC, nullptr);
        EXPECT_EQ(info.ColourPrinter, c.colour);
        EXPECT_EQ(info.HorzRes, c.horzRes);
        EXPECT_EQ(info.VertRes, c.vertRes);
        EXPECT_EQ(info.LogPixelsX, c.dpi);
        EXPECT_EQ(info.LogPixelsY, c.dpi);
        EXPECT_EQ(info.PageWidth, c.pageWidth);
        EXPECT_EQ(info.PageHeight, c.pageHeight);
        EXPECT_EQ(info.PrintOffsetX, c.offsetX);
        EXPECT_EQ(info.PrintOffsetY, c.offsetY);
        EXPECT_EQ(info.PrintRight, c.right);
        EXPECT_EQ(info.PrintBottom, c.bottom);
        EXPECT_EQ(info.MinMargins, c.minMargins);
        EXPECT_EQ(info.PrinterDC->printer().resolution(), c.dpi);
        EXPECT_TRUE(printers.opened().back().forPrinting);
    }
    EXPECT_TRUE(alerts.events().empty());
}

// Negative borders mean the printable area runs beyond the sheet. PrintRight keeps the true edge,
// 2550 + 20 = 2570, and PrintBottom 3300 + 10 = 3310, while the minimum margins that would be -20
// and -10 are held at 0.
TEST_F(PrinterDeviceTest, APrintableAreaPastThePaperGivesNoNegativeMinimum) {
    FakePrinter printer = FakePrinter::OfficeLaser();
    printer.borders = {75, -20, 60, -10};
    printers.setDefault(printer);
    ASSERT_TRUE(device.OpenPrinter(false, &owner, {}));
    EXPECT_EQ(device.info.PrintRight, 2570);
    EXPECT_EQ(device.info.PrintBottom, 3310);
    EXPECT_EQ(device.info.MinMargins, (std::array<int32_t, 4>{75, 0, 60, 0}));
}

// The name in the block is compared with case taken into account. A block for another printer is
// no error: the open still succeeds, but an empty block is passed on in its place.
TEST_F(PrinterDeviceTest, OnlyABlockMadeForThisPrinterIsPassedOn) {
    const QByteArray mine = EncodeDevMode(QStringLiteral("Office Laser"), landscape());
    const QByteArray other = EncodeDevMode(QStringLiteral("Draft Matrix"), landscape());
    const QByteArray otherCase = EncodeDevMode(QStringLiteral("office laser"), landscape());

    ASSERT_TRUE(device.OpenPrinter(false, &owner, mine));
    EXPECT_EQ(printers.opened().back().devMode, mine);
    EXPECT_EQ(device.info.PageWidth, 3300); // the sheet turned
    EXPECT_EQ(device.info.PageHeight, 2550);

    // The device was last opened in landscape, so a width of 2550 also shows that the earlier
    // block is not carried over into a later open.
    for (const QByteArray& foreign : {other, otherCase}) {
        ASSERT_TRUE(device.OpenPrinter(false, &owner, foreign));
        EXPECT_TRUE(printers.opened().back().devMode.isEmpty());
        EXPECT_EQ(device.info.PageWidth, 2550); // the printer's own defaults
    }
}

// Closing clears PrinterDC and nothing else checked here, so page layout can go on using the
// measures with no context open.
TEST_F(PrinterDeviceTest, ClosingKeepsTheMeasures) {
    ASSERT_TRUE(device.OpenPrinter(false, &owner, {}));
    device.closePrinter();
    EXPECT_EQ(device.info.PrinterDC, nullptr);
    EXPECT_EQ(device.info.HorzRes, 2400);
}

TEST_F(PrinterDeviceTest, SetupStartsFromTheRightBlock) {
    const QByteArray copyHere = EncodeDevMode(QStringLiteral("Office Laser"), landscape());
    const QByteArray copyElsewhere = EncodeDevMode(QStringLiteral("Draft Matrix"), landscape());
    const QByteArray savedHere = EncodeDevMode(QStringLiteral("Office Laser"), PrinterSetup{});
    const QByteArray savedElsewhere = copyElsewhere;
    const struct {
        // The input is the block the set-up dialog should start from: copy if it names this
        // printer, otherwise saved if that does, otherwise an empty block. In the fourth row copy
        // names Draft Matrix, so savedHere is used; in the fifth both do, so the dialog starts
        // empty.
        QByteArray copy, saved, input;
    } cases[] = {
        {copyHere, savedHere, copyHere},
        {{}, savedHere, savedHere},
        {{}, savedElsewhere, {}},
        {copyElsewhere, savedHere, savedHere},
        {copyElsewhere, savedElsewhere, {}},
        {{}, {}, {}},
    };
    // The blocks are matched against the current printer's name, so the names have to be read
    // first. No context needs to be open.
    ASSERT_TRUE(device.ReadDefaultPrinter());
    for (const auto& c : cases) {
        // RunDriverSetup writes the chosen block back into this argument, so it needs a variable
        // of its own rather than the constant table entry.
        QByteArray copy = c.copy;
        ASSERT_TRUE(device.RunDriverSetup(&owner, copy, c.saved));
        EXPECT_EQ(printers.setups().back().input, c.input);
        EXPECT_EQ(printers.setups().back().owner, &owner);
    }
}

TEST_F(PrinterDeviceTest, SetupKeepsTheChosenBlockAndMeasuresWithIt) {
    // Stands in for the user's choices: the fake applies this function to the set-up while the
    // dialog would be showing.
    printers.setupChoice = [](PrinterSetup& setup) {
        setup.orientation = QPageLayout::Landscape;
        setup.pageSize = QPageSize(QPageSize::A4);
    };
    // Opening first with no block leaves portrait measures in device.info, so the landscape
    // figures checked later can only come from measuring again.
    ASSERT_TRUE(device.OpenPrinter(false, &owner, {}));
    device.closePrinter();
    QByteArray copy;
    ASSERT_TRUE(device.RunDriverSetup(&owner, copy, {}));
    ASSERT_TRUE(DevModeNames(copy, QStringLiteral("Office Laser")));
    const std::optional<PrinterSetup> chosen = DecodeDevMode(copy, QStringLiteral("Office Laser"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->orientation, QPageLayout::Landscape);
    EXPECT_EQ(chosen->pageSize.id(), QPageSize::A4);
    // Measured again with the new set-up, and closed.
    EXPECT_EQ(printers.opened().back().devMode, copy);
    EXPECT_FALSE(printers.opened().back().forPrinting);
    // Qt holds A4 as 595 by 842 whole points. At 300 dots per inch the long side is 842 * 300 / 72
    // = 3508 and the short side 595 * 300 / 72 = 2479, rounded; working from 210 mm would give
    // 2480 instead.
    EXPECT_EQ(device.info.PageWidth, 3508);
    EXPECT_EQ(device.info.PageHeight, 2479);
    EXPECT_EQ(device.info.PrinterDC, nullptr);
    EXPECT_TRUE(alerts.events().empty());
}

// When the dialog cannot be reached, the caller's block stays byte for byte as it was and no
// context is opened to measure again, so the earlier set-up remains usable.
TEST_F(PrinterDeviceTest, AnUnreachableSetupSaysSoAndDoesNothingElse) {
    FakePrinter printer = FakePrinter::OfficeLaser();
    printer.setupReachable = false;
    printers.setDefault(printer);
    ASSERT_TRUE(device.ReadDefaultPrinter());
    const QByteArray before = EncodeDevMode(QStringLiteral("Office Laser"), landscape());
    QByteArray copy = before;
    EXPECT_FALSE(device.RunDriverSetup(&owner, copy, {}));
    EXPECT_EQ(copy, before);
    EXPECT_TRUE(printers.opened().empty());
    ASSERT_EQ(alerts.events().size(), 1u);
    EXPECT_EQ(alerts.events()[0].kind, RecordingAlerts::Kind::Box);
    EXPECT_EQ(alerts.events()[0].text,
              "Unable to load printer driver. Please refer to the 'Troubleshooting' section in "
              "your User's Guide.");
    EXPECT_EQ(alerts.events()[0].caption, Caption);
    EXPECT_EQ(alerts.events()[0].owner, &owner);
}

TEST(DevModeTest, BeginsWithTheZeroTerminatedName) {
    const QByteArray block = EncodeDevMode(QStringLiteral("Office Laser"), PrinterSetup{});
    ASSERT_GT(block.size(), DevModeNameRoom);
    // The length of 13 is given explicitly so that the comparison takes in the zero after the
    // twelve characters of the name.
    EXPECT_EQ(block.left(13), QByteArray("Office Laser\0", 13));
    // The rest of the name field is filled with zeros, so no stray bytes end up in a stored block.
    EXPECT_EQ(block.mid(12, DevModeNameRoom - 12), QByteArray(DevModeNameRoom - 12, '\0'));
    EXPECT_TRUE(DevModeNames(block, QStringLiteral("Office Laser")));
    // The whole name must agree: neither a longer name that starts the same way nor a shorter one
    // that is a prefix is accepted.
    EXPECT_FALSE(DevModeNames(block, QStringLiteral("Office Laser 2")));
    EXPECT_FALSE(DevModeNames(block, QStringLiteral("Office")));
    EXPECT_FALSE(DevModeNames({}, QStringLiteral("Office Laser")));
    EXPECT_FALSE(DevModeNames("Office Laser", QStringLiteral("Office Laser"))); // too short
}

TEST(DevModeTest, LongNamesAreCutToThirtyOneBytesOnACharacterBoundary) {
    const QString name = QString(30, u'a') + QStringLiteral("é and more");
    // Thirty letters plus the two bytes of "é" would make 32, one over the limit of 31. The cut
    // falls before the character, since half of it would not be valid UTF-8.
    EXPECT_EQ(DevModeNameOf(name), QByteArray(30, 'a')); // "é" takes two bytes: it does not fit
    const QByteArray block = EncodeDevMode(name, PrinterSetup{});
    EXPECT_EQ(block[30], '\0');
    EXPECT_TRUE(DevModeNames(block, name));
    // A name that shares the first 31 bytes matches the name field, but the
    // set-up is never applied to it.
    const QString sibling = QString(30, u'a') + QStringLiteral("é and less");
    EXPECT_TRUE(DevModeNames(block, sibling));
    // Both names reduce to the same thirty letters in the name field, so decoding has to rely on
    // something further in the block to tell them apart. DevModeNames alone is therefore not
    // enough to decide that a set-up may be applied.
    EXPECT_TRUE(DecodeDevMode(block, name).has_value());
    EXPECT_FALSE(DecodeDevMode(block, sibling).has_value());
}

TEST(DevModeTest, CarriesPaperOrientationColourAndDuplex) {
    // The default set-up, a standard size and a custom size. ExactMatch keeps Qt from replacing
    // the custom size with a standard one close to it.
    const PrinterSetup setups[] = {
        {},
        {QPageSize(QPageSize::A4), QPageLayout::Landscape, QPrinter::GrayScale,
         QPrinter::DuplexLongSide},
        {QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Card"),
                   QPageSize::ExactMatch),
         QPageLayout::Portrait, QPrinter::Color, QPrinter::DuplexShortSide},
    };
    for (const PrinterSetup& setup : setups) {
        const QByteArray block = EncodeDevMode(QStringLiteral("Office Laser"), setup);
        const std::optional<PrinterSetup> back =
            DecodeDevMode(block, QStringLiteral("Office Laser"));
        ASSERT_TRUE(back.has_value());
        // isEquivalentTo compares the sizes and ignores the name, so this does not require "Card"
        // to survive the round trip.
        EXPECT_TRUE(back->pageSize.isEquivalentTo(setup.pageSize))
            << back->pageSize.name().toStdString();
        EXPECT_EQ(back->orientation, setup.orientation);
        EXPECT_EQ(back->colorMode, setup.colorMode);
        EXPECT_EQ(back->duplex, setup.duplex);
    }
}

// The four blocks in the loop still begin with the right name, so the refusal has to come from
// checking what follows it: nothing at all, one changed byte, an end cut short by two bytes, or
// 200 bytes of filler.
TEST(DevModeTest, RefusesBlocksOfAnyOtherMake) {
    const QByteArray good = EncodeDevMode(QStringLiteral("Office Laser"), PrinterSetup{});
    QByteArray nameOnly = QByteArray("Office Laser");
    nameOnly.resize(DevModeNameRoom, '\0');
    QByteArray corrupt = good;
    corrupt[DevModeNameRoom + 3] = 'X';
    for (const QByteArray& block :
         {nameOnly, corrupt, good.left(good.size() - 2), nameOnly + QByteArray(200, '\xff')}) {
        EXPECT_FALSE(DecodeDevMode(block, QStringLiteral("Office Laser")).has_value());
    }
    // A well-formed block is refused as well when it is asked for under another printer's name.
    EXPECT_FALSE(DecodeDevMode(good, QStringLiteral("Draft Matrix")).has_value());
}

// Failure is reported through the return values, a null context and an empty optional, rather than
// by an exception. The name is chosen so that no installed printer is likely to have it.
TEST(QtPrinterSystemTest, AnUnknownPrinterCannotBeOpened) {
    QtPrinterSystem system;
    const PrinterIdentity nowhere{QStringLiteral("No Such Printer 7f3a"), {}, {}};
    EXPECT_EQ(system.openContext(nowhere, {}, false), nullptr);
    EXPECT_FALSE(system.runSetupDialog(nullptr, nowhere, {}).has_value());
}

} // namespace
} // namespace wavelon
