// The host's view-tree bookkeeping: attaching window and root, the name map, deferred
// deletion, lookups, option groups, native child windows and overlay views.

#include "framework/views/ViewHost.h"

#include <algorithm>

#include "framework/views/BaseView.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewHostShared.h"

namespace DIDizozodor {

namespace {

// LocateView predicate for hit testing: accepts a view whose bounds contain the POINT passed
// through data.
BaseView* HitTestPredicate(BaseView* view, void* data)
{
    const POINT point = *static_cast<const POINT*>(data);
    return ::PtInRect(&view->GetBounds(), point) ? view : nullptr;
}

template <typename T>
void EraseAll(std::vector<T>& list, const T& item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

// Clears the per-window tables (names, own fonts, images, class defaults, option groups, timers,
// window attributes) on every call, even for the same window. The DC, thread id and buffers are
// swapped only when the window changes. The name argument is unused, and a non-null window adds
// the host to the shared host list once.
void ViewHost::AttachWindow(HWND window, const wchar_t* name)
{
    (void)name;
    viewsByName_.Rebuild(StringPtrMap::kDefaultBuckets);
    ClearFonts(false);
    ClearImages(false);
    ClearClassDefaults(false);
    optionGroups_.Clear();
    // Timers are dropped against the old hwnd_ before it is replaced, so those still running on
    // that window are killed.
    timers_.DropAll(hwnd_);
    windowAttributes_.Clear();
    if (window == hwnd_)
        return;
    // The tooltip belongs to the old window, and its DC goes back to the old window.
    tooltip_.Destroy();
    windowDC_ = WindowDeviceContext(window);
    hwnd_ = window;
    // Zero while no window is attached.
    windowThread_ = window != nullptr ? ::GetWindowThreadProcessId(window, nullptr) : 0;
    offscreen_.Reset();
    background_.Reset();
    std::vector<ViewHost*>& hosts = HostShared().hostList;
    if (window != nullptr && std::find(hosts.begin(), hosts.end(), this) == hosts.end())
        hosts.push_back(this);
}

// Installs a view tree after clearing focus, key, hover and pressed views and the mouse capture,
// so no pointer into the old tree remains. The three pending flags make the next pass lay out and
// focus the new tree afresh. Returns false only for a null root.
bool ViewHost::AttachRoot(std::unique_ptr<BaseView> root)
{
    SetFocusView(nullptr, true);
    focusAnchor_ = nullptr;
    keyView_ = nullptr;
    hoverView_ = nullptr;
    pressedView_ = nullptr;
    if (mouseCaptured_)
        ReleaseMouse();
    if (root_ != nullptr && root_ == root) {
        // The tree in use handed over again (its holder wrapped it a second time): it stays,
        // held once; scheduling it would delete the tree in use.
        (void)root.release();
    } else {
        // The old tree is not destroyed here but queued for deferred deletion; its overlay views
        // and child windows are dropped from the host's lists first.
        if (root_ != nullptr) {
            overlayViews_.clear();
            childWindows_.clear();
            ScheduleDelete(std::move(root_));
        }
        root_ = std::move(root);
    }
    firstLayoutPending_ = true;
    layoutPending_ = true;
    focusPending_ = true;
    return AdoptSubtree(root_.get(), nullptr);
}

// LocateView predicate that registers each named view by its name. It always answers null, so the
// walk goes through the whole subtree.
BaseView* ViewHost::RegisterNamePredicate(BaseView* view, void* data)
{
    auto* host = static_cast<ViewHost*>(data);
    const UIString name = view->GetViewName();
    if (!name.IsBlank())
        host->viewsByName_.Put(name.Text(), view);
    return nullptr;
}

// Attaches the view and its subtree to this host under parent, or under the view's own parent when
// none is given, then registers their names. False only for a null view.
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

// The view is detached from the host before it is queued, and the posted message gets the queue
// serviced on a later turn of the message loop.
void ViewHost::ScheduleDelete(std::unique_ptr<BaseView> view)
{
    if (view == nullptr)
        return;
    view->AttachHost(this, nullptr, false);
    deferredDeletes_.Add(std::move(view));
    PostAsyncMessage();
}

// Drops every reference the host keeps to the view: pointer fields, timers, its name entry, async
// sources, overlays, child windows, a pending deletion, option groups and cross-thread records.
// Clearing the pressed view also releases a mouse capture.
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
    // The entry is erased only when it points at this view, so another view registered under the
    // same name keeps it.
    if (!name.IsBlank() && viewsByName_.Lookup(name.Text(), false) == view)
        viewsByName_.Erase(name.Text());
    asyncQueue_.ForgetSource(view);
    EraseAll(overlayViews_, view);
    childWindows_.erase(std::remove_if(childWindows_.begin(), childWindows_.end(),
                                       [view](const ChildWindow& child) { return child.view == view; }),
                        childWindows_.end());
    deferredDeletes_.Forget(view);
    optionGroups_.Forget(view);
    crossThread_.Forget(view);
}

BaseView* ViewHost::FindViewByName(const wchar_t* name)
{
    return static_cast<BaseView*>(viewsByName_.Lookup(name));
}

BaseView* ViewHost::FindViewAt(POINT point)
{
    if (root_ == nullptr)
        return nullptr;
    // Asks for visible, hit-testable views with the topmost first, and returns the first one whose
    // bounds hold the point.
    return root_->LocateView(&HitTestPredicate, &point, FindVisibleOnly | FindHitTest | FindTopmostFirst);
}

// Renames a view of this host and moves its name entry. Returns true when the name is unchanged,
// and false for a null or foreign view, an empty name, or a name another view holds. Example:
// renaming "ok" to "cancel" while "cancel" exists fails, and "ok" stays registered.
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

// For a view that changed its own name: moves its entry from oldName to the current name, but only
// when oldName pointed at this view.
void ViewHost::ViewRenamed(BaseView* view, const wchar_t* oldName)
{
    if (view == nullptr || oldName == nullptr || oldName[0] == L'\0')
        return;
    if (viewsByName_.Lookup(oldName, false) != view)
        return;
    viewsByName_.Erase(oldName);
    const UIString name = view->GetViewName();
    // Refused when another view holds the new name already: that view keeps it.
    if (!name.IsBlank())
        (void)viewsByName_.AddNew(name.Text(), view);
}

bool ViewHost::JoinOptionGroup(const wchar_t* group, BaseView* view)
{
    return optionGroups_.Join(group, view);
}

void ViewHost::LeaveOptionGroup(const wchar_t* group, BaseView* view)
{
    optionGroups_.Leave(group, view);
}

PtrArray* ViewHost::OptionGroupMembers(const wchar_t* group)
{
    return optionGroups_.Members(group);
}

// The child's area is marked dirty even when the window is already registered, and in that case
// false is returned.
bool ViewHost::RegisterChildWindow(BaseView* view, HWND child)
{
    MarkDirty(ChildWindowRect(child));
    for (const ChildWindow& registered : childWindows_) {
        if (registered.window == child)
            return false;
    }
    childWindows_.push_back(ChildWindow{child, view});
    return true;
}

bool ViewHost::UnregisterChildWindow(HWND child)
{
    for (auto it = childWindows_.begin(); it != childWindows_.end(); ++it) {
        if (it->window == child) {
            childWindows_.erase(it);
            return true;
        }
    }
    return false;
}

// Converts the child's screen rectangle into this host window's client coordinates, corner by
// corner.
RECT ViewHost::ChildWindowRect(HWND child) const
{
    RECT rect = {};
    ::GetWindowRect(child, &rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ScreenToClient(hwnd_, &corners[0]);
    ::ScreenToClient(hwnd_, &corners[1]);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Duplicates are not checked: a view added twice is listed twice, and RemoveOverlayView takes out
// one entry per call.
bool ViewHost::AddOverlayView(BaseView* view)
{
    overlayViews_.push_back(view);
    return true;
}

bool ViewHost::RemoveOverlayView(BaseView* view)
{
    const auto it = std::find(overlayViews_.begin(), overlayViews_.end(), view);
    if (it == overlayViews_.end())
        return false;
    overlayViews_.erase(it);
    return true;
}

} // namespace DIDizozodor
