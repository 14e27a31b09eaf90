/*
 * A label whose markup text can carry links. DrawTextContent paints the text and, for markup,
 * records up to kMaxLinks link rectangles and targets in fixed slots; LinkAt hit-tests those slots
 * so HandleEvent can set the hand cursor, repaint on hover changes and raise "link" on release.
 * Plain or blank text empties the slots. MeasureSize lays the text out through the host's window
 * dc, so it measures only once a host with a window is attached.
 */
#include "framework/views/TextView.h"

#include "framework/views/HostRenderer.h"
#include "framework/views/HostText.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/ViewGeometry.h"

#include <algorithm>

namespace DIDizozodor {

namespace {

// The height a measured text may take: far more than any window shows.
constexpr LONG kMeasureHeight = 9999;

} // namespace

TextView::TextView()
{
    // Word wrapping by default, with 2 pixels of text padding at the left and right.
    InitTextStyle(DT_WORDBREAK);
    InitTextPadding(RECT{2, 0, 2, 0});
}

TextView::~TextView() = default;

const wchar_t* TextView::GetTypeName() const
{
    return ViewTypeName::kTextView;
}

void* TextView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kText) ? this : LabelView::QueryViewInterface(name);
}

uint32_t TextView::GetViewFlags() const
{
    return IsEnabledState() && linkCount_ > 0 ? ViewFlagSetCursor : 0;
}

RECT TextView::LinkRect(int index) const
{
    // Indexes outside the recorded links give an empty rectangle rather than a stale slot.
    return index >= 0 && index < linkCount_ ? linkRects_[index] : RECT{};
}

UIString TextView::LinkTarget(int index) const
{
    return index >= 0 && index < linkCount_ ? linkTargets_[index] : UIString();
}

int TextView::LinkAt(POINT point) const
{
    // Where link rectangles overlap, the lower slot wins.
    for (int i = 0; i < linkCount_; ++i) {
        if (::PtInRect(&linkRects_[i], point))
            return i;
    }
    return -1;
}

void TextView::HandleEvent(ViewEvent& event)
{
    // A view that does not take the mouse passes pointer events to its parent, so it is
    // transparent to them; without a parent the label handles them.
    if (!AcceptsMouse() && IsPointerEventKind(event.Kind)) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            LabelView::HandleEvent(event);
        return;
    }
    const bool enabled = IsEnabledState();
    switch (event.Kind) {
    case ViewEventKind::CursorQuery:
        if (LinkAt(event.Point) >= 0) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
            return;
        }
        break;
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::PrimaryDoubleClicked:
        // A press on a link is consumed even while disabled, a double click only while enabled;
        // both only repaint.
        if ((enabled || event.Kind == ViewEventKind::PrimaryPressed) && LinkAt(event.Point) >= 0) {
            InvalidateView();
            return;
        }
        break;
    case ViewEventKind::PrimaryReleased:
        if (enabled) {
            const int link = LinkAt(event.Point);
            // Releasing over a link raises "link" with the link's slot index and consumes the
            // event.
            if (link >= 0) {
                if (ViewHost* host = GetHost())
                    host->RaiseNotification(this, NotificationKind::kLink, static_cast<uintptr_t>(link), 0);
                return;
            }
        }
        break;
    case ViewEventKind::MenuRequested:
        // Menu requests are consumed here and never reach LabelView.
        return;
    case ViewEventKind::PointerMoved:
        if (enabled && linkCount_ > 0) {
            const int link = LinkAt(event.Point);
            // The view repaints only when the pointer crosses from one link, or from no link, to
            // another; otherwise the move goes on to LabelView.
            if (link != hoveredLink_) {
                hoveredLink_ = link;
                InvalidateView();
                return;
            }
        }
        break;
    case ViewEventKind::PointerLeft:
        // Leaving the view clears the hover so the link's hover colour goes away.
        if (enabled && linkCount_ > 0 && hoveredLink_ != -1) {
            hoveredLink_ = -1;
            InvalidateView();
            return;
        }
        break;
    default:
        break;
    }
    LabelView::HandleEvent(event);
}

SIZE TextView::MeasureSize(SIZE available)
{
    const SIZE preset = BaseView::MeasureSize(available);
    ViewHost* host = GetHost();
    // Without a host or its window dc the preset size is returned as it is.
    if (host == nullptr || host->WindowDC() == nullptr)
        return preset;
    const RECT padding = GetTextPadding();
    const UIString text = GetViewText();
    const UINT style = GetTextStyle() | DT_CALCRECT;
    // The caller's width may be anything; the arithmetic is held to a view's range.
    const int64_t width = std::max<int64_t>(preset.cx, available.cx);
    RECT area{padding.left, 0, ClampViewCoordinate(width - padding.right), kMeasureHeight};
    if (IsShowHtml()) {
        int noLinks = 0;
        // Markup is measured through the markup painter with DT_CALCRECT in the style and no link
        // slots.
        HostText::PaintMarkupText(host->WindowDC(), host, area, text.Text(), GetTextColor(), nullptr, nullptr,
                                  noLinks, style);
    } else {
        area = HostText::MeasurePlainText(host->WindowDC(), host, area, text.Text(), GetFontId(), style);
    }
    // The width is the text's measured width plus both paddings; a nonzero preset height is kept.
    const LONG measuredWidth = area.right - area.left + padding.left + padding.right;
    const LONG measuredHeight = preset.cy != 0 ? preset.cy : area.bottom - area.top + padding.top + padding.bottom;
    return SIZE{measuredWidth, measuredHeight};
}

void TextView::DrawTextContent(HDC dc)
{
    const UIString text = GetViewText();
    if (text.IsBlank()) {
        linkCount_ = 0;
        return;
    }
    ResolveDefaultTextColors();
    RECT rect = TextRect();
    const uint32_t color = IsEnabledState() ? GetTextColor() : GetDisabledTextColor();
    if (!IsShowHtml()) {
        // Links of an earlier markup text must not stay clickable over plain text.
        linkCount_ = 0;
        HostRenderer::PaintPlainText(dc, GetHost(), rect, text.Text(), color, GetFontId(), GetTextStyle());
        return;
    }
    // The count goes in as the number of slots and comes back as the links found.
    int count = kMaxLinks;
    HostText::PaintMarkupText(dc, GetHost(), rect, text.Text(), color, linkRects_, linkTargets_, count,
                              GetTextStyle());
    // Never more than the slots handed over, whatever the count comes back as.
    linkCount_ = std::clamp(count, 0, kMaxLinks);
}

} // namespace DIDizozodor
