#include "framework/resources/portable/SkinBytes.h"

#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/TestArchive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// A file in the temporary folder that removes itself.
class TempFile {
public:
    TempFile(const char* name, size_t size)
        : path_(std::filesystem::temp_directory_path() / name)
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        const std::string text = SampleText(size);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    ~TempFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    std::wstring Path() const { return path_.wstring(); }

private:
    std::filesystem::path path_;
};

} // namespace

TEST(SkinBytes, ReadsAWholeFileUpToTheCap)
{
    struct Case { size_t size; SkinReadResult result; };
    const Case kCases[] = {
        {0, SkinReadResult::kEmpty},
        {1, SkinReadResult::kOk},
        {kMaxSkinFileBytes, SkinReadResult::kOk},
        {kMaxSkinFileBytes + 1, SkinReadResult::kTooLarge},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        TempFile file("korvel_skin_bytes_test.xml", c.size);
        std::vector<uint8_t> bytes = {1, 2, 3};
        EXPECT_EQ(c.result, ReadWholeFile(file.Path().c_str(), kMaxSkinFileBytes, &bytes));
        if (c.result == SkinReadResult::kOk) {
            const std::string text = SampleText(c.size);
            EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), bytes);
        } else {
            EXPECT_EQ(3u, bytes.size());
        }
    }
    std::vector<uint8_t> bytes;
    EXPECT_EQ(SkinReadResult::kOpenFailed,
              ReadWholeFile(L"korvel-no-such-folder/no-such-file.xml", kMaxSkinFileBytes, &bytes));
    EXPECT_STREQ(L"Error opening file", SkinReadMessage(SkinReadResult::kOpenFailed));
}

TEST(SkinBytes, ReadsArchiveEntriesIgnoringCaseUpToTheCap)
{
    SkinPacker::ZipWriter writer;
    const std::string atCap = SampleText(kMaxSkinFileBytes);
    const std::string overCap = SampleText(kMaxSkinFileBytes + 1);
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
        EXPECT_EQ(c.result == SkinReadResult::kOk ? atCap.size() : 0u, bytes.size());
    }
}

TEST(SkinBytes, AZipBombIsRefusedByItsDeclaredSizeBeforeAnythingIsAllocated)
{
    TestArchive zip = MakeTwoEntryArchive();
    // The directory claims 4 GiB - 1: refused on the claim alone.
    zip.Set32(zip.CentralHeader(0) + 24, 0xFFFFFFFFu);
    zip.Set32(zip.LocalHeader(0) + 22, 0xFFFFFFFFu);
    auto archive = ZipArchive::OpenFromMemory(zip.bytes.data(), zip.bytes.size());
    ASSERT_TRUE(archive);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(SkinReadResult::kTooLarge, ReadArchiveEntry(*archive, "layout.xml", kMaxSkinFileBytes, &bytes));
}

TEST(SkinBytes, ADamagedEntryNeverHandsOnAPartBuffer)
{
    TestArchive zip = MakeTwoEntryArchive();
    zip.bytes[zip.Data(1) + 10] ^= 0xFF;  // the stored entry's CRC no longer matches
    auto archive = ZipArchive::OpenFromMemory(zip.bytes.data(), zip.bytes.size());
    ASSERT_TRUE(archive);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(SkinReadResult::kUnzipFailed, ReadArchiveEntry(*archive, "images/noise.bin", kMaxSkinFileBytes, &bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_STREQ(L"Could not unzip file", SkinReadMessage(SkinReadResult::kUnzipFailed));
}
