#pragma once

// An archive built in memory for a test, with the offsets of its structures at hand so a test
// can damage exactly one field.

#include "tools/skin_packer/ZipWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace RenderTest {

struct TestArchive {
    std::vector<uint8_t> bytes;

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

// Entry 0 "layout.xml" (deflated text), entry 1 "images/noise.bin" (stored).
inline TestArchive MakeTwoEntryArchive()
{
    SkinPacker::ZipWriter writer;
    const std::string text = SampleText(3000);
    const std::string noise = SampleNoise(700);
    writer.Add("layout.xml", text.data(), text.size(), SkinPacker::ZipWriter::Method::kDeflated);
    writer.Add("images/noise.bin", noise.data(), noise.size(), SkinPacker::ZipWriter::Method::kStored);
    return TestArchive{writer.Finish()};
}

} // namespace RenderTest
