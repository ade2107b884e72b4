// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace wavelon {
namespace {

// The 16 colours of the VGA palette.
const QSet<QRgb> kVgaColours{
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};

// Each stem joined with UP or DOWN names one face, so "PEOPLE" gives "PEOPLEUP" and "PEOPLEDOWN".
const char* const kStems[] = {"PEOPLE", "VIEW", "INTERP", "PRINT", "HELP"};

QSet<QRgb> ColoursOf(const QImage& image) {
    // Every pixel must be opaque: the faces are copied onto the screen as
    // they are.
    QSet<QRgb> colours;
    // Format_ARGB32 keeps the alpha. A pixel that is not fully opaque thus enters the set as a
    // colour of its own and fails the palette check, whose entries all have alpha 255.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(argb.pixel(x, y));
        }
    }
    return colours;
}

QImage Face(const char* stem, const char* state) {
    return LoadBitmap(QString::fromLatin1(stem) + QString::fromLatin1(state)).toImage();
}

void ExpectVgaPicture(const QImage& image, QSize size) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), size);
    const QSet<QRgb> colours = ColoursOf(image);
    EXPECT_LE(colours.size(), 16);
    for (QRgb colour : colours) {
        EXPECT_TRUE(kVgaColours.contains(colour))
            << "alpha " << qAlpha(colour) << " rgb " << std::hex << (colour & 0xFFFFFF);
    }
    // A picture, not a plain face.
    EXPECT_GE(colours.size(), 4);
}

// Holds no state; the parameter is the stem, and each test loads its own faces.
class ToolbarBitmapTest : public testing::TestWithParam<const char*> {};

TEST_P(ToolbarBitmapTest, BothFacesAreButtonSizedInTheVgaPalette) {
    for (const char* state : {"UP", "DOWN"}) {
        // Adds the state to failures reported from inside the shared helper, where the message
        // would not show which face was meant.
        SCOPED_TRACE(state);
        ExpectVgaPicture(Face(GetParam(), state), QSize(52, 42));
    }
}

TEST_P(ToolbarBitmapTest, PressedFaceHasTheBevelInvertedAndThePictureMovedDownRight) {
    const QImage up = Face(GetParam(), "UP");
    const QImage down = Face(GetParam(), "DOWN");
    ASSERT_FALSE(up.isNull());
    ASSERT_FALSE(down.isNull());
    // Reduces a colour to one grey value, so the bevel is judged by light and dark and not by
    // exact colours.
    auto lightness = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
    // Raised: light on the top and left, dark on the bottom and right.
    EXPECT_GT(lightness(up, 1, 20), lightness(up, 50, 20));
    EXPECT_GT(lightness(up, 25, 1), lightness(up, 25, 40));
    // Pressed: the other way round.
    EXPECT_LT(lightness(down, 1, 20), lightness(down, 50, 20));
    EXPECT_LT(lightness(down, 25, 1), lightness(down, 25, 40));
    // Inside the bevel the pressed face is the raised one, a pixel lower and
    // further right.
    for (int y = 3; y <= 38; ++y) {
        // Covers 46 by 36 pixels of the raised face. In the pressed one they land on 4 to 49
        // across and 4 to 39 down, clear of the bevel points tested above at 50 and 40.
        for (int x = 3; x <= 48; ++x) {
            // Stops at the first differing pixel; an EXPECT could report up to 1656 of them.
            ASSERT_EQ(down.pixel(x + 1, y + 1), up.pixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stems, ToolbarBitmapTest, testing::ValuesIn(kStems));

TEST(ToolbarBitmaps, AllTenFacesDiffer) {
    std::vector<QImage> faces;
    for (const char* stem : kStems) {
        for (const char* state : {"UP", "DOWN"}) {
            faces.push_back(Face(stem, state));
        }
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        // Starting after i compares each pair once and no face with itself, 45 pairs for ten
        // faces.
        for (size_t j = i + 1; j < faces.size(); ++j) {
            EXPECT_NE(faces[i], faces[j]) << i << " and " << j;
        }
    }
}

TEST(ToolbarBitmaps, UnknownNamesGiveAnEmptyPixmap) {
    // A stem or a state alone, a longer name or a foreign stem must not match a picture by its
    // beginning or end.
    for (const char* name : {"", "PEOPLE", "UP", "PEOPLEUPX", "ICON1", "SETUPUP"}) {
        EXPECT_TRUE(LoadBitmap(QString::fromLatin1(name)).isNull()) << name;
    }
}

TEST(ProgramIcon, IsA32PixelPictureInTheVgaPalette) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    // One size and no more, so the 32 pixel picture checked below is not a scaled one.
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    ExpectVgaPicture(icon.pixmap(QSize(32, 32)).toImage(), QSize(32, 32));
}

TEST(Bitmaps, EachPictureIsDecodedOnce) {
    for (const char* stem : kStems) {
        const QString name = QString::fromLatin1(stem) + QStringLiteral("UP");
        // Copies of a pixmap share a cache key, while decoding the picture again would give a new
        // one. Equal keys from two calls therefore mean shared pixels.
        EXPECT_EQ(LoadBitmap(name).cacheKey(), LoadBitmap(name).cacheKey()) << stem;
    }
    // Guards the loop above against passing on empty pixmaps, whose keys are all 0.
    EXPECT_NE(LoadBitmap(QStringLiteral("PEOPLEUP")).cacheKey(),
              LoadBitmap(QStringLiteral("PEOPLEDOWN")).cacheKey());
    EXPECT_EQ(ProgramIcon().cacheKey(), ProgramIcon().cacheKey());
    // Needed beside the comparison before it, because two null icons also have equal keys.
    EXPECT_FALSE(ProgramIcon().isNull());
}

} // namespace
} // namespace wavelon
