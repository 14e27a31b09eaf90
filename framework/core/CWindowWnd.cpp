/*
 * Binds a native window to its C++ wrapper and routes its messages there. Creation registers the
 * class first: a fresh one running OwnClassProc, or a copy of an existing class whose procedure is
 * saved and replaced by DerivedClassProc. The wrapper pointer rides in the creation parameters and
 * is stored at WM_NCCREATE, in the user-data slot or in a window property. Each later message is
 * looked up the same way and handed to HandleWindowMessage, whose default calls the saved
 * procedure; at WM_NCDESTROY the binding is undone and OnWindowGone runs last. The rest are a
 * modal loop, centring, icons and message helpers.
 */
#include "framework/core/CWindowWnd.h"

#include <utility>

#include "framework/core/ModuleContext.h"

namespace DIDizozodor {

namespace {

const wchar_t kWrapperProperty[] = L"WndX";

} // namespace

// Where a window keeps its wrapper: the user-data slot for our own classes, a window property
// for classes derived from another (whose procedure may use the user-data slot itself).
struct CWindowWnd::WrapperSlot {
    // Three plain function pointers, so RouteMessage works the same for either storage.
    CWindowWnd* (*find)(HWND);
    void (*bind)(HWND, CWindowWnd*);
    void (*unbind)(HWND);
};

const wchar_t* CWindowWnd::BaseClassName() const
{
    return nullptr;
}

uint32_t CWindowWnd::ClassStyle() const
{
    return 0;
}

LRESULT CWindowWnd::HandleWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // For a derived class savedProc_ holds the base class's procedure from RegisterDerivedClass,
    // so messages not finished here get the base class's behaviour.
    return ::CallWindowProcW(savedProc_, hwnd_, message, wParam, lParam);
}

void CWindowWnd::OnWindowGone(HWND)
{
}

HWND CWindowWnd::CreateNative(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                              int x, int y, int cx, int cy, HMENU menu)
{
    // Registration runs on every creation; a class that is already registered counts as success on
    // both paths.
    const bool registered = BaseClassName() != nullptr ? RegisterDerivedClass() : RegisterOwnClass();
    if (!registered)
        return nullptr;
    // WM_NCCREATE has already stored the handle when creation succeeds. When it fails after
    // that, the window is gone and a self-deleting wrapper with it: `this` must not be touched.
    return ::CreateWindowExW(exStyle, ClassName(), title, style, x, y, cx, cy, parent, menu,
                             ModuleContext::Instance(), this);
}

HWND CWindowWnd::CreateNative(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                              const RECT& rect, HMENU menu)
{
    return CreateNative(parent, title, style, exStyle, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, menu);
}

bool CWindowWnd::RegisterOwnClass()
{
    WNDCLASSW wc = {};
    wc.style = ClassStyle();
    wc.lpfnWndProc = OwnClassProc;
    wc.hInstance = ModuleContext::Instance();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = ClassName();
    // Every window after the first of a class gets ERROR_CLASS_ALREADY_EXISTS, which is accepted
    // so those windows can still be created.
    return ::RegisterClassW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindowWnd::RegisterDerivedClass()
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    // The base class is looked up first among the system classes (null instance), then among this
    // module's own.
    if (!::GetClassInfoExW(nullptr, BaseClassName(), &wc)
        && !::GetClassInfoExW(ModuleContext::Instance(), BaseClassName(), &wc))
        return false;
    // Kept on this wrapper, so its messages go on to the base procedure.
    savedProc_ = wc.lpfnWndProc;
    // The copy keeps the base class's styles and extra bytes and changes only the procedure, the
    // instance and the name.
    wc.lpfnWndProc = DerivedClassProc;
    wc.hInstance = ModuleContext::Instance();
    wc.lpszClassName = ClassName();
    return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

LRESULT CALLBACK CWindowWnd::OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Function-local static: built once and shared by every window of our own classes.
    static const WrapperSlot slot = {
        [](HWND w) { return reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(w, GWLP_USERDATA)); },
        [](HWND w, CWindowWnd* wrapper) { ::SetWindowLongPtrW(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(wrapper)); },
        [](HWND w) { ::SetWindowLongPtrW(w, GWLP_USERDATA, 0); },
    };
    return RouteMessage(slot, window, message, wParam, lParam);
}

LRESULT CALLBACK CWindowWnd::DerivedClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const WrapperSlot slot = {
        [](HWND w) { return static_cast<CWindowWnd*>(::GetPropW(w, kWrapperProperty)); },
        [](HWND w, CWindowWnd* wrapper) { ::SetPropW(w, kWrapperProperty, wrapper); },
        // Removed rather than set to none, so the property's atom does not outlive the window.
        [](HWND w) { ::RemovePropW(w, kWrapperProperty); },
    };
    return RouteMessage(slot, window, message, wParam, lParam);
}

LRESULT CWindowWnd::RouteMessage(const WrapperSlot& slot, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWindowWnd* wrapper = nullptr;
    // WM_NCCREATE carries the wrapper as lpCreateParams, the this handed to CreateWindowExW;
    // binding it here lets later messages such as WM_CREATE find it.
    if (message == WM_NCCREATE) {
        wrapper = static_cast<CWindowWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        slot.bind(window, wrapper);
        wrapper->hwnd_ = window;
    } else {
        wrapper = slot.find(window);
    }
    // Messages that come before the binding or after the unbinding have no wrapper and get default
    // handling.
    if (wrapper == nullptr)
        return ::DefWindowProcW(window, message, wParam, lParam);

    if (message == WM_NCDESTROY) {
        // The saved procedure sees WM_NCDESTROY while the binding still stands. OnWindowGone comes
        // last because a self-deleting wrapper may free itself inside it, so nothing after that
        // call touches wrapper.
        const LRESULT result = ::CallWindowProcW(wrapper->savedProc_, window, message, wParam, lParam);
        slot.unbind(window);
        // Put back before hwnd_ is cleared, because RestoreSavedProc works through hwnd_.
        if (wrapper->procReplaced_)
            wrapper->RestoreSavedProc();
        wrapper->hwnd_ = nullptr;
        wrapper->OnWindowGone(window);
        return result;
    }
    return wrapper->HandleWindowMessage(message, wParam, lParam);
}

void CWindowWnd::ShowNative(bool show, bool takeFocus)
{
    // A destroyed or never-created window is passed over rather than handed to ShowWindow.
    if (!::IsWindow(hwnd_))
        return;
    ::ShowWindow(hwnd_, !show ? SW_HIDE : takeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
}

uint32_t CWindowWnd::RunModal()
{
    // Any fetch with GetMessageW's shape can drive the same loop.
    return RunModalWith(::GetMessageW);
}

uint32_t CWindowWnd::RunModalWith(MessageFetch fetch)
{
    // Only locals after this point: a wrapper may delete itself when its window goes, which
    // can happen inside any dispatched message.
    const HWND window = hwnd_;
    // The owner is disabled so the window is modal to it; both ways out enable it again.
    const HWND owner = ::GetWindow(window, GW_OWNER);
    ::ShowWindow(window, SW_SHOWNORMAL);
    if (owner != nullptr)
        ::EnableWindow(owner, FALSE);

    uint32_t result = 0;
    bool quit = false;
    WPARAM quitCode = 0;
    MSG message = {};
    // The loop ends when the window is destroyed, on WM_QUIT, or when the fetch fails.
    while (::IsWindow(window)) {
        const BOOL fetched = fetch(&message, nullptr, 0, 0);
        // A fetch of 0 is WM_QUIT: it is taken here and posted again after the cleanup, with the
        // same code, so the outer loop ends too.
        if (fetched == 0) {
            quit = true;
            quitCode = message.wParam;
            break;
        }
        // An error leaves no message to handle; looping on would spin at full speed.
        if (fetched == -1)
            break;
        // A WM_CLOSE for this window, as RequestClose posts it, carries the result in wParam; the
        // owner is enabled again before the close is handled, so it can take the focus.
        if (message.message == WM_CLOSE && message.hwnd == window) {
            result = static_cast<uint32_t>(message.wParam);
            if (owner != nullptr) {
                ::EnableWindow(owner, TRUE);
                ::SetFocus(owner);
            }
        }
        // The filter is read again for each message; when it returns true it has handled the
        // message, which is then neither translated nor dispatched.
        const LoopMessageFilter filter = ModuleContext::LoopFilter();
        if (filter == nullptr || !filter(&message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    if (owner != nullptr) {
        ::EnableWindow(owner, TRUE);
        ::SetFocus(owner);
    }
    if (quit)
        ::PostQuitMessage(static_cast<int>(quitCode));
    // Stays 0 when the window ended without a WM_CLOSE of its own, for example when it was
    // destroyed directly.
    return result;
}

void CWindowWnd::RequestClose(uint32_t code)
{
    // Posted rather than sent, so the close passes through the modal loop, which reads the code
    // from wParam.
    if (::IsWindow(hwnd_))
        ::PostMessageW(hwnd_, WM_CLOSE, code, 0);
}

void CWindowWnd::CenterOnOwner()
{
    RECT window = {};
    ::GetWindowRect(hwnd_, &window);
    const HWND owner = ::GetWindow(hwnd_, GW_OWNER);

    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(owner != nullptr ? owner : hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;

    // The owner's rectangle is the centre, or the work area when there is no owner or the owner is
    // minimised.
    RECT centre = work;
    if (owner != nullptr && !::IsIconic(owner))
        ::GetWindowRect(owner, &centre);

    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // For example, a centre spanning 0 to 1000 and a width of 300 give x = 500 - 150 = 350.
    int x = (centre.left + centre.right) / 2 - width / 2;
    int y = (centre.top + centre.bottom) / 2 - height / 2;
    // Kept inside the work area, and the left edge wins when the window is wider than it: with
    // work 0 to 1920, x 1800 and width 300, x becomes 1620.
    if (x < work.left)
        x = work.left;
    else if (x + width > work.right)
        x = work.right - width;
    if (y < work.top)
        y = work.top;
    else if (y + height > work.bottom)
        y = work.bottom - height;
    ::SetWindowPos(hwnd_, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowWnd::SetWindowIcons(UINT resourceId)
{
    const HINSTANCE instance = ModuleContext::Instance();
    // Both icons come from the same resource, each loaded at the system's size for its slot.
    IconHandle bigIcon(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
        ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR)));
    IconHandle smallIcon(static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON,
        ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR)));
    Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon.get()));
    Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon.get()));
    // The previous icons are released only now that the window no longer shows them.
    bigIcon_ = std::move(bigIcon);
    smallIcon_ = std::move(smallIcon);
}

LRESULT CWindowWnd::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(hwnd_, message, wParam, lParam);
}

BOOL CWindowWnd::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageW(hwnd_, message, wParam, lParam);
}

void CWindowWnd::RestoreSavedProc()
{
    // Does nothing once the procedure is back, so a second call changes nothing.
    if (!::IsWindow(hwnd_) || !procReplaced_)
        return;
    ::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProc_));
    procReplaced_ = false;
    // DefWindowProcW takes the place of the procedure just put back, so savedProc_ no longer
    // points to it.
    savedProc_ = ::DefWindowProcW;
}

} // namespace DIDizozodor
