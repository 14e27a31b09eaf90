// The renderer with a real view host: images from its table, text in its fonts with its
// language strings, and its tree painted into a bitmap.

#include "framework/views/HostRenderer.h"

#include "framework/render/ImageDescriptor.h"
#include "framework/resources/ImageEntry.h"
#include "framework/views/ViewHost.h"
#include "support/views/ProbeView.h"
#include "tests/framework/render/support/DibCanvas.h"
#include "support/views/HandOver.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;

TEST(RendererHost, DescriptorImageComesFromTheHostTable)
{
    ViewHost host;
    ASSERT_NE(nullptr, host.AddImageEntry(L"bg.png", MakeImage(4, 4, std::vector<uint32_t>(16, kGreen), false)));
    DibCanvas canvas(40, 30);
    canvas.Fill(kBlack);
    const RECT view = {5, 5, 25, 20};
    ImageDescriptor d;
    d.Assign(L"file='bg.png' dest='2,2,10,10'");
    // A view without a host yet: no try is counted.
    EXPECT_FALSE(HostRenderer::PaintImageDescriptor(canvas.Dc(), nullptr, view, view, d));
    EXPECT_FALSE(d.parseAttempted);
    EXPECT_TRUE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, view, view, d));
    EXPECT_EQ(host.ImageByName(L"bg.png"), d.entry);
    EXPECT_EQ(kGreen, canvas.Pixel(7, 7));
    EXPECT_EQ(kGreen, canvas.Pixel(14, 14));
    EXPECT_EQ(kBlack, canvas.Pixel(15, 15));

    // An image the host cannot find is not looked for again.
    ImageDescriptor missing;
    missing.Assign(L"no-such-image.png");
    EXPECT_FALSE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, view, view, missing));
    EXPECT_TRUE(missing.parseAttempted);
    host.AddImageEntry(L"no-such-image.png", MakeImage(1, 1, {kGreen}, false));
    EXPECT_FALSE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, view, view, missing));
    missing.Assign(L"no-such-image.png");
    EXPECT_TRUE(HostRenderer::PaintImageDescriptor(canvas.Dc(), &host, view, view, missing));
}

// Pixels of `text` drawn by PaintPlainText on white.
std::vector<uint32_t> TextPixels(ViewHost* host, const wchar_t* text, UINT flags = DT_SINGLELINE)
{
    DibCanvas canvas(120, 24);
    canvas.Fill(0xFFFFFFFF);
    HostRenderer::PaintPlainText(canvas.Dc(), host, RECT{0, 0, 120, 24}, text, 0xFF000000, -1, flags);
    return canvas.Pixels();
}

TEST(RendererHost, PlainTextExpandsLanguageStringsAndShowsAmpersands)
{
    ViewHost host;
    const std::vector<uint32_t> blank = TextPixels(&host, L"");
    const std::vector<uint32_t> hello = TextPixels(&host, L"Hello");
    EXPECT_NE(blank, hello);
    // No host, no text, or a color without alpha: nothing.
    EXPECT_EQ(blank, TextPixels(nullptr, L"Hello"));
    DibCanvas canvas(120, 24);
    canvas.Fill(0xFFFFFFFF);
    HostRenderer::PaintPlainText(canvas.Dc(), &host, RECT{0, 0, 120, 24}, L"Hello", 0x00000000, -1, DT_SINGLELINE);
    EXPECT_EQ(blank, canvas.Pixels());

    ViewHost::SetLanguageString(7301, L"Hello");
    EXPECT_EQ(hello, TextPixels(&host, L"%{7301}"));
    // '&' is drawn, never taken as an accelerator marker.
    EXPECT_NE(TextPixels(&host, L"A"), TextPixels(&host, L"&A"));
    EXPECT_EQ(TextPixels(&host, L"&A"), TextPixels(&host, L"&A", DT_SINGLELINE | DT_NOPREFIX));
}

TEST(RendererHost, ViewTreePaintsIntoANewBitmap)
{
    ViewHost host;
    auto* root = new HostTest::ProbeView(L"filled", RECT{0, 0, 60, 40});
    root->UpdateBackgroundColor(0xFF0000FF);
    ASSERT_TRUE(host.AttachRoot(Owned(root)));
    HBITMAP bitmap = HostRenderer::RenderViewToBitmap(&host, RECT{10, 5, 30, 25}, nullptr, 0x80FF0000);
    ASSERT_NE(nullptr, bitmap);
    BITMAP info = {};
    ASSERT_EQ(static_cast<int>(sizeof info), ::GetObjectW(bitmap, sizeof info, &info));
    EXPECT_EQ(20, info.bmWidth);
    EXPECT_EQ(20, info.bmHeight);
    EXPECT_EQ(32, info.bmBitsPixel);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ previous = ::SelectObject(dc, bitmap);
    // Blue under half red.
    const COLORREF pixel = ::GetPixel(dc, 10, 10);
    EXPECT_NEAR(0x80, GetRValue(pixel), 1);
    EXPECT_NEAR(0x7F, GetBValue(pixel), 1);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    EXPECT_EQ(nullptr, HostRenderer::RenderViewToBitmap(nullptr, RECT{0, 0, 10, 10}, nullptr, 0));
    EXPECT_EQ(nullptr, HostRenderer::RenderViewToBitmap(&host, RECT{5, 5, 5, 10}, nullptr, 0));
}

} // namespace
