// The common view on a real host window: attributes through its own operations, placement
// with floating presets, the layouts its setters ask for, and the rectangles it marks dirty.

#include "framework/views/BaseView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/BaseViewTreeFixture.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RectText.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::BaseViewTreeTest;
using HostTest::MakeView;
using HostTest::ProbeContainer;
using HostTest::PumpMessages;

namespace {

bool SameRect(const RECT& a, const RECT& b)
{
    return ::EqualRect(&a, &b) != FALSE;
}

// A host on a visible window with the tree
//   root (0,0,300,200)
//     panel (20,20,220,180)
//       view (40,40,140,100), a plain view
//     sibling (230,20,290,60), a plain view
class BaseViewTest : public BaseViewTreeTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside BuildTree only returns from that helper, so this wrapper is what
        // stops SetUp when the window or the tree cannot be made.
        ASSERT_NO_FATAL_FAILURE(BuildTree(true));
        // Added before AttachRoot, so the host gets the sibling with the rest of the tree; at
        // (230,20,290,60) it sits beside the panel (20,20,220,180), not inside it.
        sibling = root->Add(MakeView(L"sibling", RECT{230, 20, 290, 60}));
        // The root goes to the host through Owned, and from here on the fixture keeps only the raw
        // pointers BuildTree and this method set.
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        // The first paint lays the tree out.
        ::UpdateWindow(window.Handle());
        // Pumping lets the paint run, so the tree is laid out before the test body starts.
        PumpMessages();
    }

    // What `act` marks dirty on the window, as the bounding rectangle; empty for nothing.
    RECT DirtyFrom(const std::function<void()>& act)
    {
        ::ValidateRect(window.Handle(), nullptr);
        // The update region was emptied just before this call, so the result holds only what act
        // invalidates and nothing left over from setup or earlier cases.
        act();
        RECT dirty = {};
        // GetUpdateRect gives the bounding box of the whole update region without erasing it; a
        // zero return means nothing is dirty, reported as an all-zero rectangle.
        if (!::GetUpdateRect(window.Handle(), &dirty, FALSE))
            return RECT{};
        return dirty;
    }

    // Set in SetUp to the root's second child, so tests can check that changes to the view leave
    // it alone.
    BaseView* sibling = nullptr;
};

// A view made on its own, with no host: the interface lookup answers only the exact name Control,
// since it is case-sensitive and gives nothing for null, and the view starts shown, enabled,
// taking mouse and keyboard, with a layout already pending.
TEST(BaseView, IdentityAndDefaults)
{
    BaseView view;
    EXPECT_STREQ(L"ControlUI", view.GetTypeName());
    EXPECT_EQ(&view, view.QueryViewInterface(L"Control"));
    EXPECT_EQ(nullptr, view.QueryViewInterface(L"control"));
    EXPECT_EQ(nullptr, view.QueryViewInterface(L"Container"));
    EXPECT_EQ(nullptr, view.QueryViewInterface(nullptr));
    EXPECT_EQ(0u, view.GetViewFlags());
    EXPECT_EQ(nullptr, view.GetNativeHandle());
    EXPECT_EQ(nullptr, view.GetHost());
    EXPECT_TRUE(view.IsShown());
    EXPECT_TRUE(view.IsEnabledState());
    EXPECT_TRUE(view.AcceptsMouse());
    EXPECT_TRUE(view.AcceptsKeyboard());
    EXPECT_FALSE(view.HasFocus());
    EXPECT_TRUE(view.IsLayoutPending());
    EXPECT_EQ(9999, view.GetMaximumWidth());
    EXPECT_EQ(9999, view.GetMaximumHeight());
    EXPECT_EQ(300, view.GetTooltipMaxWidth());
    // Activation succeeds while the view is enabled and fails once the enabled state is cleared.
    EXPECT_TRUE(view.ActivateView());
    view.SetEnabledState(false);
    EXPECT_FALSE(view.ActivateView());
    // Detached, the view does only its own part.
    view.TakeFocus();
    view.InvalidateView();
    view.RequestLayout();
    SUCCEED();
}

// One attribute string goes through the parser, and each value is read back through the view's own
// getters.
TEST(BaseView, AttributesReachTheViewThroughItsOwnOperations)
{
    BaseView view;
    // pos is left, top, right, bottom, so 10,20,110,50 gives origin (10,20) and a size of 100 x
    // 30; the tooltip's <n> becomes CR LF, and knob appears twice so the first-wins rule can be
    // checked.
    view.ApplyAttributePairs(L"name=\"gain\" pos=\"10,20,110,50\" bkcolor=\"#FF102030\" bordercolor=\"#FF405060\" "
                             L"bordersize=\"3,1,1,1\" borderround=\"6,4\" tooltip=\"a<n>b\" userdata=\"u\" tag=\"-1\" "
                             L"shortcut=\"G\" menu=\"true\" mouse=\"false\" keyboard=\"false\" padding=\"1,2,3,4\" "
                             L"minwidth=\"50\" maxwidth=\"10\" knob=\"first\" knob=\"second\" text=\"Gain\"");
    EXPECT_TRUE(view.GetViewName().SameAs(L"gain"));
    EXPECT_EQ(10, view.GetPresetOrigin().cx);
    EXPECT_EQ(20, view.GetPresetOrigin().cy);
    EXPECT_EQ(100, view.GetPresetWidth());
    EXPECT_EQ(30, view.GetPresetHeight());
    EXPECT_EQ(0xFF102030u, view.BackgroundColor());
    EXPECT_EQ(0xFF405060u, view.BorderColor());
    EXPECT_TRUE(SameRect(RECT{3, 1, 1, 1}, view.BorderWidths()));
    EXPECT_EQ(6, view.BorderRound().cx);
    EXPECT_EQ(4, view.BorderRound().cy);
    EXPECT_TRUE(view.GetTooltipText().SameAs(L"a\r\nb"));
    EXPECT_TRUE(view.GetUserString().SameAs(L"u"));
    EXPECT_EQ(-1, view.GetTagValue());
    EXPECT_EQ(L'G', view.GetAccessKey());
    EXPECT_TRUE(view.WantsContextMenu());
    EXPECT_FALSE(view.AcceptsMouse());
    EXPECT_FALSE(view.AcceptsKeyboard());
    EXPECT_TRUE(SameRect(RECT{1, 2, 3, 4}, view.GetPaddingRect()));
    // maxwidth 10 was given below minwidth 50 and reads back as 50, so the minimum wins over the
    // lower maximum.
    EXPECT_EQ(50, view.GetMaximumWidth());
    EXPECT_TRUE(view.GetViewText().SameAs(L"Gain"));
    // The first value of a custom attribute stays.
    EXPECT_STREQ(L"first", view.LookupCustomAttribute(L"knob"));
    EXPECT_EQ(nullptr, view.LookupCustomAttribute(L"missing"));

    // "size" also puts an earlier origin back; a negative width is ignored.
    view.ApplyAttribute(L"size", L"100,30");
    view.ApplyAttribute(L"width", L"-5");
    // cx was 10 from pos and is now 0; the width is still 100 from size, since the -5 was dropped.
    EXPECT_EQ(0, view.GetPresetOrigin().cx);
    EXPECT_EQ(100, view.GetPresetWidth());
    // Two spaces: the second name begins with a space and is kept as it is.
    view.ApplyAttributePairs(L"height=\"12\"  width=\"7\"");
    EXPECT_EQ(12, view.GetPresetHeight());
    EXPECT_EQ(100, view.GetPresetWidth());
    EXPECT_STREQ(L"7", view.LookupCustomAttribute(L" width"));
    view.ApplyAttribute(L"visible", L"false");
    EXPECT_FALSE(view.IsShown());
    // float takes four fractions, left, top, right, bottom; giving them also turns floating on.
    view.ApplyAttribute(L"float", L"0.5,0,0.5,0");
    EXPECT_TRUE(view.IsFloating());
    EXPECT_EQ(0.5, view.GetFloatFractions().left);
    EXPECT_EQ(0.5, view.GetFloatFractions().right);
    // Empty names and values are not kept.
    view.StoreCustomAttribute(L"", L"x");
    view.StoreCustomAttribute(L"empty", L"");
    EXPECT_EQ(nullptr, view.LookupCustomAttribute(L""));
    EXPECT_EQ(nullptr, view.LookupCustomAttribute(L"empty"));
}

// Values past kViewCoordinateLimit or kFloatFractionLimit are clamped to plus or minus the limit,
// while a NaN or an infinity in any fraction makes the whole set be refused.
TEST(BaseView, ExtremeValuesStayWithinTheLimitsAndFractionsThatAreNotFiniteAreRefused)
{
    BaseView view;
    // The full int32 range: the origin clamps to minus the limit, and the width and height are
    // held to the limit too, although right minus left would be twice it.
    view.ApplyAttribute(L"pos", L"-2147483648,-2147483648,2147483647,2147483647");
    EXPECT_EQ(-kViewCoordinateLimit, view.GetPresetOrigin().cx);
    EXPECT_EQ(kViewCoordinateLimit, view.GetPresetWidth());
    EXPECT_EQ(kViewCoordinateLimit, view.GetPresetHeight());
    view.ApplyAttribute(L"padding", L"2147483647,-2147483648,0,0");
    EXPECT_EQ(kViewCoordinateLimit, view.GetPaddingRect().left);
    EXPECT_EQ(-kViewCoordinateLimit, view.GetPaddingRect().top);
    // A negative border width becomes 0.
    view.ApplyAttribute(L"bordersize", L"-4");
    EXPECT_EQ(0, view.BorderWidths().left);

    // Each edge is clamped on its own to plus or minus the limit.
    view.SetBounds(RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, true);
    EXPECT_TRUE(SameRect(RECT{-kViewCoordinateLimit, -kViewCoordinateLimit, kViewCoordinateLimit, kViewCoordinateLimit},
                         view.GetBounds()));
    // Moving the clamped rectangle by INT32_MAX across and INT32_MIN down clamps each moved edge
    // again: left reaches plus the limit and bottom minus the limit.
    view.MoveBy(SIZE{INT32_MAX, INT32_MIN}, true);
    EXPECT_EQ(kViewCoordinateLimit, view.GetBounds().left);
    EXPECT_EQ(-kViewCoordinateLimit, view.GetBounds().bottom);

    view.SetFloatFractions(FloatFractions{0.25, 0, 0, 0});
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    // One NaN and one infinity make the call change nothing, so left keeps the 0.25 from the call
    // before and right keeps 0.
    view.SetFloatFractions(FloatFractions{kNaN, 0, std::numeric_limits<double>::infinity(), 0});
    EXPECT_EQ(0.25, view.GetFloatFractions().left);
    EXPECT_EQ(0.0, view.GetFloatFractions().right);
    // Huge but finite fractions are clamped to plus or minus kFloatFractionLimit instead of being
    // refused.
    view.SetFloatFractions(FloatFractions{1e300, 0, 0, -1e300});
    EXPECT_EQ(kFloatFractionLimit, view.GetFloatFractions().left);
    EXPECT_EQ(-kFloatFractionLimit, view.GetFloatFractions().bottom);
}

TEST_F(BaseViewTest, SetBoundsNormalisesAndFloatingViewsRoundTripThroughTheirPresets)
{
    // Right and bottom below left and top are raised to them, giving an empty rectangle at
    // (100,60) with width 0.
    view->SetBounds(RECT{100, 60, 80, 50}, false);
    EXPECT_TRUE(SameRect(RECT{100, 60, 100, 60}, view->GetBounds()));
    EXPECT_EQ(0, view->GetBoundsWidth());

    // Floating: the rectangle is taken relative to the parent (20,20, 200 x 160).
    view->SetFloatFractions(FloatFractions{0.5, 0.25, 0.5, 0.25});
    view->SetFloating(true);
    // With floating on, (10,5,60,45) is read in the panel's coordinates; adding the panel's
    // (20,20) gives (30,25,80,65) on the window.
    view->SetBounds(RECT{10, 5, 60, 45}, true);
    EXPECT_TRUE(SameRect(RECT{30, 25, 80, 65}, view->GetBounds())) << HostTest::RectText(view->GetBounds());
    EXPECT_TRUE(SameRect(RECT{10, 5, 60, 45}, view->GetBoundsInParent()));
    // The preset origin takes away the fraction of the parent's size: left 10 - 0.5 x 200 = -90,
    // top 5 - 0.25 x 160 = -35, leaving a width of 50 and a height of 40.
    EXPECT_EQ(10 - 100, view->GetPresetOrigin().cx);
    EXPECT_EQ(5 - 40, view->GetPresetOrigin().cy);
    // The presets give the same place back: origin + fraction x parent size.
    EXPECT_EQ(10, view->GetPresetOrigin().cx + 100);
    // Right edge: -90 + 50 + 0.5 x 200 = 60; bottom edge: -35 + 40 + 0.25 x 160 = 45.
    EXPECT_EQ(60, view->GetPresetOrigin().cx + view->GetPresetWidth() + 100);
    EXPECT_EQ(45, view->GetPresetOrigin().cy + view->GetPresetHeight() + 40);

    // The host lays a floating view out from its place in the parent: it stays there.
    view->RequestLayout();
    ::UpdateWindow(window.Handle());
    // After the paint's layout the view is still at (30,25,80,65), and its own request is no
    // longer pending.
    EXPECT_TRUE(SameRect(RECT{30, 25, 80, 65}, view->GetBounds())) << HostTest::RectText(view->GetBounds());
    EXPECT_FALSE(view->IsLayoutPending());

    // A floating view without a parent keeps its bounds.
    BaseView loose;
    loose.SetBounds(RECT{1, 2, 3, 4}, false);
    loose.SetFloating(true);
    // The first SetBounds, made before floating was on, is what stays, and the rectangle in the
    // parent is empty.
    loose.SetBounds(RECT{50, 50, 60, 60}, false);
    EXPECT_TRUE(SameRect(RECT{1, 2, 3, 4}, loose.GetBounds()));
    EXPECT_TRUE(SameRect(RECT{}, loose.GetBoundsInParent()));
}

// Counts each size-handler call and, from inside the handler, sets the view's bounds to what they
// already are, so a nested SetBounds that ran the handlers again would push the count past one.
struct SizeCounter {
    BaseView* view = nullptr;
    int calls = 0;
    bool Run(void*)
    {
        ++calls;
        // A handler that places the view again must not run itself again.
        view->SetBounds(view->GetBounds(), false);
        return true;
    }
};

TEST_F(BaseViewTest, SizeHandlersRunOnceWhileAttachedAndOnlyAttachedViewsFinishTheirLayout)
{
    SizeCounter counter;
    counter.view = view;
    view->sizeHandlers.AddDelegate(CDelegate<SizeCounter, SizeCounter>(&counter, &SizeCounter::Run));
    view->RequestLayout();
    EXPECT_TRUE(view->IsLayoutPending());
    // Placing an attached view finishes its pending layout and runs the handler exactly once; the
    // handler's own SetBounds adds no second call.
    view->SetBounds(RECT{40, 40, 150, 100}, false);
    EXPECT_EQ(1, counter.calls);
    EXPECT_FALSE(view->IsLayoutPending());

    BaseView detached;
    SizeCounter idle;
    idle.view = &detached;
    detached.sizeHandlers.AddDelegate(CDelegate<SizeCounter, SizeCounter>(&idle, &SizeCounter::Run));
    // A detached view runs no size handlers, even when invalidation is asked for, and its layout
    // stays pending.
    detached.SetBounds(RECT{0, 0, 10, 10}, true);
    EXPECT_EQ(0, idle.calls);
    EXPECT_TRUE(detached.IsLayoutPending());

    // A hidden view asks for no layout.
    view->SetShown(false);
    // The paint lays out what asked for it.
    ::InvalidateRect(window.Handle(), nullptr, FALSE);
    ::UpdateWindow(window.Handle());
    // The paint cleared every request, so only the next call could set a pending flag again.
    ASSERT_FALSE(host.IsLayoutPending());
    // The hidden view's request is dropped: neither the view nor the host is left with a layout
    // pending.
    view->RequestLayout();
    EXPECT_FALSE(view->IsLayoutPending());
    EXPECT_FALSE(host.IsLayoutPending());
}

TEST_F(BaseViewTest, SettersAskTheParentForALayout)
{
    struct Case {
        const wchar_t* what;
        std::function<void()> set;
        bool layout;
    };
    // Cases run in order on one view, so each "again" case repeats the value set by the case
    // before: the same preset width asks again, the same minimum width, floating or hidden does
    // not, a negative preset width is refused without a request, and text never asks.
    const Case kCases[] = {
        {L"preset width", [&] { view->SetPresetWidth(40); }, true},
        {L"the same preset width again", [&] { view->SetPresetWidth(40); }, true},
        {L"a negative preset width", [&] { view->SetPresetWidth(-1); }, false},
        {L"minimum width", [&] { view->SetMinimumWidth(5); }, true},
        {L"the same minimum width", [&] { view->SetMinimumWidth(5); }, false},
        {L"maximum height", [&] { view->SetMaximumHeight(50); }, true},
        {L"padding", [&] { view->SetPaddingRect(RECT{1, 1, 1, 1}); }, true},
        {L"preset origin", [&] { view->SetPresetOrigin(SIZE{3, 3}); }, true},
        {L"floating", [&] { view->SetFloating(true); }, true},
        {L"floating again", [&] { view->SetFloating(true); }, false},
        {L"fractions", [&] { view->SetFloatFractions(FloatFractions{0.1, 0, 0, 0}); }, true},
        {L"hidden", [&] { view->SetShown(false); }, true},
        {L"hidden again", [&] { view->SetShown(false); }, false},
        {L"text", [&] { view->SetViewText(L"changed"); }, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what);
        ::UpdateWindow(window.Handle());
        // The paint before each case clears the last case's request, so a pending flag here comes
        // from this case alone.
        ASSERT_FALSE(host.IsLayoutPending());
        ASSERT_FALSE(panel->IsLayoutPending());
        c.set();
        // The host and the panel, the view's parent, must both match the expectation.
        EXPECT_EQ(c.layout, host.IsLayoutPending());
        EXPECT_EQ(c.layout, panel->IsLayoutPending());
    }
}

TEST_F(BaseViewTest, InvalidationMarksTheVisibleRectangleOnly)
{
    struct Case {
        const wchar_t* what;
        std::function<void()> act;
        RECT dirty;
    };
    // A move marks the union of the old and new places, each cut to the parent: (40,40,140,100)
    // with (60,50,160,120) gives (40,40,160,120); the new (150,150,250,250) cut to
    // (150,150,220,180) gives (40,40,220,180); and MoveBy (10,20) lands at (50,60,150,120), giving
    // (40,40,150,120).
    const Case kCases[] = {
        {L"the view", [&] { view->InvalidateView(); }, RECT{40, 40, 140, 100}},
        {L"a view partly outside its parent",
         [&] {
             // Only the part inside the panel (20,20,220,180) is marked: (200,100,260,200) is cut
             // to (200,100,220,180).
             view->SetBounds(RECT{200, 100, 260, 200}, false);
             view->InvalidateView();
         },
         RECT{200, 100, 220, 180}},
        {L"a view outside its parent",
         [&] {
             // (240,10,260,20) lies wholly right of the panel's right edge at 220, so nothing is
             // marked.
             view->SetBounds(RECT{240, 10, 260, 20}, false);
             view->InvalidateView();
         },
         RECT{}},
        {L"a hidden view",
         [&] {
             // Hiding can itself mark the view, so the region is cleared again before the call
             // under test.
             view->SetShown(false);
             ::ValidateRect(window.Handle(), nullptr);
             view->InvalidateView();
         },
         RECT{}},
        {L"a moved view: old and new place",
         [&] { view->SetBounds(RECT{60, 50, 160, 120}, true); }, RECT{40, 40, 160, 120}},
        {L"a move clipped by the parent",
         [&] { view->SetBounds(RECT{150, 150, 250, 250}, true); }, RECT{40, 40, 220, 180}},
        {L"a move inside a hidden parent",
         [&] {
             // With the parent hidden the move marks nothing, even with invalidation asked for;
             // the region is cleared after the hiding for the same reason as above.
             panel->SetShown(false);
             ::ValidateRect(window.Handle(), nullptr);
             view->SetBounds(RECT{60, 50, 160, 120}, true);
         },
         RECT{}},
        {L"a move without invalidation", [&] { view->SetBounds(RECT{60, 50, 160, 120}, false); }, RECT{}},
        {L"MoveBy", [&] { view->MoveBy(SIZE{10, 20}, true); }, RECT{40, 40, 150, 120}},
        {L"a detached view",
         [&] {
             // A view with no host reaches no window, so neither its invalidation nor its move
             // marks anything.
             BaseView detached;
             detached.SetBounds(RECT{0, 0, 50, 50}, false);
             detached.InvalidateView();
             detached.SetBounds(RECT{10, 10, 60, 60}, true);
         },
         RECT{}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.what);
        // Each case starts from a shown panel and view back at (40,40,140,100), placed without
        // invalidation; DirtyFrom then clears whatever these resets marked.
        panel->SetShown(true);
        view->SetShown(true);
        view->SetBounds(RECT{40, 40, 140, 100}, false);
        const RECT dirty = DirtyFrom(c.act);
        EXPECT_TRUE(SameRect(c.dirty, dirty)) << HostTest::RectText(dirty);
    }
}

} // namespace
