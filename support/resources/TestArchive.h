#pragma once

// An archive built in memory for a test, with the offsets of its structures at hand so a test
// can damage exactly one field.

#include "framework/resources/portable/ZipArchive.h"
#include "tools/skin_packer/ZipWriter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RenderTest {

struct TestArchive {
    std::vector<uint8_t> bytes;

    // Opened in place: the bytes must outlive the archive.
    std::unique_ptr<DIDizozodor::ZipArchive> Open() const
    {
        return DIDizozodor::ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    }

    uint32_t Get32(size_t at) const
    {
        return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (uint32_t{bytes[at + 3]} << 24);
    }
    uint16_t Get16(size_t at) const { return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }
    void Set16(size_t at, uint16_t value)
    {
        bytes[at] = static_cast<uint8_t>(value);
        bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    }
    void Set32(size_t at, uint32_t value)
    {
        Set16(at, static_cast<uint16_t>(value));
        Set16(at + 2, static_cast<uint16_t>(value >> 16));
    }

    // Offsets for an archive without a comment, as ZipWriter lays it out.
    size_t EndRecord() const { return bytes.size() - 22; }
    size_t CentralHeader(int index) const
    {
        size_t at = Get32(EndRecord() + 16);
        for (int i = 0; i < index; ++i)
            at += 46 + Get16(at + 28) + Get16(at + 30) + Get16(at + 32);
        return at;
    }
    size_t LocalHeader(int index) const { return Get32(CentralHeader(index) + 42); }
    size_t Data(int index) const
    {
        const size_t local = LocalHeader(index);
        return local + 30 + Get16(local + 26) + Get16(local + 28);
    }

    // Overwrites [from, end) with back-to-back end records, each claiming a directory of
    // `entries` headers that starts at `directoryStart` and runs up to the record itself: the
    // tail of an archive made so that a reader tries thousands of records with large directories.
    void FloodWithEndRecords(size_t from, uint32_t directoryStart, uint16_t entries)
    {
        for (size_t at = from; at + 22 <= bytes.size(); at += 22) {
            Set32(at, 0x06054B50);
            Set32(at + 4, 0);  // this disk, the directory's disk
            Set16(at + 8, entries);
            Set16(at + 10, entries);
            Set32(at + 12, static_cast<uint32_t>(at - directoryStart));
            Set32(at + 16, directoryStart);
            Set16(at + 20, 0);
        }
    }
};

// Text that deflates well, of about `size` bytes.
inline std::string SampleText(size_t size)
{
    std::string text;
    for (int line = 0; text.size() < size; ++line)
        text += "<Label name=\"line" + std::to_string(line) + "\" text=\"Line of the sample layout\" />\n";
    text.resize(size);
    return text;
}

// Bytes that do not deflate, so they are stored.
inline std::string SampleNoise(size_t size)
{
    std::string noise(size, '\0');
    uint32_t state = 2463534242u;
    for (char& ch : noise) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        ch = static_cast<char>(state);
    }
    return noise;
}

// Entry 0 "layout.xml" (deflated text), entry 1 "images/noise.bin" (stored). The offsets above
// hold only without a comment.
inline TestArchive MakeTwoEntryArchive(const std::string& comment = std::string())
{
    SkinPacker::ZipWriter writer;
    const std::string text = SampleText(3000);
    const std::string noise = SampleNoise(700);
    writer.Add("layout.xml", text.data(), text.size(), SkinPacker::ZipWriter::Method::kDeflated);
    writer.Add("images/noise.bin", noise.data(), noise.size(), SkinPacker::ZipWriter::Method::kStored);
    return TestArchive{writer.Finish(comment)};
}

// `size` bytes of noise whose last 65535 bytes are end records all claiming a directory of two
// headers from offset 0. With `headerAtStart` a central header signature sits there, so only
// the second header shows the directory to be false.
inline TestArchive MakeEndRecordFlood(size_t size, bool headerAtStart)
{
    const std::string noise = SampleNoise(size);
    TestArchive zip{std::vector<uint8_t>(noise.begin(), noise.end())};
    if (headerAtStart)
        zip.Set32(0, 0x02014B50);
    zip.FloodWithEndRecords(size - 65535, 0, 2);
    return zip;
}

} // namespace RenderTest
