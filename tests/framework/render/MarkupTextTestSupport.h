#pragma once

// One markup text call on the made-up surface, its text held in a block of exactly its
// length so that the sanitizer stops any read past its end.

#include "framework/render/portable/MarkupTextCall.h"
#include "support/render/FakeMarkupSurface.h"

#include <memory>
#include <string>

namespace MarkupTest {

constexpr uint32_t kTextColor = 0xFF101010;
constexpr uint32_t kLinkColor = 0xFF0000FF;
constexpr uint32_t kHoverColor = 0xFFD3215F;
// The fake default font's line: 10 high with 2 of leading; its characters are 6 wide but
// for a narrow 'i' (2) and a wide 'W' (10).
constexpr int32_t kLine = 12;
constexpr int32_t kChar = 6;

class MarkupCall {
public:
    MarkupCall(const std::wstring& text, DIDizozodor::PixelRect rect, uint32_t flags)
        : length_(text.size()), units_(new wchar_t[text.size()])
    {
        text.copy(units_.get(), text.size());
        call.rect = rect;
        call.text = units_.get();
        call.textEnd = units_.get() + length_;
        call.color = kTextColor;
        call.linkColor = kLinkColor;
        call.linkHoverColor = kHoverColor;
        call.styleFlags = flags;
    }

    MarkupCall& Run()
    {
        DIDizozodor::RunMarkupText(call, surface);
        return *this;
    }

    DIDizozodor::MarkupTextCall call;
    FakeMarkupSurface surface;

private:
    size_t length_;
    std::unique_ptr<wchar_t[]> units_;
};

} // namespace MarkupTest
