// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_canvas.h"

#include "model/pen_geometry.h"
#include "platform/font_match.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace wavelon {

namespace {

QColor ToQColor(ColorRef colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

ColorRef ToColorRef(const QColor& colour) {
    return MakeColorRef(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
                        static_cast<uint8_t>(colour.blue()));
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Dash patterns of the classic display drivers, in pixels.
const std::map<gdi::PenStyle, QList<qreal>> DashPatterns = {
    {gdi::PS_DASH, {18, 6}},
    {gdi::PS_DOT, {3, 3}},
    {gdi::PS_DASHDOT, {9, 6, 3, 6}},
};

QPen ToQPen(const PenSpec& wanted, double devicePixelsPerUnit) {
    if (wanted.style == gdi::PS_NULL) {
        return QPen(Qt::NoPen);
    }
    QPen pen(ToQColor(wanted.colour));
    const PenGeometry geometry = PenGeometryFor(wanted.width, devicePixelsPerUnit);
    if (wanted.width <= 1) {
        if (geometry.cosmetic) {
            pen.setWidth(1);
            pen.setCosmetic(true);
            // Both ends are drawn; the canvas pulls the end point back itself.
            pen.setCapStyle(Qt::SquareCap);
        } else {
            // One unit wide, magnified with everything else; square
            // corners, as the one-pixel line has.
            pen.setWidthF(geometry.deviceWidth / devicePixelsPerUnit);
            pen.setJoinStyle(Qt::MiterJoin);
            // The canvas places the ends itself (HalfPixelBack); a cap
            // would lengthen every dash.
            pen.setCapStyle(Qt::FlatCap);
        }
        // Dashes are counted in pen widths, so they grow with the pen.
        if (const auto dashes = DashPatterns.find(wanted.style); dashes != DashPatterns.end()) {
            pen.setDashPattern(dashes->second);
        }
    } else {
        // Wide pens draw solid whatever their style, with round ends.
        pen.setWidth(wanted.width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

// (to.x, to.y) moved one pixel back toward `from` along the line's longer
// axis, so that a line drawn with both ends included stops short of `to`.
QPointF OnePixelShort(const CanvasPoint& from, const CanvasPoint& to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    return QPointF(to.x - dx / steps, to.y - dy / steps);
}

// A point of a magnified thin line: its pixel's middle (`offset`), moved
// half a pixel back along the line's longer axis, so that a line from `from`
// to `to` with flat ends covers the pixels from `from` up to `to`.
QPointF HalfPixelBack(const CanvasPoint& point, const CanvasPoint& from, const CanvasPoint& to,
                      double offset) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    return QPointF(point.x + offset - dx / steps / 2, point.y + offset - dy / steps / 2);
}

int32_t DefaultPlanes(QPaintDevice* device) {
    if (device->devType() == QInternal::Image) {
        const auto* image = static_cast<const QImage*>(device);
        const auto model = image->pixelFormat().colorModel();
        const bool monochrome =
            image->depth() == 1 || model == QPixelFormat::Grayscale || model == QPixelFormat::Alpha;
        return monochrome ? 1 : 4;
    }
    // A printer's colour is said by the print document (overrideDeviceCap),
    // which knows the printer: asking QPrinter here would load Qt Print
    // Support, and with it Widgets, wherever a picture is drawn.
    return device->depth() > 1 ? 4 : 1;
}

// Which palette entry stands for each system colour.
const std::map<gdi::SysColor, QPalette::ColorRole> SysColorRoles = {
    {gdi::COLOR_SCROLLBAR, QPalette::Button},
    {gdi::COLOR_WINDOW, QPalette::Base},
    {gdi::COLOR_WINDOWTEXT, QPalette::Text},
    {gdi::COLOR_BTNFACE, QPalette::Button},
};

// The ratio of what the painter really paints on: a widget painted into
// another device (QWidget::render) paints at that device's ratio.
double DevicePixelRatioOf(const QPainter& painter) {
    if (const QPaintEngine* engine = painter.paintEngine()) {
        if (const QPaintDevice* target = engine->paintDevice()) {
            return target->devicePixelRatioF();
        }
    }
    return painter.device()->devicePixelRatioF();
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, const QPalette& palette,
                   std::optional<double> devicePixelsPerUnit)
    : painter_(painter), palette_(palette),
      devicePixelsPerUnit_(devicePixelsPerUnit.value_or(DevicePixelRatioOf(painter))),
      lineOffset_(PenGeometryFor(1, devicePixelsPerUnit_).offset) {
    painter_.save();
    baseTransform_ = painter_.transform();
    systemFont_ = painter_.font();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(ToQColor(bkColour_));
    applyPen();
}

QtCanvas::~QtCanvas() {
    painter_.restore();
}

void QtCanvas::overrideDeviceCap(gdi::DeviceCap cap, int32_t value) {
    capOverrides_[cap] = value;
}

gdi::MapMode QtCanvas::SetMapMode(gdi::MapMode) {
    return gdi::MM_TEXT;
}

CanvasPoint QtCanvas::SetViewportOrg(int32_t x, int32_t y) {
    const CanvasPoint previous = std::exchange(origin_, CanvasPoint{x, y});
    applyTransform();
    return previous;
}

void QtCanvas::applyTransform() {
    painter_.setTransform(QTransform::fromTranslate(origin_.x, origin_.y) * baseTransform_);
}

void QtCanvas::DPtoLP(std::span<CanvasPoint> points) const {
    for (CanvasPoint& point : points) {
        point.x -= origin_.x;
        point.y -= origin_.y;
    }
}

int32_t QtCanvas::GetDeviceCaps(gdi::DeviceCap cap) const {
    if (const auto found = capOverrides_.find(cap); found != capOverrides_.end()) {
        return found->second;
    }
    QPaintDevice* device = painter_.device();
    switch (cap) {
    case gdi::HORZRES:
        return device->width();
    case gdi::VERTRES:
        return device->height();
    case gdi::LOGPIXELSX:
        return device->logicalDpiX();
    case gdi::LOGPIXELSY:
        return device->logicalDpiY();
    case gdi::PLANES:
        return DefaultPlanes(device);
    }
    return 0;
}

ColorRef QtCanvas::GetSysColor(gdi::SysColor index) const {
    const auto role = SysColorRoles.find(index);
    return role == SysColorRoles.end() ? 0 : ToColorRef(palette_.color(role->second));
}

CanvasObject QtCanvas::CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) {
    return objects_.addPen(PenSpec{style, width, colour});
}

CanvasObject QtCanvas::CreateSolidBrush(ColorRef colour) {
    return objects_.addBrush(BrushSpec{false, colour});
}

CanvasObject QtCanvas::CreateFontIndirect(const LogFont& font) {
    const CanvasObject handle = objects_.addFont(font);
    fonts_[handle.id] = MatchedFontFor(font, systemFont_, painter_.device());
    return handle;
}

CanvasObject QtCanvas::SelectObject(CanvasObject object) {
    const CanvasObject previous = objects_.select(object);
    if (previous) {
        if (object.kind == ObjectKind::Pen) {
            applyPen();
        }
    }
    return previous;
}

bool QtCanvas::DeleteObject(CanvasObject object) {
    if (!objects_.remove(object)) {
        return false;
    }
    if (object.kind == ObjectKind::Font) {
        fonts_.erase(object.id);
    }
    return true;
}

const CachedFont& QtCanvas::selectedFont() const {
    const int32_t id = objects_.selected(ObjectKind::Font).id;
    if (const auto found = fonts_.find(id); found != fonts_.end()) {
        return *found->second;
    }
    return stockFont(id == StockHandle(gdi::SYSTEM_FIXED_FONT).id ? gdi::SYSTEM_FIXED_FONT
                                                                  : gdi::SYSTEM_FONT);
}

const CachedFont& QtCanvas::stockFont(gdi::StockObject stock) const {
    const QFont base = stock == gdi::SYSTEM_FONT
                           ? systemFont_
                           : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto& font = fonts_[StockHandle(stock).id];
    font = MatchedFontFor(LogFont{}, base, painter_.device());
    return *font;
}

int32_t QtCanvas::systemCharacterHeight() const {
    const TextMetrics& metrics = stockFont(gdi::SYSTEM_FONT).metrics();
    return metrics.tmHeight - metrics.tmInternalLeading;
}

int QtCanvas::advanceOf(const CachedFont& font, const QString& text) const {
    return font.advanceOf(
        text, [&] { return QFontMetrics(font.font(), painter_.device()).horizontalAdvance(text); });
}

void QtCanvas::applyPen() {
    painter_.setPen(ToQPen(objects_.selectedPen(), devicePixelsPerUnit_));
    if (drawingText_) {
        painter_.setBackgroundMode(bkMode_ == gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        drawingText_ = false;
    }
}

// Lines after text: the selected pen and background mode again.
void QtCanvas::leaveText() {
    if (drawingText_) {
        applyPen();
    }
}

TextMetrics QtCanvas::GetTextMetrics() const {
    return selectedFont().metrics();
}

CanvasSize QtCanvas::GetTextExtent(std::string_view text) const {
    const CachedFont& font = selectedFont();
    return CanvasSize{advanceOf(font, ToQString(text)), font.metrics().tmHeight};
}

void QtCanvas::MoveTo(int32_t x, int32_t y) {
    position_ = CanvasPoint{x, y};
}

void QtCanvas::LineTo(int32_t x, int32_t y) {
    leaveText();
    const CanvasPoint from = std::exchange(position_, CanvasPoint{x, y});
    if (from == position_ || objects_.selectedPen().style == gdi::PS_NULL) {
        return;
    }
    if (objects_.selectedPen().width > 1) {
        painter_.drawLine(QLineF(from.x, from.y, x, y));
        return;
    }
    if (lineOffset_ != 0) {
        painter_.drawLine(QLineF(HalfPixelBack(from, from, position_, lineOffset_),
                                 HalfPixelBack(position_, from, position_, lineOffset_)));
        return;
    }
    const QPointF start(from.x, from.y);
    const QPointF end = OnePixelShort(from, position_);
    if (end == start) {
        painter_.drawPoint(start); // Qt draws no line of length 0
    } else {
        painter_.drawLine(QLineF(start, end));
    }
}

void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
    if (points.size() < 2 || objects_.selectedPen().style == gdi::PS_NULL) {
        return;
    }
    leaveText();
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    const bool thin = objects_.selectedPen().width <= 1;
    const bool magnified = thin && lineOffset_ != 0;
    for (const CanvasPoint& point : points) {
        polygon.append(magnified ? QPointF(point.x + lineOffset_, point.y + lineOffset_)
                                 : QPointF(point.x, point.y));
    }
    const CanvasPoint& last = points.back();
    const CanvasPoint& beforeLast = points[points.size() - 2];
    if (magnified) {
        if (!(points[0] == points[1])) {
            polygon.front() = HalfPixelBack(points[0], points[0], points[1], lineOffset_);
        }
        if (!(last == beforeLast)) {
            polygon.back() = HalfPixelBack(last, beforeLast, last, lineOffset_);
        }
    } else if (thin && !(last == beforeLast)) {
        polygon.back() = OnePixelShort(beforeLast, last);
    }
    if (polygon.size() == 2 && polygon[0] == polygon[1]) {
        painter_.drawPoint(polygon[0]);
        return;
    }
    painter_.drawPolyline(polygon);
}

void QtCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    leaveText();
    const PenSpec& pen = objects_.selectedPen();
    const BrushSpec& brush = objects_.selectedBrush();
    if (pen.style == gdi::PS_NULL) {
        // Without an outline the inside ends where the outline would begin.
        if (!brush.hollow && right - left > 1 && bottom - top > 1) {
            painter_.fillRect(QRect(left, top, right - left - 1, bottom - top - 1),
                              ToQColor(brush.colour));
        }
        return;
    }
    if (right - left < 1 || bottom - top < 1) {
        return;
    }
    if (!brush.hollow && right - left > 2 && bottom - top > 2) {
        painter_.fillRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2),
                          ToQColor(brush.colour));
    }
    painter_.setBrush(Qt::NoBrush);
    // A stroked QRect covers one pixel more than its size: left .. right - 1.
    if (pen.width <= 1 && lineOffset_ != 0) {
        painter_.drawRect(
            QRectF(left + lineOffset_, top + lineOffset_, right - left - 1, bottom - top - 1));
    } else {
        painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    }
}

void QtCanvas::FillRect(const CanvasRect& rect, CanvasObject brush) {
    if (!objects_.alive(brush) || brush.kind != ObjectKind::Brush) {
        return;
    }
    const BrushSpec& fill = objects_.brush(brush);
    if (!fill.hollow && rect.right > rect.left && rect.bottom > rect.top) {
        painter_.fillRect(
            QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
            ToQColor(fill.colour));
    }
}

uint16_t QtCanvas::SetTextAlign(uint16_t flags) {
    return std::exchange(textAlign_, flags);
}

gdi::BkMode QtCanvas::SetBkMode(gdi::BkMode mode) {
    if (!drawingText_) {
        painter_.setBackgroundMode(mode == gdi::OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    }
    return std::exchange(bkMode_, mode);
}

ColorRef QtCanvas::SetBkColor(ColorRef colour) {
    painter_.setBackground(ToQColor(colour));
    return std::exchange(bkColour_, colour);
}

ColorRef QtCanvas::SetTextColor(ColorRef colour) {
    return std::exchange(textColour_, colour);
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    const QString string = ToQString(text);
    const CachedFont& font = selectedFont();
    const TextMetrics& metrics = font.metrics();
    const uint16_t horizontal = textAlign_ & gdi::TA_CENTER;
    // Only a centred or right-aligned text, or one on an opaque background,
    // needs its width.
    const bool measured = horizontal != gdi::TA_LEFT || bkMode_ == gdi::OPAQUE;
    const int width = measured ? advanceOf(font, string) : 0;
    int left = x;
    switch (horizontal) {
    case gdi::TA_CENTER:
        left = x - width / 2;
        break;
    case gdi::TA_RIGHT:
        left = x - width;
        break;
    default:
        break;
    }
    int top = y;
    switch (textAlign_ & gdi::TA_BASELINE) {
    case gdi::TA_BASELINE:
        top = y - metrics.tmAscent;
        break;
    case gdi::TA_BOTTOM:
        top = y - metrics.tmHeight;
        break;
    default:
        break;
    }
    if (bkMode_ == gdi::OPAQUE) {
        painter_.fillRect(QRect(left, top, width, metrics.tmHeight), ToQColor(bkColour_));
    }
    // The painter keeps its text state until the next line, so a run of
    // labels changes it once.
    if (!drawingText_ || textPenColour_ != textColour_) {
        painter_.setBackgroundMode(Qt::TransparentMode);
        painter_.setPen(ToQColor(textColour_));
        drawingText_ = true;
        textPenColour_ = textColour_;
    }
    if (painter_.paintEngine() != nullptr && painter_.paintEngine()->type() == QPaintEngine::SVG) {
        drawScaledText(QPoint(left, top + metrics.tmAscent), string, font);
        return;
    }
    if (painterFont_ != &font) {
        painter_.setFont(font.font());
        painterFont_ = &font;
    }
    painter_.drawText(QPoint(left, top + metrics.tmAscent), string);
}

// An SVG names a font by family and size only: a renderer knows neither the
// stretch nor the face the font matcher chose, nor the advances rounded to
// whole pixels here. So the text goes out in the face actually used,
// unstretched, and is scaled across to the width it has on the screen.
void QtCanvas::drawScaledText(QPoint baselineStart, const QString& text, const CachedFont& font) {
    QFont natural = font.font();
    natural.setFamily(QFontInfo(font.font()).family());
    natural.setStretch(QFont::Unstretched);
    natural.setHintingPreference(QFont::PreferNoHinting);
    const double naturalWidth = QFontMetricsF(natural, painter_.device()).horizontalAdvance(text);
    const int width = advanceOf(font, text);
    painter_.save();
    painter_.translate(baselineStart);
    if (naturalWidth > 0 && width > 0) {
        painter_.scale(width / naturalWidth, 1);
    }
    painter_.setFont(natural);
    painter_.drawText(QPointF(0, 0), text);
    painter_.restore();
    painterFont_ = nullptr;
}

void QtCanvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QImage& source,
                      int32_t sourceX, int32_t sourceY) {
    leaveText();
    painter_.drawImage(QPoint(x, y), source, QRect(sourceX, sourceY, width, height));
}

} // namespace wavelon
