/*
 * Reads an image descriptor text into ImageDescriptorFields. ParseImageDescriptorText walks the
 * key='value' items in order and passes each one with a non-empty value to ApplyItem. ApplyItem
 * matches the key exactly and fills one field, using ParseRectText for rectangles, ParseColorText
 * for the mask and ReadByteModulo for the fade. Later items overwrite earlier ones, and unknown
 * keys are ignored.
 */
#include "framework/render/portable/ImageDescriptorText.h"

#include "framework/render/portable/ColorMath.h"
#include "framework/render/portable/DecimalText.h"

#include <cwchar>

namespace DIDizozodor {

namespace {

bool IsBlankUnit(wchar_t ch)
{
    // Every code unit up to the space, control characters included, separates descriptor tokens.
    return static_cast<uint32_t>(ch) <= 0x20;
}

bool IsNumberSpace(wchar_t ch)
{
    // Only the six characters the C library counts as white space, a narrower set than the token
    // separators.
    return ch == L' ' || (ch >= L'\t' && ch <= L'\r');
}

// Leading spaces and one sign, as the C library skips them before the digits of a number.
const wchar_t* SkipSpacesAndSign(const wchar_t* p, const wchar_t* end, bool* negative)
{
    while (p < end && IsNumberSpace(*p))
        ++p;
    *negative = p < end && *p == L'-';
    if (p < end && (*p == L'+' || *p == L'-'))
        ++p;
    return p;
}

// A decimal value taken modulo 256, so that "256" is 0 and "-1" is 255.
uint8_t ReadByteModulo(const wchar_t* p, const wchar_t* end)
{
    bool negative = false;
    p = SkipSpacesAndSign(p, end, &negative);
    uint32_t value = 0;
    for (; p < end && *p >= L'0' && *p <= L'9'; ++p)
        value = value * 10u + static_cast<uint32_t>(*p - L'0');
    if (negative)
        value = 0u - value;
    return static_cast<uint8_t>(value & 0xFF);
}

bool KeyIs(const wchar_t* key, const wchar_t* keyEnd, const wchar_t* name)
{
    const size_t length = std::wcslen(name);
    // An exact, case-sensitive match of the whole key, so "File" or "files" match nothing.
    return static_cast<size_t>(keyEnd - key) == length && std::wmemcmp(key, name, length) == 0;
}

bool ValueIsTrue(const wchar_t* value, const wchar_t* valueEnd)
{
    // Only the exact text "true" sets a flag; anything else, "1" or "TRUE" included, clears it.
    return KeyIs(value, valueEnd, L"true");
}

void ApplyItem(const wchar_t* key, const wchar_t* keyEnd, const wchar_t* value, const wchar_t* valueEnd,
               ImageDescriptorFields* fields)
{
    const int valueLength = static_cast<int>(valueEnd - value);
    if (KeyIs(key, keyEnd, L"file")) {
        fields->imageName.SetText(value, valueLength);
    } else if (KeyIs(key, keyEnd, L"res")) {
        // "res" names the image the same way as "file" and only adds the resource flag, so
        // whichever of the two comes last gives the name.
        fields->imageName.SetText(value, valueLength);
        fields->fromResource = true;
    } else if (KeyIs(key, keyEnd, L"restype")) {
        fields->resType.SetText(value, valueLength);
    } else if (KeyIs(key, keyEnd, L"dest")) {
        fields->dest = ParseRectText(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"source")) {
        fields->source = ParseRectText(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"corner") || KeyIs(key, keyEnd, L"scale9")) {
        fields->corner = ParseRectText(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"mask")) {
        fields->maskColor = ParseColorText(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"fade")) {
        fields->fade = ReadByteModulo(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"hole")) {
        fields->hole = ValueIsTrue(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"xtiled")) {
        fields->tileX = ValueIsTrue(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"ytiled")) {
        fields->tileY = ValueIsTrue(value, valueEnd);
    } else if (KeyIs(key, keyEnd, L"hsl")) {
        fields->hslAdjustable = ValueIsTrue(value, valueEnd);
    }
}

} // namespace

PixelRect ParseRectText(const wchar_t* text, const wchar_t* end)
{
    int32_t numbers[4];
    ReadDecimalIntList(text, end, numbers, 4);
    PixelRect rect;
    rect.left = numbers[0];
    rect.top = numbers[1];
    rect.right = numbers[2];
    rect.bottom = numbers[3];
    return rect;
}

void ParseImageDescriptorText(const wchar_t* text, ImageDescriptorFields* fields)
{
    *fields = ImageDescriptorFields();
    if (text == nullptr)
        text = L"";
    // Set before any item is read, so a bare name with no '=' in it stays the image name; a "file"
    // or "res" item replaces it.
    fields->imageName.SetText(text);
    const wchar_t* const end = text + std::wcslen(text);
    const wchar_t* p = text;
    for (;;) {
        while (p < end && IsBlankUnit(*p))
            ++p;
        const wchar_t* key = p;
        while (p < end && *p != L'=' && !IsBlankUnit(*p))
            ++p;
        const wchar_t* keyEnd = p;
        while (p < end && IsBlankUnit(*p))
            ++p;
        // A missing '=' ends parsing, which is how a bare image name stops the loop at its first
        // word.
        if (p == end || *p != L'=')
            break;
        ++p;
        while (p < end && IsBlankUnit(*p))
            ++p;
        if (p == end || *p != L'\'')
            break;
        const wchar_t* value = ++p;
        // A value runs to the next quote, so it can hold spaces and '=' but no quote.
        while (p < end && *p != L'\'')
            ++p;
        if (p == end)
            break;
        const wchar_t* valueEnd = p++;
        // An empty value ('') leaves the field at its default.
        if (valueEnd != value)
            ApplyItem(key, keyEnd, value, valueEnd, fields);
        // Items are separated by a space proper; any other separator ends the list.
        if (p == end || *p != L' ' || p + 1 == end)
            break;
        // After this one space, the blank skip at the top of the loop takes any further blanks, so
        // two spaces between items are accepted.
        ++p;
    }
}

} // namespace DIDizozodor
