#pragma once

// Images by name: one table per host and one the whole process shares. Views' image
// descriptors borrow the records, so a record lives until its table dies: clearing frees the
// pixels and keeps the record aside, and entering the name again fills that same record.
// UI thread only.

#include <memory>

#include "framework/core/portable/OwnedStringMap.h"
#include "framework/resources/ImageEntry.h"

namespace DIDizozodor {

class ImageTable {
public:
    // An entry already stored under the name keeps its record and takes the new pixels; so
    // does a record cleared earlier under it. Null when the table cannot take it.
    ImageEntry* Add(const wchar_t* name, std::unique_ptr<ImageEntry> entry);
    ImageEntry* Find(const wchar_t* name) { return images_.Find(name); }
    // Empties the table and frees every image's pixels; the records stay borrowed.
    void Clear();
    int Size() const { return images_.Size(); }

    // Frees the pixels and bitmap the record holds; the record itself stays valid and empty.
    static void ReleasePixels(ImageEntry& entry);

private:
    void Retire(const wchar_t* name, std::unique_ptr<ImageEntry> entry);

    OwnedStringMap<ImageEntry> images_;
    // Records of cleared images, pixels released; descriptors may still borrow them.
    OwnedStringMap<ImageEntry> retired_;
};

} // namespace DIDizozodor
