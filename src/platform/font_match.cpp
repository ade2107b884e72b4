// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/font_match.h"

#include "platform/font_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace wavelon {

namespace {

// The average character width the way the classic font tables define it:
// lower-case letters and the space weighted by how often they occur in
// English text.
constexpr std::array<int, 27> LetterWeights = {64, 14, 27, 35, 100, 20, 14, 42, 63,
                                               3,  6,  35, 20, 56,  56, 17, 4,  49,
                                               56, 71, 31, 10, 18,  3,  18, 2,  166};

double WeightedAverage(const std::array<qreal, 27>& advances) {
    double sum = 0;
    for (size_t i = 0; i < advances.size(); ++i) {
        sum += LetterWeights[i] * advances[i];
    }
    return sum / 1000.0;
}

double AverageCharWidth(const QFontMetricsF& metrics) {
    std::array<qreal, 27> advances{};
    for (int i = 0; i < 26; ++i) {
        advances[static_cast<size_t>(i)] = metrics.horizontalAdvance(QChar(u'a' + i));
    }
    advances[26] = metrics.horizontalAdvance(QChar(u' '));
    return WeightedAverage(advances);
}

// The same measure in a raw font, whose advances are the ones QFontMetricsF
// reports for its engine.
double AverageCharWidth(const QRawFont& font) {
    static const QString sample = QStringLiteral("abcdefghijklmnopqrstuvwxyz ");
    const QList<quint32> glyphs = font.glyphIndexesForString(sample);
    if (glyphs.size() != sample.size()) {
        return 0;
    }
    const QList<QPointF> points = font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances);
    std::array<qreal, 27> advances{};
    for (size_t i = 0; i < advances.size(); ++i) {
        advances[i] = points[static_cast<qsizetype>(i)].x();
    }
    return WeightedAverage(advances);
}

} // namespace

QFont BaseFont(const LogFont& request, const QFont& systemFont) {
    const uint8_t family = request.lfPitchAndFamily & 0xF0;
    const bool fixedPitch = (request.lfPitchAndFamily & 0x03) == gdi::FIXED_PITCH;
    QFont font = systemFont;
    if (!request.lfFaceName.empty()) {
        font = QFont(QString::fromStdString(request.lfFaceName));
    } else if (family == gdi::FF_MODERN || fixedPitch) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    } else if (family == gdi::FF_SWISS) {
        const QString face = SansSerifFace();
        font = QFont(face.isEmpty() ? QStringLiteral("Helvetica") : face);
        font.setStyleHint(QFont::SansSerif);
    } else if (family == gdi::FF_ROMAN) {
        font = QFont(QStringLiteral("Times"));
        font.setStyleHint(QFont::Serif);
    }
    if (fixedPitch) {
        font.setFixedPitch(true);
    }
    if (request.lfWeight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(request.lfWeight, 1, 1000)));
    }
    font.setItalic(request.lfItalic);
    font.setUnderline(request.lfUnderline);
    font.setStretch(QFont::Unstretched);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

namespace {

// One face at other pixel sizes, for trying sizes: each distinct QFont is
// matched anew through the font configuration, while a raw font made at
// another size copies the engine it comes from, face and rendering settings
// alike, and needs no match.
QRawFont AtPixelSize(const QRawFont& face, int pixelSize) {
    QRawFont sized = face;
    sized.setPixelSize(pixelSize);
    return sized;
}

// As QFontMetrics::height() gives it: ascent and descent rounded each.
int CellHeightOf(const QRawFont& font) {
    return qRound(font.ascent()) + qRound(font.descent());
}

// The largest pixel size whose cell is no taller than `cellHeight`.
int PixelSizeForCell(const QRawFont& reference, int cellHeight) {
    const int referenceSize = static_cast<int>(reference.pixelSize());
    const int referenceHeight = std::max(1, CellHeightOf(reference));
    int size = std::max(1, cellHeight * referenceSize / referenceHeight);
    while (size > 1 && CellHeightOf(AtPixelSize(reference, size)) > cellHeight) {
        --size;
    }
    while (CellHeightOf(AtPixelSize(reference, size + 1)) <= cellHeight) {
        ++size;
    }
    return size;
}

constexpr int ReferenceSize = 100;

// The engine the font database matches for `font` at the reference size,
// the one every size of the face is copied from.
QRawFont ReferenceFace(QFont font) {
    font.setPixelSize(ReferenceSize);
    return QRawFont::fromFont(font);
}

// The installed family the font database finds for a named face. Asked for
// by it, the font is the same face, made without looking the name up: a
// name the database does not list, such as the alias "Helvetica", is first
// looked for among fontconfig's fallbacks for it, once in every session.
QString InstalledFamilyOf(QFont font) {
    font.setPixelSize(ReferenceSize);
    const QString family = WithoutFoundry(QFontInfo(font).family());
    return family.isEmpty() ? font.family() : family;
}

// The pixel size of a request that names no cell height to fit.
int PixelSizeAsAsked(const LogFont& request, const QFont& font, const QPaintDevice& device) {
    if (request.lfHeight < 0) {
        return -request.lfHeight;
    }
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    // A size in points, turned into this device's pixels.
    return std::max(1,
                    static_cast<int>(std::lround(font.pointSizeF() * device.logicalDpiY() / 72.0)));
}

// The character height as the font's metrics report it: the cell less its
// internal leading.
int32_t CharacterHeightOf(const QFontMetrics& metrics, int pixelSize) {
    return metrics.height() - std::max(0, metrics.height() - pixelSize);
}

} // namespace

MatchedFont SearchFont(const LogFont& request, const QFont& systemFont, QPaintDevice* device) {
    QFont font = BaseFont(request, systemFont);
    if (!request.lfFaceName.empty()) {
        font.setFamily(InstalledFamilyOf(font));
    }
    const bool triesSizes = request.lfHeight > 0 || request.lfWidth > 0;
    const QRawFont reference = triesSizes ? ReferenceFace(font) : QRawFont();
    const int pixelSize = request.lfHeight > 0 ? PixelSizeForCell(reference, request.lfHeight)
                                               : PixelSizeAsAsked(request, font, *device);
    font.setPixelSize(pixelSize);
    // Measured in the font as it ends, unless a round below measured it.
    std::optional<double> average;
    if (request.lfWidth > 0) {
        // Two rounds: the second corrects for the rounding of stretched
        // advances. The first measures the unstretched face.
        int stretch = QFont::Unstretched;
        double measured = AverageCharWidth(AtPixelSize(reference, pixelSize));
        for (int round = 0; round < 2 && measured > 0; ++round) {
            const int next = std::clamp(
                static_cast<int>(std::lround(stretch * request.lfWidth / measured)), 1, 4000);
            if (round > 0 && next == stretch) {
                average = measured;
                break;
            }
            stretch = next;
            font.setStretch(stretch);
            if (round == 0) {
                measured = AverageCharWidth(QFontMetricsF(font, device));
            }
        }
    }
    const QFontMetrics metrics(font, device);
    TextMetrics tm;
    tm.tmHeight = metrics.height();
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmInternalLeading = tm.tmHeight - CharacterHeightOf(metrics, pixelSize);
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = static_cast<int32_t>(
        std::lround(average ? *average : AverageCharWidth(QFontMetricsF(font, device))));
    tm.tmMaxCharWidth = metrics.maxWidth();
    return MatchedFont{font, tm};
}

FontChoice ChoiceOf(const MatchedFont& font) {
    return FontChoice{font.font.pixelSize(), font.font.stretch(), font.metrics, font.font.family()};
}

MatchedFont RemadeFont(const LogFont& request, const QFont& systemFont, const FontChoice& choice) {
    // As the search makes it: the base font, in the family it found a named
    // face in, at the size and stretch it chose.
    QFont font = BaseFont(request, systemFont);
    if (!request.lfFaceName.empty() && !choice.family.isEmpty()) {
        font.setFamily(choice.family);
    }
    font.setPixelSize(choice.pixelSize);
    font.setStretch(choice.stretch);
    return MatchedFont{font, choice.metrics};
}

// Matching measures a font at several sizes and stretches; a paint asks for
// the same few fonts every time, so each answer is kept for the run, and its
// choice for the next run.
std::shared_ptr<const CachedFont> MatchedFontFor(const LogFont& request, const QFont& systemFont,
                                                 QPaintDevice* device) {
    const FontRequestKey key{request, systemFont.key(), device->logicalDpiX(),
                             device->logicalDpiY()};
    return FindOrMatchFont(key, [&] {
        if (const std::optional<FontChoice> kept = KeptFontChoice(key)) {
            return RemadeFont(request, systemFont, *kept);
        }
        MatchedFont found = SearchFont(request, systemFont, device);
        KeepFontChoice(key, ChoiceOf(found));
        return found;
    });
}

} // namespace wavelon
