// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wavelon {

// A colour as 0x00BBGGRR.
using ColorRef = uint32_t;

constexpr ColorRef MakeColorRef(uint8_t red, uint8_t green, uint8_t blue) {
    return ColorRef{red} | (ColorRef{green} << 8) | (ColorRef{blue} << 16);
}
constexpr uint8_t RedOf(ColorRef colour) {
    return static_cast<uint8_t>(colour & 0xFF);
}
constexpr uint8_t GreenOf(ColorRef colour) {
    return static_cast<uint8_t>((colour >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(ColorRef colour) {
    return static_cast<uint8_t>((colour >> 16) & 0xFF);
}

struct CanvasPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasSize {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

// Right and bottom lie just outside the rectangle.
struct CanvasRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

// The Windows names of the canvas's modes, indices and flags, in a namespace of
// their own so that short names such as OPAQUE stay out of everyone's way.
namespace gdi {

// One logical unit is one device pixel, y grows downward.
enum MapMode : int32_t { MM_TEXT = 1 };

enum DeviceCap : int32_t {
    HORZRES = 8, // width of the drawable area in pixels
    VERTRES = 10,
    PLANES = 14, // more than 1 on a colour device
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};

enum SysColor : int32_t {
    COLOR_SCROLLBAR = 0,
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
};

enum PenStyle : int32_t {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_NULL = 5,
};

enum BkMode : int32_t { TRANSPARENT = 1, OPAQUE = 2 };

enum StockObject : int32_t {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    BLACK_BRUSH = 4,
    NULL_BRUSH = 5,
    BLACK_PEN = 7,
    NULL_PEN = 8,
    SYSTEM_FONT = 13, // the font a fresh canvas holds
    SYSTEM_FIXED_FONT = 16,
};

// SetTextAlign flags: one horizontal and one vertical choice, or'ed.
inline constexpr uint16_t TA_LEFT = 0;
inline constexpr uint16_t TA_RIGHT = 2;
inline constexpr uint16_t TA_CENTER = 6;
inline constexpr uint16_t TA_TOP = 0;
inline constexpr uint16_t TA_BOTTOM = 8;
inline constexpr uint16_t TA_BASELINE = 24;

// lfPitchAndFamily: pitch in the low bits, family in the high ones.
inline constexpr uint8_t DEFAULT_PITCH = 0x00;
inline constexpr uint8_t FIXED_PITCH = 0x01;
inline constexpr uint8_t VARIABLE_PITCH = 0x02;
inline constexpr uint8_t FF_DONTCARE = 0x00;
inline constexpr uint8_t FF_ROMAN = 0x10;
inline constexpr uint8_t FF_SWISS = 0x20;
inline constexpr uint8_t FF_MODERN = 0x30;

inline constexpr int32_t FW_DONTCARE = 0;
inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_BOLD = 700;

} // namespace gdi

// A font as asked for. Zero in a field means "the default".
struct LogFont {
    int32_t lfHeight = 0; // > 0: cell height; < 0: character height without internal leading
    int32_t lfWidth = 0;  // average character width; 0 keeps the face's own proportions
    int32_t lfWeight = gdi::FW_DONTCARE;
    bool lfItalic = false;
    bool lfUnderline = false;
    uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName; // empty: any face of the family
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// The measures of the selected font, in logical units.
struct TextMetrics {
    int32_t tmHeight = 0; // ascent + descent
    int32_t tmAscent = 0;
    int32_t tmDescent = 0;
    int32_t tmInternalLeading = 0; // room for accents inside tmHeight
    int32_t tmExternalLeading = 0; // extra room the face suggests between lines
    int32_t tmAveCharWidth = 0;
    int32_t tmMaxCharWidth = 0;
    friend bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

enum class ObjectKind : uint8_t { None, Pen, Brush, Font };

// A pen, brush or font that belongs to one canvas. Created objects have
// positive ids, stock objects negative ones; the kind None is "no object".
struct CanvasObject {
    ObjectKind kind = ObjectKind::None;
    int32_t id = 0;
    explicit operator bool() const { return kind != ObjectKind::None; }
    friend bool operator==(const CanvasObject&, const CanvasObject&) = default;
};

constexpr ObjectKind KindOfStock(gdi::StockObject stock) {
    switch (stock) {
    case gdi::WHITE_BRUSH:
    case gdi::LTGRAY_BRUSH:
    case gdi::BLACK_BRUSH:
    case gdi::NULL_BRUSH:
        return ObjectKind::Brush;
    case gdi::BLACK_PEN:
    case gdi::NULL_PEN:
        return ObjectKind::Pen;
    case gdi::SYSTEM_FONT:
    case gdi::SYSTEM_FIXED_FONT:
        return ObjectKind::Font;
    }
    return ObjectKind::None;
}

constexpr CanvasObject StockHandle(gdi::StockObject stock) {
    return CanvasObject{KindOfStock(stock), -1 - static_cast<int32_t>(stock)};
}

// A drawing surface with the operations and meanings of a Windows device
// context, so that one drawing routine serves the window, images and the
// printer (ImageCanvas adds the copying of pictures). A fresh canvas holds BLACK_PEN, WHITE_BRUSH
// and SYSTEM_FONT, text alignment 0, OPAQUE background mode, black text on white and its viewport
// origin at (0, 0).
//
// Objects are created by the canvas and stay alive until DeleteObject; a
// selected object cannot be deleted (DeleteObject answers false), so a
// routine selects the previous or a stock object back before deleting its
// own, just as on the original device contexts.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual gdi::MapMode SetMapMode(gdi::MapMode mode) = 0;
    // Logical (0, 0) lies at device (x, y); returns the previous origin.
    virtual CanvasPoint SetViewportOrg(int32_t x, int32_t y) = 0;
    virtual void DPtoLP(std::span<CanvasPoint> points) const = 0;
    CanvasRect DPtoLP(const CanvasRect& rect) const;

    virtual int32_t GetDeviceCaps(gdi::DeviceCap cap) const = 0;
    virtual ColorRef GetSysColor(gdi::SysColor index) const = 0;

    virtual CanvasObject CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) = 0;
    virtual CanvasObject CreateSolidBrush(ColorRef colour) = 0;
    virtual CanvasObject CreateFontIndirect(const LogFont& font) = 0;
    CanvasObject GetStockObject(gdi::StockObject stock) const { return StockHandle(stock); }
    // Returns the object of the same kind that was selected before, or no
    // object when `object` is unknown to this canvas.
    virtual CanvasObject SelectObject(CanvasObject object) = 0;
    // False when the object is selected, a stock object or unknown.
    virtual bool DeleteObject(CanvasObject object) = 0;

    virtual TextMetrics GetTextMetrics() const = 0;
    // Width and height of one line of UTF-8 text in the selected font.
    virtual CanvasSize GetTextExtent(std::string_view text) const = 0;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    // Draws from the current position up to, but not including, (x, y).
    virtual void LineTo(int32_t x, int32_t y) = 0;
    // Joined lines through the points; the last point is not drawn.
    virtual void Polyline(std::span<const CanvasPoint> points) = 0;
    // Outline in the pen with its right and bottom lines at right - 1 and
    // bottom - 1, inside in the brush.
    virtual void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    virtual void FillRect(const CanvasRect& rect, CanvasObject brush) = 0;

    virtual uint16_t SetTextAlign(uint16_t flags) = 0;
    virtual gdi::BkMode SetBkMode(gdi::BkMode mode) = 0;
    virtual ColorRef SetBkColor(ColorRef colour) = 0;
    virtual ColorRef SetTextColor(ColorRef colour) = 0;
    // (x, y) is the reference point the text alignment names.
    virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
};

// A line from (x, y) to `to` along x when `horizontal`, else along y.
void DrawLine(Canvas& canvas, int32_t x, int32_t y, int32_t to, bool horizontal);

} // namespace wavelon
