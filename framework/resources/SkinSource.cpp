#include "framework/resources/SkinSource.h"

#include "framework/core/ModuleContext.h"
#include "framework/markup/MarkupDocument.h"
#include "framework/resources/portable/ZipArchive.h"

#include <windows.h>

namespace DIDizozodor {

namespace {

bool IsMemoryArchiveName(const wchar_t* zipName)
{
    return UIString(zipName).SameAs(L"membuffer");
}

// An archive in memory is opened from its block; "membuffer" is no file name.
std::unique_ptr<ZipArchive> OpenSkinArchive(const wchar_t* zipName)
{
    if (IsMemoryArchiveName(zipName)) {
        size_t length = 0;
        const void* bytes = ModuleContext::SkinZipData(&length);
        return bytes != nullptr ? ZipArchive::OpenFromMemory(bytes, length) : nullptr;
    }
    UIString path(ModuleContext::SkinFolder());
    path.AppendText(zipName);
    return ZipArchive::OpenFromFile(path.Text());
}

struct KeptArchive {
    std::unique_ptr<ZipArchive> archive;
    uint32_t version = 0;
    bool tried = false;
};

} // namespace

ZipArchive* KeptSkinArchive()
{
    static KeptArchive kept;
    const uint32_t version = ModuleContext::SkinLocationVersion();
    if (kept.tried && kept.version == version)
        return kept.archive.get();
    // A failed open is remembered too: it is tried again only once the location changes.
    kept.archive.reset();
    kept.version = version;
    kept.tried = true;
    const wchar_t* zipName = ModuleContext::SkinZipName();
    if (ModuleContext::IsSkinZipCached() && zipName != nullptr && zipName[0] != L'\0')
        kept.archive = OpenSkinArchive(zipName);
    return kept.archive.get();
}

SkinArchiveLease::SkinArchiveLease()
{
    const wchar_t* zipName = ModuleContext::SkinZipName();
    wanted_ = zipName != nullptr && zipName[0] != L'\0';
    if (!wanted_)
        return;
    if (ModuleContext::IsSkinZipCached() && KeptSkinArchive() != nullptr) {
        archive_ = KeptSkinArchive();
        return;
    }
    // Not kept open, or the kept-open one failed to open: open it for this load.
    opened_ = OpenSkinArchive(zipName);
    archive_ = opened_.get();
}

SkinArchiveLease::~SkinArchiveLease() = default;

bool ToArchiveEntryName(const wchar_t* name, std::string* out)
{
    if (name == nullptr || name[0] == L'\0')
        return false;
    // Room for one byte more than any name that can match, so a longer one shows as such.
    char bytes[ZipArchive::kMaxNameLength + 1];
    BOOL usedDefault = FALSE;
    // A system whose ANSI code page is UTF-8 can write every name and refuses the flag.
    BOOL* replaced = ::GetACP() == CP_UTF8 ? nullptr : &usedDefault;
    const int length = ::WideCharToMultiByte(CP_ACP, 0, name, -1, bytes, sizeof(bytes), nullptr, replaced);
    // Zero also means the name did not fit; a replaced character would match the wrong entry.
    if (length <= 1 || usedDefault)
        return false;
    out->assign(bytes, static_cast<size_t>(length - 1));
    return out->size() < ZipArchive::kMaxNameLength;
}

UIString FromArchiveEntryName(const std::string& stored)
{
    if (stored.empty())
        return UIString();
    const int units = ::MultiByteToWideChar(CP_ACP, 0, stored.data(), static_cast<int>(stored.size()), nullptr, 0);
    if (units <= 0)
        return UIString();
    std::wstring wide(static_cast<size_t>(units), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, stored.data(), static_cast<int>(stored.size()), &wide[0], units);
    return UIString(wide.c_str(), units);
}

SkinReadResult ReadSkinSourceFile(const wchar_t* name, size_t maxBytes, std::vector<uint8_t>* out)
{
    if (name == nullptr || name[0] == L'\0')
        return SkinReadResult::kOpenFailed;
    SkinArchiveLease lease;
    if (!lease.Wanted()) {
        UIString path(ModuleContext::SkinFolder());
        path.AppendText(name);
        return ReadWholeFile(path.Text(), maxBytes, out);
    }
    if (lease.Archive() == nullptr)
        return SkinReadResult::kArchiveOpenFailed;
    std::string entryName;
    if (!ToArchiveEntryName(name, &entryName))
        return SkinReadResult::kNotFound;
    return ReadArchiveEntry(*lease.Archive(), entryName.c_str(), maxBytes, out);
}

bool LoadSkinFile(MarkupDocument& document, const wchar_t* name, MarkupEncoding encoding)
{
    document.Clear();
    std::vector<uint8_t> bytes;
    const SkinReadResult result = ReadSkinSourceFile(name, kMaxSkinFileBytes, &bytes);
    if (result != SkinReadResult::kOk)
        return document.RecordLoadFailure(SkinReadMessage(result));
    return document.LoadBytes(bytes.data(), bytes.size(), encoding);
}

} // namespace DIDizozodor
