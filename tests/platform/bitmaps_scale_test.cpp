// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmaps.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace wavelon {
namespace {

// Checks the toolbar faces that LoadBitmap draws for a given pixel ratio. A ratio of 1 has to give
// the same picture as the call without a ratio, larger ratios have to fill the button's 52 x 42
// size in device pixels, and at 2 the curves must be drawn afresh while the straight frame lines
// stay put. The pixel tests fetch their images through FaceAt, and MixedSquares tells redrawing
// from mere magnification.
const char* const kNames[] = {"PEOPLEUP",   "PEOPLEDOWN", "VIEWUP",    "VIEWDOWN", "INTERPUP",
                              "INTERPDOWN", "PRINTUP",    "PRINTDOWN", "HELPUP",   "HELPDOWN"};

// Both images end up in one opaque pixel format, so their QRgb values can be compared directly.
QImage FaceAt(const char* name, double ratio) {
    return LoadBitmap(QString::fromLatin1(name), ratio)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Squares of 2 x 2 pixels that are not of one colour: none when a face is
// only magnified.
int MixedSquares(const QImage& face) {
    // Steps of two line the squares up with the blocks that doubling would produce; an odd last
    // row or column is left out.
    int mixed = 0;
    for (int y = 0; y + 1 < face.height(); y += 2) {
        for (int x = 0; x + 1 < face.width(); x += 2) {
            const QRgb p = face.pixel(x, y);
            mixed += face.pixel(x + 1, y) != p || face.pixel(x, y + 1) != p ||
                             face.pixel(x + 1, y + 1) != p
                         ? 1
                         : 0;
        }
    }
    return mixed;
}

TEST(ScaledToolbarBitmaps, OneToOneIsThePictureItself) {
    for (const char* name : kNames) {
        const QPixmap face = LoadBitmap(QString::fromLatin1(name), 1.0);
        EXPECT_EQ(face.devicePixelRatio(), 1.0) << name;
        EXPECT_EQ(face.toImage(), LoadBitmap(QString::fromLatin1(name)).toImage()) << name;
    }
}

TEST(ScaledToolbarBitmaps, EveryScaleHasItsOwnPixelsForTheButtonsSize) {
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        for (const char* name : kNames) {
            const QPixmap face = LoadBitmap(QString::fromLatin1(name), ratio);
            EXPECT_EQ(face.devicePixelRatio(), ratio) << name << " at " << ratio;
            EXPECT_EQ(face.width(), std::ceil(52 * ratio)) << name << " at " << ratio;
            // Fractions round up: 42 * 1.25 = 52.5 needs 53 rows.
            EXPECT_EQ(face.height(), std::ceil(42 * ratio)) << name << " at " << ratio;
        }
    }
}

TEST(ScaledToolbarBitmaps, AtTwiceTheCurvesAreRedrawnAndTheStraightEdgesKept) {
    for (const char* name : kNames) {
        const QImage single = FaceAt(name, 1);
        const QImage twice = FaceAt(name, 2);
        // The loops below take their coordinates in the large image from the small one, so a wrong
        // size has to end the test here.
        ASSERT_EQ(twice.size(), single.size() * 2) << name;
        // Curves and slopes get pixels of their own, not blocks ...
        EXPECT_GT(MixedSquares(twice), 20) << name;
        // ... while the frame and bevel, straight lines, stay as they were
        // (but at their rounded corners).
        for (int x = 1; x + 1 < single.width(); ++x) {
            EXPECT_EQ(twice.pixel(2 * x + 1, 1), single.pixel(x, 0)) << name << " x " << x;
        }
        for (int y = 1; y + 1 < single.height(); ++y) {
            EXPECT_EQ(twice.pixel(1, 2 * y + 1), single.pixel(0, y)) << name << " y " << y;
        }
    }
}

} // namespace
} // namespace wavelon
