#pragma once

// The record a stand-in view keeps of the operations an attribute table calls on it, one
// line per call with its arguments, so that a test compares them with a table of lines.

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace ViewPortableTest {

using Calls = std::vector<std::wstring>;

class CallLog {
public:
    Calls calls;

    template <typename... Values>
    void Add(const wchar_t* operation, Values... values)
    {
        std::wostringstream line;
        line << operation;
        ((line << L' ' << values), ...);
        calls.push_back(line.str());
    }
    void AddColor(const wchar_t* operation, uint32_t color)
    {
        std::wostringstream line;
        line << operation << L' ' << std::hex << std::uppercase << color;
        calls.push_back(line.str());
    }
    void AddText(const wchar_t* operation, const wchar_t* text)
    {
        calls.push_back(std::wstring(operation) + L" '" + text + L"'");
    }
};

} // namespace ViewPortableTest
