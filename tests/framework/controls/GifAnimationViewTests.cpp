// The animated image on a real window: each frame drawn for its own delay and stretched with
// opaque edges, playback that follows the view, the window and autoplay, a failed load that
// is remembered until the name changes, the tag, and handles that stay flat.

#include "framework/controls/GifAnimationView.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/controls/ControlTags.h"
#include "framework/views/XMLLayoutBuilder.h"
#include "support/resources/GifEncoder.h"
#include "support/resources/PngEncoder.h"
#include "support/resources/ScratchFile.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

using namespace DIDizozodor;
using namespace HostTest;
using RenderTest::DibCanvas;
using RenderTest::EncodeSolidGif;
using RenderTest::GifFrame;
using RenderTest::ScratchFile;

namespace {

// A 100 by 60 rectangle; ExpectPaintedIn also checks the one-pixel ring just outside it, e.g.
// columns 19 and 120.
constexpr RECT kGifBounds = {20, 20, 120, 80};
// Colours as 0xRRGGBB with no alpha, which is the form they take when compared with a canvas pixel
// masked by 0xFFFFFF.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

// A short first frame, so the first tick comes at once, and long others, so no second tick
// overtakes a test's checks.
const std::vector<GifFrame> kThreeFrames = {{kRed, 5}, {kGreen, 3000}, {kBlue, 3000}};

// A 300 by 200 real window with the host attached, and a root holding one animation view at
// kGifBounds; the root only reaches the host in Attach or in the test itself, after the image is
// named.
class GifViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        root = new ProbeContainer(L"root", RECT{0, 0, 300, 200});
        gif = root->Add(new GifAnimationView);
        gif->SetBounds(kGifBounds, false);
    }

    // The image is named before the root is handed to the host, and the pump afterwards lets the
    // load and the first frame timer happen.
    void Attach(const ScratchFile& file)
    {
        ASSERT_TRUE(file.Written());
        gif->SetImageFile(file.Path().c_str());
        ASSERT_TRUE(host.AttachRoot(Owned(root)));
        PumpMessages();
    }

    // Every pixel of the view's rectangle, edges included, in one colour (alpha aside), and
    // nothing drawn outside it.
    void ExpectPaintedIn(uint32_t rgb)
    {
        // A grey background, so any pixel the view paints, or paints outside its bounds, stands
        // out.
        DibCanvas canvas(300, 200, 0xFF808080);
        gif->PaintView(canvas.Dc(), gif->GetBounds(), nullptr);
        for (int y = kGifBounds.top - 1; y <= kGifBounds.bottom; ++y) {
            for (int x = kGifBounds.left - 1; x <= kGifBounds.right; ++x) {
                const bool inside = x >= kGifBounds.left && x < kGifBounds.right && y >= kGifBounds.top
                                    && y < kGifBounds.bottom;
                ASSERT_EQ(inside ? rgb : 0x808080u, canvas.Pixel(x, y) & 0xFFFFFF) << x << "," << y;
            }
        }
    }

    // Returns PumpUntil's result, so callers can assert that the frame was reached.
    bool WaitForFrame(uint32_t frame)
    {
        return PumpUntil([&] { return gif->CurrentFrame() == frame; });
    }

    // Declared before window, so it already exists when the window is built with a reference to
    // it.
    ViewHost host;
    HostTestWindow window{host};
    ProbeContainer* root = nullptr;
    GifAnimationView* gif = nullptr;
};

TEST_F(GifViewTest, EachFrameIsDrawnForItsOwnDelayWithOpaqueStretchedEdges)
{
    // An 8 by 8 image stretched across the 100 by 60 bounds, which is why every edge pixel is
    // checked.
    ScratchFile file("three.gif", EncodeSolidGif(8, 8, kThreeFrames));
    Attach(file);
    ASSERT_TRUE(gif->IsPlaying());
    EXPECT_EQ(0u, gif->CurrentFrame());
    // The stored delay of 5 becomes 50 ms, the first frame's own delay.
    EXPECT_EQ(50u, gif->ArmedDelayMs());
    ExpectPaintedIn(kRed);

    // The 50 ms tick moves to frame 1, and the next one is 30 seconds away.
    ASSERT_TRUE(WaitForFrame(1));
    // The frame that just became current is the one drawn, for its own 30 seconds.
    EXPECT_EQ(30000u, gif->ArmedDelayMs());
    ExpectPaintedIn(kGreen);
}

TEST_F(GifViewTest, TheWindowShowsTheCurrentFrame)
{
    ScratchFile file("three.gif", EncodeSolidGif(8, 8, kThreeFrames));
    Attach(file);
    ASSERT_TRUE(WaitForFrame(1));
    ::UpdateWindow(window.Handle());
    PumpMessages();
    // Reads back what the window shows, not a canvas: the top-left corner, the last pixel inside
    // the bounds at (119, 79), and the centre.
    WindowDeviceContext screen(window.Handle());
    const POINT kProbes[] = {{20, 20}, {119, 79}, {70, 50}};
    for (const POINT& at : kProbes) {
        const COLORREF pixel = ::GetPixel(screen.get(), at.x, at.y);
        EXPECT_EQ(RGB(0, 255, 0), pixel) << at.x << "," << at.y;
    }
}

TEST_F(GifViewTest, PlaybackFollowsTheViewAndAutoplay)
{
    ScratchFile file("three.gif", EncodeSolidGif(8, 8, kThreeFrames));
    struct Case {
        bool autoPlay;
        bool playsAtStart;
        bool playsWhenShownAgain;
    };
    // With autoplay on, the view plays at start and again when shown; with it off, it plays at
    // neither.
    const Case kCases[] = {{true, true, true}, {false, false, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.autoPlay);
        // Each case adds a second view beside the fixture's, at (150, 20).
        auto* view = root->Add(new GifAnimationView);
        view->SetBounds(RECT{150, 20, 250, 80}, false);
        view->SetAutoPlay(c.autoPlay);
        view->SetImageFile(file.Path().c_str());
        // The first case attaches the whole root; in the second the tree is already attached, so
        // only the new view joins the host.
        if (host.RootView() == nullptr) {
            ASSERT_TRUE(host.AttachRoot(Owned(root)));
        } else {
            view->AttachHost(&host, root, true);
        }
        PumpMessages();
        ASSERT_EQ(3u, view->FrameCount());
        EXPECT_EQ(c.playsAtStart, view->IsPlaying());
        if (c.playsAtStart) {
            // Waits until frame 1, so the reset to frame 0 on hiding can be seen.
            ASSERT_TRUE(PumpUntil([&] { return view->CurrentFrame() == 1; }));
        }

        // Hiding stops playback, goes back to frame 0 and leaves no delay armed.
        view->SetShown(false);
        EXPECT_FALSE(view->IsPlaying());
        EXPECT_EQ(0u, view->CurrentFrame());
        EXPECT_EQ(0u, view->ArmedDelayMs());

        view->SetShown(true);
        EXPECT_EQ(c.playsWhenShownAgain, view->IsPlaying());
        EXPECT_EQ(0u, view->CurrentFrame());
    }
}

// Both frames last 3000 hundredths, so every armed delay here is 30000 ms.
TEST_F(GifViewTest, PlaybackRestsWhileTheWindowIsMinimisedOrHidden)
{
    ScratchFile file("three.gif", EncodeSolidGif(8, 8, {{kRed, 3000}, {kGreen, 3000}}));
    Attach(file);
    ASSERT_TRUE(gif->IsPlaying());
    ASSERT_FALSE(gif->IsResting());
    struct Case {
        int away;
        int back;
    };
    const Case kCases[] = {{SW_MINIMIZE, SW_RESTORE}, {SW_HIDE, SW_SHOWNOACTIVATE}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.away);
        ::ShowWindow(window.Handle(), c.away);
        ASSERT_TRUE(PumpUntil([&] { return gif->IsResting(); }));
        EXPECT_TRUE(gif->IsPlaying());
        EXPECT_EQ(0u, gif->ArmedDelayMs());
        ::ShowWindow(window.Handle(), c.back);
        ASSERT_TRUE(PumpUntil([&] { return !gif->IsResting(); }));
        EXPECT_EQ(30000u, gif->ArmedDelayMs());
    }
}

// Switches the system's client-area animation for the test and back after it.
class ClientAreaAnimationSetting {
public:
    explicit ClientAreaAnimationSetting(bool on)
    {
        ::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &before_, 0);
        changed_ = Set(on);
    }
    ~ClientAreaAnimationSetting()
    {
        if (changed_)
            (void)Set(before_ != FALSE);
    }
    ClientAreaAnimationSetting(const ClientAreaAnimationSetting&) = delete;
    ClientAreaAnimationSetting& operator=(const ClientAreaAnimationSetting&) = delete;

    bool Changed() const { return changed_; }

private:
    static bool Set(bool on)
    {
        // The new value travels in the pointer argument itself. Without SPIF flags, no change
        // notice is broadcast, which is why the test sends WM_SETTINGCHANGE itself.
        return ::SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(on)), 0)
               != FALSE;
    }

    // Taken as on if the first read fails.
    BOOL before_ = TRUE;
    bool changed_ = false;
};

TEST_F(GifViewTest, PlaybackRestsWhileTheSystemAnimationSettingIsOff)
{
    ScratchFile file("three.gif", EncodeSolidGif(8, 8, {{kRed, 3000}, {kGreen, 3000}}));
    Attach(file);
    ASSERT_FALSE(gif->IsResting());
    {
        ClientAreaAnimationSetting off(false);
        // When the set fails, the skip leaves changed_ false, so the destructor changes nothing.
        if (!off.Changed())
            GTEST_SKIP() << "the system setting cannot be changed here";
        ::SendMessageW(window.Handle(), WM_SETTINGCHANGE, SPI_SETCLIENTAREAANIMATION, 0);
        EXPECT_TRUE(gif->IsResting());
        EXPECT_EQ(0u, gif->ArmedDelayMs());
        // Started while the setting is off, it rests from the start.
        gif->StopPlaying();
        gif->StartPlaying();
        EXPECT_TRUE(gif->IsResting());
    }
    ::SendMessageW(window.Handle(), WM_SETTINGCHANGE, SPI_SETCLIENTAREAANIMATION, 0);
    EXPECT_FALSE(gif->IsResting());
    EXPECT_EQ(30000u, gif->ArmedDelayMs());
}

TEST_F(GifViewTest, ImagesThatDoNotAnimateShowTheirFirstFrameWithNoTimer)
{
    // Sixteen 4-byte pixels, all zero; the loop sets the first and fourth byte of each, which
    // makes the image opaque red.
    const std::vector<uint8_t> red(4 * 4 * 4, 0);
    std::vector<uint8_t> redPng = red;
    for (size_t i = 0; i < redPng.size(); i += 4) {
        redPng[i] = 0xFF;
        redPng[i + 3] = 0xFF;
    }
    ScratchFile single("single.gif", EncodeSolidGif(4, 4, {{kRed, 0}}, false));
    ScratchFile png("red.png", RenderTest::EncodeRgbaPng(4, 4, redPng));
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    for (const ScratchFile* file : {&single, &png}) {
        SCOPED_TRACE(file == &png ? "png" : "single frame");
        gif->SetImageFile(file->Path().c_str());
        ExpectPaintedIn(kRed);
        EXPECT_FALSE(gif->IsPlaying());
        // Neither a single-frame image nor a PNG can start playing; no delay is armed.
        gif->StartPlaying();
        EXPECT_FALSE(gif->IsPlaying());
        EXPECT_EQ(0u, gif->ArmedDelayMs());
    }
    // A tick that arrives anyway changes nothing, with or without an image.
    ViewEvent tick;
    tick.Kind = ViewEventKind::TimerTick;
    // A tick built by hand with the view's own frame timer id.
    tick.WParam = GifAnimationView::kFrameTimerId;
    gif->DispatchEvent(tick);
    EXPECT_EQ(0u, gif->CurrentFrame());
    gif->SetImageFile(L"");
    gif->DispatchEvent(tick);
    EXPECT_EQ(0u, gif->CurrentFrame());
}

// A file cut to half its length fails to load; the view keeps that failure even after the file is
// rewritten whole, painting only grey and holding no frames.
TEST_F(GifViewTest, AFailedLoadIsRememberedUntilTheNameChanges)
{
    std::vector<uint8_t> truncated = EncodeSolidGif(8, 8, kThreeFrames);
    truncated.resize(truncated.size() / 2);
    ScratchFile file("later.gif", truncated);
    Attach(file);
    EXPECT_TRUE(gif->LoadFailed());
    EXPECT_EQ(0u, gif->FrameCount());

    {
        // The inner scope closes the stream, so the whole file is on disk before the repaint.
        std::ofstream out(std::filesystem::path(file.Path()), std::ios::binary | std::ios::trunc);
        const std::vector<uint8_t> whole = EncodeSolidGif(8, 8, kThreeFrames);
        out.write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size()));
    }
    DibCanvas canvas(300, 200, 0xFF808080);
    gif->PaintView(canvas.Dc(), gif->GetBounds(), nullptr);
    EXPECT_EQ(0u, gif->FrameCount());
    EXPECT_EQ(0x808080u, canvas.Pixel(70, 50) & 0xFFFFFF);

    // The same name again is no change; another name and back is.
    gif->SetImageFile(file.Path().c_str());
    EXPECT_TRUE(gif->LoadFailed());
    // A different name clears the failure, so setting the first name again loads the now-complete
    // file.
    gif->SetImageFile(L"elsewhere.gif");
    gif->SetImageFile(file.Path().c_str());
    EXPECT_FALSE(gif->LoadFailed());
    ExpectPaintedIn(kRed);
    EXPECT_EQ(3u, gif->FrameCount());
    EXPECT_TRUE(gif->IsPlaying());
}

// The same name keeps frame 1 and playback. A new one stops playback and goes back to frame 0;
// after a paint, the new image's first frame shows and is armed with its 50 ms.
TEST_F(GifViewTest, TheSameNameChangesNothingAndANewOneStartsAtFrameZero)
{
    ScratchFile first("first.gif", EncodeSolidGif(8, 8, kThreeFrames));
    ScratchFile second("second.gif", EncodeSolidGif(8, 8, {{kBlue, 5}, {kRed, 3000}}));
    Attach(first);
    ASSERT_TRUE(WaitForFrame(1));
    gif->SetImageFile(first.Path().c_str());
    EXPECT_EQ(1u, gif->CurrentFrame());
    EXPECT_TRUE(gif->IsPlaying());

    gif->SetImageFile(second.Path().c_str());
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_EQ(0u, gif->CurrentFrame());
    ExpectPaintedIn(kBlue);
    EXPECT_TRUE(gif->IsPlaying());
    EXPECT_EQ(50u, gif->ArmedDelayMs());
}

TEST_F(GifViewTest, TheTagTakesItsAttributes)
{
    ScratchFile file("tagged.gif", EncodeSolidGif(8, 6, kThreeFrames));
    InstallControlTags();
    XMLLayoutBuilder builder;
    // The tag sets bkimage, autoplay, autosize and float; all but float are checked below.
    const std::wstring layout = L"<Window><GifAnim bkimage=\"" + file.Path()
                                + L"\" autoplay=\"false\" autosize=\"true\" float=\"true\"/></Window>";
    std::unique_ptr<BaseView> view(builder.LoadLayout(layout.c_str(), nullptr, &host));
    ASSERT_NE(nullptr, view.get());
    // Interface lookup by the tag name must return the view itself.
    auto* tagged = static_cast<GifAnimationView*>(view->QueryViewInterface(L"GifAnim"));
    ASSERT_EQ(view.get(), tagged);
    EXPECT_STREQ(L"GifAnimationView", tagged->GetTypeName());
    EXPECT_FALSE(tagged->AutoPlays());
    EXPECT_TRUE(tagged->AutoSizes());
    EXPECT_STREQ(file.Path().c_str(), tagged->ImageFile().Text());
}

TEST_F(GifViewTest, HandlesStayFlatOverManyImageChangesAndFailedLoads)
{
    // Three names taken in turn: a good file, a cut one and one that does not exist, so both loads
    // and both kinds of failure repeat.
    std::vector<uint8_t> truncated = EncodeSolidGif(8, 8, kThreeFrames);
    truncated.resize(truncated.size() / 2);
    ScratchFile good("good.gif", EncodeSolidGif(8, 8, kThreeFrames));
    ScratchFile cut("cut.gif", truncated);
    const std::wstring names[] = {good.Path(), cut.Path(), L"missing-file.gif"};
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    DibCanvas canvas(300, 200, 0);
    const auto paintRound = [&](int round) {
        gif->SetImageFile(names[round % 3].c_str());
        gif->PaintView(canvas.Dc(), gif->GetBounds(), nullptr);
    };
    // Thirty warm-up rounds, so one-time allocations happen before the baseline is taken.
    for (int round = 0; round < 30; ++round)
        paintRound(round);
    DWORD handlesBefore = 0;
    ASSERT_TRUE(::GetProcessHandleCount(::GetCurrentProcess(), &handlesBefore));
    const DWORD gdiBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    for (int round = 0; round < 1000; ++round)
        paintRound(round);
    DWORD handlesAfter = 0;
    ASSERT_TRUE(::GetProcessHandleCount(::GetCurrentProcess(), &handlesAfter));
    // After 1000 more rounds, kernel handles and GDI objects may grow by at most 2.
    EXPECT_LE(handlesAfter, handlesBefore + 2);
    EXPECT_LE(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore + 2);
}

} // namespace
