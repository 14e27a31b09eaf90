// Fuzz entry for inline text markup on made-up measures. Byte 0 picks the style flags, bytes
// 1 and 2 are the rectangle's width and height, byte 3 the number of link slots (bit 4: no
// arrays at all), the rest is the text as UTF-16LE, held in a block of exactly its length.
// Nothing may be read past the text, no slot past those handed over may be written, and the
// answers must stay inside what was asked.

#include "framework/render/portable/MarkupTextCall.h"
#include "support/render/FakeMarkupSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr uint32_t kFlagChoices[8] = {
    DIDizozodor::kMarkupWordBreak, DIDizozodor::kMarkupSingleLine, DIDizozodor::kMarkupEndEllipsis,
    DIDizozodor::kMarkupCenter,    DIDizozodor::kMarkupRight,      DIDizozodor::kMarkupVCenter,
    DIDizozodor::kMarkupBottom,    DIDizozodor::kMarkupCalcRect,
};
// One more than the most slots an input hands over, so that a sentinel always follows them.
constexpr int kSlots = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace DIDizozodor;
    if (size < 4)
        return 0;
    uint32_t flags = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if ((data[0] >> bit) & 1)
            flags |= kFlagChoices[bit];
    }
    const PixelRect rect{3, 5, 3 + data[1], 5 + data[2]};
    const int32_t capacity = data[3] & 0x0F;
    const bool arrays = (data[3] & 0x10) == 0;
    const size_t length = (size - 4) / 2;
    std::unique_ptr<wchar_t[]> text(new wchar_t[length]);
    for (size_t i = 0; i < length; ++i)
        text[i] = static_cast<wchar_t>(data[4 + 2 * i] | (data[5 + 2 * i] << 8));

    PixelRect rects[kSlots];
    UIString targets[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        rects[i] = PixelRect{-9, -9, -9, -9};
        targets[i] = L"sentinel";
    }
    MarkupTest::FakeMarkupSurface surface;
    surface.AddImage(L"icons.png", 40, 10);
    surface.AddImage(L"tall.png", 8, 30);
    surface.Declare(1, MarkupTest::FakeFont{L"One", 20});

    MarkupTextCall call;
    call.rect = rect;
    call.text = text.get();
    call.textEnd = text.get() + length;
    call.color = 0xFF000000;
    call.linkColor = 0xFF0000FF;
    call.linkHoverColor = 0xFFFF0000;
    call.styleFlags = flags;
    call.linkRects = arrays ? rects : nullptr;
    call.linkTargets = arrays ? targets : nullptr;
    call.linkCount = capacity;
    call.pointerX = 10;
    call.pointerY = 10;
    RunMarkupText(call, surface);
    // Twice, so that the second call hit-tests the first one's rectangles.
    call.rect = rect;
    call.linkCount = capacity;
    RunMarkupText(call, surface);

    Check(call.linkCount >= 0 && call.linkCount <= (arrays ? capacity : 0));
    for (int i = arrays ? capacity : 0; i < kSlots; ++i) {
        Check(rects[i] == (PixelRect{-9, -9, -9, -9}));
        Check(targets[i].SameAs(L"sentinel"));
    }
    for (const MarkupTest::DrawnRun& run : surface.runs)
        Check(!run.text.empty());
    if ((flags & kMarkupCalcRect) != 0) {
        Check(surface.runs.empty() && surface.images.empty());
        Check(call.rect.left == rect.left && call.rect.top == rect.top);
        Check(call.rect.right >= rect.left && call.rect.right <= rect.right);
    }
    return 0;
}
