// A container's painting on a DIB and its search through the tree: children clipped to
// their parent (and to its content unless floating), the stop view wherever it lies, and
// hit tests and name searches with every find flag.

#include "framework/views/ViewContainer.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "framework/views/ScrollBarView.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"

using namespace DIDizozodor;
using HostTest::ProbeContainer;
using HostTest::ProbeView;
using RenderTest::DibCanvas;

namespace {

constexpr uint32_t kGrey = 0xFF808080;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

uint32_t Rgb(uint32_t pixel)
{
    return pixel & 0xFFFFFF;
}

// A probe filled with its color, placed where it is created.
ProbeView* Colored(const wchar_t* name, RECT bounds, uint32_t color)
{
    auto* view = new ProbeView(name, bounds);
    view->UpdateBackgroundColor(color);
    return view;
}

struct Pixel {
    int x;
    int y;
    uint32_t color;
};

void ExpectPixels(const DibCanvas& canvas, const std::vector<Pixel>& pixels)
{
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(Rgb(p.color), Rgb(canvas.Pixel(p.x, p.y)));
    }
}

BaseView* ByName(BaseView* view, void* data)
{
    return std::wcscmp(view->GetViewName().Text(), static_cast<const wchar_t*>(data)) == 0 ? view : nullptr;
}

BaseView* AtPoint(BaseView* view, void* data)
{
    return ::PtInRect(&view->GetBounds(), *static_cast<POINT*>(data)) ? view : nullptr;
}

BaseView* Anything(BaseView* view, void*)
{
    return view;
}

} // namespace

TEST(ViewContainerPaint, AChildNeverPaintsOutsideItsParent)
{
    // box (20,20,80,80) with an inset of 10: a child reaching past the box on every side, and
    // a floating child reaching past it too, painted over the inset.
    ProbeContainer box(L"box", RECT{20, 20, 80, 80});
    box.UpdateBackgroundColor(kWhite);
    box.SetInsetRect(RECT{10, 10, 10, 10});
    box.Add(Colored(L"wide", RECT{0, 0, 100, 50}, kRed));
    ProbeView* floating = box.Add(Colored(L"floating", RECT{}, kBlue));
    floating->SetFloating(true);
    floating->SetBounds(RECT{40, 40, 100, 100}, false);
    DibCanvas canvas(100, 100, kGrey);
    box.PaintView(canvas.Dc(), RECT{0, 0, 100, 100}, nullptr);
    ExpectPixels(canvas, {
        {10, 10, kGrey}, {19, 40, kGrey}, {90, 40, kGrey}, {50, 85, kGrey}, // outside the box
        {25, 25, kWhite}, {50, 25, kWhite},                                  // the inset keeps the box's own color
        {35, 35, kRed},   {69, 49, kRed},                                    // the child within the content
        {75, 45, kWhite},                                                    // its part in the inset is cut off
        {65, 65, kBlue},  {75, 75, kBlue}, {79, 79, kBlue},                  // floating: also over the inset
        {85, 85, kGrey},  {80, 75, kGrey},                                   // but never past the box
    });
}

TEST(ViewContainerPaint, PaintingStopsAtTheStopViewWhereverItLies)
{
    // root: first (a container with a nested view), second, third, in paint order.
    ProbeContainer root(L"root", RECT{0, 0, 90, 30});
    root.UpdateBackgroundColor(kWhite);
    auto* first = root.Add(new ProbeContainer(L"first", RECT{0, 0, 30, 30}));
    first->UpdateBackgroundColor(kGreen);
    ProbeView* nested = first->Add(Colored(L"nested", RECT{0, 0, 10, 10}, kBlue));
    ProbeView* afterNested = first->Add(Colored(L"afterNested", RECT{10, 10, 20, 20}, kRed));
    ProbeView* second = root.Add(Colored(L"second", RECT{30, 0, 60, 30}, kRed));
    root.Add(Colored(L"third", RECT{60, 0, 90, 30}, kBlue));
    struct Case {
        const char* what;
        BaseView* stop;
        std::vector<Pixel> pixels;
    };
    const Case kCases[] = {
        {"nothing stops", nullptr, {{5, 5, kBlue}, {15, 15, kRed}, {45, 15, kRed}, {75, 15, kBlue}}},
        {"the second child: the first only", second, {{5, 5, kBlue}, {15, 15, kRed}, {45, 15, kWhite}, {75, 15, kWhite}}},
        {"deep in the first child: what lies above it is left out", afterNested,
         {{5, 5, kBlue}, {15, 15, kGreen}, {45, 15, kWhite}, {75, 15, kWhite}}},
        {"the first nested view", nested, {{5, 5, kGreen}, {25, 25, kGreen}, {45, 15, kWhite}}},
        {"the container itself", &root, {{5, 5, kGrey}, {45, 15, kGrey}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        DibCanvas canvas(90, 30, kGrey);
        root.PaintView(canvas.Dc(), RECT{0, 0, 90, 30}, c.stop);
        ExpectPixels(canvas, c.pixels);
    }
}

TEST(ViewContainerPaint, HiddenChildrenAndChildrenOutsideThePaintAreNotPainted)
{
    ProbeContainer root(L"root", RECT{0, 0, 60, 30});
    ProbeView* left = root.Add(Colored(L"left", RECT{0, 0, 30, 30}, kRed));
    ProbeView* right = root.Add(Colored(L"right", RECT{30, 0, 60, 30}, kBlue));
    ProbeView* hidden = root.Add(Colored(L"hidden", RECT{0, 0, 60, 30}, kGreen));
    hidden->SetShown(false);
    DibCanvas canvas(60, 30, kGrey);
    root.PaintView(canvas.Dc(), RECT{0, 0, 30, 30}, nullptr);
    EXPECT_EQ(1, left->paints);
    EXPECT_EQ(0, right->paints);
    EXPECT_EQ(0, hidden->paints);
    ExpectPixels(canvas, {{10, 10, kRed}, {45, 10, kGrey}});
}

// root (0,0,200,200), inset 10, with
//   a (20,20,120,120); b (100,100,190,190) over it; c (0,0,200,200) floating, shown only
//   when a test says so; edge (150,0,200,50), partly in the inset.
class ContainerSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.SetInsetRect(RECT{10, 10, 10, 10});
        a = root.Add(new ProbeView(L"a", RECT{20, 20, 120, 120}));
        b = root.Add(new ProbeView(L"b", RECT{100, 100, 190, 190}));
        edge = root.Add(new ProbeView(L"edge", RECT{150, 0, 200, 50}));
    }

    // As the host hit-tests, unless a test names its own flags.
    BaseView* HitAt(int x, int y, uint32_t flags = FindHitTest | FindTopmostFirst | FindVisibleOnly)
    {
        POINT point = {x, y};
        return root.LocateView(&AtPoint, &point, flags);
    }

    ProbeContainer root{L"root", RECT{0, 0, 200, 200}};
    ProbeView* a = nullptr;
    ProbeView* b = nullptr;
    ProbeView* edge = nullptr;
};

TEST_F(ContainerSearchTest, HitTestsByPointAndFlags)
{
    struct Case {
        const char* what;
        int x;
        int y;
        uint32_t flags;
        BaseView* expected;
    };
    const uint32_t hit = FindHitTest;
    const Case kCases[] = {
        {"a alone", 50, 50, hit | FindTopmostFirst, a},
        {"overlap, topmost first: the later child", 110, 110, hit | FindTopmostFirst, b},
        {"overlap, in order: the earlier child", 110, 110, hit, a},
        {"the container where no child is", 15, 150, hit, &root},
        {"outside the container", 250, 50, hit, nullptr},
        {"a child's part in the inset is not hit: the container is", 180, 5, hit, &root},
        {"a child's part in the content", 180, 20, hit, edge},
        {"self first", 50, 50, hit | FindSelfFirst, &root},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, HitAt(c.x, c.y, c.flags));
    }
}

TEST_F(ContainerSearchTest, TheMouseAndVisibilityDecideWhatIsHit)
{
    // A container not taking the mouse is never hit itself; its children still are.
    root.SetAcceptsMouse(false);
    EXPECT_EQ(nullptr, HitAt(15, 150));
    EXPECT_EQ(a, HitAt(50, 50));
    root.SetAcceptsMouse(true);

    // Without "mousechild" the container answers for its whole area.
    root.ApplyAttribute(L"mousechild", L"false");
    EXPECT_EQ(&root, HitAt(50, 50));
    root.SetRoutesMouseToChildren(true);

    b->SetShown(false);
    EXPECT_EQ(a, HitAt(110, 110, FindHitTest | FindTopmostFirst | FindVisibleOnly));
    EXPECT_EQ(&root, HitAt(150, 150, FindHitTest | FindTopmostFirst | FindVisibleOnly));
    b->SetShown(true);

    a->SetAcceptsMouse(false);
    EXPECT_EQ(&root, HitAt(50, 50));
    a->SetAcceptsMouse(true);

    // A floating child is hit in the inset too.
    ProbeView* floating = root.Add(new ProbeView(L"floating"));
    floating->SetFloating(true);
    floating->SetBounds(RECT{0, 150, 30, 200}, false);
    EXPECT_EQ(floating, HitAt(5, 190));

    root.SetEnabledState(false);
    EXPECT_EQ(nullptr, HitAt(50, 50, FindHitTest | FindEnabledOnly));
}

TEST_F(ContainerSearchTest, NameSearchesWalkTheWholeTree)
{
    auto* inner = root.Add(new ProbeContainer(L"inner", RECT{0, 0, 10, 10}));
    ProbeView* deep = inner->Add(new ProbeView(L"deep"));
    wchar_t deepName[] = L"deep";
    EXPECT_EQ(deep, root.LocateView(&ByName, deepName, 0));
    inner->SetShown(false);
    EXPECT_EQ(deep, root.LocateView(&ByName, deepName, 0));
    EXPECT_EQ(nullptr, root.LocateView(&ByName, deepName, FindVisibleOnly));
    inner->SetShown(true);

    // Without the self-first flag the children come first, the container last; with the
    // update test a view the predicate answers for is skipped with its subtree.
    EXPECT_EQ(a, root.LocateView(&Anything, nullptr, 0));
    EXPECT_EQ(&root, root.LocateView(&Anything, nullptr, FindSelfFirst));
    EXPECT_EQ(nullptr, root.LocateView(&Anything, nullptr, FindUpdateTest));
}

TEST_F(ContainerSearchTest, AShownScrollBarIsHitBeforeTheChildren)
{
    root.ConfigureScrollBars(true, false);
    ScrollBarView* bar = root.GetVScrollBarView();
    ASSERT_NE(nullptr, bar);
    bar->SetBounds(RECT{174, 10, 190, 190}, false);
    EXPECT_EQ(b, HitAt(180, 150));
    bar->SetShown(true);
    EXPECT_EQ(bar, HitAt(180, 150));
    // Not while the container does not take the mouse; and the bar's strip is no part of the
    // content, so the child below it is not hit there either.
    root.SetAcceptsMouse(false);
    EXPECT_EQ(nullptr, HitAt(180, 150));
    EXPECT_EQ(b, HitAt(170, 150));
}
