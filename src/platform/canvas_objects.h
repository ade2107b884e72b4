// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/canvas.h"

#include <array>
#include <vector>

namespace wavelon {

struct PenSpec {
    gdi::PenStyle style = gdi::PS_SOLID;
    int32_t width = 1;
    ColorRef colour = 0;
    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

struct BrushSpec {
    bool hollow = false;
    ColorRef colour = 0;
    friend bool operator==(const BrushSpec&, const BrushSpec&) = default;
};

// The pens, brushes and fonts of one canvas, with the selection of each
// kind: what every canvas keeps, whatever it draws on.
class CanvasObjects {
public:
    CanvasObjects();

    CanvasObject addPen(const PenSpec& pen);
    CanvasObject addBrush(const BrushSpec& brush);
    CanvasObject addFont(const LogFont& font);

    // A stock object, or a created one that has not been deleted.
    bool alive(CanvasObject object) const;
    // Only for live objects of the matching kind.
    const PenSpec& pen(CanvasObject object) const;
    const BrushSpec& brush(CanvasObject object) const;
    const LogFont& font(CanvasObject object) const;

    CanvasObject selected(ObjectKind kind) const;
    const PenSpec& selectedPen() const { return pen(selected(ObjectKind::Pen)); }
    const BrushSpec& selectedBrush() const { return brush(selected(ObjectKind::Brush)); }
    const LogFont& selectedFont() const { return font(selected(ObjectKind::Font)); }

    // Returns the previous object of the kind, or none for a dead object.
    CanvasObject select(CanvasObject object);
    // False, and nothing deleted, for a selected, stock or dead object.
    bool remove(CanvasObject object);

    // Created objects not yet deleted.
    int liveCount() const;

private:
    struct Entry {
        ObjectKind kind = ObjectKind::None;
        bool alive = true;
        PenSpec pen;
        BrushSpec brush;
        LogFont font;
    };
    const Entry* entry(CanvasObject object) const;
    CanvasObject add(Entry entry);

    std::vector<Entry> created_; // id n at index n - 1
    std::array<CanvasObject, 3> selected_{
        StockHandle(gdi::BLACK_PEN), StockHandle(gdi::WHITE_BRUSH), StockHandle(gdi::SYSTEM_FONT)};
};

} // namespace wavelon
