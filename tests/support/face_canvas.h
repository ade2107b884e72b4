// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/image_canvas.h"

#include <string>

namespace wavelon::test {

// Passes every call on to another canvas, but asks for `face` in every font
// created without a face of its own, and may leave out all text, so that a
// drawing can be compared with and without its labels in a face of the
// test's choice.
class FaceCanvas final : public ImageCanvas {
public:
    // `inner` is held by reference and must outlive this canvas. An empty `face` changes no font.
    FaceCanvas(ImageCanvas& inner, std::string face, bool drawText = true)
        : inner_(inner), face_(std::move(face)), drawText_(drawText) {}

    // Mapping state is kept by the inner canvas alone, so it and this one agree on coordinates.
    gdi::MapMode SetMapMode(gdi::MapMode mode) override { return inner_.SetMapMode(mode); }
    CanvasPoint SetViewportOrg(int32_t x, int32_t y) override {
        return inner_.SetViewportOrg(x, y);
    }
    using Canvas::DPtoLP;
    // The using-declaration above keeps the base's other DPtoLP overloads callable, which this
    // override would otherwise hide by name.
    void DPtoLP(std::span<CanvasPoint> points) const override { inner_.DPtoLP(points); }
    int32_t GetDeviceCaps(gdi::DeviceCap cap) const override { return inner_.GetDeviceCaps(cap); }
    ColorRef GetSysColor(gdi::SysColor index) const override { return inner_.GetSysColor(index); }

    // Objects are created, selected and deleted by the inner canvas, so handles made through
    // either canvas can be used with both.
    CanvasObject CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) override {
        return inner_.CreatePen(style, width, colour);
    }
    CanvasObject CreateSolidBrush(ColorRef colour) override {
        return inner_.CreateSolidBrush(colour);
    }
    CanvasObject CreateFontIndirect(const LogFont& font) override {
        LogFont inFace = font;
        // Works on a copy because `font` is const. A font that names a face keeps it; just an
        // empty name is filled in.
        if (inFace.lfFaceName.empty()) {
            inFace.lfFaceName = face_;
        }
        return inner_.CreateFontIndirect(inFace);
    }
    CanvasObject SelectObject(CanvasObject object) override { return inner_.SelectObject(object); }
    bool DeleteObject(CanvasObject object) override { return inner_.DeleteObject(object); }

    // Text is measured with the font selected in the inner canvas, which already has the
    // substituted face, so layouts follow the test's face.
    TextMetrics GetTextMetrics() const override { return inner_.GetTextMetrics(); }
    CanvasSize GetTextExtent(std::string_view text) const override {
        return inner_.GetTextExtent(text);
    }

    void MoveTo(int32_t x, int32_t y) override { inner_.MoveTo(x, y); }
    void LineTo(int32_t x, int32_t y) override { inner_.LineTo(x, y); }
    void Polyline(std::span<const CanvasPoint> points) override { inner_.Polyline(points); }
    void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        inner_.Rectangle(left, top, right, bottom);
    }
    void FillRect(const CanvasRect& rect, CanvasObject brush) override {
        inner_.FillRect(rect, brush);
    }

    uint16_t SetTextAlign(uint16_t flags) override { return inner_.SetTextAlign(flags); }
    gdi::BkMode SetBkMode(gdi::BkMode mode) override { return inner_.SetBkMode(mode); }
    ColorRef SetBkColor(ColorRef colour) override { return inner_.SetBkColor(colour); }
    ColorRef SetTextColor(ColorRef colour) override { return inner_.SetTextColor(colour); }
    void TextOut(int32_t x, int32_t y, std::string_view text) override {
        // Drops just the drawing. Fonts, colours, alignment and text extents still pass through,
        // so the layout stays the same with and without labels.
        if (drawText_) {
            inner_.TextOut(x, y, text);
        }
    }

    using ImageCanvas::BitBlt;
    // Here too the using-declaration is needed, to keep ImageCanvas's other BitBlt overloads from
    // being hidden.
    void BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QImage& source,
                int32_t sourceX, int32_t sourceY) override {
        inner_.BitBlt(x, y, width, height, source, sourceX, sourceY);
    }

private:
    ImageCanvas& inner_;
    std::string face_;
    bool drawText_;
};

} // namespace wavelon::test
