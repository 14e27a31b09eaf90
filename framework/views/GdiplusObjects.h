/*
 * Adapts GDI+ flat-interface objects to OwnedHandle. Each alias pairs an object type with the flat
 * function that frees it, so one traits template serves graphics, fonts, string formats, brushes
 * and images alike.
 */
#pragma once

// One owner for each kind of GDI+ object the views make, on the common handle holder.

#include "framework/core/OwnedHandle.h"
#include "framework/views/GdiplusFlat.h"

namespace DIDizozodor {

template <typename Object, Gdiplus::GpStatus(WINGDIPAPI* Delete)(Object*)>
struct GdiplusObjectTraits {
    using Handle = Object*;
    // Null is the empty value and the only handle counted as invalid.
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    // Images are freed through GdipDisposeImage and the other kinds through their GdipDelete
    // function; the status returned is dropped.
    static void Close(Handle handle) { Delete(handle); }
};

using GdiplusGraphics = OwnedHandle<GdiplusObjectTraits<Gdiplus::GpGraphics, Gdiplus::DllExports::GdipDeleteGraphics>>;
using GdiplusFont = OwnedHandle<GdiplusObjectTraits<Gdiplus::GpFont, Gdiplus::DllExports::GdipDeleteFont>>;
using GdiplusStringFormat =
    OwnedHandle<GdiplusObjectTraits<Gdiplus::GpStringFormat, Gdiplus::DllExports::GdipDeleteStringFormat>>;
using GdiplusBrush = OwnedHandle<GdiplusObjectTraits<Gdiplus::GpBrush, Gdiplus::DllExports::GdipDeleteBrush>>;
using GdiplusImage = OwnedHandle<GdiplusObjectTraits<Gdiplus::GpImage, Gdiplus::DllExports::GdipDisposeImage>>;

} // namespace DIDizozodor
