/*
 * Loads skin files from each place a skin can be: a plain folder, an archive on disk that is
 * either kept open or reopened for each load, and an archive block in memory. Each test sets the
 * process-wide skin location through ModuleContext and loads with LoadSkinFile or
 * ReadSkinSourceFile. It then checks the document's root tag, or the bytes against the fixture
 * files. The SkinSettingsScope member resets that shared location around each test and keeps the
 * temporary files and the memory block alive. Failures are checked by the fixed message left in
 * the document, and archive names by their code-page conversion and case folding.
 */
#include "framework/resources/SkinSource.h"

#include "framework/markup/MarkupDocument.h"
#include "framework/resources/ResourceBytes.h"
#include "framework/resources/portable/ZipArchive.h"
#include "framework/views/ViewHost.h"
#include "support/resources/FixtureFiles.h"
#include "support/resources/TestArchive.h"
#include "tests/framework/resources/SkinSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// A layout of exactly `size` bytes.
std::vector<uint8_t> LayoutOfSize(size_t size)
{
    // The two tags take 17 bytes together (8 + 9), so a size of 20 gives three x characters; sizes
    // below 17 do not fit the tags.
    std::string text = "<Window>" + std::string(size - 17, 'x') + "</Window>";
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::vector<uint8_t> FixtureLayout()
{
    return ReadFileBytes(FixturePath("skin/layout_test.xml"));
}

// Answers an empty name when the document has no root, so a failed load never compares equal to
// Window.
std::wstring RootName(MarkupDocument& document)
{
    const MarkupNode root = document.RootElement();
    return root.Exists() ? std::wstring(root.TagName()) : std::wstring();
}

// Entries for the size and failure cases of an archive.
std::vector<uint8_t> EdgeArchive()
{
    // The archive holds two deflated layouts on either side of the cap, an empty stored entry and
    // stored noise. Because the noise is stored, only its CRC can show the damage.
    SkinPacker::ZipWriter writer;
    const std::vector<uint8_t> exact = LayoutOfSize(kMaxSkinFileBytes);
    const std::vector<uint8_t> over = LayoutOfSize(kMaxSkinFileBytes + 1);
    const std::string broken = SampleNoise(500);
    writer.Add("exact.xml", exact.data(), exact.size(), SkinPacker::ZipWriter::Method::kDeflated);
    writer.Add("over.xml", over.data(), over.size(), SkinPacker::ZipWriter::Method::kDeflated);
    writer.Add("empty.xml", "", 0, SkinPacker::ZipWriter::Method::kStored);
    writer.Add("broken.xml", broken.data(), broken.size(), SkinPacker::ZipWriter::Method::kStored);
    TestArchive archive{writer.Finish()};
    // Index 3 is broken.xml, the fourth entry added.
    archive.bytes[archive.Data(3) + 10] ^= 0x55;  // the CRC-32 no longer matches
    return archive.bytes;
}

// The scope is declared before the document, so it is destroyed after it. It resets the skin
// location both before and after each test.
class SkinSourceTest : public ::testing::Test {
protected:
    SkinSettingsScope skin;
    MarkupDocument document;
};

} // namespace

TEST_F(SkinSourceTest, LoadsFromTheSkinFolder)
{
    ModuleContext::SetSkinFolder(WinePath(FixturePath("skin")).c_str());
    // Streaming the document's last error makes a failed load show its reason.
    ASSERT_TRUE(LoadSkinFile(document, L"layout_test.xml", MarkupEncoding::Utf8)) << document.LastErrorMessage();
    EXPECT_EQ(L"Window", RootName(document));

    std::vector<uint8_t> bytes;
    // Images are held to their own cap. A backslash in the name works as a path separator inside
    // the folder.
    ASSERT_EQ(SkinReadResult::kOk, ReadSkinSourceFile(L"images\\button.png", kMaxImageFileBytes, &bytes));
    EXPECT_EQ(ReadFileBytes(FixturePath("skin/images/button.png")), bytes);
}

TEST_F(SkinSourceTest, SkinFolderFilesAreHeldToTheSizeLimit)
{
    skin.WriteFile(L"exact.xml", LayoutOfSize(kMaxSkinFileBytes));
    skin.WriteFile(L"over.xml", LayoutOfSize(kMaxSkinFileBytes + 1));
    skin.WriteFile(L"empty.xml", {});
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());

    EXPECT_TRUE(LoadSkinFile(document, L"exact.xml", MarkupEncoding::Utf8)) << document.LastErrorMessage();
    EXPECT_EQ(L"Window", RootName(document));

    struct Case { const wchar_t* name; const wchar_t* message; };
    const Case kCases[] = {
        {L"over.xml", L"File too large"},
        {L"empty.xml", L"File is empty"},
        {L"missing.xml", L"Error opening file"},
        {L"", L"Error opening file"},
    };
    for (const Case& c : kCases) {
        // Each case is traced by the address of its name, which also tells the empty name apart.
        SCOPED_TRACE(testing::Message() << static_cast<const void*>(c.name));
        // Each failure clears what the document held before.
        ASSERT_TRUE(LoadSkinFile(document, L"exact.xml", MarkupEncoding::Utf8));
        EXPECT_FALSE(LoadSkinFile(document, c.name, MarkupEncoding::Utf8));
        EXPECT_STREQ(c.message, document.LastErrorMessage());
        // A file that could not be read leaves no error location.
        EXPECT_STREQ(L"", document.LastErrorLocation());
        EXPECT_FALSE(document.RootElement().Exists());
        EXPECT_EQ(0u, document.ElementCount());
    }
}

TEST_F(SkinSourceTest, LoadsFromTheArchiveOnDiskKeptOpenOrNot)
{
    ModuleContext::SetSkinFolder(TestSkinArchiveFolder().c_str());
    for (const bool keptOpen : {true, false}) {
        SCOPED_TRACE(keptOpen);
        ModuleContext::SetSkinZip(L"test_skin.zip", keptOpen);
        // A kept-open archive is already held by KeptSkinArchive right after it is set. An archive
        // opened per load is not held.
        EXPECT_EQ(keptOpen, KeptSkinArchive() != nullptr);
        // Names are found ignoring case, and a backslash finds an entry stored with a slash.
        ASSERT_TRUE(LoadSkinFile(document, L"LAYOUT_TEST.XML", MarkupEncoding::Utf8)) << document.LastErrorMessage();
        EXPECT_EQ(L"Window", RootName(document));
        std::vector<uint8_t> bytes;
        ASSERT_EQ(SkinReadResult::kOk, ReadSkinSourceFile(L"Images\\Button.png", kMaxImageFileBytes, &bytes));
        EXPECT_EQ(ReadFileBytes(FixturePath("skin/images/button.png")), bytes);

        // A name that is absent from the archive gets the archive's own message, not the folder
        // one.
        EXPECT_FALSE(LoadSkinFile(document, L"missing.xml", MarkupEncoding::Utf8));
        EXPECT_STREQ(L"Could not find ziped file", document.LastErrorMessage());
    }
}

TEST_F(SkinSourceTest, AnArchiveThatCannotBeOpenedSaysSo)
{
    skin.WriteFile(L"not_a_zip.zip", FixtureLayout());
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    // A missing archive and a file that is not a zip give the same message, whether the archive is
    // kept open or not.
    for (const wchar_t* zipName : {L"missing.zip", L"not_a_zip.zip"}) {
        for (const bool keptOpen : {true, false}) {
            ModuleContext::SetSkinZip(zipName, keptOpen);
            EXPECT_FALSE(LoadSkinFile(document, L"layout_test.xml", MarkupEncoding::Utf8));
            EXPECT_STREQ(L"Error opening zip file", document.LastErrorMessage());
        }
    }
}

TEST_F(SkinSourceTest, TheEmbeddedArchiveServesFromMemoryKeptOpenOrNot)
{
    for (const bool keptOpen : {true, false}) {
        SCOPED_TRACE(keptOpen);
        skin.UseArchiveInMemory(EmbeddedSkin(), keptOpen);
        // Handing over the block names the skin archive membuffer, whatever name was set before.
        EXPECT_STREQ(L"membuffer", ModuleContext::SkinZipName());
        EXPECT_EQ(keptOpen, KeptSkinArchive() != nullptr);
        ASSERT_TRUE(LoadSkinFile(document, L"layout_test.xml", MarkupEncoding::Utf8)) << document.LastErrorMessage();
        EXPECT_EQ(L"Window", RootName(document));
        // Reading the same file again gives the same document.
        ASSERT_TRUE(LoadSkinFile(document, L"layout_test.xml", MarkupEncoding::Utf8));
        EXPECT_EQ(L"Window", RootName(document));
    }
}

TEST_F(SkinSourceTest, ArchiveEntriesAreHeldToTheSizeLimitAndChecked)
{
    skin.UseArchiveInMemory(EdgeArchive(), true);
    ASSERT_NE(nullptr, KeptSkinArchive());
    EXPECT_TRUE(LoadSkinFile(document, L"exact.xml", MarkupEncoding::Utf8)) << document.LastErrorMessage();
    EXPECT_EQ(L"Window", RootName(document));

    struct Case { const wchar_t* name; const wchar_t* message; };
    const Case kCases[] = {
        {L"over.xml", L"File too large"},
        {L"empty.xml", L"File is empty"},
        {L"broken.xml", L"Could not unzip file"},
        {L"absent.xml", L"Could not find ziped file"},
    };
    for (const Case& c : kCases) {
        // Every failed entry leaves the document without a root, whatever the cause.
        EXPECT_FALSE(LoadSkinFile(document, c.name, MarkupEncoding::Utf8));
        EXPECT_STREQ(c.message, document.LastErrorMessage());
        EXPECT_FALSE(document.RootElement().Exists());
    }
}

TEST_F(SkinSourceTest, ParseErrorsOfALoadedFileAreTheMarkupReadersOwn)
{
    const std::string mismatched = "<Window></Dialog>";
    skin.WriteFile(L"mismatched.xml", std::vector<uint8_t>(mismatched.begin(), mismatched.end()));
    ModuleContext::SetSkinFolder(skin.TempFolder().c_str());
    // The file reads fine but its closing tag does not match, so the message must come from the
    // markup reader and must not be the read-failure text.
    EXPECT_FALSE(LoadSkinFile(document, L"mismatched.xml", MarkupEncoding::Utf8));
    EXPECT_STRNE(L"", document.LastErrorMessage());
    EXPECT_STRNE(L"Could not read file", document.LastErrorMessage());
}

TEST(ArchiveEntryNames, WideNamesBecomeTheCodePagesBytesOrAreNotFound)
{
    std::string bytes;
    // ASCII names pass through unchanged as bytes.
    ASSERT_TRUE(ToArchiveEntryName(L"images/button.png", &bytes));
    EXPECT_EQ("images/button.png", bytes);
    // Empty and null names are refused rather than converted.
    EXPECT_FALSE(ToArchiveEntryName(L"", &bytes));
    EXPECT_FALSE(ToArchiveEntryName(nullptr, &bytes));
    // Names of 256 bytes or more never match a stored name.
    EXPECT_TRUE(ToArchiveEntryName(std::wstring(255, L'a').c_str(), &bytes));
    // The limit is counted in converted bytes: 255 single-byte characters pass and 256 fail.
    EXPECT_FALSE(ToArchiveEntryName(std::wstring(256, L'a').c_str(), &bytes));
    EXPECT_FALSE(ToArchiveEntryName(std::wstring(5000, L'a').c_str(), &bytes));

    // The rest relies on code page 1252, where U+00E9 becomes the single byte 0xE9.
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the remaining cases are written for code page 1252";
    ASSERT_TRUE(ToArchiveEntryName(L"caf\u00E9.xml", &bytes));
    EXPECT_EQ("caf\xE9.xml", bytes);
    // Converting back gives the same wide name, so names make the round trip.
    EXPECT_TRUE(FromArchiveEntryName(bytes).SameAs(L"caf\u00E9.xml"));
    // A character the code page cannot hold would match the wrong entry as '?'.
    EXPECT_FALSE(ToArchiveEntryName(L"\u4E2D.xml", &bytes));
}

TEST_F(SkinSourceTest, AnEntryStoredInTheCodePageIsFoundByItsWideName)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "written for code page 1252";
    SkinPacker::ZipWriter writer;
    const std::vector<uint8_t> layout = FixtureLayout();
    // The stored name has the byte 0xC9, which code page 1252 maps to U+00C9.
    writer.Add("Caf\xC9.xml", layout.data(), layout.size());
    skin.UseArchiveInMemory(writer.Finish(), true);
    // Only a..z are folded: the accented letter must be given as stored.
    ASSERT_TRUE(LoadSkinFile(document, L"caf\u00C9.xml", MarkupEncoding::Utf8)) << document.LastErrorMessage();
    EXPECT_EQ(L"Window", RootName(document));
    // Lower-case U+00E9 is not folded to the stored capital, so this lookup fails.
    EXPECT_FALSE(LoadSkinFile(document, L"caf\u00E9.xml", MarkupEncoding::Utf8));
}
