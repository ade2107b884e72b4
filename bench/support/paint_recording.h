// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A paint device that keeps every call QPainter hands its paint engine, and
// plays the calls back on any other painter. What a drawing routine costs on
// top of Qt is its own time against the playback of what it asked of Qt.

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <functional>
#include <memory>
#include <vector>

namespace wavelon::bench {

// One call as the engine received it, in the painter's own coordinates.
struct PaintStep {
    enum class Kind { State, Lines, Polyline, Polygon, Rects, Points, Text, Image, NewPage };
    Kind kind = Kind::State;
    // Kind::State: which parts of the state changed.
    int dirty = 0;
    // Kind::State: the painter's whole state after the change.
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QFont font;
    QTransform transform;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    qreal opacity = 1;
    bool clipping = false;
    QPainterPath clip;
    // The drawing kinds.
    QList<QLineF> lines;
    QPolygonF points; // polyline, polygon or points
    Qt::FillRule fill = Qt::OddEvenFill;
    QList<QRectF> rects;
    QPointF origin; // text: the baseline's start
    QString text;
    QRectF target; // image
    QImage image;
    QRectF source;
};

class PaintRecording {
public:
    // Calls `newPage` where the recorded drawing began a new page; false
    // from it ends the playback.
    void replay(QPainter& painter, const std::function<bool()>& newPage = {}) const;
    // Marks the start of the next page.
    void newPage();

    const std::vector<PaintStep>& steps() const { return steps_; }
    int count(PaintStep::Kind kind) const;
    std::vector<PaintStep>& mutableSteps() { return steps_; }

private:
    std::vector<PaintStep> steps_;
};

// Answers every metric as `like` does, so fonts and measures come out as
// they would there; its engine tells the type of an SVG or PDF engine.
class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(const QPaintDevice& like);
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    PaintRecording& recording() { return recording_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    PaintRecording recording_;
    std::unique_ptr<QPaintEngine> engine_;
    int width_, height_, widthMM_, heightMM_, dpiX_, dpiY_, physicalDpiX_, physicalDpiY_, depth_;
    qreal ratio_;
};

} // namespace wavelon::bench
