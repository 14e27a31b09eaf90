// The vertical and horizontal layouts with real views: children placed from their layout
// attributes, the separator attributes and strip, and separator drags through the host,
// including the ones that end badly: a second press without a release, a layout that dies
// or leaves its host in the middle of a drag.

#include "framework/views/VerticalLayout.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/views/HorizontalLayout.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RectText.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ProbeContainer;
using HostTest::ProbeView;
using HostTest::PumpMessages;
using RenderTest::DibCanvas;
using HostTest::HandOver;
using HostTest::Owned;

namespace {

StackLayout* MakeLayout(bool vertical)
{
    if (vertical)
        return new VerticalLayout;
    return new HorizontalLayout;
}

ViewEvent Event(ViewEventKind kind, POINT point)
{
    ViewEvent event;
    event.Kind = kind;
    event.Point = point;
    return event;
}

} // namespace

// Each case builds one layout with its children, sets the bounds once and compares every child's
// rectangle. In the first case the 50-high child sits at 10..60 below its 10-pixel top padding,
// and the stretch child ends at 190, ten short of 200, because the padding is taken off again at
// the end. Three stretch children in 100 get 33 each, and the last one takes the remainder up to
// 100.
TEST(StackLayout, ChildrenArePlacedFromTheirLayoutAttributes)
{
    struct Case {
        const char* what;
        bool vertical;
        const wchar_t* layoutAttributes;
        RECT bounds;
        std::vector<const wchar_t*> children;
        std::vector<RECT> placed;
    };
    // The centred case puts a 100-wide child in 301 at (301-100)/2 = 100 after truncation. The
    // inset case shrinks 10..110 to 15..105, and the childpadding of 10 starts the second child at
    // 35+10 = 45. A hidden child keeps an empty rectangle and a floating one keeps its pos, so the
    // third child still starts at 0.
    const Case kCases[] = {
        {"a fixed child with top padding, then a stretch child", true, L"", {0, 0, 80, 200},
         {L"height=\"50\" padding=\"0,10,0,0\"", L""}, {{0, 10, 80, 60}, {0, 60, 80, 190}}},
        {"three stretch children", true, L"", {0, 0, 80, 100}, {L"", L"", L""},
         {{0, 0, 80, 33}, {0, 33, 80, 66}, {0, 66, 80, 100}}},
        {"a maximum below the preset height", true, L"", {0, 0, 80, 100}, {L"height=\"40\" maxheight=\"30\""},
         {{0, 0, 80, 30}}},
        {"centred", true, L"childalign=\"center\"", {0, 0, 301, 100}, {L"width=\"100\" height=\"10\""},
         {{100, 0, 200, 10}}},
        {"inset and spacing", true, L"inset=\"5,5,5,5\" childpadding=\"10\"", {10, 10, 110, 110},
         {L"height=\"20\"", L"height=\"20\""}, {{15, 15, 105, 35}, {15, 45, 105, 65}}},
        {"hidden and floating children take no room", true, L"", {0, 0, 80, 100},
         {L"visible=\"false\" height=\"30\"", L"float=\"true\" pos=\"5,6,25,26\"", L"height=\"30\""},
         {{0, 0, 0, 0}, {5, 6, 25, 26}, {0, 0, 80, 30}}},
        {"horizontal: the left padding counts twice for the last stretch child", false, L"", {0, 0, 200, 40},
         {L"width=\"50\" padding=\"10,0,0,0\"", L""}, {{10, 0, 60, 40}, {60, 0, 190, 40}}},
        {"horizontal, bottom", false, L"childvalign=\"bottom\"", {0, 0, 100, 50}, {L"width=\"10\" height=\"20\""},
         {{0, 30, 10, 50}}},
        {"horizontal, a fixed child wider than the layout keeps its width", false, L"", {0, 0, 100, 50},
         {L"width=\"300\""}, {{0, 0, 300, 50}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // MakeLayout returns a new layout, and the delete at the end of each pass is the only
        // cleanup here; the children are handed to the layout and never deleted on their own.
        StackLayout* layout = MakeLayout(c.vertical);
        layout->ApplyAttributePairs(c.layoutAttributes);
        std::vector<BaseView*> children;
        for (const wchar_t* attributes : c.children) {
            auto* child = new BaseView;
            child->ApplyAttributePairs(attributes);
            HandOver(*layout, child);
            children.push_back(child);
        }
        // Setting the bounds is what places the children, so the expectations below are read only
        // after this call.
        layout->SetBounds(c.bounds, false);
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_RECT(c.placed[i], children[i]->GetBounds());
        }
        delete layout;
    }
}

// Separator attributes depend on the axis: a vertical layout sizes its strip from sepheight, and a
// horizontal one from sepwidth.
TEST(StackLayout, SeparatorAttributesFlagsAndStrip)
{
    VerticalLayout vertical;
    vertical.ApplyAttributePairs(L"sepwidth=\"7\" sepimm=\"true\"");
    // On a vertical layout sepwidth is not a separator attribute, so the size stays 0 and the text
    // is kept as a custom attribute.
    EXPECT_EQ(0, vertical.SeparatorSize());
    EXPECT_STREQ(L"7", vertical.LookupCustomAttribute(L"sepwidth"));
    EXPECT_TRUE(vertical.ImmediateResize());
    // With a zero separator size the layout asks for no cursor, even though sepimm was accepted.
    EXPECT_EQ(0u, vertical.GetViewFlags());
    vertical.ApplyAttribute(L"sepheight", L"-4");
    // A negative size puts the strip along the top edge, with its magnitude as the height: bounds
    // starting at 100 give the strip 100..104.
    EXPECT_EQ(-4, vertical.SeparatorSize());
    EXPECT_EQ(ViewFlagSetCursor, vertical.GetViewFlags());
    // Disabling clears the cursor flag that the nonzero size had set.
    vertical.SetEnabledState(false);
    EXPECT_EQ(0u, vertical.GetViewFlags());
    vertical.SetBounds(RECT{0, 100, 100, 200}, false);
    EXPECT_RECT((RECT{0, 100, 100, 104}), vertical.SeparatorRect(false));
    // Without a drag the drag rectangle is the bounds.
    EXPECT_RECT((RECT{0, 100, 100, 104}), vertical.SeparatorRect(true));

    HorizontalLayout horizontal;
    horizontal.ApplyAttributePairs(L"sepheight=\"3\" sepwidth=\"6\"");
    // Here sepwidth sets the size and sepheight is ignored, so the size is 6 and not 3. A positive
    // size puts the strip at the far edge, 50-6 = 44..50.
    EXPECT_EQ(6, horizontal.SeparatorSize());
    EXPECT_FALSE(horizontal.ImmediateResize());
    horizontal.SetBounds(RECT{0, 0, 50, 100}, false);
    EXPECT_RECT((RECT{44, 0, 50, 100}), horizontal.SeparatorRect(false));
}

namespace {

// The root is painted white, so any pixel that a preview did not darken reads 0xFF in its low
// byte.
constexpr uint32_t kWhite = 0xFFFFFFFF;

// root (a probe logging what bubbles) holding `pane`, a vertical layout at (0,0,200,100)
// with a 4-pixel strip along its bottom, on a host of a visible window.
class SeparatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.Create(40, 40, 200, 300));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 200, 300});
        root->UpdateBackgroundColor(kWhite);
        pane = new VerticalLayout;
        pane->ApplyAttributePairs(L"name=\"pane\" sepheight=\"4\"");
        HandOver(*root, pane);
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        PumpMessages();
        // The pane's bounds are set after attaching and pumping, so every test starts with the
        // pane at (0,0,200,100) and its strip on rows 96..100.
        pane->SetBounds(RECT{0, 0, 200, 100}, false);
    }

    // Events go straight to the pane with the pane as target, not through window messages, and the
    // points are given in the same coordinates as the bounds.
    void Send(ViewEventKind kind, int x, int y)
    {
        ViewEvent event = Event(kind, POINT{x, y});
        event.Target = pane;
        pane->DispatchEvent(event);
    }

    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    VerticalLayout* pane = nullptr;
};

} // namespace

TEST_F(SeparatorTest, ADragPreviewsTheStripAndTheReleaseAppliesTheSize)
{
    // A press at y=20 is off the strip, so it starts no drag; it bubbles to the root, and the last
    // check counts it there.
    Send(ViewEventKind::PrimaryPressed, 50, 20);
    EXPECT_FALSE(pane->IsDraggingSeparator());
    // A press at 98 lands on the strip and adds exactly one overlay entry for the preview.
    Send(ViewEventKind::PrimaryPressed, 50, 98);
    ASSERT_TRUE(pane->IsDraggingSeparator());
    EXPECT_EQ(1, host.OverlayViewCount());
    Send(ViewEventKind::PointerMoved, 50, 120);
    // The preview keeps the press's offset inside the strip: pressed at 98 with the strip ending
    // at 100, a move to 120 puts the strip at 118..122.
    EXPECT_RECT((RECT{0, 118, 200, 122}), pane->SeparatorRect(true));
    // Only the preview moves until the release.
    EXPECT_RECT((RECT{0, 0, 200, 100}), pane->GetBounds());
    DibCanvas canvas(200, 300, 0);
    host.Paint(canvas.Dc(), RECT{0, 0, 200, 300});
    // The preview row is drawn dark, with its low byte under 0x60, while a row ten pixels below
    // stays the root's white.
    EXPECT_GT(0x60u, canvas.Pixel(50, 120) & 0xFF);
    EXPECT_EQ(0xFFu, canvas.Pixel(50, 130) & 0xFF);

    Send(ViewEventKind::PrimaryReleased, 50, 120);
    EXPECT_FALSE(pane->IsDraggingSeparator());
    EXPECT_EQ(0, host.OverlayViewCount());
    // The release turns the last preview position into the size: 100 + (120-98) = 122. The root is
    // then left with a layout pending.
    EXPECT_EQ(122, pane->GetPresetHeight());
    EXPECT_RECT((RECT{0, 0, 200, 122}), pane->GetBounds());
    EXPECT_TRUE(root->IsLayoutPending());
    // The moves and the presses on the strip stayed with the layout.
    EXPECT_EQ(0u, root->events.size() - root->CountOf(ViewEventKind::PrimaryPressed));
    EXPECT_EQ(1, root->CountOf(ViewEventKind::PrimaryPressed));
}

TEST_F(SeparatorTest, ASecondPressWithoutAReleaseAddsNoSecondEntry)
{
    // The second press at 99 arrives while the drag is already running.
    Send(ViewEventKind::PrimaryPressed, 50, 98);
    Send(ViewEventKind::PrimaryPressed, 50, 99);
    EXPECT_EQ(1, host.OverlayViewCount());
    Send(ViewEventKind::PrimaryReleased, 50, 99);
    EXPECT_EQ(0, host.OverlayViewCount());
    // Painting after the drag finds nothing left of it.
    DibCanvas canvas(200, 300, 0);
    host.Paint(canvas.Dc(), RECT{0, 0, 200, 300});
    // With the entry gone, row 98 shows the root's white again.
    EXPECT_EQ(0xFFu, canvas.Pixel(50, 98) & 0xFF);
}

TEST_F(SeparatorTest, ALayoutThatGoesInTheMiddleOfADragLeavesNoOverlayEntry)
{
    struct Case {
        const char* what;
        bool deferred;
    };
    for (const Case& c : {Case{"removed and deleted later", true}, Case{"removed and deleted at once", false}}) {
        SCOPED_TRACE(c.what);
        // The pane is null only on the second pass, after the first pass removed it.
        if (pane == nullptr) {
            pane = new VerticalLayout;
            pane->ApplyAttributePairs(L"sepheight=\"4\"");
            HandOver(*root, pane);
            pane->SetBounds(RECT{0, 0, 200, 100}, false);
        }
        Send(ViewEventKind::PrimaryPressed, 50, 98);
        Send(ViewEventKind::PointerMoved, 50, 120);
        ASSERT_EQ(1, host.OverlayViewCount());
        root->SetDefersChildDeletion(c.deferred);
        ASSERT_TRUE(root->RemoveChild(pane));
        // The removal may delete the pane at once or, when deferred, once messages are pumped, so
        // the pointer is cleared and never used again.
        pane = nullptr;
        PumpMessages();
        EXPECT_EQ(0, host.OverlayViewCount());
        DibCanvas canvas(200, 300, 0);
        host.Paint(canvas.Dc(), RECT{0, 0, 200, 300});
        EXPECT_EQ(0xFFu, canvas.Pixel(50, 120) & 0xFF);
    }
}

TEST_F(SeparatorTest, ALayoutMovedToAnotherHostEndsItsDragInTheFirst)
{
    Send(ViewEventKind::PrimaryPressed, 50, 98);
    ASSERT_EQ(1, host.OverlayViewCount());
    // Taking the child ends its drag and removes its overlay entry before the caller gets
    // ownership.
    std::unique_ptr<BaseView> taken = root->TakeChild(pane);
    ASSERT_EQ(pane, taken.get());
    EXPECT_FALSE(pane->IsDraggingSeparator());
    EXPECT_EQ(0, host.OverlayViewCount());
    ViewHost other;
    // Attaching the taken pane to another host adds no entry there, and none comes back in the
    // first host.
    ASSERT_TRUE(other.AttachRoot(std::move(taken)));
    EXPECT_EQ(0, other.OverlayViewCount());
    EXPECT_EQ(0, host.OverlayViewCount());
}

TEST_F(SeparatorTest, ImmediateResizeTakesEachStepAtOnceWithoutAPreview)
{
    pane->SetImmediateResize(true);
    Send(ViewEventKind::PrimaryPressed, 50, 98);
    // In immediate mode a press on the strip adds no preview entry.
    EXPECT_EQ(0, host.OverlayViewCount());
    Send(ViewEventKind::PointerMoved, 50, 130);
    // Each move resizes the pane at once: 100 + (130-98) = 132.
    EXPECT_RECT((RECT{0, 0, 200, 132}), pane->GetBounds());
    EXPECT_EQ(132, pane->GetPresetHeight());
    EXPECT_TRUE(root->IsLayoutPending());
    Send(ViewEventKind::PrimaryReleased, 50, 130);
    EXPECT_EQ(0, host.OverlayViewCount());

    // Switching to immediate resizing in the middle of a previewed drag leaves the list.
    pane->SetImmediateResize(false);
    // The strip now lies on rows 128..132, so a press at 130 is on it and starts a previewed drag.
    Send(ViewEventKind::PrimaryPressed, 50, 130);
    ASSERT_EQ(1, host.OverlayViewCount());
    pane->SetImmediateResize(true);
    EXPECT_EQ(0, host.OverlayViewCount());
    Send(ViewEventKind::PrimaryReleased, 50, 130);
    EXPECT_EQ(0, host.OverlayViewCount());
}

TEST_F(SeparatorTest, TheStripShowsTheResizeCursor)
{
    // A cursor query on the strip sets the vertical resize cursor, and one off the strip gives the
    // arrow.
    Send(ViewEventKind::CursorQuery, 50, 98);
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_SIZENS), ::GetCursor());
    Send(ViewEventKind::CursorQuery, 50, 20);
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_ARROW), ::GetCursor());
}

TEST(StackLayoutWindow, DraggingTheSeparatorWithTheMouseResizesThePane)
{
    // root: a vertical layout filling the window, with `top` (100 high, strip of 4 along its
    // bottom) and `rest` (stretch) below it.
    ViewHost host;
    HostTestWindow window(host);
    ASSERT_NE(nullptr, window.Create(40, 40, 200, 300));
    host.AttachWindow(window.Handle());
    auto* root = new VerticalLayout;
    auto* top = new VerticalLayout;
    top->ApplyAttributePairs(L"height=\"100\" sepheight=\"4\" bkcolor=\"#FF0000FF\"");
    auto* rest = new BaseView;
    rest->ApplyAttributePairs(L"bkcolor=\"#FF00FF00\"");
    HandOver(*root, top);
    HandOver(*root, rest);
    // The root takes ownership of both children, and the host takes the root.
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    ::UpdateWindow(window.Handle());
    PumpMessages();
    // `top` takes its preset 100 and `rest` stretches over the remaining 100..300.
    EXPECT_RECT((RECT{0, 100, 200, 300}), rest->GetBounds());

    ::SendMessageW(window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 98));
    EXPECT_EQ(1, host.OverlayViewCount());
    ::SendMessageW(window.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 140));
    ::SendMessageW(window.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, 140));
    EXPECT_EQ(0, host.OverlayViewCount());
    ::UpdateWindow(window.Handle());
    PumpMessages();
    // The release at 140 gives 100 + (140-98) = 142, and `rest` moves down to start at 142.
    EXPECT_RECT((RECT{0, 0, 200, 142}), top->GetBounds());
    EXPECT_RECT((RECT{0, 142, 200, 300}), rest->GetBounds());
}
