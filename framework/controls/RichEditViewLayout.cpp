// The rich edit view's geometry: the text area and the scroll bars the text services drive,
// painting (the text services draw into the view's DC), and scrolling by the text services.

#include "framework/controls/RichEditView.h"

#include <algorithm>

#include "framework/controls/CTxtWinHost.h"
#include "framework/render/Renderer.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

int32_t Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int32_t Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// A null bar counts as hidden.
bool BarIsShown(const ScrollBarView* bar)
{
    return bar != nullptr && bar->IsShown();
}

// The text services' result is discarded. If there is no text host, SendToTextServices returns
// without doing anything.
void SendScroll(RichEditView& view, UINT message, WPARAM code)
{
    LRESULT result = 0;
    view.SendToTextServices(message, code, 0, &result);
}

} // namespace

// This measures the text height at the given width with a free extent. The caller must ensure
// textHost_ is non-null; both callers check it first.
bool RichEditView::NaturalHeightExceeds(int32_t width, int32_t height) const
{
    ViewHost* host = GetHost();
    SIZEL extent = {-1, -1};
    LONG naturalWidth = width;
    LONG naturalHeight = 0;
    textHost_->TextServices()->TxGetNaturalSize(DVASPECT_CONTENT, host != nullptr ? host->WindowDC() : nullptr,
                                                nullptr, nullptr, kTxtNaturalSizeFitToContent, &extent,
                                                &naturalWidth, &naturalHeight);
    return naturalHeight > height;
}

// The text rectangle is the bounds minus the inset and the bars. The scrolled rectangle is shifted
// by the scroll values and extended by the scroll limits, and non-floating children fill it. With
// bounds 0,0,200,100, a bar width of 10, value 30 and limit 200, text is 0,0,190,100 and scrolled
// is 0,-30,190,270.
void RichEditView::SetBounds(RECT bounds, bool needInvalidate)
{
    BaseView::SetBounds(bounds, needInvalidate);
    const RECT inset = GetInsetRect();
    const RECT& own = GetBounds();
    RECT text = {own.left + inset.left, own.top + inset.top, own.right - inset.right, own.bottom - inset.bottom};
    RECT scrolled = text;
    ScrollBarView* vertical = GetVScrollBarView();
    ScrollBarView* horizontal = GetHScrollBarView();
    bool verticalShown = false;
    if (BarIsShown(vertical)) {
        const int32_t position = vertical->GetScrollValue();
        scrolled.top -= position;
        scrolled.bottom -= position;
        scrolled.bottom += vertical->GetScrollLimit();
        scrolled.right -= vertical->GetPresetWidth();
        text.right -= vertical->GetPresetWidth();
        verticalShown = true;
    }
    if (BarIsShown(horizontal)) {
        const int32_t position = horizontal->GetScrollValue();
        scrolled.left -= position;
        scrolled.right -= position;
        scrolled.right += horizontal->GetScrollLimit();
        scrolled.bottom -= horizontal->GetPresetHeight();
        text.bottom -= horizontal->GetPresetHeight();
    }
    if (textHost_ != nullptr) {
        textHost_->PlaceClientArea(text);
        // verticalShown was taken before PlaceClientArea. The width tested is the scrolled width
        // with the bar's width added back. Forcing the bar shown resets it to the top, and
        // vScrollAutoShown_ makes PaintLayers recheck later whether it is still needed.
        if (verticalShown && (!vertical->IsShown() || vScrollAutoShown_)) {
            // The text services hid the bar at the wider text area although the text, at the
            // width that includes the bar, is still taller than the view: keep it.
            if (NaturalHeightExceeds(Width(scrolled) + vertical->GetPresetWidth(), Height(scrolled))) {
                vertical->SetShown(true);
                vertical->SetScrollValue(0, true);
                vScrollAutoShown_ = true;
            } else if (vScrollAutoShown_) {
                vertical->SetShown(false);
                vScrollAutoShown_ = false;
            }
        }
    }
    // The bars are placed along the right and bottom edges of the text area. The horizontal bar
    // spans only the text width, so it stops at the vertical bar.
    if (BarIsShown(vertical))
        vertical->SetBounds(RECT{text.right, text.top, text.right + vertical->GetPresetWidth(), text.bottom}, false);
    if (BarIsShown(horizontal))
        horizontal->SetBounds(RECT{text.left, text.bottom, text.right, text.bottom + horizontal->GetPresetHeight()},
                              false);
    for (int32_t i = 0; i < ChildCount(); ++i) {
        BaseView* child = ChildAt(i);
        if (child == nullptr || !child->IsShown())
            continue;
        if (child->IsFloating()) {
            PlaceFloatingChild(i);
            continue;
        }
        // The scrolled size is clamped to the child's limits. For example, a height of 270 with a
        // child maximum of 150 gives 150.
        int32_t width = std::max(Width(scrolled), child->GetMinimumWidth());
        width = std::min(width, child->GetMaximumWidth());
        int32_t height = std::max(Height(scrolled), child->GetMinimumHeight());
        height = std::min(height, child->GetMaximumHeight());
        child->SetBounds(RECT{scrolled.left, scrolled.top, scrolled.left + width, scrolled.top + height}, false);
    }
}

void RichEditView::VerticalBarVisibilityChanged(bool shown)
{
    // A bar the text services hid is no longer the view's own: a flag left set would make
    // every paint ask for another layout.
    if (!shown)
        vScrollAutoShown_ = false;
    // The text area's width depends on the bar; one layout places both again.
    RequestLayout();
}

// The text services' client area follows the view to its moved content rectangle.
void RichEditView::MoveBy(SIZE offset, bool needInvalidate)
{
    ViewContainer::MoveBy(offset, needInvalidate);
    if (textHost_ == nullptr)
        return;
    RECT content = ContentRect();
    textHost_->PlaceClientArea(content);
}

// Painting runs in this order: the base view, then the text through TxDraw, then the alpha fix,
// the children, the painted caret, and last the bars on top. All of it is clipped to the view's
// bounds.
void RichEditView::PaintLayers(HDC dc, const RECT& paint, BaseView* stop)
{
    RECT visible = {};
    if (!::IntersectRect(&visible, &paint, &GetBounds()))
        return;
    ClipScope outer;
    Renderer::BeginRectClip(dc, visible, outer);
    BaseView::PaintLayers(dc, paint, stop);
    ScrollBarView* vertical = GetVScrollBarView();
    ScrollBarView* horizontal = GetHScrollBarView();
    if (textHost_ != nullptr) {
        const RECT client = textHost_->ClientArea();
        const RECTL bounds = {client.left, client.top, client.right, client.bottom};
        RECT update = paint;
        ViewHost* host = GetHost();
        textHost_->TextServices()->TxDraw(DVASPECT_CONTENT, 0, nullptr, nullptr, dc, nullptr, &bounds, nullptr,
                                          &update, nullptr, 0, 0);
        if (host != nullptr && host->IsPerPixelLayered())
            ForceOpaqueAlpha(dc, paint);
        // A bar the view showed itself is hidden again through a layout once the text fits at the
        // width without it.
        if (vScrollAutoShown_ && vertical != nullptr
            && !NaturalHeightExceeds(Width(client) + vertical->GetPresetWidth(), Height(client))) {
            // The next layout hides the bar the view showed itself.
            RequestLayout();
        }
    }
    if (ChildCount() > 0) {
        const RECT content = ContentRect();
        RECT inside = {};
        // The children are clipped to the content rectangle only when the paint area overlaps it.
        if (!::IntersectRect(&inside, &paint, &content)) {
            PaintChildren(dc, paint, stop, nullptr);
        } else {
            ClipScope inner;
            Renderer::BeginRectClip(dc, inside, inner);
            PaintChildren(dc, paint, stop, &inner);
        }
    }
    ViewHost* host = GetHost();
    // The view strokes the caret itself only for a per-pixel layered host, and only in the
    // caretOn_ phase that OnCaretTimer toggles.
    if (textHost_ != nullptr && host != nullptr && textHost_->IsCaretShown() && host->IsPerPixelLayered()
        && HasFocus() && caretOn_) {
        POINT caret = {};
        if (::GetCaretPos(&caret) && ::PtInRect(&GetBounds(), caret)) {
            const RECT line = {caret.x, caret.y, caret.x, caret.y + textHost_->CaretHeight()};
            Renderer::StrokeLine(dc, line, textHost_->CaretWidth(), 0xFF000000, 0);
        }
    }
    // The bars are painted last, only where they meet the paint area, so text and children never
    // cover them.
    for (ScrollBarView* bar : {vertical, horizontal}) {
        RECT meet = {};
        if (BarIsShown(bar) && ::IntersectRect(&meet, &bar->GetBounds(), &paint))
            bar->PaintView(dc, paint, stop);
    }
}

void RichEditView::ForceOpaqueAlpha(HDC dc, const RECT& paint) const
{
    // The text services draw with GDI, which leaves alpha 0 where it writes: in a per-pixel
    // layered window the text and the caret would be holes. The view's text area is made
    // opaque instead.
    DIBSECTION section = {};
    const HGDIOBJ bitmap = ::GetCurrentObject(dc, OBJ_BITMAP);
    // Only a 32-bit DIB section with reachable bits can be patched. Any other surface is left as
    // drawn.
    if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(section), &section) != sizeof(section)
        || section.dsBm.bmBits == nullptr || section.dsBm.bmBitsPixel != 32)
        return;
    RECT area = {};
    const RECT client = textHost_->ClientArea();
    const RECT surface = {0, 0, section.dsBm.bmWidth, section.dsBm.bmHeight};
    // The area is cut to the client, the paint area and the surface. It is then moved by the
    // viewport origin into pixel coordinates and cut to the surface again.
    if (!::IntersectRect(&area, &client, &paint) || !::IntersectRect(&area, &area, &surface))
        return;
    POINT origin = {};
    ::GetViewportOrgEx(dc, &origin);
    ::OffsetRect(&area, origin.x, origin.y);
    if (!::IntersectRect(&area, &area, &surface))
        return;
    // A positive height marks a bottom-up DIB, in which row y is stored at bmHeight - 1 - y; for a
    // height of 100, y 0 is row 99.
    const bool bottomUp = section.dsBmih.biHeight > 0;
    auto* bits = static_cast<uint8_t*>(section.dsBm.bmBits);
    ::GdiFlush();
    for (LONG y = area.top; y < area.bottom; ++y) {
        const LONG row = bottomUp ? section.dsBm.bmHeight - 1 - y : y;
        auto* pixel = reinterpret_cast<uint32_t*>(bits + static_cast<size_t>(row) * section.dsBm.bmWidthBytes);
        // The top byte of each 32-bit pixel is set to full alpha, and the colour bytes are kept.
        for (LONG x = area.left; x < area.right; ++x)
            pixel[x] |= 0xFF000000u;
    }
}

void RichEditView::SetScrollOffset(SIZE offset)
{
    ScrollBarView* vertical = GetVScrollBarView();
    ScrollBarView* horizontal = GetHScrollBarView();
    int32_t dy = 0;
    int32_t dx = 0;
    if (BarIsShown(vertical)) {
        const int32_t before = vertical->GetScrollValue();
        vertical->SetScrollValue(offset.cy, true);
        // The change is measured from the value the bar holds after setting, not from the
        // requested offset.
        dy = vertical->GetScrollValue() - before;
    }
    if (BarIsShown(horizontal)) {
        const int32_t before = horizontal->GetScrollValue();
        horizontal->SetScrollValue(offset.cx, true);
        dx = horizontal->GetScrollValue() - before;
    }
    if ((dx == 0 && dy == 0) || textHost_ == nullptr)
        return;
    // A thumb position in a scroll message has 16 bits, which a long document's pixel
    // offsets pass; the scroll position message takes the whole point.
    POINT position = {BarIsShown(horizontal) ? horizontal->GetScrollValue() : 0,
                      BarIsShown(vertical) ? vertical->GetScrollValue() : 0};
    LRESULT result = 0;
    SendToTextServices(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&position), &result);
}

// Like every scroll command here, this goes through SendToTextServices and does nothing without a
// text host.
void RichEditView::ScrollLineUp()
{
    SendScroll(*this, WM_VSCROLL, SB_LINEUP);
}

void RichEditView::ScrollLineDown()
{
    ScrollBarView* vertical = GetVScrollBarView();
    // The extra step at the end applies only to plain text with a shown vertical bar.
    const bool plainWithBar = textHost_ != nullptr && !richMode_ && BarIsShown(vertical);
    const int32_t before = plainWithBar ? vertical->GetScrollValue() : 0;
    LRESULT result = 0;
    SendToTextServices(WM_VSCROLL, SB_LINEDOWN, 0, &result);
    // Plain text stops a line short of the end; the last step goes to the limit.
    if (plainWithBar && BarIsShown(vertical) && vertical->GetScrollValue() <= before)
        vertical->SetScrollValue(vertical->GetScrollLimit(), true);
}

void RichEditView::ScrollPageUp()
{
    SendScroll(*this, WM_VSCROLL, SB_PAGEUP);
}

void RichEditView::ScrollPageDown()
{
    SendScroll(*this, WM_VSCROLL, SB_PAGEDOWN);
}

void RichEditView::ScrollToTop()
{
    SendScroll(*this, WM_VSCROLL, SB_TOP);
}

void RichEditView::ScrollToBottom()
{
    SendScroll(*this, WM_VSCROLL, SB_BOTTOM);
}

void RichEditView::ScrollLineLeft()
{
    SendScroll(*this, WM_HSCROLL, SB_LINELEFT);
}

void RichEditView::ScrollLineRight()
{
    SendScroll(*this, WM_HSCROLL, SB_LINERIGHT);
}

void RichEditView::ScrollPageLeft()
{
    SendScroll(*this, WM_HSCROLL, SB_PAGELEFT);
}

void RichEditView::ScrollPageRight()
{
    SendScroll(*this, WM_HSCROLL, SB_PAGERIGHT);
}

void RichEditView::ScrollToLeftEnd()
{
    SendScroll(*this, WM_HSCROLL, SB_LEFT);
}

void RichEditView::ScrollToRightEnd()
{
    SendScroll(*this, WM_HSCROLL, SB_RIGHT);
}

} // namespace DIDizozodor
