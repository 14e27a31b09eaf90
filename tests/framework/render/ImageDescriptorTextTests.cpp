/*
 * Tests ParseImageDescriptorText, which reads a descriptor either as a bare image name, taken as
 * the whole text verbatim, or as key='value' items separated by spaces. Unset fields keep their
 * defaults: a fade of 255, a zero dest and not fromResource. Rectangle values are read by
 * ParseRectText, which takes up to four signed numbers from a bounded range.
 */
#include "framework/render/portable/ImageDescriptorText.h"

#include <gtest/gtest.h>

#include <string>

namespace DIDizozodor {
namespace {

ImageDescriptorFields Parse(const wchar_t* text)
{
    ImageDescriptorFields fields;
    ParseImageDescriptorText(text, &fields);
    return fields;
}

TEST(ImageDescriptorText, BareNameIsTheWholeText)
{
    // None of these starts with a key='value' item, so each whole text, spaces and quotes
    // included, becomes the name, and the later fade='3' is not read.
    const wchar_t* kTexts[] = {L"bg.png", L"images/my image.png", L"a=b.png", L"x.png fade='3'"};
    for (const wchar_t* text : kTexts) {
        SCOPED_TRACE(testing::Message() << text);
        const ImageDescriptorFields fields = Parse(text);
        EXPECT_STREQ(text, fields.imageName.Text());
        EXPECT_FALSE(fields.fromResource);
        EXPECT_EQ(255, fields.fade);
        EXPECT_TRUE(fields.dest.IsZero());
    }
    EXPECT_STREQ(L"", Parse(nullptr).imageName.Text());
    EXPECT_STREQ(L"", Parse(L"").imageName.Text());
}

TEST(ImageDescriptorText, EveryKey)
{
    // All keys in one text; fromResource stays false because file, not res, supplies the name.
    const ImageDescriptorFields fields = Parse(
        L"file='music-opened.png' dest='41,0,129,86' source='1,2,3,4' corner='4,5,6,7' mask='#FFFF00FF' "
        L"fade='200' hole='true' xtiled='true' ytiled='true' hsl='true'");
    EXPECT_STREQ(L"music-opened.png", fields.imageName.Text());
    EXPECT_EQ((PixelRect{41, 0, 129, 86}), fields.dest);
    EXPECT_EQ((PixelRect{1, 2, 3, 4}), fields.source);
    EXPECT_EQ((PixelRect{4, 5, 6, 7}), fields.corner);
    EXPECT_EQ(0xFFFF00FFu, fields.maskColor);
    EXPECT_EQ(200, fields.fade);
    EXPECT_TRUE(fields.hole);
    EXPECT_TRUE(fields.tileX);
    EXPECT_TRUE(fields.tileY);
    EXPECT_TRUE(fields.hslAdjustable);
    EXPECT_FALSE(fields.fromResource);

    // scale9 is corner by another name; the last one wins.
    EXPECT_EQ((PixelRect{9, 9, 9, 9}), Parse(L"file='a.png' corner='1,1,1,1' scale9='9,9,9,9'").corner);
    EXPECT_EQ((PixelRect{1, 1, 1, 1}), Parse(L"file='a.png' scale9='9,9,9,9' corner='1,1,1,1'").corner);
    // Booleans need the exact text "true"; unknown and differently cased keys are ignored.
    const ImageDescriptorFields others = Parse(L"file='a.png' hole='TRUE' xtiled='1' FADE='3' size='2'");
    EXPECT_FALSE(others.hole);
    EXPECT_FALSE(others.tileX);
    EXPECT_EQ(255, others.fade);
}

TEST(ImageDescriptorText, ResourceNeedsResAndTakesRestype)
{
    // res supplies the name and marks the image as a resource; restype is kept as given.
    const ImageDescriptorFields resource = Parse(L"res='132' restype='PNG'");
    EXPECT_STREQ(L"132", resource.imageName.Text());
    EXPECT_TRUE(resource.fromResource);
    EXPECT_STREQ(L"PNG", resource.resType.Text());

    const ImageDescriptorFields file = Parse(L"restype='PNG' file='a.png'");
    EXPECT_STREQ(L"a.png", file.imageName.Text());
    EXPECT_FALSE(file.fromResource);
}

TEST(ImageDescriptorText, SeparatorsAndMalformedItems)
{
    struct Case { const wchar_t* text; int fade; const wchar_t* name; };
    // Only spaces separate items: a tab or a comma ends the list, though blanks, even a tab, may
    // sit around '='. An empty file value leaves no name, so the whole text becomes the name while
    // fade is still read. fade keeps only its low 8 bits: 300 gives 44, -1 gives 255, and 256
    // gives 0.
    const Case kCases[] = {
        {L"file='a.png'  fade='128'", 128, L"a.png"},          // two spaces are fine
        {L"file='a.png'\tfade='128'", 255, L"a.png"},          // a tab ends the list
        {L"file='a.png' fade=128", 255, L"a.png"},             // no quotes: ignored
        {L"file='a.png',fade='128'", 255, L"a.png"},
        {L"file = 'a.png' fade =\t'7'", 7, L"a.png"},         // blanks around '='
        {L"file='a.png' fade='", 255, L"a.png"},               // unterminated value
        {L"file='' fade='9'", 9, L"file='' fade='9'"},         // an empty value is skipped
        {L"file='a.png' ", 255, L"a.png"},                     // trailing space
        {L"fade='300' file='b.png'", 44, L"b.png"},            // modulo 256
        {L"fade='-1' file='b.png'", 255, L"b.png"},
        {L"fade='256' file='b.png'", 0, L"b.png"},
        {L"file='x''", 255, L"x"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        const ImageDescriptorFields fields = Parse(c.text);
        EXPECT_EQ(c.fade, fields.fade);
        EXPECT_STREQ(c.name, fields.imageName.Text());
    }
}

TEST(ImageDescriptorText, RectanglesReadFourSignedNumbers)
{
    struct Case { const wchar_t* text; PixelRect rect; };
    // Missing numbers read as 0, and an empty field between commas takes a slot as 0. Any
    // non-digit may separate numbers, values clamp to the int32 range, and numbers after the
    // fourth are ignored.
    const Case kCases[] = {
        {L"1,2,3,4", {1, 2, 3, 4}},
        {L"-1,-2,+3,4", {-1, -2, 3, 4}},
        {L"1,2", {1, 2, 0, 0}},
        {L"1,,3,4", {1, 0, 3, 4}},
        {L"1;2 3x4", {1, 2, 3, 4}},
        {L" 5, 6, 7, 8", {5, 6, 7, 8}},
        {L"", {0, 0, 0, 0}},
        {L"abc", {0, 0, 0, 0}},
        {L"99999999999,-99999999999,1,2", {INT32_MAX, INT32_MIN, 1, 2}},
        {L"1,2,3,4,5,6", {1, 2, 3, 4}},
        {L"1,", {1, 0, 0, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text);
        const std::wstring text = c.text;
        EXPECT_EQ(c.rect, ParseRectText(text.data(), text.data() + text.size()));
    }
    // Reading stops at the value's end even when digits follow it.
    const wchar_t text[] = L"12,34'56";
    // The end pointer at text + 4 covers only "12,3", so the second number is cut to 3 and the
    // rest reads as 0.
    EXPECT_EQ((PixelRect{12, 3, 0, 0}), ParseRectText(text, text + 4));
}

} // namespace
} // namespace DIDizozodor
