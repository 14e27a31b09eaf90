#include "framework/controls/CComboWnd.h"

#include <windowsx.h>

#include <cstdint>
#include <cwchar>
#include <memory>

#include "framework/controls/DropDownRowsLayout.h"
#include "framework/controls/IDropDownOwner.h"
#include "framework/controls/portable/DropDownPlacement.h"
#include "framework/render/RectConversion.h"
#include "framework/views/BaseView.h"
#include "framework/views/IViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

constexpr wchar_t kClassName[] = L"ComboWnd";
// The border and the inset on both sides.
constexpr int32_t kListFrame = 2 * (CComboWnd::kListInset + 1);

IViewContainer* RowsOf(BaseView& box)
{
    return static_cast<IViewContainer*>(box.QueryViewInterface(ViewInterfaceName::kIContainer));
}

// The work area of the monitor that shows most of the box, so a list on a second monitor
// opens on that one.
PixelRect WorkAreaFor(const RECT& screenBox)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    const HMONITOR monitor = ::MonitorFromRect(&screenBox, MONITOR_DEFAULTTONEAREST);
    if (monitor == nullptr || !::GetMonitorInfoW(monitor, &info)) {
        RECT area = {};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        return ToPixelRect(area);
    }
    return ToPixelRect(info.rcWork);
}

// The list's rows are measured in the box's host, with the fonts they will be drawn in.
int32_t RowsHeight(BaseView& box, int32_t width, int32_t maxHeight)
{
    IViewContainer* rows = RowsOf(box);
    int64_t height = kListFrame;
    for (int32_t i = 0; rows != nullptr && i < rows->ChildCount(); ++i) {
        BaseView* row = rows->ChildAt(i);
        if (row != nullptr && row->IsShown())
            height += row->MeasureSize(SIZE{width, maxHeight}).cy;
        if (height > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(height);
}

// The list host forgets the subtree's views, which go back to another host.
void ForgetSubtree(ViewHost& host, BaseView* view)
{
    if (IViewContainer* children = static_cast<IViewContainer*>(view->QueryViewInterface(ViewInterfaceName::kIContainer))) {
        for (int32_t i = 0; i < children->ChildCount(); ++i) {
            if (BaseView* child = children->ChildAt(i))
                ForgetSubtree(host, child);
        }
    }
    host.ForgetView(view);
}

} // namespace

CComboWnd::CComboWnd(IDropDownOwner& owner) : owner_(&owner), ownerHost_(owner.DropDownBox().GetHost()) {}

CComboWnd::~CComboWnd() = default;

const wchar_t* CComboWnd::ClassName() const
{
    return kClassName;
}

CComboWnd* CComboWnd::Open(IDropDownOwner& owner)
{
    BaseView& box = owner.DropDownBox();
    ViewHost* ownerHost = box.GetHost();
    const HWND ownerWindow = ownerHost != nullptr ? ownerHost->WindowHandle() : nullptr;
    if (ownerWindow == nullptr)
        return nullptr;
    RECT screenBox = box.GetBounds();
    ::MapWindowPoints(ownerWindow, nullptr, reinterpret_cast<POINT*>(&screenBox), 2);
    const SIZE size = owner.DropDownSize();
    DropDownRequest request;
    request.box = ToPixelRect(screenBox);
    request.width = size.cx;
    request.maxHeight = size.cy > 0 ? size.cy : kDefaultDropHeight;
    request.contentHeight = RowsHeight(box, size.cx > 0 ? size.cx : screenBox.right - screenBox.left, request.maxHeight);
    request.workArea = WorkAreaFor(screenBox);
    const PixelRect placed = PlaceDropDown(request);

    auto* window = new CComboWnd(owner);
    const RECT rect = {placed.left, placed.top, placed.right, placed.bottom};
    // A window that failed after it was bound gave the rows back as it went; one that never
    // came to be never took them.
    const HWND made = window->CreateOrDelete(ownerWindow, L"", WS_POPUP, WS_EX_TOOLWINDOW, rect);
    if (made == nullptr)
        return nullptr;
    ::ShowWindow(made, SW_SHOW);
    // The owner window still looks active while its list has the keys.
    ::SendMessageW(::GetAncestor(ownerWindow, GA_ROOT), WM_NCACTIVATE, TRUE, 0);
    return window;
}

LRESULT CComboWnd::HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_KILLFOCUS: {
        const HWND next = reinterpret_cast<HWND>(wParam);
        if (next != hwnd_ && (next == nullptr || !::IsChild(hwnd_, next)))
            CloseSoon();
        break;
    }
    case WM_CLOSE:
        if (owner_ != nullptr) {
            ReturnRows();
            IDropDownOwner* owner = owner_;
            owner_ = nullptr;
            owner->DropDownClosed(true);
        }
        ::DestroyWindow(hwnd_);
        return 0;
    case WM_DESTROY:
        // Destroyed with its owner window, the list sees no WM_CLOSE.
        if (owner_ != nullptr) {
            ReturnRows();
            IDropDownOwner* owner = owner_;
            owner_ = nullptr;
            owner->DropDownClosed(false);
        }
        break;
    case WM_KEYDOWN:
        if (OnKeyDown(wParam, false))
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_MENU)
            altPressSeen_ = true;
        if (OnKeyDown(wParam, true)) {
            // The default procedure also learns that a key came with the Alt, so it does not
            // take the Alt's release for a lone Alt and enter menu mode.
            (void)DefaultHandling(message, wParam, lParam);
            return 0;
        }
        break;
    case WM_SYSKEYUP:
    case WM_KEYUP:
        // Alt+Up and Alt+Down close with the Alt's release, which then still reaches this
        // window: released into a window already gone, it can stay held for the owner
        // window, whose next key would then come as an Alt chord.
        if (closeOnAltRelease_ && wParam == VK_MENU)
            CloseSoon();
        // The release of an Alt pressed in the owner window, with the Alt+Down that opened
        // the list, is no lone Alt: default processing would start menu mode, which eats the
        // next key (the Escape or Return meant for the list).
        if (wParam == VK_MENU && !altPressSeen_)
            return 0;
        break;
    case WM_MOUSEWHEEL: {
        ViewEvent event;
        event.Kind = ViewEventKind::WheelRotated;
        event.WParam = GET_WHEEL_DELTA_WPARAM(wParam) < 0 ? 1 : 0;
        event.LParam = lParam;
        PassOn(event);
        return 0;
    }
    case WM_LBUTTONUP: {
        LRESULT result = 0;
        const bool handled = host_.RouteWindowMessage(message, wParam, lParam, result);
        // A click on a row closes the list after the row took it; one on the scroll bar
        // does not.
        const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        BaseView* under = hwnd_ != nullptr ? host_.FindViewAt(point) : nullptr;
        if (under == nullptr || std::wcscmp(under->GetTypeName(), ViewTypeName::kScrollBarView) != 0)
            CloseSoon();
        return handled ? result : DefaultHandling(message, wParam, lParam);
    }
    default:
        break;
    }
    LRESULT result = 0;
    if (host_.RouteWindowMessage(message, wParam, lParam, result))
        return result;
    return DefaultHandling(message, wParam, lParam);
}

void CComboWnd::OnCreate()
{
    host_.SetResourcesShared(true);
    host_.AttachWindow(hwnd_);
    host_.SetFontSource(ownerHost_);
    auto layout = std::make_unique<DropDownRowsLayout>();
    layout_ = layout.get();
    if (const wchar_t* defaults = ownerHost_ != nullptr ? ownerHost_->ClassDefaults(L"VerticalLayout") : nullptr)
        layout_->ApplyAttributePairs(defaults);
    layout_->SetInsetRect(RECT{kListInset, kListInset, kListInset, kListInset});
    layout_->UpdateBorderColor(kListBorderColor);
    layout_->UpdateBorderWidth(1);
    layout_->ConfigureScrollBars(true, false);
    if (const wchar_t* attributes = owner_->DropDownAttributes(); attributes != nullptr && attributes[0] != L'\0')
        layout_->ApplyAttributePairs(attributes);
    if (IViewContainer* rows = RowsOf(owner_->DropDownBox())) {
        for (int32_t i = 0; i < rows->ChildCount(); ++i)
            layout_->BorrowRow(rows->ChildAt(i));
    }
    rowsOut_ = true;
    // Only none is refused.
    (void)host_.AttachRoot(std::move(layout));
    (void)host_.AddLoopFilter(&tabCloser_);
    WatchOwnerClicks(true);
}

bool CComboWnd::OnKeyDown(WPARAM key, bool altHeld)
{
    if (altHeld) {
        if (key != VK_UP && key != VK_DOWN)
            return false;
        if (::GetKeyState(VK_MENU) < 0)
            closeOnAltRelease_ = true;
        else
            CloseSoon();
        return true;
    }
    switch (key) {
    case VK_RETURN:
    case VK_TAB:
    case VK_F4:
        CloseSoon();
        return true;
    case VK_ESCAPE:
        if (owner_ != nullptr)
            owner_->DropDownCancelled();
        ScrollSelectionIntoView();
        CloseSoon();
        return true;
    default: {
        ViewEvent event;
        event.Kind = ViewEventKind::KeyPressed;
        event.KeyCode = static_cast<uint16_t>(key);
        event.WParam = key;
        PassOn(event);
        return true;
    }
    }
}

void CComboWnd::PassOn(ViewEvent& event)
{
    if (owner_ == nullptr)
        return;
    event.Target = &owner_->DropDownBox();
    event.Time = ::GetTickCount();
    owner_->DropDownInput(event);
    ScrollSelectionIntoView();
}

void CComboWnd::ScrollSelectionIntoView()
{
    BaseView* row = owner_ != nullptr && layout_ != nullptr && rowsOut_ ? owner_->DropDownSelection() : nullptr;
    if (row == nullptr || row->GetParentView() != layout_)
        return;
    const RECT item = row->GetBounds();
    const RECT list = layout_->GetBounds();
    SIZE offset = layout_->GetScrollOffset();
    if (item.top < list.top)
        offset.cy += item.top - list.top;
    else if (item.bottom > list.bottom)
        offset.cy += item.bottom - list.bottom;
    else
        return;
    layout_->SetScrollOffset(offset);
}

void CComboWnd::CloseSoon()
{
    if (closing_ || hwnd_ == nullptr)
        return;
    closing_ = true;
    ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void CComboWnd::ReturnRows()
{
    WatchOwnerClicks(false);
    if (!rowsOut_)
        return;
    rowsOut_ = false;
    if (layout_ != nullptr) {
        for (int32_t i = 0; i < layout_->ChildCount(); ++i) {
            if (BaseView* row = layout_->ChildAt(i))
                ForgetSubtree(host_, row);
        }
        layout_->ReturnRows();
    }
    if (owner_ != nullptr) {
        BaseView& box = owner_->DropDownBox();
        box.AttachHost(ownerHost_, box.GetParentView(), false);
    }
}

void CComboWnd::Detach()
{
    ReturnRows();
    owner_ = nullptr;
    if (hwnd_ == nullptr)
        return;
    if (InsideOwnMessage()) {
        // Destroyed inside its own message, it would go on with freed state. It goes with
        // its next message instead, out of sight until then.
        ::ShowWindow(hwnd_, SW_HIDE);
        CloseSoon();
        return;
    }
    ::DestroyWindow(hwnd_);
}

void CComboWnd::WatchOwnerClicks(bool on)
{
    if (on == watchingClicks_ || ownerHost_ == nullptr)
        return;
    watchingClicks_ = on;
    if (on)
        (void)ownerHost_->AddWindowFilter(&clickEater_);
    else
        (void)ownerHost_->RemoveWindowFilter(&clickEater_);
}

LRESULT CComboWnd::OwnerClickEater::FilterMessage(UINT message, WPARAM, LPARAM, bool& handled)
{
    if (message != WM_MOUSEACTIVATE)
        return 0;
    window_.CloseSoon();
    handled = true;
    return MA_ACTIVATEANDEAT;
}

LRESULT CComboWnd::TabCloser::FilterMessage(UINT message, WPARAM wParam, LPARAM, bool& handled)
{
    if (message != WM_KEYDOWN || wParam != VK_TAB)
        return 0;
    window_.CloseSoon();
    handled = true;
    return 0;
}

void CComboWnd::OnOwnWindowGone(HWND)
{
    WatchOwnerClicks(false);
}

} // namespace DIDizozodor
