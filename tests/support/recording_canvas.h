// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/canvas_objects.h"
#include "platform/image_canvas.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wavelon::test {

// What was selected and set on the canvas when a call was made.
struct CanvasState {
    CanvasObject penObject;
    CanvasObject brushObject;
    CanvasObject fontObject;
    PenSpec pen;
    BrushSpec brush;
    LogFont font;
    uint16_t textAlign = gdi::TA_LEFT | gdi::TA_TOP;
    gdi::BkMode bkMode = gdi::OPAQUE;
    ColorRef textColour = 0x000000;
    ColorRef bkColour = 0xFFFFFF;
    CanvasPoint origin;
};

// One call on the canvas, queries included.
struct CanvasCall {
    std::string name;                // the operation, e.g. "LineTo"
    std::vector<int32_t> args;       // its integer arguments in order
    std::string text;                // TextOut, GetTextExtent
    std::vector<CanvasPoint> points; // Polyline's points; LineTo's start and end
    CanvasObject object;             // the object selected, deleted, filled with or created
    LogFont font;                    // CreateFontIndirect
    bool result = true;              // DeleteObject's answer; SelectObject: the object was known
    CanvasState state;               // before the call
    // e.g. "LineTo(134, -200)", "TextOut(12, 40, \"Mon\")".
    std::string str() const;
};

// A canvas that draws nothing and records every call in order, so that a
// test can assert coordinates and the order of calls exactly.
//
// Its fonts have simple fixed metrics: a font asked for with lfHeight h
// (the sign ignored, 0 giving 16) and lfWidth w (0 giving h div 2) has
// tmHeight h, tmAveCharWidth w, tmMaxCharWidth 2w, tmInternalLeading and
// tmDescent h div 4, tmAscent h - h div 4 and tmExternalLeading h div 8; a
// text's extent is (characters × w, h). The stock fonts are 16 high and 8
// wide. Device caps default to a 640 × 480 colour screen at 96 dots per
// inch; system colours are white window, black text, 0xC0C0C0 button face
// and 0xC8C8C8 scroll bar.
class RecordingCanvas final : public ImageCanvas {
public:
    RecordingCanvas();

    static TextMetrics MetricsOf(const LogFont& font);

    void setDeviceCap(gdi::DeviceCap cap, int32_t value) { caps_[cap] = value; }

    const std::vector<CanvasCall>& calls() const { return calls_; }
    std::vector<CanvasCall> callsNamed(std::string_view name) const;
    // str() of every call, in order.
    std::vector<std::string> log() const;
    void clear() { calls_.clear(); }

    // Created objects not yet deleted.
    int liveObjectCount() const { return objects_.liveCount(); }
    const CanvasState& state() const { return state_; }
    CanvasPoint position() const { return position_; }

    gdi::MapMode SetMapMode(gdi::MapMode mode) override;
    CanvasPoint SetViewportOrg(int32_t x, int32_t y) override;
    using Canvas::DPtoLP;
    void DPtoLP(std::span<CanvasPoint> points) const override;
    int32_t GetDeviceCaps(gdi::DeviceCap cap) const override;
    ColorRef GetSysColor(gdi::SysColor index) const override;

    CanvasObject CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) override;
    CanvasObject CreateSolidBrush(ColorRef colour) override;
    CanvasObject CreateFontIndirect(const LogFont& font) override;
    CanvasObject SelectObject(CanvasObject object) override;
    bool DeleteObject(CanvasObject object) override;

    TextMetrics GetTextMetrics() const override;
    CanvasSize GetTextExtent(std::string_view text) const override;

    void MoveTo(int32_t x, int32_t y) override;
    void LineTo(int32_t x, int32_t y) override;
    void Polyline(std::span<const CanvasPoint> points) override;
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void FillRect(const CanvasRect& rect, CanvasObject brush) override;

    uint16_t SetTextAlign(uint16_t flags) override;
    gdi::BkMode SetBkMode(gdi::BkMode mode) override;
    ColorRef SetBkColor(ColorRef colour) override;
    ColorRef SetTextColor(ColorRef colour) override;
    void TextOut(int32_t x, int32_t y, std::string_view text) override;

    using ImageCanvas::BitBlt;
    void BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QImage& source,
                int32_t sourceX, int32_t sourceY) override;

private:
    CanvasCall& record(std::string name, std::vector<int32_t> args = {}) const;
    void refreshSelection();

    mutable std::vector<CanvasCall> calls_;
    CanvasObjects objects_;
    CanvasState state_;
    CanvasPoint position_;
    std::map<gdi::DeviceCap, int32_t> caps_ = {{gdi::HORZRES, 640},
                                               {gdi::VERTRES, 480},
                                               {gdi::PLANES, 4},
                                               {gdi::LOGPIXELSX, 96},
                                               {gdi::LOGPIXELSY, 96}};
};

} // namespace wavelon::test
