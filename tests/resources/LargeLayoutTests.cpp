// The large layout is the small one at twice the size, apart from the differences listed
// here; comparing the two files keeps them from drifting apart.

#include "tests/resources/BuiltLayouts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace SkinTest;

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// These attributes are whole number lists scaled by two. Every other attribute only has the dest
// rectangle inside an image descriptor doubled, if it has one.
const std::set<std::string> kDoubled = {
    "size", "minsize", "maxsize", "caption", "padding", "inset", "itemsize", "itempadding", "thumbsize",
    "width", "height",
};
// A view named option_<mode> is expected to carry one extra attribute, "slectedforeimage", naming
// that mode's opened image.
const char* const kModes[] = {"music", "movie", "game", "voice"};
// Views with these names are expected to gain font "2".
const char* const kSectionLabels[] = {"label_eq", "label_volume", "label_virtual_surround"};

// "a,b,c" with every number multiplied; text that is not such a list comes back marked, so
// that it cannot compare equal to anything in a layout.
std::string Scaled(const std::string& numbers, int factor)
{
    // For example, "3,-4" with factor 2 gives "6,-8". An empty item, as in "1,,2" or a trailing
    // comma, or any other character, as in "1.5", gives the marker instead.
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t comma = numbers.find(',', start);
        const std::string item = numbers.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.empty() || item.find_first_not_of("-0123456789") != std::string::npos)
            return "<not a number list: " + numbers + ">";
        out += std::to_string(std::stoi(item) * factor);
        if (comma == std::string::npos)
            return out;
        out += ',';
        start = comma + 1;
    }
}

// An image descriptor with its dest rectangle doubled.
std::string WithDestDoubled(const std::string& descriptor)
{
    const size_t key = descriptor.find("dest='");
    if (key == std::string::npos)
        return descriptor;
    // Six characters skip past "dest='". For example, "file='a.png' dest='1,2,3,4'" becomes
    // "file='a.png' dest='2,4,6,8'". Without a closing quote the descriptor is returned unchanged.
    const size_t start = key + 6;
    const size_t end = descriptor.find('\'', start);
    if (end == std::string::npos)
        return descriptor;
    return descriptor.substr(0, start) + Scaled(descriptor.substr(start, end - start), 2) + descriptor.substr(end);
}

// kMeterScale marks a TileLayout that directly follows a Spectrum, and kInMeterScale marks that
// layout's children. Every other element is kOrdinary.
enum class Place { kOrdinary, kMeterScale, kInMeterScale };

Attributes ExpectedLargeAttributes(const LayoutElement& small, Place place)
{
    // The small element's attribute order is kept and extra attributes are appended at the end.
    // The comparison uses vector equality, so the large layout must list them in that same order.
    Attributes expected;
    for (const auto& [name, value] : small.attributes) {
        if (name == "padding" && place == Place::kMeterScale)
            expected.emplace_back(name, value);
        else if (name == "padding" && place == Place::kInMeterScale)
            expected.emplace_back(name, Scaled(value, 4));
        else if (kDoubled.count(name))
            expected.emplace_back(name, Scaled(value, 2));
        else
            expected.emplace_back(name, WithDestDoubled(value));
    }
    // Get presumably answers an empty string for an unnamed element, which then matches no mode or
    // label.
    const std::string viewName = small.Get("name");
    for (const char* mode : kModes) {
        if (viewName == std::string("option_") + mode)
            expected.emplace_back("slectedforeimage", std::string(mode) + "-opened.png");
    }
    for (const char* label : kSectionLabels) {
        if (viewName == label)
            expected.emplace_back("font", "2");
    }
    return expected;
}

std::string Show(const Attributes& attributes)
{
    std::string out;
    for (const auto& [name, value] : attributes)
        out += " " + name + "=\"" + value + "\"";
    return out;
}

// Font elements are left out so that the differing font lists, tested separately, do not shift
// which views are paired.
std::vector<const LayoutElement*> ViewChildren(const LayoutElement& element)
{
    std::vector<const LayoutElement*> views;
    for (const LayoutElement& child : element.children) {
        if (child.tag != "Font")
            views.push_back(&child);
    }
    return views;
}

// Adds a line to `differences` for every way `large` is not `small` doubled.
void Compare(const LayoutElement& small, const LayoutElement& large, Place place, const std::string& path,
             std::vector<std::string>* differences)
{
    const std::string here = path + "/" + small.Describe();
    // Elements of different kinds cannot be paired attribute by attribute, so one line is reported
    // and their subtrees are not visited.
    if (small.tag != large.tag) {
        differences->push_back(here + ": the large layout has " + large.Describe() + " here");
        return;
    }
    const Attributes expected = ExpectedLargeAttributes(small, place);
    if (expected != large.attributes)
        differences->push_back(here + ": expected" + Show(expected) + "\n    found" + Show(large.attributes));

    const std::vector<const LayoutElement*> smallChildren = ViewChildren(small);
    const std::vector<const LayoutElement*> largeChildren = ViewChildren(large);
    // With unequal counts there is no reliable pairing, so the children are reported as one
    // difference instead of a cascade.
    if (smallChildren.size() != largeChildren.size()) {
        differences->push_back(here + ": " + std::to_string(smallChildren.size()) + " views inside, the large one " +
                               std::to_string(largeChildren.size()));
        return;
    }
    for (size_t i = 0; i < smallChildren.size(); ++i) {
        // The decibel column beside the meter keeps its own padding; its labels' grow fourfold.
        Place childPlace = place == Place::kMeterScale ? Place::kInMeterScale : Place::kOrdinary;
        // The i > 0 check keeps the look at the previous sibling inside the vector.
        if (i > 0 && smallChildren[i - 1]->tag == "Spectrum" && smallChildren[i]->tag == "TileLayout")
            childPlace = Place::kMeterScale;
        Compare(*smallChildren[i], *largeChildren[i], childPlace, here, differences);
    }
}

Attributes FontAttributes(int id, int size, bool isDefault)
{
    // The attributes are in the order id, name, size, then default, which is the order Fonts must
    // read them in for equality.
    Attributes font = {{"id", std::to_string(id)}, {"name", "MS Shell Dlg"}, {"size", std::to_string(size)}};
    if (isDefault)
        font.emplace_back("default", "true");
    return font;
}

// Only direct children of the root are collected.
std::vector<Attributes> Fonts(const LayoutElement& root)
{
    std::vector<Attributes> fonts;
    for (const LayoutElement& child : root.children) {
        if (child.tag == "Font")
            fonts.push_back(child.attributes);
    }
    return fonts;
}

} // namespace

TEST(LargeLayout, IsTheSmallOneDoubledWithExactlyTheListedDifferences)
{
    LayoutElement small;
    LayoutElement large;
    ASSERT_TRUE(LoadBuiltLayout(kSmallLayout, &small));
    ASSERT_TRUE(LoadBuiltLayout(kLargeLayout, &large));
    std::vector<std::string> differences;
    Compare(small, large, Place::kOrdinary, "", &differences);
    // Each difference becomes its own failure, so every drift shows up in one run.
    for (const std::string& difference : differences)
        ADD_FAILURE() << difference;
}

TEST(LargeLayout, FontsGrowAndAThirdServesTheSectionLabels)
{
    LayoutElement small;
    LayoutElement large;
    ASSERT_TRUE(LoadBuiltLayout(kSmallLayout, &small));
    ASSERT_TRUE(LoadBuiltLayout(kLargeLayout, &large));
    // The large font sizes 18, 32 and 26 are not the small ones doubled, which is why font
    // elements are kept out of the view comparison.
    EXPECT_EQ((std::vector<Attributes>{FontAttributes(0, 14, true), FontAttributes(1, 18, false)}), Fonts(small));
    EXPECT_EQ((std::vector<Attributes>{FontAttributes(0, 18, true), FontAttributes(1, 32, false),
                                       FontAttributes(2, 26, false)}),
              Fonts(large));
}

TEST(LargeLayout, WindowIsTwoThousandByFifteenHundred)
{
    LayoutElement large;
    ASSERT_TRUE(LoadBuiltLayout(kLargeLayout, &large));
    EXPECT_EQ("2000,1500", large.Get("size"));
    EXPECT_EQ("2000,1500", large.Get("minsize"));
    EXPECT_EQ("2000,1500", large.Get("maxsize"));
    // The caption is checked directly as well, even though the comparison already requires the
    // doubled value.
    EXPECT_EQ("0,0,0,100", large.Get("caption"));
}

TEST(LargeLayout, ComparisonCatchesADriftedValue)
{
    // The comparison itself must notice a value someone changed in one file only.
    LayoutElement small;
    LayoutElement large;
    ASSERT_TRUE(LoadBuiltLayout(kSmallLayout, &small));
    ASSERT_TRUE(LoadBuiltLayout(kLargeLayout, &large));
    struct Case { const char* name; const char* attribute; const char* value; };
    // Each case changes one attribute of one named view. Exactly one reported difference shows
    // that the drift is caught and does not spread to its neighbours.
    const Case kCases[] = {
        {"spectrum_music", "size", "1366,371"},
        {"option_music", "foreimage", "file='music-opened.png' dest='41,0,129,86'"},
        {"label_eq", "font", "1"},
        {"slider_eq_3", "tag", "3"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.attribute);
        // Each case starts from an unchanged copy of the large tree.
        LayoutElement drifted = large;
        bool changed = false;
        // The lambda is held in a std::function so that it can call itself on the children.
        const std::function<void(LayoutElement&)> change = [&](LayoutElement& element) {
            if (element.Get("name") == c.name) {
                for (auto& attribute : element.attributes) {
                    if (attribute.first == c.attribute) {
                        attribute.second = c.value;
                        changed = true;
                    }
                }
            }
            // The walk visits every element, Font ones included, and changes each one with the
            // given name.
            for (LayoutElement& child : element.children)
                change(child);
        };
        change(drifted);
        // If no element had that name and attribute, the case would test nothing, so it stops
        // here.
        ASSERT_TRUE(changed);
        std::vector<std::string> differences;
        Compare(small, drifted, Place::kOrdinary, "", &differences);
        EXPECT_EQ(1u, differences.size());
    }
}
