/*
 * A drop-down selection box whose child views are its rows; selectedIndex_ picks the one drawn
 * inside the closed box. ActivateView raises a drop-down notification and then opens a CComboWnd
 * list over the rows, while keys and the wheel step the selection through SelectItem without
 * opening anything. Pressed, hot, focused and disabled bits in boxState_ choose which of the
 * markup images is drawn. Calls that can run listener code keep a DeathWatch, so that a box
 * destroyed during them touches none of its own members afterwards.
 */
#include "framework/controls/ComboBoxView.h"

#include <cwchar>

#include "framework/controls/CComboWnd.h"
#include "framework/controls/ListInfoAttributes.h"
#include "framework/core/FontEntry.h"
#include "framework/core/OwnedHandle.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

// Asks a row for its list-item interface; a null view gives null.
IListItemUI* ItemOf(BaseView* view)
{
    return view != nullptr ? static_cast<IListItemUI*>(view->QueryViewInterface(ViewInterfaceName::kListItem))
                           : nullptr;
}

// Compares exactly and case-sensitively; both strings must be non-null.
bool Is(const wchar_t* name, const wchar_t* known)
{
    return std::wcscmp(name, known) == 0;
}

// Gives 0 when there is no host or font entry. Cached metrics are used when present. If the window
// DC cannot be had, the zeroed metrics make the answer 0.
int32_t DefaultFontHeight(ViewHost* host)
{
    FontEntry* entry = host != nullptr ? host->DefaultFontEntry() : nullptr;
    if (entry == nullptr)
        return 0;
    if (entry->HasMetrics())
        return entry->metrics.tmHeight;
    // Not measured yet: the host window's DC measures it as the window will draw it.
    TEXTMETRICW metrics = {};
    const WindowDeviceContext dc(host->WindowHandle());
    if (dc) {
        const SelectedObject font(dc.get(), entry->font.get());
        (void)::GetTextMetricsW(dc.get(), &metrics);
    }
    return metrics.tmHeight;
}

} // namespace

ComboBoxView::ComboBoxView() = default;

ComboBoxView::~ComboBoxView()
{
    // Code still running for the box below on the stack (its own notification, the host's
    // event) learns of the end before the list closes and calls out once more.
    const bool runningBelow = DeathWatches().IsWatched();
    DeathWatches().MarkDead();
    CloseList();
    if (runningBelow && GetHost() != nullptr) {
        // Disowned too: a row that selected itself through the box asks it for the index
        // once the call returns.
        SetDefersChildDeletion(true);
        RemoveAllChildren();
    }
}

const wchar_t* ComboBoxView::GetTypeName() const
{
    return ViewTypeName::kComboBoxView;
}

// The list-owner answer is cast to its interface, so the caller gets the pointer of that base and
// not of the box.
void* ComboBoxView::QueryViewInterface(const wchar_t* name)
{
    if (Is(name, ViewInterfaceName::kCombo))
        return this;
    if (Is(name, ViewInterfaceName::kIListOwner))
        return static_cast<IListOwnerUI*>(this);
    return ViewContainer::QueryViewInterface(name);
}

uint32_t ComboBoxView::GetViewFlags() const
{
    return ViewFlagTabStop;
}

// The order matters. The base activation comes first, and an open list returns at once. The
// drop-down notification goes out before the list exists, and if the box died during it the call
// stops without touching members.
bool ComboBoxView::ActivateView()
{
    if (!BaseView::ActivateView())
        return false;
    if (dropWindow_ != nullptr)
        return true;
    // Raised while the rows are still the box's, so rows a listener adds go into the list.
    if (ViewHost* host = GetHost()) {
        DeathWatch watch(DeathWatches());
        host->RaiseNotification(this, NotificationKind::kDropDown);
        if (watch.ObjectDied())
            return false;
    }
    // The listener may have opened the list itself, or hidden or disabled the box.
    if (dropWindow_ != nullptr)
        return true;
    if (!IsShown() || !IsEnabledState())
        return false;
    selectionAtOpen_ = selectedIndex_;
    dropWindow_ = CComboWnd::Open(*this);
    if (dropWindow_ == nullptr)
        return false;
    // The pushed bit stays set while the list is open, so the pushed image is drawn.
    SetStateBit(StatePushed, true);
    return true;
}

// With no selection (-1) the text is empty.
UIString ComboBoxView::GetViewText() const
{
    BaseView* item = selectedIndex_ >= 0 ? ChildAt(selectedIndex_) : nullptr;
    return item != nullptr ? item->GetViewText() : UIString();
}

// Every row gets an empty rectangle without a repaint, so no row of the closed box takes part in
// layout or hit tests.
void ComboBoxView::ClearItemPlaces()
{
    for (int32_t i = 0; i < ChildCount(); ++i) {
        if (BaseView* item = ChildAt(i))
            item->SetBounds(RECT{}, false);
    }
}

void ComboBoxView::SetBounds(RECT bounds, bool needInvalidate)
{
    // While open the rows are laid out by the list: taking their places would blank it.
    if (dropWindow_ == nullptr)
        ClearItemPlaces();
    BaseView::SetBounds(bounds, needInvalidate);
}

void ComboBoxView::MoveBy(SIZE offset, bool needInvalidate)
{
    BaseView::MoveBy(offset, needInvalidate);
}

// Disabling clears every state bit and closes the list; enabling leaves the bits as they are.
void ComboBoxView::SetEnabledState(bool enabled)
{
    BaseView::SetEnabledState(enabled);
    if (!IsEnabledState()) {
        boxState_ = 0;
        CloseList();
    }
}

// A repaint happens only when the bits really change, so setting StateHot twice repaints once.
void ComboBoxView::SetStateBit(uint32_t bit, bool on)
{
    const uint32_t before = boxState_;
    boxState_ = on ? (boxState_ | bit) : (boxState_ & ~bit);
    if (boxState_ != before)
        InvalidateView();
}

// selectClosesList_ is cleared for the SelectItem call and set again only if the box survived it.
// A negative index selects nothing.
void ComboBoxView::StepTo(int32_t index)
{
    DeathWatch watch(DeathWatches());
    selectClosesList_ = false;
    if (index >= 0)
        (void)SelectItem(index, false, true);
    if (!watch.ObjectDied())
        selectClosesList_ = true;
}

// A box that takes no mouse passes pointer events to its parent, or to the container's handling
// when it has none.
void ComboBoxView::HandleEvent(ViewEvent& event)
{
    if (!AcceptsMouse() && IsPointerEventKind(event.Kind)) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            ViewContainer::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::FocusGained:
    case ViewEventKind::FocusLost:
        InvalidateView();
        BaseView::HandleEvent(event);
        return;
    // Opening may destroy the box through a listener, so the pressed bit is set only if it
    // survived.
    case ViewEventKind::PrimaryPressed:
        if (IsEnabledState()) {
            DeathWatch watch(DeathWatches());
            (void)ActivateView();
            if (!watch.ObjectDied())
                SetStateBit(StatePressed, true);
        }
        return;
    case ViewEventKind::PrimaryReleased:
        SetStateBit(StatePressed, false);
        return;
    case ViewEventKind::PointerMoved:
    case ViewEventKind::MenuRequested:
        return;
    case ViewEventKind::SysKeyPressed:
        // Alt+Down and Alt+Up open the list, as in any Windows combo box.
        if (event.KeyCode == VK_DOWN || event.KeyCode == VK_UP) {
            (void)ActivateView();
            return;
        }
        break;
    case ViewEventKind::KeyPressed:
        switch (event.KeyCode) {
        // Page Up and Page Down move one selectable row, just as the arrow keys do.
        case VK_PRIOR:
        case VK_UP:
            StepTo(NextSelectableIndex(selectedIndex_ - 1, false));
            return;
        case VK_NEXT:
        case VK_DOWN:
            StepTo(NextSelectableIndex(selectedIndex_ + 1, true));
            return;
        case VK_END:
            StepTo(NextSelectableIndex(ChildCount() - 1, true));
            return;
        case VK_HOME:
            StepTo(NextSelectableIndex(0, false));
            return;
        case VK_F4:
            (void)ActivateView();
            return;
        default:
            break;
        }
        break;
    // A WParam of 1 steps to the next selectable row; any other value steps back.
    case ViewEventKind::WheelRotated:
        StepTo(event.WParam == 1 ? NextSelectableIndex(selectedIndex_ + 1, true)
                                 : NextSelectableIndex(selectedIndex_ - 1, false));
        return;
    // The hot bit is set only when the pointer really is inside the box.
    case ViewEventKind::PointerEntered:
        if (::PtInRect(&GetBounds(), event.Point))
            SetStateBit(StateHot, true);
        return;
    case ViewEventKind::PointerLeft:
        SetStateBit(StateHot, false);
        return;
    default:
        break;
    }
    BaseView::HandleEvent(event);
}

// Image names map to member pointers; an image repaints the box only when Assign reports a change.
// Item font and alignment are checked before the general list-item attributes, so those handle
// neither. A name that none of these know goes to the container.
void ComboBoxView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    struct ImageAttribute {
        const wchar_t* name;
        ImageDescriptor ComboBoxView::*slot;
    };
    static const ImageAttribute kImages[] = {
        {L"normalimage", &ComboBoxView::normalImage_},     {L"hotimage", &ComboBoxView::hotImage_},
        {L"pushedimage", &ComboBoxView::pushedImage_},     {L"focusedimage", &ComboBoxView::focusedImage_},
        {L"disabledimage", &ComboBoxView::disabledImage_},
    };
    for (const ImageAttribute& image : kImages) {
        if (Is(name, image.name)) {
            if ((this->*image.slot).Assign(value))
                InvalidateView();
            return;
        }
    }
    if (Is(name, L"textpadding")) {
        // The four numbers are the left, top, right and bottom padding.
        int32_t numbers[4];
        ReadDecimalIntList(value, TextEnd(value), numbers, 4);
        boxTextPadding_ = RECT{numbers[0], numbers[1], numbers[2], numbers[3]};
        InvalidateView();
    } else if (Is(name, L"showtext")) {
        showSelectedText_ = ReadAttributeBool(value);
        InvalidateView();
    } else if (Is(name, L"dropbox")) {
        dropBoxAttributes_ = value != nullptr ? value : L"";
    } else if (Is(name, L"dropboxsize")) {
        int32_t numbers[2];
        ReadDecimalIntList(value, TextEnd(value), numbers, 2);
        dropBoxSize_ = SIZE{numbers[0], numbers[1]};
    } else if (Is(name, L"itemfont")) {
        listInfo_.fontId = ReadDecimalInt(value, TextEnd(value), nullptr);
    } else if (Is(name, L"itemalign")) {
        listInfo_.textStyle = ApplyHorizontalAlignText(listInfo_.textStyle, value);
    } else if (ApplyListInfoAttribute(listInfo_, name, value) != ListInfoChange::NotAnItemAttribute) {
        // The rows are measured when the list opens; only the box's own text shows now.
        InvalidateView();
    } else {
        ViewContainer::ApplyAttribute(name, value);
    }
}

// Without a preset height the box is the preset width wide and the default font height plus 12
// high, so a 16-pixel font gives 28.
SIZE ComboBoxView::MeasureSize(SIZE available)
{
    if (GetPresetHeight() > 0)
        return BaseView::MeasureSize(available);
    return SIZE{GetPresetWidth(), DefaultFontHeight(GetHost()) + 12};
}

void ComboBoxView::PaintLayers(HDC dc, const RECT& paint, BaseView* stop)
{
    BaseView::PaintLayers(dc, paint, stop);
}

BaseView* ComboBoxView::LocateView(ViewPredicate predicate, void* data, uint32_t findFlags)
{
    // The rows are not part of the closed box: hit tests and focus moves see the box only.
    return BaseView::LocateView(predicate, data, findFlags);
}

// The focused and disabled bits are refreshed from live state before an image is chosen. The
// priority is disabled, then pushed, then hot, then focused. A chosen image that fails to draw
// falls back to the normal image.
void ComboBoxView::DrawStateImages(HDC dc)
{
    boxState_ = HasFocus() ? (boxState_ | StateFocused) : (boxState_ & ~StateFocused);
    boxState_ = !IsEnabledState() ? (boxState_ | StateDisabled) : (boxState_ & ~StateDisabled);
    ImageDescriptor* chosen = &normalImage_;
    if ((boxState_ & StateDisabled) != 0)
        chosen = &disabledImage_;
    else if ((boxState_ & StatePushed) != 0)
        chosen = &pushedImage_;
    else if ((boxState_ & StateHot) != 0)
        chosen = &hotImage_;
    else if ((boxState_ & StateFocused) != 0)
        chosen = &focusedImage_;
    if (chosen != &normalImage_ && DrawImageDescriptor(dc, *chosen))
        return;
    (void)DrawImageDescriptor(dc, normalImage_);
}

// Padding {4, 2, 20, 2} on a box at {0, 0, 120, 28} gives {4, 2, 100, 26}. A list row draws only
// its text there. Any other view is moved into that rectangle, painted, and put back where it was.
void ComboBoxView::DrawTextContent(HDC dc)
{
    BaseView* item = selectedIndex_ >= 0 ? ChildAt(selectedIndex_) : nullptr;
    if (!showSelectedText_ || item == nullptr)
        return;
    RECT rect = GetBounds();
    rect.left += boxTextPadding_.left;
    rect.top += boxTextPadding_.top;
    rect.right -= boxTextPadding_.right;
    rect.bottom -= boxTextPadding_.bottom;
    if (IListItemUI* row = ItemOf(item)) {
        row->DrawItemText(dc, rect);
        return;
    }
    const RECT saved = item->GetBounds();
    item->SetBounds(rect, false);
    item->PaintView(dc, rect, nullptr);
    item->SetBounds(saved, false);
}

} // namespace DIDizozodor
