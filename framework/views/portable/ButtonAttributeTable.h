#pragma once

// The layout attributes of buttons and of options, read from their text and handed to the
// view through ButtonAttributeSink and OptionAttributeSink, the way the common attributes go
// through ViewAttributeSink. Needs no operating system.

#include <cstdint>

namespace DIDizozodor {

// What the button table sets on a button; the names are the button's own operations.
class ButtonAttributeSink {
public:
    virtual void SetNormalImage(const wchar_t* descriptor) = 0;
    virtual void SetHotImage(const wchar_t* descriptor) = 0;
    virtual void SetPushedImage(const wchar_t* descriptor) = 0;
    virtual void SetFocusedImage(const wchar_t* descriptor) = 0;
    virtual void SetDisabledImage(const wchar_t* descriptor) = 0;
    virtual void SetHotForeImage(const wchar_t* descriptor) = 0;
    virtual void UpdateForegroundImage(const wchar_t* descriptor) = 0;
    virtual void SplitFiveStateImage(const wchar_t* descriptor) = 0;
    virtual void SetHotBkColor(uint32_t color) = 0;
    virtual void SetHotTextColor(uint32_t color) = 0;
    virtual void SetPushedTextColor(uint32_t color) = 0;
    virtual void SetFocusedTextColor(uint32_t color) = 0;
    virtual void SetFadeDelta(uint8_t delta) = 0;

protected:
    ButtonAttributeSink() = default;
    ButtonAttributeSink(const ButtonAttributeSink&) = default;
    ButtonAttributeSink& operator=(const ButtonAttributeSink&) = default;
    ~ButtonAttributeSink() = default;
};

// What the option table sets on an option, before the button table has its turn.
class OptionAttributeSink {
public:
    virtual void AssignGroup(const wchar_t* group) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void SetSelectedImage(const wchar_t* descriptor) = 0;
    virtual void SetSelectedHotImage(const wchar_t* descriptor) = 0;
    virtual void SetOptionForeImage(const wchar_t* descriptor) = 0;
    virtual void SetSelectedBkColor(uint32_t color) = 0;
    virtual void SetSelectedTextColor(uint32_t color) = 0;

protected:
    OptionAttributeSink() = default;
    OptionAttributeSink(const OptionAttributeSink&) = default;
    OptionAttributeSink& operator=(const OptionAttributeSink&) = default;
    ~OptionAttributeSink() = default;
};

// Each applies one attribute (name compared case-sensitively) to the sink; false when the
// name is not the view's own, for the table of the class below to take. A missing value
// reads as an empty one. Colors are hexadecimal after an optional '#' (none, or a malformed
// one, is 0); "fadedelta" keeps the low 8 bits of its number.
bool ApplyButtonAttribute(const wchar_t* name, const wchar_t* value, ButtonAttributeSink& sink);
bool ApplyOptionAttribute(const wchar_t* name, const wchar_t* value, OptionAttributeSink& sink);

} // namespace DIDizozodor
