/*
 * Implements the common base of the leaf list rows: a view that is also a list item, with its row
 * state kept in the ListRowState member row_. HandleEvent itself acts only on a double click or
 * Return, both of which activate the row, and passes everything else on through PassToOwner.
 * Subclasses call PressRow for presses and PassToOwner for what they leave unhandled, so the owner
 * or BaseView sees the rest.
 */
#include "framework/controls/ListElementView.h"

#include <cwchar>

#include "framework/controls/ListView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

ListElementView::ListElementView() = default;

const wchar_t* ListElementView::GetTypeName() const
{
    return ViewTypeName::kListElementView;
}

void* ListElementView::QueryViewInterface(const wchar_t* name)
{
    if (IsViewInterfaceName(name, ViewInterfaceName::kListItem))
        return static_cast<IListItemUI*>(this);
    if (IsViewInterfaceName(name, ViewInterfaceName::kListElement))
        return this;
    return BaseView::QueryViewInterface(name);
}

uint32_t ListElementView::GetViewFlags() const
{
    return ViewFlagAcceptsReturn;
}

bool ListElementView::ActivateView()
{
    // No "itemactivate" is raised when BaseView refuses the activation.
    if (!BaseView::ActivateView())
        return false;
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, NotificationKind::kItemActivate);
    return true;
}

void ListElementView::SetShown(bool shown)
{
    BaseView::SetShown(shown);
    // The shown state is read back after the base call, so the row reacts to the state the base
    // kept.
    if (!IsShown())
        row_.OnHidden();
}

void ListElementView::SetEnabledState(bool enabled)
{
    BaseView::SetEnabledState(enabled);
    if (!IsEnabledState())
        row_.SetHot(false);
}

void ListElementView::PressRow()
{
    // On a disabled row a press does nothing at all, not even "itemclick".
    if (!IsEnabledState())
        return;
    if (ViewHost* host = GetHost())
        host->RaiseNotification(this, NotificationKind::kItemClick);
    // A listener that removed or refilled the rows left this one without an owner (or at
    // another index): only a row still listed is selected, and by its index now.
    if (row_.IsListed())
        (void)row_.Select(true, true);
    // The row repaints even when the selection was skipped, so the press is drawn either way.
    row_.Invalidate();
}

void ListElementView::PassToOwner(ViewEvent& event)
{
    if (IListOwnerUI* owner = row_.Owner())
        owner->ForwardItemEvent(event);
    else
        BaseView::HandleEvent(event);
}

void ListElementView::HandleEvent(ViewEvent& event)
{
    // With mouse input turned off, pointer events go to the owner unhandled.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        PassToOwner(event);
        return;
    }
    if (event.Kind == ViewEventKind::PrimaryDoubleClicked) {
        if (IsEnabledState()) {
            (void)ActivateView();
            row_.Invalidate();
        }
        return;
    }
    // Return on a disabled row is not consumed here; it falls through to the owner.
    if (event.Kind == ViewEventKind::KeyPressed && event.KeyCode == VK_RETURN && IsEnabledState()) {
        (void)ActivateView();
        row_.Invalidate();
        return;
    }
    PassToOwner(event);
}

void ListElementView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    if (std::wcscmp(name, L"selected") == 0) {
        (void)row_.Select(true, true);
        return;
    }
    BaseView::ApplyAttribute(name, value);
}

} // namespace DIDizozodor
