// The text services' requests to their host. Each one first checks that the view is still
// there: the text services may hold the host past the view's end.

#include "framework/controls/CTxtWinHost.h"

#include <imm.h>

#include "framework/controls/RichEditView.h"
#include "framework/views/ScrollBarView.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

namespace {

// Builds a rectangle from an origin and a size, so (10, 20, 2, 16) gives {10, 20, 12, 36}; the
// caret code uses it to mark the caret's old and new areas.
RECT SizedRect(int x, int y, int width, int height)
{
    return RECT{x, y, x + width, y + height};
}

} // namespace

// The text services draw into the host window's DC, so a call made with no host gets a null DC
// back.
HDC STDMETHODCALLTYPE CTxtWinHost::TxGetDC()
{
    ViewHost* host = Host();
    return host != nullptr ? host->WindowDC() : nullptr;
}

INT STDMETHODCALLTYPE CTxtWinHost::TxReleaseDC(HDC)
{
    // The window's DC is the host's own and stays with it.
    return 1;
}

// SB_BOTH touches both bars, and any other bar value changes nothing but still returns TRUE. Only
// a detached view makes the call fail. The vertical bar goes through OnVerticalBarShown so that
// the view hears when its visibility really changes.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxShowScrollBar(INT bar, BOOL show)
{
    if (view_ == nullptr)
        return FALSE;
    const bool shown = show == TRUE;
    if (bar == SB_HORZ || bar == SB_BOTH) {
        if (ScrollBarView* horizontal = view_->GetHScrollBarView())
            horizontal->SetShown(shown);
    }
    if (bar == SB_VERT || bar == SB_BOTH)
        OnVerticalBarShown(shown);
    return TRUE;
}

// The view is told only when IsShown differs before and after the call, not when `shown` is asked
// for, so showing a bar that is already shown raises nothing. Callers have checked that view_ is
// not null.
void CTxtWinHost::OnVerticalBarShown(bool shown)
{
    ScrollBarView* vertical = view_->GetVScrollBarView();
    if (vertical == nullptr)
        return;
    const bool before = vertical->IsShown();
    vertical->SetShown(shown);
    if (before != vertical->IsShown())
        view_->VerticalBarVisibilityChanged(vertical->IsShown());
}

// Enabling is turned into showing: ESB_DISABLE_BOTH hides the bar and any other arrow value shows
// it. Each branch asks the view to configure the named bar and passes the other bar's current
// existence, so the other bar keeps its state.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxEnableScrollBar(INT bars, INT arrows)
{
    if (view_ == nullptr)
        return FALSE;
    const bool enabled = arrows != ESB_DISABLE_BOTH;
    if (bars == SB_VERT) {
        view_->ConfigureScrollBars(true, view_->GetHScrollBarView() != nullptr);
        OnVerticalBarShown(enabled);
    } else if (bars == SB_HORZ) {
        view_->ConfigureScrollBars(view_->GetVScrollBarView() != nullptr, true);
        view_->GetHScrollBarView()->SetShown(enabled);
    } else if (bars == SB_BOTH) {
        view_->ConfigureScrollBars(true, true);
        OnVerticalBarShown(enabled);
        view_->GetHScrollBarView()->SetShown(enabled);
    }
    return TRUE;
}

// The range and position a bar call carries are 16 bits in some versions of the text
// services; their own scroll state has the whole values, which a long document needs.
void CTxtWinHost::FullScrollState(INT bar, LONG& min, LONG& max, LONG& pos) const
{
    // With no text services the caller's clipped values stay as they were.
    if (textServices_ == nullptr)
        return;
    LONG fullMin = 0;
    LONG fullMax = 0;
    LONG fullPos = 0;
    LONG page = 0;
    BOOL enabled = FALSE;
    const HRESULT hr = bar == SB_VERT ? textServices_->TxGetVScroll(&fullMin, &fullMax, &fullPos, &page, &enabled)
                                      : textServices_->TxGetHScroll(&fullMin, &fullMax, &fullPos, &page, &enabled);
    // The full values are taken only when their maximum is at least the clipped one. A clipped max
    // of 65535 with a full max of 200000 takes 200000. A failed call or a smaller full maximum
    // keeps what the caller passed.
    if (FAILED(hr) || fullMax < max)
        return;
    min = fullMin;
    max = fullMax;
    pos = fullPos;
}

// The bar's limit is the content range less the client extent. With min 0, max 1200 and a client
// 400 high, the span is 800: the bar shows with limit 800. With max 300 the span is -100: the bar
// hides and keeps its old limit.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxSetScrollRange(INT bar, LONG min, INT maxPos, BOOL)
{
    if (view_ == nullptr)
        return FALSE;
    LONG max = maxPos;
    LONG pos = 0;
    FullScrollState(bar, min, max, pos);
    if (bar == SB_VERT) {
        if (ScrollBarView* vertical = view_->GetVScrollBarView()) {
            const int32_t span = (max - min) - (clientRect_.bottom - clientRect_.top);
            OnVerticalBarShown(span >= 1);
            if (span >= 1)
                vertical->SetScrollLimit(span);
        }
    } else if (bar == SB_HORZ) {
        if (ScrollBarView* horizontal = view_->GetHScrollBarView()) {
            const int32_t span = (max - min) - (clientRect_.right - clientRect_.left);
            horizontal->SetShown(span >= 1);
            if (span >= 1)
                horizontal->SetScrollLimit(span);
        }
    }
    return TRUE;
}

// The position starts as the passed value. min and max start at 0, so any full state with a
// maximum of 0 or more replaces it with the unclipped position. A bar value other than SB_VERT or
// SB_HORZ moves nothing but still returns TRUE.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxSetScrollPos(INT bar, INT pos, BOOL)
{
    if (view_ == nullptr)
        return FALSE;
    ScrollBarView* chosen = bar == SB_VERT ? view_->GetVScrollBarView()
                            : bar == SB_HORZ ? view_->GetHScrollBarView()
                                             : nullptr;
    LONG min = 0;
    LONG max = 0;
    LONG full = pos;
    FullScrollState(bar, min, max, full);
    if (chosen != nullptr)
        chosen->SetScrollValue(full, true);
    return TRUE;
}

// A null rectangle means the whole client area is repainted.
void STDMETHODCALLTYPE CTxtWinHost::TxInvalidateRect(LPCRECT rect, BOOL)
{
    if (ViewHost* host = Host())
        host->MarkDirty(rect != nullptr ? *rect : clientRect_);
}

// The view decides whether a view change is worth a repaint; the update flag is ignored.
void STDMETHODCALLTYPE CTxtWinHost::TxViewChange(BOOL)
{
    if (view_ != nullptr && view_->ViewChangeWanted())
        view_->InvalidateView();
}

// The size is stored before the caret is made, even when there is no window, because TxSetCaretPos
// uses it to mark the caret's area on screen.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxCreateCaret(HBITMAP bitmap, INT width, INT height)
{
    caretWidth_ = width;
    caretHeight_ = height;
    const HWND window = Window();
    return window != nullptr ? ::CreateCaret(window, bitmap, width, height) : FALSE;
}

// The requested state is recorded even when there is no window to show the caret in.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxShowCaret(BOOL show)
{
    caretShown_ = show != FALSE;
    const HWND window = Window();
    if (window == nullptr)
        return FALSE;
    return show ? ::ShowCaret(window) : ::HideCaret(window);
}

// The old position is read before SetCaretPos moves the caret. On a per-pixel layered host the
// caret is part of the drawn surface, so both the old and the new caret areas are marked dirty.
// Otherwise only the old area is marked, and only after MarkCaretStale. The old area uses the last
// size, because the caret may have been recreated with another size since it was drawn.
BOOL STDMETHODCALLTYPE CTxtWinHost::TxSetCaretPos(INT x, INT y)
{
    ViewHost* host = Host();
    if (host == nullptr)
        return FALSE;
    POINT old = {};
    ::GetCaretPos(&old);
    const bool layered = host->IsPerPixelLayered();
    if (layered || caretStale_) {
        host->MarkDirty(SizedRect(old.x, old.y, lastCaretWidth_, lastCaretHeight_));
        caretStale_ = false;
    }
    if (layered)
        host->MarkDirty(SizedRect(x, y, caretWidth_, caretHeight_));
    lastCaretWidth_ = caretWidth_;
    lastCaretHeight_ = caretHeight_;
    return ::SetCaretPos(x, y);
}

BOOL STDMETHODCALLTYPE CTxtWinHost::TxSetTimer(UINT id, UINT timeoutMs)
{
    ViewHost* host = Host();
    if (host == nullptr)
        return FALSE;
    const int timerId = static_cast<int>(id);
    // The text services restart a running timer to change its period; the host's table
    // refuses a second start of the same timer, so it is stopped first.
    if (!host->StartViewTimer(view_, timerId, timeoutMs)) {
        host->StopViewTimer(view_, timerId);
        if (!host->StartViewTimer(view_, timerId, timeoutMs))
            return FALSE;
    }
    return TRUE;
}

// Stops the timer in the host's table under the same view and id that TxSetTimer started it with.
void STDMETHODCALLTYPE CTxtWinHost::TxKillTimer(UINT id)
{
    if (ViewHost* host = Host())
        host->StopViewTimer(view_, static_cast<int>(id));
}

void STDMETHODCALLTYPE CTxtWinHost::TxScrollWindowEx(INT, INT, LPCRECT, LPCRECT, HRGN, LPRECT, UINT)
{
    // The view repaints what moved through TxInvalidateRect.
}

// The flag changes only when there is a host. CaptureLost and IsCaptured rely on it matching the
// host's mouse capture.
void STDMETHODCALLTYPE CTxtWinHost::TxSetCapture(BOOL capture)
{
    ViewHost* host = Host();
    if (host == nullptr)
        return;
    captured_ = capture != FALSE;
    if (captured_)
        host->CaptureMouse();
    else
        host->ReleaseMouse();
}

void STDMETHODCALLTYPE CTxtWinHost::TxSetFocus()
{
    if (view_ != nullptr)
        view_->TakeFocus();
}

// The cursor is set only while the view is attached; the text flag is ignored.
void STDMETHODCALLTYPE CTxtWinHost::TxSetCursor(HCURSOR cursor, BOOL)
{
    if (view_ != nullptr)
        ::SetCursor(cursor);
}

BOOL STDMETHODCALLTYPE CTxtWinHost::TxScreenToClient(LPPOINT point)
{
    const HWND window = Window();
    return window != nullptr && point != nullptr ? ::ScreenToClient(window, point) : FALSE;
}

BOOL STDMETHODCALLTYPE CTxtWinHost::TxClientToScreen(LPPOINT point)
{
    const HWND window = Window();
    return window != nullptr && point != nullptr ? ::ClientToScreen(window, point) : FALSE;
}

// Activation is accepted without any state change, and the old state is not written.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxActivate(LONG*)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxDeactivate(LONG)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetClientRect(LPRECT rect)
{
    if (rect == nullptr)
        return E_INVALIDARG;
    *rect = clientRect_;
    return S_OK;
}

// A zero inset lets the text fill the whole client rectangle.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetViewInset(LPRECT rect)
{
    if (rect == nullptr)
        return E_INVALIDARG;
    *rect = RECT{};
    return S_OK;
}

// CHARFORMAT2W begins with the CHARFORMATW members, so the larger stored format can be handed out
// as the smaller one. The pointer stays valid for as long as the host lives.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetCharFormat(const CHARFORMATW** format)
{
    if (format == nullptr)
        return E_INVALIDARG;
    *format = reinterpret_cast<const CHARFORMATW*>(&defaultCharFormat_);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetParaFormat(const PARAFORMAT** format)
{
    if (format == nullptr)
        return E_INVALIDARG;
    *format = &defaultParaFormat_;
    return S_OK;
}

COLORREF STDMETHODCALLTYPE CTxtWinHost::TxGetSysColor(int index)
{
    return ::GetSysColor(index);
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetBackStyle(TextBackStyle* style)
{
    if (style == nullptr)
        return E_INVALIDARG;
    *style = transparent_ ? kTextBackTransparent : kTextBackOpaque;
    return S_OK;
}

// The limit starts at 32767 and is handed over as an unsigned count.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetMaxLength(DWORD* length)
{
    if (length == nullptr)
        return E_INVALIDARG;
    *length = static_cast<DWORD>(maxLength_);
    return S_OK;
}

// Only the scrolling bits of the style are given; the other style bits stay with
// TxGetPropertyBits.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetScrollBars(DWORD* bars)
{
    if (bars == nullptr)
        return E_INVALIDARG;
    *bars = styleBits_ & (WS_VSCROLL | WS_HSCROLL | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_DISABLENOSCROLL);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetPasswordChar(wchar_t* ch)
{
    if (ch == nullptr)
        return E_INVALIDARG;
    *ch = passwordChar_;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetAcceleratorPos(LONG* pos)
{
    if (pos == nullptr)
        return E_INVALIDARG;
    *pos = acceleratorPos_;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetExtent(LPSIZEL extent)
{
    if (extent == nullptr)
        return E_INVALIDARG;
    *extent = extent_;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::OnTxCharFormatChange(const CHARFORMATW*)
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::OnTxParaFormatChange(const PARAFORMAT*)
{
    return S_OK;
}

// Every known bit is computed first and then masked. For a style of ES_MULTILINE | ES_READONLY
// with a full mask, the answer is MultiLine | ReadOnly | HideSelection, since ES_NOHIDESEL is
// absent.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetPropertyBits(DWORD mask, DWORD* bits)
{
    if (bits == nullptr)
        return E_INVALIDARG;
    DWORD answer = 0;
    if (richText_)
        answer |= kTxtBitRichText;
    if ((styleBits_ & ES_MULTILINE) != 0)
        answer |= kTxtBitMultiLine;
    if ((styleBits_ & ES_READONLY) != 0)
        answer |= kTxtBitReadOnly;
    if ((styleBits_ & ES_PASSWORD) != 0)
        answer |= kTxtBitUsePassword;
    if ((styleBits_ & ES_NOHIDESEL) == 0)
        answer |= kTxtBitHideSelection;
    if (wordWrap_)
        answer |= kTxtBitWordWrap;
    *bits = answer & mask;
    return S_OK;
}

// A resize request keeps the client origin and takes the request's right and bottom as width and
// height. A client at left 10 and top 5 with a request of {0, 0, 300, 80} becomes {10, 5, 310,
// 85}. Every other code goes to the view.
HRESULT STDMETHODCALLTYPE CTxtWinHost::TxNotify(DWORD code, void* data)
{
    if (view_ == nullptr)
        return S_OK;
    if (code == EN_REQUESTRESIZE) {
        if (data != nullptr) {
            const RECT requested = static_cast<const REQRESIZE*>(data)->rc;
            RECT area = clientRect_;
            area.right = area.left + requested.right;
            area.bottom = area.top + requested.bottom;
            PlaceClientArea(area);
        }
        return S_OK;
    }
    view_->HandleTextNotification(code, data);
    return S_OK;
}

HIMC STDMETHODCALLTYPE CTxtWinHost::TxImmGetContext()
{
    // The window's own context, so that the text services compose inline.
    const HWND window = Window();
    return window != nullptr ? ::ImmGetContext(window) : nullptr;
}

// A null context is never released.
void STDMETHODCALLTYPE CTxtWinHost::TxImmReleaseContext(HIMC context)
{
    const HWND window = Window();
    if (window != nullptr && context != nullptr)
        ::ImmReleaseContext(window, context);
}

HRESULT STDMETHODCALLTYPE CTxtWinHost::TxGetSelectionBarWidth(LONG* width)
{
    if (width == nullptr)
        return E_INVALIDARG;
    *width = selectionBarWidth_;
    return S_OK;
}

} // namespace DIDizozodor
