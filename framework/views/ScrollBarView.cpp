#include "framework/views/ScrollBarView.h"

#include <algorithm>
#include <cwchar>

#include "framework/render/RectConversion.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewContainer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/InteractionState.h"

namespace DIDizozodor {

ScrollBarView::ScrollBarView()
{
    SetPresetWidth(kDefaultThickness);
}

// The host drops the bar's timers when it forgets the view.
ScrollBarView::~ScrollBarView() = default;

const wchar_t* ScrollBarView::GetTypeName() const
{
    return ViewTypeName::kScrollBarView;
}

void* ScrollBarView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kScrollBar) ? this : BaseView::QueryViewInterface(name);
}

void ScrollBarView::SetBounds(RECT bounds, bool needInvalidate)
{
    BaseView::SetBounds(bounds, needInvalidate);
    LayOutParts();
}

bool ScrollBarView::IsShown() const
{
    return ownShown_ && BaseView::IsShown();
}

void ScrollBarView::SetShown(bool shown)
{
    ownShown_ = shown;
    // A bar of its own is shown and hidden like any view: its parent makes room and repaints.
    if (owner_ == nullptr)
        BaseView::SetShown(shown);
    if (!shown)
        EndPress();
}

void ScrollBarView::SetShownByParent(bool shown)
{
    BaseView::SetShownByParent(shown);
    if (!shown)
        EndPress();
}

void ScrollBarView::SetEnabledState(bool enabled)
{
    BaseView::SetEnabledState(enabled);
    if (!IsEnabledState()) {
        EndPress();
        button1State_ = 0;
        button2State_ = 0;
        thumbState_ = 0;
    }
}

void ScrollBarView::TakeFocus()
{
    if (owner_ != nullptr)
        owner_->TakeFocus();
    else
        BaseView::TakeFocus();
}

void ScrollBarView::SetHorizontalMode(bool horizontal)
{
    if (horizontal_ == horizontal)
        return;
    horizontal_ = horizontal;
    if (horizontal && GetPresetHeight() == 0) {
        SetPresetWidth(0);
        SetPresetHeight(kDefaultThickness);
    } else if (!horizontal && GetPresetWidth() == 0) {
        SetPresetWidth(kDefaultThickness);
        SetPresetHeight(0);
    }
    if (owner_ != nullptr)
        owner_->RequestLayout();
    else
        RequestParentLayout();
}

int32_t ScrollBarView::Thickness() const
{
    return horizontal_ ? GetPresetHeight() : GetPresetWidth();
}

ScrollBarShape ScrollBarView::Shape() const
{
    const int32_t left = GetBoundsLeft();
    const int32_t top = GetBoundsTop();
    ScrollBarShape shape;
    shape.bounds = PixelRect{left, top, left + GetBoundsWidth(), top + GetBoundsHeight()};
    shape.thickness = Thickness();
    shape.horizontal = horizontal_;
    shape.showButton1 = showButton1_;
    shape.showButton2 = showButton2_;
    shape.limit = limit_;
    shape.value = value_;
    return shape;
}

void ScrollBarView::LayOutParts()
{
    const ScrollBarParts parts = LayOutScrollBarParts(Shape());
    button1Rect_ = ToRect(parts.button1);
    button2Rect_ = ToRect(parts.button2);
    thumbRect_ = ToRect(parts.thumb);
}

void ScrollBarView::SetScrollLimit(int32_t limit)
{
    limit = std::max(limit, 0);
    if (limit_ == limit)
        return;
    limit_ = limit;
    value_ = std::min(value_, limit_);
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetScrollValue(int32_t value, bool notify)
{
    // Compared after clamping: a held button at the end of the range asks for a position
    // past it at every tick, and that is no change to announce.
    const int32_t next = std::min(std::max(value, 0), limit_);
    if (next == value_)
        return;
    const int32_t previous = value_;
    value_ = next;
    LayOutParts();
    InvalidateView();
    if (notify && GetHost() != nullptr)
        GetHost()->RaiseNotification(this, NotificationKind::kScroll, static_cast<uintptr_t>(value_), previous, true);
}

void ScrollBarView::SetShowButton1(bool shown)
{
    showButton1_ = shown;
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetShowButton2(bool shown)
{
    showButton2_ = shown;
    LayOutParts();
    InvalidateView();
}

void ScrollBarView::SetButton1Color(uint32_t color)
{
    if (button1Color_ == color)
        return;
    button1Color_ = color;
    InvalidateView();
}

void ScrollBarView::SetButton2Color(uint32_t color)
{
    if (button2Color_ == color)
        return;
    button2Color_ = color;
    InvalidateView();
}

void ScrollBarView::SetThumbColor(uint32_t color)
{
    if (thumbColor_ == color)
        return;
    thumbColor_ = color;
    InvalidateView();
}

bool ScrollBarView::IsDragging() const
{
    return (thumbState_ & StateCaptured) != 0;
}

ImageDescriptor* ScrollBarView::ImageSlot(const wchar_t* name)
{
    struct Slot {
        const wchar_t* prefix;
        PartImages ScrollBarView::*images;
    };
    static const Slot kSlots[] = {
        {L"bk", &ScrollBarView::bkImages_},         {L"button1", &ScrollBarView::button1Images_},
        {L"button2", &ScrollBarView::button2Images_}, {L"thumb", &ScrollBarView::thumbImages_},
        {L"rail", &ScrollBarView::railImages_},
    };
    struct State {
        const wchar_t* suffix;
        ImageDescriptor PartImages::*image;
    };
    static const State kStates[] = {
        {L"normalimage", &PartImages::normal},
        {L"hotimage", &PartImages::hot},
        {L"pushedimage", &PartImages::pushed},
        {L"disabledimage", &PartImages::disabled},
    };
    for (const Slot& slot : kSlots) {
        const size_t length = std::wcslen(slot.prefix);
        if (std::wcsncmp(name, slot.prefix, length) != 0)
            continue;
        for (const State& state : kStates) {
            if (std::wcscmp(name + length, state.suffix) == 0)
                return &(this->*slot.images.*state.image);
        }
    }
    return nullptr;
}

bool ScrollBarView::ApplyColorAttribute(const wchar_t* name, const wchar_t* value)
{
    struct Color {
        const wchar_t* name;
        void (ScrollBarView::*set)(uint32_t);
    };
    static const Color kColors[] = {
        {L"button1color", &ScrollBarView::SetButton1Color},
        {L"button2color", &ScrollBarView::SetButton2Color},
        {L"thumbcolor", &ScrollBarView::SetThumbColor},
    };
    for (const Color& color : kColors) {
        if (std::wcscmp(name, color.name) == 0) {
            while (*value == L' ' || *value == L'\t')
                ++value;
            (this->*color.set)(ParseColorText(value));
            return true;
        }
    }
    return false;
}

void ScrollBarView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name == nullptr) {
        BaseView::ApplyAttribute(name, value);
        return;
    }
    const wchar_t* text = value != nullptr ? value : L"";
    if (ImageDescriptor* slot = ImageSlot(name)) {
        if (slot->Assign(text))
            InvalidateView();
        return;
    }
    if (ApplyColorAttribute(name, text))
        return;
    if (std::wcscmp(name, L"hor") == 0) {
        SetHorizontalMode(std::wcscmp(text, L"true") == 0);
    } else if (std::wcscmp(name, L"linesize") == 0) {
        SetLineSize(ReadDecimalInt(text, TextEnd(text), nullptr));
    } else if (std::wcscmp(name, L"range") == 0) {
        SetScrollLimit(ReadDecimalInt(text, TextEnd(text), nullptr));
    } else if (std::wcscmp(name, L"value") == 0) {
        SetScrollValue(ReadDecimalInt(text, TextEnd(text), nullptr), true);
    } else if (std::wcscmp(name, L"showbutton1") == 0) {
        SetShowButton1(std::wcscmp(text, L"true") == 0);
    } else if (std::wcscmp(name, L"showbutton2") == 0) {
        SetShowButton2(std::wcscmp(text, L"true") == 0);
    } else {
        BaseView::ApplyAttribute(name, value);
    }
}

} // namespace DIDizozodor
