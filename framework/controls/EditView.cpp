/*
 * Runs a text field as a label that, once focused and enabled, hands typing to a native edit
 * window (CEditWnd) placed over its text area. FocusGained starts the focus-return filter and
 * opens the window, and OnPress either opens it or forwards the click into it in the field's
 * coordinates. Bounds, moves, read-only and length changes reach an open window at once, while
 * hiding or disabling takes the view focus away. editWindow_ is the shared state: EditWindowGone
 * clears it, and while it is set DrawTextContent draws nothing.
 */
#include "framework/controls/EditView.h"

#include <cwchar>
#include <string>

#include "framework/controls/CEditWnd.h"
#include "framework/core/FontEntry.h"
#include "framework/render/Renderer.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/InteractionState.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

namespace {

constexpr RECT kTextPadding = {4, 3, 4, 3};

} // namespace

EditView::EditView()
{
    // Four pixels left and right and three top and bottom between the bounds and the text;
    // NativeRect insets the native window by the same padding.
    InitTextPadding(kTextPadding);
}

EditView::~EditView()
{
    // The filter comes off the host before the view is gone, so the host never calls into a
    // destroyed view.
    WatchFocusReturn(false);
    // The native window must not outlive the view it reports to.
    if (CEditWnd* window = editWindow_) {
        // Cleared before Detach, so the view never points at a window that is being taken down.
        editWindow_ = nullptr;
        window->Detach();
    }
}

const wchar_t* EditView::GetTypeName() const
{
    return ViewTypeName::kEditView;
}

void* EditView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kEdit) ? this : LabelView::QueryViewInterface(name);
}

uint32_t EditView::GetViewFlags() const
{
    return IsEnabledState() ? ViewFlagTabStop | ViewFlagSetCursor : 0;
}

HWND EditView::GetNativeHandle() const
{
    return editWindow_ != nullptr ? editWindow_->Handle() : nullptr;
}

void EditView::SetViewText(const wchar_t* text)
{
    LabelView::SetViewText(text);
    if (editWindow_ != nullptr)
        editWindow_->SetTextFromCode(text);
    InvalidateView();
}

void EditView::TakeTypedText(const wchar_t* text)
{
    // Goes through LabelView only, bypassing this class's SetViewText, so the window's own text is
    // never written back into it.
    LabelView::SetViewText(text);
}

void EditView::SetBounds(RECT bounds, bool needInvalidate)
{
    LabelView::SetBounds(bounds, needInvalidate);
    if (editWindow_ != nullptr) {
        // Placed by NativeRect rather than the raw bounds, so the window follows the padding, the
        // font height and the clipping by ancestors.
        const RECT place = NativeRect();
        ::SetWindowPos(editWindow_->Handle(), nullptr, place.left, place.top, place.right - place.left,
                       place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void EditView::MoveBy(SIZE offset, bool needInvalidate)
{
    LabelView::MoveBy(offset, needInvalidate);
    if (editWindow_ != nullptr) {
        // A move keeps the window's size (SWP_NOSIZE); only the new top-left from NativeRect is
        // applied.
        const RECT place = NativeRect();
        ::SetWindowPos(editWindow_->Handle(), nullptr, place.left, place.top, 0, 0,
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    }
}

void EditView::ClearFocusWhileEditing()
{
    // A field with no open window leaves the host focus untouched.
    if (editWindow_ != nullptr) {
        if (ViewHost* host = GetHost())
            host->SetFocusView(nullptr, true);
    }
}

void EditView::SetShown(bool shown)
{
    LabelView::SetShown(shown);
    // IsShown is read back after the call rather than trusting the argument.
    if (!IsShown())
        ClearFocusWhileEditing();
}

void EditView::SetShownByParent(bool shown)
{
    LabelView::SetShownByParent(shown);
    if (!IsShown())
        ClearFocusWhileEditing();
}

void EditView::SetEnabledState(bool enabled)
{
    LabelView::SetEnabledState(enabled);
    if (!IsEnabledState()) {
        // Clearing every bit drops the hot state, so a disabled field shows no hover;
        // DrawStateImages sets the disabled bit again at the next paint.
        editState_ = 0;
        // A greyed-out field takes no more typing.
        ClearFocusWhileEditing();
    }
}

void EditView::SetReadOnly(bool on)
{
    // No change: no message and no repaint.
    if (readOnly_ == on)
        return;
    readOnly_ = on;
    if (editWindow_ != nullptr)
        ::SendMessageW(editWindow_->Handle(), EM_SETREADONLY, on ? TRUE : FALSE, 0);
    InvalidateView();
}

void EditView::SetPassword(bool on)
{
    if (password_ == on)
        return;
    password_ = on;
    InvalidateView();
}

void EditView::SetNumberOnly(bool on)
{
    // Only recorded in editStyle_; nothing is sent to an open window.
    editStyle_ = on ? editStyle_ | ES_NUMBER : editStyle_ & ~static_cast<uint32_t>(ES_NUMBER);
}

void EditView::SetMaxChars(uint32_t count)
{
    maxChars_ = count;
    // Sent to an open window at once; a closed field only stores it.
    if (editWindow_ != nullptr)
        ::SendMessageW(editWindow_->Handle(), EM_LIMITTEXT, count, 0);
}

void EditView::SetNormalImage(const wchar_t* descriptor)
{
    if (normalImage_.Assign(descriptor))
        InvalidateView();
}

void EditView::SetHotImage(const wchar_t* descriptor)
{
    if (hotImage_.Assign(descriptor))
        InvalidateView();
}

void EditView::SetFocusedImage(const wchar_t* descriptor)
{
    if (focusedImage_.Assign(descriptor))
        InvalidateView();
}

void EditView::SetDisabledImage(const wchar_t* descriptor)
{
    if (disabledImage_.Assign(descriptor))
        InvalidateView();
}

void EditView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    // A null name goes straight to the base class, which keeps wcscmp away from a null pointer.
    if (name == nullptr) {
        LabelView::ApplyAttribute(name, value);
        return;
    }
    // A null value reads as empty for the parsers below; the final fallback still passes the raw
    // value on.
    const wchar_t* text = value != nullptr ? value : L"";
    if (std::wcscmp(name, L"readonly") == 0) {
        SetReadOnly(ReadAttributeBool(text));
    } else if (std::wcscmp(name, L"numberonly") == 0) {
        SetNumberOnly(ReadAttributeBool(text));
    } else if (std::wcscmp(name, L"password") == 0) {
        SetPassword(ReadAttributeBool(text));
    } else if (std::wcscmp(name, L"autoselall") == 0) {
        SetSelectAllOnFocus(ReadAttributeBool(text));
    } else if (std::wcscmp(name, L"maxchar") == 0) {
        const int32_t count = ReadDecimalInt(text, TextEnd(text), nullptr);
        // Zero or negative counts become 0: "64" gives 64, "-5" gives 0.
        SetMaxChars(count > 0 ? static_cast<uint32_t>(count) : 0);
    } else if (std::wcscmp(name, L"normalimage") == 0) {
        SetNormalImage(text);
    } else if (std::wcscmp(name, L"hotimage") == 0) {
        SetHotImage(text);
    } else if (std::wcscmp(name, L"focusedimage") == 0) {
        SetFocusedImage(text);
    } else if (std::wcscmp(name, L"disabledimage") == 0) {
        SetDisabledImage(text);
    } else if (std::wcscmp(name, L"nativebkcolor") == 0) {
        SetNativeBkColor(ParseColorText(text));
    } else {
        LabelView::ApplyAttribute(name, value);
    }
}

SIZE EditView::MeasureSize(SIZE available)
{
    ViewHost* host = GetHost();
    // A preset height or no host leaves the measuring to the base. Otherwise a font with a
    // tmHeight of 16 gives 16 + 6 = 22, at the preset width.
    if (GetPresetHeight() > 0 || host == nullptr)
        return BaseView::MeasureSize(available);
    FontEntry* font = host->FontEntryById(GetFontId());
    // An unknown font id falls back to the host's default font; with neither, the height is just
    // 6.
    if (font == nullptr)
        font = host->DefaultFontEntry();
    return SIZE{GetPresetWidth(), (font != nullptr ? font->metrics.tmHeight : 0) + 6};
}

RECT EditView::NativeRect()
{
    const RECT& bounds = GetBounds();
    // Starts as the bounds minus the text padding: bounds 0,0,100,30 with the default padding give
    // 4,3,96,27.
    const RECT padding = GetTextPadding();
    RECT place = {bounds.left + padding.left, bounds.top + padding.top, bounds.right - padding.right,
                  bounds.bottom - padding.bottom};
    if (ViewHost* host = GetHost()) {
        FontEntry* font = host->FontEntryById(GetFontId());
        if (font == nullptr)
            font = host->DefaultFontEntry();
        const LONG height = font != nullptr ? font->metrics.tmHeight : 0;
        // Shrinks the rectangle to the font's height, centred: a 24-pixel-high area with a
        // 16-pixel font moves the top from 3 to 7 and puts the bottom at 23.
        if (height > 0 && height < place.bottom - place.top) {
            place.top += (place.bottom - place.top - height) / 2;
            place.bottom = place.top + height;
        }
    }
    // Within what every ancestor shows: a field scrolled out of its container stays hidden.
    for (BaseView* ancestor = GetParentView(); ancestor != nullptr; ancestor = ancestor->GetParentView()) {
        if (!ancestor->IsShown())
            return RECT{};
        if (!::IntersectRect(&place, &place, &ancestor->GetBounds()))
            return RECT{};
    }
    return place;
}

void EditView::OpenEditWindow()
{
    if (editWindow_ != nullptr) {
        // Still there, its close only posted: it takes the focus back and stays.
        const RECT place = NativeRect();
        ::SetWindowPos(editWindow_->Handle(), nullptr, place.left, place.top, place.right - place.left,
                       place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ::SetFocus(editWindow_->Handle());
        return;
    }
    // No window yet: CEditWnd::Open is handed the view itself.
    CEditWnd::Open(*this);
}

void EditView::EditWindowGone()
{
    // Only clears the pointer; the window is already gone, so nothing is detached.
    editWindow_ = nullptr;
}

void EditView::WatchFocusReturn(bool on)
{
    ViewHost* host = GetHost();
    // A repeat of the current state, or no host, changes nothing, so the filter is never added
    // twice or removed when it was never added.
    if (on == watchingFocus_ || host == nullptr)
        return;
    watchingFocus_ = on;
    if (on)
        host->AddWindowFilter(&focusReturn_);
    else
        host->RemoveWindowFilter(&focusReturn_);
}

LRESULT EditView::FocusReturn::FilterMessage(UINT message, WPARAM, LPARAM, bool&)
{
    if (message != WM_SETFOCUS)
        return 0;
    // The window had lost the keys (minimised, another window active) while the field held
    // them; now that they are back, so is the field.
    ViewHost* host = view_.GetHost();
    // Reopens only when the view still holds the host's focus, has no window, and is shown and
    // enabled. Returning 0 with handled left untouched lets the message go on.
    if (host != nullptr && host->FocusView() == &view_ && view_.editWindow_ == nullptr && view_.IsShown()
        && view_.IsEnabledState())
        view_.OpenEditWindow();
    return 0;
}

void EditView::OnPress(const ViewEvent& event)
{
    ViewHost* host = GetHost();
    if (host == nullptr)
        return;
    // The press belongs to the native window from here: the host forgets it, or every later
    // move and the next release would still come to the view.
    host->DropPress(this);
    if (editWindow_ == nullptr) {
        // With no window, a press opens one only if the view already has the focus.
        if (HasFocus())
            OpenEditWindow();
        return;
    }
    // A secondary press only brings the field; passed on as a primary one it would start a
    // drag selection that no release ends.
    if (event.Kind == ViewEventKind::SecondaryPressed || selectAllOnFocus_)
        return;
    const HWND field = editWindow_->Handle();
    ::SendMessageW(field, EM_SETSEL, 0, 0);
    // The press point is in host client coordinates, so it is mapped into the field's client area.
    POINT point = event.Point;
    ::MapWindowPoints(host->WindowHandle(), field, &point, 1);
    // A double click goes in as WM_LBUTTONDBLCLK. Of the modifiers, only Shift and Ctrl are
    // passed, together with MK_LBUTTON.
    const UINT message = event.Kind == ViewEventKind::PrimaryDoubleClicked ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    ::SendMessageW(field, message, MK_LBUTTON | (event.Modifiers & (MK_SHIFT | MK_CONTROL)),
                   MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void EditView::HandleEvent(ViewEvent& event)
{
    // A view that takes no mouse passes pointer events to its parent, or to the label when it has
    // no parent.
    if (!AcceptsMouse() && IsPointerEventKind(event.Kind)) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            LabelView::HandleEvent(event);
        return;
    }
    switch (event.Kind) {
    case ViewEventKind::CursorQuery:
        // An enabled field sets the I-beam and stops; a disabled one falls through to the label's
        // cursor.
        if (IsEnabledState()) {
            ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
            return;
        }
        break;
    case ViewEventKind::HostResized:
        // Minimised, the field closes as the keys leave; the view keeps the focus, so the
        // field comes back with the keys.
        if (editWindow_ != nullptr && event.WParam != SIZE_MINIMIZED) {
            // Any other resize while open queues the focus for this view again.
            if (ViewHost* host = GetHost())
                host->QueueFocus(this);
            return;
        }
        break;
    case ViewEventKind::WheelRotated:
        // An open field keeps the wheel from reaching the label.
        if (editWindow_ != nullptr)
            return;
        break;
    case ViewEventKind::FocusGained:
        // The label handles the gain first; only then does an enabled field start the filter and
        // open its window.
        LabelView::HandleEvent(event);
        if (IsEnabledState()) {
            WatchFocusReturn(true);
            OpenEditWindow();
            InvalidateView();
        }
        return;
    case ViewEventKind::FocusLost:
        // The filter stops before the label handles the loss.
        WatchFocusReturn(false);
        LabelView::HandleEvent(event);
        return;
    case ViewEventKind::PrimaryPressed:
    case ViewEventKind::SecondaryPressed:
    case ViewEventKind::PrimaryDoubleClicked:
        if (IsEnabledState())
            OnPress(event);
        return;
    case ViewEventKind::PointerMoved:
    // Moves, releases and menu requests are swallowed and never reach the label.
    case ViewEventKind::PrimaryReleased:
    case ViewEventKind::MenuRequested:
        return;
    case ViewEventKind::PointerEntered:
        if (IsEnabledState()) {
            // Hot is set only while enabled, while PointerLeft clears it either way.
            editState_ |= StateHot;
            InvalidateView();
        }
        return;
    case ViewEventKind::PointerLeft:
        if ((editState_ & StateHot) != 0) {
            editState_ &= ~StateHot;
            InvalidateView();
        }
        return;
    default:
        break;
    }
    LabelView::HandleEvent(event);
}

void EditView::DrawStateImages(HDC dc)
{
    // The focus and disabled bits are refreshed at each paint. The image is then chosen by
    // priority: disabled, focused, hot, normal.
    editState_ = HasFocus() ? editState_ | StateFocused : editState_ & ~StateFocused;
    editState_ = IsEnabledState() ? editState_ & ~StateDisabled : editState_ | StateDisabled;
    ImageDescriptor* chosen = &normalImage_;
    if ((editState_ & StateDisabled) != 0)
        chosen = &disabledImage_;
    else if ((editState_ & StateFocused) != 0)
        chosen = &focusedImage_;
    else if ((editState_ & StateHot) != 0)
        chosen = &hotImage_;
    // A chosen state image that is blank or fails to draw falls back to the normal image.
    if (chosen != &normalImage_ && !chosen->text.IsBlank() && DrawImageDescriptor(dc, *chosen))
        return;
    if (!normalImage_.text.IsBlank())
        (void)DrawImageDescriptor(dc, normalImage_);
}

void EditView::DrawTextContent(HDC dc)
{
    // Under an open native window the window paints the text itself.
    ViewHost* host = GetHost();
    if (editWindow_ != nullptr || host == nullptr)
        return;
    const UIString text = GetViewText();
    if (text.IsBlank())
        return;
    uint32_t color = IsEnabledState() ? GetTextColor() : GetDisabledTextColor();
    // A colour of 0 counts as unset and takes the host's colour for the current state.
    if (color == 0)
        color = IsEnabledState() ? host->HostTextColor() : host->HostDisabledColor();
    std::wstring shown = text.Text();
    // Each character is replaced, so "abc" becomes "***" with the default character, and only the
    // length shows.
    if (password_)
        shown.assign(shown.size(), passwordChar_);
    // What the user typed is drawn as typed: no markup, no language texts.
    Renderer::PaintPlainText(dc, host->FontById(GetFontId()), TextRect(), shown.c_str(), color,
                             GetTextStyle() | DT_SINGLELINE);
}

} // namespace DIDizozodor
