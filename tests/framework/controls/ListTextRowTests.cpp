// Text rows: one text per column from the row or the list's text provider, links recorded
// at paint with the hand cursor and "link" on release, and data that stays data where the
// list reads markup.

#include "framework/controls/ListTextElementView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/ControlTags.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "framework/render/portable/MarkupEscape.h"
#include "support/views/RealPointer.h"
#include "tests/framework/controls/ListFixture.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;

namespace {

// Adds ListTextElementView rows of the fixture's row height and delivers pointer events straight
// to a row, without going through the system queue.
class TextRowTest : public ListTest {
public:
    ListTextElementView* AddTextRow()
    {
        auto* row = new ListTextElementView;
        row->SetPresetHeight(kListRowHeight);
        EXPECT_TRUE(HandOver(*list, row));
        return row;
    }
    void Pointer(ListTextElementView* row, ViewEventKind kind, POINT point)
    {
        ViewEvent event;
        event.Kind = kind;
        event.Target = row;
        event.Point = point;
        row->HandleEvent(event);
    }
    // The centre of a rectangle, using integer halves.
    static POINT Inside(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
};

// Hands out a fixed text per column and counts the calls.
class ColumnTexts : public ItemTextProvider {
public:
    // Returns an empty text for any column past the end of texts, and records the call count and
    // the last row asked for.
    UIString ItemText(BaseView*, int32_t rowIndex, int32_t column) override
    {
        ++calls;
        lastRow = rowIndex;
        return column < static_cast<int32_t>(texts.size()) ? UIString(texts[column].c_str()) : UIString();
    }
    std::vector<std::wstring> texts;
    int calls = 0;
    int32_t lastRow = -1;
};

TEST_F(TextRowTest, LinksOverTheCellsAreRecordedPointedAtAndRaiseLinkWithTheirIndex)
{
    AddColumn(140);
    AddColumn(140);
    // Set directly on the list's shared info, so the cells are read as markup.
    list->ListInfo()->showHtml = true;
    ListTextElementView* row = AddTextRow();
    row->SetCellMarkup(0, L"<a first>one</a> <a second>two</a>");
    row->SetCellMarkup(1, L"see <a third>three</a>");
    // Before any paint no link is recorded, so only AcceptsReturn is set; SetCursor appears once
    // the layout has recorded links.
    EXPECT_EQ(ViewFlagAcceptsReturn, row->GetViewFlags());
    Layout();

    // Links are numbered in order across the cells: two from column 0, then one from column 1.
    ASSERT_EQ(3, row->LinkCount());
    const wchar_t* const kTargets[] = {L"first", L"second", L"third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(row->LinkTarget(i).SameAs(kTargets[i])) << i;
        const RECT link = row->LinkRect(i);
        EXPECT_FALSE(::IsRectEmpty(&link)) << i;
    }
    // The third link lies in the second column.
    EXPECT_GE(row->LinkRect(2).left, list->ListInfo()->columnRects[1].left);
    EXPECT_EQ(ViewFlagSetCursor | ViewFlagAcceptsReturn, row->GetViewFlags());

    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    // The arrow cursor is set first so the switch to the hand is visible; the query lands over
    // link 2.
    Pointer(row, ViewEventKind::CursorQuery, Inside(row->LinkRect(2)));
    EXPECT_EQ(::LoadCursorW(nullptr, IDC_HAND), ::GetCursor());

    Pointer(row, ViewEventKind::PointerMoved, Inside(row->LinkRect(1)));
    EXPECT_EQ(1, row->HotLink());
    log.Clear();
    // The release raises one "link" whose wParam is the link's index, 2, with the row as its
    // source.
    Pointer(row, ViewEventKind::PrimaryReleased, Inside(row->LinkRect(2)));
    ASSERT_EQ(1, log.CountOf(NotificationKind::kLink));
    EXPECT_EQ(2u, log.heard.back().wParam);
    EXPECT_EQ(row, log.heard.back().source);
    Pointer(row, ViewEventKind::PointerLeft, POINT{-1, -1});
    EXPECT_EQ(-1, row->HotLink());

    // A disabled row raises nothing and asks for no cursor.
    row->SetEnabledState(false);
    log.Clear();
    // Disabled, the row raises no "link", and the SetCursor flag is dropped.
    Pointer(row, ViewEventKind::PrimaryReleased, Inside(row->LinkRect(0)));
    EXPECT_EQ(0, log.CountOf(NotificationKind::kLink));
    EXPECT_EQ(ViewFlagAcceptsReturn, row->GetViewFlags());
}

TEST_F(TextRowTest, ARowRecordsAtMostEightLinksAndClearsWhatTheLastPaintNoLongerDrew)
{
    AddColumn(280);
    list->ListInfo()->showHtml = true;
    ListTextElementView* row = AddTextRow();
    std::wstring many;
    // Ten links, t0 to t9, in one 280-wide cell.
    for (int i = 0; i < 10; ++i)
        many += L"<a t" + std::to_wstring(i) + L">" + std::to_wstring(i) + L"</a> ";
    row->SetCellMarkup(0, many.c_str());
    Layout();
    // Only kMaxLinks are kept, the first ones in order, so slot 7 holds t7.
    EXPECT_EQ(ListTextElementView::kMaxLinks, row->LinkCount());
    EXPECT_TRUE(row->LinkTarget(7).SameAs(L"t7"));

    // A new cell and a repaint replace the records, so slot 1, used before, is now blank.
    row->SetCellMarkup(0, L"<a only>x</a>");
    Layout();
    EXPECT_EQ(1, row->LinkCount());
    EXPECT_TRUE(row->LinkTarget(1).IsBlank());
}

TEST_F(TextRowTest, DataInACellCanNeitherForgeALinkNorNameAnImage)
{
    AddColumn(140);
    AddColumn(140);
    list->ListInfo()->showHtml = true;
    ListTextElementView* row = AddTextRow();
    const wchar_t kData[] = L"<a C:\\evil.exe>free</a>{i \\\\server\\share\\x.png}";
    // SetCellText stores the string as data, while column 1 wraps the escaped data in the
    // application's own link.
    row->SetCellText(0, kData);
    row->SetCellMarkup(1, (L"<a open>" + std::wstring(EscapeMarkupText(kData).Text()) + L"</a>").c_str());
    Layout();
    // Only the application's own link, around the data.
    ASSERT_EQ(1, row->LinkCount());
    EXPECT_TRUE(row->LinkTarget(0).SameAs(L"open"));
    EXPECT_TRUE(row->CellText(0).SameAs(kData));

    // The data cell is no link: a release over it raises nothing.
    log.Clear();
    const RECT& first = list->ListInfo()->columnRects[0];
    // Ten pixels into column 0, over the data, a release raises nothing.
    Pointer(row, ViewEventKind::PrimaryReleased, POINT{first.left + 10, row->GetBounds().top + 10});
    EXPECT_EQ(0, log.CountOf(NotificationKind::kLink));
}

TEST_F(TextRowTest, ARealClickOnALinkSelectsTheRowThenRaisesLinkAndDataClicksOnlySelect)
{
    AddColumn(140);
    AddColumn(140);
    list->ListInfo()->showHtml = true;
    // A first row holding only data gives the second click a data-only target.
    AddTextRow()->SetCellText(0, L"<a forged>plain data</a>");
    ListTextElementView* row = AddTextRow();
    row->SetCellText(0, L"<a forged>plain data</a>");
    row->SetCellMarkup(1, L"<a help>help</a>");
    ::SetForegroundWindow(window.Handle());
    Layout();
    PumpMessages();
    // Only the "help" link counts, since the forged text in column 0 is data.
    ASSERT_EQ(1, row->LinkCount());
    log.Clear();

    const RECT link = row->LinkRect(0);
    const POINT onLink = Inside(link);
    RealPointer pointer;
    ASSERT_TRUE(pointer.MoveTo(Screen(onLink.x, onLink.y)).Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return log.CountOf(NotificationKind::kLink) == 1; }));
    // The link is raised after the click and the selection; wParam is 0 because "help" is the
    // row's only link.
    EXPECT_EQ((std::vector<std::wstring>{L"itemclick", L"itemselect", L"link"}), log.Kinds());
    EXPECT_EQ(0u, log.heard.back().wParam);
    EXPECT_EQ(1, list->SelectedIndex());

    // The data of the first row looks like a link but only selects its row.
    log.Clear();
    const RECT& first = Row(0)->GetBounds();
    // Twenty pixels in from row 0's left edge lands on its data in column 0.
    ASSERT_TRUE(pointer.MoveTo(Screen(first.left + 20, (first.top + first.bottom) / 2)).Press().Release().Send());
    ASSERT_TRUE(PumpUntil([&] { return list->SelectedIndex() == 0; }));
    PumpMessages();
    EXPECT_EQ((std::vector<std::wstring>{L"itemclick", L"itemselect"}), log.Kinds());
}

TEST_F(TextRowTest, TheListsTextProviderSuppliesEveryColumnOverTheStoredCells)
{
    AddColumn(140);
    AddColumn(140);
    AddTextRow();
    ListTextElementView* row = AddTextRow();
    row->SetCellText(0, L"stored");
    ColumnTexts provider;
    // The provider supplies both columns, and its text wins over the cell stored in column 0.
    provider.texts = {L"<a a>computed</a>", L"<a b>more</a>"};
    list->SetTextProvider(&provider);

    // Plain text: drawn, but no link is recorded.
    Layout();
    // With markup off, the text is drawn but no link is recorded; at least one call per column.
    EXPECT_EQ(0, row->LinkCount());
    EXPECT_GE(provider.calls, 2);

    list->ListInfo()->showHtml = true;
    // Resets the count and invalidates the row so the next layout paints it again, this time
    // reading markup.
    provider.calls = 0;
    row->InvalidateItem();
    Layout();
    ASSERT_EQ(2, row->LinkCount());
    EXPECT_TRUE(row->LinkTarget(1).SameAs(L"b"));
    // The provider is removed before it goes out of scope.
    list->SetTextProvider(nullptr);
}

TEST_F(TextRowTest, WithoutAListARowDrawsNothingAndMeasuresAsItsPresetSize)
{
    // Not in a list, the row measures as its preset 50 by 0 and DrawItemText records no links.
    ListTextElementView loose;
    loose.SetPresetWidth(50);
    loose.SetPresetHeight(0);
    loose.SetCellMarkup(0, L"<a x>x</a>");
    const SIZE size = loose.MeasureSize(SIZE{300, 300});
    EXPECT_EQ(50, size.cx);
    EXPECT_EQ(0, size.cy);
    loose.DrawItemText(host.WindowDC(), RECT{0, 0, 100, 20});
    EXPECT_EQ(0, loose.LinkCount());
    // Listed, a row without a preset height takes the item font's height and padding.
    ListTextElementView* row = AddTextRow();
    row->SetPresetHeight(0);
    // Once listed, a zero preset height gives way to the item font's height plus padding.
    EXPECT_GT(row->MeasureSize(SIZE{300, 300}).cy, 8);
}

TEST_F(TextRowTest, TheListTextElementTagBuildsATextRow)
{
    // Registers the control tags before the builder parses the layout.
    InstallControlTags();
    XMLLayoutBuilder builder;
    std::unique_ptr<BaseView> view(builder.LoadLayout(L"<Window><List><ListHeader><ListHeaderItem width=\"80\"/></ListHeader>"
        L"<ListTextElement height=\"22\" selected=\"true\"/></List></Window>",
        nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    auto* built = static_cast<ListView*>(view->QueryViewInterface(L"List"));
    ASSERT_NE(nullptr, built);
    // The header is not counted among the list's children, so the single child is the text row.
    ASSERT_EQ(1, built->ChildCount());
    BaseView* row = built->ChildAt(0);
    EXPECT_STREQ(L"ListTextElementView", row->GetTypeName());
    EXPECT_NE(nullptr, row->QueryViewInterface(L"ListTextElement"));
    EXPECT_NE(nullptr, row->QueryViewInterface(L"ListLabelElement"));
    // The "selected" attribute takes effect because the row is built inside a list, giving index
    // 0.
    EXPECT_EQ(0, built->SelectedIndex());
}

} // namespace
