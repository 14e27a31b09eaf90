/*
 * Names the two layout files of the packed skin and loads either one into a LayoutElement tree.
 * LoadBuiltLayout answers a gtest AssertionResult, so a caller's ASSERT_TRUE says which step
 * failed: the skin could not be read, the entry is missing, or the parse error.
 */
#pragma once

// Both layouts as the build packed them.

#include "tests/resources/LayoutTree.h"
#include "tests/resources/PackedSkin.h"

#include <gtest/gtest.h>

#include <string>

namespace SkinTest {

inline constexpr const char* kSmallLayout = "layout_main.xml";
inline constexpr const char* kLargeLayout = "layout_main_large.xml";
inline constexpr const char* kLayouts[] = {kSmallLayout, kLargeLayout};

inline ::testing::AssertionResult LoadBuiltLayout(const std::string& name, LayoutElement* root)
{
    const PackedSkin& skin = BuiltSkin();
    if (!skin.opened)
        return ::testing::AssertionFailure() << "the packed skin cannot be read";
    const auto found = skin.entries.find(name);
    if (found == skin.entries.end())
        return ::testing::AssertionFailure() << name << " is not in the packed skin";
    std::string error;
    if (!ParseLayout(found->second, root, &error))
        return ::testing::AssertionFailure() << name << " does not parse: " << error;
    return ::testing::AssertionSuccess();
}

} // namespace SkinTest
