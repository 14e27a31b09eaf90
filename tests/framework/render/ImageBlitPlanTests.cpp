/*
 * Tests PlanImageBlit, which splits an ImageBlitRequest into destination and source rectangle
 * pairs, hands each pair to a BlitPieceSink, and returns how many it handed over. Recorder
 * collects the pairs, and Plan checks that the returned count matches them. Request builds a
 * request whose paint rectangle covers every destination used here, and Coverage counts how often
 * each pixel is drawn, to prove the pieces fill the destination with no gap or overlap. The cases
 * cover nine-grid corners, the hole, tiling, clipping to the paint rectangle, clamping of bad
 * input, and DescriptorDestination.
 */
#include "framework/render/portable/ImageBlitPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace DIDizozodor {
namespace {

// Equality lets whole vectors of pieces be compared with EXPECT_EQ, which makes the order of the
// pieces part of each expectation.
struct Piece {
    PixelRect dest;
    PixelRect source;
    bool operator==(const Piece& other) const { return dest == other.dest && source == other.source; }
};

// gtest looks up PrintTo next to the printed type, so a failing comparison shows rectangles as
// (left,top,right,bottom) instead of raw bytes.
void PrintTo(const PixelRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

void PrintTo(const Piece& p, std::ostream* os)
{
    PrintTo(p.dest, os);
    *os << "<-";
    PrintTo(p.source, os);
}

class Recorder : public BlitPieceSink {
public:
    void DrawPiece(const PixelRect& dest, const PixelRect& source) override { pieces.push_back(Piece{dest, source}); }
    std::vector<Piece> pieces;
};

std::vector<Piece> Plan(const ImageBlitRequest& request)
{
    Recorder recorder;
    const size_t count = PlanImageBlit(request, recorder);
    EXPECT_EQ(count, recorder.pieces.size());
    return recorder.pieces;
}

ImageBlitRequest Request(PixelRect dest, PixelRect source, PixelRect corner, int width, int height)
{
    ImageBlitRequest request;
    request.dest = dest;
    // A paint rectangle from -1000 to 1000 encloses every destination in these tests, so nothing
    // is dropped by paint clipping unless a test sets its own.
    request.paint = PixelRect{-1000, -1000, 1000, 1000};
    request.source = source;
    request.corner = corner;
    request.bitmapWidth = width;
    request.bitmapHeight = height;
    return request;
}

// Pixels of `area` covered by the pieces, each counted as often as it is drawn.
std::vector<int> Coverage(const std::vector<Piece>& pieces, const PixelRect& area)
{
    // Counts are stored row by row, at index (y - top) * width + (x - left). Pixels outside `area`
    // are skipped, so a test that must prove nothing spills outside has to pass a larger area.
    std::vector<int> counts(static_cast<size_t>(area.Width() * area.Height()), 0);
    for (const Piece& piece : pieces) {
        for (int y = piece.dest.top; y < piece.dest.bottom; ++y)
            for (int x = piece.dest.left; x < piece.dest.right; ++x)
                if (x >= area.left && x < area.right && y >= area.top && y < area.bottom)
                    ++counts[static_cast<size_t>((y - area.top) * area.Width() + (x - area.left))];
    }
    return counts;
}

// Corner insets are left 4, top 3, right 5, bottom 2. On the 100 x 60 destination the centre runs
// from x 4 to 95 (100 - 5) and y 3 to 58 (60 - 2). In the 20 x 10 source it runs from x 4 to 15
// and y 3 to 8. The centre comes first, then the eight borders row by row.
TEST(ImageBlitPlan, NineGridKeepsCornersAtTheirSize)
{
    const std::vector<Piece> pieces =
        Plan(Request(PixelRect{0, 0, 100, 60}, PixelRect{0, 0, 20, 10}, PixelRect{4, 3, 5, 2}, 20, 10));
    const std::vector<Piece> expected = {
        {{4, 3, 95, 58}, {4, 3, 15, 8}},      // centre
        {{0, 0, 4, 3}, {0, 0, 4, 3}},         // top-left
        {{4, 0, 95, 3}, {4, 0, 15, 3}},       // top
        {{95, 0, 100, 3}, {15, 0, 20, 3}},    // top-right
        {{0, 3, 4, 58}, {0, 3, 4, 8}},        // left
        {{95, 3, 100, 58}, {15, 3, 20, 8}},   // right
        {{0, 58, 4, 60}, {0, 8, 4, 10}},      // bottom-left
        {{4, 58, 95, 60}, {4, 8, 15, 10}},    // bottom
        {{95, 58, 100, 60}, {15, 8, 20, 10}}, // bottom-right
    };
    EXPECT_EQ(expected, pieces);
    // Every pixel counted exactly once means the nine pieces leave no gap and do not overlap.
    for (int count : Coverage(pieces, PixelRect{0, 0, 100, 60}))
        ASSERT_EQ(1, count);
}

TEST(ImageBlitPlan, HoleLeavesTheCentre)
{
    // With 4-pixel insets on a 30 x 30 destination, the hole drops only the centre piece, leaving
    // 8 border pieces and x and y from 4 to 26 unpainted.
    ImageBlitRequest request = Request(PixelRect{0, 0, 30, 30}, PixelRect{0, 0, 12, 12}, PixelRect{4, 4, 4, 4}, 12, 12);
    request.hole = true;
    const std::vector<Piece> pieces = Plan(request);
    EXPECT_EQ(8u, pieces.size());
    const std::vector<int> counts = Coverage(pieces, PixelRect{0, 0, 30, 30});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ((x >= 4 && x < 26 && y >= 4 && y < 26) ? 0 : 1, counts[static_cast<size_t>(y * 30 + x)]);
}

TEST(ImageBlitPlan, TilingCoversExactlyItsRectangle)
{
    // Tiles are the 10 x 10 source at 1:1. A width of 37 takes three full columns plus a 7-pixel
    // one, and a height of 25 takes two full rows plus a 5-pixel one.
    struct Case { bool tileX; bool tileY; PixelRect dest; size_t pieces; };
    const Case kCases[] = {
        {true, true, {3, 5, 40, 30}, 4 * 3},  // 37 / 10 -> 4 columns, 25 / 10 -> 3 rows
        {true, false, {3, 5, 40, 30}, 4},
        {false, true, {3, 5, 40, 30}, 3},
        {true, true, {0, 0, 10, 10}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.tileX << c.tileY);
        ImageBlitRequest request = Request(c.dest, PixelRect{0, 0, 10, 10}, PixelRect{}, 10, 10);
        request.tileX = c.tileX;
        request.tileY = c.tileY;
        const std::vector<Piece> pieces = Plan(request);
        EXPECT_EQ(c.pieces, pieces.size());
        // The area is widened by 5 on every side, so any tile spilling past the destination would
        // be counted as 1 outside it.
        const PixelRect around{c.dest.left - 5, c.dest.top - 5, c.dest.right + 5, c.dest.bottom + 5};
        const std::vector<int> counts = Coverage(pieces, around);
        for (int y = around.top; y < around.bottom; ++y)
            for (int x = around.left; x < around.right; ++x) {
                const bool inside = x >= c.dest.left && x < c.dest.right && y >= c.dest.top && y < c.dest.bottom;
                ASSERT_EQ(inside ? 1 : 0, counts[static_cast<size_t>((y - around.top) * around.Width() + (x - around.left))]);
            }
        for (const Piece& piece : pieces) {
            // Tiled axes copy 1:1 and cut the last tile from the top-left part of the source.
            if (c.tileX) {
                EXPECT_EQ(piece.dest.Width(), piece.source.Width());
            }
            if (c.tileY) {
                EXPECT_EQ(piece.dest.Height(), piece.source.Height());
            }
            // With no insets, every tile, including a cut last tile such as the 7-wide column at x
            // 33, reads from the source's origin, e.g. source x 0 to 7.
            EXPECT_EQ(0, piece.source.left);
            EXPECT_EQ(0, piece.source.top);
        }
    }
}

TEST(ImageBlitPlan, OnlyPiecesMeetingThePaintRectangle)
{
    // A 1 x 1 source tiled over 1000 x 10 would make 10000 pieces. The paint rectangle of 3 x 2
    // pixels keeps only the 6 that meet it, and the first of these is the tile at (500, 0).
    ImageBlitRequest request = Request(PixelRect{0, 0, 1000, 10}, PixelRect{0, 0, 1, 1}, PixelRect{}, 1, 1);
    request.tileX = true;
    request.tileY = true;
    request.paint = PixelRect{500, 0, 503, 2};
    const std::vector<Piece> pieces = Plan(request);
    EXPECT_EQ(6u, pieces.size());
    EXPECT_EQ((PixelRect{500, 0, 501, 1}), pieces.front().dest);

    // Opaque 1:1: just the visible part is copied.
    ImageBlitRequest copy = Request(PixelRect{10, 10, 30, 30}, PixelRect{0, 0, 20, 20}, PixelRect{}, 20, 20);
    // The destination and source are both 20 x 20, so the copy is 1:1. Only the intersection with
    // the paint rectangle, x 25 to 30 and y 10 to 12, is drawn, and the source is shifted by the
    // same amount, giving x 15 to 20 and y 0 to 2.
    copy.opaque = true;
    copy.paint = PixelRect{25, 0, 100, 12};
    EXPECT_EQ((std::vector<Piece>{{{25, 10, 30, 12}, {15, 0, 20, 2}}}), Plan(copy));
    // Blended images are drawn whole whenever they meet the paint rectangle.
    copy.opaque = false;
    EXPECT_EQ((std::vector<Piece>{{{10, 10, 30, 30}, {0, 0, 20, 20}}}), Plan(copy));
    // Right and bottom edges are exclusive, so a paint rectangle starting at (30, 30) only touches
    // the destination's corner and yields no piece.
    copy.paint = PixelRect{30, 30, 40, 40};
    EXPECT_TRUE(Plan(copy).empty());
}

TEST(ImageBlitPlan, BadInsetsAndSourcesAreClampedAndTilingEnds)
{
    struct Case { PixelRect source; PixelRect corner; bool tile; };
    // Whatever the input, pieces must be non-empty, must read inside the 10 x 10 bitmap and must
    // stay within x 0 to 50. Their number must not exceed 9 nine-grid pieces plus 5 x 5 tiles. The
    // INT32_MAX and INT32_MIN insets check that clamping does not overflow.
    const Case kCases[] = {
        {{0, 0, 10, 10}, {20, 20, 20, 20}, true},      // insets larger than the source
        {{0, 0, 10, 10}, {-5, -5, -5, -5}, true},      // negative insets
        {{-8, -8, 10, 10}, {0, 0, 0, 0}, true},        // negative source origin
        {{0, 0, 10, 10}, {5, 5, 5, 5}, true},          // centre of no size
        {{5, 5, 2, 2}, {0, 0, 0, 0}, true},            // inverted source
        {{0, 0, 40, 40}, {0, 0, 0, 0}, false},         // past the bitmap
        {{0, 0, 10, 10}, {INT32_MAX, 1, INT32_MIN, 1}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.source.left << "," << c.corner.left);
        ImageBlitRequest request = Request(PixelRect{0, 0, 50, 50}, c.source, c.corner, 10, 10);
        request.tileX = c.tile;
        request.tileY = c.tile;
        const std::vector<Piece> pieces = Plan(request);
        EXPECT_LE(pieces.size(), 9u + 25u);
        for (const Piece& piece : pieces) {
            EXPECT_FALSE(piece.dest.IsEmpty());
            EXPECT_FALSE(piece.source.IsEmpty());
            EXPECT_GE(piece.source.left, 0);
            EXPECT_GE(piece.source.top, 0);
            EXPECT_LE(piece.source.right, 10);
            EXPECT_LE(piece.source.bottom, 10);
            EXPECT_GE(piece.dest.left, 0);
            EXPECT_LE(piece.dest.right, 50);
        }
    }
    EXPECT_EQ((PixelRect{0, 0, 10, 10}), ClampSourceRect(PixelRect{-8, -8, 10, 10}, 10, 10));
    EXPECT_EQ((PixelRect{0, 0, 10, 10}), ClampSourceRect(PixelRect{0, 0, 20, 20}, 10, 10));
    // Each inset is first kept at 0 or above, and the left inset is capped at the width. The right
    // inset is then capped at what the left leaves. So left 20 becomes 10, top -1 becomes 0, right
    // 3 becomes 0, and bottom 4 stays. In the next case, right 9 becomes 10 - 6 = 4.
    EXPECT_EQ((PixelRect{10, 0, 0, 4}), ClampInsets(PixelRect{20, -1, 3, 4}, 10, 10));
    EXPECT_EQ((PixelRect{6, 0, 4, 0}), ClampInsets(PixelRect{6, 0, 9, 0}, 10, 10));
}

TEST(ImageBlitPlan, InsetsWiderThanTheDestinationStayInside)
{
    // The insets total 16, which is more than the 6 x 6 destination, so corners are cut rather
    // than scaled, and each piece keeps the size of its source part.
    const std::vector<Piece> pieces =
        Plan(Request(PixelRect{0, 0, 6, 6}, PixelRect{0, 0, 20, 20}, PixelRect{8, 8, 8, 8}, 20, 20));
    ASSERT_FALSE(pieces.empty());
    for (const Piece& piece : pieces) {
        EXPECT_GE(piece.dest.left, 0);
        EXPECT_GE(piece.dest.top, 0);
        EXPECT_LE(piece.dest.right, 6);
        EXPECT_LE(piece.dest.bottom, 6);
        EXPECT_EQ(piece.dest.Width(), piece.source.Width());
        EXPECT_EQ(piece.dest.Height(), piece.source.Height());
    }
    // The outer part of each corner, meeting in the middle without overlap.
    EXPECT_EQ((Piece{{0, 0, 6, 6}, {0, 0, 6, 6}}), pieces.front());
    for (int count : Coverage(pieces, PixelRect{0, 0, 6, 6}))
        EXPECT_EQ(1, count);
    const std::vector<Piece> wide =
        Plan(Request(PixelRect{0, 0, 10, 30}, PixelRect{0, 0, 20, 20}, PixelRect{8, 4, 8, 4}, 20, 20));
    for (int count : Coverage(wide, PixelRect{0, 0, 10, 30}))
        EXPECT_EQ(1, count);
    // At width 10 the left column keeps its 8 pixels and the right gets the 2 left over, copied
    // from the source's outer columns 18 to 20. The centre column has no width and yields nothing,
    // so the top-right corner is second.
    EXPECT_EQ((Piece{{8, 0, 10, 4}, {18, 0, 20, 4}}), wide[1]);
}

// An all-zero rectangle means the whole view. Otherwise the values are offsets from the view's
// top-left and are clipped to it: (41, 0, 129, 86) gives 141 to 229 across, and a bottom of 200 +
// 86 is clipped to 260. Offsets of INT32_MAX must end empty, not overflow.
TEST(ImageBlitPlan, DescriptorDestinationIsClampedToTheView)
{
    const PixelRect view{100, 200, 300, 260};
    EXPECT_EQ(view, DescriptorDestination(view, PixelRect{}));
    EXPECT_EQ((PixelRect{110, 210, 150, 250}), DescriptorDestination(view, PixelRect{10, 10, 50, 50}));
    EXPECT_EQ((PixelRect{141, 200, 229, 260}), DescriptorDestination(view, PixelRect{41, 0, 129, 86}));
    const PixelRect far = DescriptorDestination(view, PixelRect{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX});
    EXPECT_TRUE(far.IsEmpty());
}

} // namespace
} // namespace DIDizozodor
