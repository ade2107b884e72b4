// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/canvas_objects.h"
#include "platform/font_cache.h"
#include "platform/image_canvas.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QPoint>
#include <QTransform>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace wavelon {

// A Canvas over a QPainter, whatever it paints on: a widget, an image or a
// printer. Thin lines are one unit wide, never antialiased, and leave out
// their end point; a font is chosen so that its cell height and average character
// width come as close as the installed faces allow to what was asked for,
// and the metrics reported are those of the font actually used.
class QtCanvas final : public ImageCanvas {
public:
    // `painter` must be active; the font it holds now is SYSTEM_FONT. The
    // painter's state is restored when the canvas goes. Pens are as wide as
    // at 1x magnified by `devicePixelsPerUnit`, by default the device's own
    // pixel ratio; a caller that scales the painter itself names its scale.
    explicit QtCanvas(QPainter& painter, const QPalette& palette = QGuiApplication::palette(),
                      std::optional<double> devicePixelsPerUnit = std::nullopt);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // For what the paint device cannot tell, such as whether a printer
    // prints in colour (PLANES).
    void overrideDeviceCap(gdi::DeviceCap cap, int32_t value);
    // Created objects not yet deleted.
    int liveObjectCount() const { return objects_.liveCount(); }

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
    // SYSTEM_FONT's tmHeight - tmInternalLeading, for what needs nothing
    // else of it.
    int32_t systemCharacterHeight() const;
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

    using MatchedFont = wavelon::MatchedFont;

private:
    const CachedFont& selectedFont() const;
    const CachedFont& stockFont(gdi::StockObject stock) const;
    int advanceOf(const CachedFont& font, const QString& text) const;
    void drawScaledText(QPoint baselineStart, const QString& text, const CachedFont& font);
    void applyPen();
    void leaveText();
    void applyTransform();

    QPainter& painter_;
    QPalette palette_;
    double devicePixelsPerUnit_ = 1;
    double lineOffset_ = 0; // added to thin lines' points (PenGeometry)
    QTransform baseTransform_;
    QFont systemFont_;
    CanvasObjects objects_;
    // By object id. The stock fonts are matched when first used.
    mutable std::map<int32_t, std::shared_ptr<const CachedFont>> fonts_;
    // The font the painter holds, set when text is drawn.
    const CachedFont* painterFont_ = nullptr;
    // The painter draws text: transparent, with the text colour as its pen.
    bool drawingText_ = false;
    ColorRef textPenColour_ = 0;
    std::map<gdi::DeviceCap, int32_t> capOverrides_;
    CanvasPoint origin_;
    CanvasPoint position_;
    uint16_t textAlign_ = gdi::TA_LEFT | gdi::TA_TOP;
    gdi::BkMode bkMode_ = gdi::OPAQUE;
    ColorRef bkColour_ = 0xFFFFFF;
    ColorRef textColour_ = 0x000000;
};

} // namespace wavelon
