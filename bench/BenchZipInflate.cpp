// ZIP extraction against zlib itself: every entry of a large generated skin (1,419 entries,
// layouts and images that deflate to different degrees) extracted by index from the archive
// in memory, and the same compressed ranges raw-inflated with zlib and checked with its
// CRC-32, as any reader must. Prints both and their ratio; fastest of several runs.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/TestArchive.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

// Holds one entry's compressed bytes as its local header describes them. data points into the
// archive buffer, so that buffer must outlive the entry.
struct RawEntry {
    const uint8_t* data;
    uint32_t compressedSize;
    uint32_t uncompressedSize;
    uint32_t crc;
    bool deflated;
};

uint32_t Read16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const uint8_t* p) { return Read16(p) | (Read16(p + 2) << 16); }

// Text that deflates well, and image-like bytes (smooth runs with noise) that deflate a little.
std::vector<uint8_t> GenerateLargeSkin(int entries)
{
    SkinPacker::ZipWriter writer;
    // The fixed seed makes the skin the same on every run. The state carries on from one image to
    // the next, so images differ.
    uint32_t state = 7;
    for (int i = 0; i < entries; ++i) {
        // Every third entry, starting with the first, is layout text: 473 of the 1,419. The other
        // 946 are images.
        if (i % 3 == 0) {
            const std::string text = RenderTest::SampleText(16 * 1024 + (i * 37) % 8192);
            writer.Add("layouts/layout_" + std::to_string(i) + ".xml", text.data(), text.size());
            continue;
        }
        std::string image(40 * 1024 + (i * 131) % 32768, '\0');
        for (size_t k = 0; k < image.size(); ++k) {
            // Each byte climbs by one every 64 bytes and adds the state's top two bits as noise of
            // 0 to 3. Byte 130, for example, is 2 plus that noise.
            state = state * 1664525u + 1013904223u;
            image[k] = static_cast<char>((k / 64) + ((state >> 28) & 3));
        }
        writer.Add("images/image_" + std::to_string(i) + ".png", image.data(), image.size());
    }
    return writer.Finish();
}

// The compressed ranges, read from the archive's own local headers.
std::vector<RawEntry> RawEntries(const std::vector<uint8_t>& zip, ZipArchive& archive)
{
    std::vector<RawEntry> raw;
    // Headers are walked back to back from the start of the buffer, each entry's data followed
    // directly by the next header. A signature that does not match gives an empty list.
    size_t at = 0;
    for (int i = 0; i < archive.EntryCount(); ++i) {
        const uint8_t* header = zip.data() + at;
        if (Read32(header) != 0x04034B50)
            return {};
        RawEntry entry;
        // The fields sit at their ZIP local-header offsets: method 8 means deflate, followed by
        // CRC-32, compressed size and uncompressed size. The data follows the 30-byte header, the
        // file name and the extra field.
        entry.deflated = Read16(header + 8) == 8;
        entry.crc = Read32(header + 14);
        entry.compressedSize = Read32(header + 18);
        entry.uncompressedSize = Read32(header + 22);
        entry.data = header + 30 + Read16(header + 26) + Read16(header + 28);
        raw.push_back(entry);
        at = static_cast<size_t>(entry.data - zip.data()) + entry.compressedSize;
    }
    return raw;
}

bool ZlibExtractAll(const std::vector<RawEntry>& entries, std::vector<uint8_t>* buffer)
{
    z_stream stream{};
    // A negative window size makes zlib inflate raw deflate data with no zlib wrapper. One stream
    // serves every entry and is reset before each.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    bool ok = true;
    for (const RawEntry& entry : entries) {
        // The output is sized to the whole entry, so a single Z_FINISH call must reach
        // Z_STREAM_END.
        buffer->resize(entry.uncompressedSize);
        if (entry.deflated) {
            inflateReset(&stream);
            stream.next_in = const_cast<Bytef*>(entry.data);
            stream.avail_in = entry.compressedSize;
            stream.next_out = buffer->data();
            stream.avail_out = entry.uncompressedSize;
            ok = ok && inflate(&stream, Z_FINISH) == Z_STREAM_END;
        } else {
            std::copy(entry.data, entry.data + entry.compressedSize, buffer->begin());
        }
        // Each entry is checked against the CRC-32 from its header. Once ok is false, later
        // entries are neither inflated nor checked.
        ok = ok && crc32(crc32(0L, Z_NULL, 0), buffer->data(), entry.uncompressedSize) == entry.crc;
    }
    inflateEnd(&stream);
    return ok;
}

bool ArchiveExtractAll(ZipArchive& archive, std::vector<uint8_t>* buffer)
{
    for (int i = 0; i < archive.EntryCount(); ++i) {
        ZipEntryInfo info;
        if (archive.EntryInfo(i, &info) != kZipOk)
            return false;
        buffer->resize(info.uncompressedSize);
        if (archive.ExtractToMemory(i, buffer->data(), buffer->size()) != kZipOk)
            return false;
    }
    return true;
}

template <typename Work>
double Fastest(int runs, Work work)
{
    // Keeps the shortest timing. Any failed run returns -1 at once, which main reports as a
    // failure.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        if (!work())
            return -1;
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return best;
}

} // namespace

int main()
{
    const std::vector<uint8_t> zip = GenerateLargeSkin(1419);
    auto archive = ZipArchive::OpenFromMemory(zip.data(), zip.size());
    if (!archive) {
        std::printf("generated skin: FAILED to open\n");
        return 1;
    }
    const std::vector<RawEntry> raw = RawEntries(zip, *archive);
    uint64_t unpacked = 0;
    for (const RawEntry& entry : raw)
        unpacked += entry.uncompressedSize;
    std::printf("generated skin: %.1f MB packed, %.1f MB unpacked, %d entries\n", zip.size() / 1e6,
                unpacked / 1e6, archive->EntryCount());

    std::vector<uint8_t> buffer;
    // Both methods share one buffer and extract the same entries, each taking the fastest of seven
    // runs.
    const double zlibMs = Fastest(7, [&] { return ZlibExtractAll(raw, &buffer); });
    const double oursMs = Fastest(7, [&] { return ArchiveExtractAll(*archive, &buffer); });
    if (zlibMs < 0 || oursMs < 0) {
        std::printf("extraction FAILED\n");
        return 1;
    }
    // Bytes over milliseconds times a thousand is MB/s: 60,000,000 bytes in 50 ms gives 1,200
    // MB/s.
    std::printf("zlib raw inflate + CRC-32      %8.2f ms  %7.1f MB/s\n", zlibMs, unpacked / 1e3 / zlibMs);
    std::printf("ZipArchive::ExtractToMemory    %8.2f ms  %7.1f MB/s\n", oursMs, unpacked / 1e3 / oursMs);
    // The time ratio zlib/ours equals the throughput ratio ours/zlib: 100 ms against 125 ms prints
    // 0.80.
    std::printf("ratio (ours / zlib throughput) %8.2f\n", zlibMs / oursMs);
    return 0;
}
