// Fuzz entry for the ZIP reader: open the input as an archive held in memory, list every
// entry, find each by name and extract each, twice. A success must deliver exactly the
// declared size, and the same bytes both times.

#include "framework/resources/portable/ZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace DIDizozodor;

// Declared sizes above this are not extracted; the skin reader caps far lower anyway.
constexpr uint32_t kMaxExtract = 1u << 20;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto archive = ZipArchive::OpenFromMemory(data, size);
    if (!archive)
        return 0;
    for (int i = 0; i < archive->EntryCount(); ++i) {
        ZipEntryInfo info;
        Check(archive->EntryInfo(i, &info) == kZipOk);
        Check(info.index == i && info.name.size() <= ZipEntryInfo::kNameCapacity);

        int found = -1;
        ZipEntryInfo foundInfo;
        const ZipResult result = archive->FindEntry(info.name.c_str(), true, &found, &foundInfo);
        // Lookups read a backslash as '/', as the skin's do: a stored name holding one may answer an
        // entry stored with '/' further on.
        const bool backslash = info.name.find('\\') != std::string::npos;
        Check(result != kZipOk || (found >= 0 && (found <= i || backslash)));

        if (info.uncompressedSize > kMaxExtract)
            continue;
        std::vector<uint8_t> first(info.uncompressedSize), second(info.uncompressedSize);
        size_t delivered = 0;
        const ZipResult firstResult = archive->ExtractToMemory(i, first.data(), first.size(), &delivered);
        Check(firstResult == kZipOk ? delivered == first.size() : delivered == 0);
        const ZipResult secondResult = archive->ExtractToMemory(i, second.data(), second.size());
        Check(firstResult == secondResult);
        Check(firstResult != kZipOk || first == second);
    }
    Check(archive->ExtractToMemory(archive->EntryCount(), nullptr, 0) == kZipNoArchiveOrIndex);
    return 0;
}
