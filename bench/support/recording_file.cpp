// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_file.h"

#include <QPaintEngine>

namespace wavelon::bench {

namespace {

using Kind = PaintStep::Kind;

// Images as their bare pixels: QDataStream would write them as PNG, and
// reading them back would load an image plugin.
void WriteImage(QDataStream& out, const QImage& image) {
    // The row length goes along so that ReadImage can check that its own image has the same memory
    // layout before it fills it.
    out << image.size() << static_cast<qint32>(image.format())
        << static_cast<qint32>(image.bytesPerLine()) << image.devicePixelRatio()
        << image.colorTable();
    // Raw data carries no length of its own; the reader gets the count from the image it rebuilds
    // out of the fields above.
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<int>(image.sizeInBytes()));
}

// Allocates an image from the stored size and format, then fills its pixels in place. On a
// mismatch it returns a null image and marks the stream corrupt, which also ends the loop in
// operator>>.
QImage ReadImage(QDataStream& in) {
    QSize size;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    qreal ratio = 1;
    QList<QRgb> colours;
    in >> size >> format >> bytesPerLine >> ratio >> colours;
    QImage image(size, static_cast<QImage::Format>(format));
    // Qt pads rows to whole 32-bit words: an 8-bit image 5 pixels wide has rows of 8 bytes. Any
    // other stored length would shift the pixels. An empty size or an unusable format gives a null
    // image and fails here too, so a step's image must not be null when written.
    if (image.isNull() || image.bytesPerLine() != bytesPerLine) {
        in.setStatus(QDataStream::ReadCorruptData);
        return {};
    }
    in.readRawData(reinterpret_cast<char*>(image.bits()), static_cast<int>(image.sizeInBytes()));
    image.setDevicePixelRatio(ratio);
    // Images without a palette were written with an empty list, and need none set.
    if (!colours.isEmpty()) {
        image.setColorTable(colours);
    }
    return image;
}

template <typename Enum> Enum ReadEnum(QDataStream& in) {
    qint32 value = 0;
    in >> value;
    return static_cast<Enum>(value);
}

// True when at least one of the given flags is set, not only when all are; the test with ClipFlags
// depends on this.
bool Changed(const PaintStep& step, QPaintEngine::DirtyFlags flags) {
    return (QPaintEngine::DirtyFlags(step.dirty) & flags) != 0;
}

// These three share one entry in the stream: a change of DirtyClipEnabled alone still writes both
// the clipping switch and the clip path.
constexpr QPaintEngine::DirtyFlags ClipFlags =
    QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled;

// A state writes only the parts that changed: the playback sets no other.
void WriteState(QDataStream& out, const PaintStep& step) {
    // Goes first, because it tells ReadState which fields follow. With only pen and opacity
    // changed, the stream holds the mask, the pen and the opacity, with no gaps for the rest.
    out << qint32{step.dirty};
    if (Changed(step, QPaintEngine::DirtyPen)) {
        out << step.pen;
    }
    if (Changed(step, QPaintEngine::DirtyBrush)) {
        out << step.brush;
    }
    if (Changed(step, QPaintEngine::DirtyBrushOrigin)) {
        out << step.brushOrigin;
    }
    if (Changed(step, QPaintEngine::DirtyBackground)) {
        out << step.background;
    }
    if (Changed(step, QPaintEngine::DirtyBackgroundMode)) {
        out << static_cast<qint32>(step.backgroundMode);
    }
    if (Changed(step, QPaintEngine::DirtyFont)) {
        out << step.font;
    }
    if (Changed(step, QPaintEngine::DirtyTransform)) {
        out << step.transform;
    }
    if (Changed(step, QPaintEngine::DirtyHints)) {
        out << static_cast<qint32>(step.hints.toInt());
    }
    if (Changed(step, QPaintEngine::DirtyCompositionMode)) {
        out << static_cast<qint32>(step.composition);
    }
    if (Changed(step, QPaintEngine::DirtyOpacity)) {
        out << step.opacity;
    }
    if (Changed(step, ClipFlags)) {
        out << step.clipping << step.clip;
    }
}

// Has to test the same flags in the same order as WriteState, since the fields carry no tags.
// Fields whose flag is unset keep the defaults of a new step.
void ReadState(QDataStream& in, PaintStep& step) {
    qint32 dirty = 0;
    in >> dirty;
    // Must be stored before the tests below, as Changed looks at step.dirty.
    step.dirty = dirty;
    if (Changed(step, QPaintEngine::DirtyPen)) {
        in >> step.pen;
    }
    if (Changed(step, QPaintEngine::DirtyBrush)) {
        in >> step.brush;
    }
    if (Changed(step, QPaintEngine::DirtyBrushOrigin)) {
        in >> step.brushOrigin;
    }
    if (Changed(step, QPaintEngine::DirtyBackground)) {
        in >> step.background;
    }
    if (Changed(step, QPaintEngine::DirtyBackgroundMode)) {
        step.backgroundMode = ReadEnum<Qt::BGMode>(in);
    }
    if (Changed(step, QPaintEngine::DirtyFont)) {
        in >> step.font;
    }
    if (Changed(step, QPaintEngine::DirtyTransform)) {
        in >> step.transform;
    }
    if (Changed(step, QPaintEngine::DirtyHints)) {
        // The stored number may combine several hints, so it is turned back into a flag set rather
        // than kept as a single hint.
        step.hints = QPainter::RenderHints(ReadEnum<QPainter::RenderHint>(in));
    }
    if (Changed(step, QPaintEngine::DirtyCompositionMode)) {
        step.composition = ReadEnum<QPainter::CompositionMode>(in);
    }
    if (Changed(step, QPaintEngine::DirtyOpacity)) {
        in >> step.opacity;
    }
    if (Changed(step, ClipFlags)) {
        in >> step.clipping >> step.clip;
    }
}

// Each kind writes only what its playback reads.
void Write(QDataStream& out, const PaintStep& step) {
    out << static_cast<qint32>(step.kind);
    switch (step.kind) {
    case Kind::State:
        WriteState(out, step);
        break;
    case Kind::Lines:
        out << step.lines;
        break;
    // Both keep their coordinates in the same field; only a polygon needs the fill rule as well.
    case Kind::Polyline:
    case Kind::Points:
        out << step.points;
        break;
    case Kind::Polygon:
        out << step.points << static_cast<qint32>(step.fill);
        break;
    case Kind::Rects:
        out << step.rects;
        break;
    case Kind::Text:
        out << step.origin << step.text;
        break;
    case Kind::Image:
        out << step.target << step.source;
        WriteImage(out, step.image);
        break;
    // The kind alone says everything about a page break.
    case Kind::NewPage:
        break;
    }
}

// The mirror of Write: a field added or moved in one must be added or moved in the other, or every
// later step is read from the wrong place.
void Read(QDataStream& in, PaintStep& step) {
    step.kind = ReadEnum<Kind>(in);
    switch (step.kind) {
    case Kind::State:
        ReadState(in, step);
        break;
    case Kind::Lines:
        in >> step.lines;
        break;
    case Kind::Polyline:
    case Kind::Points:
        in >> step.points;
        break;
    case Kind::Polygon:
        in >> step.points;
        step.fill = ReadEnum<Qt::FillRule>(in);
        break;
    case Kind::Rects:
        in >> step.rects;
        break;
    case Kind::Text:
        in >> step.origin >> step.text;
        break;
    case Kind::Image:
        in >> step.target >> step.source;
        step.image = ReadImage(in);
        break;
    case Kind::NewPage:
        break;
    }
}

} // namespace

// The number of steps comes first, then each step without any separator, so a step can be found
// only by reading those before it.
QDataStream& operator<<(QDataStream& out, const PaintRecording& recording) {
    out << static_cast<quint32>(recording.steps().size());
    for (const PaintStep& step : recording.steps()) {
        Write(out, step);
    }
    return out;
}

QDataStream& operator>>(QDataStream& in, PaintRecording& recording) {
    quint32 count = 0;
    in >> count;
    std::vector<PaintStep>& steps = recording.mutableSteps();
    // Whatever the recording held before is replaced, not extended.
    steps.clear();
    // The status test stops a damaged stream early instead of adding steps up to the stored count.
    // If the count is 1000 and the data ends inside the third step, three steps remain, the last
    // incomplete, so callers have to check the status as Deserialise does.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Read(in, steps.emplace_back());
    }
    return in;
}

} // namespace wavelon::bench
