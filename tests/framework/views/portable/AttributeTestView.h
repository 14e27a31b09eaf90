/*
 * Tests call Apply to clear the log and run one name and value through ApplyViewAttribute, then
 * compare calls against expected lines; placement and customNames are never cleared, so they
 * accumulate across Apply calls. Each setter logs its arguments as received and, for layout
 * operations, then stores them in placement, so tests can compare what the table asked for with
 * what the request kept.
 */
#pragma once

// A small stand-in view for the attribute table without an operating system: it logs every
// operation the table calls, in order and with its arguments, and keeps the layout requests
// in the same record the real view keeps them in.

#include "framework/views/portable/ViewAttributeTable.h"
#include "framework/views/portable/ViewPlacementRequest.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace ViewPortableTest {

using namespace DIDizozodor;

class AttributeTestView final : public ViewAttributeSink {
public:
    std::vector<std::wstring> calls;
    ViewPlacementRequest placement;
    // Every name passed to StoreCustomAttribute, in order and with duplicates.
    std::vector<std::wstring> customNames;

    void Apply(const wchar_t* name, const wchar_t* value)
    {
        calls.clear();
        ApplyViewAttribute(name, value, *this);
    }

    // The log shows the origin as the table passed it; any limiting happens afterwards inside
    // placement.
    void SetPresetOrigin(int32_t x, int32_t y) override
    {
        Log(L"SetPresetOrigin", x, y);
        placement.SetPresetOrigin(x, y);
    }
    // Widths arrive as 64-bit values, so an oversized input shows in the log before the request
    // stores it.
    void SetPresetWidth(int64_t width) override
    {
        Log(L"SetPresetWidth", width);
        placement.SetPresetWidth(width);
    }
    void SetPresetHeight(int64_t height) override
    {
        Log(L"SetPresetHeight", height);
        placement.SetPresetHeight(height);
    }
    void SetPaddingRect(const PixelRect& p) override
    {
        Log(L"SetPaddingRect", p.left, p.top, p.right, p.bottom);
        placement.SetPadding(p);
    }
    void SetMinimumWidth(int32_t v) override
    {
        Log(L"SetMinimumWidth", v);
        placement.SetMinimumWidth(v);
    }
    void SetMinimumHeight(int32_t v) override
    {
        Log(L"SetMinimumHeight", v);
        placement.SetMinimumHeight(v);
    }
    void SetMaximumWidth(int32_t v) override
    {
        Log(L"SetMaximumWidth", v);
        placement.SetMaximumWidth(v);
    }
    void SetMaximumHeight(int32_t v) override
    {
        Log(L"SetMaximumHeight", v);
        placement.SetMaximumHeight(v);
    }
    void UpdateBackgroundColor(uint32_t c) override { LogColor(L"UpdateBackgroundColor", c); }
    void UpdateBackgroundColor2(uint32_t c) override { LogColor(L"UpdateBackgroundColor2", c); }
    void UpdateBackgroundColor3(uint32_t c) override { LogColor(L"UpdateBackgroundColor3", c); }
    void UpdateBorderColor(uint32_t c) override { LogColor(L"UpdateBorderColor", c); }
    void UpdateFocusBorderColor(uint32_t c) override { LogColor(L"UpdateFocusBorderColor", c); }
    void UpdateHslAdjust(bool v) override { Log(L"UpdateHslAdjust", v); }
    void UpdateBorderWidth(int32_t v) override { Log(L"UpdateBorderWidth", v); }
    void UpdateBorderWidths(const PixelRect& w) override { Log(L"UpdateBorderWidths", w.left, w.top, w.right, w.bottom); }
    void UpdateBorderStyle(int32_t v) override { Log(L"UpdateBorderStyle", v); }
    void UpdateBorderRound(int32_t cx, int32_t cy) override { Log(L"UpdateBorderRound", cx, cy); }
    void UpdateBackgroundImage(const wchar_t* t) override { LogText(L"UpdateBackgroundImage", t); }
    void SetViewName(const wchar_t* t) override { LogText(L"SetViewName", t); }
    void SetViewText(const wchar_t* t) override { LogText(L"SetViewText", t); }
    void SetTooltipText(const wchar_t* t) override { LogText(L"SetTooltipText", t); }
    void SetUserString(const wchar_t* t) override { LogText(L"SetUserString", t); }
    // The tag is logged in its full 64 bits, so a test sees exactly what the table parsed.
    void SetTagValue(int64_t v) override { Log(L"SetTagValue", v); }
    void SetEnabledState(bool v) override { Log(L"SetEnabledState", v); }
    void SetAcceptsMouse(bool v) override { Log(L"SetAcceptsMouse", v); }
    void SetAcceptsKeyboard(bool v) override { Log(L"SetAcceptsKeyboard", v); }
    void SetShown(bool v) override { Log(L"SetShown", v); }
    void SetFloating(bool v) override
    {
        Log(L"SetFloating", v);
        placement.SetFloating(v);
    }
    void SetFloatFractions(const FloatFractions& f) override
    {
        Log(L"SetFloatFractions", f.left, f.top, f.right, f.bottom);
        // The result of SetFractions is not looked at, so the log records the fractions whether or
        // not the request takes them.
        placement.SetFractions(f);
    }
    void SetAccessKey(uint16_t key) override { Log(L"SetAccessKey", key); }
    void SetWantsContextMenu(bool v) override { Log(L"SetWantsContextMenu", v); }
    void SetVirtualWindowName(const wchar_t* t) override { LogText(L"SetVirtualWindowName", t); }
    // Logs name and value in single quotes, so a leading space stays visible, as in
    // StoreCustomAttribute ' width' '40'.
    void StoreCustomAttribute(const wchar_t* name, const wchar_t* value) override
    {
        calls.push_back(std::wstring(L"StoreCustomAttribute '") + name + L"' '" + value + L"'");
        customNames.push_back(name);
    }

private:
    // Each value follows a single space in argument order; bools print as 1 or 0 because boolalpha
    // is never set, so SetShown(true) logs SetShown 1.
    template <typename... Values>
    void Log(const wchar_t* operation, Values... values)
    {
        std::wostringstream line;
        line << operation;
        ((line << L' ' << values), ...);
        calls.push_back(line.str());
    }
    // Prints uppercase hexadecimal without a '#' or leading zeros, so 0xFF112233 logs as FF112233
    // and 0 logs as 0.
    void LogColor(const wchar_t* operation, uint32_t color)
    {
        std::wostringstream line;
        line << operation << L' ' << std::hex << std::uppercase << color;
        calls.push_back(line.str());
    }
    // The text must be non-null; it is quoted so an empty text shows as ''.
    void LogText(const wchar_t* operation, const wchar_t* text)
    {
        calls.push_back(std::wstring(operation) + L" '" + text + L"'");
    }
};

} // namespace ViewPortableTest
