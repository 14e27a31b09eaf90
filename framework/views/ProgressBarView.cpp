#include "framework/views/ProgressBarView.h"

#include <cwchar>

#include "framework/render/portable/DecimalText.h"
#include "framework/views/ViewNames.h"

namespace DIDizozodor {

ProgressBarView::ProgressBarView()
{
    InitTextStyle(DT_CENTER | DT_SINGLELINE);
    SetPresetHeight(12);
}

ProgressBarView::~ProgressBarView() = default;

const wchar_t* ProgressBarView::GetTypeName() const
{
    return ViewTypeName::kProgressBarView;
}

void* ProgressBarView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kProgress) ? this : LabelView::QueryViewInterface(name);
}

void ProgressBarView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    if (name == nullptr) {
        LabelView::ApplyAttribute(name, value);
        return;
    }
    const wchar_t* text = value != nullptr ? value : L"";
    const wchar_t* end = TextEnd(text);
    if (std::wcscmp(name, L"foreimage") == 0) {
        SetBarImage(text);
    } else if (std::wcscmp(name, L"hor") == 0) {
        SetHorizontal(std::wcscmp(text, L"true") == 0);
    } else if (std::wcscmp(name, L"orientation") == 0) {
        SetHorizontal(std::wcscmp(text, L"vertical") != 0);
    } else if (std::wcscmp(name, L"min") == 0) {
        SetMinValue(ReadDecimalInt(text, end, nullptr));
    } else if (std::wcscmp(name, L"max") == 0) {
        SetMaxValue(ReadDecimalInt(text, end, nullptr));
    } else if (std::wcscmp(name, L"value") == 0) {
        SetValue(ReadDecimalInt(text, end, nullptr));
    } else if (std::wcscmp(name, L"range") == 0) {
        // Read within the value: "5" alone is a minimum of 5 and a maximum of 0.
        int32_t limits[2];
        ReadDecimalIntList(text, end, limits, 2);
        SetMinValue(limits[0]);
        SetMaxValue(limits[1]);
    } else {
        LabelView::ApplyAttribute(name, value);
    }
}

void ProgressBarView::SetMinValue(int32_t value)
{
    minValue_ = value;
    InvalidateView();
}

void ProgressBarView::SetMaxValue(int32_t value)
{
    maxValue_ = value;
    InvalidateView();
}

void ProgressBarView::SetValue(int32_t value)
{
    value_ = ClampToLimits(value, StoredValueLimits());
    InvalidateView();
}

void ProgressBarView::SetHorizontal(bool horizontal)
{
    if (horizontal_ == horizontal)
        return;
    horizontal_ = horizontal;
    InvalidateView();
}

void ProgressBarView::SetBarImage(const wchar_t* descriptor)
{
    if (barImage_.Assign(descriptor))
        InvalidateView();
}

bool ProgressBarView::DrawImageIn(HDC dc, ImageDescriptor& descriptor, const PixelRect& relative)
{
    // Loaded first: the load parses the text, and with it a destination that is replaced here.
    if (!DrawImageDescriptor(nullptr, descriptor))
        return false;
    if (relative.IsEmpty())
        return true;
    descriptor.destRect[0] = relative.left;
    descriptor.destRect[1] = relative.top;
    descriptor.destRect[2] = relative.right;
    descriptor.destRect[3] = relative.bottom;
    return DrawImageDescriptor(dc, descriptor);
}

void ProgressBarView::DrawStateImages(HDC dc)
{
    const ValueLimits limits = EffectiveValueLimits();
    minValue_ = limits.minValue;
    maxValue_ = limits.maxValue;
    value_ = ClampToLimits(value_, limits);
    const RECT& bounds = GetBounds();
    const PixelRect fill =
        BarFillRect(bounds.right - bounds.left, bounds.bottom - bounds.top, horizontal_, limits, value_);
    (void)DrawImageIn(dc, barImage_, fill);
}

} // namespace DIDizozodor
