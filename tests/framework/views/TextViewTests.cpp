// Text views on a real host window: links found by painting, the hand cursor over them, the
// hover colour following the pointer, "link" raised with the link's slot on release, at
// most eight slots, and the size a text view measures for itself.

#include "framework/views/TextView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/views/HostText.h"
#include "framework/views/INotifyUI.h"
#include "framework/views/Notification.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewNames.h"
#include "support/views/ProbeView.h"
#include "tests/framework/views/LabelTestSupport.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using HostTest::FakeInput;
using HostTest::HostTestWindow;
using HostTest::ParkRealCursor;
using HostTest::ProbeContainer;
using HostTest::PumpMessages;
using LabelTest::CountNear;
using RenderTest::DibCanvas;

namespace {

// Fixed link and hover colours on the host, so that captures can count the pixels of each.
constexpr uint32_t kLinkColor = 0xFF0000FF;
constexpr uint32_t kHoverColor = 0xFF00C000;
// The text view's bounds inside the 300x120 root; the clicks off a link use its bottom-right
// corner less 3.
constexpr RECT kTextBounds{10, 10, 290, 110};

struct Raised {
    std::wstring kind;
    BaseView* source;
    uintptr_t wParam;
    intptr_t lParam;
};

class LinkListener : public INotifyUI {
public:
    // The host raises its own notifications too (the first paint, focus changes).
    void OnNotification(Notification& n) override
    {
        if (n.Kind.SameAs(L"link"))
            raised.push_back(Raised{n.Kind.Text(), n.Source, n.WParam, n.LParam});
    }
    std::vector<Raised> raised;
};

POINT Center(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Each coordinate is cast to WORD so that MAKELPARAM packs its low 16 bits.
LPARAM At(POINT point)
{
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// A host on a real window with the tree
//   root (0,0,300,120), a probe container that logs what reaches it
//     text (10,10,290,110), a text view showing markup
// reading a fake cursor; the real one is parked away.
class TextViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real cursor is parked away so that it cannot hover over the view; the host reads the
        // fake cursor in `input` instead.
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 120));
        host.AttachWindow(window.Handle());
        // The link colours are set on the host before the tree is attached.
        host.SetHostLinkColor(kLinkColor);
        host.SetHostLinkHoverColor(kHoverColor);
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 120});
        text = new TextView;
        text->SetBounds(kTextBounds, false);
        text->ApplyAttributePairs(L"name=\"text\" showhtml=\"true\" textcolor=\"#FF000000\"");
        root->Add(text);
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        ASSERT_TRUE(host.AddListener(&listener));
        // Links are found only by painting, so the fixture paints once before any test reads link
        // rectangles.
        Repaint();
    }

    void TearDown() override { ParkRealCursor(); }

    // Changing the text clears nothing visible until a repaint, so SetText always paints to
    // refresh the links.
    void SetText(const wchar_t* markup)
    {
        text->SetViewText(markup);
        Repaint();
    }

    // Invalidating the whole window and calling UpdateWindow makes it paint now, and pumping then
    // drains what the paint posted.
    void Repaint()
    {
        ::InvalidateRect(window.Handle(), nullptr, FALSE);
        ::UpdateWindow(window.Handle());
        PumpMessages();
    }

    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return ::SendMessageW(window.Handle(), message, wParam, lParam);
    }

    // Both messages use the same point, so the press and the release land on the same link.
    void Click(POINT point)
    {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, At(point));
        Send(WM_LBUTTONUP, 0, At(point));
    }

    // What the window shows inside `rect` since the last paint.
    std::unique_ptr<DibCanvas> Capture(const RECT& rect)
    {
        auto canvas = std::make_unique<DibCanvas>(rect.right - rect.left, rect.bottom - rect.top, 0xFFFFFFFF);
        const WindowDeviceContext shown(window.Handle());
        EXPECT_TRUE(shown);
        ::BitBlt(canvas->Dc(), 0, 0, canvas->Width(), canvas->Height(), shown.get(), rect.left, rect.top, SRCCOPY);
        return canvas;
    }

    // Reports whether any area awaits painting; the tests validate the window first, so only
    // invalidations made since then count.
    bool WindowIsDirty() const
    {
        RECT dirty = {};
        return ::GetUpdateRect(window.Handle(), &dirty, FALSE) != FALSE;
    }

    // Declared before the host and window, the fake input and its scope are built before them and
    // destroyed after them.
    FakeInput input;
    InputEnvironmentScope inputScope{input};
    LinkListener listener;
    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    TextView* text = nullptr;
};

TEST_F(TextViewTest, PaintingFindsTheLinksAndReleaseRaisesLinkWithTheSlot)
{
    SetText(L"see <a help>help</a> or <a more>more</a>");
    ASSERT_EQ(2, text->LinkCount());
    EXPECT_STREQ(L"help", text->LinkTarget(0).Text());
    EXPECT_STREQ(L"more", text->LinkTarget(1).Text());
    const RECT first = text->LinkRect(0);
    const RECT second = text->LinkRect(1);
    // The links lie left to right, and the first one starts at least the 2-pixel text padding
    // inside the bounds.
    EXPECT_LT(first.right, second.left + 1);
    EXPECT_GE(first.left, kTextBounds.left + 2);

    // Clicking the second link and then the first gives slots 1 and then 0, in that order.
    Click(Center(second));
    Click(Center(first));
    // Pressing and releasing elsewhere raises nothing.
    Click(POINT{kTextBounds.right - 3, kTextBounds.bottom - 3});
    ASSERT_EQ(2u, listener.raised.size());
    EXPECT_EQ(L"link", listener.raised[0].kind);
    EXPECT_EQ(text, listener.raised[0].source);
    EXPECT_EQ(1u, listener.raised[0].wParam);
    // The link's slot goes in the WParam, and the LParam stays 0.
    EXPECT_EQ(0, listener.raised[0].lParam);
    EXPECT_EQ(0u, listener.raised[1].wParam);
}

TEST_F(TextViewTest, TheHandCursorOverALinkOnly)
{
    SetText(L"see <a help>help</a>");
    ASSERT_EQ(1, text->LinkCount());
    // With a link present and the view enabled, the view asks to set the cursor.
    EXPECT_EQ(ViewFlagSetCursor, text->GetViewFlags());
    const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    struct Case {
        POINT at;
        HCURSOR cursor;
    };
    const Case kCases[] = {
        {Center(text->LinkRect(0)), hand},
        {POINT{kTextBounds.right - 3, kTextBounds.bottom - 3}, arrow},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        ::SetCursor(nullptr);
        input.cursor = c.at;
        ::ClientToScreen(window.Handle(), &input.cursor);
        Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.Handle()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.cursor, ::GetCursor());
    }
    // Disabled, or without links, the view does not ask.
    text->SetEnabledState(false);
    EXPECT_EQ(0u, text->GetViewFlags());
    text->SetEnabledState(true);
    SetText(L"no links");
    EXPECT_EQ(0, text->LinkCount());
    EXPECT_EQ(0u, text->GetViewFlags());
}

TEST_F(TextViewTest, TheHoverColourFollowsThePointer)
{
    SetText(L"<a one>WWWW</a> <a two>WWWW</a>");
    ASSERT_EQ(2, text->LinkCount());
    const RECT first = text->LinkRect(0);
    // Before any hover the first link shows the link colour and no hover colour.
    EXPECT_GT(CountNear(*Capture(first), kLinkColor), 0);
    EXPECT_EQ(0, CountNear(*Capture(first), kHoverColor));

    ::ValidateRect(window.Handle(), nullptr);
    // A move onto the first link makes it the hovered link and invalidates the window.
    Send(WM_MOUSEMOVE, 0, At(Center(first)));
    EXPECT_EQ(0, text->HoveredLink());
    EXPECT_TRUE(WindowIsDirty());
    Repaint();
    EXPECT_GT(CountNear(*Capture(first), kHoverColor), 0);
    EXPECT_EQ(0, CountNear(*Capture(text->LinkRect(1)), kHoverColor));

    // Moving within the same link asks for no repaint.
    ::ValidateRect(window.Handle(), nullptr);
    // This point is still inside the first link, so the hovered link does not change and no
    // repaint is asked for.
    Send(WM_MOUSEMOVE, 0, At(POINT{first.left + 1, Center(first).y}));
    EXPECT_FALSE(WindowIsDirty());

    Send(WM_MOUSEMOVE, 0, At(Center(text->LinkRect(1))));
    EXPECT_EQ(1, text->HoveredLink());
    Repaint();
    EXPECT_EQ(0, CountNear(*Capture(first), kHoverColor));
    EXPECT_GT(CountNear(*Capture(text->LinkRect(1)), kHoverColor), 0);

    ::ValidateRect(window.Handle(), nullptr);
    // When the pointer leaves the window, the hover is cleared and the old hover is repainted.
    Send(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, text->HoveredLink());
    EXPECT_TRUE(WindowIsDirty());
}

TEST_F(TextViewTest, OnlyEightLinksGetASlot)
{
    std::wstring markup;
    for (int i = 0; i < 9; ++i)
        markup += L"<a t" + std::to_wstring(i) + L">L" + std::to_wstring(i) + L"</a> ";
    // Where the ninth link lands, from the same text drawn with a ninth slot.
    RECT rects[9] = {};
    UIString targets[9];
    int count = 9;
    DibCanvas scratch(300, 120);
    RECT area = text->GetBounds();
    area.left += 2;
    area.right -= 2;
    HostText::PaintMarkupText(scratch.Dc(), &host, area, markup.c_str(), 0xFF000000, rects, targets, count,
                              text->GetTextStyle());
    ASSERT_EQ(9, count);

    SetText(markup.c_str());
    ASSERT_EQ(TextView::kMaxLinks, text->LinkCount());
    EXPECT_STREQ(L"t7", text->LinkTarget(7).Text());
    // Slot 8 is never filled, so its target text is empty.
    EXPECT_STREQ(L"", text->LinkTarget(8).Text());
    // A click on the ninth link raises nothing, while the eighth link's slot, 7, still works.
    Click(Center(rects[8]));
    EXPECT_TRUE(listener.raised.empty());
    Click(Center(rects[7]));
    ASSERT_EQ(1u, listener.raised.size());
    EXPECT_EQ(7u, listener.raised[0].wParam);
}

TEST_F(TextViewTest, DisabledItRaisesNothingButAPressOnALinkStillRepaints)
{
    SetText(L"see <a help>help</a>");
    const POINT onLink = Center(text->LinkRect(0));
    text->SetEnabledState(false);
    Repaint();
    ASSERT_EQ(1, text->LinkCount());
    ::ValidateRect(window.Handle(), nullptr);
    ViewEvent press;
    press.Kind = ViewEventKind::PrimaryPressed;
    press.Point = onLink;
    text->DispatchEvent(press);
    // Even while the view is disabled, a press on a link invalidates the window.
    EXPECT_TRUE(WindowIsDirty());
    ViewEvent release = press;
    release.Kind = ViewEventKind::PrimaryReleased;
    text->DispatchEvent(release);
    ViewEvent move = press;
    move.Kind = ViewEventKind::PointerMoved;
    text->DispatchEvent(move);
    EXPECT_TRUE(listener.raised.empty());
    // A move while disabled sets no hovered link.
    EXPECT_EQ(-1, text->HoveredLink());
}

TEST_F(TextViewTest, WithoutTheMousePointerEventsGoToTheParent)
{
    SetText(L"see <a help>help</a>");
    // With mouse input turned off, pointer events reach the root instead, and no link is raised.
    text->SetAcceptsMouse(false);
    root->events.clear();
    ViewEvent release;
    release.Kind = ViewEventKind::PrimaryReleased;
    release.Point = Center(text->LinkRect(0));
    text->DispatchEvent(release);
    EXPECT_TRUE(listener.raised.empty());
    ASSERT_NE(nullptr, root->LastOf(ViewEventKind::PrimaryReleased));
    // A context menu request is the view's own, and ignored.
    text->SetAcceptsMouse(true);
    root->events.clear();
    ViewEvent menu;
    menu.Kind = ViewEventKind::MenuRequested;
    // A menu request is handled by the view itself and never reaches the root.
    text->DispatchEvent(menu);
    EXPECT_TRUE(root->events.empty());
}

TEST_F(TextViewTest, AnEmptyOrPlainTextLeavesNoLinks)
{
    SetText(L"see <a help>help</a>");
    ASSERT_EQ(1, text->LinkCount());
    // Empty text clears the links found by the previous paint.
    SetText(L"");
    EXPECT_EQ(0, text->LinkCount());
    SetText(L"see <a help>help</a>");
    ASSERT_EQ(1, text->LinkCount());
    // Turning markup off means the tags are not parsed, so the repaint finds no links.
    text->SetShowHtml(false);
    Repaint();
    EXPECT_EQ(0, text->LinkCount());
    Click(POINT{kTextBounds.left + 20, kTextBounds.top + 5});
    EXPECT_TRUE(listener.raised.empty());
}

TEST_F(TextViewTest, MeasuresItsTextInTheWiderOfPresetAndAvailableWidth)
{
    const wchar_t* const kText = L"Hello world, a text view that wraps";
    text->SetShowHtml(false);
    text->SetViewText(kText);
    struct Case {
        int available;
        int presetWidth;
        int presetHeight;
    };
    const Case kCases[] = {{1000, 0, 0}, {70, 0, 0}, {70, 1000, 0}, {70, 0, 33}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.available << " " << c.presetWidth << " " << c.presetHeight);
        text->SetPresetWidth(c.presetWidth);
        text->SetPresetHeight(c.presetHeight);
        const SIZE size = text->MeasureSize(SIZE{c.available, 500});
        // The text is measured in the wider of the available and preset widths, less the 2-pixel
        // padding on each side. The 4 pixels are added back to the width, and a nonzero preset
        // height replaces the measured height. For example, available 70 with preset 1000 measures
        // in 1000.
        const int width = c.available > c.presetWidth ? c.available : c.presetWidth;
        const RECT measured =
            HostText::MeasurePlainText(nullptr, &host, RECT{2, 0, width - 2, 9999}, kText, -1, DT_WORDBREAK);
        EXPECT_EQ(measured.right - measured.left + 4, size.cx);
        EXPECT_EQ(c.presetHeight != 0 ? c.presetHeight : measured.bottom - measured.top, size.cy);
    }
    text->SetPresetWidth(0);
    text->SetPresetHeight(0);
    // Narrow, the text wraps onto more lines.
    EXPECT_GT(text->MeasureSize(SIZE{70, 500}).cy, text->MeasureSize(SIZE{1000, 500}).cy);

    text->SetShowHtml(true);
    text->SetViewText(L"<b>Hello</b> world");
    RECT markup{2, 0, 996, 9999};
    int noLinks = 0;
    // For markup the expected size comes from a DT_CALCRECT pass over the same text in the
    // 1000-wide area less the padding.
    HostText::PaintMarkupText(host.WindowDC(), &host, markup, L"<b>Hello</b> world", 0xFF000000, nullptr, nullptr,
                              noLinks, DT_WORDBREAK | DT_CALCRECT);
    const SIZE size = text->MeasureSize(SIZE{1000, 500});
    EXPECT_EQ(markup.right - markup.left + 4, size.cx);
    EXPECT_EQ(markup.bottom - markup.top, size.cy);
    EXPECT_GT(size.cy, 0);
}

TEST(TextView, DefaultsAndNamesAndMeasuringWithoutAHost)
{
    TextView view;
    // A new text view wraps words and pads its text by 2 on the left and on the right.
    EXPECT_EQ(static_cast<uint32_t>(DT_WORDBREAK), view.GetTextStyle());
    const RECT padding = view.GetTextPadding();
    EXPECT_EQ(2, padding.left);
    EXPECT_EQ(0, padding.top);
    EXPECT_EQ(2, padding.right);
    EXPECT_EQ(0, padding.bottom);
    EXPECT_STREQ(ViewTypeName::kTextView, view.GetTypeName());
    EXPECT_EQ(&view, view.QueryViewInterface(ViewInterfaceName::kText));
    EXPECT_EQ(&view, view.QueryViewInterface(ViewInterfaceName::kLabel));
    EXPECT_EQ(nullptr, view.QueryViewInterface(L"Button"));

    view.ApplyAttributePairs(L"text=\"a long text to measure\" width=\"30\"");
    // Without a host, or on a host with no window, the width is the preset 30 and the height is 0.
    EXPECT_EQ(30, view.MeasureSize(SIZE{500, 500}).cx);
    EXPECT_EQ(0, view.MeasureSize(SIZE{500, 500}).cy);
    ViewHost windowless;
    view.AttachHost(&windowless, nullptr, false);
    EXPECT_EQ(30, view.MeasureSize(SIZE{500, 500}).cx);
    EXPECT_EQ(0, view.MeasureSize(SIZE{500, 500}).cy);
}

} // namespace
