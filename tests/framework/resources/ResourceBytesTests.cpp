#include "framework/resources/ResourceBytes.h"

#include "framework/resources/ImageEntry.h"
#include "framework/resources/portable/SkinBytes.h"
#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/FixtureFiles.h"

#include <gtest/gtest.h>

using namespace DIDizozodor;
using namespace RenderTest;

TEST(ResourceBytes, TheEmbeddedSkinArchiveIsCopiedWholeAndOpensFromMemory)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"UIRES", 132, &bytes));
    const std::vector<uint8_t> archiveFile = ReadFileBytes(ReachablePath(TestSkinArchivePath()));
    ASSERT_FALSE(archiveFile.empty());
    EXPECT_EQ(archiveFile, bytes);

    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    std::vector<uint8_t> layout;
    ASSERT_EQ(SkinReadResult::kOk, ReadArchiveEntry(*archive, "Layout_Test.xml", kMaxSkinFileBytes, &layout));
    EXPECT_EQ(ReadFileBytes(ReachablePath(FixturePath("skin/layout_test.xml"))), layout);
}

TEST(ResourceBytes, AnImageResourceDecodesIntoAnEntry)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(CopyResourceBytes(::GetModuleHandleW(nullptr), L"PNG", 140, &bytes));
    std::unique_ptr<ImageEntry> entry = DecodeImageBytes(bytes.data(), bytes.size(), 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(16, entry->width);
    EXPECT_EQ(16, entry->height);
    EXPECT_TRUE(entry->hasAlpha);
}

TEST(ResourceBytes, MissingOrEmptyResourcesCopyNothing)
{
    struct Case { const wchar_t* type; unsigned id; };
    const Case kCases[] = {
        {L"UIRES", 133},   // no such id
        {L"SKIN", 132},    // no such type
        {L"UIRES", 141},   // empty
        {L"UIRES", 0},
        {L"UIRES", 0x10000},
        {nullptr, 132},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        std::vector<uint8_t> bytes = {7};
        EXPECT_FALSE(CopyResourceBytes(::GetModuleHandleW(nullptr), c.type, c.id, &bytes));
        EXPECT_EQ(std::vector<uint8_t>{7}, bytes);
    }
}
