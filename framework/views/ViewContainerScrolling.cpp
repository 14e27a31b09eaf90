// The container's scroll bars and scrolling: the offset and its steps, creating the bars,
// fitting them to what the layout placed, and the keys and wheel that scroll.

#include "framework/views/ViewContainer.h"

#include <algorithm>

#include "framework/core/FontEntry.h"
#include "framework/render/RectConversion.h"
#include "framework/views/InputEnvironment.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// Serves twice: as the whole sideways line step, and as padding added to the font height for a
// vertical line (see LineHeight).
constexpr int32_t kLineStep = 8;
// A setting past a screenful of lines scrolls no further than this many a notch.
constexpr UINT kMaxWheelLines = 100;

// Adds in 64 bits so that a large offset plus a page cannot overflow int32 before
// ClampViewCoordinate sees the sum.
int32_t HeldSum(int64_t value, int64_t step)
{
    return ClampViewCoordinate(value + step);
}

} // namespace

// The container's bars and layout as the fitting sees them.
class ViewContainer::FittingTarget : public ScrollBarFittingTarget {
public:
    // Borrows the container for one fitting pass only; UpdateScrollBars builds a new one on the
    // stack each call.
    explicit FittingTarget(ViewContainer& container) : container_(container) {}

    bool HasBar(ScrollBarAxis axis) const override { return Bar(axis) != nullptr; }
    // Goes through IsShownBar, the same test the offset and extent getters use, so the fitting and
    // scrolling agree on which bars count.
    bool IsBarShown(ScrollBarAxis axis) const override { return container_.IsShownBar(Bar(axis)); }
    void ShowBar(ScrollBarAxis axis, bool shown) override { Bar(axis)->SetShown(shown); }
    int32_t BarThickness(ScrollBarAxis axis) const override
    {
        // The thickness is the bar's preset size across its axis: the width of the vertical bar
        // and the height of the horizontal one.
        return axis == ScrollBarAxis::Vertical ? Bar(axis)->GetPresetWidth() : Bar(axis)->GetPresetHeight();
    }
    int32_t BarRange(ScrollBarAxis axis) const override { return Bar(axis)->GetScrollLimit(); }
    void SetBarRange(ScrollBarAxis axis, int32_t range) override { Bar(axis)->SetScrollLimit(range); }
    int32_t BarPosition(ScrollBarAxis axis) const override { return Bar(axis)->GetScrollValue(); }
    void SetBarPosition(ScrollBarAxis axis, int32_t position) override { Bar(axis)->SetScrollValue(position, true); }
    void PlaceBar(ScrollBarAxis axis, const PixelRect& rect) override { Bar(axis)->SetBounds(ToRect(rect), false); }
    void Relayout(bool invalidate) override { container_.RelayoutInPlace(invalidate); }

private:
    // Maps the axis to the owned bar; it is null when ConfigureScrollBars has not made that bar.
    ScrollBarView* Bar(ScrollBarAxis axis) const
    {
        return axis == ScrollBarAxis::Vertical ? container_.vScrollBar_.get() : container_.hScrollBar_.get();
    }

    ViewContainer& container_;
};

void ViewContainer::UpdateScrollBars(RECT content, int32_t requiredWidth, int32_t requiredHeight)
{
    FittingTarget target(*this);
    // Converts the content RECT to a PixelRect field by field and hands scrollRelayout_ through to
    // the fitting along with the required size.
    FitScrollBars(target, scrollRelayout_, PixelRect{content.left, content.top, content.right, content.bottom},
                  requiredWidth, requiredHeight);
}

std::unique_ptr<ScrollBarView> ViewContainer::MakeScrollBar(bool horizontal)
{
    // A new bar starts with a zero scroll limit. The fitting sets the real range once it knows how
    // far the content reaches.
    auto bar = std::make_unique<ScrollBarView>();
    bar->SetScrollLimit(0);
    if (horizontal)
        bar->SetHorizontalMode(true);
    // The owner and mouse setting follow this container. A bar of a container that ignores the
    // mouse ignores it too.
    bar->SetOwnerView(this);
    bar->SetAcceptsMouse(AcceptsMouse());
    // A bar appears when the content first overflows; until then it takes no room.
    bar->SetShown(false);
    bar->AttachHost(GetHost(), this, false);
    if (ViewHost* host = GetHost()) {
        // Class defaults are looked up under the bar's own class name. They are applied after
        // every setting above, so any attribute they carry is applied over it.
        if (const wchar_t* defaults = host->ClassDefaults(horizontal ? L"HScrollBar" : L"VScrollBar"))
            bar->ApplyAttributePairs(defaults);
    }
    return bar;
}

void ViewContainer::ConfigureScrollBars(bool vertical, bool horizontal)
{
    // An existing bar is kept rather than remade, so its scroll value survives a reconfigure; a
    // refused bar is destroyed.
    if (!vertical)
        vScrollBar_.reset();
    else if (!vScrollBar_)
        vScrollBar_ = MakeScrollBar(false);
    if (!horizontal)
        hScrollBar_.reset();
    else if (!hScrollBar_)
        hScrollBar_ = MakeScrollBar(true);
    // A bar added or removed changes the room left for the content, so the layout and the fitting
    // must run again.
    RequestLayout();
}

ScrollBarView* ViewContainer::GetVScrollBarView() const
{
    return vScrollBar_.get();
}

ScrollBarView* ViewContainer::GetHScrollBarView() const
{
    return hScrollBar_.get();
}

SIZE ViewContainer::GetScrollOffset() const
{
    // A hidden bar counts as zero even if it still holds a value, so a bar that stops being shown
    // leaves no offset behind.
    return SIZE{IsShownBar(hScrollBar_.get()) ? hScrollBar_->GetScrollValue() : 0,
                IsShownBar(vScrollBar_.get()) ? vScrollBar_->GetScrollValue() : 0};
}

SIZE ViewContainer::GetScrollExtent() const
{
    return SIZE{IsShownBar(hScrollBar_.get()) ? hScrollBar_->GetScrollLimit() : 0,
                IsShownBar(vScrollBar_.get()) ? vScrollBar_->GetScrollLimit() : 0};
}

// Each bar may keep a value other than the one asked for, so the shift is measured from what it
// actually holds afterwards. From 40 to 64 gives dy = 24, and the children move up by 24.
void ViewContainer::SetScrollOffset(SIZE offset)
{
    int32_t dx = 0;
    int32_t dy = 0;
    if (IsShownBar(vScrollBar_.get())) {
        const int32_t before = vScrollBar_->GetScrollValue();
        vScrollBar_->SetScrollValue(offset.cy, true);
        dy = vScrollBar_->GetScrollValue() - before;
    }
    if (IsShownBar(hScrollBar_.get())) {
        const int32_t before = hScrollBar_->GetScrollValue();
        hScrollBar_->SetScrollValue(offset.cx, true);
        dx = hScrollBar_->GetScrollValue() - before;
    }
    // No change means no child moves and no repaint.
    if (dx == 0 && dy == 0)
        return;
    for (int32_t i = 0; i < OwnChildCount(); ++i) {
        BaseView* child = OwnChildAt(i);
        // Hidden and floating children are not shifted; only the placed, visible content follows
        // the scroll.
        if (child->IsShown() && !child->IsFloating())
            child->MoveBy(SIZE{-dx, -dy}, false);
    }
    InvalidateView();
}

// The font height plus kLineStep: with tmHeight 16 a line is 24. Without a host it is just
// kLineStep.
int32_t ViewContainer::LineHeight() const
{
    if (ViewHost* host = GetHost())
        return host->DefaultFontEntry()->metrics.tmHeight + kLineStep;
    return kLineStep;
}

void ViewContainer::ScrollLineUp()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{offset.cx, HeldSum(offset.cy, -int64_t{LineHeight()})});
}

void ViewContainer::ScrollLineDown()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{offset.cx, HeldSum(offset.cy, LineHeight())});
}

namespace {

// Bounds height minus the top and bottom insets and the shown horizontal bar. A height of 300,
// insets of 10 and a bar of 16 give a page of 264.
int64_t PageHeight(const RECT& bounds, const RECT& inset, const ScrollBarView* horizontal)
{
    const int64_t bar = horizontal != nullptr && horizontal->IsShown() ? horizontal->GetPresetHeight() : 0;
    return int64_t{bounds.bottom} - bounds.top - inset.top - inset.bottom - bar;
}

int64_t PageWidth(const RECT& bounds, const RECT& inset, const ScrollBarView* vertical)
{
    const int64_t bar = vertical != nullptr && vertical->IsShown() ? vertical->GetPresetWidth() : 0;
    return int64_t{bounds.right} - bounds.left - inset.left - inset.right - bar;
}

} // namespace

void ViewContainer::ScrollPageUp()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{offset.cx, HeldSum(offset.cy, -PageHeight(GetBounds(), inset_, hScrollBar_.get()))});
}

void ViewContainer::ScrollPageDown()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{offset.cx, HeldSum(offset.cy, PageHeight(GetBounds(), inset_, hScrollBar_.get()))});
}

void ViewContainer::ScrollToTop()
{
    SetScrollOffset(SIZE{GetScrollOffset().cx, 0});
}

// The extent is the bar's scroll limit, which is zero for a hidden bar.
void ViewContainer::ScrollToBottom()
{
    SetScrollOffset(SIZE{GetScrollOffset().cx, GetScrollExtent().cy});
}

void ViewContainer::ScrollLineLeft()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{HeldSum(offset.cx, -kLineStep), offset.cy});
}

void ViewContainer::ScrollLineRight()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{HeldSum(offset.cx, kLineStep), offset.cy});
}

void ViewContainer::ScrollPageLeft()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{HeldSum(offset.cx, -PageWidth(GetBounds(), inset_, vScrollBar_.get())), offset.cy});
}

void ViewContainer::ScrollPageRight()
{
    const SIZE offset = GetScrollOffset();
    SetScrollOffset(SIZE{HeldSum(offset.cx, PageWidth(GetBounds(), inset_, vScrollBar_.get())), offset.cy});
}

void ViewContainer::ScrollToLeftEnd()
{
    SetScrollOffset(SIZE{0, GetScrollOffset().cy});
}

void ViewContainer::ScrollToRightEnd()
{
    SetScrollOffset(SIZE{GetScrollExtent().cx, GetScrollOffset().cy});
}

void ViewContainer::HandleEvent(ViewEvent& event)
{
    // Kinds 9 to 18 include the wheel, so a container that ignores the mouse passes wheel and
    // pointer events up to its parent. Without a parent, the base handling takes them.
    if (IsPointerEventKind(event.Kind) && !AcceptsMouse()) {
        if (BaseView* parent = GetParentView())
            parent->HandleEvent(event);
        else
            BaseView::HandleEvent(event);
        return;
    }
    // A bar only drives keys and the wheel while it is both shown and enabled.
    ScrollBarView* vertical = IsShownBar(vScrollBar_.get()) && vScrollBar_->IsEnabledState() ? vScrollBar_.get() : nullptr;
    ScrollBarView* horizontal =
        IsShownBar(hScrollBar_.get()) && hScrollBar_->IsEnabledState() ? hScrollBar_.get() : nullptr;
    if (event.Kind == ViewEventKind::KeyPressed && (vertical != nullptr || horizontal != nullptr)) {
        // The vertical bar takes the keys when it can; the horizontal one reads them sideways.
        struct Step {
            WORD key;
            void (ViewContainer::*vertical)();
            void (ViewContainer::*horizontal)();
        };
        // Each key has a vertical and a sideways action. Keys not listed here fall through to
        // BaseView::HandleEvent at the end.
        static const Step kSteps[] = {
            {VK_PRIOR, &ViewContainer::ScrollPageUp, &ViewContainer::ScrollPageLeft},
            {VK_NEXT, &ViewContainer::ScrollPageDown, &ViewContainer::ScrollPageRight},
            {VK_END, &ViewContainer::ScrollToBottom, &ViewContainer::ScrollToRightEnd},
            {VK_HOME, &ViewContainer::ScrollToTop, &ViewContainer::ScrollToLeftEnd},
            {VK_UP, &ViewContainer::ScrollLineUp, &ViewContainer::ScrollLineLeft},
            {VK_DOWN, &ViewContainer::ScrollLineDown, &ViewContainer::ScrollLineRight},
        };
        for (const Step& step : kSteps) {
            if (event.KeyCode == step.key) {
                (this->*(vertical != nullptr ? step.vertical : step.horizontal))();
                return;
            }
        }
    } else if (event.Kind == ViewEventKind::WheelRotated && (vertical != nullptr || horizontal != nullptr)) {
        // A low word of 1 scrolls towards the end; any other value scrolls towards the start.
        const bool towardsEnd = (event.WParam & 0xFFFF) == 1;
        // Over the horizontal bar the wheel scrolls sideways even beside a vertical bar.
        const bool sideways =
            horizontal != nullptr && (vertical == nullptr || ::PtInRect(&horizontal->GetBounds(), event.Point));
        if (sideways) {
            towardsEnd ? ScrollLineRight() : ScrollLineLeft();
            return;
        }
        // As many lines a notch as the user set, or a page.
        const UINT lines = ActiveInputEnvironment().GetWheelScrollLines();
        // The page setting is checked first; otherwise the loop below would treat it as a line
        // count and stop at kMaxWheelLines.
        if (lines == WHEEL_PAGESCROLL) {
            towardsEnd ? ScrollPageDown() : ScrollPageUp();
            return;
        }
        // Each line is a separate SetScrollOffset, so three lines of 24 move 72 pixels in three
        // steps. A setting of 0 scrolls nothing.
        for (UINT line = 0; line < lines && line < kMaxWheelLines; ++line)
            towardsEnd ? ScrollLineDown() : ScrollLineUp();
        return;
    }
    BaseView::HandleEvent(event);
}

} // namespace DIDizozodor
