#pragma once

// Growable array of untyped pointers. It never owns what its slots point at.

#include <cstdint>

namespace DIDizozodor {

class PtrArray {
public:
    explicit PtrArray(int reserve = 0);
    PtrArray(const PtrArray& other);
    PtrArray& operator=(const PtrArray& other);
    ~PtrArray();

    // Grows (capacity doubles, or becomes 11) when the new count reaches the capacity.
    // Answers false and leaves the array unchanged when memory runs out.
    [[nodiscard]] bool PushBack(void* item);
    // index == Size() appends; an index outside 0..Size() answers false.
    [[nodiscard]] bool InsertBefore(int index, void* item);
    bool EraseAt(int index);

    int PositionOf(const void* item) const;
    void* SlotAt(int index) const { return items_[index]; }
    void* SafeSlotAt(int index) const;
    int Size() const { return count_; }
    bool NoItems() const { return count_ == 0; }
    int Capacity() const { return capacity_; }

    void Release();
    // Releases, then holds `count` null slots (count == capacity).
    void ResetToZeroed(int count);

private:
    bool MakeRoomForOneMore();

    void** items_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};

} // namespace DIDizozodor
