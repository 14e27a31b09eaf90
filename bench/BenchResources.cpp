// Resource loading speed: opening a skin archive and extracting every entry (the test skin
// packed by the build, and a larger generated one shaped like a real skin), opening a hostile
// archive whose tail is thousands of end records, and decoding a 2000x1500 PNG into
// premultiplied pixels.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/resources/portable/ImagePixels.h"
#include "framework/resources/portable/ZipArchive.h"
#include "support/resources/FixtureFiles.h"
#include "support/resources/PngEncoder.h"
#include "support/resources/ScratchFile.h"
#include "support/resources/TestArchive.h"

using namespace DIDizozodor;

namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
void Measure(const char* what, int runs, Work work)
{
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        if (!work()) {
            std::printf("%-52s FAILED\n", what);
            return;
        }
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(samples.begin(), samples.end());
    std::printf("%-52s median %10.1f us   p90 %10.1f us   (n=%d)\n", what, samples[samples.size() / 2],
                samples[samples.size() * 9 / 10], runs);
}

// Open, then find and extract every entry by name as the skin loader does.
bool OpenAndExtractAll(std::unique_ptr<ZipArchive> archive)
{
    if (!archive)
        return false;
    std::vector<uint8_t> buffer;
    for (int i = 0; i < archive->EntryCount(); ++i) {
        ZipEntryInfo info;
        int index = -1;
        if (archive->EntryInfo(i, &info) != kZipOk ||
            archive->FindEntry(info.name.c_str(), true, &index, &info) != kZipOk)
            return false;
        buffer.resize(info.uncompressedSize);
        if (archive->ExtractToMemory(index, buffer.data(), buffer.size()) != kZipOk)
            return false;
    }
    return true;
}

// 24 layouts of about 24 KiB (deflated) and 40 images of 8 KiB (stored), about 1 MiB in all.
std::vector<uint8_t> GenerateSkin()
{
    SkinPacker::ZipWriter writer;
    for (int i = 0; i < 24; ++i) {
        const std::string text = RenderTest::SampleText(24 * 1024 + i);
        writer.Add("layout_" + std::to_string(i) + ".xml", text.data(), text.size());
    }
    for (int i = 0; i < 40; ++i) {
        const std::string image = RenderTest::SampleNoise(8 * 1024 + i);
        writer.Add("images/image_" + std::to_string(i) + ".png", image.data(), image.size());
    }
    return writer.Finish();
}

// A photo-like image: smooth gradients, some noise, a soft alpha edge.
std::vector<uint8_t> GeneratePng(int width, int height)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / width + (state >> 29));
            p[1] = static_cast<uint8_t>(y * 255 / height);
            p[2] = static_cast<uint8_t>((x + y) & 0xFF);
            p[3] = static_cast<uint8_t>(x < width / 2 ? 255 : 255 - (x - width / 2) * 255 / width);
        }
    }
    return RenderTest::EncodeRgbaPng(width, height, rgba);
}

// The flood's records are false whether or not a header sits where they point: opening must
// refuse it, and in time that grows only with the archive's size.
void MeasureEndRecordFlood(size_t megabytes, int runs)
{
    const std::string size = std::to_string(megabytes) + " MiB";
    for (bool headerAtStart : {false, true}) {
        const std::vector<uint8_t> bytes = RenderTest::MakeEndRecordFlood(megabytes << 20, headerAtStart).bytes;
        const std::string what = "end record flood " + size + (headerAtStart ? ", header at 0" : ", noise at 0");
        Measure((what + ": open memory").c_str(), runs,
                [&] { return !ZipArchive::OpenFromMemory(bytes.data(), bytes.size()); });
        const RenderTest::ScratchFile file("bench_end_record_flood.zip", bytes);
        if (!file.Written()) {
            std::printf("%-52s FAILED to write\n", (what + ": open file").c_str());
            continue;
        }
        const std::wstring path = file.Path();
        Measure((what + ": open file").c_str(), runs, [&] { return !ZipArchive::OpenFromFile(path.c_str()); });
    }
}

} // namespace

int main()
{
    const std::string skinPath = RenderTest::ReachablePath(RenderTest::TestSkinArchivePath());
    const std::wstring skinPathWide = RenderTest::Widen(skinPath);
    const std::vector<uint8_t> testSkin = RenderTest::ReadFileBytes(skinPath);
    std::printf("test skin archive: %zu bytes\n", testSkin.size());
    Measure("test skin: open file, extract all entries", 2000,
            [&] { return OpenAndExtractAll(ZipArchive::OpenFromFile(skinPathWide.c_str())); });
    Measure("test skin: open memory, extract all entries", 2000,
            [&] { return OpenAndExtractAll(ZipArchive::OpenFromMemory(testSkin.data(), testSkin.size())); });

    const std::vector<uint8_t> skin = GenerateSkin();
    std::printf("generated skin: %zu bytes, 64 entries\n", skin.size());
    Measure("generated skin: open memory, extract all entries", 200,
            [&] { return OpenAndExtractAll(ZipArchive::OpenFromMemory(skin.data(), skin.size())); });

    MeasureEndRecordFlood(4, 5);
    MeasureEndRecordFlood(64, 3);

    const std::vector<uint8_t> png = GeneratePng(2000, 1500);
    std::printf("2000x1500 RGBA PNG: %zu bytes\n", png.size());
    Measure("decode 2000x1500 PNG to premultiplied pixels", 10, [&] {
        PixelBuffer image;
        return DecodeToPixelBuffer(png.data(), png.size(), 0xFFFF00FFu, &image) && image.width == 2000;
    });
    return 0;
}
