/*
 * Implements the progress bar. Layout attributes are routed through ProgressSink to the public
 * setters, which store the value and repaint. Painting first corrects the limits and the value in
 * the stored fields, then asks BarFillRect for the filled part and draws the bar image there with
 * its destination overridden.
 */
#include "framework/views/ProgressBarView.h"

#include "framework/views/ViewNames.h"
#include "framework/views/portable/ProgressAttributeTable.h"

namespace DIDizozodor {

namespace {

// Adapts the attribute table's callbacks to this view's setters, so attributes from a layout take
// the same path as calls from code.
class ProgressSink final : public ProgressAttributeSink {
public:
    explicit ProgressSink(ProgressBarView& view) : view_(view) {}

    void SetBarImage(const wchar_t* descriptor) override { view_.SetBarImage(descriptor); }
    void SetHorizontal(bool horizontal) override { view_.SetHorizontal(horizontal); }
    void SetMinValue(int32_t value) override { view_.SetMinValue(value); }
    void SetMaxValue(int32_t value) override { view_.SetMaxValue(value); }
    void SetValue(int32_t value) override { view_.SetValue(value); }

private:
    ProgressBarView& view_;
};

} // namespace

ProgressBarView::ProgressBarView()
{
    // DT_CENTER and DT_SINGLELINE are DrawText flags: the caption is centred on one line.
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
    ProgressSink sink(*this);
    // Names the progress table does not handle fall through to the label's attributes.
    if (!ApplyProgressAttribute(name, value, sink))
        LabelView::ApplyAttribute(name, value);
}

void ProgressBarView::SetMinValue(int32_t value)
{
    // The value is not re-clamped here: raising the minimum above the current value leaves it out
    // of range until the next SetValue or paint.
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
    // Clamped against the stored limits, which may still be crossed; the corrected limits apply
    // only when the bar is painted.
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
    // An empty fill, as with the value at the minimum, draws nothing but still reports success,
    // since the image loaded.
    if (relative.IsEmpty())
        return true;
    // destRect holds left, top, right and bottom as offsets from the view's top-left corner.
    descriptor.destRect[0] = relative.left;
    descriptor.destRect[1] = relative.top;
    descriptor.destRect[2] = relative.right;
    descriptor.destRect[3] = relative.bottom;
    return DrawImageDescriptor(dc, descriptor);
}

void ProgressBarView::DrawStateImages(HDC dc)
{
    // The corrected limits are written back, so the getters answer the effective limits after any
    // paint, not the values last set.
    const ValueLimits limits = EffectiveValueLimits();
    minValue_ = limits.minValue;
    maxValue_ = limits.maxValue;
    value_ = ClampToLimits(value_, limits);
    const RECT& bounds = GetBounds();
    // Only the view's width and height are passed, because the fill rectangle is relative to the
    // view, as DrawImageIn expects.
    const PixelRect fill =
        BarFillRect(bounds.right - bounds.left, bounds.bottom - bounds.top, horizontal_, limits, value_);
    (void)DrawImageIn(dc, barImage_, fill);
}

} // namespace DIDizozodor
