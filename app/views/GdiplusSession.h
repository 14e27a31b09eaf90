#pragma once

// GDI+ started for the life of the object and shut down after it. Whoever draws with GDI+
// holds one for as long as any GDI+ object exists: the application object for the program,
// each test and benchmark for itself.

#include <windows.h>

#include <cstdint>

class GdiplusSession {
public:
    GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession();

    // False when GDI+ could not start; drawing through it then produces nothing.
    bool IsStarted() const { return token_ != 0; }

private:
    ULONG_PTR token_ = 0;
};
