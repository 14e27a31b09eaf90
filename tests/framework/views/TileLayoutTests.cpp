// The tile layout on real views built from layout text: the posture grid, holes left by
// hidden children, padding taken off twice, its attributes, cells without width and the
// scroll bar fitted to the rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/views/BaseView.h"
#include "framework/views/TileLayout.h"
#include "framework/views/ViewNames.h"
#include "framework/views/XMLLayoutBuilder.h"

using namespace DIDizozodor;

namespace {

// Wraps the attributes and children in a Window and a TileLayout element, then loads the text. A
// failed load is reported with the builder's last error but does not stop the test, so a null
// pointer can come back. The cast relies on the view the builder returns being the TileLayout
// itself.
std::unique_ptr<TileLayout> BuildTiles(const std::wstring& attributes, const std::wstring& children)
{
    XMLLayoutBuilder builder;
    const std::wstring text = L"<Window><TileLayout " + attributes + L">" + children + L"</TileLayout></Window>";
    std::unique_ptr<BaseView> view = builder.LoadLayout(text.c_str(), nullptr, nullptr);
    EXPECT_NE(nullptr, view) << builder.Document().LastErrorMessage();
    return std::unique_ptr<TileLayout>(static_cast<TileLayout*>(view.release()));
}

// Builds count empty Control elements, each carrying the same attributes; a count of zero or less
// gives an empty string.
std::wstring Controls(int count, const std::wstring& attributes = L"")
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += L"<Control " + attributes + L"/>";
    return text;
}

RECT At(TileLayout& tiles, int index)
{
    return tiles.ChildAt(index)->GetBounds();
}

} // namespace

TEST(TileLayout, ThePostureGridPlacesFourCellsRelativeToTheLayout)
{
    const auto tiles = BuildTiles(L"columns=\"2\" itemsize=\"49,49\" itempadding=\"8,8\" inset=\"32,27,26,32\"",
                                  Controls(4));
    ASSERT_NE(nullptr, tiles.get());
    // Inset left 32 and top 27 from the layout's origin (100,50); the second column starts at 32 +
    // 49 + 8 = 89 and the second row at 27 + 49 + 8 = 84. The content width 170 - 32 - 26 = 112
    // holds the two columns, 49 + 8 + 49 = 106.
    tiles->SetBounds(RECT{100, 50, 270, 220}, false);
    struct Case { int index; LONG left, top; };
    const Case kCases[] = {{0, 32, 27}, {1, 89, 27}, {2, 32, 84}, {3, 89, 84}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        const RECT r = At(*tiles, c.index);
        EXPECT_EQ(100 + c.left, r.left);
        EXPECT_EQ(50 + c.top, r.top);
        EXPECT_EQ(49, r.right - r.left);
        EXPECT_EQ(49, r.bottom - r.top);
    }
    EXPECT_EQ(2, tiles->ColumnsInUse());
    EXPECT_EQ(2, tiles->RowCount());
    EXPECT_STREQ(ViewTypeName::kTileLayout, tiles->GetTypeName());
    // The layout answers with its own pointer for its type name and for both of its base names;
    // IContainer is only checked for non-null.
    for (const wchar_t* name : {L"TileLayout", L"Container", L"Control"})
        EXPECT_EQ(static_cast<BaseView*>(tiles.get()), tiles->QueryViewInterface(name)) << name;
    EXPECT_NE(nullptr, tiles->QueryViewInterface(L"IContainer"));
    EXPECT_EQ(nullptr, tiles->QueryViewInterface(L"VerticalLayout"));
}

TEST(TileLayout, AHiddenChildLeavesAHoleWhileRowsCountTheShownOnes)
{
    const auto tiles = BuildTiles(L"columns=\"3\" itemsize=\"10,10\"",
                                  L"<Control/><Control visible=\"false\"/><Control/><Control/>");
    // The hidden child at index 1 still takes its cell, so index 2 lands in the third column (left
    // 20) and index 3 wraps to the second row (top 10). Yet RowCount sees 3 shown children in 3
    // columns, which is one row.
    tiles->SetBounds(RECT{0, 0, 30, 100}, false);
    EXPECT_EQ(20, At(*tiles, 2).left);
    EXPECT_EQ(0, At(*tiles, 2).top);
    EXPECT_EQ(0, At(*tiles, 3).left);
    EXPECT_EQ(10, At(*tiles, 3).top);
    EXPECT_EQ(1, tiles->RowCount());
}

TEST(TileLayout, PaddingIsTakenOffTheCellTwice)
{
    // The equaliser scale's labels: a 70 x 37 cell, padding 0,0,0,5, top-aligned.
    const auto tiles = BuildTiles(L"columns=\"1\" itemsize=\"70,37\"", Controls(2, L"padding=\"0,0,0,5\""));
    // The bottom padding of 5 comes off the 37-pixel cell twice, giving 37 - 10 = 27. The next
    // cell still starts a full 37 down, and the width keeps all 70.
    tiles->SetBounds(RECT{0, 0, 70, 185}, false);
    EXPECT_EQ(27, At(*tiles, 0).bottom - At(*tiles, 0).top);
    EXPECT_EQ(37, At(*tiles, 1).top);
    EXPECT_EQ(70, At(*tiles, 1).right - At(*tiles, 1).left);
}

TEST(TileLayout, AttributesSetTheGrid)
{
    struct Case {
        const wchar_t* attributes;
        LONG cellWidth, cellHeight;
        int32_t columns, columnGap, rowGap;
    };
    // Cells default to 80 x 80. Of the two columns attributes, the later -1 is ignored and 3 is
    // kept. Negative gaps are ignored and stay 0. A single itemsize value sets only the width.
    const Case kCases[] = {
        {L"itemsize=\"30,20\"", 30, 20, 0, 0, 0},
        {L"columns=\"3\" columns=\"-1\"", 80, 80, 3, 0, 0},
        {L"childvpadding=\"7\"", 80, 80, 0, 0, 7},
        {L"childvpadding=\"-7\"", 80, 80, 0, 0, 0},
        {L"itempadding=\"4,9\"", 80, 80, 0, 4, 9},
        {L"itempadding=\"-4\"", 80, 80, 0, 0, 0},
        {L"itemsize=\"12\"", 12, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.cellWidth << "," << c.columns << "," << c.rowGap);
        const auto tiles = BuildTiles(c.attributes, L"");
        EXPECT_EQ(c.cellWidth, tiles->CellSize().cx);
        EXPECT_EQ(c.cellHeight, tiles->CellSize().cy);
        EXPECT_EQ(c.columns, tiles->ColumnCount());
        EXPECT_EQ(c.columnGap, tiles->GetChildSpacing());
        EXPECT_EQ(c.rowGap, tiles->RowSpacing());
    }
}

TEST(TileLayout, CellsWithoutWidthAndGridsWithoutChildrenAreLaidOut)
{
    // A zero or negative cell width falls back to one column. Three 10-pixel rows then put the
    // third child at top 20. A grid whose children are all hidden has no rows.
    const auto narrow = BuildTiles(L"itemsize=\"0,10\"", Controls(3));
    narrow->SetBounds(RECT{0, 0, 200, 100}, false);
    EXPECT_EQ(1, narrow->ColumnsInUse());
    EXPECT_EQ(3, narrow->RowCount());
    EXPECT_EQ(20, At(*narrow, 2).top);

    const auto negative = BuildTiles(L"itemsize=\"-30,10\"", Controls(2));
    negative->SetBounds(RECT{0, 0, 200, 100}, false);
    EXPECT_EQ(1, negative->ColumnsInUse());

    const auto hidden = BuildTiles(L"columns=\"2\"", Controls(2, L"visible=\"false\""));
    hidden->SetBounds(RECT{0, 0, 200, 100}, false);
    EXPECT_EQ(0, hidden->RowCount());
}

TEST(TileLayout, FloatingChildrenKeepTheirPlaceAndTakeNoCell)
{
    const auto tiles = BuildTiles(L"columns=\"2\" itemsize=\"20,20\"",
                                  L"<Control float=\"true\" pos=\"5,6,15,16\"/><Control/><Control/>");
    // The floating child keeps its pos offset from the layout's origin, (100,100) + (5,6). The
    // grid children keep their list indices, so index 1 sits in the second column at 100 + 20 and
    // index 2 in the second row at 100 + 20. Only the two grid children count toward rows.
    tiles->SetBounds(RECT{100, 100, 140, 200}, false);
    EXPECT_EQ(105, At(*tiles, 0).left);
    EXPECT_EQ(106, At(*tiles, 0).top);
    // Cells still follow the list index.
    EXPECT_EQ(120, At(*tiles, 1).left);
    EXPECT_EQ(120, At(*tiles, 2).top);
    EXPECT_EQ(1, tiles->RowCount());
}

TEST(TileLayout, RowsTallerThanTheContentShowTheVerticalBar)
{
    const auto tiles = BuildTiles(L"columns=\"1\" itemsize=\"50,50\" vscrollbar=\"true\"", Controls(6));
    // Six 50-pixel rows make 300 pixels in a 100-pixel view, so the extent is 200. An offset of 30
    // lifts the first row to -30 and the second to 50 - 30 = 20 after the next layout.
    tiles->SetBounds(RECT{0, 0, 80, 100}, false);
    EXPECT_EQ(200, tiles->GetScrollExtent().cy);
    tiles->SetScrollOffset(SIZE{0, 30});
    tiles->SetBounds(RECT{0, 0, 80, 100}, false);
    EXPECT_EQ(-30, At(*tiles, 0).top);
    EXPECT_EQ(20, At(*tiles, 1).top);
}
