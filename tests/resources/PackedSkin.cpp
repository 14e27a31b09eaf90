/*
 * Reads a ZIP archive held in memory into a PackedSkin, with every entry extracted whole. The
 * build's skin archive is offered both as raw bytes and as a PackedSkin read once per process.
 * ReadPackedSkin sets `opened` only after every entry has been extracted in full, so a failure
 * returns the entries read so far with `opened` still false. ReadPngHeader takes a PNG's size and
 * format from its IHDR chunk.
 */
#include "tests/resources/PackedSkin.h"

#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/FixtureFiles.h"

#include <algorithm>
#include <memory>

using namespace DIDizozodor;

namespace SkinTest {

PackedSkin ReadPackedSkin(const std::vector<uint8_t>& bytes)
{
    PackedSkin skin;
    std::unique_ptr<ZipArchive> archive = ZipArchive::OpenFromMemory(bytes.data(), bytes.size());
    if (!archive)
        return skin;
    for (int i = 0; i < archive->EntryCount(); ++i) {
        ZipEntryInfo info;
        if (archive->EntryInfo(i, &info) != kZipOk)
            return skin;
        // The buffer is sized from the entry's stated uncompressed size. A result of kZipMoreData
        // is accepted only if exactly that many bytes were delivered.
        std::vector<uint8_t> content(info.uncompressedSize);
        size_t delivered = 0;
        const ZipResult result = archive->ExtractToMemory(i, content.data(), content.size(), &delivered);
        if ((result != kZipOk && result != kZipMoreData) || delivered != content.size())
            return skin;
        skin.names.push_back(info.name);
        // With duplicate entry names, `names` lists both but the map keeps the later bytes.
        skin.entries[info.name] = std::move(content);
    }
    skin.opened = true;
    return skin;
}

std::vector<uint8_t> BuiltSkinBytes()
{
    return RenderTest::ReadFileBytes(RenderTest::ReachablePath(KORVEL_PANEL_SKIN_ZIP));
}

const PackedSkin& BuiltSkin()
{
    // A function-local static, read on first call. If that read fails, the unopened result is kept
    // for the rest of the process.
    static const PackedSkin skin = ReadPackedSkin(BuiltSkinBytes());
    return skin;
}

namespace {

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at)
{
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           bytes[at + 3];
}

} // namespace

PngHeader ReadPngHeader(const std::vector<uint8_t>& file)
{
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PngHeader header;
    // Signature, then the IHDR chunk's length (13), type and the fields read below.
    if (file.size() < 8 + 8 + 13 || !std::equal(kSignature, kSignature + 8, file.begin()))
        return header;
    // Bytes 8 to 11 are the chunk length and 12 to 15 its type. Width and height follow at 16 and
    // 20, bit depth at 24 and colour type at 25, and interlace at 28, the last byte the size check
    // covers (8 + 8 + 13 = 29).
    if (BigEndian32(file, 8) != 13 || std::string(file.begin() + 12, file.begin() + 16) != "IHDR")
        return header;
    header.valid = true;
    header.width = BigEndian32(file, 16);
    header.height = BigEndian32(file, 20);
    header.bitDepth = file[24];
    header.colorType = file[25];
    header.interlace = file[28];
    return header;
}

} // namespace SkinTest
