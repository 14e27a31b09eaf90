#pragma once

// String-keyed hash map of untyped pointers (values are not owned). A hit moves to the head
// of its bucket chain, which changes the enumeration order of keys sharing a bucket: code
// that scans a whole table relies on that order, so keep it.

#include <cstdint>

#include "framework/core/portable/UIString.h"

namespace DIDizozodor {

class StringPtrMap {
public:
    static constexpr int kDefaultBuckets = 83;
    static constexpr int kMinimumBuckets = 16;

    explicit StringPtrMap(int buckets = kDefaultBuckets);
    StringPtrMap(const StringPtrMap&) = delete;
    StringPtrMap& operator=(const StringPtrMap&) = delete;
    ~StringPtrMap();

    void* Lookup(const wchar_t* key, bool moveToFront = true);
    // False when there are no buckets or the key is present (the old value stays).
    [[nodiscard]] bool AddNew(const wchar_t* key, void* value);
    // Replaces and answers the previous value; otherwise adds and answers none. With no
    // buckets nothing is stored.
    void* Put(const wchar_t* key, void* value);
    bool Erase(const wchar_t* key);

    // Enumeration: buckets from the last to the first, each chain from its head.
    const wchar_t* KeyAtPosition(int index) const;
    int Size() const { return itemCount_; }
    int BucketCount() const { return bucketCount_; }

    // Deletes every entry; a count of 0 (or less) leaves no buckets at all.
    void Rebuild(int buckets);

private:
    struct Node {
        UIString key;
        void* value;
        Node* prev;
        Node* next;
    };

    static uint32_t Hash(const wchar_t* key);
    Node** BucketOf(const wchar_t* key) const;
    Node* Find(const wchar_t* key) const;
    void DeleteAll();

    Node** buckets_ = nullptr;
    int32_t bucketCount_ = 0;
    int32_t itemCount_ = 0;
};

} // namespace DIDizozodor
