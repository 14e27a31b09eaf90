#pragma once

// GDI+ through its flat interface, as both toolchains ship it, with one owner per kind of
// GDI+ object. The GDI+ headers need the COM types that the lean Windows header leaves out,
// and Microsoft's need the min and max that the build keeps out of the Windows headers.

#include <windows.h>

#include <objidl.h>

#if defined(_MSC_VER)
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#endif

#include <gdiplus.h>

#include "framework/core/OwnedHandle.h"

namespace GdiplusObjects {

template <typename Object, Gdiplus::GpStatus(WINGDIPAPI* Delete)(Object*)>
struct Traits {
    using Handle = Object*;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { Delete(handle); }
};

} // namespace GdiplusObjects

using GdipGraphics = DIDizozodor::OwnedHandle<
    GdiplusObjects::Traits<Gdiplus::GpGraphics, &Gdiplus::DllExports::GdipDeleteGraphics>>;
using GdipBrush = DIDizozodor::OwnedHandle<GdiplusObjects::Traits<Gdiplus::GpBrush, &Gdiplus::DllExports::GdipDeleteBrush>>;
using GdipPen = DIDizozodor::OwnedHandle<GdiplusObjects::Traits<Gdiplus::GpPen, &Gdiplus::DllExports::GdipDeletePen>>;
using GdipImage = DIDizozodor::OwnedHandle<GdiplusObjects::Traits<Gdiplus::GpImage, &Gdiplus::DllExports::GdipDisposeImage>>;
