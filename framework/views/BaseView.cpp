// The common view: lifecycle, identity, attachment, the plain properties, visibility and
// focus, search, and the default reaction to events. Placement is in BaseViewPlacement.cpp,
// painting and appearance in BaseViewPaint.cpp, attributes in BaseViewAttributes.cpp.

#include "framework/views/BaseView.h"

#include "framework/core/portable/OwnedStringMap.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

BaseView::BaseView() = default;

// Custom attributes are freed before destroyHandlers run, so a handler calling
// LookupCustomAttribute gets none. The host forgets the view only after the handlers have run.
BaseView::~BaseView()
{
    customAttributes_.reset();
    if (destroyHandlers.HasDelegates())
        destroyHandlers.InvokeAll(this);
    if (host_ != nullptr)
        host_->ForgetView(this);
}

UIString BaseView::GetViewName() const
{
    return name_;
}

void BaseView::SetViewName(const wchar_t* name)
{
    if (name_.SameAs(name))
        return;
    // The old name is copied before SetText overwrites it, since the host needs it to find the map
    // entry to move.
    const UIString previous = name_;
    name_.SetText(name);
    // The map entry follows the name, so that nothing finds the view under a name it no
    // longer bears, nor after it is gone.
    if (host_ != nullptr)
        host_->ViewRenamed(this, previous.Text());
}

const wchar_t* BaseView::GetTypeName() const
{
    return ViewTypeName::kBaseView;
}

void* BaseView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kControl) ? this : nullptr;
}

uint32_t BaseView::GetViewFlags() const
{
    return 0;
}

HWND BaseView::GetNativeHandle() const
{
    return nullptr;
}

bool BaseView::ActivateView()
{
    // Activation needs the view to be enabled and shown, which also counts a parent that hid it.
    return IsShown() && IsEnabledState();
}

ViewHost* BaseView::GetHost() const
{
    return host_;
}

void BaseView::AttachHost(ViewHost* host, BaseView* parent, bool initNow)
{
    // Host and parent are set first, because the image load below needs host_ and InitView runs
    // with the view linked into the tree.
    host_ = host;
    parent_ = parent;
    // An image named while the view had no host loads now that it has one.
    if (host_ != nullptr && bkImage_.entry == nullptr && !bkImage_.parseAttempted && !bkImage_.text.IsBlank())
        LoadBackgroundImage();
    // A view without a parent gets no InitView here, even with initNow.
    if (initNow && parent != nullptr)
        InitView();
}

BaseView* BaseView::GetParentView() const
{
    return parent_;
}

UIString BaseView::GetViewText() const
{
    return text_;
}

void BaseView::SetViewText(const wchar_t* text)
{
    if (text_.SameAs(text))
        return;
    text_.SetText(text);
    InvalidateView();
}

UIString BaseView::GetTooltipText() const
{
    return tooltip_;
}

void BaseView::SetTooltipText(const wchar_t* text)
{
    tooltip_.SetText(text);
    // Replaced after storing, so GetTooltipText returns the converted text.
    tooltip_.ReplaceAll(L"<n>", L"\r\n");
}

void BaseView::SetTooltipMaxWidth(int32_t width)
{
    tooltipMaxWidth_ = width;
}

int32_t BaseView::GetTooltipMaxWidth() const
{
    return tooltipMaxWidth_;
}

uint16_t BaseView::GetAccessKey() const
{
    return accessKey_;
}

void BaseView::SetAccessKey(uint16_t key)
{
    accessKey_ = key;
}

bool BaseView::WantsContextMenu() const
{
    return contextMenuWanted_;
}

void BaseView::SetWantsContextMenu(bool wanted)
{
    contextMenuWanted_ = wanted;
}

UIString BaseView::GetUserString() const
{
    return userData_;
}

void BaseView::SetUserString(const wchar_t* text)
{
    userData_.SetText(text);
}

int64_t BaseView::GetTagValue() const
{
    return tag_;
}

void BaseView::SetTagValue(int64_t tag)
{
    tag_ = tag;
}

bool BaseView::IsShown() const
{
    // Both flags must hold: the view's own flag from SetShown and the parent's from
    // SetShownByParent.
    return visible_ && shownByParent_;
}

void BaseView::SetShown(bool shown)
{
    if (visible_ == shown)
        return;
    const bool wasShown = IsShown();
    visible_ = shown;
    // Any change of the view's own flag clears focused_. When a view holding the host's focus is
    // hidden, the host is told to clear the focus as well.
    focused_ = false;
    if (!shown && host_ != nullptr && host_->FocusView() == this)
        host_->SetFocusView(nullptr, true);
    // The parent lays out again only when the effective visibility changed. For example, showing a
    // view whose parent hid it changes nothing visible, so no layout is asked for.
    if (IsShown() != wasShown)
        RequestParentLayout();
}

void BaseView::SetShownByParent(bool shown)
{
    shownByParent_ = shown;
    // Hiding takes the host's focus away from this view when it holds it.
    if (!shown && host_ != nullptr && host_->FocusView() == this)
        host_->SetFocusView(nullptr, true);
}

bool BaseView::IsEnabledState() const
{
    return enabled_;
}

void BaseView::SetEnabledState(bool enabled)
{
    if (enabled_ == enabled)
        return;
    // Unchanged values return early above, so a repaint happens only on a real change.
    enabled_ = enabled;
    InvalidateView();
}

bool BaseView::AcceptsMouse() const
{
    return mouseEnabled_;
}

void BaseView::SetAcceptsMouse(bool accepts)
{
    mouseEnabled_ = accepts;
}

bool BaseView::AcceptsKeyboard() const
{
    return keyboardEnabled_;
}

void BaseView::SetAcceptsKeyboard(bool accepts)
{
    keyboardEnabled_ = accepts;
}

bool BaseView::HasFocus() const
{
    return focused_;
}

void BaseView::TakeFocus()
{
    if (host_ != nullptr)
        host_->SetFocusView(this, false);
}

BaseView* BaseView::LocateView(ViewPredicate predicate, void* data, uint32_t findFlags)
{
    // With FindHitTest, data must point to a POINT in window client coordinates; it is tested
    // against bounds_, and only views that accept the mouse can match.
    if ((findFlags & FindVisibleOnly) != 0 && !IsShown())
        return nullptr;
    if ((findFlags & FindEnabledOnly) != 0 && !IsEnabledState())
        return nullptr;
    if ((findFlags & FindHitTest) != 0
        && (!AcceptsMouse() || !::PtInRect(&bounds_, *static_cast<const POINT*>(data))))
        return nullptr;
    if ((findFlags & FindUpdateTest) != 0 && predicate(this, data) != nullptr)
        return nullptr;
    return predicate(this, data);
}

void BaseView::InitView()
{
    OnInitView();
    if (initHandlers.HasDelegates())
        initHandlers.InvokeAll(this);
}

void BaseView::OnInitView()
{
}

void BaseView::DispatchEvent(ViewEvent& event)
{
    if (eventHandlers.InvokeAll(&event))
        HandleEvent(event);
}

void BaseView::HandleEvent(ViewEvent& event)
{
    // Cases that return consume the event. The rest, including a menu request from a view that
    // does not want one, go to the parent's HandleEvent, so an event climbs toward the root until
    // some view handles it.
    switch (event.Kind) {
    case ViewEventKind::CursorQuery:
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
        return;
    case ViewEventKind::FocusGained:
        // The repaint lets drawing reflect the new focus state.
        focused_ = true;
        InvalidateView();
        return;
    case ViewEventKind::FocusLost:
        focused_ = false;
        InvalidateView();
        return;
    case ViewEventKind::TimerTick:
        // WParam carries the view's own timer id.
        if (host_ != nullptr)
            host_->RaiseNotification(this, NotificationKind::kTimer, event.WParam, event.LParam, false);
        return;
    case ViewEventKind::MenuRequested:
        if (contextMenuWanted_) {
            if (host_ != nullptr)
                host_->RaiseNotification(this, NotificationKind::kMenu, event.WParam, event.LParam, false);
            return;
        }
        break;
    default:
        break;
    }
    if (parent_ != nullptr)
        parent_->HandleEvent(event);
}

UIString BaseView::GetVirtualWindowName() const
{
    // Walks from the view up through its parents; the first nonblank name wins, so a child's name
    // shadows its ancestors'.
    for (const BaseView* view = this; view != nullptr; view = view->GetParentView()) {
        if (!view->virtualWindowName_.IsBlank())
            return view->virtualWindowName_;
    }
    return UIString();
}

void BaseView::SetVirtualWindowName(const wchar_t* name)
{
    virtualWindowName_.SetText(name);
    // Any call while attached switches the host on; nothing here switches it off.
    if (host_ != nullptr)
        host_->SetUseVirtualWindows(true);
}

void BaseView::StoreCustomAttribute(const wchar_t* name, const wchar_t* value)
{
    // Null or empty names and values are ignored, and a name already stored keeps its first value,
    // so later duplicates are dropped.
    if (name == nullptr || name[0] == L'\0' || value == nullptr || value[0] == L'\0')
        return;
    // The map is made on demand, on the first stored attribute.
    if (!customAttributes_)
        customAttributes_ = std::make_unique<OwnedStringMap<UIString>>();
    if (customAttributes_->Find(name, false) == nullptr)
        customAttributes_->AddNew(name, std::make_unique<UIString>(value));
}

const wchar_t* BaseView::LookupCustomAttribute(const wchar_t* name) const
{
    // Answers none before any attribute was stored, or for a null name.
    if (!customAttributes_ || name == nullptr)
        return nullptr;
    const UIString* value = customAttributes_->Find(name, false);
    return value != nullptr ? value->Text() : nullptr;
}

} // namespace DIDizozodor
