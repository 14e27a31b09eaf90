#include "framework/views/ImageTable.h"

#include <utility>

namespace DIDizozodor {

void ImageTable::ReleasePixels(ImageEntry& entry)
{
    ReleaseImageEntry(&entry, false);
    entry.bits = nullptr;
}

ImageEntry* ImageTable::Add(const wchar_t* name, std::unique_ptr<ImageEntry> entry)
{
    if (name == nullptr || name[0] == L'\0' || !entry)
        return nullptr;
    if (ImageEntry* existing = images_.Find(name, false)) {
        // Descriptors hold the record: it stays, and only what it holds is replaced.
        *existing = std::move(*entry);
        return existing;
    }
    // A record cleared earlier under this name may still be borrowed: it is filled again.
    // Names reach the table only through here, so a name is never stored and retired at once.
    if (std::unique_ptr<ImageEntry> cleared = retired_.Take(name)) {
        *cleared = std::move(*entry);
        if (ImageEntry* refilled = images_.TryAdd(name, cleared))
            return refilled;
        ReleasePixels(*cleared);
        Retire(name, std::move(cleared));
        return nullptr;
    }
    return images_.AddNew(name, std::move(entry));
}

void ImageTable::Clear()
{
    while (images_.Size() > 0) {
        const UIString name(images_.KeyAt(0));
        std::unique_ptr<ImageEntry> entry = images_.Take(name.Text());
        ReleasePixels(*entry);
        Retire(name.Text(), std::move(entry));
    }
}

void ImageTable::Retire(const wchar_t* name, std::unique_ptr<ImageEntry> entry)
{
    // A record the list cannot take (no memory) is left allocated rather than freed under a
    // borrower.
    if (retired_.TryAdd(name, entry) == nullptr)
        (void)entry.release();
}

} // namespace DIDizozodor
