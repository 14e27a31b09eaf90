// Archives are untrusted input: damaged or hostile ones must fail cleanly, and a read that
// did not deliver the whole entry intact must never be reported as a success.

#include "framework/resources/portable/ZipArchive.h"

#include "support/resources/TestArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace DIDizozodor;
using namespace RenderTest;

namespace {

// A named change made to a fresh copy of a valid archive in each case.
struct Damage {
    const char* what;
    std::function<void(TestArchive&)> apply;
};

// Writes the same value into a field of both the central and the local header of entry 0.
void SetBoth32(TestArchive& zip, size_t centralField, size_t localField, uint32_t value)
{
    // Both headers get the value, so they still agree and the check under test, not a mismatch
    // between headers, causes the failure.
    const size_t local = zip.LocalHeader(0);
    zip.Set32(zip.CentralHeader(0) + centralField, value);
    zip.Set32(local + localField, value);
}

// A block in memory that adds up every byte the reader asks of it, so a test can see what
// opening costs without timing it.
class CountingSource final : public IZipByteSource {
public:
    // bytesRead is held as a pointer and must outlive the source. The count is only ever added to.
    CountingSource(const std::vector<uint8_t>& bytes, uint64_t* bytesRead)
        : inner_(bytes.data(), bytes.size()), bytesRead_(bytesRead)
    {
    }
    uint64_t Size() const override { return inner_.Size(); }
    bool ReadAt(uint64_t offset, void* out, size_t length) override
    {
        *bytesRead_ += length;
        return inner_.ReadAt(offset, out, length);
    }

private:
    MemoryByteSource inner_;
    uint64_t* bytesRead_;
};

// The two-entry archive with a comment that fills the search span, flooded with end records
// claiming `entries` headers from the real directory's start or from offset 0.
TestArchive TwoEntryArchiveWithFloodedComment(bool atRealDirectory, uint16_t entries)
{
    // The longest comment that leaves the real end record inside the last 65535 bytes.
    const size_t commentLength = 65535 - 22;
    // The end record is 22 bytes, so a comment of 65513 bytes places the real record at the very
    // start of the last 65535 bytes.
    TestArchive zip = MakeTwoEntryArchive(std::string(commentLength, ' '));
    const size_t commentStart = zip.bytes.size() - commentLength;
    // Offset 16 of the end record holds the start of the central directory.
    const uint32_t realDirectory = zip.Get32(commentStart - 22 + 16);
    zip.FloodWithEndRecords(commentStart, atRealDirectory ? realDirectory : 0, entries);
    return zip;
}

} // namespace

// Many end records in the tail must not make opening read the archive over and over. Whatever
// opens must still be the real archive.
TEST(ZipArchiveFaults, ATailOfManyEndRecordsCostsReadingOnlyAFewTimesTheArchive)
{
    // kOpensOrRefused is for records that differ from the real one only in their entry count.
    // Either outcome passes there, and only the read bound is checked.
    enum class Expect { kRefused, kOpens, kOpensOrRefused };
    struct Case {
        const char* what;
        TestArchive zip;
        Expect expect;
    };
    const Case kCases[] = {
        {"noise where every record's directory starts", MakeEndRecordFlood(256 * 1024, false), Expect::kRefused},
        {"a central header where every record's directory starts, noise after",
         MakeEndRecordFlood(256 * 1024, true), Expect::kRefused},
        {"a real archive whose comment is records pointing at a local header",
         TwoEntryArchiveWithFloodedComment(false, 2), Expect::kOpens},
        // Every false record points at the real directory; only its count shows it false.
        {"a real archive whose comment is records claiming one entry more than its directory",
         TwoEntryArchiveWithFloodedComment(true, 3), Expect::kOpensOrRefused},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        uint64_t bytesRead = 0;
        // The counting source is handed to Open as a unique_ptr, so the archive owns it.
        auto archive = ZipArchive::Open(std::make_unique<CountingSource>(c.zip.bytes, &bytesRead));
        // The search span is read once, and at most four bytes per record found in it.
        EXPECT_LE(bytesRead, 3 * c.zip.bytes.size() + 2 * 65535);
        if (c.expect == Expect::kRefused) {
            EXPECT_FALSE(archive);
        }
        if (c.expect == Expect::kOpens) {
            EXPECT_TRUE(archive);
        }
        // Whichever record was taken, an archive that opens must be the real one, with two entries
        // and layout.xml intact.
        if (!archive)
            continue;
        ASSERT_EQ(2, archive->EntryCount());
        int index = -1;
        ASSERT_EQ(kZipOk, archive->FindEntry("layout.xml", false, &index, nullptr));
        // layout.xml holds SampleText(3000), so a 3000-byte buffer fits it exactly.
        std::vector<uint8_t> layout(3000);
        EXPECT_EQ(kZipOk, archive->ExtractToMemory(index, layout.data(), layout.size()));
        const std::string text = SampleText(3000);
        EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), layout);
    }
}

// Each damage is to the end record or the central directory, so it must be caught while opening.
TEST(ZipArchiveFaults, DamagedDirectoriesDoNotOpen)
{
    const Damage kCases[] = {
        {"shorter than an end record", [](TestArchive& z) { z.bytes.resize(21); }},
        {"end record cut short at the end",
         [](TestArchive& z) { z.bytes.resize(z.bytes.size() - 5); }},
        {"no end record", [](TestArchive& z) { z.Set32(z.EndRecord(), 0); }},
        {"entry counts differ", [](TestArchive& z) { z.Set16(z.EndRecord() + 8, 1); }},
        {"not disk 0", [](TestArchive& z) { z.Set16(z.EndRecord() + 4, 1); }},
        {"directory on another disk", [](TestArchive& z) { z.Set16(z.EndRecord() + 6, 2); }},
        {"directory offset + size wraps round 32 bits",
         [](TestArchive& z) {
             // An offset of 0xFFFFFFF0 plus a size raised by 0x20 passes 2^32, so a 32-bit sum
             // would wrap to a small, plausible value.
             z.Set32(z.EndRecord() + 16, 0xFFFFFFF0u);
             z.Set32(z.EndRecord() + 12, 0x20u + z.Get32(z.EndRecord() + 12));
         }},
        {"directory larger than the data", [](TestArchive& z) { z.Set32(z.EndRecord() + 12, 0x7FFFFFFFu); }},
        {"directory offset past the record",
         [](TestArchive& z) { z.Set32(z.EndRecord() + 16, static_cast<uint32_t>(z.bytes.size())); }},
        {"more entries than headers",
         [](TestArchive& z) { z.Set16(z.EndRecord() + 8, 3); z.Set16(z.EndRecord() + 10, 3); }},
        {"central header signature missing", [](TestArchive& z) { z.Set32(z.CentralHeader(1), 0x12345678u); }},
        {"name runs past the directory", [](TestArchive& z) { z.Set16(z.CentralHeader(1) + 28, 0xFFFF); }},
        {"extra field runs past the directory", [](TestArchive& z) { z.Set16(z.CentralHeader(1) + 30, 200); }},
        {"comment runs past the directory", [](TestArchive& z) { z.Set16(z.CentralHeader(0) + 32, 0x8000); }},
    };
    for (const Damage& c : kCases) {
        SCOPED_TRACE(c.what);
        TestArchive zip = MakeTwoEntryArchive();
        c.apply(zip);
        ZipResult result = kZipOk;
        // The archive is refused at open, and the reason must be reported as kZipReadFailed.
        EXPECT_FALSE(ZipArchive::OpenFromMemory(zip.bytes.data(), zip.bytes.size(), &result));
        EXPECT_EQ(kZipReadFailed, result);
    }
}

// Each damage is to entry 0 only. The directory stays valid, so the archive opens and the fault
// appears at extraction.
TEST(ZipArchiveFaults, DamagedEntriesFailToExtract)
{
    const Damage kCases[] = {
        {"local header offset past the data", [](TestArchive& z) { z.Set32(z.CentralHeader(0) + 42, 0x7FFFFFF0u); }},
        {"local header offset near 4 GiB", [](TestArchive& z) { z.Set32(z.CentralHeader(0) + 42, 0xFFFFFFFFu); }},
        {"local header signature missing", [](TestArchive& z) { z.Set32(z.LocalHeader(0), 0); }},
        {"local method differs", [](TestArchive& z) { z.Set16(z.LocalHeader(0) + 8, 0); }},
        {"local name length differs", [](TestArchive& z) { z.Set16(z.LocalHeader(0) + 26, 3); }},
        {"local extra field runs past the data", [](TestArchive& z) { z.Set16(z.LocalHeader(0) + 28, 0xFFFF); }},
        {"compressed size runs past the data", [](TestArchive& z) { SetBoth32(z, 20, 18, 0x00FFFFFFu); }},
        {"compressed size near 4 GiB", [](TestArchive& z) { SetBoth32(z, 20, 18, 0xFFFFFFFFu); }},
        {"deflate stream cut short", [](TestArchive& z) { SetBoth32(z, 20, 18, 40); }},
        {"declared size larger than the stream",
         [](TestArchive& z) { SetBoth32(z, 24, 22, z.Get32(z.CentralHeader(0) + 24) + 1); }},
        {"declared size smaller than the stream",
         [](TestArchive& z) { SetBoth32(z, 24, 22, z.Get32(z.CentralHeader(0) + 24) - 1); }},
        {"wrong CRC-32", [](TestArchive& z) { SetBoth32(z, 16, 14, z.Get32(z.CentralHeader(0) + 16) ^ 1); }},
        {"compressed data corrupted", [](TestArchive& z) { z.bytes[z.Data(0) + 20] ^= 0x55; }},
        {"compressed data is not deflate", [](TestArchive& z) { std::fill_n(&z.bytes[z.Data(0)], 8, 0xFF); }},
        {"unknown method",
         [](TestArchive& z) { z.Set16(z.CentralHeader(0) + 10, 12); z.Set16(z.LocalHeader(0) + 8, 12); }},
        {"encrypted",
         [](TestArchive& z) { z.Set16(z.CentralHeader(0) + 8, 1); z.Set16(z.LocalHeader(0) + 6, 1); }},
        {"encrypted in the local header only", [](TestArchive& z) { z.Set16(z.LocalHeader(0) + 6, 1); }},
    };
    for (const Damage& c : kCases) {
        SCOPED_TRACE(c.what);
        TestArchive zip = MakeTwoEntryArchive();
        c.apply(zip);
        auto archive = zip.Open();
        ASSERT_TRUE(archive);
        ZipEntryInfo info;
        ASSERT_EQ(kZipOk, archive->EntryInfo(0, &info));
        // Sixteen spare bytes keep the buffer from being the cause, so the failure must come from
        // the damage.
        std::vector<uint8_t> buffer(info.uncompressedSize + 16);
        // Preset to a nonzero value so the test sees a failed extraction reset it to 0 and report
        // no partial delivery.
        size_t delivered = 12345;
        EXPECT_EQ(kZipUnzipFailed, archive->ExtractToMemory(0, buffer.data(), buffer.size(), &delivered));
        EXPECT_EQ(0u, delivered);
        // The other entry is untouched by the damage and still reads.
        std::vector<uint8_t> other(700);
        EXPECT_EQ(kZipOk, archive->ExtractToMemory(1, other.data(), other.size()));
    }
}

// A stored entry is copied as it is, so its compressed size must equal the size it declares.
TEST(ZipArchiveFaults, AStoredEntryMustHoldItsDeclaredSize)
{
    TestArchive zip = MakeTwoEntryArchive();
    // Stored, but the compressed size claims less than the uncompressed one.
    zip.Set32(zip.CentralHeader(1) + 20, 699);
    zip.Set32(zip.LocalHeader(1) + 18, 699);
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    std::vector<uint8_t> buffer(700);
    EXPECT_EQ(kZipUnzipFailed, archive->ExtractToMemory(1, buffer.data(), buffer.size()));
}

TEST(ZipArchiveFaults, ABufferSmallerThanTheEntryIsRefused)
{
    TestArchive zip = MakeTwoEntryArchive();
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    std::vector<uint8_t> buffer(2999);
    // 2999 is one byte short of the 3000-byte entry.
    EXPECT_EQ(kZipUnzipFailed, archive->ExtractToMemory(0, buffer.data(), buffer.size()));
    // A null buffer is refused even when the length given would be enough.
    EXPECT_EQ(kZipUnzipFailed, archive->ExtractToMemory(0, nullptr, 3000));
}

// Only a lookup that asks for entry info reads and checks the local header.
TEST(ZipArchiveFaults, FindingWithInfoChecksTheLocalHeader)
{
    struct Case { const char* what; size_t field; uint32_t value; ZipResult expected; };
    const Case kCases[] = {
        {"signature", 0, 0x11111111u, kZipBadLocalHeader},
        {"CRC-32", 14, 0x22222222u, kZipBadLocalHeader},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestArchive zip = MakeTwoEntryArchive();
        zip.Set32(zip.LocalHeader(0) + c.field, c.value);
        auto archive = zip.Open();
        ASSERT_TRUE(archive);
        int index = -1;
        ZipEntryInfo info;
        // Asking for info reads the local header and reports its damage.
        EXPECT_EQ(c.expected, archive->FindEntry("layout.xml", true, &index, &info));
        // Without info the local header is not read, so the same lookup succeeds.
        EXPECT_EQ(kZipOk, archive->FindEntry("layout.xml", true, &index, nullptr));
    }
    TestArchive zip = MakeTwoEntryArchive();
    // A local header offset near 4 GiB cannot be read at all, so the result is a read failure
    // rather than a bad header.
    zip.Set32(zip.CentralHeader(0) + 42, 0xFFFFFFF0u);
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    int index = -1;
    ZipEntryInfo info;
    EXPECT_EQ(kZipReadFailed, archive->FindEntry("layout.xml", true, &index, &info));
}

TEST(ZipArchiveFaults, AnEntryThatInflatesFarBeyondItsDeclaredSizeStopsAtOnce)
{
    // 16 MiB of zeros deflate to a few KiB; the directory claims 100 bytes.
    const std::vector<uint8_t> zeros(16u << 20, 0);
    SkinPacker::ZipWriter writer;
    writer.Add("bomb.xml", zeros.data(), zeros.size(), SkinPacker::ZipWriter::Method::kDeflated);
    TestArchive zip{writer.Finish()};
    // Only the uncompressed size is changed, to 100 in both headers; the deflate stream is left
    // whole.
    SetBoth32(zip, 24, 22, 100);
    auto archive = zip.Open();
    ASSERT_TRUE(archive);
    // The buffer matches the claim, so extraction must fail rather than write past 100 bytes.
    std::vector<uint8_t> buffer(100);
    EXPECT_EQ(kZipUnzipFailed, archive->ExtractToMemory(0, buffer.data(), buffer.size()));
}
