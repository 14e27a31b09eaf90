/*
 * Implements a list row that holds child views like a container and is also a list item. Its
 * index, owner, selection and hot state live in the ListRowState member row_, which the item
 * methods and event handling both use. A press raises "itemclick" through the host and then
 * selects the row through its owner. A double click or Return activates the row, which raises
 * "itemactivate". Anything the row does not handle goes to the owner's ForwardItemEvent, or to the
 * container's own handling when there is no owner.
 */
#include "framework/controls/ListContainerElementView.h"

#include <cwchar>

#include "framework/controls/ListView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

const wchar_t* ListContainerElementView::GetTypeName() const
{
    return ViewTypeName::kListContainerElementView;
}

void* ListContainerElementView::QueryViewInterface(const wchar_t* name)
{
    // The item part is returned through a cast to IListItemUI so the caller gets that base's own
    // subobject pointer; the view name returns the object itself.
    if (IsViewInterfaceName(name, ViewInterfaceName::kListItem))
        return static_cast<IListItemUI*>(this);
    if (IsViewInterfaceName(name, ViewInterfaceName::kListContainerElement))
        return this;
    return ViewContainer::QueryViewInterface(name);
}

uint32_t ListContainerElementView::GetViewFlags() const
{
    return ViewFlagAcceptsReturn;
}

bool ListContainerElementView::ActivateView()
{
    // When the container's own activation refuses, no "itemactivate" is raised and the caller gets
    // false.
    if (!ViewContainer::ActivateView())
        return false;
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, NotificationKind::kItemActivate);
    return true;
}

void ListContainerElementView::SetShown(bool shown)
{
    ViewContainer::SetShown(shown);
    // The state is read back after the base call rather than taken from the argument, so the row
    // reacts to what the base actually kept.
    if (!IsShown())
        row_.OnHidden();
}

void ListContainerElementView::SetEnabledState(bool enabled)
{
    ViewContainer::SetEnabledState(enabled);
    if (!IsEnabledState())
        row_.SetHot(false);
}

void ListContainerElementView::PassToOwner(ViewEvent& event)
{
    if (IListOwnerUI* owner = row_.Owner())
        owner->ForwardItemEvent(event);
    else
        ViewContainer::HandleEvent(event);
}

void ListContainerElementView::HandleEvent(ViewEvent& event)
{
    // With mouse input turned off, pointer events go straight to the owner, as if the row were not
    // there.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        PassToOwner(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::PrimaryDoubleClicked:
        if (IsEnabledState()) {
            (void)ActivateView();
            // A double click on a disabled row is still consumed, but it neither activates nor
            // repaints.
            row_.Invalidate();
        }
        return;
    case ViewEventKind::KeyPressed:
        if (event.KeyCode == VK_RETURN && IsEnabledState()) {
            (void)ActivateView();
            row_.Invalidate();
            return;
        }
        break;
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::SecondaryPressed:
        if (IsEnabledState()) {
            if (ViewHost* host = GetHost())
                host->RaiseNotification(this, NotificationKind::kItemClick);
            // Only a row still listed after the listeners ran is selected.
            if (row_.IsListed())
                (void)row_.Select(true, true);
            // The repaint happens even when the row was no longer listed and so was not selected,
            // so the press is always redrawn.
            row_.Invalidate();
        }
        return;
    // Moves and releases are swallowed here, so the owner never sees them from an enabled or
    // disabled row.
    case ViewEventKind::PointerMoved:
    case ViewEventKind::PrimaryReleased:
        return;
    case ViewEventKind::PointerLeft:
        row_.SetHot(false);
        return;
    case ViewEventKind::PointerEntered:
        if (IsEnabledState())
            row_.SetHot(true);
        return;
    default:
        break;
    }
    // Keys other than Return on an enabled row, and every kind not listed above, reach the owner.
    PassToOwner(event);
}

void ListContainerElementView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // The value is not read: any "selected" attribute asks the owner to select the row.
    if (std::wcscmp(name, L"selected") == 0) {
        (void)row_.Select(true, true);
        return;
    }
    ViewContainer::ApplyAttribute(name, value);
}

void ListContainerElementView::PaintLayers(HDC dc, const RECT& paint, BaseView* stop)
{
    // The background comes first and the focus mark last, so the children draw between them and do
    // not cover the mark.
    row_.DrawBackground(dc, GetBounds());
    ViewContainer::PaintLayers(dc, paint, stop);
    row_.DrawFocusMark(dc, GetBounds());
}

} // namespace DIDizozodor
