#pragma once

// A StringPtrMap that owns its values: what it holds is deleted when it is replaced, erased or
// cleared, or when the map dies. It keeps StringPtrMap's enumeration order, which code that
// scans a whole table relies on.

#include <memory>

#include "framework/core/portable/StringPtrMap.h"

namespace DIDizozodor {

template <typename T>
class OwnedStringMap {
public:
    explicit OwnedStringMap(int buckets = StringPtrMap::kDefaultBuckets) : map_(buckets) {}
    OwnedStringMap(const OwnedStringMap&) = delete;
    OwnedStringMap& operator=(const OwnedStringMap&) = delete;
    ~OwnedStringMap() { Clear(0); }

    // A hit moves to the head of its bucket chain, as StringPtrMap::Lookup does.
    T* Find(const wchar_t* key, bool moveToFront = true) { return static_cast<T*>(map_.Lookup(key, moveToFront)); }

    // Stores the value under the key, deleting one already there. Null (and the value gone)
    // when the map cannot take it.
    T* Replace(const wchar_t* key, std::unique_ptr<T> value)
    {
        Erase(key);
        return AddNew(key, std::move(value));
    }

    // Null, and the value deleted, when the key is already present or the map cannot take it.
    T* AddNew(const wchar_t* key, std::unique_ptr<T> value) { return TryAdd(key, value); }

    // As AddNew, but a value the map does not take stays with the caller.
    T* TryAdd(const wchar_t* key, std::unique_ptr<T>& value)
    {
        if (!value || !map_.AddNew(key, value.get()))
            return nullptr;
        return value.release();
    }

    // Hands the value out of the map; null when the key is not there.
    std::unique_ptr<T> Take(const wchar_t* key)
    {
        T* value = Find(key, false);
        if (value != nullptr)
            map_.Erase(key);
        return std::unique_ptr<T>(value);
    }

    bool Erase(const wchar_t* key) { return Take(key) != nullptr; }

    // Deletes every value; a count of 0 leaves no buckets.
    void Clear(int buckets = StringPtrMap::kDefaultBuckets)
    {
        for (int i = 0;; ++i) {
            const wchar_t* key = map_.KeyAtPosition(i);
            if (key == nullptr)
                break;
            delete static_cast<T*>(map_.Lookup(key, false));
        }
        map_.Rebuild(buckets);
    }

    // Enumeration in StringPtrMap's order; null past the end.
    const wchar_t* KeyAt(int index) const { return map_.KeyAtPosition(index); }
    T* ValueAt(int index)
    {
        const wchar_t* key = map_.KeyAtPosition(index);
        return key != nullptr ? static_cast<T*>(map_.Lookup(key, false)) : nullptr;
    }
    int Size() const { return map_.Size(); }

private:
    StringPtrMap map_;
};

} // namespace DIDizozodor
