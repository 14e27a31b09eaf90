// The common view's five paint layers on a DIB: their order, the background color and
// gradients, borders, rounded corners, and what stops a view from painting.

#include "framework/views/BaseView.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/render/Renderer.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"

using namespace DIDizozodor;
using HostTest::ProbeView;
using RenderTest::DibCanvas;

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlack = 0xFF000000;

// GDI leaves the alpha of what it draws into a DIB alone; the colors are what counts.
uint32_t Rgb(uint32_t pixel)
{
    return pixel & 0xFFFFFF;
}

void Fill(HDC dc, RECT rect, uint32_t color)
{
    Renderer::FillColor(dc, rect, color);
}

TEST(BaseViewPaint, LayersPaintInOrderColorImageStatesTextBorder)
{
    ViewHost host;
    ASSERT_NE(nullptr, host.AddImageEntry(L"green.png", RenderTest::MakeImage(4, 4, std::vector<uint32_t>(16, kGreen), false)));
    ProbeView view(L"layers", RECT{0, 0, 40, 40});
    view.AttachHost(&host, nullptr, false);
    view.ApplyAttributePairs(L"bkcolor=\"#FFFF0000\" bkimage=\"file='green.png' dest='0,0,30,30'\" "
                             L"bordersize=\"1\" bordercolor=\"#FF000000\"");
    view.onDrawStateImages = [](ProbeView&, HDC dc) { Fill(dc, RECT{0, 0, 20, 20}, kBlue); };
    view.onDrawText = [](ProbeView&, HDC dc) { Fill(dc, RECT{0, 0, 10, 10}, kWhite); };
    DibCanvas canvas(40, 40, 0xFF808080);
    view.PaintView(canvas.Dc(), RECT{0, 0, 40, 40}, nullptr);

    struct Case { int x; int y; uint32_t color; };
    const Case kCases[] = {
        {35, 35, kRed},   // the background color alone
        {25, 25, kGreen}, // the image over it
        {15, 15, kBlue},  // the state images over the image
        {5, 5, kWhite},   // the text over the state images
        {0, 5, kBlack},   // the border over everything
        {5, 0, kBlack},   {39, 20, kBlack}, {20, 39, kBlack},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(Rgb(c.color), Rgb(canvas.Pixel(c.x, c.y)));
    }
    EXPECT_EQ(1, view.paints);
}

TEST(BaseViewPaint, BackgroundColorsAndGradients)
{
    struct Case {
        const wchar_t* attributes;
        RECT paint;
        int x;
        int y;
        uint32_t color;
    };
    const Case kCases[] = {
        // An opaque color fills the paint rectangle only.
        {L"bkcolor=\"#FF00FF00\"", {0, 0, 20, 30}, 5, 5, kGreen},
        {L"bkcolor=\"#FF00FF00\"", {0, 0, 20, 30}, 30, 5, kBlue},
        // Without the alpha byte nothing is drawn.
        {L"bkcolor=\"#00FF00\"", {0, 0, 40, 30}, 5, 5, kBlue},
        {L"bkcolor=\" #FF00FF00\"", {0, 0, 40, 30}, 5, 5, kGreen},
        {L"background=\"#FFFF0000\"", {0, 0, 40, 30}, 5, 5, kRed},
        // Two colors: a vertical gradient from the first to the second.
        {L"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF0000FF\"", {0, 0, 40, 30}, 5, 0, 0xFFF70008},
        {L"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF0000FF\"", {0, 0, 40, 30}, 5, 29, 0xFF0800F7},
        // Three: the first to the second down to the middle, then on to the third.
        {L"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF00FF00\" bkcolor3=\"#FF0000FF\"", {0, 0, 40, 30}, 5, 0, 0xFFFF0000},
        {L"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF00FF00\" bkcolor3=\"#FF0000FF\"", {0, 0, 40, 30}, 5, 15, kGreen},
        {L"bkcolor=\"#FFFF0000\" bkcolor2=\"#FF00FF00\" bkcolor3=\"#FF0000FF\"", {0, 0, 40, 30}, 5, 29, 0xFF0011EE},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.attributes << " at " << c.x << "," << c.y);
        BaseView view;
        view.SetBounds(RECT{0, 0, 40, 30}, false);
        view.ApplyAttributePairs(c.attributes);
        DibCanvas canvas(40, 30, kBlue);
        view.PaintView(canvas.Dc(), c.paint, nullptr);
        const uint32_t pixel = canvas.Pixel(c.x, c.y);
        // Gradients are compared per channel within the rounding of one band.
        for (int shift = 0; shift <= 16; shift += 8)
            EXPECT_NEAR(static_cast<int>((c.color >> shift) & 0xFF), static_cast<int>((pixel >> shift) & 0xFF), 24);
    }

    // A translucent color is blended over what is there.
    BaseView glass;
    glass.SetBounds(RECT{0, 0, 40, 30}, false);
    glass.UpdateBackgroundColor(0x80FF0000);
    DibCanvas canvas(40, 30, kBlue);
    glass.PaintView(canvas.Dc(), RECT{0, 0, 40, 30}, nullptr);
    EXPECT_NEAR(0x80, static_cast<int>((canvas.Pixel(5, 5) >> 16) & 0xFF), 1);
    EXPECT_NEAR(0x7F, static_cast<int>(canvas.Pixel(5, 5) & 0xFF), 1);
}

TEST(BaseViewPaint, BordersByWidthColorAndFocus)
{
    struct Case {
        const wchar_t* attributes;
        bool focused;
        std::vector<POINT> black;
        std::vector<POINT> white;
    };
    const Case kCases[] = {
        {L"bordersize=\"2\" bordercolor=\"#FF000000\"", false, {{5, 15}, {6, 15}, {24, 15}, {23, 15}, {15, 5}, {15, 24}},
         {{7, 15}, {22, 15}, {15, 7}, {15, 15}}},
        // The left width decides whether any border is drawn.
        {L"bordersize=\"0,1,0,1\" bordercolor=\"#FF000000\"", false, {}, {{15, 5}, {15, 24}, {15, 25}, {5, 15}}},
        // Widths of their own: one line per side, the left one 3 pixels wide.
        {L"bordersize=\"3,1,1,1\" bordercolor=\"#FF000000\"", false, {{4, 15}, {5, 15}, {6, 15}, {15, 5}, {25, 15}, {15, 25}},
         {{8, 15}, {15, 7}, {23, 15}, {15, 23}}},
        {L"bordersize=\"1\"", false, {}, {{5, 15}}},
        {L"bordersize=\"1\" bordercolor=\"#FF000000\" focusbordercolor=\"#FFFF0000\"", false, {{5, 15}}, {}},
        {L"bordersize=\"1\" bordercolor=\"#FFFFFFFF\" focusbordercolor=\"#FF000000\"", true, {{5, 15}}, {{6, 15}}},
        {L"bordersize=\"1\" focusbordercolor=\"#FF000000\"", false, {}, {{5, 15}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.attributes << (c.focused ? " focused" : ""));
        BaseView view;
        view.SetBounds(RECT{5, 5, 25, 25}, false);
        view.ApplyAttributePairs(c.attributes);
        if (c.focused) {
            ViewEvent focus;
            focus.Kind = ViewEventKind::FocusGained;
            view.DispatchEvent(focus);
        }
        DibCanvas canvas(30, 30, kWhite);
        view.PaintView(canvas.Dc(), RECT{0, 0, 30, 30}, nullptr);
        for (const POINT& p : c.black)
            EXPECT_EQ(Rgb(kBlack), Rgb(canvas.Pixel(p.x, p.y))) << p.x << "," << p.y;
        for (const POINT& p : c.white)
            EXPECT_EQ(Rgb(kWhite), Rgb(canvas.Pixel(p.x, p.y))) << p.x << "," << p.y;
    }
}

TEST(BaseViewPaint, RoundedCornersClipEveryLayerAndPutTheClipBack)
{
    ProbeView view(L"round", RECT{0, 0, 40, 40});
    view.ApplyAttributePairs(L"bkcolor=\"#FFFF0000\" borderround=\"20,20\"");
    view.onDrawText = [](ProbeView&, HDC dc) { Fill(dc, RECT{0, 0, 40, 40}, kGreen); };
    DibCanvas canvas(50, 50, kBlue);
    view.PaintView(canvas.Dc(), RECT{0, 0, 50, 50}, nullptr);
    EXPECT_EQ(Rgb(kBlue), Rgb(canvas.Pixel(0, 0)));
    EXPECT_EQ(Rgb(kBlue), Rgb(canvas.Pixel(39, 39)));
    EXPECT_EQ(Rgb(kGreen), Rgb(canvas.Pixel(20, 20)));
    // The clip is gone after the view: the next one paints its corners.
    Fill(canvas.Dc(), RECT{0, 0, 50, 50}, kWhite);
    EXPECT_EQ(Rgb(kWhite), Rgb(canvas.Pixel(0, 0)));
}

struct PaintGate {
    bool allow = false;
    int asked = 0;
    bool Run(void*)
    {
        ++asked;
        return allow;
    }
};

TEST(BaseViewPaint, PaintHandlersTheStopViewAndThePaintRectangleCanSkipTheView)
{
    ProbeView view(L"gated", RECT{10, 10, 30, 30});
    view.UpdateBackgroundColor(kRed);
    DibCanvas canvas(40, 40, kWhite);

    view.PaintView(canvas.Dc(), RECT{0, 0, 10, 40}, nullptr);
    view.PaintView(canvas.Dc(), RECT{0, 0, 40, 40}, &view);
    PaintGate gate;
    view.paintHandlers.AddDelegate(CDelegate<PaintGate, PaintGate>(&gate, &PaintGate::Run));
    view.PaintView(canvas.Dc(), RECT{0, 0, 40, 40}, nullptr);
    EXPECT_EQ(1, gate.asked);
    EXPECT_EQ(0, view.paints);
    EXPECT_EQ(Rgb(kWhite), Rgb(canvas.Pixel(20, 20)));

    gate.allow = true;
    view.PaintView(canvas.Dc(), RECT{0, 0, 40, 40}, nullptr);
    EXPECT_EQ(1, view.paints);
    EXPECT_EQ(Rgb(kRed), Rgb(canvas.Pixel(20, 20)));

    // Views painted after the tree run their post-paint handlers.
    PaintGate after;
    after.allow = true;
    view.postPaintHandlers.AddDelegate(CDelegate<PaintGate, PaintGate>(&after, &PaintGate::Run));
    view.AfterPaint(canvas.Dc(), RECT{0, 0, 40, 40});
    EXPECT_EQ(1, after.asked);
}

// Draws its text in the host's font stored under an id, as text views do.
class FontIdView : public BaseView {
public:
    static constexpr int kFontId = 7;
    void DrawTextContent(HDC dc) override
    {
        HostRenderer::PaintPlainText(dc, GetHost(), GetBounds(), L"MMMM", kBlack, kFontId, DT_SINGLELINE | DT_LEFT | DT_TOP);
    }
};

int InkPixels(const DibCanvas& canvas)
{
    int ink = 0;
    for (uint32_t pixel : canvas.Pixels())
        ink += Rgb(pixel) != Rgb(kWhite) ? 1 : 0;
    return ink;
}

TEST(BaseViewPaint, TextFollowsTheFontReplacedUnderItsId)
{
    ViewHost host;
    ASSERT_NE(nullptr, host.CreateFontEntry(FontIdView::kFontId, L"Tahoma", 8, false, false, false));
    FontIdView view;
    view.SetBounds(RECT{0, 0, 200, 60}, false);
    view.AttachHost(&host, nullptr, false);
    DibCanvas small(200, 60, kWhite);
    view.PaintView(small.Dc(), RECT{0, 0, 200, 60}, nullptr);

    // The font under the id is replaced (the old one is deleted): the view's next paint
    // uses the new one, since it keeps the id and never the old entry.
    ASSERT_NE(nullptr, host.CreateFontEntry(FontIdView::kFontId, L"Tahoma", 40, true, false, false));
    DibCanvas large(200, 60, kWhite);
    view.PaintView(large.Dc(), RECT{0, 0, 200, 60}, nullptr);
    EXPECT_GT(InkPixels(small), 0);
    EXPECT_GT(InkPixels(large), 4 * InkPixels(small));
    view.AttachHost(nullptr, nullptr, false);
}

} // namespace
