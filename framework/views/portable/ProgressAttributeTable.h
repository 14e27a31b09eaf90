#pragma once

// The layout attributes of progress bars and of sliders, read from their text and handed to
// the view through ProgressAttributeSink and SliderAttributeSink, the way the common
// attributes go through ViewAttributeSink. Needs no operating system.

#include <cstdint>

namespace DIDizozodor {

// What the progress table sets on a progress bar; the names are the bar's own operations.
class ProgressAttributeSink {
public:
    virtual void SetBarImage(const wchar_t* descriptor) = 0;
    virtual void SetHorizontal(bool horizontal) = 0;
    virtual void SetMinValue(int32_t value) = 0;
    virtual void SetMaxValue(int32_t value) = 0;
    virtual void SetValue(int32_t value) = 0;

protected:
    ProgressAttributeSink() = default;
    ProgressAttributeSink(const ProgressAttributeSink&) = default;
    ProgressAttributeSink& operator=(const ProgressAttributeSink&) = default;
    ~ProgressAttributeSink() = default;
};

// What the slider table sets on a slider, before the progress table has its turn.
class SliderAttributeSink {
public:
    virtual void SetThumbImage(const wchar_t* descriptor) = 0;
    virtual void SetThumbHotImage(const wchar_t* descriptor) = 0;
    virtual void SetThumbPushedImage(const wchar_t* descriptor) = 0;
    virtual void SetThumbSize(int32_t width, int32_t height) = 0;
    virtual void SetStep(int32_t step) = 0;
    virtual void SetImmediate(bool immediate) = 0;

protected:
    SliderAttributeSink() = default;
    SliderAttributeSink(const SliderAttributeSink&) = default;
    SliderAttributeSink& operator=(const SliderAttributeSink&) = default;
    ~SliderAttributeSink() = default;
};

// Each applies one attribute (name compared case-sensitively) to the sink; false when the
// name is not the view's own, for the table of the class below to take. A missing value
// reads as an empty one, a malformed number as 0. "hor" is horizontal exactly for "true",
// "orientation" for anything but "vertical"; "range" and "thumbsize" read two numbers
// within the value, a missing second one as 0.
bool ApplyProgressAttribute(const wchar_t* name, const wchar_t* value, ProgressAttributeSink& sink);
bool ApplySliderAttribute(const wchar_t* name, const wchar_t* value, SliderAttributeSink& sink);

} // namespace DIDizozodor
