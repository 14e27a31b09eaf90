#pragma once

// GDI+ started for as long as the object lives. The library counts its starts, so every
// user may hold its own session. UI thread only, and never from DllMain or a static
// destructor, where the library may not be shut down.

#include <cstdint>

namespace DIDizozodor {

class GdiplusSession {
public:
    GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

    // False when the library could not be started; nothing may be drawn with it then.
    bool IsStarted() const { return started_; }

private:
    uintptr_t token_ = 0;
    bool started_ = false;
};

} // namespace DIDizozodor
