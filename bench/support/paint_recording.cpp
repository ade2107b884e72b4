// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/paint_recording.h"

#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>
#include <algorithm>
#include <array>

namespace wavelon::bench {

namespace {

using Kind = PaintStep::Kind;

// Records what a QPainter hands its paint engine as a list of steps, and plays that list back on
// another painter. RecordingDevice answers with the metrics of a model device, so code that draws
// on it lays out as it would there, and its RecordingEngine appends the steps to the device's
// recording. A drawing step carries no pen, font or transform of its own but relies on the State
// steps before it, so the list must be played from its start and in order. Page breaks do not come
// from the engine; the caller marks them with newPage.
constexpr QPaintEngine::DirtyFlags ClipFlags =
    QPaintEngine::DirtyClipPath | QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipEnabled;

// Compares the two states field by field and sets one flag for each difference: if only pen and
// opacity differ, the result is DirtyPen | DirtyOpacity, and equal states give 0.
int ChangesFrom(const PaintStep& before, const PaintStep& after) {
    QPaintEngine::DirtyFlags changes;
    const auto note = [&changes](bool changed, QPaintEngine::DirtyFlag flag) {
        if (changed) {
            changes |= flag;
        }
    };
    note(before.pen != after.pen, QPaintEngine::DirtyPen);
    note(before.brush != after.brush, QPaintEngine::DirtyBrush);
    note(before.brushOrigin != after.brushOrigin, QPaintEngine::DirtyBrushOrigin);
    note(before.background != after.background, QPaintEngine::DirtyBackground);
    note(before.backgroundMode != after.backgroundMode, QPaintEngine::DirtyBackgroundMode);
    note(before.font != after.font, QPaintEngine::DirtyFont);
    note(before.transform != after.transform, QPaintEngine::DirtyTransform);
    note(before.hints != after.hints, QPaintEngine::DirtyHints);
    note(before.composition != after.composition, QPaintEngine::DirtyCompositionMode);
    note(before.opacity != after.opacity, QPaintEngine::DirtyOpacity);
    // One flag stands for both the clip's path and its being on or off, as ApplyState sets the two
    // together.
    note(before.clipping != after.clipping || before.clip != after.clip,
         QPaintEngine::DirtyClipPath);
    return static_cast<int>(changes);
}

// The engines whose type the recording engine tells, as drawing code may
// draw otherwise for them (an SVG's texts). Qt itself casts raster and other
// engines by their type, so those stay a user engine.
constexpr std::array TypesTold = {QPaintEngine::SVG, QPaintEngine::Pdf};

QPaintEngine::Type TypeToTell(const QPaintDevice& like) {
    // A widget has no engine of its own to ask.
    if (like.devType() == QInternal::Widget) {
        return QPaintEngine::User;
    }
    const QPaintEngine* engine = like.paintEngine();
    // A device without an engine counts as a user engine, like the types that TypesTold leaves
    // out.
    const QPaintEngine::Type type = engine != nullptr ? engine->type() : QPaintEngine::User;
    return std::find(TypesTold.begin(), TypesTold.end(), type) != TypesTold.end()
               ? type
               : QPaintEngine::User;
}

// Claims all features, so that QPainter leaves the work to the engine: coordinates arrive
// untransformed, and the transform is kept in the State steps instead.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine(PaintRecording& recording, Type type)
        : QPaintEngine(AllFeatures), recording_(recording), type_(type) {}

    bool begin(QPaintDevice*) override {
        // last_ still holds the state of the painter before, which says nothing about this one, so
        // the next state is recorded whole.
        fresh_ = true; // a new painter
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return type_; }

    // Reads all the fields, not just those the painter flagged, so that last_ is a complete state
    // to compare the next one with.
    void updateState(const QPaintEngineState& state) override {
        PaintStep step;
        step.kind = Kind::State;
        step.pen = state.pen();
        step.brush = state.brush();
        step.brushOrigin = state.brushOrigin();
        step.background = state.backgroundBrush();
        step.backgroundMode = state.backgroundMode();
        step.font = state.font();
        step.transform = state.transform();
        step.hints = state.renderHints();
        step.composition = state.compositionMode();
        step.opacity = state.opacity();
        step.clipping = state.painter()->hasClipping();
        // Without clipping the path stays empty, so two unclipped states compare equal.
        if (step.clipping) {
            step.clip = state.painter()->clipPath();
        }
        // What really changed since the last state, whatever the painter
        // flagged: a playing painter sets only that. The first state is taken
        // whole, as the playing painter starts from its own defaults.
        step.dirty = fresh_ ? static_cast<int>(QPaintEngine::AllDirty) : ChangesFrom(last_, step);
        fresh_ = false;
        // Copied before the step is moved into the list below.
        last_ = step;
        // A state that ends up as it was, such as a pen set again to the same value, adds no step.
        if (step.dirty != 0) {
            recording_.mutableSteps().push_back(std::move(step));
        }
    }

    void drawLines(const QLineF* lines, int count) override {
        PaintStep& step = add(Kind::Lines);
        // The array belongs to the caller, so its values are copied.
        step.lines = QList<QLineF>(lines, lines + count);
    }
    // Integer coordinates are widened to floating point here and in the overloads below, so replay
    // needs one form of each step.
    void drawLines(const QLine* lines, int count) override {
        PaintStep& step = add(Kind::Lines);
        for (int i = 0; i < count; ++i) {
            step.lines.append(QLineF(lines[i]));
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        PaintStep& step = add(Kind::Rects);
        step.rects = QList<QRectF>(rects, rects + count);
    }
    void drawRects(const QRect* rects, int count) override {
        PaintStep& step = add(Kind::Rects);
        for (int i = 0; i < count; ++i) {
            step.rects.append(QRectF(rects[i]));
        }
    }
    void drawPoints(const QPointF* points, int count) override {
        add(Kind::Points).points = QPolygonF(QList<QPointF>(points, points + count));
    }
    void drawPoints(const QPoint* points, int count) override {
        PaintStep& step = add(Kind::Points);
        for (int i = 0; i < count; ++i) {
            step.points.append(QPointF(points[i]));
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        PaintStep& step = add(mode == PolylineMode ? Kind::Polyline : Kind::Polygon);
        step.points = QPolygonF(QList<QPointF>(points, points + count));
        // Convex mode is kept as odd-even, which fills a convex shape the same way. For a polyline
        // the fill is not used on playback.
        step.fill = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        PaintStep& step = add(mode == PolylineMode ? Kind::Polyline : Kind::Polygon);
        for (int i = 0; i < count; ++i) {
            step.points.append(QPointF(points[i]));
        }
        step.fill = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        PaintStep& step = add(Kind::Text);
        step.origin = origin;
        // Only the string is kept: the font comes from the State step before it, and playback lays
        // the text out again from the origin on its baseline.
        step.text = item.text();
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        PaintStep& step = add(Kind::Image);
        step.target = target;
        step.image = image;
        step.source = source;
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        // Kept as an image, so pixmaps need no step kind of their own. The flags are a mere
        // filler, as drawImage ignores them.
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

private:
    // The reference holds only until the next step is appended, which may move the list, so the
    // callers fill the step at once.
    PaintStep& add(Kind kind) {
        PaintStep& step = recording_.mutableSteps().emplace_back();
        step.kind = kind;
        return step;
    }

    PaintRecording& recording_;
    Type type_;
    bool fresh_ = true;
    PaintStep last_;
};

// Sets only the flagged fields; the others keep what earlier steps gave the painter.
void ApplyState(QPainter& painter, const PaintStep& step) {
    const QPaintEngine::DirtyFlags dirty(step.dirty);
    if (dirty & QPaintEngine::DirtyPen) {
        painter.setPen(step.pen);
    }
    if (dirty & QPaintEngine::DirtyBrush) {
        painter.setBrush(step.brush);
    }
    if (dirty & QPaintEngine::DirtyBrushOrigin) {
        painter.setBrushOrigin(step.brushOrigin);
    }
    if (dirty & QPaintEngine::DirtyBackground) {
        painter.setBackground(step.background);
    }
    if (dirty & QPaintEngine::DirtyBackgroundMode) {
        painter.setBackgroundMode(step.backgroundMode);
    }
    if (dirty & QPaintEngine::DirtyFont) {
        painter.setFont(step.font);
    }
    if (dirty & QPaintEngine::DirtyTransform) {
        // Replaces the painter's transform instead of adding to it, so a scale the caller set
        // before replay is lost at the first recorded state, which has all flags set.
        painter.setTransform(step.transform);
    }
    if (dirty & QPaintEngine::DirtyHints) {
        // setRenderHints only switches the named hints, so all are cleared first; otherwise a hint
        // that the recorded state had dropped would stay on.
        painter.setRenderHints(~QPainter::RenderHints(), false);
        painter.setRenderHints(step.hints, true);
    }
    if (dirty & QPaintEngine::DirtyCompositionMode) {
        painter.setCompositionMode(step.composition);
    }
    if (dirty & QPaintEngine::DirtyOpacity) {
        painter.setOpacity(step.opacity);
    }
    // The clip must follow the transform above, since setClipPath reads its path through the
    // transform then in force.
    if (dirty & ClipFlags) {
        if (step.clipping) {
            // The recorded path is in the recorded transform's coordinates.
            painter.setClipPath(step.clip);
        } else {
            painter.setClipping(false);
        }
    }
}

} // namespace

// Plays the steps in order, leaving the painter in the last recorded state.
void PaintRecording::replay(QPainter& painter, const std::function<bool()>& newPage) const {
    for (const PaintStep& step : steps_) {
        switch (step.kind) {
        case Kind::State:
            ApplyState(painter, step);
            break;
        case Kind::Lines:
            painter.drawLines(step.lines);
            break;
        case Kind::Polyline:
            painter.drawPolyline(step.points);
            break;
        case Kind::Polygon:
            painter.drawPolygon(step.points, step.fill);
            break;
        case Kind::Rects:
            painter.drawRects(step.rects);
            break;
        case Kind::Points:
            painter.drawPoints(step.points);
            break;
        case Kind::Text:
            painter.drawText(step.origin, step.text);
            break;
        case Kind::Image:
            painter.drawImage(step.target, step.image, step.source);
            break;
        case Kind::NewPage:
            // Without a callback the page marks are passed over and all pages land on one surface;
            // a callback that returns false ends the playback there.
            if (newPage && !newPage()) {
                return;
            }
            break;
        }
    }
}

// To be called between the drawing of two pages, as the mark goes at the current end of the list.
void PaintRecording::newPage() {
    steps_.emplace_back().kind = Kind::NewPage;
}

// Counts steps, not shapes: one drawLines call with ten lines is a single Lines step.
int PaintRecording::count(PaintStep::Kind kind) const {
    return static_cast<int>(std::count_if(
        steps_.begin(), steps_.end(), [kind](const PaintStep& step) { return step.kind == kind; }));
}

// The metrics are read once, so a later change to the model, such as a resize, does not reach this
// device.
RecordingDevice::RecordingDevice(const QPaintDevice& like)
    : engine_(std::make_unique<RecordingEngine>(recording_, TypeToTell(like))),
      width_(like.width()), height_(like.height()), widthMM_(like.widthMM()),
      heightMM_(like.heightMM()), dpiX_(like.logicalDpiX()), dpiY_(like.logicalDpiY()),
      physicalDpiX_(like.physicalDpiX()), physicalDpiY_(like.physicalDpiY()), depth_(like.depth()),
      ratio_(like.devicePixelRatio()) {}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const {
    return engine_.get();
}

// QPaintDevice's width(), logicalDpiX() and the like get their answers from here, which is how
// painters and drawing code see the model's measures.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        return widthMM_;
    case PdmHeightMM:
        return heightMM_;
    case PdmNumColors:
        // A depth of 8 gives 256 colours and 24 gives 16777216. From 32 on the count does not fit
        // an int, and the cap of 30 keeps the shift for 31 from overflowing.
        return depth_ >= 32 ? INT_MAX : 1 << std::min(depth_, 30);
    case PdmDepth:
        return depth_;
    case PdmDpiX:
        return dpiX_;
    case PdmDpiY:
        return dpiY_;
    case PdmPhysicalDpiX:
        return physicalDpiX_;
    case PdmPhysicalDpiY:
        return physicalDpiY_;
    case PdmDevicePixelRatio:
        // Whole numbers only: a ratio of 1.5 gives 1 here, and the scaled metric below carries the
        // fraction.
        return static_cast<int>(ratio_);
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(ratio_ * devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace wavelon::bench
