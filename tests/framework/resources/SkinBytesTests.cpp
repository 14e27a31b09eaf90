/*
 * Checks the capped readers for whole files and archive entries, and the message for each result
 * code. A file or entry is delivered only when it is non-empty and no larger than the cap. Archive
 * entries are matched ignoring case. An entry is refused on its declared size alone, and a CRC
 * mismatch ends with an empty buffer. Each result code maps to one fixed wide-string message.
 */
#include "framework/resources/portable/SkinBytes.h"

#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/ScratchFile.h"
#include "support/resources/TestArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

TEST(SkinBytes, ReadsAWholeFileUpToTheCap)
{
    // The sizes bracket the cap: 0 is empty, 1 and exactly kMaxSkinFileBytes are read, and one
    // byte more is refused.
    struct Case { size_t size; SkinReadResult result; };
    const Case kCases[] = {
        {0, SkinReadResult::kEmpty},
        {1, SkinReadResult::kOk},
        {kMaxSkinFileBytes, SkinReadResult::kOk},
        {kMaxSkinFileBytes + 1, SkinReadResult::kTooLarge},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        const std::string text = SampleText(c.size);
        const ScratchFile file("korvel_skin_bytes_test.xml", text.data(), text.size());
        ASSERT_TRUE(file.Written());
        // Pre-filled with three bytes, so a failure can be seen to leave the vector as it was
        // rather than cleared or partly filled.
        std::vector<uint8_t> bytes = {1, 2, 3};
        EXPECT_EQ(c.result, ReadWholeFile(file.Path().c_str(), kMaxSkinFileBytes, &bytes));
        if (c.result == SkinReadResult::kOk) {
            EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), bytes);
        } else {
            // Empty and too-large files keep the caller's three bytes.
            EXPECT_EQ(3u, bytes.size());
        }
    }
    std::vector<uint8_t> bytes;
    // A path under a folder that does not exist cannot be opened, and that is reported apart from
    // the empty and too-large cases.
    EXPECT_EQ(SkinReadResult::kOpenFailed,
              ReadWholeFile(L"korvel-no-such-folder/no-such-file.xml", kMaxSkinFileBytes, &bytes));
}

TEST(SkinBytes, ReadsArchiveEntriesIgnoringCaseUpToTheCap)
{
    SkinPacker::ZipWriter writer;
    const std::string atCap = SampleText(kMaxSkinFileBytes);
    const std::string overCap = SampleText(kMaxSkinFileBytes + 1);
    // Entries are stored with lower-case names, and the lookups below ask for one in upper case.
    writer.Add("layout_main.xml", atCap.data(), atCap.size());
    writer.Add("too_big.xml", overCap.data(), overCap.size());
    writer.Add("empty.xml", "", 0);
    const std::vector<uint8_t> zip = writer.Finish();
    auto archive = ZipArchive::OpenFromMemory(zip.data(), zip.size());
    ASSERT_TRUE(archive);

    struct Case { const char* name; SkinReadResult result; };
    const Case kCases[] = {
        {"LAYOUT_MAIN.XML", SkinReadResult::kOk},
        {"too_big.xml", SkinReadResult::kTooLarge},
        {"empty.xml", SkinReadResult::kEmpty},
        {"missing.xml", SkinReadResult::kNotFound},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(c.result, ReadArchiveEntry(*archive, c.name, kMaxSkinFileBytes, &bytes));
        // Only a successful read fills the vector, with the whole at-cap entry; every other result
        // leaves it at size 0.
        EXPECT_EQ(c.result == SkinReadResult::kOk ? atCap.size() : 0u, bytes.size());
    }
}

TEST(SkinBytes, AZipBombIsRefusedByItsDeclaredSizeBeforeAnythingIsAllocated)
{
    TestArchive zip = MakeTwoEntryArchive();
    // The directory claims 4 GiB - 1: refused on the claim alone.
    zip.Set32(zip.CentralHeader(0) + 24, 0xFFFFFFFFu);
    // The local header gets the same claim, so the two headers agree and only the size itself can
    // cause the refusal.
    zip.Set32(zip.LocalHeader(0) + 22, 0xFFFFFFFFu);
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(SkinReadResult::kTooLarge, ReadArchiveEntry(*archive, "layout.xml", kMaxSkinFileBytes, &bytes));
}

TEST(SkinBytes, ADamagedEntryNeverHandsOnAPartBuffer)
{
    TestArchive zip = MakeTwoEntryArchive();
    zip.bytes[zip.Data(1) + 10] ^= 0xFF;  // the stored entry's CRC no longer matches
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    std::vector<uint8_t> bytes;
    // The damaged byte is found only by the CRC check, after the entry has been read, yet nothing
    // read so far may stay in the vector.
    EXPECT_EQ(SkinReadResult::kUnzipFailed, ReadArchiveEntry(*archive, "images/noise.bin", kMaxSkinFileBytes, &bytes));
    EXPECT_TRUE(bytes.empty());
}

// Layout authors see these words as the document's last error, so they stay as they are.
TEST(SkinBytes, EachFailureHasItsFixedMessage)
{
    struct Case { SkinReadResult result; const wchar_t* message; };
    const Case kCases[] = {
        {SkinReadResult::kOk, L""},
        {SkinReadResult::kOpenFailed, L"Error opening file"},
        {SkinReadResult::kEmpty, L"File is empty"},
        {SkinReadResult::kTooLarge, L"File too large"},
        {SkinReadResult::kReadShort, L"Could not read file"},
        {SkinReadResult::kArchiveOpenFailed, L"Error opening zip file"},
        {SkinReadResult::kNotFound, L"Could not find ziped file"},
        {SkinReadResult::kUnzipFailed, L"Could not unzip file"},
    };
    for (const Case& c : kCases) {
        // The enum is traced as its integer value, so the output shows which case failed.
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_STREQ(c.message, SkinReadMessage(c.result));
    }
}
