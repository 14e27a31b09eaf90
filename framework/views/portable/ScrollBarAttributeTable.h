#pragma once

// The layout attributes of scroll bars, read from their text and handed to the bar through
// ScrollBarAttributeSink, the way the common attributes go through ViewAttributeSink. Needs
// no operating system.

#include <cstdint>

namespace DIDizozodor {

// The parts of a bar with images of their own, named in attributes by the prefixes "bk",
// "button1", "button2", "thumb" and "rail".
enum class ScrollBarPart { kBackground, kButton1, kButton2, kThumb, kRail };
// A part's images, named by the suffixes "normalimage", "hotimage", "pushedimage" and
// "disabledimage".
enum class ScrollBarImageState { kNormal, kHot, kPushed, kDisabled };

// What the scroll bar table sets on a bar; the names are the bar's own operations.
class ScrollBarAttributeSink {
public:
    virtual void AssignPartImage(ScrollBarPart part, ScrollBarImageState state, const wchar_t* descriptor) = 0;
    virtual void SetButton1Color(uint32_t color) = 0;
    virtual void SetButton2Color(uint32_t color) = 0;
    virtual void SetThumbColor(uint32_t color) = 0;
    virtual void SetHorizontalMode(bool horizontal) = 0;
    virtual void SetLineSize(int32_t size) = 0;
    virtual void SetScrollLimit(int32_t limit) = 0;
    virtual void SetScrollValue(int32_t value) = 0;
    virtual void SetShowButton1(bool shown) = 0;
    virtual void SetShowButton2(bool shown) = 0;

protected:
    ScrollBarAttributeSink() = default;
    ScrollBarAttributeSink(const ScrollBarAttributeSink&) = default;
    ScrollBarAttributeSink& operator=(const ScrollBarAttributeSink&) = default;
    ~ScrollBarAttributeSink() = default;
};

// Applies one scroll bar attribute (name compared case-sensitively) to the sink; false when
// the name is not a bar's, for the common table to take. A missing value reads as an empty
// one, a malformed number as 0. Colors skip spaces and tabs, then read an optional '#' and
// hexadecimal digits; the switches are on exactly for "true".
bool ApplyScrollBarAttribute(const wchar_t* name, const wchar_t* value, ScrollBarAttributeSink& sink);

} // namespace DIDizozodor
