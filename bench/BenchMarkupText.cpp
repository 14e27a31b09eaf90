// Layout and draw time of a 2 KB paragraph of inline markup (styles, colours, links, a font
// tag, word-wrapped into 400 pixels): on made-up measures everywhere, which times the layout
// alone, and under Windows also on GDI into a DIB with real fonts.

#include <chrono>
#include <cstdio>
#include <string>

#include "framework/core/portable/UIString.h"
#include "framework/render/portable/MarkupTextCall.h"
#include "support/render/FakeMarkupSurface.h"

#ifdef _WIN32
#include "framework/core/OwnedHandle.h"
#include "framework/render/Renderer.h"
#include "support/render/TestTextHost.h"
#endif

using namespace DIDizozodor;

namespace {

constexpr int kLinkSlots = 8;

// The sentence holds every inline tag the bench covers, in both the angle-bracket and the brace
// form, and is appended whole until the text reaches 2048 characters, so the paragraph is at least
// 2 KB and ends on a complete sentence.
std::wstring Paragraph()
{
    const std::wstring sentence = L"The <b>quick</b> brown <i>fox</i> jumps over the <c #C03020>lazy</c> dog and "
                                  L"<a help>reads the help</a>; <u>then</u> <f 1>sleeps</f> {b}soundly{/b}. ";
    std::wstring text;
    while (text.size() < 2048)
        text += sentence;
    return text;
}

template <typename Body>
double MicrosecondsPerCall(int calls, Body body)
{
    // One untimed call comes first, so that costs paid only on a first call stay out of the mean.
    body();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i)
        body();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    // The result is the mean over `calls` runs of `body`, in microseconds.
    return elapsed.count() / calls;
}

void BenchFakeMeasures(const std::wstring& text)
{
    MarkupTest::FakeMarkupSurface surface;
    surface.recording = false;
    // Font id 1 is declared so that the paragraph's `<f 1>` tag names a known font; the GDI run
    // declares the same id.
    surface.Declare(1, MarkupTest::FakeFont{L"One", 16});
    PixelRect rects[kLinkSlots];
    UIString targets[kLinkSlots];
    // A fresh call is built on every run, while the link rectangles and targets arrays are reused,
    // each offering `kLinkSlots` entries.
    const auto run = [&](uint32_t flags) {
        MarkupTextCall call;
        // The 400-pixel width makes the paragraph wrap, and the 10000-pixel height leaves room for
        // every wrapped line.
        call.rect = PixelRect{0, 0, 400, 10000};
        call.text = text.data();
        call.textEnd = text.data() + text.size();
        call.color = 0xFF000000;
        call.styleFlags = flags;
        call.linkRects = rects;
        call.linkTargets = targets;
        call.linkCount = kLinkSlots;
        RunMarkupText(call, surface);
    };
    const int calls = 2000;
    std::printf("made-up measures, %zu characters:\n", text.size());
    // The three flag sets match their printed labels and are the same three cases that the GDI run
    // times.
    std::printf("  layout (measuring)        %8.1f us\n", MicrosecondsPerCall(calls, [&] { run(0x10 | 0x400); }));
    std::printf("  layout and draw           %8.1f us\n", MicrosecondsPerCall(calls, [&] { run(0x10); }));
    std::printf("  centred (measure + draw)  %8.1f us\n", MicrosecondsPerCall(calls, [&] { run(0x10 | 0x1 | 0x4); }));
}

#ifdef _WIN32
void BenchGdi(const std::wstring& text)
{
    RenderTest::TestTextHost host;
    host.Declare(1, L"Tahoma", 16);
    // The 420 by 2000 DIB is wider than the 400-pixel layout rectangle. If it cannot be selected
    // into the memory DC, a message is printed and nothing is timed.
    MemoryDC dc(::CreateCompatibleDC(nullptr));
    uint32_t* bits = nullptr;
    GdiObject<HBITMAP> bitmap(Renderer::CreateDib32(dc.get(), 420, 2000, &bits));
    SelectedObject selected(dc.get(), bitmap.get());
    if (!selected.IsSelected()) {
        std::printf("GDI: no DIB could be made\n");
        return;
    }
    RECT rects[kLinkSlots] = {};
    UIString targets[kLinkSlots];
    const auto run = [&](UINT flags) {
        RECT rect{0, 0, 400, 2000};
        int links = kLinkSlots;
        Renderer::PaintMarkupText(dc.get(), &host, rect, text.c_str(), 0xFF000000, rects, targets, links, flags);
    };
    // GDI makes a tenth as many calls per figure as the made-up measures.
    const int calls = 200;
    std::printf("GDI into a DIB, %zu characters:\n", text.size());
    std::printf("  layout (DT_CALCRECT)      %8.1f us\n", MicrosecondsPerCall(calls, [&] { run(DT_WORDBREAK | DT_CALCRECT); }));
    std::printf("  layout and draw           %8.1f us\n", MicrosecondsPerCall(calls, [&] { run(DT_WORDBREAK); }));
    std::printf("  centred (measure + draw)  %8.1f us\n",
                MicrosecondsPerCall(calls, [&] { run(DT_WORDBREAK | DT_CENTER | DT_VCENTER); }));
    RECT plainRect{0, 0, 400, 2000};
    // A plain string of the same length gives one DrawTextW figure to read the markup times
    // against.
    const std::wstring plain(2048, L'x');
    std::printf("  DrawText of 2048 plain characters, for scale %8.1f us\n", MicrosecondsPerCall(calls, [&] {
        RECT area = plainRect;
        ::DrawTextW(dc.get(), plain.c_str(), -1, &area, DT_WORDBREAK | DT_NOPREFIX);
    }));
}
#endif

} // namespace

int main()
{
    const std::wstring text = Paragraph();
    // The made-up measures run on every platform, and the GDI figures are added only under
    // Windows.
    BenchFakeMeasures(text);
#ifdef _WIN32
    BenchGdi(text);
#endif
    return 0;
}
