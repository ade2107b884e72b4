// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/page_frame.h"

namespace wavelon {

namespace {

// Paints what surrounds a page's content: outline, title box and footer. DrawPageFrame measures
// both texts in their own fonts on the target canvas, passes the sizes to LayOutPageFrame, then
// paints outline, title and footer in that order, because the later filled boxes cover what lies
// under them. Only the font is put back at the end; alignment, pen, brush and background mode stay
// changed.
constexpr uint8_t SwissVariablePitch = gdi::VARIABLE_PITCH | gdi::FF_SWISS;

} // namespace

LogFont PageFont(FontSize size) {
    LogFont font;
    font.lfHeight = size.height;
    font.lfWidth = size.width;
    font.lfPitchAndFamily = SwissVariablePitch;
    font.lfFaceName = PageFontFace;
    return font;
}

void DrawPageFrame(Canvas& canvas, const PrinterMeasures& measures, const PageMargins& margins,
                   PageChoice choice, int16_t pageNumber, std::string_view title) {
    const int32_t footerHeight = FooterHeight(measures);
    const int32_t titleHeight = TitleHeight(measures, margins, choice);
    // Multiplying before dividing keeps the whole-number result useful: 300 pixels per inch gives
    // 1200 / 75 = 16, while 4 / 75 on its own would be 0.
    const CanvasObject footerFont =
        canvas.CreateFontIndirect(PageFont(FontSize{footerHeight, measures.LogPixelsX * 4 / 75}));
    const CanvasObject titleFont = canvas.CreateFontIndirect(
        PageFont(FontSize{titleHeight, FontWidthFor(titleHeight, measures)}));
    // From here the x given to TextOut is the middle of the text, not its left edge.
    canvas.SetTextAlign(gdi::TA_CENTER);

    // GetTextExtent measures in the selected font, so each font goes in before its own text is
    // measured.
    const CanvasObject previousFont = canvas.SelectObject(titleFont);
    const int32_t titleWidth = canvas.GetTextExtent(title).cx;
    canvas.SelectObject(footerFont);
    const int32_t footerWidth = canvas.GetTextExtent(FooterText).cx;
    const PageFrame frame = LayOutPageFrame(
        measures, margins, choice, pageNumber,
        {.titleHeight = titleHeight, .titleWidth = titleWidth, .footerWidth = footerWidth});

    canvas.SelectObject(canvas.GetStockObject(gdi::BLACK_PEN));
    // The hollow brush keeps the outline from painting over what is already on the page.
    canvas.SelectObject(canvas.GetStockObject(gdi::NULL_BRUSH));
    canvas.Rectangle(frame.frame.left, frame.frame.top, frame.frame.right, frame.frame.bottom);

    canvas.SelectObject(titleFont);
    canvas.SelectObject(
        canvas.GetStockObject(frame.greyTitle ? gdi::LTGRAY_BRUSH : gdi::WHITE_BRUSH));
    canvas.SetBkMode(gdi::OPAQUE);
    canvas.Rectangle(frame.titleBox.left, frame.titleBox.top, frame.titleBox.right,
                     frame.titleBox.bottom);
    canvas.SelectObject(canvas.GetStockObject(gdi::WHITE_BRUSH));
    // Transparent mode lets the box's fill show between the letters.
    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.TextOut(frame.titleAt.x, frame.titleAt.y, title);

    // The footer's white box hides the frame line it straddles.
    canvas.SetBkMode(gdi::OPAQUE);
    canvas.SelectObject(footerFont);
    canvas.Rectangle(frame.footerBox.left, frame.footerBox.top, frame.footerBox.right,
                     frame.footerBox.bottom);
    canvas.SetBkMode(gdi::TRANSPARENT);
    canvas.TextOut(frame.footerAt.x, frame.footerAt.y, FooterText);

    // A font still selected into the canvas must not be deleted, so the earlier one goes back
    // first.
    canvas.SelectObject(previousFont);
    canvas.DeleteObject(footerFont);
    canvas.DeleteObject(titleFont);
}

} // namespace wavelon
