#pragma once

// One owner for each kind of platform handle: closes on destruction, moves but never copies.

#include <windows.h>

namespace DIDizozodor {

template <typename Traits>
class OwnedHandle {
public:
    using Handle = typename Traits::Handle;

    OwnedHandle() = default;
    explicit OwnedHandle(Handle handle) : handle_(handle) {}
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    OwnedHandle(OwnedHandle&& other) noexcept : handle_(other.release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept
    {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    ~OwnedHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return Traits::IsValid(handle_); }

    [[nodiscard]] Handle release()
    {
        Handle handle = handle_;
        handle_ = Traits::Invalid();
        return handle;
    }

    void reset(Handle handle = Traits::Invalid())
    {
        if (Traits::IsValid(handle_))
            Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Traits::Invalid();
};

// Events, threads, mutexes, file mappings: kernel handles where both null and
// INVALID_HANDLE_VALUE mean "none".
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void Close(Handle handle) { ::CloseHandle(handle); }
};
using KernelHandle = OwnedHandle<KernelHandleTraits>;

struct IconTraits {
    using Handle = HICON;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::DestroyIcon(handle); }
};
using IconHandle = OwnedHandle<IconTraits>;

// Pens, brushes, fonts, bitmaps and regions.
template <typename GdiHandle>
struct GdiObjectTraits {
    using Handle = GdiHandle;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::DeleteObject(handle); }
};
template <typename GdiHandle>
using GdiObject = OwnedHandle<GdiObjectTraits<GdiHandle>>;

// Menus loaded from resources or created by us, destroyed with their popups.
struct MenuTraits {
    using Handle = HMENU;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::DestroyMenu(handle); }
};
using MenuHandle = OwnedHandle<MenuTraits>;

// Registry keys opened or created by us; the predefined root keys are never held here.
struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::RegCloseKey(handle); }
};
using RegistryKey = OwnedHandle<RegistryKeyTraits>;

// Memory device contexts from CreateCompatibleDC.
struct MemoryDCTraits {
    using Handle = HDC;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::DeleteDC(handle); }
};
using MemoryDC = OwnedHandle<MemoryDCTraits>;

// A window's device context from GetDC, given back to that window with ReleaseDC.
class WindowDeviceContext {
public:
    WindowDeviceContext() = default;
    explicit WindowDeviceContext(HWND window) : window_(window), dc_(window != nullptr ? ::GetDC(window) : nullptr) {}
    WindowDeviceContext(const WindowDeviceContext&) = delete;
    WindowDeviceContext& operator=(const WindowDeviceContext&) = delete;
    WindowDeviceContext(WindowDeviceContext&& other) noexcept : window_(other.window_), dc_(other.dc_)
    {
        other.window_ = nullptr;
        other.dc_ = nullptr;
    }
    WindowDeviceContext& operator=(WindowDeviceContext&& other) noexcept
    {
        if (this != &other) {
            reset();
            window_ = other.window_;
            dc_ = other.dc_;
            other.window_ = nullptr;
            other.dc_ = nullptr;
        }
        return *this;
    }
    ~WindowDeviceContext() { reset(); }

    HDC get() const { return dc_; }
    HWND window() const { return window_; }
    explicit operator bool() const { return dc_ != nullptr; }

    void reset()
    {
        if (dc_ != nullptr)
            ::ReleaseDC(window_, dc_);
        dc_ = nullptr;
        window_ = nullptr;
    }

private:
    HWND window_ = nullptr;
    HDC dc_ = nullptr;
};

// A window's paint: BeginPaint for the life of a scope and EndPaint at its end, so the update
// region is validated and the caret shown again on every path, a failed BeginPaint included.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() { ::EndPaint(window_, &paint_); }

    // None when the window could not be painted.
    HDC get() const { return dc_; }
    // What the system asked to be painted, in client coordinates.
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// A window we created and destroy ourselves (a tooltip, a pop-up); a window the system
// already destroyed with its owner is not destroyed twice.
struct WindowTraits {
    using Handle = HWND;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle)
    {
        if (::IsWindow(handle))
            ::DestroyWindow(handle);
    }
};
using WindowHandle = OwnedHandle<WindowTraits>;

// Memory the system allocated for us with LocalAlloc (security descriptors, FormatMessage).
struct LocalMemoryTraits {
    using Handle = HLOCAL;
    static Handle Invalid() { return nullptr; }
    static bool IsValid(Handle handle) { return handle != nullptr; }
    static void Close(Handle handle) { ::LocalFree(handle); }
};
using LocalMemory = OwnedHandle<LocalMemoryTraits>;

// Selects a GDI object into a device context for the life of a scope and puts the previous
// one back, so that no early return leaves a pen, brush or bitmap selected.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(dc != nullptr && object != nullptr ? ::SelectObject(dc, object) : nullptr)
    {
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR)
            ::SelectObject(dc_, previous_);
    }

    // False when the object could not be selected (for a bitmap: it is selected elsewhere).
    bool IsSelected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// For a memory DC that keeps one object after another selected for longer than a scope (a
// surface's bitmap that grows, a cache's current copy): what the DC held before the first
// selection is put back on Restore and when the holder goes, so that none of the objects is
// still selected when it is deleted. Declared after the DC and the objects, it goes first.
class KeptOriginalObject {
public:
    KeptOriginalObject() = default;
    KeptOriginalObject(const KeptOriginalObject&) = delete;
    KeptOriginalObject& operator=(const KeptOriginalObject&) = delete;
    ~KeptOriginalObject() { Restore(); }

    // False when the object could not be selected; the DC then holds what it held before.
    [[nodiscard]] bool Select(HDC dc, HGDIOBJ object)
    {
        if (dc == nullptr || object == nullptr || (dc_ != nullptr && dc != dc_))
            return false;
        const HGDIOBJ previous = ::SelectObject(dc, object);
        if (previous == nullptr || previous == HGDI_ERROR)
            return false;
        if (original_ == nullptr) {
            dc_ = dc;
            original_ = previous;
        }
        return true;
    }

    // Puts the original back; the next Select starts afresh.
    void Restore()
    {
        if (original_ != nullptr)
            ::SelectObject(dc_, original_);
        dc_ = nullptr;
        original_ = nullptr;
    }

private:
    HDC dc_ = nullptr;
    HGDIOBJ original_ = nullptr;
};

} // namespace DIDizozodor
