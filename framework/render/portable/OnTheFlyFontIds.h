#pragma once

// Ids for the fonts inline markup makes on the fly: counted up from 30000 for the whole
// process and never reset, skipping every id a declared font holds, so that storing an
// on-the-fly font never replaces (and frees) a font a layout declared. Needs no operating
// system. UI threads only.

#include <cstdint>

namespace DIDizozodor {

class OnTheFlyFontIds {
public:
    static constexpr int32_t kFirstId = 30000;
    static constexpr int32_t kNoId = -1;

    explicit OnTheFlyFontIds(int32_t first = kFirstId) : next_(first) {}

    // The next id for which `isTaken(id)` is false; kNoId once the ids are used up.
    template <typename IsTaken>
    int32_t Next(IsTaken isTaken)
    {
        while (next_ != INT32_MAX && isTaken(next_))
            ++next_;
        return next_ == INT32_MAX ? kNoId : next_++;
    }

    // The process's counter.
    static OnTheFlyFontIds& Process();

private:
    int32_t next_;
};

} // namespace DIDizozodor
