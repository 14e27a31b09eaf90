#pragma once

// GDI+'s flat interface. The library's own headers use min and max, which NOMINMAX takes
// away in MSVC builds, and need the COM base types WIN32_LEAN_AND_MEAN leaves out.

#include <windows.h>

#include <objidl.h>

#include <algorithm>

namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus

#include <gdiplus.h>
