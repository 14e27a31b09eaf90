/*
 * Tests the host's lookup tables and the process-wide settings beside them: fonts found by id,
 * style or handle with a process default font as fallback, images kept in the host's own table or
 * a shared one, class defaults, window attributes, shared colours, language tokens and the skin
 * folder and archive. Each fixture test installs a counting decoder in place of the resource
 * layer's, so tests can check how often and with what arguments an image was decoded. Image
 * records handed out stay at one address through replacement, clearing and reattaching, and only
 * their contents change. TearDown empties the process-wide tables so entries do not carry over
 * into the next test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/render/portable/ColorHSL.h"
#include "framework/resources/ImageEntry.h"
#include "framework/resources/portable/ZipArchive.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewHostShared.h"
#include "support/resources/FixtureFiles.h"
#include "tests/framework/resources/SkinSettings.h"
#include "tests/framework/views/HostTestWindow.h"

using namespace DIDizozodor;
using HostTest::HostTestWindow;

namespace {

// Builds a 32-bit DIB section with every pixel set to `pixel`, or returns null if GDI cannot
// create it; for example MakeImage(3, 1, 0xFFFF0000) gives bits[0..2] all equal to that value.
std::unique_ptr<ImageEntry> MakeImage(int width, int height, uint32_t pixel)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so bits[y * width + x] is row y counted from the
    // top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    auto entry = std::make_unique<ImageEntry>();
    // The entry owns the section; `bits` points into its memory and is usable only while the
    // bitmap is alive.
    entry->bitmap.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!entry->bitmap)
        return nullptr;
    entry->bits = static_cast<uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i)
        entry->bits[i] = pixel;
    entry->width = width;
    entry->height = height;
    return entry;
}

// Stands in for the resource layer's decoder and records what it was asked.
struct DecoderLog {
    int calls = 0;
    std::wstring name;
    WORD resourceId = 0;
    std::wstring resType;
};
// Reset to a fresh log in each fixture SetUp, so `calls` counts the decodes of one test only.
DecoderLog g_decoder;

// Records its arguments and always returns a new 2x2 image of 0xFF102030, the pixel the
// colour-shift test starts from; a null resource type is logged as an empty string so tests can
// compare it with L"", and the last argument is ignored.
std::unique_ptr<ImageEntry> CountingDecoder(const wchar_t* name, WORD resourceId, const wchar_t* resType, uint32_t)
{
    ++g_decoder.calls;
    g_decoder.name = name;
    g_decoder.resourceId = resourceId;
    g_decoder.resType = resType != nullptr ? resType : L"";
    return MakeImage(2, 2, 0xFF102030);
}

class HostTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, window.Create());
        host.AttachWindow(window.Handle());
        g_decoder = DecoderLog{};
        // The decoder is static and so shared by every host; TearDown puts it back to null.
        ViewHost::SetImageDecoder(&CountingDecoder);
    }
    void TearDown() override
    {
        ViewHost::SetImageDecoder(nullptr);
        // Passing true clears the shared tables as well, which the class-defaults test shows
        // `false` leaves alone.
        host.ClearFonts(true);
        host.ClearImages(true);
        host.ClearClassDefaults(true);
    }

    ViewHost host;
    HostTestWindow window{host};
};

TEST_F(HostTablesTest, UnknownAndNegativeFontIdsGiveTheProcessDefaultFont)
{
    FontEntry* fallback = host.DefaultFontEntry();
    ASSERT_NE(nullptr, fallback);
    EXPECT_FALSE(fallback->faceName.IsBlank());
    // An unknown id and a negative one both fall back to the default entry, and so does a null
    // handle.
    EXPECT_EQ(fallback->font.get(), host.FontById(-1));
    EXPECT_EQ(fallback->font.get(), host.FontById(42));
    EXPECT_EQ(fallback, host.FontEntryById(42));
    EXPECT_EQ(fallback, host.FontEntryByHandle(nullptr));

    // Measured with the window's DC, as the font really is.
    TEXTMETRICW expected = {};
    // Selects the font into the window DC just long enough to measure it, then restores the
    // previous object so the DC is left as it was.
    HGDIOBJ previous = ::SelectObject(host.WindowDC(), fallback->font.get());
    ::GetTextMetricsW(host.WindowDC(), &expected);
    ::SelectObject(host.WindowDC(), previous);
    EXPECT_EQ(expected.tmHeight, fallback->metrics.tmHeight);
    EXPECT_EQ(expected.tmAveCharWidth, fallback->metrics.tmAveCharWidth);
}

TEST_F(HostTablesTest, FontsAreFoundByIdStyleAndHandleAndReplacedById)
{
    HFONT first = host.CreateFontEntry(1, L"Arial", 14, false, true, false);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, host.FontById(1));
    EXPECT_EQ(first, host.FontByStyle(L"Arial", 14, false, true, false));
    // Face names are matched case-sensitively, and every style flag must match as well as the
    // size.
    EXPECT_EQ(nullptr, host.FontByStyle(L"arial", 14, false, true, false));
    EXPECT_EQ(nullptr, host.FontByStyle(L"Arial", 14, false, false, false));
    FontEntry* entry = host.FontEntryByHandle(first);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(14, entry->size);
    EXPECT_TRUE(entry->underline);
    EXPECT_TRUE(entry->HasMetrics());

    LOGFONTW made = {};
    ::GetObjectW(first, sizeof(made), &made);
    // The size becomes a negative lfHeight, which GDI reads as a character height rather than a
    // cell height.
    EXPECT_EQ(-14, made.lfHeight);
    EXPECT_EQ(1, made.lfUnderline);
    EXPECT_EQ(DEFAULT_CHARSET, made.lfCharSet);

    // Reusing id 1 replaces the entry, so the old style is no longer found by style either.
    HFONT replacement = host.CreateFontEntry(1, L"Arial", 20, false, false, true);
    ASSERT_NE(nullptr, replacement);
    EXPECT_EQ(replacement, host.FontById(1));
    EXPECT_EQ(nullptr, host.FontByStyle(L"Arial", 14, false, true, false));
    EXPECT_EQ(20, host.FontEntryById(1)->size);
    // Taller characters measure taller, whatever face the system really picked.
    EXPECT_GT(host.FontEntryById(1)->metrics.tmHeight, host.FontEntryById(-1)->metrics.tmHeight - 1);
}

TEST_F(HostTablesTest, BoldAddsSevenHundredToTheStockWeightHeldAtTheTopOfTheRange)
{
    struct Case {
        int32_t stock;
        int32_t bold;
    };
    // Stock weight plus 700, capped at 1000: 300 gives exactly 1000, while 400 would give 1100 and
    // is held at 1000.
    const Case kCases[] = {{0, 700}, {100, 800}, {300, 1000}, {400, 1000}, {700, 1000}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stock);
        EXPECT_EQ(c.bold, BoldWeightFor(c.stock));
    }
    LOGFONTW stock = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    HFONT bold = host.CreateFontEntry(2, L"Tahoma", 12, true, false, false);
    ASSERT_NE(nullptr, bold);
    LOGFONTW made = {};
    ::GetObjectW(bold, sizeof(made), &made);
    // The bold weight is taken from the stock GUI font's weight rather than from a fixed normal
    // weight.
    EXPECT_EQ(BoldWeightFor(stock.lfWeight), made.lfWeight);
    EXPECT_LE(made.lfWeight, 1000);
}

TEST_F(HostTablesTest, SharedFontsAreSeenByEveryHostAfterItsOwn)
{
    ViewHost other;
    // The trailing true puts the font in the shared table: `other` sees it until its own id 5
    // shadows it, while `host` keeps seeing the shared one.
    HFONT shared = host.CreateFontEntry(5, L"Arial", 11, false, false, false, true);
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(shared, other.FontById(5));
    HFONT own = other.CreateFontEntry(5, L"Arial", 13, false, false, false);
    EXPECT_EQ(own, other.FontById(5));
    EXPECT_EQ(shared, host.FontById(5));

    // While shared mode is on, a plain creation goes to the shared table just as the explicit flag
    // does.
    host.SetResourcesShared(true);
    HFONT viaMode = host.CreateFontEntry(6, L"Arial", 9, false, false, false);
    host.SetResourcesShared(false);
    EXPECT_EQ(viaMode, other.FontById(6));
}

TEST_F(HostTablesTest, TheHostsOwnDefaultFontTakesOverFromTheProcessDefault)
{
    FontEntry* processDefault = host.DefaultFontEntry();
    // The replacement belongs to this host alone: FontById(-1) now returns it, while a new host
    // still gets the process default.
    host.ReplaceDefaultFont(L"Arial", 18, false, false, false);
    FontEntry* own = host.DefaultFontEntry();
    EXPECT_NE(processDefault, own);
    EXPECT_TRUE(own->faceName.SameAs(L"Arial"));
    EXPECT_TRUE(own->HasMetrics());
    EXPECT_EQ(own->font.get(), host.FontById(-1));
    ViewHost other;
    EXPECT_EQ(processDefault, other.DefaultFontEntry());
}

TEST_F(HostTablesTest, ImagesEnterTheHostsTableOrTheSharedOne)
{
    ImageEntry* own = host.AddImageEntry(L"own.png", MakeImage(2, 2, 0xFF0000FF));
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(own, host.ImageByName(L"own.png"));
    ViewHost other;
    EXPECT_EQ(nullptr, other.ImageByName(L"own.png"));
    ImageEntry* shared = host.AddImageEntry(L"shared.png", MakeImage(2, 2, 0xFF00FF00), true);
    EXPECT_EQ(shared, other.ImageByName(L"shared.png"));
    // An empty name or a null image is refused and returns null.
    EXPECT_EQ(nullptr, host.AddImageEntry(L"", MakeImage(1, 1, 0)));
    EXPECT_EQ(nullptr, host.AddImageEntry(L"none.png", nullptr));
}

TEST_F(HostTablesTest, ReplacingAnImageKeepsTheRecordDescriptorsBorrow)
{
    ImageEntry* borrowed = host.AddImageEntry(L"button.png", MakeImage(2, 2, 0xFF0000FF));
    ASSERT_NE(nullptr, borrowed);
    // Adding under the same name refills the same record, so pointers taken earlier see the new
    // 3x1 image.
    ImageEntry* replaced = host.AddImageEntry(L"button.png", MakeImage(3, 1, 0xFFFF0000));
    EXPECT_EQ(borrowed, replaced);
    EXPECT_EQ(3, borrowed->width);
    EXPECT_EQ(1, borrowed->height);
    ASSERT_NE(nullptr, borrowed->bits);
    EXPECT_EQ(0xFFFF0000u, borrowed->bits[2]);
    BITMAP info = {};
    ASSERT_NE(0, ::GetObjectW(borrowed->bitmap.get(), sizeof(info), &info));
    EXPECT_EQ(3, info.bmWidth);
}

TEST_F(HostTablesTest, ClearingImagesKeepsTheRecordsDescriptorsBorrow)
{
    // Runs the same checks against the host's own table and then the shared one.
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared);
        const wchar_t* name = shared ? L"shared_button.png" : L"button.png";
        ImageEntry* borrowed = host.AddImageEntry(name, MakeImage(2, 2, 0xFF0000FF), shared);
        ASSERT_NE(nullptr, borrowed);
        host.ClearImages(shared);
        EXPECT_EQ(nullptr, host.ImageByName(name));
        // Still a record to read, with nothing to draw.
        EXPECT_FALSE(borrowed->bitmap);
        EXPECT_EQ(nullptr, borrowed->bits);

        // The same name loaded again fills the record the borrowers hold.
        ImageEntry* reloaded = host.AddImageEntry(name, MakeImage(3, 1, 0xFFFF0000), shared);
        EXPECT_EQ(borrowed, reloaded);
        EXPECT_EQ(reloaded, host.ImageByName(name));
        ASSERT_NE(nullptr, borrowed->bits);
        EXPECT_EQ(0xFFFF0000u, borrowed->bits[2]);
        EXPECT_EQ(3, borrowed->width);
    }
}

TEST_F(HostTablesTest, AttachingTheWindowAgainKeepsBorrowedImageRecords)
{
    // The first load decodes once; attaching the window again empties the table and the record's
    // bits, and the next load decodes a second time into the same record.
    ImageEntry* borrowed = host.ImageByNameOrLoad(L"images/button.png");
    ASSERT_NE(nullptr, borrowed);
    host.AttachWindow(window.Handle());
    EXPECT_EQ(nullptr, host.ImageByName(L"images/button.png"));
    EXPECT_EQ(nullptr, borrowed->bits);
    EXPECT_EQ(borrowed, host.ImageByNameOrLoad(L"images/button.png"));
    EXPECT_EQ(2, g_decoder.calls);
    EXPECT_NE(nullptr, borrowed->bits);
}

TEST_F(HostTablesTest, NewImagesJoinTheColorShiftInForce)
{
    // The shift settings are process-wide and read when an image loads; they are switched off
    // again before the assertions, so a failed assertion does not leave them on for later tests.
    ViewHostShared& shared = HostShared();
    shared.hslShiftOn = true;
    shared.hslHue = 60;
    // The last argument marks the image as adjustable: it keeps the decoded pixels in
    // unshiftedBits and has its bits shifted, while the fixed image keeps its decoded value.
    ImageEntry* adjustable = host.LoadImageEntry(L"adjustable.png", nullptr, 0, true);
    ImageEntry* fixed = host.LoadImageEntry(L"fixed.png", nullptr, 0, false);
    shared.hslShiftOn = false;
    shared.hslHue = 180;

    ASSERT_NE(nullptr, adjustable);
    ASSERT_TRUE(adjustable->unshiftedBits);
    EXPECT_EQ(0xFF102030u, adjustable->unshiftedBits[0]);
    const uint32_t shifted = ShiftColorHSL(0xFF102030, 60, 100, 100);
    EXPECT_NE(0xFF102030u, shifted);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shifted, adjustable->bits[i]);
    ASSERT_NE(nullptr, fixed);
    EXPECT_EQ(0xFF102030u, fixed->bits[0]);
}

TEST_F(HostTablesTest, ImageByNameOrLoadDecodesOnce)
{
    // The second call finds the name in the table and does not decode; a file path is passed on as
    // the name, with no resource type.
    ImageEntry* first = host.ImageByNameOrLoad(L"images/noise.png");
    ASSERT_NE(nullptr, first);
    ImageEntry* second = host.ImageByNameOrLoad(L"images/noise.png");
    EXPECT_EQ(first, second);
    EXPECT_EQ(1, g_decoder.calls);
    EXPECT_EQ(L"images/noise.png", g_decoder.name);
    EXPECT_EQ(L"", g_decoder.resType);
}

TEST_F(HostTablesTest, ResourceImagesNeedANameStartingWithADigit)
{
    // A name that does not start with a digit, an empty name and a null name are all refused
    // before the decoder is called.
    EXPECT_EQ(nullptr, host.LoadImageEntry(L"logo", L"PNG"));
    EXPECT_EQ(nullptr, host.LoadImageEntry(L"", nullptr));
    EXPECT_EQ(nullptr, host.LoadImageEntry(nullptr, nullptr));
    EXPECT_EQ(0, g_decoder.calls);

    // The leading digits of "131.png" give resource id 131; the type and mask colour are kept on
    // the entry, and with no shift in force the unshifted copy equals the bits.
    ImageEntry* entry = host.LoadImageEntry(L"131.png", L"PNG", 0xFFFF00FF, true);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(131, g_decoder.resourceId);
    EXPECT_EQ(L"PNG", g_decoder.resType);
    EXPECT_TRUE(entry->resType.SameAs(L"PNG"));
    EXPECT_EQ(0xFFFF00FFu, entry->maskColor);
    ASSERT_TRUE(entry->unshiftedBits);
    EXPECT_EQ(0, std::memcmp(entry->unshiftedBits.get(), entry->bits, 4 * sizeof(uint32_t)));

    // The id is cut to 16 bits.
    ASSERT_NE(nullptr, host.LoadImageEntry(L"65537", L"PNG"));
    EXPECT_EQ(1, g_decoder.resourceId);
}

TEST_F(HostTablesTest, ClassDefaultsAreReplacedAndLookedUpOwnFirst)
{
    host.SetClassDefaults(L"Button", L"textcolor=\"#FF000000\"");
    // A second set for the same class replaces the first value.
    host.SetClassDefaults(L"Button", L"textcolor=\"#FFFFFFFF\"");
    EXPECT_STREQ(L"textcolor=\"#FFFFFFFF\"", host.ClassDefaults(L"Button"));
    host.SetClassDefaults(L"Label", L"font=\"1\"", true);
    ViewHost other;
    EXPECT_STREQ(L"font=\"1\"", other.ClassDefaults(L"Label"));
    EXPECT_EQ(nullptr, other.ClassDefaults(L"Button"));
    // Layout tags are matched ignoring case, and so are the defaults of their classes.
    EXPECT_STREQ(L"textcolor=\"#FFFFFFFF\"", host.ClassDefaults(L"button"));
    EXPECT_STREQ(L"font=\"1\"", other.ClassDefaults(L"LABEL"));
    // Clearing with false removes only the host's own defaults, so the shared Label entry is still
    // found.
    host.ClearClassDefaults(false);
    EXPECT_EQ(nullptr, host.ClassDefaults(L"Button"));
    EXPECT_STREQ(L"font=\"1\"", host.ClassDefaults(L"Label"));
}

TEST_F(HostTablesTest, TheFirstValueOfAWindowAttributeStays)
{
    // The second value for "theme" is ignored, an empty value is not stored, and an empty name is
    // dropped.
    host.SetWindowCustomAttribute(L"theme", L"dark");
    host.SetWindowCustomAttribute(L"theme", L"light");
    host.SetWindowCustomAttribute(L"empty", L"");
    host.SetWindowCustomAttribute(L"", L"value");
    EXPECT_STREQ(L"dark", host.WindowCustomAttribute(L"theme"));
    EXPECT_EQ(nullptr, host.WindowCustomAttribute(L"empty"));
    // Attaching a window again clears the attributes.
    host.AttachWindow(window.Handle());
    EXPECT_EQ(nullptr, host.WindowCustomAttribute(L"theme"));
}

TEST_F(HostTablesTest, ASharedColorReachesOnlyHostsThatKeptTheProcessColor)
{
    const uint32_t original = host.HostTextColor();
    ViewHost overriding;
    overriding.SetHostTextColor(0xFF123456);
    // With true the colour becomes the process colour, reaching this host and hosts created later
    // but not `overriding`, which set its own.
    host.SetHostTextColor(0xFF00FF00, true);
    EXPECT_EQ(0xFF00FF00u, host.HostTextColor());
    EXPECT_EQ(0xFF123456u, overriding.HostTextColor());
    ViewHost later;
    EXPECT_EQ(0xFF00FF00u, later.HostTextColor());
    host.SetHostTextColor(original, true);
    EXPECT_EQ(original, host.HostTextColor());
    // The remaining colours are checked against their fixed starting values.
    EXPECT_EQ(0xFFA7A6AAu, host.HostDisabledColor());
    EXPECT_EQ(0xFF0000FFu, host.HostLinkColor());
    EXPECT_EQ(0xFFD3215Fu, host.HostLinkHoverColor());
    EXPECT_EQ(0xFFBAE4FFu, host.HostSelectedBkColor());
}

TEST_F(HostTablesTest, SetStartSizeResizesTheWindowWhileNoTreeIsAttached)
{
    // With no tree attached, the start size resizes the window's outer rectangle at once and is
    // also recorded.
    host.SetStartSize(260, 180);
    RECT rect = {};
    ::GetWindowRect(window.Handle(), &rect);
    EXPECT_EQ(260, rect.right - rect.left);
    EXPECT_EQ(180, rect.bottom - rect.top);
    EXPECT_EQ(260, host.StartSize().cx);
}

TEST(LanguageTokens, EachTokenExpandsOnceAndUnknownOrMalformedOnesStay)
{
    // The language table is static and shared by every host, so these strings outlive the test.
    ViewHost::SetLanguageString(12, L"Volume");
    ViewHost::SetLanguageString(0, L"zero");
    ViewHost::SetLanguageString(7, L"<%{7}>");
    ViewHost::SetLanguageString(8, L"%{12}");
    struct Case {
        const wchar_t* text;
        const wchar_t* expanded;
    };
    // Traces: "%%{12}" keeps the first % and expands the rest to "%Volume"; "%{}" reads as id 0;
    // the text of id 7 is inserted once and not scanned again, so there is no recursion;
    // 4294967308 is 2^32 + 12, and it stays unexpanded instead of wrapping round to 12.
    const Case kCases[] = {
        {L"%{12} and %{12}", L"Volume and Volume"},
        {L"%{12", L"%{12"},
        {L"%{12x}", L"%{12x}"},
        {L"100% sure", L"100% sure"},
        {L"%%{12}", L"%Volume"},
        {L"%{99}", L"%{99}"},
        {L"%{}", L"zero"},
        {L"a%{7}b%{7}", L"a<%{7}>b<%{7}>"},
        {L"%{8}", L"%{12}"},
        {L"%{99999999999999999999}", L"%{99999999999999999999}"},
        {L"%{4294967308}", L"%{4294967308}"},
        {L"", L""},
        {L"%", L"%"},
    };
    for (const Case& c : kCases) {
        // Identifies the failing case by the address of its text.
        SCOPED_TRACE(testing::Message() << static_cast<const void*>(c.text));
        UIString text(c.text);
        ViewHost::ExpandLanguageTokens(text);
        EXPECT_STREQ(c.expanded, text.Text());
    }
    // Setting id 12 again replaces its text, including characters outside ASCII; an id never set
    // gives null.
    ViewHost::SetLanguageString(12, L"Lautst\u00e4rke");
    EXPECT_STREQ(L"Lautst\u00e4rke", ViewHost::LanguageString(12));
    EXPECT_EQ(nullptr, ViewHost::LanguageString(13));
}

// The skin location is process-wide: each of these puts it back through a scope, also when
// an assertion fails.
TEST(SkinSettings, TheFolderEndsInASeparator)
{
    // The scope puts the process-wide skin settings back when it ends.
    RenderTest::SkinSettingsScope restore;
    struct Case {
        const wchar_t* given;
        const wchar_t* stored;
    };
    // A separator is added only when the path lacks one, a trailing forward slash counts as one,
    // and an empty folder stays empty.
    const Case kCases[] = {
        {L"C:\\skins", L"C:\\skins\\"}, {L"C:\\skins\\", L"C:\\skins\\"}, {L"skins/", L"skins/"}, {L"", L""},
    };
    for (const Case& c : kCases) {
        ViewHost::SetSkinFolder(c.given);
        EXPECT_STREQ(c.stored, ViewHost::SkinFolder());
    }
    const UIString folder = ViewHost::ModuleFolder();
    ASSERT_FALSE(folder.IsBlank());
    EXPECT_EQ(L'\\', folder.CharAt(folder.CharCount() - 1));
}

TEST(SkinSettings, AnArchiveInMemoryIsOpenedWithTheSettingsAsTheyStartOut)
{
    RenderTest::SkinSettingsScope restore;
    // The skin inside the executable reaches the framework only this way; with the archive
    // not kept open every start would fail to find its layout.
    EXPECT_TRUE(ViewHost::IsSkinZipCached());
    const std::vector<uint8_t> bytes = RenderTest::ReadFileBytes(RenderTest::TestSkinArchivePath());
    ASSERT_FALSE(bytes.empty());
    // Opening from memory reports "membuffer" as the archive's name.
    ViewHost::SetSkinZipData(bytes.data(), bytes.size());
    EXPECT_STREQ(L"membuffer", ViewHost::SkinZipName());
    ZipArchive* archive = ViewHost::SkinZipHandle();
    ASSERT_NE(nullptr, archive);
    int index = -1;
    EXPECT_EQ(kZipOk, archive->FindEntry("LAYOUT_TEST.XML", true, &index, nullptr));

    // The same block again keeps the open archive.
    ViewHost::SetSkinZipData(bytes.data(), bytes.size());
    EXPECT_EQ(archive, ViewHost::SkinZipHandle());

    // A copy in another block replaces it: the first block may be freed after this.
    std::vector<uint8_t> copy = bytes;
    // Another block is opened afresh, and SkinZipData then reports the new address and length.
    ViewHost::SetSkinZipData(copy.data(), copy.size());
    ASSERT_NE(nullptr, ViewHost::SkinZipHandle());
    size_t length = 0;
    EXPECT_EQ(copy.data(), ViewHost::SkinZipData(&length));
    EXPECT_EQ(copy.size(), length);

    // An empty name closes the archive.
    ViewHost::SetSkinZip(L"", true);
    EXPECT_EQ(nullptr, ViewHost::SkinZipHandle());
}

TEST(SkinSettings, AnArchiveFileIsKeptOpenWhenCached)
{
    RenderTest::SkinSettingsScope restore;
    const std::string path = RenderTest::TestSkinArchivePath();
    // Splits the path into a folder that keeps its trailing separator and a bare file name.
    const size_t slash = path.find_last_of("/\\");
    ViewHost::SetSkinFolder(RenderTest::Widen(path.substr(0, slash + 1)).c_str());
    ViewHost::SetSkinZip(RenderTest::Widen(path.substr(slash + 1)).c_str(), true);
    EXPECT_NE(nullptr, ViewHost::SkinZipHandle());
    // Setting the same archive without caching closes the handle and clears the cached flag.
    ViewHost::SetSkinZip(RenderTest::Widen(path.substr(slash + 1)).c_str(), false);
    EXPECT_EQ(nullptr, ViewHost::SkinZipHandle());
    EXPECT_FALSE(ViewHost::IsSkinZipCached());
}

} // namespace
