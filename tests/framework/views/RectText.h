#pragma once

// Rectangles compared as text, so that a failure shows both of them whole.

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

namespace HostTest {

inline std::string RectText(const RECT& r)
{
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + "}";
}

} // namespace HostTest

#define EXPECT_RECT(expected, actual) EXPECT_EQ(HostTest::RectText(expected), HostTest::RectText(actual))
