/*
 * Stores untyped pointers in one malloc'd block that grows by realloc, with count_ and capacity_
 * kept beside it. A failed allocation answers false or leaves the array empty; nothing here
 * throws. PushBack and InsertBefore both grow only through MakeRoomForOneMore, and copies go
 * through the reserving constructor.
 */
#include "framework/core/portable/PtrArray.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace DIDizozodor {

namespace {

constexpr int32_t kFirstCapacity = 11;

} // namespace

PtrArray::PtrArray(int reserve)
{
    if (reserve <= 0)
        return;
    items_ = static_cast<void**>(std::malloc(static_cast<size_t>(reserve) * sizeof(void*)));
    if (items_ != nullptr)
        capacity_ = reserve;
}

// Reserves exactly other's count; when that allocation fails, the copy stays empty instead of
// half-filled.
PtrArray::PtrArray(const PtrArray& other) : PtrArray(other.count_)
{
    if (capacity_ < other.count_)
        return;
    if (other.count_ > 0)
        std::memcpy(items_, other.items_, static_cast<size_t>(other.count_) * sizeof(void*));
    count_ = other.count_;
}

// Copy-and-swap: the old block leaves with `copy` and is freed by its destructor, and if the copy
// could not allocate, this array ends up empty.
PtrArray& PtrArray::operator=(const PtrArray& other)
{
    if (this != &other) {
        PtrArray copy(other);
        std::swap(items_, copy.items_);
        std::swap(count_, copy.count_);
        std::swap(capacity_, copy.capacity_);
    }
    return *this;
}

PtrArray::~PtrArray()
{
    std::free(items_);
}

bool PtrArray::MakeRoomForOneMore()
{
    // The array keeps one spare slot: it grows when the new count reaches the capacity.
    // This also covers an array left full by ResetToZeroed.
    if (count_ + 1 < capacity_)
        return true;
    // Example: after ResetToZeroed(1), count and capacity are 1; a push wants 2, and since 2 <= 2
    // the loop doubles it to 4. From empty, the first push gets 11 slots and the eleventh push
    // grows them to 22.
    int64_t wanted = capacity_ == 0 ? kFirstCapacity : int64_t{capacity_} * 2;
    while (wanted <= count_ + 1)
        wanted *= 2;
    // Computed in 64 bits so that doubling past the int32 range is caught here instead of
    // wrapping.
    if (wanted > std::numeric_limits<int32_t>::max())
        return false;
    auto* grown = static_cast<void**>(std::realloc(items_, static_cast<size_t>(wanted) * sizeof(void*)));
    if (grown == nullptr)
        return false;
    items_ = grown;
    capacity_ = static_cast<int32_t>(wanted);
    return true;
}

bool PtrArray::PushBack(void* item)
{
    if (!MakeRoomForOneMore())
        return false;
    items_[count_++] = item;
    return true;
}

bool PtrArray::InsertBefore(int index, void* item)
{
    if (index == count_)
        return PushBack(item);
    if (index < 0 || index > count_)
        return false;
    if (!MakeRoomForOneMore())
        return false;
    // Shifts the tail one slot right into the spare slot that MakeRoomForOneMore guaranteed.
    std::memmove(items_ + index + 1, items_ + index, static_cast<size_t>(count_ - index) * sizeof(void*));
    items_[index] = item;
    ++count_;
    return true;
}

bool PtrArray::EraseAt(int index)
{
    if (index < 0 || index >= count_)
        return false;
    std::memmove(items_ + index, items_ + index + 1, static_cast<size_t>(count_ - index - 1) * sizeof(void*));
    --count_;
    return true;
}

int PtrArray::PositionOf(const void* item) const
{
    for (int i = 0; i < count_; ++i) {
        if (items_[i] == item)
            return i;
    }
    return -1;
}

void* PtrArray::SafeSlotAt(int index) const
{
    // A stored null and an out-of-range index both answer null.
    return (index < 0 || index >= count_) ? nullptr : items_[index];
}

void PtrArray::Release()
{
    std::free(items_);
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

void PtrArray::ResetToZeroed(int count)
{
    Release();
    if (count <= 0)
        return;
    // calloc zeroes the slots; on failure the array stays released and empty.
    items_ = static_cast<void**>(std::calloc(static_cast<size_t>(count), sizeof(void*)));
    if (items_ == nullptr)
        return;
    count_ = count;
    capacity_ = count;
}

} // namespace DIDizozodor
