/*
 * Checks that JoinedRects merges rectangles into fewer ones that cover exactly the same cells. The
 * rectangles come from PlanImageBlit, recorded through a sink, and from a checkerboard that cannot
 * merge. JoinedRects holds at most kCapacity rectangles: Add returns false when it is full, Join
 * merges what it holds, Count and At read the result, and Clear empties it for the next batch.
 * Coverage counts how many rectangles cover each cell, so equal counts also show that merging
 * neither overlaps nor drops any cell.
 */
#include "framework/render/portable/JoinedRects.h"

#include "framework/render/portable/ImageBlitPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace DIDizozodor {
namespace {

// Every rectangle tested lies inside this 64x64 grid. Coverage indexes cells as y * 64 + x with no
// bounds check.
constexpr int kGrid = 64;

// Adds every rectangle, using what is held whenever it is full, and answers all it gave.
std::vector<PixelRect> JoinAll(const std::vector<PixelRect>& rects)
{
    // When Add refuses, the batch held so far is joined, read out and cleared. The same rectangle
    // must then be accepted by the now empty set. Without this flush and re-add, the refused
    // rectangle would be lost.
    std::vector<PixelRect> out;
    JoinedRects joined;
    auto flush = [&] {
        joined.Join();
        for (int i = 0; i < joined.Count(); ++i)
            out.push_back(joined.At(i));
        joined.Clear();
    };
    for (const PixelRect& r : rects)
        if (!joined.Add(r)) {
            flush();
            EXPECT_TRUE(joined.Add(r));
        }
    flush();
    return out;
}

// How many times each cell of the grid is covered.
std::vector<int> Coverage(const std::vector<PixelRect>& rects)
{
    std::vector<int> cells(kGrid * kGrid);
    for (const PixelRect& r : rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                ++cells[static_cast<size_t>(y * kGrid + x)];
    return cells;
}

// Keeps only each piece's destination, since joining and coverage concern only where pieces land.
class Recorder : public BlitPieceSink {
public:
    void DrawPiece(const PixelRect& dest, const PixelRect&) override { pieces.push_back(dest); }
    std::vector<PixelRect> pieces;
};

std::vector<PixelRect> Plan(const PixelRect& dest, const PixelRect& paint, const PixelRect& corner, bool hole, bool tile)
{
    // The source is the whole 12x10 bitmap. One flag sets tiling on both axes.
    ImageBlitRequest request;
    request.dest = dest;
    request.paint = paint;
    request.source = PixelRect{0, 0, 12, 10};
    request.corner = corner;
    request.bitmapWidth = 12;
    request.bitmapHeight = 10;
    request.hole = hole;
    request.tileX = tile;
    request.tileY = tile;
    Recorder recorder;
    PlanImageBlit(request, recorder);
    return recorder.pieces;
}

TEST(JoinedRects, PlannedPiecesJoinIntoFewRectanglesCoveringTheSame)
{
    const PixelRect all{0, 0, kGrid, kGrid};
    struct Case { const char* what; std::vector<PixelRect> pieces; size_t joined; };
    // The last field is the number of rectangles expected after joining. For example, a nine-grid
    // with a hole joins to the 4 rectangles of the frame around it.
    const Case kCases[] = {
        {"nine-grid", Plan({2, 3, 60, 50}, all, {4, 3, 4, 3}, false, false), 1},
        {"hole", Plan({2, 3, 60, 50}, all, {4, 3, 4, 3}, true, false), 4},
        {"tiles", Plan({1, 1, 63, 60}, all, {}, false, true), 1},
        {"tiles with borders", Plan({1, 1, 63, 60}, all, {2, 2, 3, 3}, false, true), 1},
        {"tiles in part of the paint", Plan({1, 1, 63, 60}, {20, 20, 31, 26}, {}, false, true), 1},
        {"left borders in the paint", Plan({2, 3, 60, 50}, {0, 0, 10, 64}, {4, 3, 4, 3}, true, false), 3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<PixelRect> joined = JoinAll(c.pieces);
        EXPECT_EQ(c.joined, joined.size());
        EXPECT_EQ(Coverage(c.pieces), Coverage(joined));
    }
}

TEST(JoinedRects, AFullSetThatCannotJoinAsksToBeUsedFirst)
{
    // A checkerboard: no two squares form a rectangle.
    std::vector<PixelRect> squares;
    // Row y starts at column y % 2 and steps by 2, giving 4 squares of 4x4 pixels per row and 32
    // in all, no two of which share an edge.
    for (int y = 0; y < 8; ++y)
        for (int x = (y % 2); x < 8; x += 2)
            squares.push_back(PixelRect{x * 4, y * 4, x * 4 + 4, y * 4 + 4});
    JoinedRects joined;
    // kCapacity adds fill the set. The next add is refused, and the count shows that Add itself
    // merges nothing.
    for (int i = 0; i < JoinedRects::kCapacity; ++i)
        ASSERT_TRUE(joined.Add(squares[static_cast<size_t>(i)]));
    EXPECT_FALSE(joined.Add(squares[JoinedRects::kCapacity]));
    EXPECT_EQ(JoinedRects::kCapacity, joined.Count());

    // None of the squares can merge, so JoinAll returns as many rectangles as it was given.
    const std::vector<PixelRect> all = JoinAll(squares);
    EXPECT_EQ(squares.size(), all.size());
    EXPECT_EQ(Coverage(squares), Coverage(all));
}

} // namespace
} // namespace DIDizozodor
