// Frames and delays as GDI+ reads them from generated files: stored delays of any value
// become sane ones, images without delays or with one frame do not animate, and a file cut
// short is not loaded.

#include "framework/controls/GifFrames.h"

#include <gtest/gtest.h>

#include "framework/views/GdiplusSession.h"
#include "support/resources/GifEncoder.h"
#include "support/resources/PngEncoder.h"

using namespace DIDizozodor;
using RenderTest::EncodeSolidGif;
using RenderTest::GifFrame;

namespace {

class GifFramesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(gdiplus.IsStarted()); }

    GdiplusSession gdiplus;
};

TEST(GifFrameDelay, StoredDelaysBecomeMilliseconds)
{
    struct Case {
        uint32_t stored;
        UINT shownMs;
    };
    const Case kCases[] = {
        {0, 100}, {1, 100}, {2, 20}, {10, 100}, {250, 2500},
        // The 16-bit field as GDI+ hands it back, sign-extended.
        {0xFFFF8000u, 327680}, {0xFFFFFFFFu, 655350}, {0x8000u, 327680}, {0xFFFFu, 655350},
        // Bits above the field are never part of a delay.
        {0x00010002u, 20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(c.shownMs, GifFrames::DelayFromStored(c.stored));
    }
}

TEST_F(GifFramesTest, EachFrameKeepsItsOwnDelayFromTheFile)
{
    const std::vector<GifFrame> frames = {
        {0xFF0000, 0}, {0x00FF00, 1}, {0x0000FF, 2}, {0xFFFF00, 50}, {0x00FFFF, 32768}, {0xFF00FF, 65535}};
    GifFrames gif;
    ASSERT_TRUE(gif.Load(EncodeSolidGif(4, 3, frames)));
    EXPECT_EQ(6u, gif.FrameCount());
    EXPECT_TRUE(gif.IsAnimated());
    const SIZE size = gif.ImageSize();
    EXPECT_EQ(4, size.cx);
    EXPECT_EQ(3, size.cy);
    const UINT kShownMs[] = {100, 100, 20, 500, 327680, 655350};
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kShownMs[i], gif.DelayMs(i));
        EXPECT_TRUE(gif.SelectFrame(i));
    }
    EXPECT_EQ(0u, gif.DelayMs(6));
    EXPECT_FALSE(gif.SelectFrame(6));
}

TEST_F(GifFramesTest, ImagesWithoutDelaysOrWithOneFrameShowButDoNotAnimate)
{
    const std::vector<uint8_t> rgba(4 * 4 * 4, 0xFF);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case kCases[] = {
        {"one frame with a delay", EncodeSolidGif(4, 4, {{0xFF0000, 20}})},
        {"one frame without", EncodeSolidGif(4, 4, {{0xFF0000, 0}}, false)},
        {"png", RenderTest::EncodeRgbaPng(4, 4, rgba)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        GifFrames gif;
        ASSERT_TRUE(gif.Load(c.bytes));
        EXPECT_EQ(1u, gif.FrameCount());
        EXPECT_FALSE(gif.IsAnimated());
        EXPECT_EQ(0u, gif.DelayMs(0));
        EXPECT_TRUE(gif.SelectFrame(0));
    }
}

TEST_F(GifFramesTest, FramesWithoutDelaysAnimateOnlyWhenEveryFrameHasADelay)
{
    GifFrames gif;
    ASSERT_TRUE(gif.Load(EncodeSolidGif(4, 4, {{0xFF0000, 0}, {0x00FF00, 0}, {0x0000FF, 0}}, false)));
    EXPECT_EQ(3u, gif.FrameCount());
    // Whatever the decoder makes of missing blocks, a frame either has its delay or nothing
    // animates; never a delay read from nothing.
    if (gif.IsAnimated()) {
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(100u, gif.DelayMs(i));
    } else {
        EXPECT_EQ(0u, gif.DelayMs(0));
    }
}

TEST_F(GifFramesTest, NothingIsHeldAfterAFileThatCannotBeRead)
{
    std::vector<uint8_t> truncated = EncodeSolidGif(8, 8, {{0xFF0000, 10}, {0x00FF00, 10}});
    truncated.resize(truncated.size() / 2);
    const std::vector<uint8_t> kUnreadable[] = {truncated, {}, {'G', 'I', 'F'}, std::vector<uint8_t>(64, 0x55)};
    for (const std::vector<uint8_t>& bytes : kUnreadable) {
        SCOPED_TRACE(bytes.size());
        GifFrames gif;
        EXPECT_FALSE(gif.Load(bytes));
        EXPECT_FALSE(gif.IsLoaded());
        EXPECT_EQ(0u, gif.FrameCount());
        EXPECT_FALSE(gif.IsAnimated());
        EXPECT_FALSE(gif.SelectFrame(0));
    }
    // A failure also drops what was held before.
    GifFrames gif;
    ASSERT_TRUE(gif.Load(EncodeSolidGif(4, 4, {{0xFF0000, 10}, {0x00FF00, 10}})));
    EXPECT_FALSE(gif.Load(truncated));
    EXPECT_FALSE(gif.IsLoaded());
}

} // namespace
