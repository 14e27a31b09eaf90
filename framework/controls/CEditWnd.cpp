#include "framework/controls/CEditWnd.h"

#include <string>

#include "framework/controls/EditView.h"
#include "framework/render/portable/ColorMath.h"
#include "framework/views/HostRenderer.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// The host hands a native control its own commands and colours back at this distance.
constexpr UINT kReflectedCommand = WM_COMMAND + 0x2000;
constexpr UINT kReflectedColorEdit = WM_CTLCOLOREDIT + 0x2000;
constexpr UINT kReflectedColorStatic = WM_CTLCOLORSTATIC + 0x2000;
constexpr uint32_t kSystemColors = 0xFFFFFFFF;

COLORREF ToColorRef(uint32_t color)
{
    return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

std::wstring WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, &text[0], static_cast<int>(text.size()));
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace

CEditWnd::CEditWnd(EditView& owner) : owner_(&owner) {}

CEditWnd::~CEditWnd()
{
    if (owner_ != nullptr)
        owner_->EditWindowGone();
}

const wchar_t* CEditWnd::ClassName() const
{
    return L"EditWnd";
}

const wchar_t* CEditWnd::BaseClassName() const
{
    return L"Edit";
}

CEditWnd* CEditWnd::Open(EditView& owner)
{
    ViewHost* host = owner.GetHost();
    if (host == nullptr || host->WindowHandle() == nullptr)
        return nullptr;
    auto* window = new CEditWnd(owner);
    // Known to the view before the window exists, so that its creation messages find it.
    owner.editWindow_ = window;
    DWORD style = owner.GetEditStyle() | WS_CHILD | ES_AUTOHSCROLL;
    if (owner.IsPassword())
        style |= ES_PASSWORD;
    if (window->CreateOrDelete(host->WindowHandle(), L"", style, 0, owner.NativeRect()) == nullptr)
        return nullptr;
    return window->Configure() ? window : nullptr;
}

bool CEditWnd::Configure()
{
    const HWND window = hwnd_;
    EditView& owner = *owner_;
    ViewHost* host = Host();
    ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(host->FontById(owner.GetFontId())), TRUE);
    ::SendMessageW(window, EM_LIMITTEXT, owner.GetMaxChars(), 0);
    if (owner.IsPassword())
        ::SendMessageW(window, EM_SETPASSWORDCHAR, owner.GetPasswordChar(), 0);
    ::SetWindowTextW(window, owner.GetViewText().Text());
    ::SendMessageW(window, EM_SETMODIFY, FALSE, 0);
    ::SendMessageW(window, EM_EMPTYUNDOBUFFER, 0, 0);
    ::SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ::EnableWindow(window, owner.IsEnabledState() ? TRUE : FALSE);
    ::SendMessageW(window, EM_SETREADONLY, owner.IsReadOnly() ? TRUE : FALSE, 0);
    ::ShowWindow(window, SW_SHOWNOACTIVATE);
    {
        const DeathWatch watch(Lifeline());
        ::SetFocus(window);
        // Taking the focus may have closed the field again (a listener moved the focus on),
        // or deleted the view, which took this wrapper along.
        if (watch.ObjectDied())
            return false;
    }
    if (owner_ == nullptr)
        return false;
    if (!::IsWindow(window))
        return true;
    const int length = ::GetWindowTextLengthW(window);
    if (owner_->SelectsAllOnFocus())
        ::SendMessageW(window, EM_SETSEL, 0, length > 0 ? length : 1);
    else
        ::SendMessageW(window, EM_SETSEL, length, length);
    ready_ = true;
    return true;
}

ViewHost* CEditWnd::Host() const
{
    return owner_ != nullptr ? owner_->GetHost() : nullptr;
}

bool CEditWnd::InLayeredHost() const
{
    ViewHost* host = Host();
    return host != nullptr && host->IsPerPixelLayered();
}

void CEditWnd::SetTextFromCode(const wchar_t* text)
{
    if (hwnd_ == nullptr)
        return;
    const wchar_t* wanted = text != nullptr ? text : L"";
    // The same text again leaves the field alone: its caret, selection and undo stay.
    if (WindowText(hwnd_) == wanted)
        return;
    // A listener that normalises the text as it is typed sets it from code: the caret stays
    // where it was rather than jumping to the start.
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    quiet_ = true;
    ::SetWindowTextW(hwnd_, wanted);
    quiet_ = false;
    ::SendMessageW(hwnd_, EM_SETSEL, start, end);
}

void CEditWnd::Detach()
{
    if (ViewHost* host = Host(); host != nullptr && hwnd_ != nullptr)
        host->UnregisterChildWindow(hwnd_);
    owner_ = nullptr;
    if (hwnd_ == nullptr)
        return;
    if (InsideOwnMessage()) {
        // The edit control is inside its own code; destroyed under it, it would go on with
        // freed state. It goes with its next message instead, out of sight until then.
        ::ShowWindow(hwnd_, SW_HIDE);
        ::PostMessageW(hwnd_, WM_CLOSE, 0, 0);
        return;
    }
    ::DestroyWindow(hwnd_);
}

LRESULT CEditWnd::HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(message, wParam, lParam);
    case WM_KILLFOCUS:
        return OnKillFocus(wParam, lParam);
    case WM_CLOSE:
        // The focus came back before the deferred close: the field stays open.
        if (owner_ != nullptr && ::GetFocus() == hwnd_)
            return 0;
        break;
    case WM_PAINT:
        if (owner_ != nullptr && InLayeredHost())
            Host()->RegisterChildWindow(owner_, hwnd_);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            if (owner_ != nullptr) {
                // The listener may move the focus, hide or delete the view: nothing of this
                // wrapper is touched after it.
                EditView* owner = owner_;
                if (ViewHost* host = owner->GetHost())
                    host->RaiseNotification(owner, NotificationKind::kReturn);
            }
            return 0;
        }
        if (wParam == VK_APPS) {
            ShowContextMenu(-1);
            return 0;
        }
        break;
    case WM_KEYUP:
        // The menu came with the key going down; the system would bring it again now.
        if (wParam == VK_APPS)
            return 0;
        break;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && ::GetKeyState(VK_SHIFT) < 0) {
            ShowContextMenu(-1);
            return 0;
        }
        break;
    case WM_SYSKEYUP:
        if (wParam == VK_F10 && ::GetKeyState(VK_SHIFT) < 0)
            return 0;
        break;
    case WM_CHAR:
        // Return was the view's; its character is not the field's.
        if (wParam == L'\r' || wParam == L'\n')
            return 0;
        break;
    case WM_CONTEXTMENU:
        ShowContextMenu(lParam);
        return 0;
    case WM_COPY:
    case WM_CUT:
        // What a password field hides never goes to the clipboard.
        if ((::GetWindowLongPtrW(hwnd_, GWL_STYLE) & ES_PASSWORD) != 0)
            return 0;
        break;
    case WM_TIMER:
        if (wParam == kCaretTimerId) {
            caretOn_ = !caretOn_;
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        }
        break;
    case WM_PRINT:
        if (owner_ != nullptr && InLayeredHost())
            return OnPrint(wParam, lParam);
        break;
    case kReflectedCommand:
        if (HIWORD(wParam) == EN_CHANGE)
            OnTextChanged();
        else if (HIWORD(wParam) == EN_UPDATE)
            ::InvalidateRect(hwnd_, nullptr, FALSE);
        return 0;
    case kReflectedColorEdit:
    case kReflectedColorStatic:
        return OnControlColor(reinterpret_cast<HDC>(wParam));
    default:
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

LRESULT CEditWnd::OnCreate(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefaultHandling(message, wParam, lParam);
    if (result == -1 || owner_ == nullptr)
        return result;
    ViewHost* host = Host();
    host->RegisterChildWindow(owner_, hwnd_);
    if (host->IsPerPixelLayered())
        ::SetTimer(hwnd_, kCaretTimerId, ::GetCaretBlinkTime(), nullptr);
    return result;
}

LRESULT CEditWnd::OnKillFocus(WPARAM wParam, LPARAM lParam)
{
    const HWND window = hwnd_;
    const LRESULT result = DefaultHandling(WM_KILLFOCUS, wParam, lParam);
    if (owner_ != nullptr) {
        // The host learns where the keys went unless they went to the host window itself,
        // which it sees on its own.
        ViewHost* host = Host();
        const HWND hostWindow = host != nullptr ? host->WindowHandle() : nullptr;
        if (hostWindow != nullptr && reinterpret_cast<HWND>(wParam) != hostWindow)
            ::SendMessageW(hostWindow, WM_KILLFOCUS, wParam, lParam);
    }
    // Closed after this message rather than inside it: whoever took the focus may be in the
    // middle of using the view, and the edit control in the middle of its own code.
    ::PostMessageW(window, WM_CLOSE, 0, 0);
    return result;
}

LRESULT CEditWnd::OnPrint(WPARAM wParam, LPARAM lParam)
{
    const HDC dc = reinterpret_cast<HDC>(wParam);
    const LRESULT result = DefaultHandling(WM_PRINT, wParam, lParam);
    if (dc == nullptr || !caretOn_ || !owner_->IsEnabledState())
        return result;
    POINT caret = {};
    RECT client = {};
    if (!::GetCaretPos(&caret) || !::GetClientRect(hwnd_, &client))
        return result;
    // The system caret is drawn on the screen, which a layered window does not show.
    GdiObject<HBRUSH> black(::CreateSolidBrush(RGB(0, 0, 0)));
    const RECT line = {caret.x, client.top, caret.x + 1, client.bottom};
    if (black)
        ::FillRect(dc, &line, black.get());
    return result;
}

void CEditWnd::OnTextChanged()
{
    if (!ready_ || quiet_ || owner_ == nullptr)
        return;
    EditView* owner = owner_;
    ViewHost* host = owner->GetHost();
    const std::wstring text = WindowText(hwnd_);
    // Wine's edit control reports a change also for a key it refused (past the limit).
    if (owner->GetViewText().SameAs(text.c_str()))
        return;
    owner->TakeTypedText(text.c_str());
    if (host == nullptr)
        return;
    if (host->IsPerPixelLayered())
        owner->InvalidateView();
    // Last: the listener may move the focus, hide or delete the view.
    host->RaiseNotification(owner, NotificationKind::kTextChanged);
}

LRESULT CEditWnd::OnControlColor(HDC dc)
{
    if (owner_ == nullptr || dc == nullptr)
        return 0;
    ViewHost* host = Host();
    if (host != nullptr && host->IsPerPixelLayered() && !host->InPaintPass())
        host->RegisterChildWindow(owner_, hwnd_);
    const uint32_t color = owner_->GetNativeBkColor();
    if (color == kSystemColors)
        return 0;
    ::SetBkMode(dc, TRANSPARENT);
    const uint32_t text = owner_->GetTextColor() != 0 || host == nullptr ? owner_->GetTextColor() : host->HostTextColor();
    ::SetTextColor(dc, ToColorRef(text));
    if (ColorAlpha(color) < 0xFF)
        return reinterpret_cast<LRESULT>(TranslucentBrush(color));
    if (!brush_ || brushColor_ != color) {
        brush_.reset(::CreateSolidBrush(ToColorRef(color)));
        brushColor_ = color;
        brushRect_ = RECT{};
    }
    return reinterpret_cast<LRESULT>(brush_.get());
}

HBRUSH CEditWnd::TranslucentBrush(uint32_t color)
{
    ViewHost* host = Host();
    if (host == nullptr)
        return nullptr;
    const RECT rect = host->ChildWindowRect(hwnd_);
    if (brush_ && brushColor_ == color && ::EqualRect(&brushRect_, &rect))
        return brush_.get();
    // What the view tree paints under the window, with the colour over it, as the pattern.
    GdiObject<HBITMAP> under(HostRenderer::RenderViewToBitmap(host, rect, nullptr, color));
    if (!under)
        return nullptr;
    // The brush keeps its own copy of the pattern; the bitmap goes here.
    brush_.reset(::CreatePatternBrush(under.get()));
    brushColor_ = color;
    brushRect_ = rect;
    return brush_.get();
}

bool CEditWnd::HasSelection() const
{
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

void CEditWnd::ShowContextMenu(LPARAM screen)
{
    const HWND window = hwnd_;
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    const bool password = (style & ES_PASSWORD) != 0;
    const bool readOnly = (style & ES_READONLY) != 0;
    const bool selection = HasSelection();
    const bool canPaste = !readOnly && ::IsClipboardFormatAvailable(CF_UNICODETEXT);
    const bool hasText = ::GetWindowTextLengthW(window) > 0;
    MenuHandle menu(::CreatePopupMenu());
    if (!menu)
        return;
    const auto flags = [](bool enabled) { return MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED); };
    ::AppendMenuW(menu.get(), flags(selection && !password && !readOnly), kCut, L"Cu&t");
    ::AppendMenuW(menu.get(), flags(selection && !password), kCopy, L"&Copy");
    ::AppendMenuW(menu.get(), flags(canPaste), kPaste, L"&Paste");
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu.get(), flags(hasText), kSelectAll, L"Select &all");
    POINT at = {static_cast<short>(LOWORD(screen)), static_cast<short>(HIWORD(screen))};
    if (screen == -1) {
        // From the keyboard: at the caret, below the line.
        RECT client = {};
        ::GetClientRect(window, &client);
        if (!::GetCaretPos(&at))
            at = POINT{0, 0};
        at.y = client.bottom;
        ::ClientToScreen(window, &at);
    }
    const UINT command = static_cast<UINT>(
        ::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, window,
                         nullptr));
    if (command == 0 || !::IsWindow(window))
        return;
    switch (command) {
    case kCut:
        ::SendMessageW(window, WM_CUT, 0, 0);
        break;
    case kCopy:
        ::SendMessageW(window, WM_COPY, 0, 0);
        break;
    case kPaste:
        ::SendMessageW(window, WM_PASTE, 0, 0);
        break;
    case kSelectAll:
        ::SendMessageW(window, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

void CEditWnd::OnOwnWindowGone(HWND window)
{
    if (owner_ != nullptr) {
        EditView* owner = owner_;
        owner_ = nullptr;
        owner->InvalidateView();
        if (ViewHost* host = owner->GetHost())
            host->UnregisterChildWindow(window);
        owner->EditWindowGone();
    }
    brush_.reset();
}

} // namespace DIDizozodor
