#include "app/spectrum/LevelDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Only the hand-over is under test here; what a repaint does is the window's business.
class PlainDisplay : public LevelDisplay {
public:
    void RequestRepaint() override {}
};

void FillFrame(float* levels, float value)
{
    for (std::size_t k = 0; k < kLevelCount; ++k)
        levels[k] = value;
}

} // namespace

TEST(LevelDisplay, HasNoFrameUntilTheFirstIsPublished)
{
    PlainDisplay display;
    float out[kLevelCount];
    FillFrame(out, 7.0f);
    EXPECT_FALSE(display.HasFrame());
    EXPECT_FALSE(display.CopyLevels(out));
    EXPECT_EQ(7.0f, out[0]);

    float frame[kLevelCount];
    for (std::size_t k = 0; k < kLevelCount; ++k)
        frame[k] = float(k) - 50.0f;
    display.PublishLevels(frame);

    EXPECT_TRUE(display.HasFrame());
    ASSERT_TRUE(display.CopyLevels(out));
    for (std::size_t k = 0; k < kLevelCount; ++k)
        EXPECT_EQ(frame[k], out[k]);
}

// Every published frame holds one value in all 128 entries; a reader racing the writer must
// never see two values in one copy.
TEST(LevelDisplay, ReaderNeverSeesATornFrame)
{
    PlainDisplay display;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        float frame[kLevelCount];
        for (int n = 1; n <= 20000; ++n) {
            FillFrame(frame, float(n));
            display.PublishLevels(frame);
        }
        done = true;
    });

    int torn = 0;
    int copies = 0;
    float out[kLevelCount];
    while (!done) {
        if (!display.CopyLevels(out))
            continue;
        ++copies;
        for (std::size_t k = 1; k < kLevelCount; ++k) {
            if (out[k] != out[0]) {
                ++torn;
                break;
            }
        }
    }
    writer.join();

    EXPECT_EQ(0, torn) << "of " << copies << " copies";
    ASSERT_TRUE(display.CopyLevels(out));
    EXPECT_EQ(20000.0f, out[127]);
}
