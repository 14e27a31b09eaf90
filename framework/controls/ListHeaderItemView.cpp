/*
 * Implements one column of a list header. A press on the separator's grab zone starts a width
 * drag, and a press elsewhere sets the pushed state and raises "headerclick". The headerState_
 * bits are changed through SetState, which repaints only on a real change, and DrawStateImages
 * picks its image from them. BeginDrag records the pointer and the current width; each move in
 * DragTo computes the width again from those, clamps it, stores it as the preset width and lays
 * out the whole list. A release, or turning dragging off, ends the drag with one more list layout.
 */
#include "framework/controls/ListHeaderItemView.h"

#include <algorithm>

#include "framework/controls/portable/ListHeaderItemAttributeTable.h"
#include "framework/core/FontEntry.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/HostText.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// The whole list lays out again: the rows take the new column widths and the column
// rectangles are copied anew, which a layout of the header alone would not do.
void RequestListLayout(BaseView& item)
{
    BaseView* header = item.GetParentView();
    if (header != nullptr)
        header->RequestParentLayout();
    else
        item.RequestParentLayout();
}

// Pixels the grab zone reaches past the separator, into the item.
constexpr int32_t kGrabMargin = 4;
constexpr int32_t kItemFontMargin = 14;
constexpr int32_t kMinimumItemWidth = 16;

} // namespace

ListHeaderItemView::ListHeaderItemView()
{
    // DragTo clamps to the minimum width, so a drag never makes the column narrower than 16.
    SetMinimumWidth(kMinimumItemWidth);
}

const wchar_t* ListHeaderItemView::GetTypeName() const
{
    return ViewTypeName::kListHeaderItemView;
}

void* ListHeaderItemView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kListHeaderItem))
        return this;
    return BaseView::QueryViewInterface(name);
}

uint32_t ListHeaderItemView::GetViewFlags() const
{
    return IsEnabledState() && dragEnabled_ ? ViewFlagSetCursor : 0;
}

void ListHeaderItemView::SetEnabledState(bool enabled)
{
    BaseView::SetEnabledState(enabled);
    // Every bit is cleared at once, including kDragging, directly rather than through SetState, so
    // no repaint is requested here.
    if (!IsEnabledState())
        headerState_ = 0;
}

void ListHeaderItemView::SetDragEnabled(bool on)
{
    dragEnabled_ = on;
    // Turning dragging off in the middle of a drag ends it and lays out the list, so the rows take
    // the width reached so far.
    if (!on && (headerState_ & kDragging) != 0) {
        headerState_ &= ~kDragging;
        RequestListLayout(*this);
    }
}

RECT ListHeaderItemView::SeparatorRect()
{
    const RECT& bounds = GetBounds();
    // With bounds 0..100, a width of 4 gives the strip 96..100 and a width of -4 gives 0..4.
    if (separatorWidth_ >= 0)
        return RECT{bounds.right - separatorWidth_, bounds.top, bounds.right, bounds.bottom};
    return RECT{bounds.left, bounds.top, bounds.left - separatorWidth_, bounds.bottom};
}

RECT ListHeaderItemView::GrabZone()
{
    RECT zone = SeparatorRect();
    // The zone grows toward the inside of the item; for the strip 96..100 that gives 92..100.
    if (separatorWidth_ >= 0)
        zone.left -= kGrabMargin;
    else
        zone.right += kGrabMargin;
    return zone;
}

void ListHeaderItemView::SetState(uint32_t bit, bool on)
{
    const uint32_t state = on ? headerState_ | bit : headerState_ & ~bit;
    // An unchanged state returns early, so repeated hot or pushed events do not repaint.
    if (state == headerState_)
        return;
    headerState_ = state;
    InvalidateView();
}

void ListHeaderItemView::BeginDrag(POINT point)
{
    headerState_ |= kDragging;
    dragOrigin_ = point;
    // The width comes from the laid-out bounds, not from the preset, so the first step starts from
    // what is on screen.
    dragStartWidth_ = GetBoundsWidth();
}

void ListHeaderItemView::DragTo(POINT point)
{
    // 64-bit arithmetic keeps the difference and the sum from overflowing before the clamp.
    const int64_t delta = int64_t{point.x} - dragOrigin_.x;
    // A separator on the right widens as the pointer moves right; one on the left narrows.
    // Example: start width 100 and origin x 200, pointer at 230: right gives 130, left gives 70.
    const int64_t wanted = separatorWidth_ >= 0 ? dragStartWidth_ + delta : dragStartWidth_ - delta;
    // The width is limited by the maximum first and then raised to the minimum, so the minimum
    // wins if the two cross. Example: a left-edge wanted width of -20 becomes 16.
    const int64_t width = std::max<int64_t>(GetMinimumWidth(), std::min<int64_t>(wanted, GetMaximumWidth()));
    // An unchanged width skips both the store and the list layout.
    if (width == GetPresetWidth())
        return;
    SetPresetWidth(static_cast<int32_t>(width));
    RequestListLayout(*this);
}

void ListHeaderItemView::HandleEvent(ViewEvent& event)
{
    // Without mouse input, pointer events go to the parent header, or to BaseView when there is
    // none.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            BaseView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::FocusGained:
    case ViewEventKind::FocusLost:
        // Focus changes repaint for the focused image and then still reach BaseView.
        InvalidateView();
        break;
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::PrimaryDoubleClicked: {
        if (!IsEnabledState())
            return;
        const RECT zone = GrabZone();
        // A press in the grab zone never pushes the item or raises "headerclick", even when
        // dragging is off.
        if (::PtInRect(&zone, event.Point)) {
            // A double click on the zone starts a drag just as a single press does.
            if (dragEnabled_)
                BeginDrag(event.Point);
            return;
        }
        SetState(kPushed, true);
        if (ViewHost* host = GetHost())
            host->RaiseNotification(this, NotificationKind::kHeaderClick);
        return;
    }
    case ViewEventKind::PrimaryReleased:
        // A release that ends a drag leaves kPushed alone; only a release outside a drag clears
        // it.
        if ((headerState_ & kDragging) != 0) {
            headerState_ &= ~kDragging;
            RequestListLayout(*this);
        } else {
            SetState(kPushed, false);
        }
        return;
    case ViewEventKind::PointerMoved:
        // Moves outside a drag are swallowed and do not reach BaseView.
        if ((headerState_ & kDragging) != 0)
            DragTo(event.Point);
        return;
    case ViewEventKind::CursorQuery: {
        const RECT zone = GrabZone();
        if (IsEnabledState() && dragEnabled_ && ::PtInRect(&zone, event.Point)) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE));
            return;
        }
        // Outside the zone, or while dragging is unavailable, the query goes on to BaseView.
        break;
    }
    case ViewEventKind::PointerEntered:
        // Hover changes are ignored on a disabled item, which SetEnabledState has already cleared.
        if (IsEnabledState())
            SetState(kHot, true);
        return;
    case ViewEventKind::PointerLeft:
        if (IsEnabledState())
            SetState(kHot, false);
        return;
    default:
        break;
    }
    BaseView::HandleEvent(event);
}

// Stores as the attributes always have: the colour, font, style and width take effect at the
// next paint or layout, the padding, the HTML switch and the images repaint.
class ListHeaderItemView::AttributeSink : public ListHeaderItemAttributeSink {
public:
    explicit AttributeSink(ListHeaderItemView& view) : view_(view) {}

    void SetDragEnabled(bool on) override { view_.SetDragEnabled(on); }
    void SetSeparatorWidth(int32_t width) override { view_.SetSeparatorWidth(width); }
    uint32_t GetTextStyle() const override { return view_.textStyle_; }
    void SetTextStyle(uint32_t style) override { view_.textStyle_ = style; }
    void SetFontId(int32_t id) override { view_.fontId_ = id; }
    void SetTextColor(uint32_t color) override { view_.textColor_ = color; }
    void SetTextPadding(const PixelRect& p) override
    {
        view_.textPadding_ = RECT{p.left, p.top, p.right, p.bottom};
        view_.InvalidateView();
    }
    void SetShowHtml(bool showHtml) override
    {
        // The item repaints only when the switch actually changes.
        if (showHtml != view_.showHtml_) {
            view_.showHtml_ = showHtml;
            view_.InvalidateView();
        }
    }
    void SetNormalImage(const wchar_t* descriptor) override { Assign(view_.normalImage_, descriptor); }
    void SetHotImage(const wchar_t* descriptor) override { Assign(view_.hotImage_, descriptor); }
    void SetPushedImage(const wchar_t* descriptor) override { Assign(view_.pushedImage_, descriptor); }
    void SetFocusedImage(const wchar_t* descriptor) override { Assign(view_.focusedImage_, descriptor); }
    void SetSeparatorImage(const wchar_t* descriptor) override { Assign(view_.separatorImage_, descriptor); }

private:
    void Assign(ImageDescriptor& slot, const wchar_t* descriptor)
    {
        // The item repaints only when Assign reports true.
        if (slot.Assign(descriptor))
            view_.InvalidateView();
    }

    ListHeaderItemView& view_;
};

void ListHeaderItemView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    AttributeSink sink(*this);
    // Names the header table does not know fall back to BaseView.
    if (!ApplyListHeaderItemAttribute(name, value, sink))
        BaseView::ApplyAttribute(name, value);
}

SIZE ListHeaderItemView::MeasureSize(SIZE available)
{
    // A nonzero preset height is returned as it is; the width is always the preset's.
    const SIZE preset = BaseView::MeasureSize(available);
    if (preset.cy != 0)
        return preset;
    ViewHost* host = GetHost();
    const FontEntry* font = host != nullptr ? host->DefaultFontEntry() : nullptr;
    // A missing font, or one without metrics, counts as 0, giving a height of 14.
    const int32_t fontHeight = font != nullptr && font->HasMetrics() ? font->metrics.tmHeight : 0;
    return SIZE{preset.cx, fontHeight + kItemFontMargin};
}

void ListHeaderItemView::DrawStateImages(HDC dc)
{
    // The focused bit is refreshed from the real focus at every paint.
    headerState_ = HasFocus() ? headerState_ | kFocused : headerState_ & ~kFocused;
    ImageDescriptor* state = nullptr;
    // Priority is pushed, then hot, then focused. A state image that does not draw falls back to
    // the normal image.
    if ((headerState_ & kPushed) != 0)
        state = &pushedImage_;
    else if ((headerState_ & kHot) != 0)
        state = &hotImage_;
    else if ((headerState_ & kFocused) != 0)
        state = &focusedImage_;
    if (state == nullptr || !DrawImageDescriptor(dc, *state))
        (void)DrawImageDescriptor(dc, normalImage_);
    // With a blank separator descriptor, no separator is drawn.
    if (separatorImage_.text.IsBlank())
        return;
    const RECT strip = SeparatorRect();
    const RECT& bounds = GetBounds();
    // The destination is relative to the item's top-left corner. Example: bounds 50..150 and strip
    // 146..150 give 96..100.
    separatorImage_.destRect[0] = strip.left - bounds.left;
    separatorImage_.destRect[1] = strip.top - bounds.top;
    separatorImage_.destRect[2] = strip.right - bounds.left;
    separatorImage_.destRect[3] = strip.bottom - bounds.top;
    (void)DrawImageDescriptor(dc, separatorImage_);
}

void ListHeaderItemView::DrawTextContent(HDC dc)
{
    ViewHost* host = GetHost();
    if (host == nullptr)
        return;
    // A zero colour is replaced by the host's text colour and stored, so later paints keep it.
    if (textColor_ == 0)
        textColor_ = host->HostTextColor();
    const UIString text = GetViewText();
    if (text.IsBlank())
        return;
    RECT rect = GetBounds();
    rect.left += textPadding_.left;
    rect.top += textPadding_.top;
    rect.right -= textPadding_.right;
    rect.bottom -= textPadding_.bottom;
    if (showHtml_) {
        int noLinks = 0;
        HostText::PaintMarkupText(dc, host, rect, text.Text(), textColor_, nullptr, nullptr, noLinks,
                                  textStyle_ | DT_SINGLELINE);
        return;
    }
    // DT_SINGLELINE is always added, whatever style the attributes set.
    HostRenderer::PaintPlainText(dc, host, rect, text.Text(), textColor_, fontId_, textStyle_ | DT_SINGLELINE);
}

} // namespace DIDizozodor
