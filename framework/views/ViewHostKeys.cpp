// The host's keyboard: keys for the focus view, Tab navigation and access keys, the last two
// taken from the message loop before the window sees them.

#include "framework/views/ViewHost.h"

#include <cwchar>

#include "framework/views/BaseView.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

namespace {

bool TypeNameContains(const BaseView* view, const wchar_t* part)
{
    const wchar_t* name = view->GetTypeName();
    return name != nullptr && std::wcsstr(name, part) != nullptr;
}

// A rich edit view that asks for Tab types it as text. The host cannot know the control, so
// the view answers a query while it wants Tab.
bool AsksForTab(BaseView* focus)
{
    return focus->QueryViewInterface(ViewInterfaceName::kWantsTab) != nullptr;
}

bool KeepsTabAsText(BaseView* focus)
{
    return focus != nullptr && focus->IsShown() && focus->IsEnabledState()
        && TypeNameContains(focus, ViewTypeName::kRichEditView) && AsksForTab(focus);
}

uint16_t FoldAccessKey(uint16_t key)
{
    return key >= L'a' && key <= L'z' ? static_cast<uint16_t>(key - (L'a' - L'A')) : key;
}

struct AccessKeySearch {
    uint16_t key;
    // Kept across the search: a label's key selects the next view the search meets.
    bool matched;
};

BaseView* AccessKeyPredicate(BaseView* view, void* data)
{
    auto& search = *static_cast<AccessKeySearch*>(data);
    if (!view->IsShown())
        return nullptr;
    if (FoldAccessKey(view->GetAccessKey()) == search.key)
        search.matched = true;
    // A label names the view beside it and never takes the focus itself.
    if (TypeNameContains(view, ViewTypeName::kLabelView))
        return nullptr;
    return search.matched ? view : nullptr;
}

} // namespace

bool ViewHost::PreRouteKeyMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool consumed = loopFilters_.CallUntil([&](IMessageFilterUI* filter) {
        bool handled = false;
        filter->FilterMessage(message, wParam, lParam, handled);
        return handled;
    });
    if (consumed)
        return true;
    switch (message) {
    case WM_KEYDOWN:
        return wParam == VK_TAB && OnTabKey();
    case WM_SYSKEYDOWN:
        OnSysKeyDown(wParam);
        return false;
    case WM_SYSCHAR:
        return OnAccessKey(wParam);
    default:
        return false;
    }
}

bool ViewHost::OnTabKey()
{
    if (KeepsTabAsText(focusView_))
        return false;
    MoveFocus(ActiveInputEnvironment().GetKeyState(VK_SHIFT) >= 0);
    return true;
}

void ViewHost::OnSysKeyDown(WPARAM wParam)
{
    if (focusView_ == nullptr)
        return;
    ViewEvent event = NewEvent(ViewEventKind::SysKeyPressed, focusView_);
    event.KeyCode = LOWORD(wParam);
    focusView_->DispatchEvent(event);
}

bool ViewHost::OnAccessKey(WPARAM wParam)
{
    const uint16_t key = FoldAccessKey(LOWORD(wParam));
    // Views without an access key answer 0; a character 0 would pick the first of them.
    if (root_ == nullptr || key == 0)
        return false;
    AccessKeySearch search = {key, false};
    BaseView* found
        = root_->LocateView(&AccessKeyPredicate, &search, FindEnabledOnly | FindTopmostFirst | FindSelfFirst);
    if (found == nullptr)
        return false;
    const DeathWatch watch(found->DeathWatches());
    found->TakeFocus();
    // A listener of the focus move may have deleted the view.
    if (!watch.ObjectDied())
        found->ActivateView();
    return true;
}

void ViewHost::OnKeyDown(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr || focusView_ == nullptr)
        return;
    ViewEvent event = NewEvent(ViewEventKind::KeyPressed, focusView_);
    event.KeyCode = LOWORD(wParam);
    event.WParam = wParam;
    event.LParam = lParam;
    focusView_->DispatchEvent(event);
    // Read again: the handler may have moved the focus, or died and been forgotten.
    keyView_ = focusView_;
}

void ViewHost::OnKeyUp(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr || keyView_ == nullptr)
        return;
    BaseView* view = keyView_;
    keyView_ = nullptr;
    ViewEvent event = NewEvent(ViewEventKind::KeyReleased, view);
    event.KeyCode = LOWORD(wParam);
    event.WParam = wParam;
    event.LParam = lParam;
    view->DispatchEvent(event);
}

void ViewHost::OnChar(WPARAM wParam, LPARAM lParam)
{
    if (root_ == nullptr || focusView_ == nullptr)
        return;
    ViewEvent event = NewEvent(ViewEventKind::CharTyped, focusView_);
    event.KeyCode = LOWORD(wParam);
    event.WParam = wParam;
    event.LParam = lParam;
    focusView_->DispatchEvent(event);
}

} // namespace DIDizozodor
