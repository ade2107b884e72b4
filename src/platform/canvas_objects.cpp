// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas_objects.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace wavelon {

namespace {

// The index into selected_, whose initial values stand in the same order. Every kind other than
// Pen and Brush lands on the font's slot, None included, so select and remove check the object
// before they ask for its slot.
size_t SlotOf(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Pen:
        return 0;
    case ObjectKind::Brush:
        return 1;
    default:
        return 2;
    }
}

const PenSpec StockBlackPen{gdi::PS_SOLID, 1, 0x000000};
const PenSpec StockNullPen{gdi::PS_NULL, 1, 0x000000};
const BrushSpec StockWhiteBrush{false, 0xFFFFFF};
const BrushSpec StockLightGreyBrush{false, 0xC0C0C0};
const BrushSpec StockBlackBrush{false, 0x000000};
const BrushSpec StockNullBrush{true, 0x000000};
// Fonts left to the canvas: the default face at the default size, or the
// fixed-pitch one.
const LogFont StockSystemFont{};
LogFont FixedPitchFont() {
    LogFont font;
    font.lfPitchAndFamily = gdi::FIXED_PITCH | gdi::FF_MODERN;
    return font;
}
const LogFont StockFixedFont = FixedPitchFont();

// A stock object n has the id -1 - n, so stock ids are negative, created ones start at 1, and 0 is
// neither.
bool IsStock(CanvasObject object) {
    return object.id < 0;
}

} // namespace

CanvasObjects::CanvasObjects() = default;

// The id is the size after the push, so the first object gets 1 and sits at index 0. Entries are
// never erased, so an id is not given out twice.
CanvasObject CanvasObjects::add(Entry entry) {
    const ObjectKind kind = entry.kind;
    created_.push_back(std::move(entry));
    return CanvasObject{kind, static_cast<int32_t>(created_.size())};
}

CanvasObject CanvasObjects::addPen(const PenSpec& pen) {
    Entry entry;
    entry.kind = ObjectKind::Pen;
    entry.pen = pen;
    return add(std::move(entry));
}

CanvasObject CanvasObjects::addBrush(const BrushSpec& brush) {
    Entry entry;
    entry.kind = ObjectKind::Brush;
    entry.brush = brush;
    return add(std::move(entry));
}

CanvasObject CanvasObjects::addFont(const LogFont& font) {
    Entry entry;
    entry.kind = ObjectKind::Font;
    entry.font = font;
    return add(std::move(entry));
}

// Null for stock ids, 0, ids past the end, removed objects and a kind that differs from the stored
// one. The pointer leads into created_, so adding another object may invalidate it.
const CanvasObjects::Entry* CanvasObjects::entry(CanvasObject object) const {
    if (object.id <= 0 || static_cast<size_t>(object.id) > created_.size()) {
        return nullptr;
    }
    const Entry& found = created_[static_cast<size_t>(object.id) - 1];
    return found.alive && found.kind == object.kind ? &found : nullptr;
}

bool CanvasObjects::alive(CanvasObject object) const {
    if (IsStock(object)) {
        // Turns the id back into its stock number, -1 into 0, and compares with the handle made
        // for that number.
        return object.kind != ObjectKind::None &&
               object == StockHandle(static_cast<gdi::StockObject>(-1 - object.id));
    }
    return entry(object) != nullptr;
}

// The object must be a live pen, since entry gives null for a dead one and its result is
// dereferenced here. For a created pen the reference lasts only until the next add, which may move
// the entries.
const PenSpec& CanvasObjects::pen(CanvasObject object) const {
    assert(object.kind == ObjectKind::Pen && alive(object));
    if (object == StockHandle(gdi::NULL_PEN)) {
        return StockNullPen;
    }
    if (IsStock(object)) {
        return StockBlackPen;
    }
    return entry(object)->pen;
}

const BrushSpec& CanvasObjects::brush(CanvasObject object) const {
    assert(object.kind == ObjectKind::Brush && alive(object));
    if (IsStock(object)) {
        switch (-1 - object.id) {
        case gdi::LTGRAY_BRUSH:
            return StockLightGreyBrush;
        case gdi::BLACK_BRUSH:
            return StockBlackBrush;
        case gdi::NULL_BRUSH:
            return StockNullBrush;
        default:
            return StockWhiteBrush;
        }
    }
    return entry(object)->brush;
}

const LogFont& CanvasObjects::font(CanvasObject object) const {
    assert(object.kind == ObjectKind::Font && alive(object));
    if (object == StockHandle(gdi::SYSTEM_FIXED_FONT)) {
        return StockFixedFont;
    }
    if (IsStock(object)) {
        return StockSystemFont;
    }
    return entry(object)->font;
}

CanvasObject CanvasObjects::selected(ObjectKind kind) const {
    return selected_[SlotOf(kind)];
}

// The previous handle is returned so that the caller can select it again later. A dead object
// leaves the selection as it was.
CanvasObject CanvasObjects::select(CanvasObject object) {
    if (!alive(object)) {
        return CanvasObject{};
    }
    CanvasObject& slot = selected_[SlotOf(object.kind)];
    return std::exchange(slot, object);
}

// A selected object is refused, so select another of its kind first.
bool CanvasObjects::remove(CanvasObject object) {
    if (IsStock(object) || entry(object) == nullptr || selected_[SlotOf(object.kind)] == object) {
        return false;
    }
    Entry& removed = created_[static_cast<size_t>(object.id) - 1];
    // The entry keeps its place, because later ids are found by their index; only the flag makes
    // this one dead.
    removed.alive = false;
    removed.font = LogFont{};
    return true;
}

int CanvasObjects::liveCount() const {
    return static_cast<int>(
        std::count_if(created_.begin(), created_.end(), [](const Entry& e) { return e.alive; }));
}

} // namespace wavelon
