/*
 * Switches between pages. currentIndex_ names the one child left shown, and SetBounds places only
 * that child, plus any floating children by their presets, in the content area less the insets and
 * the page's padding. Adding children keeps the first shown one as current and hides the rest.
 * Removals shift the index so it stays on the same page, or fall back to the first page.
 * SelectPage shows the chosen page and hides the others, hands it the focus when the layout sits
 * in its host's tree, and can raise "tabselect" with the new and the previous index.
 */
#include "framework/views/TabLayout.h"

#include <algorithm>
#include <cwchar>

#include "framework/render/portable/DecimalText.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

// A tree being built is attached to its host only while its attributes are applied: the
// host must not be left holding one of its views as the focus.
bool IsInHostTree(BaseView& view)
{
    ViewHost* host = view.GetHost();
    if (host == nullptr)
        return false;
    // Climbs to the topmost ancestor; the view counts as in the tree only when that ancestor is
    // the host's root view.
    BaseView* top = &view;
    while (top->GetParentView() != nullptr)
        top = top->GetParentView();
    return top == host->RootView();
}

// A measured 0 takes the available extent; the result then lies within the limits.
int32_t FitExtent(int32_t measured, int32_t available, int32_t minimum, int32_t maximum)
{
    // For example measured 0 with 300 available and limits 0..200 gives 200; measured 50 with a
    // minimum of 80 gives 80. The maximum is applied last, so it wins when the limits cross.
    const int32_t extent = measured == 0 ? std::max<int32_t>(0, available) : measured;
    return std::min(std::max(extent, minimum), maximum);
}

} // namespace

TabLayout::TabLayout() = default;

const wchar_t* TabLayout::GetTypeName() const
{
    return ViewTypeName::kTabLayout;
}

void* TabLayout::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kTabLayout) ? this : ViewContainer::QueryViewInterface(name);
}

void TabLayout::SetBounds(RECT bounds, bool needInvalidate)
{
    // Scroll bars play no part: a page fills the content area.
    BaseView::SetBounds(bounds, needInvalidate);
    RECT content = GetBounds();
    const RECT inset = GetInsetRect();
    content.left += inset.left;
    content.top += inset.top;
    content.right -= inset.right;
    content.bottom -= inset.bottom;
    // Hidden children are skipped, floating ones are placed by their presets, and of the rest only
    // the current page is laid out.
    for (int32_t i = 0; i < ChildCount(); ++i) {
        BaseView* child = ChildAt(i);
        if (!child->IsShown())
            continue;
        if (child->IsFloating()) {
            PlaceFloatingChild(i);
            continue;
        }
        if (i != currentIndex_)
            continue;
        const RECT padding = child->GetPaddingRect();
        const RECT area = {content.left + padding.left, content.top + padding.top, content.right - padding.right,
                           content.bottom - padding.bottom};
        const SIZE measured = child->MeasureSize(SIZE{area.right - area.left, area.bottom - area.top});
        const int32_t width =
            FitExtent(measured.cx, area.right - area.left, child->GetMinimumWidth(), child->GetMaximumWidth());
        const int32_t height =
            FitExtent(measured.cy, area.bottom - area.top, child->GetMinimumHeight(), child->GetMaximumHeight());
        // The page is pinned to the area's top-left corner at the fitted size.
        child->SetBounds(RECT{area.left, area.top, area.left + width, area.top + height}, false);
    }
}

void TabLayout::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // The index is read as decimal; a value outside the pages makes SelectPage return false and
    // change nothing.
    if (name != nullptr && value != nullptr && std::wcscmp(name, L"selectedid") == 0)
        (void)SelectPage(ReadDecimalInt(value, TextEnd(value), nullptr), true);
    ViewContainer::ApplyAttribute(name, value);
}

std::unique_ptr<BaseView> TabLayout::AppendChild(std::unique_ptr<BaseView> child)
{
    // The raw pointer is taken before the move, because afterwards child is empty.
    BaseView* const page = child.get();
    // A child the container refuses is handed back and leaves the current index untouched.
    if (std::unique_ptr<BaseView> refused = ViewContainer::AppendChild(std::move(child)))
        return refused;
    // The first shown child becomes the current page; every later or hidden one is hidden.
    if (currentIndex_ == -1 && page->IsShown())
        currentIndex_ = IndexOfChild(page);
    else
        page->SetShown(false);
    return nullptr;
}

std::unique_ptr<BaseView> TabLayout::InsertChild(std::unique_ptr<BaseView> child, int32_t index)
{
    BaseView* const page = child.get();
    if (std::unique_ptr<BaseView> refused = ViewContainer::InsertChild(std::move(child), index))
        return refused;
    // The index is read back from the container rather than trusted from the argument.
    const int32_t at = IndexOfChild(page);
    if (currentIndex_ == -1 && page->IsShown()) {
        currentIndex_ = at;
        return nullptr;
    }
    // A page that comes in at or before the current one moves it on; it stays hidden like
    // any other new page, or two pages would show.
    if (currentIndex_ != -1 && at <= currentIndex_)
        ++currentIndex_;
    page->SetShown(false);
    return nullptr;
}

bool TabLayout::RemoveChild(BaseView* child)
{
    // Looked up before removal, since afterwards the child is no longer found.
    const int32_t index = IndexOfChild(child);
    if (!ViewContainer::RemoveChild(child))
        return false;
    if (index == currentIndex_) {
        if (ChildCount() == 0) {
            currentIndex_ = -1;
        } else {
            // The first remaining page becomes current and is shown.
            currentIndex_ = 0;
            ChildAt(0)->SetShown(true);
        }
        RequestParentLayout();
    } else if (index < currentIndex_) {
        // For example, with the current page at 3, removing page 1 makes it 2.
        --currentIndex_;
    }
    return true;
}

bool TabLayout::RemoveChildAt(int32_t index)
{
    // Through this layout's own removal, so the current index follows.
    BaseView* child = ChildAt(index);
    return child != nullptr && RemoveChild(child);
}

void TabLayout::RemoveAllChildren()
{
    currentIndex_ = -1;
    ViewContainer::RemoveAllChildren();
    RequestParentLayout();
}

bool TabLayout::SelectPage(int32_t index, bool notify)
{
    if (index < 0 || index >= ChildCount())
        return false;
    // Re-selecting the current page succeeds without a notification or layout.
    if (index == currentIndex_)
        return true;
    const int32_t previous = currentIndex_;
    currentIndex_ = index;
    // Focus is handled only for a layout whose tree is attached to the host; a tree still being
    // built is left alone.
    const bool live = IsInHostTree(*this);
    for (int32_t i = 0; i < ChildCount(); ++i) {
        BaseView* child = ChildAt(i);
        child->SetShown(i == index);
        if (i == index && live)
            child->TakeFocus();
    }
    RequestParentLayout();
    if (ViewHost* host = GetHost()) {
        if (live)
            host->MoveFocus(true);
        if (notify)
            host->RaiseNotification(this, NotificationKind::kTabSelect, static_cast<uintptr_t>(index), previous);
    }
    return true;
}

} // namespace DIDizozodor
