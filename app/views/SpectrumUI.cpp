#include "app/views/SpectrumUI.h"

#include "app/spectrum/SpectrumLevels.h"
#include "app/views/portable/MeterChangedArea.h"

SpectrumUI::SpectrumUI(HWND parentWindow) : chart_(*this)
{
    if (parentWindow == nullptr)
        return;
    // Created visible on an empty rectangle: it shows once the layout places the view.
    const HWND window = chart_.CreateNative(parentWindow, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 0);
    if (::IsWindow(window))
        chartWindow_ = window;
}

SpectrumUI::~SpectrumUI() = default;

HWND SpectrumUI::GetNativeHandle() const
{
    // The wrapper's handle, which turns to none when the window goes with its parent.
    return chart_.Handle();
}

void SpectrumUI::AttachHost(DIDizozodor::ViewHost* host, BaseView* parent, bool initNow)
{
    BaseView::AttachHost(host, parent, initNow);
    // A new parent may be hidden.
    FollowVisibility();
}

void SpectrumUI::SetBounds(RECT bounds, bool)
{
    BaseView::SetBounds(bounds, true);
    const HWND chart = chart_.Handle();
    if (chart == nullptr)
        return;
    // The bounds the view took, which for a floating view are not the ones it was given.
    const RECT& placed = GetBounds();
    ::SetWindowPos(chart, nullptr, placed.left, placed.top, placed.right - placed.left,
                   placed.bottom - placed.top, SWP_NOACTIVATE | SWP_NOZORDER);
    RECT client = {};
    ::GetClientRect(chart, &client);
    chartSize_.store((static_cast<uint64_t>(static_cast<uint32_t>(client.right)) << 32) |
                     static_cast<uint32_t>(client.bottom));
}

void SpectrumUI::SetShown(bool shown)
{
    BaseView::SetShown(shown);
    FollowVisibility();
}

void SpectrumUI::SetShownByParent(bool shown)
{
    BaseView::SetShownByParent(shown);
    FollowVisibility();
}

void SpectrumUI::RequestRepaint()
{
    if (chartWindow_ == nullptr)
        return;
    // A paint always shows the latest levels, so a frame lighting what the last request
    // asked for has nothing new to show: under some systems a paint's own cost outweighs
    // the meter's many times over.
    float levels[kLevelCount];
    const MeterColumns columns = ColumnsFromLevels(CopyLevels(levels) ? levels : nullptr);
    if (columns == requested_)
        return;
    // Only the cells that turn on or off are painted and copied to the screen: a whole meter
    // each frame was most of the panel's work while it plays. A size changing meanwhile
    // repaints everything anyway.
    const uint64_t size = chartSize_.load();
    const MeterGeometry geometry(static_cast<int>(size >> 32), static_cast<int>(size & 0xFFFFFFFFu));
    const MeterPixelBox box = MeterChangedArea(geometry, requested_, columns);
    requested_ = columns;
    if (box.IsEmpty()) {
        ::InvalidateRect(chartWindow_, nullptr, FALSE);
        return;
    }
    const RECT changed = {box.left, box.top, box.right, box.bottom};
    ::InvalidateRect(chartWindow_, &changed, FALSE);
}

bool SpectrumUI::IsShownWithAncestors() const
{
    for (const BaseView* view = this; view != nullptr; view = view->GetParentView()) {
        if (!view->IsShown())
            return false;
    }
    return true;
}

void SpectrumUI::FollowVisibility()
{
    const HWND chart = chart_.Handle();
    if (chart == nullptr)
        return;
    const bool show = IsShownWithAncestors();
    const bool showing = (::GetWindowLongPtrW(chart, GWL_STYLE) & WS_VISIBLE) != 0;
    if (show != showing)
        ::ShowWindow(chart, show ? SW_SHOWNOACTIVATE : SW_HIDE);
}
