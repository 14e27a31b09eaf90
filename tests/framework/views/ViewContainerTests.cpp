// The container's children on a real host: adopting, moving and removing them without ever
// losing one, deletion now or through the host, attributes, its own layout with floating
// children, visibility handed down, and the interface strings of the container family.

#include "framework/views/ViewContainer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cwchar>
#include <string>
#include <vector>

#include "framework/views/HorizontalLayout.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/VerticalLayout.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/HostTestWindow.h"
#include "tests/framework/views/RectText.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;
using HostTest::ProbeView;
using HostTest::PumpMessages;
using HostTest::HandOver;
using HostTest::HandOverAt;
using HostTest::Owned;

namespace {

// A probe that counts its initialisations.
class CountedView : public ProbeView {
public:
    // Each initialisation the container performs when it adopts this view adds one to the counter
    // behind inits; a null pointer turns counting off.
    CountedView(const wchar_t* name, int* inits) : ProbeView(name), inits_(inits) {}
    void OnInitView() override
    {
        if (inits_ != nullptr)
            ++*inits_;
    }

private:
    // Not owned: it points at a counter on the test's stack that outlives the view.
    int* inits_;
};

// Builds a counted probe for the caller to hand over; deaths is the probe's counter that the tests
// read to see when a child was really deleted, and inits may stay null when initialisations do not
// matter.
ProbeView* Counted(const wchar_t* name, int* deaths, int* inits = nullptr)
{
    auto* view = new CountedView(name, inits);
    view->deaths = deaths;
    return view;
}

// A container on a host of a hidden window, so that no paint disturbs the bookkeeping:
//   root (0,0,300,200) with children a, b, c.
class ContainerTest : public ::testing::Test {
protected:
    // The order matters: the window exists before the host attaches to it, and the children join
    // root before root joins the host, so all three are registered with the host along with it;
    // the bounds come last.
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.CreateHidden());
        host.AttachWindow(window.Handle());
        root = new ViewContainer;
        root->SetViewName(L"root");
        for (const wchar_t* name : {L"a", L"b", L"c"})
            ASSERT_TRUE(HandOver(*root, Counted(name, &deaths)));
        // The host owns the root from here on; root stays a non-owning pointer for the tests.
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        root->SetBounds(RECT{0, 0, 300, 200}, false);
    }

    // Concatenates the children's names in index order, so with one-letter names "bca" means b is
    // at index 0 and a at index 2.
    std::wstring Order() const
    {
        std::wstring order;
        for (int32_t i = 0; i < root->ChildCount(); ++i)
            order += root->ChildAt(i)->GetViewName().Text();
        return order;
    }

    // The host is declared before the window because the window is built with a reference to it;
    // the window is then also destroyed first.
    ViewHost host;
    HostTestWindow window{host};
    ViewContainer* root = nullptr;
    // Shared by the three fixture children, so it counts how many of them have been deleted so
    // far.
    int deaths = 0;
};

} // namespace

TEST(ViewContainer, TypeNamesAndInterfaceStrings)
{
    ViewContainer container;
    VerticalLayout vertical;
    HorizontalLayout horizontal;
    ScrollBarView bar;
    struct Case {
        const char* what;
        BaseView* view;
        const wchar_t* typeName;
        std::vector<const wchar_t*> answered;
        std::vector<const wchar_t*> refused;
    };
    // A name that is answered must give back the view itself; the lowercase "container" is
    // expected to be refused, so the lookup is case-sensitive.
    const Case kCases[] = {
        {"container", &container, L"ContainerUI", {L"Container", L"Control"}, {L"container", L"VerticalLayout", L"ScrollBar"}},
        {"vertical", &vertical, L"VerticalLayout", {L"VerticalLayout", L"Container", L"Control"}, {L"HorizontalLayout"}},
        {"horizontal", &horizontal, L"HorizontalLayout", {L"HorizontalLayout", L"Container", L"Control"}, {L"VerticalLayout"}},
        {"bar", &bar, L"ScrollBarView", {L"ScrollBar", L"Control"}, {L"Container", L"IContainer"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.typeName, c.view->GetTypeName());
        for (const wchar_t* name : c.answered)
            EXPECT_EQ(static_cast<void*>(c.view), c.view->QueryViewInterface(name));
        for (const wchar_t* name : c.refused)
            EXPECT_EQ(nullptr, c.view->QueryViewInterface(name));
    }
    // IContainer answers with the IViewContainer part of the object, which need not have the
    // view's own address, hence the cast before comparing.
    for (ViewContainer* view : {&container, static_cast<ViewContainer*>(&vertical), static_cast<ViewContainer*>(&horizontal)})
        EXPECT_EQ(static_cast<IViewContainer*>(view), view->QueryViewInterface(L"IContainer"));
    EXPECT_EQ(nullptr, container.QueryViewInterface(nullptr));
}

TEST_F(ContainerTest, ChildrenAreListedAttachedAndNamedInOrder)
{
    EXPECT_EQ(L"abc", Order());
    EXPECT_EQ(3, root->ChildCount());
    // Index 3 lies one past the last of three children and -1 lies before the first; both read as
    // null, not as an error.
    EXPECT_EQ(nullptr, root->ChildAt(3));
    EXPECT_EQ(nullptr, root->ChildAt(-1));
    EXPECT_EQ(1, root->IndexOfChild(host.FindViewByName(L"b")));
    EXPECT_EQ(-1, root->IndexOfChild(root));
    EXPECT_EQ(-1, root->IndexOfChild(nullptr));
    for (int32_t i = 0; i < root->ChildCount(); ++i) {
        EXPECT_EQ(root, root->ChildAt(i)->GetParentView());
        EXPECT_EQ(&host, root->ChildAt(i)->GetHost());
    }

    int inits = 0;
    // Insertion accepts 0 and ChildCount() itself; with four children by then, z goes in at index
    // 4, which appends it.
    ASSERT_TRUE(HandOverAt(*root, Counted(L"x", &deaths, &inits), 0));
    ASSERT_TRUE(HandOverAt(*root, Counted(L"z", &deaths, &inits), root->ChildCount()));
    EXPECT_EQ(L"xabcz", Order());
    // Only the two newcomers were initialised, once each.
    EXPECT_EQ(2, inits);
    EXPECT_EQ(root->ChildAt(0), host.FindViewByName(L"x"));
    // Nothing handed over lists nothing.
    EXPECT_EQ(nullptr, root->AppendChild(nullptr));
    EXPECT_EQ(L"xabcz", Order());
}

TEST_F(ContainerTest, InsertingAtABadIndexLeavesTheViewUntouched)
{
    // With three children, 4 is the first index past an append; the extremes check that no
    // arithmetic on the index wraps into the valid range.
    for (int32_t index : {-1, 4, 100, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        int inits = 0;
        int gone = 0;
        ProbeView* view = Counted(L"stray", &gone, &inits);
        // The failed hand-over leaves the raw pointer with the caller, which is why the test
        // deletes it and expects exactly one death.
        EXPECT_FALSE(HandOverAt(*root, view, index));
        // Not initialised, not named in the host, not attached: still the caller's.
        EXPECT_EQ(0, inits);
        EXPECT_EQ(nullptr, host.FindViewByName(L"stray"));
        EXPECT_EQ(nullptr, view->GetHost());
        EXPECT_EQ(nullptr, view->GetParentView());
        EXPECT_EQ(L"abc", Order());
        delete view;
        EXPECT_EQ(1, gone);
    }
}

TEST_F(ContainerTest, MovingAChildValidatesTheIndexFirstAndLosesNothing)
{
    BaseView* a = host.FindViewByName(L"a");
    struct Case {
        int32_t index;
        bool moved;
        const wchar_t* order;
    };
    // The rows run in order, each on the order the row before it left. Invalid indices keep "abc";
    // then index 2 puts a last ("bca"), index 1 gives "bac", index 0 gives "abc", and 0 again
    // still reports a move. Unlike insertion, 3 is refused because a move needs an existing slot.
    const Case kCases[] = {
        {-1, false, L"abc"}, {3, false, L"abc"}, {INT_MAX, false, L"abc"}, {INT_MIN, false, L"abc"},
        {2, true, L"bca"},   {1, true, L"bac"},  {0, true, L"abc"},        {0, true, L"abc"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.moved, root->MoveChildTo(a, c.index));
        EXPECT_EQ(c.order, Order());
        EXPECT_EQ(root, a->GetParentView());
    }
    // Not a child, and it lives on the stack, so no container may take or delete it.
    ProbeView stranger(L"stranger");
    EXPECT_FALSE(root->MoveChildTo(&stranger, 0));
    EXPECT_FALSE(root->MoveChildTo(nullptr, 0));
    EXPECT_EQ(L"abc", Order());
    // Moving never deletes a child, whether it succeeds or fails.
    EXPECT_EQ(0, deaths);
}

TEST_F(ContainerTest, ViewsThatCannotBeTakenAreRefused)
{
    // inner becomes root's child, so putting root into inner would make a cycle.
    auto* inner = new ViewContainer;
    ASSERT_TRUE(HandOver(*root, inner));
    ViewContainer other;
    auto* listed = new ProbeView(L"listed");
    ASSERT_TRUE(HandOver(other, listed));
    ViewHost otherHost;
    auto* lone = new ProbeView(L"lone");
    ASSERT_TRUE(otherHost.AttachRoot(Owned(lone)));
    struct Case {
        const char* what;
        ViewContainer* container;
        BaseView* view;
    };
    // Each view already has an owner or would close a loop; a refusal leaves it where it is, so
    // nothing here leaks or is freed twice.
    const Case kCases[] = {
        {"already a child", root, root->ChildAt(0)},
        {"itself", root, root},
        {"its parent", inner, root},
        {"another host's root", root, lone},
        {"a child of another container", root, listed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const int32_t count = c.container->ChildCount();
        // Both the append and the indexed insert are tried, and neither may change the count.
        EXPECT_FALSE(HandOver(*c.container, c.view));
        EXPECT_FALSE(HandOverAt(*c.container, c.view, 0));
        EXPECT_EQ(count, c.container->ChildCount());
    }
    EXPECT_EQ(&other, listed->GetParentView());
}

TEST_F(ContainerTest, RemovedChildrenGoThroughTheHostAndNotTwice)
{
    BaseView* b = host.FindViewByName(L"b");
    ProbeView stranger(L"stranger");
    // Re-applying the current bounds is expected to leave no layout pending, so each later check
    // shows what set the flag.
    root->SetBounds(root->GetBounds(), false);
    ASSERT_FALSE(root->IsLayoutPending());
    // Failed removals neither delete anything nor ask for a layout.
    EXPECT_FALSE(root->RemoveChild(&stranger));
    EXPECT_FALSE(root->RemoveChild(nullptr));
    EXPECT_FALSE(root->RemoveChildAt(3));
    EXPECT_FALSE(root->RemoveChildAt(-1));
    EXPECT_FALSE(root->IsLayoutPending());

    EXPECT_TRUE(root->RemoveChild(b));
    EXPECT_EQ(L"ac", Order());
    EXPECT_TRUE(root->IsLayoutPending());
    // Deferred: alive, out of the tree, until the host's message.
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(nullptr, b->GetParentView());
    // Letting the host's posted message run is what deletes b.
    PumpMessages();
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(nullptr, host.FindViewByName(L"b"));

    // Order is "ac". a is removed with deferral still on; once deferral is off, c dies at once
    // (deaths 2), and the pump then deletes the deferred a (deaths 3).
    EXPECT_TRUE(root->RemoveChildAt(0));
    root->SetDefersChildDeletion(false);
    EXPECT_TRUE(root->RemoveChildAt(0));
    EXPECT_EQ(2, deaths);
    PumpMessages();
    EXPECT_EQ(3, deaths);
    EXPECT_EQ(0, root->ChildCount());
}

TEST_F(ContainerTest, ATakenChildIsTheCallersAndOwnedChildrenDieWithTheContainer)
{
    BaseView* a = host.FindViewByName(L"a");
    // Taking hands ownership out instead of deleting, so a second take finds nothing and pumping
    // deletes nothing.
    std::unique_ptr<BaseView> taken = root->TakeChild(a);
    ASSERT_EQ(a, taken.get());
    EXPECT_EQ(nullptr, root->TakeChild(a));
    PumpMessages();
    EXPECT_EQ(0, deaths);
    EXPECT_EQ(nullptr, a->GetParentView());
    EXPECT_EQ(-1, root->IndexOfChild(a));
    // Releasing the caller's pointer is the only deletion of a.
    taken.reset();
    EXPECT_EQ(1, deaths);

    // Owned children of a container deleted outright go with it, deferral or not.
    auto* box = new ViewContainer;
    int boxed = 0;
    HandOver(*box, Counted(L"one", &boxed));
    HandOver(*box, Counted(L"two", &boxed));
    ASSERT_TRUE(HandOver(*box, new ViewContainer));
    HandOver(*static_cast<ViewContainer*>(box->ChildAt(2)), Counted(L"three", &boxed));
    // box has no host. Deleting it reaches the grandchild "three" through the inner container, so
    // all three counted views die; the inner container itself is not counted.
    delete box;
    EXPECT_EQ(3, boxed);
}

TEST(ViewContainer, DetachedContainersDeleteRemovedChildrenAtOnce)
{
    ViewContainer container;
    int deaths = 0;
    HandOver(container, Counted(L"a", &deaths));
    HandOver(container, Counted(L"b", &deaths));
    EXPECT_EQ(&container, container.ChildAt(0)->GetParentView());
    // Without a host there is no message to defer to, so the removed child dies at once.
    EXPECT_TRUE(container.RemoveChildAt(0));
    EXPECT_EQ(1, deaths);
    container.RemoveAllChildren();
    EXPECT_EQ(2, deaths);
}

TEST(ViewContainer, Attributes)
{
    struct Case {
        const wchar_t* pairs;
        RECT inset;
        int32_t spacing;
        int32_t horzAlign;
        int32_t vertAlign;
        bool routesMouse;
    };
    // For a repeated key the later pair decides only when its value is recognised: "middle" leaves
    // right in place, "left" resets it, and "Bottom" after "bottom" still reads 8. Negative
    // padding reads 0, and TRUE turns routing off.
    const Case kCases[] = {
        {L"inset=\"1,2,3,4\"", {1, 2, 3, 4}, 0, 0, 0, true},
        {L"inset=\"5\"", {5, 0, 0, 0}, 0, 0, 0, true},
        {L"childpadding=\"7\"", {}, 7, 0, 0, true},
        {L"childpadding=\"-7\"", {}, 0, 0, 0, true},
        {L"childalign=\"center\"", {}, 0, 1, 0, true},
        {L"childalign=\"right\"", {}, 0, 2, 0, true},
        {L"childalign=\"right\" childalign=\"middle\"", {}, 0, 2, 0, true},
        {L"childalign=\"right\" childalign=\"left\"", {}, 0, 0, 0, true},
        {L"childvalign=\"vcenter\"", {}, 0, 0, 4, true},
        {L"childvalign=\"bottom\" childvalign=\"Bottom\"", {}, 0, 0, 8, true},
        {L"childvalign=\"bottom\" childvalign=\"top\"", {}, 0, 0, 0, true},
        {L"mousechild=\"false\"", {}, 0, 0, 0, false},
        {L"mousechild=\"TRUE\"", {}, 0, 0, 0, false},
    };
    // Indexing lets the trace name the failing row; a fresh container per row keeps attributes
    // from carrying over.
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(i);
        ViewContainer container;
        container.ApplyAttributePairs(c.pairs);
        EXPECT_RECT(c.inset, container.GetInsetRect());
        EXPECT_EQ(c.spacing, container.GetChildSpacing());
        EXPECT_EQ(c.horzAlign, container.GetChildHorzAlign());
        EXPECT_EQ(c.vertAlign, container.GetChildVertAlign());
        EXPECT_EQ(c.routesMouse, container.RoutesMouseToChildren());
    }

    ViewContainer container;
    // Only the vertical bar is created; the name in the same string is applied too.
    container.ApplyAttributePairs(L"vscrollbar=\"true\" name=\"box\"");
    ASSERT_NE(nullptr, container.GetVScrollBarView());
    EXPECT_EQ(nullptr, container.GetHScrollBarView());
    EXPECT_STREQ(L"box", container.GetViewName().Text());
    // A style for a bar that does not exist yet creates the bar and applies the style's own pairs
    // to it.
    container.ApplyAttribute(L"hscrollbarstyle", L"height=\"9\"");
    ASSERT_NE(nullptr, container.GetHScrollBarView());
    EXPECT_EQ(9, container.GetHScrollBarView()->GetPresetHeight());
    EXPECT_TRUE(container.GetHScrollBarView()->IsHorizontalMode());
    EXPECT_EQ(16, container.GetVScrollBarView()->GetPresetWidth());
    EXPECT_EQ(&container, container.GetVScrollBarView()->OwnerView());
    // Both bars start hidden, with nothing to scroll.
    EXPECT_FALSE(container.GetVScrollBarView()->IsShown());
    EXPECT_EQ(0, container.GetVScrollBarView()->GetScrollLimit());
    // Removing one bar leaves the other.
    container.ApplyAttribute(L"vscrollbar", L"false");
    EXPECT_EQ(nullptr, container.GetVScrollBarView());
    EXPECT_NE(nullptr, container.GetHScrollBarView());
}

// Bounds (100,100,400,300) minus inset (10,20,30,40) give the content (110,120,370,260). a is
// capped at width 50: 110 to 160. b's minimum height of 400 overflows the content: 120 to 520. c
// is floating: 100 + 0.5×300 − 10 = 240 across and 100 + 5 = 105 down, measured from the
// container's corner rather than the content.
TEST_F(ContainerTest, ItsOwnLayoutPutsEveryChildOverTheContentAndFloatingOnesByTheirPresets)
{
    BaseView* a = host.FindViewByName(L"a");
    BaseView* b = host.FindViewByName(L"b");
    BaseView* c = host.FindViewByName(L"c");
    a->SetMaximumWidth(50);
    b->SetMinimumHeight(400);
    c->SetFloating(true);
    c->SetPresetOrigin(SIZE{-10, 5});
    c->SetPresetWidth(20);
    c->SetPresetHeight(30);
    c->SetFloatFractions(FloatFractions{0.5, 0, 0.5, 0});
    auto* hidden = new ProbeView(L"hidden", RECT{1, 2, 3, 4});
    HandOver(*root, hidden);
    hidden->SetShown(false);
    const int hiddenLayouts = hidden->layouts;
    root->SetInsetRect(RECT{10, 20, 30, 40});
    root->SetBounds(RECT{100, 100, 400, 300}, false);
    EXPECT_RECT((RECT{110, 120, 160, 260}), a->GetBounds());
    EXPECT_RECT((RECT{110, 120, 370, 520}), b->GetBounds());
    // Half the container's width, plus the origin, from the container's corner.
    EXPECT_RECT((RECT{240, 105, 260, 135}), c->GetBounds());
    // The hidden child gets no layout pass at all.
    EXPECT_EQ(hiddenLayouts, hidden->layouts);
    EXPECT_RECT((RECT{110, 120, 370, 260}), root->GetContentBounds());

    // Moving the container carries the shown children.
    root->MoveBy(SIZE{5, -5}, false);
    EXPECT_RECT((RECT{115, 115, 165, 255}), a->GetBounds());
    EXPECT_RECT((RECT{245, 100, 265, 130}), c->GetBounds());
    EXPECT_RECT((RECT{1, 2, 3, 4}), hidden->GetBounds());

    // A bad index or a child that is not floating is not placed.
    const RECT before = a->GetBounds();
    // Index 0 is a, which is not floating; −1 and 99 are out of range.
    root->PlaceFloatingChild(0);
    root->PlaceFloatingChild(-1);
    root->PlaceFloatingChild(99);
    EXPECT_RECT(before, a->GetBounds());
}

TEST(ViewContainer, VisibilityIsHandedDownToEveryChild)
{
    ViewContainer outer;
    auto* inner = new ViewContainer;
    auto* leaf = new ProbeView(L"leaf");
    HandOver(*inner, leaf);
    HandOver(outer, inner);
    EXPECT_TRUE(leaf->IsShown());
    // Hiding reaches the grandchild through the inner container.
    outer.SetShown(false);
    EXPECT_FALSE(inner->IsShown());
    EXPECT_FALSE(leaf->IsShown());
    // A child added to a hidden container is hidden with it.
    auto* late = new ProbeView(L"late");
    HandOver(outer, late);
    EXPECT_FALSE(late->IsShown());
    outer.SetShown(true);
    EXPECT_TRUE(leaf->IsShown());
    EXPECT_TRUE(late->IsShown());

    // A view a hidden container handed back is shown again in a shown one.
    ViewContainer hiddenBox;
    hiddenBox.SetShown(false);
    // AppendView hands the box ownership and gives back a non-owning pointer of the probe's type.
    ProbeView* traveller = AppendView(hiddenBox, std::make_unique<ProbeView>(L"traveller"));
    ASSERT_NE(nullptr, traveller);
    EXPECT_FALSE(traveller->IsShown());
    std::unique_ptr<BaseView> taken = hiddenBox.TakeChild(traveller);
    ASSERT_NE(nullptr, taken);
    ViewContainer shownBox;
    // A null result is what this test takes as a successful hand-over.
    ASSERT_EQ(nullptr, shownBox.AppendChild(std::move(taken)));
    EXPECT_TRUE(traveller->IsShown());
}

namespace {

// A list item as the selection walk sees one.
class ListItemProbe : public ProbeView {
public:
    // Only a probe built with true answers the list-item interface; every other name goes to the
    // base probe.
    explicit ListItemProbe(bool item) : item_(item) {}
    void* QueryViewInterface(const wchar_t* name) override
    {
        if (item_ && std::wcscmp(name, ViewInterfaceName::kListItem) == 0)
            return this;
        return ProbeView::QueryViewInterface(name);
    }

private:
    bool item_;
};

} // namespace

TEST(ViewContainer, NextSelectableIndexSkipsWhatCannotBeSelected)
{
    ViewContainer list;
    EXPECT_EQ(-1, list.NextSelectableIndex(0, true));
    // 0 not an item, 1 item, 2 hidden item, 3 disabled item, 4 item, 5 not an item.
    const bool items[] = {false, true, true, true, true, false};
    for (bool item : items)
        HandOver(list, new ListItemProbe(item));
    list.ChildAt(2)->SetShown(false);
    list.ChildAt(3)->SetEnabledState(false);
    struct Case {
        int32_t start;
        bool forward;
        int32_t next;
    };
    // Out-of-range starts are tolerated: −7 forward finds 1, and 99 backward starts from the end
    // and finds 4.
    const Case kCases[] = {
        {0, true, 1}, {2, true, 4}, {5, true, -1}, {-7, true, 1}, {99, true, -1},
        {5, false, 4}, {3, false, 1}, {0, false, 1}, {99, false, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.forward ? " forward" : " backward"));
        EXPECT_EQ(c.next, list.NextSelectableIndex(c.start, c.forward));
    }
}
