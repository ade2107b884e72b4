// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/image_canvas.h"

#include <QImage>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace wavelon {

// A canvas that keeps what is drawn on it, page by page, to be drawn on
// another canvas later: a print job goes to the printer only once it is
// complete, so a cancelled or failed job prints nothing. Every question
// (device caps, metrics, extents) is answered by `measure`, a canvas with the
// printer's measures, which also holds the objects and the selection.
class SpoolCanvas final : public ImageCanvas {
public:
    explicit SpoolCanvas(Canvas& measure) : measure_(measure) {}

    // Ends the page being drawn; the next drawing starts a new one.
    void endPage();
    // Pages ended so far, and the open one when something was drawn on it.
    size_t pageCount() const;
    // Draws everything on `target`, which must be a fresh canvas. Between two
    // pages `nextPage` is asked to turn the page; when it answers false the
    // replay stops there and the answer is false.
    bool replay(ImageCanvas& target, const std::function<bool()>& nextPage) const;
    // Forgets all pages.
    void discard();

    gdi::MapMode SetMapMode(gdi::MapMode mode) override;
    CanvasPoint SetViewportOrg(int32_t x, int32_t y) override;
    using Canvas::DPtoLP;
    void DPtoLP(std::span<CanvasPoint> points) const override { measure_.DPtoLP(points); }
    int32_t GetDeviceCaps(gdi::DeviceCap cap) const override { return measure_.GetDeviceCaps(cap); }
    ColorRef GetSysColor(gdi::SysColor index) const override { return measure_.GetSysColor(index); }

    CanvasObject CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) override;
    CanvasObject CreateSolidBrush(ColorRef colour) override;
    CanvasObject CreateFontIndirect(const LogFont& font) override;
    CanvasObject SelectObject(CanvasObject object) override;
    bool DeleteObject(CanvasObject object) override;

    TextMetrics GetTextMetrics() const override { return measure_.GetTextMetrics(); }
    CanvasSize GetTextExtent(std::string_view text) const override {
        return measure_.GetTextExtent(text);
    }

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
    struct MapModeOp {
        gdi::MapMode mode;
    };
    struct ViewportOp {
        int32_t x, y;
    };
    struct PenOp {
        CanvasObject made;
        gdi::PenStyle style;
        int32_t width;
        ColorRef colour;
    };
    struct BrushOp {
        CanvasObject made;
        ColorRef colour;
    };
    struct FontOp {
        CanvasObject made;
        LogFont font;
    };
    struct SelectOp {
        CanvasObject object;
    };
    struct DeleteOp {
        CanvasObject object;
    };
    struct MoveOp {
        int32_t x, y;
    };
    struct LineOp {
        int32_t x, y;
    };
    struct PolylineOp {
        std::vector<CanvasPoint> points;
    };
    struct RectangleOp {
        CanvasRect rect;
    };
    struct FillOp {
        CanvasRect rect;
        CanvasObject brush;
    };
    struct AlignOp {
        uint16_t flags;
    };
    struct BkModeOp {
        gdi::BkMode mode;
    };
    struct BkColourOp {
        ColorRef colour;
    };
    struct TextColourOp {
        ColorRef colour;
    };
    struct TextOp {
        int32_t x, y;
        std::string text;
    };
    struct BlitOp {
        int32_t x, y, width, height;
        QImage source;
        int32_t sourceX, sourceY;
    };
    using Op = std::variant<MapModeOp, ViewportOp, PenOp, BrushOp, FontOp, SelectOp, DeleteOp,
                            MoveOp, LineOp, PolylineOp, RectangleOp, FillOp, AlignOp, BkModeOp,
                            BkColourOp, TextColourOp, TextOp, BlitOp>;

    void keep(Op op) { ops_.push_back(std::move(op)); }
    void keepDrawing(Op op);

    Canvas& measure_;
    std::vector<Op> ops_;
    std::vector<size_t> pageEnds_; // the op index each ended page stops at
    bool openPageDrawn_ = false;
};

} // namespace wavelon
