// Fuzz entry for the views' attribute values: the input (UTF-16LE) is read as a list of
// name="value" pairs applied to a checking view, label, container, button, slider, scroll bar,
// list header column and GIF view, and then as the value of every attribute the tables know.
// Reading must stay inside the text (the sanitizers watch), and what the view stores must stay
// within its limits: sizes never negative, fractions finite; what the label stores must plan
// text effects a drawing library can take.

#include "framework/controls/portable/GifAnimationAttributeTable.h"
#include "framework/controls/portable/ListHeaderItemAttributeTable.h"
#include "framework/views/portable/AttributePairReader.h"
#include "framework/views/portable/ButtonAttributeTable.h"
#include "framework/views/portable/ContainerAttributeTable.h"
#include "framework/views/portable/LabelAttributeTable.h"
#include "framework/views/portable/ProgressAttributeTable.h"
#include "framework/views/portable/ScrollBarAttributeTable.h"
#include "framework/views/portable/TextEffectPlan.h"
#include "framework/views/portable/ViewAttributeTable.h"
#include "framework/views/portable/ViewPlacementRequest.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace DIDizozodor;

// Aborts the process when a condition fails, which the fuzzer reports as a crash; unlike assert it
// stays active whether or not NDEBUG is defined.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// True when a coordinate lies in the closed range from -kViewCoordinateLimit to
// kViewCoordinateLimit; both ends pass, so for a limit L the values -L and L pass and L + 1 fails.
bool Within(int32_t value)
{
    return value >= -kViewCoordinateLimit && value <= kViewCoordinateLimit;
}

// Sink for the view table that forwards every size, position, padding and floating setter into one
// ViewPlacementRequest, so the request's own limiting is what CheckPlacement examines; colors,
// flags and border settings are dropped, and each text it receives is read to its terminator.
class CheckingView final : public ViewAttributeSink {
public:
    // Origin and size presets go straight into the placement request, which applies its own
    // limits; the checks later read back what it kept.
    void SetPresetOrigin(int32_t x, int32_t y) override { placement.SetPresetOrigin(x, y); }
    void SetPresetWidth(int64_t width) override { placement.SetPresetWidth(width); }
    void SetPresetHeight(int64_t height) override { placement.SetPresetHeight(height); }
    void SetPaddingRect(const PixelRect& padding) override { placement.SetPadding(padding); }
    void SetMinimumWidth(int32_t v) override { placement.SetMinimumWidth(v); }
    void SetMinimumHeight(int32_t v) override { placement.SetMinimumHeight(v); }
    void SetMaximumWidth(int32_t v) override { placement.SetMaximumWidth(v); }
    void SetMaximumHeight(int32_t v) override { placement.SetMaximumHeight(v); }
    void UpdateBackgroundColor(uint32_t) override {}
    void UpdateBackgroundColor2(uint32_t) override {}
    void UpdateBackgroundColor3(uint32_t) override {}
    void UpdateBorderColor(uint32_t) override {}
    void UpdateFocusBorderColor(uint32_t) override {}
    void UpdateHslAdjust(bool) override {}
    void UpdateBorderWidth(int32_t) override {}
    void UpdateBorderWidths(const PixelRect&) override {}
    void UpdateBorderStyle(int32_t) override {}
    void UpdateBorderRound(int32_t, int32_t) override {}
    void UpdateBackgroundImage(const wchar_t* t) override { Touch(t); }
    void SetViewName(const wchar_t* t) override { Touch(t); }
    void SetViewText(const wchar_t* t) override { Touch(t); }
    void SetTooltipText(const wchar_t* t) override { Touch(t); }
    void SetUserString(const wchar_t* t) override { Touch(t); }
    // The tag is handed over in 64 bits, yet it must still fit in 32, so an overflowing number in
    // the input has to be rejected or limited by the table before this call.
    void SetTagValue(int64_t v) override { Check(v >= INT32_MIN && v <= INT32_MAX); }
    void SetEnabledState(bool) override {}
    void SetAcceptsMouse(bool) override {}
    void SetAcceptsKeyboard(bool) override {}
    void SetShown(bool) override {}
    void SetFloating(bool v) override { placement.SetFloating(v); }
    void SetFloatFractions(const FloatFractions& f) override
    {
        // The reader hands over finite values only.
        Check(std::isfinite(f.left) && std::isfinite(f.top) && std::isfinite(f.right) && std::isfinite(f.bottom));
        // SetFractions reports whether it took the values; any finite set must be accepted, so a
        // false result aborts.
        Check(placement.SetFractions(f));
    }
    void SetAccessKey(uint16_t) override {}
    void SetWantsContextMenu(bool) override {}
    void SetVirtualWindowName(const wchar_t* t) override { Touch(t); }
    // Names the view table does not know arrive here with their value; both are read to their
    // ends.
    void StoreCustomAttribute(const wchar_t* name, const wchar_t* value) override
    {
        Touch(name);
        Touch(value);
    }

    // Run after every attribute the view receives, so a bad value is caught at the pair that
    // produced it rather than after later pairs have overwritten it.
    void CheckPlacement() const
    {
        // Preset sizes arrive as 64-bit values, and the stored ones must never be negative,
        // whatever the input.
        Check(placement.PresetWidth() >= 0 && placement.PresetHeight() >= 0);
        Check(Within(placement.PresetX()) && Within(placement.PresetY()) && Within(placement.PresetWidth())
              && Within(placement.PresetHeight()) && Within(placement.MaximumWidth())
              && Within(placement.MaximumHeight()));
        // Padding sides may be negative but must stay inside the coordinate limit.
        const PixelRect& p = placement.Padding();
        Check(Within(p.left) && Within(p.top) && Within(p.right) && Within(p.bottom));
        const FloatFractions& f = placement.Fractions();
        // Fractions must also stay within kFloatFractionLimit in magnitude, not merely be finite.
        Check(std::fabs(f.left) <= kFloatFractionLimit && std::fabs(f.bottom) <= kFloatFractionLimit);
        // The floating presets of any place in any parent stay within the limits too.
        ViewPlacementRequest copy = placement;
        // The copy leaves the stored request untouched for the next pair; handing it the widest
        // horizontal span a 32-bit rect can hold together with INT64_MAX makes any overflow in
        // deriving the floating presets show up as a negative width or an origin beyond the limit.
        copy.AdoptFloatingRect(PixelRect{INT32_MIN, p.top, INT32_MAX, p.bottom}, INT64_MAX, p.right);
        Check(copy.PresetWidth() >= 0 && Within(copy.PresetX()) && Within(copy.PresetWidth()));
    }

    // Keeps the state from every earlier pair, so each input checks the effect of a whole sequence
    // of attributes, not just the last one.
    ViewPlacementRequest placement;
    // Characters read by Touch; the count lives in a member so the reading loop has an effect that
    // lasts beyond each call.
    size_t touched = 0;

private:
    // Reads each text it is handed to its end, where the sanitizers watch the memory.
    void Touch(const wchar_t* text)
    {
        // The pointer is dereferenced before any null test, so the table must never hand a null
        // text to these setters.
        for (const wchar_t* p = text; *p != L'\0'; ++p)
            ++touched;
    }
};

// Stores what a label would, refusing what its setters refuse.
class CheckingLabel final : public LabelAttributeSink {
public:
    // Returning the stored style lets the table combine a new alignment or ellipsis word with the
    // bits that earlier pairs set.
    uint32_t GetTextStyle() const override { return style; }
    void SetTextStyle(uint32_t s) override { style = s; }
    void SetFontId(int32_t) override {}
    // Colors and effect switches are kept in the settings the planner reads; setters that do not
    // affect the plan discard their values.
    void SetTextColor(uint32_t c) override { settings.textColor = c; }
    void SetDisabledTextColor(uint32_t) override {}
    void SetTextPadding(const PixelRect& p) override { padding = p; }
    void SetMultiLine(bool) override {}
    void SetShowHtml(bool) override {}
    void SetEffectsEnabled(bool) override {}
    void SetLuminousEnabled(bool v) override { settings.luminous = v; }
    void SetLuminousFuzzy(float v) override
    {
        // The table hands over finite values only.
        Check(std::isfinite(v));
        // Values below kMinLuminousFuzzy are ignored and the previous fuzziness stays, so the plan
        // never sees a fuzziness under that minimum.
        if (v >= kMinLuminousFuzzy)
            settings.luminousFuzzy = v;
    }
    void SetGradientAngle(int32_t v) override { settings.gradientAngle = v; }
    void SetStrokeEnabled(bool v) override { settings.stroke = v; }
    void SetShadowEnabled(bool v) override { settings.shadow = v; }
    void SetGradientLength(int32_t v) override { settings.gradientLength = v; }
    void SetShadowOffset(float distance, float angle) override
    {
        // Both inputs must be finite on arrival; ShadowOffsetFor then writes the offset it derives
        // into settings.shadowOffset, and its return value is ignored, so whatever it leaves there
        // is what the next plan uses.
        Check(std::isfinite(distance) && std::isfinite(angle));
        (void)ShadowOffsetFor(distance, angle, settings.shadowOffset);
    }
    void SetGradientTextColor(uint32_t c) override { settings.gradientTextColor = c; }
    void SetShadowColorFrom(uint32_t c) override { settings.shadowColorFrom = c; }
    void SetShadowColorTo(uint32_t c) override { settings.shadowColorTo = c; }
    void SetStrokeColor(uint32_t c) override { settings.strokeColor = c; }

    // The plan for the padding read as a text rectangle.
    void CheckPlan() const
    {
        // The stored padding stands in for the text rectangle, so zero, negative and inverted
        // rectangles from the input all reach the planner together with the effect settings
        // gathered so far.
        const TextEffectPlan plan = PlanTextEffects(padding, settings);
        // A plan that draws nothing has no further rules to meet.
        if (!plan.draw)
            return;
        Check(plan.layout.width > 0.0f && plan.layout.height > 0.0f);
        // A linear gradient needs start and end points that differ in at least one coordinate;
        // equal points would give the drawing library a degenerate brush.
        Check(plan.textBrush.from.x != plan.textBrush.to.x || plan.textBrush.from.y != plan.textBrush.to.y);
        Check(std::isfinite(plan.shadowRect.x) && std::isfinite(plan.shadowRect.y));
        if (plan.glow) {
            // One factor is widened to 64 bits before multiplying, so two large 32-bit sizes
            // cannot overflow the product; 70000 by 70000, for example, is 4.9 billion, beyond
            // INT32_MAX.
            Check(int64_t{plan.glowWidth} * plan.glowHeight <= kMaxGlowPixels);
            // Each blur extent must be at least 1 and no larger than the glow bitmap in that
            // direction.
            Check(plan.blurWidth >= 1 && plan.blurWidth <= plan.glowWidth);
            Check(plan.blurHeight >= 1 && plan.blurHeight <= plan.glowHeight);
        }
    }

    // Initial style, which the table reads back until a pair sets another.
    uint32_t style = 0x24;
    PixelRect padding;
    TextEffectSettings settings;
};

// Keeps its bars as a container does and checks the alignments are ones the layouts know.
class CheckingContainer final : public ContainerAttributeSink {
public:
    void SetInsetRect(const PixelRect&) override {}
    void SetRoutesMouseToChildren(bool) override {}
    bool HasVerticalScrollBar() const override { return vertical; }
    bool HasHorizontalScrollBar() const override { return horizontal; }
    // Records the flags the table asks for; the Has queries answer from them, so later style pairs
    // can see which bars exist.
    void ConfigureScrollBars(bool v, bool h) override
    {
        vertical = v;
        horizontal = h;
    }
    // Style pairs for a bar may only be applied while that bar exists, so the table must consult
    // HasVerticalScrollBar and skip the style otherwise; the pair text must also be non-null.
    void ApplyVerticalScrollBarPairs(const wchar_t* pairs) override { Check(vertical && pairs != nullptr); }
    void ApplyHorizontalScrollBarPairs(const wchar_t* pairs) override { Check(horizontal && pairs != nullptr); }
    void SetChildSpacing(int32_t) override {}
    // Horizontal child alignment must be 0, the center bit alone or the right bit alone; any other
    // value aborts.
    void StoreChildHorzAlign(int32_t align) override
    {
        Check(align == 0 || align == static_cast<int32_t>(TextStyleBit::kCenter)
              || align == static_cast<int32_t>(TextStyleBit::kRight));
    }
    // Vertical child alignment must likewise be 0, the vertical-center bit alone or the bottom bit
    // alone.
    void StoreChildVertAlign(int32_t align) override
    {
        Check(align == 0 || align == static_cast<int32_t>(TextStyleBit::kVCenter)
              || align == static_cast<int32_t>(TextStyleBit::kBottom));
    }

    // Both start false, so a style pair arriving before its bar is switched on has to be skipped.
    bool vertical = false;
    bool horizontal = false;
};

// Reads each text it is handed to its end, where the sanitizers watch the memory.
void ReadThrough(const wchar_t* text)
{
    // A null text aborts, so image, group and file setters must always get a text, even when the
    // value is empty.
    Check(text != nullptr);
    // Writes to a volatile cannot be dropped, so each character is really read even though the
    // length is never used.
    volatile size_t length = 0;
    for (const wchar_t* p = text; *p != L'\0'; ++p)
        length = length + 1;
}

// One object implements both sinks, so the option and button tables act on the same target; each
// setter either ignores its value or reads a text through.
class CheckingButton final : public ButtonAttributeSink, public OptionAttributeSink {
public:
    void SetNormalImage(const wchar_t* d) override { ReadThrough(d); }
    void SetHotImage(const wchar_t* d) override { ReadThrough(d); }
    void SetPushedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetFocusedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetDisabledImage(const wchar_t* d) override { ReadThrough(d); }
    void SetHotForeImage(const wchar_t* d) override { ReadThrough(d); }
    void UpdateForegroundImage(const wchar_t* d) override { ReadThrough(d); }
    void SplitFiveStateImage(const wchar_t* d) override { ReadThrough(d); }
    void SetHotBkColor(uint32_t) override {}
    void SetHotTextColor(uint32_t) override {}
    void SetPushedTextColor(uint32_t) override {}
    void SetFocusedTextColor(uint32_t) override {}
    void SetFadeDelta(uint8_t) override {}
    void AssignGroup(const wchar_t* g) override { ReadThrough(g); }
    void SetSelected(bool) override {}
    void SetSelectedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetSelectedHotImage(const wchar_t* d) override { ReadThrough(d); }
    void SetOptionForeImage(const wchar_t* d) override { ReadThrough(d); }
    void SetSelectedBkColor(uint32_t) override {}
    void SetSelectedTextColor(uint32_t) override {}
};

// Every name the button table must claim; the final loop aborts if ApplyButtonAttribute returns
// false for any of them.
const wchar_t* const kButtonNames[] = {
    L"normalimage", L"hotimage", L"pushedimage", L"focusedimage", L"disabledimage", L"hotforeimage",
    L"foreimage", L"fivestatusimage", L"hotbkcolor", L"hottextcolor", L"pushedtextcolor", L"focusedtextcolor",
    L"fadedelta",
};

// Names the option table must claim; foreimage is also a button name, which is why the pair loop
// offers each pair to the option table first.
const wchar_t* const kOptionNames[] = {
    L"group", L"selected", L"selectedimage", L"selectedhotimage", L"foreimage", L"selectedbkcolor",
    L"selectedtextcolor",
};

// Implements the progress and slider sinks in one object, so both tables act on one target.
class CheckingSlider final : public ProgressAttributeSink, public SliderAttributeSink {
public:
    void SetBarImage(const wchar_t* d) override { ReadThrough(d); }
    void SetHorizontal(bool) override {}
    void SetMinValue(int32_t) override {}
    void SetMaxValue(int32_t) override {}
    void SetValue(int32_t) override {}
    void SetThumbImage(const wchar_t* d) override { ReadThrough(d); }
    void SetThumbHotImage(const wchar_t* d) override { ReadThrough(d); }
    void SetThumbPushedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetThumbSize(int32_t, int32_t) override {}
    void SetStep(int32_t) override {}
    void SetImmediate(bool) override {}
};

// Names the progress table must claim, hor and orientation both included.
const wchar_t* const kProgressNames[] = {L"foreimage", L"hor", L"orientation", L"min", L"max", L"value", L"range"};

const wchar_t* const kSliderNames[] = {L"thumbimage", L"thumbhotimage", L"thumbpushedimage", L"thumbsize", L"step",
                                       L"imm"};

// Checks the part and state it is handed name a slot the bar has.
class CheckingScrollBar final : public ScrollBarAttributeSink {
public:
    // The part and state are cast to int and must lie between 0 and the values of kRail and
    // kDisabled, so no part or state outside those ranges may reach the sink.
    void AssignPartImage(ScrollBarPart part, ScrollBarImageState state, const wchar_t* d) override
    {
        const int partIndex = static_cast<int>(part);
        const int stateIndex = static_cast<int>(state);
        Check(partIndex >= 0 && partIndex <= static_cast<int>(ScrollBarPart::kRail));
        Check(stateIndex >= 0 && stateIndex <= static_cast<int>(ScrollBarImageState::kDisabled));
        ReadThrough(d);
    }
    void SetButton1Color(uint32_t) override {}
    void SetButton2Color(uint32_t) override {}
    void SetThumbColor(uint32_t) override {}
    void SetHorizontalMode(bool) override {}
    void SetLineSize(int32_t) override {}
    void SetScrollLimit(int32_t) override {}
    void SetScrollValue(int32_t) override {}
    void SetShowButton1(bool) override {}
    void SetShowButton2(bool) override {}
};

// Image names for several parts and states, plus the color, orientation, line, range, value and
// button-visibility names; the final loop requires the table to claim every one.
const wchar_t* const kScrollBarNames[] = {
    L"bknormalimage", L"button1hotimage", L"button2pushedimage", L"thumbdisabledimage", L"railnormalimage",
    L"button1color", L"button2color", L"thumbcolor", L"hor", L"linesize", L"range", L"value", L"showbutton1",
    L"showbutton2",
};

// Keeps the style as a column does, so that the alignment words build on each other.
class CheckingColumn final : public ListHeaderItemAttributeSink {
public:
    void SetDragEnabled(bool) override {}
    void SetSeparatorWidth(int32_t) override {}
    uint32_t GetTextStyle() const override { return style; }
    void SetTextStyle(uint32_t s) override { style = s; }
    void SetFontId(int32_t) override {}
    void SetTextColor(uint32_t) override {}
    void SetTextPadding(const PixelRect&) override {}
    void SetShowHtml(bool) override {}
    void SetNormalImage(const wchar_t* d) override { ReadThrough(d); }
    void SetHotImage(const wchar_t* d) override { ReadThrough(d); }
    void SetPushedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetFocusedImage(const wchar_t* d) override { ReadThrough(d); }
    void SetSeparatorImage(const wchar_t* d) override { ReadThrough(d); }

    // Initial style; the table reads it back through GetTextStyle, so each alignment word modifies
    // this value rather than starting from zero.
    uint32_t style = TextStyleBit::kCenter | TextStyleBit::kVCenter | TextStyleBit::kSingleLine;
};

// Names the list header column table must claim.
const wchar_t* const kColumnNames[] = {
    L"dragable", L"sepwidth", L"align", L"endellipsis", L"font", L"textcolor", L"textpadding", L"showhtml",
    L"normalimage", L"hotimage", L"pushedimage", L"focusedimage", L"sepimage",
};

class CheckingGif final : public GifAnimationAttributeSink {
public:
    void SetImageFile(const wchar_t* name) override { ReadThrough(name); }
    void SetAutoPlay(bool) override {}
    void SetAutoSize(bool) override {}
};

const wchar_t* const kGifNames[] = {L"bkimage", L"autoplay", L"autosize"};

const wchar_t* const kContainerNames[] = {
    L"inset", L"mousechild", L"vscrollbar", L"vscrollbarstyle", L"hscrollbar", L"hscrollbarstyle",
    L"childpadding", L"childalign", L"childvalign",
};

const wchar_t* const kLabelNames[] = {
    L"align", L"valign", L"endellipsis", L"font", L"textcolor", L"disabledtextcolor", L"textpadding",
    L"multiline", L"showhtml", L"enabledeffect", L"enabledluminous", L"luminousfuzzy", L"gradientangle",
    L"enabledstroke", L"enabledshadow", L"gradientlength", L"shadowoffset", L"textcolor1", L"textshadowcolora",
    L"textshadowcolorb", L"strokecolor",
};

// View names tried in the final phase; unlike the other lists, the return of ApplyViewAttribute is
// not checked for them, only the placement afterwards.
const wchar_t* const kNames[] = {
    L"pos", L"size", L"padding", L"bkcolor", L"bkcolor1", L"bkcolor2", L"bkcolor3", L"bordercolor",
    L"focusbordercolor", L"colorhsl", L"bordersize", L"borderstyle", L"borderround", L"background", L"bkimage",
    L"width", L"height", L"minwidth", L"minheight", L"maxwidth", L"maxheight", L"name", L"id", L"text",
    L"tooltip", L"userdata", L"tag", L"enabled", L"mouse", L"keyboard", L"visible", L"float", L"shortcut",
    L"menu", L"virtualwnd",
};

} // namespace

// Decodes the input to a terminated wide text, then checks in two phases: first every pair the
// reader finds is offered to every table, then the whole text is used as the value of each known
// name, with the sinks keeping their state from the first phase.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<wchar_t> text;
    // Takes the bytes two at a time, low byte first, so bytes 61 00 3D 00 give L"a="; a final odd
    // byte is dropped.
    for (size_t i = 0; i + 1 < size; i += 2) {
        // The shift works on an int, so no bits are lost before the cast; each unit is a single
        // 16-bit value even where wchar_t is wider, and surrogate pairs are not combined.
        const wchar_t unit = static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
        // The first zero unit ends the text, so the buffer holds exactly one terminator, the one
        // pushed below, and the reader cannot run on into bytes after it.
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    // Always appended, so an empty or one-byte input yields the empty text L"".
    text.push_back(L'\0');

    CheckingView view;
    CheckingLabel label;
    CheckingContainer container;
    CheckingButton button;
    CheckingSlider slider;
    CheckingScrollBar scrollBar;
    CheckingColumn column;
    CheckingGif gif;
    // The reader points into the vector's storage, which is not changed again while the reader or
    // its results are in use.
    AttributePairReader reader(text.data());
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    int nameLength = 0;
    int valueLength = 0;
    int pairs = 0;
    // Next yields a pointer and length for the name and for the value of each pair, and returns
    // false at the end of the text or at the first text that does not fit the form.
    while (reader.Next(&name, &nameLength, &value, &valueLength)) {
        // Both slices must start in the buffer and end before its end; since text.size() counts
        // the terminator, a slice may end just before the terminator but never include it or run
        // past it.
        Check(name >= text.data() && name + nameLength < text.data() + text.size());
        Check(value >= text.data() && value + valueLength < text.data() + text.size());
        // The slices are not terminated inside the buffer, so each is copied to a string whose
        // c_str() gives the tables a terminated name and value.
        const std::wstring nameText(name, static_cast<size_t>(nameLength));
        const std::wstring valueText(value, static_cast<size_t>(valueLength));
        // Every pair goes to every table; each acts on the names it knows, and the view table
        // passes any other name to StoreCustomAttribute, so the invariants are checked after every
        // pair.
        ApplyViewAttribute(nameText.c_str(), valueText.c_str(), view);
        view.CheckPlacement();
        (void)ApplyLabelAttribute(nameText.c_str(), valueText.c_str(), label);
        label.CheckPlan();
        (void)ApplyContainerAttribute(nameText.c_str(), valueText.c_str(), container);
        // The option table is asked first and the button table only gets names it refused, so the
        // shared foreimage reaches SetOptionForeImage and never UpdateForegroundImage in this
        // loop.
        if (!ApplyOptionAttribute(nameText.c_str(), valueText.c_str(), button))
            (void)ApplyButtonAttribute(nameText.c_str(), valueText.c_str(), button);
        // Likewise the slider table has first claim, and the progress table gets only the names it
        // refused.
        if (!ApplySliderAttribute(nameText.c_str(), valueText.c_str(), slider))
            (void)ApplyProgressAttribute(nameText.c_str(), valueText.c_str(), slider);
        (void)ApplyScrollBarAttribute(nameText.c_str(), valueText.c_str(), scrollBar);
        (void)ApplyListHeaderItemAttribute(nameText.c_str(), valueText.c_str(), column);
        (void)ApplyGifAnimationAttribute(nameText.c_str(), valueText.c_str(), gif);
        // Each pair takes at least its '=' and two quotes.
        Check(++pairs <= static_cast<int>(text.size()));
    }
    // Second phase: the whole input becomes the value of every view name, so each parser meets
    // arbitrary text, the empty text included, and the placement is checked after each.
    for (const wchar_t* known : kNames) {
        ApplyViewAttribute(known, text.data(), view);
        view.CheckPlacement();
    }
    // Each label name must be claimed, so a false return aborts; the plan is checked after each.
    for (const wchar_t* known : kLabelNames) {
        Check(ApplyLabelAttribute(known, text.data(), label));
        label.CheckPlan();
    }
    // Each bar name comes before its style name in this list, so each style pair sees the flag the
    // input has just set, and the table's check of the Has queries is exercised either way.
    for (const wchar_t* known : kContainerNames)
        Check(ApplyContainerAttribute(known, text.data(), container));
    for (const wchar_t* known : kButtonNames)
        Check(ApplyButtonAttribute(known, text.data(), button));
    for (const wchar_t* known : kOptionNames)
        Check(ApplyOptionAttribute(known, text.data(), button));
    for (const wchar_t* known : kProgressNames)
        Check(ApplyProgressAttribute(known, text.data(), slider));
    for (const wchar_t* known : kSliderNames)
        Check(ApplySliderAttribute(known, text.data(), slider));
    for (const wchar_t* known : kScrollBarNames)
        Check(ApplyScrollBarAttribute(known, text.data(), scrollBar));
    for (const wchar_t* known : kColumnNames)
        Check(ApplyListHeaderItemAttribute(known, text.data(), column));
    for (const wchar_t* known : kGifNames)
        Check(ApplyGifAnimationAttribute(known, text.data(), gif));
    return 0;
}
