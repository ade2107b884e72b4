// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/spool_canvas.h"

#include <unordered_map>

namespace wavelon {

namespace {

// Records canvas calls as one flat list of ops and plays them back onto another canvas. Settings
// and object calls go to the measuring canvas as well as into the list, so its answers follow what
// has been set, while drawing calls are only recorded. Page ends are stored as positions in the
// list, and a flag tells whether the open page has drawing on it. Replay walks the list page by
// page, swapping each recorded object handle for the one the target made.
template <class... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The target's objects stand in for the ones the spool handed out; stock
// objects are the same on every canvas.
class ObjectMap {
public:
    // Assigning rather than inserting lets a later object with the same id replace the earlier
    // entry, should an id be used again after a deletion.
    void add(CanvasObject spooled, CanvasObject made) { map_[spooled.id] = made; }
    CanvasObject operator()(CanvasObject spooled) const {
        const auto found = map_.find(spooled.id);
        return found == map_.end() ? spooled : found->second;
    }

private:
    std::unordered_map<int32_t, CanvasObject> map_;
};

} // namespace

// Sets the flag by which pageCount and replay tell an open page with drawing from one where only
// settings changed.
void SpoolCanvas::keepDrawing(Op op) {
    openPageDrawn_ = true;
    keep(std::move(op));
}

// The stored index is exclusive: 5 ops, a page end, 3 more ops and another end give {5, 8}. An
// ended page counts even when nothing was drawn on it.
void SpoolCanvas::endPage() {
    pageEnds_.push_back(ops_.size());
    openPageDrawn_ = false;
}

size_t SpoolCanvas::pageCount() const {
    return pageEnds_.size() + (openPageDrawn_ ? 1 : 0);
}

// The creation ops go too, so a handle made before this has no entry in a later replay's map. The
// measuring canvas is left as it is.
void SpoolCanvas::discard() {
    ops_.clear();
    pageEnds_.clear();
    openPageDrawn_ = false;
}

bool SpoolCanvas::replay(ImageCanvas& target, const std::function<bool()>& nextPage) const {
    ObjectMap objects;
    // std::visit needs a handler for every alternative of Op, so a new op type does not compile
    // until it has one here.
    const auto play = Overloaded{
        [&](const MapModeOp& op) { target.SetMapMode(op.mode); },
        [&](const ViewportOp& op) { target.SetViewportOrg(op.x, op.y); },
        [&](const PenOp& op) {
            objects.add(op.made, target.CreatePen(op.style, op.width, op.colour));
        },
        [&](const BrushOp& op) { objects.add(op.made, target.CreateSolidBrush(op.colour)); },
        [&](const FontOp& op) { objects.add(op.made, target.CreateFontIndirect(op.font)); },
        [&](const SelectOp& op) { target.SelectObject(objects(op.object)); },
        [&](const DeleteOp& op) { target.DeleteObject(objects(op.object)); },
        [&](const MoveOp& op) { target.MoveTo(op.x, op.y); },
        [&](const LineOp& op) { target.LineTo(op.x, op.y); },
        [&](const PolylineOp& op) { target.Polyline(op.points); },
        [&](const RectangleOp& op) {
            target.Rectangle(op.rect.left, op.rect.top, op.rect.right, op.rect.bottom);
        },
        [&](const FillOp& op) { target.FillRect(op.rect, objects(op.brush)); },
        [&](const AlignOp& op) { target.SetTextAlign(op.flags); },
        [&](const BkModeOp& op) { target.SetBkMode(op.mode); },
        [&](const BkColourOp& op) { target.SetBkColor(op.colour); },
        [&](const TextColourOp& op) { target.SetTextColor(op.colour); },
        [&](const TextOp& op) { target.TextOut(op.x, op.y, op.text); },
        [&](const BlitOp& op) {
            target.BitBlt(op.x, op.y, op.width, op.height, op.source, op.sourceX, op.sourceY);
        },
    };
    size_t begin = 0;
    // The extra pass after the last ended page plays the ops that remain. With ends {5, 8} and 10
    // ops, the passes cover ops 0 to 4, 5 to 7 and 8 to 9.
    for (size_t page = 0; page <= pageEnds_.size(); ++page) {
        const bool ended = page < pageEnds_.size();
        const size_t end = ended ? pageEnds_[page] : ops_.size();
        // What follows the last ended page makes a page only when it draws.
        const bool isPage = ended || openPageDrawn_;
        // The first page needs no turn. Trailing ops that draw nothing, such as deletions, are
        // still played but do not ask for another page.
        if (page > 0 && isPage && !nextPage()) {
            return false;
        }
        for (size_t i = begin; i < end; ++i) {
            std::visit(play, ops_[i]);
        }
        begin = end;
    }
    return true;
}

gdi::MapMode SpoolCanvas::SetMapMode(gdi::MapMode mode) {
    keep(MapModeOp{mode});
    // The measuring canvas must change mode too, or later extents and DPtoLP would be answered for
    // the old one.
    return measure_.SetMapMode(mode);
}

CanvasPoint SpoolCanvas::SetViewportOrg(int32_t x, int32_t y) {
    keep(ViewportOp{x, y});
    return measure_.SetViewportOrg(x, y);
}

CanvasObject SpoolCanvas::CreatePen(gdi::PenStyle style, int32_t width, ColorRef colour) {
    const CanvasObject made = measure_.CreatePen(style, width, colour);
    // The op holds the measuring canvas's handle because later select, fill and delete ops name
    // the object by it; replay pairs it with the target's own.
    keep(PenOp{made, style, width, colour});
    return made;
}

CanvasObject SpoolCanvas::CreateSolidBrush(ColorRef colour) {
    const CanvasObject made = measure_.CreateSolidBrush(colour);
    keep(BrushOp{made, colour});
    return made;
}

CanvasObject SpoolCanvas::CreateFontIndirect(const LogFont& font) {
    const CanvasObject made = measure_.CreateFontIndirect(font);
    keep(FontOp{made, font});
    return made;
}

CanvasObject SpoolCanvas::SelectObject(CanvasObject object) {
    const CanvasObject previous = measure_.SelectObject(object);
    // A selection the measuring canvas refuses is not recorded, so the replay selects only what
    // was selected here.
    if (previous) {
        keep(SelectOp{object});
    }
    return previous;
}

bool SpoolCanvas::DeleteObject(CanvasObject object) {
    const bool deleted = measure_.DeleteObject(object);
    if (deleted) {
        keep(DeleteOp{object});
    }
    return deleted;
}

void SpoolCanvas::MoveTo(int32_t x, int32_t y) {
    // Moving the position marks no paper, so it does not make the open page count.
    keep(MoveOp{x, y});
}

void SpoolCanvas::LineTo(int32_t x, int32_t y) {
    keepDrawing(LineOp{x, y});
}

void SpoolCanvas::Polyline(std::span<const CanvasPoint> points) {
    // The span only views the caller's points, so they are copied to last until the replay.
    keepDrawing(PolylineOp{{points.begin(), points.end()}});
}

void SpoolCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    keepDrawing(RectangleOp{{left, top, right, bottom}});
}

void SpoolCanvas::FillRect(const CanvasRect& rect, CanvasObject brush) {
    keepDrawing(FillOp{rect, brush});
}

uint16_t SpoolCanvas::SetTextAlign(uint16_t flags) {
    keep(AlignOp{flags});
    return measure_.SetTextAlign(flags);
}

gdi::BkMode SpoolCanvas::SetBkMode(gdi::BkMode mode) {
    keep(BkModeOp{mode});
    return measure_.SetBkMode(mode);
}

ColorRef SpoolCanvas::SetBkColor(ColorRef colour) {
    keep(BkColourOp{colour});
    return measure_.SetBkColor(colour);
}

ColorRef SpoolCanvas::SetTextColor(ColorRef colour) {
    keep(TextColourOp{colour});
    return measure_.SetTextColor(colour);
}

void SpoolCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
    // Copied for the same reason: the view may not outlive this call.
    keepDrawing(TextOp{x, y, std::string(text)});
}

void SpoolCanvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const QImage& source,
                         int32_t sourceX, int32_t sourceY) {
    // QImage is implicitly shared, so keeping it in the op does not by itself copy the pixels.
    keepDrawing(BlitOp{x, y, width, height, source, sourceX, sourceY});
}

} // namespace wavelon
