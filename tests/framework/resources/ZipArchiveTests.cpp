/*
 * Exercises the ZIP reader through its public calls: opening from a file or a memory block,
 * counting entries, reading an entry's info, looking it up by name and extracting it. The archives
 * come from the built skin archive on disk, from a two-entry fixture, from byte blocks made with
 * SkinPacker::ZipWriter, and from corpus files written by other tools. Most tests open an archive,
 * find an entry by name or index, and compare the extracted bytes with the source. The shared
 * Extract helper sizes its buffer from EntryInfo, so each extraction is also checked to deliver
 * exactly the declared uncompressed size.
 */
#include "framework/resources/portable/ZipArchive.h"

#include "support/resources/FixtureFiles.h"
#include "support/resources/TestArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// Non-fatal EXPECTs are used here because gtest's ASSERT macros can only be used in functions
// returning void. A failed call is still recorded, and the caller's byte comparison then fails as
// well.
std::vector<uint8_t> Extract(ZipArchive& archive, int index)
{
    ZipEntryInfo info;
    EXPECT_EQ(kZipOk, archive.EntryInfo(index, &info));
    std::vector<uint8_t> bytes(info.uncompressedSize);
    size_t delivered = 0;
    EXPECT_EQ(kZipOk, archive.ExtractToMemory(index, bytes.data(), bytes.size(), &delivered));
    // A short delivery would leave the tail of the zero-filled buffer in place, so the count is
    // checked on its own rather than left to the content comparison.
    EXPECT_EQ(bytes.size(), delivered);
    return bytes;
}

// The two-entry archive opened from memory.
class TwoEntryArchiveTest : public ::testing::Test {
protected:
    // The ASSERT ends the test here, so no test body ever dereferences a null archive.
    void SetUp() override
    {
        archive = zip.Open();
        ASSERT_TRUE(archive);
    }

    // Members are destroyed in reverse order of declaration, so the archive opened from zip in
    // SetUp is gone before zip itself.
    TestArchive zip = MakeTwoEntryArchive();
    std::unique_ptr<ZipArchive> archive;
};

} // namespace

// Every fixture file under skin/ must be present and must extract to the same bytes as the file on
// disk. The count check rules out extra entries.
TEST(ZipArchive, TheBuiltSkinArchiveHoldsEveryFixtureFileWithStoredAndDeflatedEntries)
{
    auto archive = ZipArchive::OpenFromFile(Widen(TestSkinArchivePath()).c_str());
    ASSERT_TRUE(archive);
    const char* const kFiles[] = {"images/button.png", "images/masked.bmp", "images/noise.png", "layout_test.xml"};
    ASSERT_EQ(4, archive->EntryCount());
    bool sawStored = false, sawDeflated = false;
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        int index = -1;
        ZipEntryInfo info;
        // The lookup is case-sensitive, so each name must be stored exactly as listed.
        ASSERT_EQ(kZipOk, archive->FindEntry(file, false, &index, &info));
        EXPECT_EQ(file, info.name);
        EXPECT_EQ(ReadFileBytes(FixturePath(std::string("skin/") + file)), Extract(*archive, index));
        (info.compressedSize == info.uncompressedSize ? sawStored : sawDeflated) = true;
    }
    // An entry is counted as stored when its compressed and uncompressed sizes are equal, and as
    // deflated otherwise. Requiring both kinds means both extraction paths run.
    EXPECT_TRUE(sawStored);
    EXPECT_TRUE(sawDeflated);
}

// The table covers case folding only when asked, a backslash in the query matching the stored '/'
// of images/noise.bin, no match for a name without its extension, and no match for an empty name
// or one kMaxNameLength long.
TEST_F(TwoEntryArchiveTest, FindsNamesByTheSkinRules)
{
    struct Case { const char* name; bool ignoreCase; int index; };
    const std::string longName(ZipArchive::kMaxNameLength, 'a');
    const Case kCases[] = {
        {"layout.xml", false, 0},
        {"LAYOUT.XML", true, 0},
        {"LAYOUT.XML", false, -1},
        {"images\\noise.bin", false, 1},
        {"Images\\Noise.BIN", true, 1},
        {"images/noise", true, -1},
        {"", true, -1},
        {longName.c_str(), true, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The sentinels 99 and 42 show that both outputs are overwritten on every lookup, with -1
        // on a miss.
        int index = 99;
        ZipEntryInfo info;
        info.index = 42;
        const ZipResult result = archive->FindEntry(c.name, c.ignoreCase, &index, &info);
        EXPECT_EQ(c.index, index);
        EXPECT_EQ(c.index, info.index);
        EXPECT_EQ(c.index >= 0 ? kZipOk : kZipEntryNotFound, result);
    }
}

// The same record is both the source of the name and the output, so the lookup must finish reading
// the name before it fills the record.
TEST_F(TwoEntryArchiveTest, FindsByTheNameHeldInTheInfoRecordItFills)
{
    ZipEntryInfo info;
    ASSERT_EQ(kZipOk, archive->EntryInfo(1, &info));
    int index = -1;
    EXPECT_EQ(kZipOk, archive->FindEntry(info.name.c_str(), true, &index, &info));
    EXPECT_EQ(1, index);
    EXPECT_EQ("images/noise.bin", info.name);
}

// A stored name of 412 characters is longer than the info record holds. The record shows only the
// first kNameCapacity characters, and the full name finds nothing. The index is reset from 0 to
// -1.
TEST(ZipArchive, LongStoredNamesAreCutInTheInfoRecordAndNeverMatch)
{
    const std::string longName = "images/" + std::string(400, 'n') + ".png";
    SkinPacker::ZipWriter writer;
    writer.Add(longName, "abc", 3);
    const std::vector<uint8_t> bytes = writer.Finish();
    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    ZipEntryInfo info;
    ASSERT_EQ(kZipOk, archive->EntryInfo(0, &info));
    EXPECT_EQ(longName.substr(0, ZipEntryInfo::kNameCapacity), info.name);
    int index = 0;
    EXPECT_EQ(kZipEntryNotFound, archive->FindEntry(longName.c_str(), true, &index, &info));
    EXPECT_EQ(-1, index);
}

TEST(ZipArchive, NamesHoldingANulAreSkippedSoTheyCannotShadowAnotherEntry)
{
    // Listed, "layout.xml\0old" would be looked up by its C-string prefix and answer the
    // entry named "layout.xml" instead of itself.
    SkinPacker::ZipWriter writer;
    // The (pointer, length) constructor keeps the embedded NUL, so the stored name really is 14
    // bytes long.
    ASSERT_TRUE(writer.Add(std::string("layout.xml\0old", 14), "crafted", 7));
    ASSERT_TRUE(writer.Add("layout.xml", "<Window/>", 9));
    ASSERT_TRUE(writer.Add(std::string(1, '\0'), "nul", 3));
    const std::vector<uint8_t> bytes = writer.Finish();
    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    // Both names holding a NUL are dropped while the entries are listed, leaving only the plain
    // "layout.xml", at index 0.
    ASSERT_EQ(1, archive->EntryCount());
    ZipEntryInfo info;
    ASSERT_EQ(kZipOk, archive->EntryInfo(0, &info));
    EXPECT_EQ("layout.xml", info.name);
    int found = -1;
    ASSERT_EQ(kZipOk, archive->FindEntry(info.name.c_str(), true, &found, nullptr));
    EXPECT_EQ(0, found);
    const std::vector<uint8_t> layout = Extract(*archive, 0);
    EXPECT_EQ("<Window/>", std::string(layout.begin(), layout.end()));
}

TEST(ZipArchive, ArchivesMadeByOtherToolsRead)
{
    // Written by Python to a stream that cannot seek: sizes and CRC follow the data (flag 8).
    std::vector<uint8_t> bytes = ReadFileBytes(std::string(KORVEL_RESOURCE_TEST_DIR "/fuzz_zip_corpus/data_descriptor"));
    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    std::string layout;
    // The expected layout.xml content is the same short window element repeated five times.
    for (int i = 0; i < 5; ++i)
        layout += "<Window><Label text=\"a\"/></Window>";
    int index = -1;
    ASSERT_EQ(kZipOk, archive->FindEntry("layout.xml", true, &index, nullptr));
    EXPECT_EQ(std::vector<uint8_t>(layout.begin(), layout.end()), Extract(*archive, index));

    // Written by Info-ZIP with directories, extended timestamps and an archive comment.
    bytes = ReadFileBytes(std::string(KORVEL_RESOURCE_TEST_DIR "/fuzz_zip_corpus/timestamps_dirs_comment"));
    archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    ZipEntryInfo info;
    // "sub/" is the directory entry, and its attributes carry the Windows directory bit 0x10. The
    // regular file A.TXT below must not carry it.
    ASSERT_EQ(kZipOk, archive->FindEntry("sub/", false, &index, &info));
    EXPECT_NE(0u, info.attributes & 0x10u);
    ASSERT_EQ(kZipOk, archive->FindEntry("A.TXT", true, &index, &info));
    EXPECT_EQ(0u, info.attributes & 0x10u);
    const std::vector<uint8_t> text = Extract(*archive, index);
    EXPECT_EQ("hello hello hello hello\n", std::string(text.begin(), text.end()));
}

// The 700-byte entry has equal compressed and uncompressed sizes, so it is stored rather than
// deflated.
TEST_F(TwoEntryArchiveTest, ReportsSizesAttributesAndTimesOfAnEntry)
{
    ZipEntryInfo info;
    ASSERT_EQ(kZipOk, archive->EntryInfo(1, &info));
    EXPECT_EQ("images/noise.bin", info.name);
    EXPECT_EQ(700u, info.uncompressedSize);
    EXPECT_EQ(700u, info.compressedSize);
    // rw-r--r-- with the archive bit: a normal, writable, archived file.
    EXPECT_EQ(0x80u | 0x20u, info.attributes);
    // 2020-01-01 00:00 as a FILETIME.
    EXPECT_EQ(132223104000000000ull, info.modificationTime);
}

// Entry 0 is 3000 characters of SampleText. Reading it again, before and after reading entry 1,
// must give the same bytes, so one extraction leaves no state that changes the next.
TEST_F(TwoEntryArchiveTest, ReadingAnEntryAgainDeliversTheSameBytes)
{
    const std::vector<uint8_t> first = Extract(*archive, 0);
    const std::string text = SampleText(3000);
    EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), first);
    EXPECT_EQ(first, Extract(*archive, 0));
    Extract(*archive, 1);
    EXPECT_EQ(first, Extract(*archive, 0));
}

TEST(ZipArchive, OpensWithACommentOrWithDataInFront)
{
    SkinPacker::ZipWriter writer;
    const std::string text = SampleText(500);
    writer.Add("a.xml", text.data(), text.size());
    // A comment that itself holds an end-record signature must not mislead the search.
    std::string comment = "built for tests PK\x05\x06 and then enough words to hold a whole record";
    std::vector<uint8_t> commented = writer.Finish(comment);

    writer.Add("a.xml", text.data(), text.size());
    std::vector<uint8_t> appended(5000, 'x');
    const std::vector<uint8_t> plain = writer.Finish();
    // With 5000 bytes in front, each position inside the archive lies 5000 bytes further into the
    // block than the writer placed it.
    appended.insert(appended.end(), plain.begin(), plain.end());

    for (const std::vector<uint8_t>* bytes : {&commented, &appended}) {
        auto archive = ZipArchive::OpenFromMemory(bytes->data(), bytes->size());
        ASSERT_TRUE(archive);
        int index = -1;
        ASSERT_EQ(kZipOk, archive->FindEntry("a.xml", true, &index, nullptr));
        const std::vector<uint8_t> got = Extract(*archive, index);
        EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), got);
    }
}

TEST(ZipArchive, FindsTheEndRecordOnlyWithinTheLast65535Bytes)
{
    SkinPacker::ZipWriter writer;
    writer.Add("a.xml", "abc", 3);
    std::vector<uint8_t> bytes = writer.Finish();
    // Trailing bytes after the record (not a comment): 65535 - 22 still finds the record at
    // exactly 65535 bytes from the end, one more does not.
    const size_t limitTail = 65535 - 22;
    std::vector<uint8_t> atLimit = bytes;
    atLimit.resize(bytes.size() + limitTail, 0);
    std::vector<uint8_t> beyond = bytes;
    beyond.resize(bytes.size() + limitTail + 1, 0);
    EXPECT_TRUE(ZipArchive::OpenFromMemory(atLimit.data(), atLimit.size()));
    EXPECT_FALSE(ZipArchive::OpenFromMemory(beyond.data(), beyond.size()));
}

// The writer is finished with no entries, so the block holds only the end record.
TEST(ZipArchive, AnEmptyArchiveOpensWithNoEntries)
{
    SkinPacker::ZipWriter writer;
    const std::vector<uint8_t> bytes = writer.Finish();
    auto archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(archive);
    EXPECT_EQ(0, archive->EntryCount());
    int index = 0;
    EXPECT_EQ(kZipEntryNotFound, archive->FindEntry("a", true, &index, nullptr));
}

// With two entries, -1 and 2 both fall outside the valid index range. After Close every call
// answers kZipNotOpenForReading, and FindEntry still resets the index to -1.
TEST_F(TwoEntryArchiveTest, BadIndexesAndAClosedArchiveAnswerTheirCodes)
{
    uint8_t buffer[4000];
    EXPECT_EQ(kZipNoArchiveOrIndex, archive->ExtractToMemory(-1, buffer, sizeof buffer));
    EXPECT_EQ(kZipNoArchiveOrIndex, archive->ExtractToMemory(2, buffer, sizeof buffer));
    archive->Close();
    EXPECT_EQ(kZipNotOpenForReading, archive->ExtractToMemory(0, buffer, sizeof buffer));
    int index = 0;
    EXPECT_EQ(kZipNotOpenForReading, archive->FindEntry("layout.xml", true, &index, nullptr));
    EXPECT_EQ(-1, index);
}

TEST(ZipArchive, EachOpenSaysWhyItOpenedNothing)
{
    const uint8_t nothing[1] = {};
    const std::vector<uint8_t> readable = SkinPacker::ZipWriter().Finish();
    const std::wstring missing = Widen(FixturePath("no-such.zip"));
    struct Case {
        const char* what;
        std::function<std::unique_ptr<ZipArchive>(ZipResult*)> open;
        ZipResult expected;
    };
    // A null block with a nonzero size answers kZipNoArchiveOrIndex, while a real block of zero
    // bytes answers kZipReadFailed.
    const Case kCases[] = {
        {"a missing file", [&](ZipResult* r) { return ZipArchive::OpenFromFile(missing.c_str(), r); },
         kZipNoArchiveOrIndex},
        {"no file name", [](ZipResult* r) { return ZipArchive::OpenFromFile(L"", r); }, kZipNoArchiveOrIndex},
        {"no block", [](ZipResult* r) { return ZipArchive::OpenFromMemory(nullptr, 100, r); }, kZipNoArchiveOrIndex},
        {"an empty block", [&](ZipResult* r) { return ZipArchive::OpenFromMemory(nothing, 0, r); }, kZipReadFailed},
        {"an empty archive",
         [&](ZipResult* r) { return ZipArchive::OpenFromMemory(readable.data(), readable.size(), r); }, kZipOk},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // The result starts as kZipUnzipFailed, so even the kZipOk case shows that the open wrote
        // its answer.
        ZipResult result = kZipUnzipFailed;
        const std::unique_ptr<ZipArchive> archive = c.open(&result);
        EXPECT_EQ(c.expected, result);
        // An archive comes back exactly when the answer is kZipOk.
        EXPECT_EQ(c.expected == kZipOk, archive != nullptr);
        // Asking is optional, and a call that is not asked answers the same.
        EXPECT_EQ(archive != nullptr, c.open(nullptr) != nullptr);
    }
}
