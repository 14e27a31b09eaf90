// Both layouts against what the panel's code relies on: the names it looks up, the images it
// loads, and the equaliser's scale.

#include "tests/resources/BuiltLayouts.h"
#include "tests/resources/SkinEntries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace SkinTest;

namespace {

// One expected lookup: the name attribute and the tag of the element that must carry it.
struct NamedView {
    const char* name;
    const char* tag;
};

// Every name the panel looks up, with the tag that makes the view it expects.
const NamedView kLookedUp[] = {
    {"option_switch", "KVOption"},
    {"option_music", "KVOption"},
    {"option_movie", "KVOption"},
    {"option_game", "KVOption"},
    {"option_voice", "KVOption"},
    {"verticallayout_tarsa_mode", "VLayout"},
    {"option_tarsa_laptop", "Option"},
    {"option_tarsa_stand", "Option"},
    {"option_tarsa_tablet", "Option"},
    {"option_tarsa_tent", "Option"},
    {"button_minimize", "Button"},
    {"button_close", "Button"},
    {"spectrum_music", "Spectrum"},
    {"option_eq", "Option"},
    {"label_eq", "Label"},
    {"titlelayout_eq", "TileLayout"},
    {"option_volume", "Option"},
    {"label_volume", "Label"},
    {"slider_volume", "KVSlider"},
    {"option_virtual_surround", "Option"},
    {"label_virtual_surround", "Label"},
    {"slider_virtual_surround", "KVSlider"},
};

// Attributes whose values are image descriptors.
const std::set<std::string> kImageAttributes = {
    "normalimage", "hotimage", "pushedimage", "disabledimage", "selectedimage", "foreimage",
    "foredisabledimage", "slectedforeimage", "bkimage", "thumbimage", "thumbdisabledimage", "background",
};

// Position among the attributes in document order, or -1 when the attribute is absent. A missing
// "value" therefore gives -1 and fails the ordering check.
int IndexOf(const LayoutElement& element, const std::string& attribute)
{
    for (size_t i = 0; i < element.attributes.size(); ++i) {
        if (element.attributes[i].first == attribute)
            return static_cast<int>(i);
    }
    return -1;
}

// The element that follows `element` among its parent's children, or null.
const LayoutElement* NextSiblingOf(const LayoutElement& root, const LayoutElement& element)
{
    const LayoutElement* next = nullptr;
    ForEachElement(root, [&](const LayoutElement& candidate, const LayoutElement*) {
        // Compares addresses, so `element` must live inside the tree under `root`. The condition i
        // + 1 < size skips each last child, which has no next sibling and leaves the result null.
        for (size_t i = 0; i + 1 < candidate.children.size(); ++i) {
            if (&candidate.children[i] == &element)
                next = &candidate.children[i + 1];
        }
    });
    return next;
}

} // namespace

TEST(SkinLayout, EveryLookedUpNameOccursOnceOnTheViewTheCodeExpects)
{
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        LayoutElement root;
        ASSERT_TRUE(LoadBuiltLayout(layout, &root));
        EXPECT_EQ("Window", root.tag);
        for (const NamedView& view : kLookedUp) {
            SCOPED_TRACE(view.name);
            const std::vector<const LayoutElement*> found = ElementsNamed(root, view.name);
            // ASSERT inside the loop ends the whole test on the first name that is missing or
            // repeated, so later names and layouts go unchecked in that run.
            ASSERT_EQ(1u, found.size());
            EXPECT_EQ(view.tag, found[0]->tag);
        }
    }
}

TEST(SkinLayout, EqualiserSlidersAreTheTileLayoutsTenChildrenTaggedInBandOrder)
{
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        LayoutElement root;
        ASSERT_TRUE(LoadBuiltLayout(layout, &root));
        const std::vector<const LayoutElement*> tile = ElementsNamed(root, "titlelayout_eq");
        ASSERT_EQ(1u, tile.size());
        ASSERT_EQ(10u, tile[0]->children.size());
        for (int band = 0; band < 10; ++band) {
            // Band b maps to name slider_eq_(b+1) and tag b; band 0, for example, must be
            // slider_eq_1 with tag "0".
            const LayoutElement& slider = tile[0]->children[band];
            SCOPED_TRACE(band);
            EXPECT_EQ("KVSlider", slider.tag);
            EXPECT_EQ("slider_eq_" + std::to_string(band + 1), slider.Get("name"));
            EXPECT_EQ(std::to_string(band), slider.Get("tag"));
            EXPECT_EQ("vertical", slider.Get("orientation"));
            EXPECT_EQ("-6,6", slider.Get("range"));
            EXPECT_EQ("0", slider.Get("value"));
        }
    }
}

TEST(SkinLayout, SlidersStateTheirRangeBeforeTheirValue)
{
    // A value is clamped to the limits known when it is applied, so a value before its range
    // would be clamped to the default 0..100 first.
    struct Case { const char* name; const char* range; const char* value; };
    // slider_volume expects no range attribute, because Get gives empty when it is missing, so its
    // order check is skipped by the Has guard below.
    const Case kCases[] = {
        {"slider_eq_1", "-6,6", "0"}, {"slider_eq_10", "-6,6", "0"},
        {"slider_volume", "", "0"}, {"slider_virtual_surround", "1,80", "1"},
    };
    for (const char* layout : kLayouts) {
        LayoutElement root;
        ASSERT_TRUE(LoadBuiltLayout(layout, &root));
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(layout) + " " + c.name);
            const std::vector<const LayoutElement*> found = ElementsNamed(root, c.name);
            ASSERT_EQ(1u, found.size());
            EXPECT_EQ(c.range, found[0]->Get("range"));
            EXPECT_EQ(c.value, found[0]->Get("value"));
            if (found[0]->Has("range")) {
                EXPECT_LT(IndexOf(*found[0], "range"), IndexOf(*found[0], "value"));
            }
        }
    }
}

TEST(SkinLayout, EqualiserScaleReadsPlusSixAtTheTopLikeTheSliders)
{
    // The sliders' maximum, +6, is at their top, so the scale beside them reads 6dB there.
    for (const char* layout : kLayouts) {
        SCOPED_TRACE(layout);
        LayoutElement root;
        ASSERT_TRUE(LoadBuiltLayout(layout, &root));
        const std::vector<const LayoutElement*> tile = ElementsNamed(root, "titlelayout_eq");
        ASSERT_EQ(1u, tile.size());
        // The scale must be the element immediately after the tile layout among that layout's
        // parent's children.
        const LayoutElement* scale = NextSiblingOf(root, *tile[0]);
        ASSERT_NE(nullptr, scale);
        EXPECT_EQ("TileLayout", scale->tag);
        // Three labels from top to bottom: +6, 0 and −6 dB, with the outer two pinned to the top
        // and bottom edges.
        ASSERT_EQ(3u, scale->children.size());
        EXPECT_EQ("6dB", scale->children[0].Get("text"));
        EXPECT_EQ("top", scale->children[0].Get("valign"));
        EXPECT_EQ("0dB", scale->children[1].Get("text"));
        EXPECT_EQ("-6dB", scale->children[2].Get("text"));
        EXPECT_EQ("bottom", scale->children[2].Get("valign"));
    }
}

TEST(SkinLayout, EveryImageALayoutDrawsIsInTheArchiveAndEveryArchivedImageButOneIsDrawn)
{
    const PackedSkin& skin = BuiltSkin();
    ASSERT_TRUE(skin.opened);
    std::set<std::string> drawn;
    for (const char* layout : kLayouts) {
        LayoutElement root;
        ASSERT_TRUE(LoadBuiltLayout(layout, &root));
        ForEachElement(root, [&](const LayoutElement& element, const LayoutElement*) {
            for (const auto& [name, value] : element.attributes) {
                // Skips attributes that do not hold images, and background values starting with
                // '#' (rfind at position 0 is a starts-with test), since those are colours rather
                // than descriptors.
                if (kImageAttributes.count(name) == 0 || (name == "background" && value.rfind('#', 0) == 0))
                    continue;
                const std::string file = ImageFileOf(value);
                SCOPED_TRACE(std::string(layout) + ": " + element.Describe() + " " + name + "=\"" + value + "\"");
                // An empty file means the descriptor named no file. The count check then requires
                // exactly that name among the archive entries.
                EXPECT_FALSE(file.empty());
                EXPECT_EQ(1u, skin.entries.count(file));
                drawn.insert(file);
            }
        });
    }
    std::set<std::string> archived;
    for (const SkinEntry& entry : kSkinEntries) {
        // Leaves out layouts (width 0) and the one image no layout draws. Set equality then
        // requires every other listed image to be drawn by some layout, and nothing else to be
        // drawn.
        if (entry.width != 0 && std::string(entry.name) != kUnreferencedImage)
            archived.insert(entry.name);
    }
    EXPECT_EQ(archived, drawn);
}

TEST(SkinLayout, SmallLayoutCarriesThePanelsContractValues)
{
    // Values the panel's behaviour and the window's placement depend on, beyond the names.
    struct Case { const char* name; const char* attribute; const char* value; };
    const Case kCases[] = {
        {"option_switch", "normalimage", "turn_off.png"},
        {"option_switch", "selectedimage", "turn_on.png"},
        {"option_music", "group", "mode"},
        {"option_music", "foreimage", "file='music-opened.png' dest='41,0,129,86'"},
        {"option_music", "foredisabledimage", "file='music-closed.png' dest='41,0,129,86'"},
        {"option_voice", "foredisabledimage", "file='voice-closed.png' dest='41,0,129,86'"},
        {"option_movie", "selectedimage", "hotimage.png"},
        {"option_tarsa_laptop", "enabled", "false"},
        {"option_tarsa_tent", "enabled", "false"},
        {"option_tarsa_stand", "group", "tarsa_mode"},
        {"option_tarsa_tablet", "selectedimage", "tablet-opened.png"},
        {"spectrum_music", "size", "683,185"},
        {"option_eq", "disabledimage", "unchecked_disabled.png"},
        {"option_volume", "selectedimage", "checked.png"},
        // The check box image's own size: left to share the row with the label, the option
        // would take half of it and stretch the box across.
        {"option_volume", "size", "22,22"},
        {"option_virtual_surround", "size", "22,22"},
        {"option_virtual_surround", "normalimage", "unchecked.png"},
        {"label_eq", "text", "EQ"},
        {"label_volume", "text", "Volume"},
        {"label_virtual_surround", "text", "Virtual Surround"},
        {"slider_volume", "foreimage", "horizontal_progressbar_foreground.png"},
        {"slider_virtual_surround", "thumbdisabledimage", "thumb_horizontal_progress_bar_disabled.png"},
        {"slider_eq_5", "thumbdisabledimage", "thumb_vertical_progress_bar_disabled.png"},
    };
    LayoutElement root;
    // Only the small layout is checked here.
    ASSERT_TRUE(LoadBuiltLayout(kSmallLayout, &root));
    const std::vector<std::pair<std::string, std::string>> kWindow = {
        {"size", "1000,750"}, {"caption", "0,0,0,50"}, {"minsize", "1000,750"}, {"maxsize", "1000,750"},
        {"defaulttextcolor", "#FF118BC4"}, {"disabledtextcolor", "#FF118BC4"},
    };
    // Compared as an ordered vector, so any extra, missing or reordered window attribute fails,
    // not only a wrong value.
    EXPECT_EQ(kWindow, root.attributes);
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.attribute);
        const std::vector<const LayoutElement*> found = ElementsNamed(root, c.name);
        ASSERT_EQ(1u, found.size());
        // A missing attribute reads as empty and shows up as a mismatch against the expected
        // value.
        EXPECT_EQ(c.value, found[0]->Get(c.attribute));
    }
}
