// The host's view-tree bookkeeping: attaching window and root, the name map, deferred
// deletion, lookups, option groups, native child windows and overlay views.

#include "framework/views/ViewHost.h"

#include "framework/views/Notification.h"
#include "framework/views/ViewHostShared.h"
#include "framework/views/BaseView.h"

namespace DIDizozodor {

namespace {

BaseView* HitTestPredicate(BaseView* view, void* data)
{
    const POINT point = *static_cast<const POINT*>(data);
    return ::PtInRect(&view->GetBounds(), point) ? view : nullptr;
}

// Removes every occurrence; answers whether there was one.
bool EraseAll(PtrArray& list, const void* item)
{
    bool erased = false;
    for (int index = list.PositionOf(item); index >= 0; index = list.PositionOf(item)) {
        list.EraseAt(index);
        erased = true;
    }
    return erased;
}

} // namespace

void ViewHost::AttachWindow(HWND window, const wchar_t* name)
{
    (void)name;
    viewsByName_.Rebuild(StringPtrMap::kDefaultBuckets);
    ClearFonts(false);
    ClearImages(false);
    ClearClassDefaults(false);
    DeleteOptionGroups();
    DropAllTimers();
    EmptyWindowAttributes();
    if (window == hwnd_)
        return;
    // The tooltip belongs to the old window, and its DC goes back to the old window.
    HideTooltip();
    if (tooltipWindow_ != nullptr && ::IsWindow(tooltipWindow_))
        ::DestroyWindow(tooltipWindow_);
    tooltipWindow_ = nullptr;
    windowDC_ = WindowDeviceContext(window);
    hwnd_ = window;
    PtrArray& hosts = HostShared().hostList;
    if (window != nullptr && hosts.PositionOf(this) < 0)
        (void)hosts.PushBack(this);
}

bool ViewHost::AttachRoot(BaseView* root)
{
    SetFocusView(nullptr, true);
    focusAnchor_ = nullptr;
    keyView_ = nullptr;
    hoverView_ = nullptr;
    pressedView_ = nullptr;
    if (mouseCaptured_)
        ReleaseMouse();
    // Attaching the current root again keeps it: scheduling it would delete the tree in use.
    if (root_ != nullptr && root_ != root) {
        overlayViews_.Release();
        childWindows_.Release();
        childWindowViews_.Release();
        ScheduleDelete(root_);
    }
    root_ = root;
    firstLayoutPending_ = true;
    layoutPending_ = true;
    focusPending_ = true;
    return AdoptSubtree(root, nullptr);
}

BaseView* ViewHost::RegisterNamePredicate(BaseView* view, void* data)
{
    auto* host = static_cast<ViewHost*>(data);
    const UIString name = view->GetViewName();
    if (!name.IsBlank())
        host->viewsByName_.Put(name.Text(), view);
    return nullptr;
}

bool ViewHost::AdoptSubtree(BaseView* view, BaseView* parent)
{
    if (view == nullptr)
        return false;
    if (parent == nullptr)
        parent = view->GetParentView();
    view->AttachHost(this, parent, true);
    view->LocateView(&ViewHost::RegisterNamePredicate, this, 0);
    return true;
}

void ViewHost::ScheduleDelete(BaseView* view)
{
    if (view == nullptr)
        return;
    view->AttachHost(this, nullptr, false);
    if (view == root_)
        root_ = nullptr;
    // Listed once: a second entry would delete the view twice.
    if (deferredDeletes_.PositionOf(view) < 0 && !deferredDeletes_.PushBack(view))
        return;
    PostAsyncMessage();
}

void ViewHost::ForgetView(BaseView* view)
{
    if (view == nullptr)
        return;
    if (keyView_ == view)
        keyView_ = nullptr;
    if (hoverView_ == view)
        hoverView_ = nullptr;
    if (pressedView_ == view) {
        pressedView_ = nullptr;
        if (mouseCaptured_)
            ReleaseMouse();
    }
    if (focusView_ == view)
        focusView_ = nullptr;
    if (focusAnchor_ == view)
        focusAnchor_ = nullptr;
    DropViewTimers(view);
    const UIString name = view->GetViewName();
    if (!name.IsBlank() && viewsByName_.Lookup(name.Text(), false) == view)
        viewsByName_.Erase(name.Text());
    for (int i = 0; i < asyncQueue_.Size(); ++i) {
        auto* queued = static_cast<Notification*>(asyncQueue_.SlotAt(i));
        if (queued->Source == view)
            queued->Source = nullptr;
    }
    if (deliveringQueued_ != nullptr && deliveringQueued_->Source == view)
        deliveringQueued_->Source = nullptr;
    EraseAll(overlayViews_, view);
    for (int index = childWindowViews_.PositionOf(view); index >= 0; index = childWindowViews_.PositionOf(view)) {
        childWindowViews_.EraseAt(index);
        childWindows_.EraseAt(index);
    }
    EraseAll(deferredDeletes_, view);
    EraseAll(pendingLayoutViews_, view);
    ForgetFromOptionGroups(view);
}

BaseView* ViewHost::FindViewByName(const wchar_t* name)
{
    return static_cast<BaseView*>(viewsByName_.Lookup(name));
}

BaseView* ViewHost::FindViewAt(POINT point)
{
    if (root_ == nullptr)
        return nullptr;
    return root_->LocateView(&HitTestPredicate, &point, FindVisibleOnly | FindHitTest | FindTopmostFirst);
}

bool ViewHost::RenameView(BaseView* view, const wchar_t* name)
{
    if (view == nullptr || view->GetHost() != this || name == nullptr || name[0] == L'\0')
        return false;
    const UIString current = view->GetViewName();
    if (current.SameAs(name))
        return true;
    if (viewsByName_.Lookup(name, false) != nullptr)
        return false;
    // Another view registered under the old name keeps its entry.
    if (!current.IsBlank() && viewsByName_.Lookup(current.Text(), false) == view)
        viewsByName_.Erase(current.Text());
    if (!viewsByName_.AddNew(name, view))
        return false;
    view->SetViewName(name);
    return true;
}

bool ViewHost::JoinOptionGroup(const wchar_t* group, BaseView* view)
{
    if (group == nullptr || group[0] == L'\0' || view == nullptr)
        return false;
    auto* members = static_cast<PtrArray*>(optionGroups_.Lookup(group));
    if (members == nullptr) {
        members = new PtrArray(6);
        if (!optionGroups_.AddNew(group, members)) {
            delete members;
            return false;
        }
    }
    if (members->PositionOf(view) >= 0)
        return false;
    return members->PushBack(view);
}

void ViewHost::LeaveOptionGroup(const wchar_t* group, BaseView* view)
{
    auto* members = static_cast<PtrArray*>(optionGroups_.Lookup(group));
    if (members == nullptr)
        return;
    const int index = members->PositionOf(view);
    if (index >= 0)
        members->EraseAt(index);
    if (members->NoItems()) {
        optionGroups_.Erase(group);
        delete members;
    }
}

PtrArray* ViewHost::OptionGroupMembers(const wchar_t* group)
{
    return static_cast<PtrArray*>(optionGroups_.Lookup(group));
}

void ViewHost::ForgetFromOptionGroups(BaseView* view)
{
    if (optionGroups_.Size() == 0)
        return;
    PtrArray emptied;
    for (int i = 0;; ++i) {
        const wchar_t* group = optionGroups_.KeyAtPosition(i);
        if (group == nullptr)
            break;
        auto* members = static_cast<PtrArray*>(optionGroups_.Lookup(group, false));
        if (EraseAll(*members, view) && members->NoItems())
            (void)emptied.PushBack(new UIString(group));
    }
    for (int i = 0; i < emptied.Size(); ++i) {
        auto* group = static_cast<UIString*>(emptied.SlotAt(i));
        delete static_cast<PtrArray*>(optionGroups_.Lookup(group->Text(), false));
        optionGroups_.Erase(group->Text());
        delete group;
    }
}

void ViewHost::DeleteOptionGroups()
{
    DeleteTableValues<PtrArray>(optionGroups_, StringPtrMap::kDefaultBuckets);
}

bool ViewHost::RegisterChildWindow(BaseView* view, HWND child)
{
    MarkDirty(ChildWindowRect(child));
    if (childWindows_.PositionOf(child) >= 0)
        return false;
    if (!childWindows_.PushBack(child))
        return false;
    if (!childWindowViews_.PushBack(view)) {
        childWindows_.EraseAt(childWindows_.Size() - 1);
        return false;
    }
    return true;
}

bool ViewHost::UnregisterChildWindow(HWND child)
{
    const int index = childWindows_.PositionOf(child);
    if (index < 0)
        return false;
    childWindows_.EraseAt(index);
    childWindowViews_.EraseAt(index);
    return true;
}

RECT ViewHost::ChildWindowRect(HWND child) const
{
    RECT rect = {};
    ::GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ScreenToClient(hwnd_, &corners[0]);
    ::ScreenToClient(hwnd_, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

bool ViewHost::AddOverlayView(BaseView* view)
{
    return overlayViews_.PushBack(view);
}

bool ViewHost::RemoveOverlayView(BaseView* view)
{
    const int index = overlayViews_.PositionOf(view);
    return index >= 0 && overlayViews_.EraseAt(index);
}

} // namespace DIDizozodor
