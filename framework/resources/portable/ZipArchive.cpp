#include "framework/resources/portable/ZipArchive.h"

#include "framework/resources/portable/ZipFormat.h"

#include <algorithm>
#include <cstring>

namespace DIDizozodor {

using namespace ZipFormat;

namespace {

char FoldToUpper(char ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool SameName(const std::string& stored, const std::string& wanted, bool ignoreCase)
{
    if (stored.size() != wanted.size())
        return false;
    if (!ignoreCase)
        return stored == wanted;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (FoldToUpper(stored[i]) != FoldToUpper(wanted[i]))
            return false;
    }
    return true;
}

constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

uint64_t UnixSecondsToFileTime(int64_t seconds)
{
    const int64_t since1601 = seconds + kSecondsFrom1601To1970;
    return since1601 > 0 ? static_cast<uint64_t>(since1601) * kTicksPerSecond : 0;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

// DOS stamps carry no zone; they are taken as they stand.
uint64_t DosToFileTime(uint16_t dosDate, uint16_t dosTime)
{
    const unsigned month = std::clamp((dosDate >> 5) & 0x0F, 1, 12);
    const unsigned day = std::clamp(dosDate & 0x1F, 1, 31);
    const int64_t days = DaysFromCivil(1980 + (dosDate >> 9), month, day);
    const int64_t seconds = (dosTime >> 11) * 3600 + ((dosTime >> 5) & 0x3F) * 60 + (dosTime & 0x1F) * 2;
    return UnixSecondsToFileTime(days * 86400 + seconds);
}

// Replaces the times an extended-timestamp field carries; malformed fields are skipped.
void ApplyTimestampField(const std::vector<uint8_t>& extra, ZipEntryInfo* info)
{
    size_t at = 0;
    while (at + 4 <= extra.size()) {
        const uint16_t id = U16(&extra[at]);
        const size_t length = U16(&extra[at + 2]);
        at += 4;
        if (length > extra.size() - at)
            return;
        if (id == kExtraTimestampId && length >= 1) {
            const uint8_t* field = &extra[at];
            const uint8_t present = field[0];
            size_t p = 1;
            uint64_t* targets[] = {&info->modificationTime, &info->accessTime, &info->creationTime};
            for (int bit = 0; bit < 3; ++bit) {
                if ((present & (1 << bit)) == 0)
                    continue;
                if (p + 4 > length)
                    break;
                *targets[bit] = UnixSecondsToFileTime(static_cast<int32_t>(U32(field + p)));
                p += 4;
            }
        }
        at += length;
    }
}

uint32_t WindowsAttributes(uint32_t external)
{
    constexpr uint32_t kReadOnly = 0x1, kHidden = 0x2, kSystem = 0x4, kDirectory = 0x10,
                       kArchive = 0x20, kNormal = 0x80;
    uint32_t attributes = (external & 0x10) != 0 || (external & 0x40000000) != 0 ? kDirectory : kNormal;
    attributes |= external & (kArchive | kHidden | kSystem);
    if ((external & 0x1) != 0 || (external & 0x800000) == 0)
        attributes |= kReadOnly;
    return attributes;
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(std::unique_ptr<IZipByteSource> source, ZipResult* result)
{
    ZipResult unasked = kZipOk;
    ZipResult& answer = result != nullptr ? *result : unasked;
    if (!source) {
        answer = kZipNoArchiveOrIndex;
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive(std::move(source)));
    if (!archive->ReadDirectory()) {
        answer = kZipReadFailed;
        return nullptr;
    }
    answer = kZipOk;
    return archive;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFromFile(const wchar_t* path, ZipResult* result)
{
    return Open(FileByteSource::Open(path), result);
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFromMemory(const void* bytes, size_t length, ZipResult* result)
{
    if (bytes == nullptr) {
        if (result != nullptr)
            *result = kZipNoArchiveOrIndex;
        return nullptr;
    }
    return Open(std::make_unique<MemoryByteSource>(bytes, length), result);
}

ZipArchive::~ZipArchive() = default;

void ZipArchive::Close()
{
    source_.reset();
    entries_.clear();
}

bool ZipArchive::ReadDirectory()
{
    const uint64_t size = source_->Size();
    if (size < kEndRecordSize)
        return false;
    const uint64_t span = std::min(size, kEndRecordSearchSpan);
    std::vector<uint8_t> tail(static_cast<size_t>(span));
    if (!source_->ReadAt(size - span, tail.data(), tail.size()))
        return false;
    // A hostile tail holds thousands of records, each claiming most of the data as its
    // directory; copying each claim would make opening quadratic in the size. All candidates
    // together copy at most twice the data: room for a real directory after a false one.
    uint64_t copyBudget = 2 * size;
    // Newest record first; a signature that happens to sit inside a comment or inside the
    // last bytes is skipped when its record does not describe a directory within the data.
    for (size_t at = tail.size() - kEndRecordSize + 1; at-- > 0;) {
        if (U32(&tail[at]) == kEndRecordSignature && ReadDirectoryAt(size - span + at, &tail[at], &copyBudget))
            return true;
    }
    return false;
}

bool ZipArchive::ReadDirectoryAt(uint64_t recordOffset, const uint8_t* record, uint64_t* copyBudget)
{
    const uint16_t disk = U16(record + 4);
    const uint16_t directoryDisk = U16(record + 6);
    const uint16_t entriesOnDisk = U16(record + 8);
    const uint16_t entryCount = U16(record + 10);
    const uint32_t directorySize = U32(record + 12);
    const uint32_t directoryOffset = U32(record + 16);
    if (disk != 0 || directoryDisk != 0 || entriesOnDisk != entryCount)
        return false;
    if (uint64_t{entryCount} * kCentralHeaderSize > directorySize)
        return false;
    // 64-bit sums: a 32-bit offset + size must not wrap round to something plausible.
    const uint64_t directoryEnd = uint64_t{directoryOffset} + directorySize;
    if (recordOffset < directoryEnd)
        return false;
    // Data in front of the archive (a self-extractor stub, an archive appended to a file).
    const uint64_t prefix = recordOffset - directoryEnd;
    if (entryCount == 0) {
        entries_.clear();
        return true;
    }
    // A false record seldom points at a header: checking the first one's signature spares
    // copying what it claims.
    uint8_t signature[4];
    if (!source_->ReadAt(prefix + directoryOffset, signature, sizeof signature) ||
        U32(signature) != kCentralHeaderSignature)
        return false;
    if (directorySize > *copyBudget)
        return false;
    *copyBudget -= directorySize;
    std::vector<uint8_t> directory(directorySize);
    if (!source_->ReadAt(prefix + directoryOffset, directory.data(), directory.size()))
        return false;

    std::vector<Entry> entries;
    entries.reserve(std::min<size_t>(entryCount, directory.size() / kCentralHeaderSize));
    size_t at = 0;
    for (int i = 0; i < entryCount; ++i) {
        if (directory.size() - at < kCentralHeaderSize)
            return false;
        const uint8_t* header = &directory[at];
        if (U32(header) != kCentralHeaderSignature)
            return false;
        const size_t nameLength = U16(header + 28);
        const size_t extraLength = U16(header + 30);
        const size_t commentLength = U16(header + 32);
        const size_t recordLength = kCentralHeaderSize + nameLength + extraLength + commentLength;
        if (directory.size() - at < recordLength)
            return false;
        Entry entry;
        entry.flags = U16(header + 8);
        entry.method = U16(header + 10);
        entry.dosTime = U16(header + 12);
        entry.dosDate = U16(header + 14);
        entry.crc32 = U32(header + 16);
        entry.compressedSize = U32(header + 20);
        entry.uncompressedSize = U32(header + 24);
        entry.externalAttributes = U32(header + 38);
        entry.localHeaderOffset = prefix + U32(header + 42);
        const char* name = reinterpret_cast<const char*>(header + kCentralHeaderSize);
        entry.name.assign(name, nameLength);
        entry.extra.assign(header + kCentralHeaderSize + nameLength,
                           header + kCentralHeaderSize + nameLength + extraLength);
        at += recordLength;
        // Names travel as C strings from here on: one holding a NUL would be looked up by its
        // prefix and answer another entry, so a crafted archive could shadow a skin file.
        if (entry.name.find('\0') != std::string::npos)
            continue;
        entries.push_back(std::move(entry));
    }
    entries_ = std::move(entries);
    return true;
}

ZipResult ZipArchive::CheckArchiveAndIndex(int index) const
{
    if (!source_)
        return kZipNotOpenForReading;
    if (index < 0 || index >= EntryCount())
        return kZipNoArchiveOrIndex;
    return kZipOk;
}

ZipResult ZipArchive::EntryInfo(int index, ZipEntryInfo* info) const
{
    const ZipResult check = CheckArchiveAndIndex(index);
    if (check != kZipOk)
        return check;
    const Entry& entry = entries_[index];
    if (info != nullptr) {
        *info = ZipEntryInfo{};
        info->index = index;
        info->name = entry.name.substr(0, ZipEntryInfo::kNameCapacity);
        info->attributes = WindowsAttributes(entry.externalAttributes);
        info->modificationTime = DosToFileTime(entry.dosDate, entry.dosTime);
        info->accessTime = info->modificationTime;
        info->creationTime = info->modificationTime;
        ApplyTimestampField(entry.extra, info);
        info->compressedSize = entry.compressedSize;
        info->uncompressedSize = entry.uncompressedSize;
    }
    return kZipOk;
}

ZipResult ZipArchive::FindEntry(const char* name, bool ignoreCase, int* index, ZipEntryInfo* info)
{
    // The name is copied before the outputs are cleared: it may be the name of `info` itself.
    size_t length = 0;
    while (name != nullptr && length < kMaxNameLength && name[length] != '\0')
        ++length;
    std::string wanted(name != nullptr ? name : "", length);
    std::replace(wanted.begin(), wanted.end(), '\\', '/');
    if (index != nullptr)
        *index = -1;
    if (info != nullptr)
        *info = ZipEntryInfo{};
    if (!source_)
        return kZipNotOpenForReading;
    if (name == nullptr || length >= kMaxNameLength)
        return kZipEntryNotFound;

    for (int i = 0; i < EntryCount(); ++i) {
        if (!SameName(entries_[i].name, wanted, ignoreCase))
            continue;
        if (index != nullptr)
            *index = i;
        if (info == nullptr)
            return kZipOk;
        LocalHeader header;
        const ZipResult local = ReadLocalHeader(entries_[i], &header, true);
        if (local != kZipOk)
            return local;
        // The index was just found, so the directory record is there to copy.
        (void)EntryInfo(i, info);
        ApplyTimestampField(header.extra, info);
        return kZipOk;
    }
    return kZipEntryNotFound;
}

} // namespace DIDizozodor
