// The common view's layout attributes: the OS-free attribute table reads each value and
// calls the view's own operations through this sink, so a subclass's overrides apply.

#include "framework/views/BaseView.h"

#include "framework/views/portable/AttributePairReader.h"
#include "framework/views/portable/ViewAttributeTable.h"

namespace DIDizozodor {

// Adapter between the portable attribute table and BaseView. Each override forwards one value to
// the BaseView method of the same name. Portable PixelRect and coordinate pairs are turned into
// the RECT and SIZE types that those methods take.
class BaseView::AttributeSink : public ViewAttributeSink {
public:
    // The sink keeps only a reference, so it must not outlive the view. ApplyAttribute builds one
    // on the stack for each call, which meets this.
    explicit AttributeSink(BaseView& view) : view_(view) {}

    // The x and y values are packed into a SIZE as cx and cy, because SetPresetOrigin stores the
    // origin in that type.
    void SetPresetOrigin(int32_t x, int32_t y) override { view_.SetPresetOrigin(SIZE{x, y}); }
    // A difference of two edges may leave 32 bits; negative ones are still ignored.
    void SetPresetWidth(int64_t width) override { view_.SetPresetWidth(HeldSize(width)); }
    // Height follows the same HeldSize rule as width.
    void SetPresetHeight(int64_t height) override { view_.SetPresetHeight(HeldSize(height)); }
    // The PixelRect is copied field by field in left, top, right, bottom order, so each side's
    // padding lands on the same side of the RECT.
    void SetPaddingRect(const PixelRect& p) override { view_.SetPaddingRect(RECT{p.left, p.top, p.right, p.bottom}); }
    void SetMinimumWidth(int32_t width) override { view_.SetMinimumWidth(width); }
    void SetMinimumHeight(int32_t height) override { view_.SetMinimumHeight(height); }
    void SetMaximumWidth(int32_t width) override { view_.SetMaximumWidth(width); }
    void SetMaximumHeight(int32_t height) override { view_.SetMaximumHeight(height); }
    void UpdateBackgroundColor(uint32_t color) override { view_.UpdateBackgroundColor(color); }
    void UpdateBackgroundColor2(uint32_t color) override { view_.UpdateBackgroundColor2(color); }
    void UpdateBackgroundColor3(uint32_t color) override { view_.UpdateBackgroundColor3(color); }
    void UpdateBorderColor(uint32_t color) override { view_.UpdateBorderColor(color); }
    void UpdateFocusBorderColor(uint32_t color) override { view_.UpdateFocusBorderColor(color); }
    void UpdateHslAdjust(bool adjust) override { view_.UpdateHslAdjust(adjust); }
    void UpdateBorderWidth(int32_t width) override { view_.UpdateBorderWidth(width); }
    void UpdateBorderWidths(const PixelRect& w) override
    {
        view_.UpdateBorderWidths(RECT{w.left, w.top, w.right, w.bottom});
    }
    void UpdateBorderStyle(int32_t style) override { view_.UpdateBorderStyle(style); }
    void UpdateBorderRound(int32_t cx, int32_t cy) override { view_.UpdateBorderRound(SIZE{cx, cy}); }
    void UpdateBackgroundImage(const wchar_t* descriptor) override { view_.UpdateBackgroundImage(descriptor); }
    void SetViewName(const wchar_t* name) override { view_.SetViewName(name); }
    void SetViewText(const wchar_t* text) override { view_.SetViewText(text); }
    void SetTooltipText(const wchar_t* text) override { view_.SetTooltipText(text); }
    void SetUserString(const wchar_t* text) override { view_.SetUserString(text); }
    void SetTagValue(int64_t tag) override { view_.SetTagValue(tag); }
    void SetEnabledState(bool enabled) override { view_.SetEnabledState(enabled); }
    void SetAcceptsMouse(bool accepts) override { view_.SetAcceptsMouse(accepts); }
    void SetAcceptsKeyboard(bool accepts) override { view_.SetAcceptsKeyboard(accepts); }
    void SetShown(bool shown) override { view_.SetShown(shown); }
    void SetFloating(bool floating) override { view_.SetFloating(floating); }
    void SetFloatFractions(const FloatFractions& fractions) override { view_.SetFloatFractions(fractions); }
    void SetAccessKey(uint16_t key) override { view_.SetAccessKey(key); }
    void SetWantsContextMenu(bool wanted) override { view_.SetWantsContextMenu(wanted); }
    void SetVirtualWindowName(const wchar_t* name) override { view_.SetVirtualWindowName(name); }
    void StoreCustomAttribute(const wchar_t* name, const wchar_t* value) override
    {
        view_.StoreCustomAttribute(name, value);
    }

private:
    // Every negative size becomes -1 before ClampViewCoordinate is reached, so -5 and the smallest
    // int64 both give -1. Other sizes go through ClampViewCoordinate, which brings the 64-bit
    // value back into the 32-bit int32_t.
    static int32_t HeldSize(int64_t size) { return size < 0 ? -1 : ClampViewCoordinate(size); }

    // Non-owning reference to the view being configured.
    BaseView& view_;
};

// A new sink is made for each attribute, and ApplyViewAttribute matches the name and calls the
// fitting sink method. ButtonView's ApplyAttribute falls back to its base's version when the
// button table does not take the name.
void BaseView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    AttributeSink sink(*this);
    ApplyViewAttribute(name, value, sink);
}

// The reader gives each name and value as a pointer plus a length into the pairs string. Each is
// copied into a UIString so that ApplyAttribute receives text of its own rather than a slice of
// the input.
void BaseView::ApplyAttributePairs(const wchar_t* pairs)
{
    AttributePairReader reader(pairs);
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    int nameLength = 0;
    int valueLength = 0;
    // The copies live outside the loop so that their buffers are reused from pair to pair.
    UIString nameText;
    UIString valueText;
    // The loop runs until Next returns false, and each pair is applied in the order it appears in
    // the input.
    while (reader.Next(&name, &nameLength, &value, &valueLength)) {
        nameText.SetText(name, nameLength);
        valueText.SetText(value, valueLength);
        // The pointers only serve this one call, since the next pair rewrites the same two
        // buffers.
        ApplyAttribute(nameText.Text(), valueText.Text());
    }
}

} // namespace DIDizozodor
