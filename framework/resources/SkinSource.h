#pragma once

// Reads a skin file from wherever the module context says the skin lives: the skin
// folder, the skin archive on disk, or the archive held in memory.

#include "framework/core/portable/UIString.h"
#include "framework/markup/MarkupEncoding.h"
#include "framework/resources/portable/SkinBytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DIDizozodor {

class MarkupDocument;
class ZipArchive;

// The skin archive for one load: the kept-open one, or one opened for this load alone and
// closed again when the lease ends.
class SkinArchiveLease {
public:
    SkinArchiveLease();
    SkinArchiveLease(const SkinArchiveLease&) = delete;
    SkinArchiveLease& operator=(const SkinArchiveLease&) = delete;
    ~SkinArchiveLease();

    // Whether the settings name a skin archive at all.
    bool Wanted() const { return wanted_; }
    // The archive, or null when none is wanted or it cannot be opened.
    ZipArchive* Archive() const { return archive_; }

private:
    bool wanted_ = false;
    ZipArchive* archive_ = nullptr;
    std::unique_ptr<ZipArchive> opened_;
};

// The archive kept open between loads when the module context says so, opened again when an
// archive is named or given anew; null when none is kept or it cannot be opened.
ZipArchive* KeptSkinArchive();

// Archives store names in the system ANSI code page. False when the name is empty, has a
// character that code page cannot hold, or is too long for any stored name to match.
[[nodiscard]] bool ToArchiveEntryName(const wchar_t* name, std::string* out);
// A stored entry name as the platform's wide text.
UIString FromArchiveEntryName(const std::string& stored);

// Reads `name` from the skin folder or, when the settings name an archive, from that archive
// (ignoring case). `out` is filled only on kOk.
[[nodiscard]] SkinReadResult ReadSkinSourceFile(const wchar_t* name, size_t maxBytes, std::vector<uint8_t>* out);

// Clears `document`, reads the skin file `name` (at most kMaxSkinFileBytes) and parses it. A
// file that cannot be had leaves the document cleared with the reason as its last error.
[[nodiscard]] bool LoadSkinFile(MarkupDocument& document, const wchar_t* name, MarkupEncoding encoding);

} // namespace DIDizozodor
