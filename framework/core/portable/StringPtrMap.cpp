/*
 * Chains nodes from a calloc'd array of bucket heads, and each node holds its own UIString copy of
 * the key plus prev and next links, so erasing needs no second walk of the chain. Find is the
 * shared search that Lookup, AddNew, Put and Erase start from. Rebuild and DeleteAll are the only
 * places buckets are made or freed, and while there are none every insert is refused.
 */
#include "framework/core/portable/StringPtrMap.h"

#include <cstdlib>
#include <cwchar>

namespace DIDizozodor {

StringPtrMap::StringPtrMap(int buckets)
{
    // Counts below 16 are raised to 16, but Rebuild still leaves zero buckets when calloc fails.
    Rebuild(buckets < kMinimumBuckets ? kMinimumBuckets : buckets);
}

StringPtrMap::~StringPtrMap()
{
    DeleteAll();
}

uint32_t StringPtrMap::Hash(const wchar_t* key)
{
    uint32_t hash = 0;
    // Multiplies by 33 working from the last character back. Example: L"ab" gives 98, then
    // 98*33+97 = 3331, which lands in bucket 3331 % 83 = 11 with the default count.
    for (size_t i = std::wcslen(key); i > 0; --i)
        hash = hash * 33u + static_cast<uint32_t>(key[i - 1]);
    return hash;
}

StringPtrMap::Node** StringPtrMap::BucketOf(const wchar_t* key) const
{
    return &buckets_[Hash(key) % static_cast<uint32_t>(bucketCount_)];
}

StringPtrMap::Node* StringPtrMap::Find(const wchar_t* key) const
{
    // Keeps BucketOf's modulo away from a zero bucket count, and skips hashing entirely for an
    // empty map.
    if (bucketCount_ == 0 || itemCount_ == 0 || key == nullptr)
        return nullptr;
    for (Node* node = *BucketOf(key); node != nullptr; node = node->next) {
        if (node->key.SameAs(key))
            return node;
    }
    return nullptr;
}

void* StringPtrMap::Lookup(const wchar_t* key, bool moveToFront)
{
    Node* node = Find(key);
    if (node == nullptr)
        return nullptr;
    Node** head = BucketOf(key);
    // A node that is not the head always has a prev, so node->prev is non-null on this path.
    if (moveToFront && *head != node) {
        node->prev->next = node->next;
        if (node->next != nullptr)
            node->next->prev = node->prev;
        node->prev = nullptr;
        node->next = *head;
        (*head)->prev = node;
        *head = node;
    }
    return node->value;
}

bool StringPtrMap::AddNew(const wchar_t* key, void* value)
{
    if (bucketCount_ == 0 || key == nullptr || Find(key) != nullptr)
        return false;
    Node** head = BucketOf(key);
    // Pushed at the head with no prev, so the newest key enumerates first within its bucket.
    Node* node = new Node{UIString(key), value, nullptr, *head};
    if (*head != nullptr)
        (*head)->prev = node;
    *head = node;
    ++itemCount_;
    return true;
}

void* StringPtrMap::Put(const wchar_t* key, void* value)
{
    if (Node* node = Find(key)) {
        void* previous = node->value;
        node->value = value;
        return previous;
    }
    // The key is absent, as Find just said: only a map without buckets refuses it, and then
    // nothing is stored, as promised.
    (void)AddNew(key, value);
    return nullptr;
}

bool StringPtrMap::Erase(const wchar_t* key)
{
    Node* node = Find(key);
    if (node == nullptr)
        return false;
    if (node->prev != nullptr)
        node->prev->next = node->next;
    else
        *BucketOf(key) = node->next;
    if (node->next != nullptr)
        node->next->prev = node->prev;
    delete node;
    --itemCount_;
    return true;
}

const wchar_t* StringPtrMap::KeyAtPosition(int index) const
{
    if (index < 0)
        return nullptr;
    int position = 0;
    // Each call walks from the start, so scanning every index costs quadratic time. A moving
    // Lookup between calls can reorder keys that share a bucket.
    for (int32_t bucket = bucketCount_ - 1; bucket >= 0; --bucket) {
        for (const Node* node = buckets_[bucket]; node != nullptr; node = node->next) {
            if (position++ == index)
                return node->key.Text();
        }
    }
    return nullptr;
}

void StringPtrMap::Rebuild(int buckets)
{
    // Values are not deleted here; OwnedStringMap deletes its values before calling Rebuild.
    DeleteAll();
    if (buckets <= 0)
        return;
    buckets_ = static_cast<Node**>(std::calloc(static_cast<size_t>(buckets), sizeof(Node*)));
    if (buckets_ != nullptr)
        bucketCount_ = buckets;
}

void StringPtrMap::DeleteAll()
{
    for (int32_t bucket = 0; bucket < bucketCount_; ++bucket) {
        Node* node = buckets_[bucket];
        while (node != nullptr) {
            Node* next = node->next;
            delete node;
            node = next;
        }
    }
    std::free(buckets_);
    buckets_ = nullptr;
    bucketCount_ = 0;
    itemCount_ = 0;
}

} // namespace DIDizozodor
