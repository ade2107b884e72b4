// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recording_canvas.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <utility>

namespace wavelon::test {

namespace {

// Stands in for a drawing surface in tests: each operation appends an entry to calls_ through
// record(), which copies state_ into it, and only then changes state_ or position_ where the
// operation calls for it. An entry thus shows the settings in force when the call came, and a
// change is seen from the next call on. Text sizes are worked out from the selected font's numbers
// instead of real glyphs, and device caps come from a table. Tests read the entries back whole, by
// name or as lines of text.
int32_t CharacterCount(std::string_view text) {
    // Every byte but UTF-8 continuation bytes starts a character.
    return static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // "é" is the bytes C3 A9: C3 counts, A9 masks to 80 and does not, so the text is one
        // character long.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

const char* KindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Pen:
        return "Pen";
    case ObjectKind::Brush:
        return "Brush";
    case ObjectKind::Font:
        return "Font";
    case ObjectKind::None:
        break;
    }
    return "None";
}

} // namespace

std::string CanvasCall::str() const {
    std::ostringstream out;
    out << name << '(';
    const char* separator = "";
    for (const int32_t arg : args) {
        out << separator << arg;
        separator = ", ";
    }
    // The text is shown for these two calls only; CreateFontIndirect also fills it, with the face
    // name, which stays out of the line. An empty text still appears, as "".
    if (name == "TextOut" || name == "GetTextExtent") {
        out << separator << '"' << text << '"';
    }
    if (name == "Polyline") {
        out << separator << points.size() << " points";
    }
    if (object) {
        out << separator << KindName(object.kind) << '#' << object.id;
    }
    out << ')';
    return out.str();
}

RecordingCanvas::RecordingCanvas() {
    refreshSelection();
}

TextMetrics RecordingCanvas::MetricsOf(const LogFont& font) {
    // A height of -13 with width 0 gives height 13, width 6, descent 3, ascent 10, internal
    // leading 3, external leading 1 and maximum width 12. Ascent is the remainder, so ascent and
    // descent always add up to the height.
    const int32_t height = font.lfHeight == 0 ? 16 : std::abs(font.lfHeight);
    const int32_t width = font.lfWidth > 0 ? font.lfWidth : height / 2;
    TextMetrics metrics;
    metrics.tmHeight = height;
    metrics.tmDescent = height / 4;
    metrics.tmAscent = height - metrics.tmDescent;
    metrics.tmInternalLeading = height / 4;
    metrics.tmExternalLeading = height / 8;
    metrics.tmAveCharWidth = width;
    metrics.tmMaxCharWidth = 2 * width;
    return metrics;
}

// Appends an entry and returns it for the caller to complete with text, points, object or result.
// The reference points into calls_, so it must be used before the next record(), which may move
// the entries. Callers record before they touch state_, or the entry would show the state after
// the call.
CanvasCall& RecordingCanvas::record(std::string name, std::vector<int32_t> args) const {
    CanvasCall& call = calls_.emplace_back();
    call.name = std::move(name);
    call.args = std::move(args);
    call.state = state_;
    return call;
}

std::vector<CanvasCall> RecordingCanvas::callsNamed(std::string_view name) const {
    std::vector<CanvasCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [name](const CanvasCall& call) { return call.name == name; });
    return found;
}

std::vector<std::string> RecordingCanvas::log() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const CanvasCall& call : calls_) {
        lines.push_back(call.str());
    }
    return lines;
}

// Copies the current selection out of objects_ into state_, which is what entries and text
// measuring read. It has to run after every change of selection, and once at construction so that
// the first entry already shows the initial objects.
void RecordingCanvas::refreshSelection() {
    state_.penObject = objects_.selected(ObjectKind::Pen);
    state_.brushObject = objects_.selected(ObjectKind::Brush);
    state_.fontObject = objects_.selected(ObjectKind::Font);
    state_.pen = objects_.selectedPen();
    state_.brush = objects_.selectedBrush();
    state_.font = objects_.selectedFont();
}

// The mode is recorded but not kept: the answer is MM_TEXT whatever was set before, and DPtoLP
// does not depend on it.
gdi::MapMode RecordingCanvas::SetMapMode(gdi::MapMode mode) {
    record("SetMapMode", {mode});
    return gdi::MM_TEXT;
}

CanvasPoint RecordingCanvas::SetViewportOrg(int32_t x, int32_t y) {
    record("SetViewportOrg", {x, y});
    return std::exchange(state_.origin, CanvasPoint{x, y});
}

// Changes the points in place but records them as they came in, as x, y pairs. With the origin at
// (10, 20), the point (15, 50) is recorded as 15, 50 and becomes (5, 30).
void RecordingCanvas::DPtoLP(std::span<CanvasPoint> points) const {
    CanvasCall& call = record("DPtoLP");
    for (CanvasPoint& point : points) {
        call.args.push_back(point.x);
        call.args.push_back(point.y);
        point.x -= state_.origin.x;
        point.y -= state_.origin.y;
    }
}

int32_t RecordingCanvas::GetDeviceCaps(gdi::DeviceCap cap) const {
    record("GetDeviceCaps", {cap});
    // Uses find() because this method is const and operator[] would insert; a cap nobody set
    // answers 0.
    const auto found = caps_.find(cap);
    return found == caps_.end() ? 0 : found->second;
}

ColorRef RecordingCanvas::GetSysColor(gdi::SysColor index) const {
    record("GetSysColor", {index});
    switch (index) {
    case gdi::COLOR_WINDOW:
        return 0xFFFFFF;
    case gdi::COLOR_WINDOWTEXT:
        return 0x000000;
    case gdi::COLOR_BTNFACE:
        return 0xC0C0C0;
    case gdi::COLOR_SCROLLBAR:
        return 0xC8C8C8;
    }
    return 0;
}

CanvasObject RecordingCanvas::CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) {
    // Colours are recorded as plain integers and so appear in decimal in str(): 0xC0C0C0 reads
    // 12632256.
    CanvasCall& call = record("CreatePen", {style, width, static_cast<int32_t>(colour)});
    call.object = objects_.addPen(PenSpec{style, width, colour});
    return call.object;
}

CanvasObject RecordingCanvas::CreateSolidBrush(ColorRef colour) {
    CanvasCall& call = record("CreateSolidBrush", {static_cast<int32_t>(colour)});
    call.object = objects_.addBrush(BrushSpec{false, colour});
    return call.object;
}

CanvasObject RecordingCanvas::CreateFontIndirect(const LogFont& font) {
    CanvasCall& call =
        record("CreateFontIndirect", {font.lfHeight, font.lfWidth, font.lfPitchAndFamily});
    call.font = font;
    call.text = font.lfFaceName;
    call.object = objects_.addFont(font);
    return call.object;
}

CanvasObject RecordingCanvas::SelectObject(CanvasObject object) {
    CanvasCall& call = record("SelectObject");
    call.object = object;
    // The entry was recorded before this, so its state still names the previous object, while its
    // object field names the new one.
    const CanvasObject previous = objects_.select(object);
    call.result = static_cast<bool>(previous);
    refreshSelection();
    return previous;
}

bool RecordingCanvas::DeleteObject(CanvasObject object) {
    CanvasCall& call = record("DeleteObject");
    call.object = object;
    call.result = objects_.remove(object);
    return call.result;
}

TextMetrics RecordingCanvas::GetTextMetrics() const {
    record("GetTextMetrics");
    return MetricsOf(state_.font);
}

CanvasSize RecordingCanvas::GetTextExtent(std::string_view text) const {
    // With a font 16 high and 8 wide, "Mon" measures 24 by 16.
    record("GetTextExtent").text = std::string(text);
    const TextMetrics metrics = MetricsOf(state_.font);
    return CanvasSize{CharacterCount(text) * metrics.tmAveCharWidth, metrics.tmHeight};
}

void RecordingCanvas::MoveTo(int32_t x, int32_t y) {
    record("MoveTo", {x, y});
    position_ = CanvasPoint{x, y};
}

void RecordingCanvas::LineTo(int32_t x, int32_t y) {
    // The start point is read from position_ here, so position_ may move only afterwards;
    // consecutive lines then join end to start. Polyline, by contrast, leaves position_ alone.
    record("LineTo", {x, y}).points = {position_, CanvasPoint{x, y}};
    position_ = CanvasPoint{x, y};
}

void RecordingCanvas::Polyline(std::span<const CanvasPoint> points) {
    record("Polyline").points.assign(points.begin(), points.end());
}

void RecordingCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    record("Rectangle", {left, top, right, bottom});
}

void RecordingCanvas::FillRect(const CanvasRect& rect, CanvasObject brush) {
    record("FillRect", {rect.left, rect.top, rect.right, rect.bottom}).object = brush;
}

uint16_t RecordingCanvas::SetTextAlign(uint16_t flags) {
    record("SetTextAlign", {flags});
    // exchange() returns the old value while storing the new one, so a caller can restore the
    // setting later. The other text setters work the same way.
    return std::exchange(state_.textAlign, flags);
}

gdi::BkMode RecordingCanvas::SetBkMode(gdi::BkMode mode) {
    record("SetBkMode", {mode});
    return std::exchange(state_.bkMode, mode);
}

ColorRef RecordingCanvas::SetBkColor(ColorRef colour) {
    record("SetBkColor", {static_cast<int32_t>(colour)});
    return std::exchange(state_.bkColour, colour);
}

ColorRef RecordingCanvas::SetTextColor(ColorRef colour) {
    record("SetTextColor", {static_cast<int32_t>(colour)});
    return std::exchange(state_.textColour, colour);
}

void RecordingCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    record("TextOut", {x, y}).text = std::string(text);
}

void RecordingCanvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height,
                             const QImage& source, int32_t sourceX, int32_t sourceY) {
    // Only the numbers are kept, ending with the source image's own size; its pixels are not.
    record("BitBlt", {x, y, width, height, sourceX, sourceY, source.width(), source.height()});
}

} // namespace wavelon::test
