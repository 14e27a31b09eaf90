// Rows: selected only when their list accepts, deselected even while disabled, "itemclick"
// listeners that remove or refill rows, and the row painting read back from the pixels.

#include "framework/controls/ListView.h"

#include <gtest/gtest.h>

#include "framework/controls/ListContainerElementView.h"
#include "framework/controls/TreeView.h"
#include "framework/core/ModuleContext.h"
#include "framework/render/portable/MarkupEscape.h"
#include "framework/views/HostText.h"
#include "support/resources/PngEncoder.h"
#include "support/resources/ScratchFile.h"
#include "tests/framework/controls/ListFixture.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;
using RenderTest::EncodeFlatGreyPng;
using RenderTest::ScratchFile;

namespace {

// Aims five pixels in from the row's top-left corner, using the bounds as they are at the call, so
// after a layout the point lands inside the row.
ViewEvent RowEvent(BaseView* row, ViewEventKind kind)
{
    ViewEvent event;
    event.Kind = kind;
    event.Target = row;
    event.Point = POINT{row->GetBounds().left + 5, row->GetBounds().top + 5};
    return event;
}

TEST_F(ListTest, ARowShowsItselfSelectedOnlyWhenItsListAccepts)
{
    AddRows(3);
    Layout();
    // Hidden: the list refuses, so the row does not show itself selected.
    Row(1)->SetShown(false);
    // A hidden row asks the list, is refused, and keeps its own state unselected.
    EXPECT_FALSE(Row(1)->SelectListItem(true, false));
    EXPECT_FALSE(Row(1)->IsItemSelected());
    EXPECT_EQ(-1, list->SelectedIndex());
    // Not yet in a list: "selected" has no list to accept it.
    ListLabelElementView loose;
    // A row that belongs to no list ignores "selected", because no list is there to accept it.
    loose.ApplyAttribute(L"selected", L"true");
    EXPECT_FALSE(loose.IsItemSelected());
    // A selected row that becomes disabled still gives the selection up.
    ASSERT_TRUE(Row(0)->SelectListItem(true, false));
    // Row 0 stays selected while it becomes disabled; selecting row 2 must still take the
    // selection from it, and re-selecting the disabled row is refused.
    Row(0)->SetEnabledState(false);
    ASSERT_TRUE(list->SelectItem(2, false, true));
    EXPECT_EQ(std::vector<int>{2}, ShownSelected());
    EXPECT_FALSE(Row(0)->SelectListItem(true, false));
}

TEST_F(ListTest, HidingTheSelectedRowClearsTheSelectionWithoutANotification)
{
    AddRows(3);
    // The selection is made first and the log cleared, so only what the hide itself raises is
    // counted.
    ASSERT_TRUE(list->SelectItem(1, false, false));
    log.Clear();
    Row(1)->SetShown(false);
    EXPECT_EQ(-1, list->SelectedIndex());
    EXPECT_TRUE(ShownSelected().empty());
    EXPECT_EQ(0, log.CountOf(NotificationKind::kItemSelect));
}

TEST_F(ListTest, APressRaisesItemClickBeforeTheSelectionAndListenersMayEditTheRows)
{
    // Each case names the pressed index, a listener run on the first "itemclick", the index
    // expected selected afterwards and the exact notifications in order.
    struct Case {
        const char* what;
        int pressed;
        // What the "itemclick" listener does to the list.
        std::function<void(ListTest&)> listener;
        int expectedSelected;
        std::vector<std::wstring> kinds;
    };
    // Removing row 0 shifts the pressed row to index 1, and the selection follows the view, not
    // the old index; removing the pressed row or refilling the list leaves nothing selected and no
    // "itemselect".
    const Case kCases[] = {
        {"nothing", 2, [](ListTest&) {}, 2, {L"itemclick", L"itemselect"}},
        {"removes a row above", 2, [](ListTest& t) { (void)t.list->RemoveChildAt(0); }, 1,
         {L"itemclick", L"itemselect"}},
        {"removes the pressed row", 2, [](ListTest& t) { (void)t.list->RemoveChildAt(2); }, -1, {L"itemclick"}},
        {"refills the list", 2,
         [](ListTest& t) {
             t.list->RemoveAllChildren();
             t.AddRows(5);
         },
         -1, {L"itemclick"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case starts from five fresh rows and a layout, so the pressed row has real bounds.
        list->RemoveAllChildren();
        AddRows(5);
        Layout();
        BaseView* pressed = list->ChildAt(c.pressed);
        bool ran = false;
        log.Clear();
        // The flag limits the listener to the first "itemclick", so its edit runs once even if
        // later notifications arrive.
        log.onHeard = [&](const HeardNotification& heard) {
            if (heard.kind == NotificationKind::kItemClick && !ran) {
                ran = true;
                c.listener(*this);
            }
        };
        ViewEvent press = RowEvent(pressed, ViewEventKind::PrimaryPressed);
        pressed->HandleEvent(press);
        // Cleared before the case ends, because the handler captures locals of this iteration.
        log.onHeard = nullptr;
        EXPECT_EQ(c.kinds, log.Kinds());
        EXPECT_EQ(c.expectedSelected, list->SelectedIndex());
        if (c.expectedSelected >= 0) {
            // Checks identity: the index now selected must hold the very view that was pressed.
            EXPECT_EQ(pressed, list->ChildAt(c.expectedSelected));
        }
        EXPECT_EQ(c.expectedSelected < 0 ? std::vector<int>{} : std::vector<int>{c.expectedSelected}, ShownSelected());
        // Lets any posted work left by the removals run before the next case rebuilds the rows.
        PumpMessages();
    }
}

TEST_F(ListTest, ContainerRowsSelectAndActivateLikeLabelRows)
{
    // A container row as the only child. A secondary press selects it at index 0, and the double
    // click then adds "itemactivate", so the log ends with exactly three kinds.
    auto* row = new ListContainerElementView;
    row->SetPresetHeight(30);
    ASSERT_TRUE(HandOver(*list, row));
    Layout();
    ViewEvent press = RowEvent(row, ViewEventKind::SecondaryPressed);
    row->HandleEvent(press);
    EXPECT_EQ(0, list->SelectedIndex());
    EXPECT_TRUE(row->IsItemSelected());
    ViewEvent twice = RowEvent(row, ViewEventKind::PrimaryDoubleClicked);
    row->HandleEvent(twice);
    EXPECT_EQ((std::vector<std::wstring>{L"itemclick", L"itemselect", L"itemactivate"}), log.Kinds());
}

TEST_F(ListTest, RowsPaintTheirStateColoursAlternateRowsAndLines)
{
    // The header is hidden so row 0 starts at y 0, and each row's top is simply index times 20.
    list->ApplyAttribute(L"header", L"hidden");
    // Colours are given with alpha first; the pixel checks mask with 0xFFFFFF so only the RGB part
    // is compared.
    list->ApplyAttribute(L"itembkcolor", L"#FF102030");
    list->ApplyAttribute(L"itemaltbk", L"true");
    list->ApplyAttribute(L"itemlinecolor", L"#FF00FF00");
    list->ApplyAttribute(L"itemselectedbkcolor", L"#FF0000FF");
    list->ApplyAttribute(L"itemdisabledbkcolor", L"#FFFF0000");
    AddRows(4);
    Row(3)->SetEnabledState(false);
    ASSERT_TRUE(list->SelectItem(1, false, false));
    // Without the focus rectangle, which would cover the selected row's edge.
    host.SetFocusView(nullptr);
    Layout();
    DibCanvas canvas(300, 200, 0xFFFFFFFF);
    host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
    struct Case {
        const char* what;
        int row;
        uint32_t fill;
    };
    // Even rows take the item colour. Odd row 1 shows the selected colour and odd row 3 the
    // disabled colour, each in place of the alternate background.
    const Case kCases[] = {
        {"even row: the item colour", 0, 0x102030},
        {"selected odd row: the selected colour", 1, 0x0000FF},
        {"even row", 2, 0x102030},
        {"disabled odd row: the disabled colour", 3, 0xFF0000},
    };
    // x 150 is mid-row; y top + 5 samples the fill and top + 19 the separator line.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const int top = c.row * kListRowHeight;
        EXPECT_EQ(c.fill, canvas.Pixel(150, top + 5) & 0xFFFFFF);
        // The separator line on the row's last pixel row.
        EXPECT_EQ(0x00FF00u, canvas.Pixel(150, top + kListRowHeight - 1) & 0xFFFFFF);
    }
    // An odd row that is neither selected nor disabled has no fill of its own.
    list->SelectItem(0, false, false);
    // After the selection moves to row 0, row 1 is an odd row that is neither selected nor
    // disabled, so it must not show the item colour, while row 0 now shows the selected one.
    host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
    EXPECT_NE(0x102030u, canvas.Pixel(150, kListRowHeight + 5) & 0xFFFFFF);
    EXPECT_EQ(0x0000FFu, canvas.Pixel(150, 5) & 0xFFFFFF);
}

TEST_F(ListTest, MarkupRowsTakeNoImageFromAFilePathAndEscapedDataDrawsAsItIs)
{
    // Writes an 8 by 8 grey PNG to a scratch file, so that any load of the image would actually
    // succeed.
    const ScratchFile png("list_markup_image.png", EncodeFlatGreyPng(8, 8, 0));
    ASSERT_TRUE(png.Written());
    const std::wstring path = png.Path();
    // Splits at the last backslash: the folder keeps its trailing backslash and the name has none.
    const size_t slash = path.find_last_of(L'\\');
    ASSERT_NE(std::wstring::npos, slash);
    const std::wstring folder = path.substr(0, slash + 1);
    const std::wstring name = path.substr(slash + 1);
    // The file's folder is the skin, so a full path would reach the file through it.
    const std::wstring previous = ModuleContext::SkinFolder() != nullptr ? ModuleContext::SkinFolder() : L"";
    // The old skin folder, or an empty one, is put back at the end so later tests see it
    // unchanged.
    ModuleContext::SetSkinFolder(folder.c_str());
    list->ApplyAttribute(L"itemshowhtml", L"true");
    // The image is named by a full path, by a network path in brace syntax and by a relative path
    // that climbs out of the skin folder.
    AddRow(L"a<i " + path + L">b");
    AddRow(L"c{i \\\\localhost\\c$\\x.png}d");
    AddRow(L"e<i ..\\" + name + L">f");
    Layout();
    DibCanvas canvas(300, 200, 0xFFFFFFFF);
    host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
    // A null lookup means the paint loaded no image under that name.
    EXPECT_EQ(nullptr, host.ImageByName(path.c_str()));
    EXPECT_EQ(nullptr, host.ImageByName((L"..\\" + name).c_str()));
    ModuleContext::SetSkinFolder(previous.c_str());

    // Escaped, data takes exactly the room its plain characters take.
    const wchar_t kData[] = L"<b>x</b>{c #FF0000}y{/c}<a z>";
    // DT_CALCRECT makes the call compute the rectangle instead of drawing, and noLinks receives
    // the link count.
    const UIString escaped = EscapeMarkupText(kData);
    RECT markup = {0, 0, 1000, 40};
    int noLinks = 0;
    HostText::PaintMarkupText(host.WindowDC(), &host, markup, escaped.Text(), 0xFF000000, nullptr, nullptr, noLinks,
                              DT_SINGLELINE | DT_CALCRECT);
    // The raw data measured as plain text must match the escaped markup to within 2 pixels, which
    // shows the escapes add no visible characters and no formatting.
    const RECT plain = HostText::MeasurePlainText(nullptr, &host, RECT{0, 0, 1000, 40}, kData, -1, DT_SINGLELINE);
    EXPECT_NEAR(plain.right - plain.left, markup.right - markup.left, 2);
}

TEST_F(ListTest, TheSelectedRowShowsAFocusRectangleWhileTheListHasTheFocus)
{
    list->ApplyAttribute(L"header", L"hidden");
    list->ApplyAttribute(L"itemselectedbkcolor", L"#FF0000FF");
    AddRows(3);
    Layout();
    // The second argument also moves the focus to the row, as the next line checks.
    ASSERT_TRUE(list->SelectItem(1, true, false));
    ASSERT_EQ(Row(1), host.FocusView());
    struct Case {
        const char* what;
        BaseView* focus;
        bool marked;
    };
    // The focus rectangle shows while either the row or the list has the focus, and not when
    // nothing does.
    const Case kCases[] = {{"the row", Row(1), true}, {"the list", list, true}, {"nothing", nullptr, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        host.SetFocusView(c.focus);
        DibCanvas canvas(300, 200, 0xFFFFFFFF);
        host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
        int changed = 0;
        // Along the row's top edge the dotted line changes every other pixel of the fill.
        for (int x = 10; x < 30; ++x)
            changed += (canvas.Pixel(x, kListRowHeight) & 0xFFFFFF) != 0x0000FF ? 1 : 0;
        EXPECT_EQ(c.marked, changed >= 5) << changed;
        // The middle of the row is the selected fill either way.
        EXPECT_EQ(0x0000FFu, canvas.Pixel(150, kListRowHeight + 10) & 0xFFFFFF);
    }
}

TEST_F(ListTest, AListOrTreeDrawsItsFocusBorderColourWhileItHasTheFocus)
{
    // Runs the same focus-border check on a new root list and a new tree, each built by its own
    // factory.
    struct Kind { const char* what; BaseView* (*make)(); };
    const Kind kKinds[] = {{"list", []() -> BaseView* { return new ListView; }},
                           {"tree", []() -> BaseView* { return new TreeView; }}};
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        BaseView* view = kind.make();
        list = nullptr;
        ASSERT_TRUE(host.AttachRoot(Owned(view)));
        // A 2-pixel border: pixel (150, 0) lies on the top edge and (0, 100) on the left edge.
        view->ApplyAttribute(L"bordersize", L"2");
        view->ApplyAttribute(L"bordercolor", L"#FFFF0000");
        view->ApplyAttribute(L"focusbordercolor", L"#FF00FF00");
        Layout();
        struct Step { const char* what; BaseView* focus; uint32_t edge; };
        const Step kSteps[] = {{"focused", view, 0x00FF00u}, {"focus gone", nullptr, 0xFF0000u}};
        for (const Step& step : kSteps) {
            SCOPED_TRACE(step.what);
            host.SetFocusView(step.focus);
            // HasFocus is true only while the view itself holds the focus.
            EXPECT_EQ(step.focus == view, view->HasFocus());
            DibCanvas canvas(300, 200, 0xFFFFFFFF);
            host.Paint(canvas.Dc(), RECT{0, 0, 300, 200});
            EXPECT_EQ(step.edge, canvas.Pixel(150, 0) & 0xFFFFFF);
            EXPECT_EQ(step.edge, canvas.Pixel(0, 100) & 0xFFFFFF);
        }
    }
}

} // namespace
