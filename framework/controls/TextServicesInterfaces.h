/*
 * Declares the interface pair between a windowless text engine and its host, with the property
 * bits and constants the two exchange. The host drives the engine through ITextServices: sending
 * it messages, drawing it into a DC, asking its natural size and scroll state, and activating it.
 * The engine calls back through ITextHost for DCs, scroll bars, the caret, timers, capture, focus,
 * formats, property bits and notifications. Both classes are pure virtual, so their slots are
 * reached through the object's vtable exactly in declaration order.
 */
#pragma once

// The windowless text services' two interfaces and their constants, declared here because
// the compilers' headers disagree: MinGW's lacks constants we use and types the password
// character as TCHAR, and linking its import library turns the interface ids into code
// thunks. The slot order is the operating system's and must not change.

#include <windows.h>

#include <ole2.h>
#include <richedit.h>

namespace DIDizozodor {

// This is the value a host reports through TxGetBackStyle.
enum TextBackStyle : int { kTextBackTransparent = 0, kTextBackOpaque = 1 };

// Property bits a host reports and announces.
constexpr DWORD kTxtBitRichText = 0x1;
// Each bit is a separate flag, and masks are built by or-ing them. The bits named Change announce
// that a value the host reports has changed, rather than setting one.
constexpr DWORD kTxtBitMultiLine = 0x2;
constexpr DWORD kTxtBitReadOnly = 0x4;
constexpr DWORD kTxtBitUsePassword = 0x10;
constexpr DWORD kTxtBitHideSelection = 0x20;
constexpr DWORD kTxtBitWordWrap = 0x400;
constexpr DWORD kTxtBitViewInsetChange = 0x2000;
constexpr DWORD kTxtBitBackStyleChange = 0x4000;
constexpr DWORD kTxtBitMaxLengthChange = 0x8000;
constexpr DWORD kTxtBitCharFormatChange = 0x20000;
constexpr DWORD kTxtBitParaFormatChange = 0x40000;
// This is the mode NaturalHeightExceeds passes to TxGetNaturalSize to measure the text's height at
// a fixed width.
constexpr DWORD kTxtNaturalSizeFitToContent = 1;

class ITextServices : public IUnknown {
public:
    // The view treats S_OK as handled in FilterMessage, and the message's own result is written to
    // result.
    virtual HRESULT STDMETHODCALLTYPE TxSendMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    // PaintLayers passes the text host's client area as the bounds and the paint rectangle as the
    // update area.
    virtual HRESULT STDMETHODCALLTYPE TxDraw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
                                             HDC draw, HDC target, LPCRECTL bounds, LPCRECTL metafileBounds,
                                             LPRECT update, BOOL(CALLBACK* carryOn)(DWORD), DWORD carryOnData,
                                             LONG viewId) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetHScroll(LONG* min, LONG* max, LONG* pos, LONG* page, BOOL* enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetVScroll(LONG* min, LONG* max, LONG* pos, LONG* page, BOOL* enabled) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxSetCursor(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* device,
                                                    HDC draw, HDC target, LPCRECT client, INT x, INT y) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxQueryHitPoint(DWORD aspect, LONG index, void* aspectInfo,
                                                      DVTARGETDEVICE* device, HDC draw, HDC target, LPCRECT client,
                                                      INT x, INT y, DWORD* hit) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxInPlaceActivate(LPCRECT client) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxInPlaceDeactivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxUIActivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxUIDeactivate() = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetText(BSTR* text) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxSetText(LPCWSTR text) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetCurTargetX(LONG* x) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetBaseLinePos(LONG* pos) = 0;
    // On input, width and height give the size to fit; on output, they receive the natural size.
    // NaturalHeightExceeds reads only the height.
    virtual HRESULT STDMETHODCALLTYPE TxGetNaturalSize(DWORD aspect, HDC draw, HDC target, DVTARGETDEVICE* device,
                                                       DWORD mode, const SIZEL* extent, LONG* width,
                                                       LONG* height) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetDropTarget(IDropTarget** target) = 0;
    // The mask selects which bits are being announced, and bits carries their new values.
    virtual HRESULT STDMETHODCALLTYPE OnTxPropertyBitsChange(DWORD mask, DWORD bits) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetCachedSize(DWORD* width, DWORD* height) = 0;
};

// These are the callbacks the text services make on their host. The host answers with its window's
// DC, its scroll bars and caret, and its stored formats and property bits.
class ITextHost : public IUnknown {
public:
    virtual HDC STDMETHODCALLTYPE TxGetDC() = 0;
    virtual INT STDMETHODCALLTYPE TxReleaseDC(HDC dc) = 0;
    virtual BOOL STDMETHODCALLTYPE TxShowScrollBar(INT bar, BOOL show) = 0;
    virtual BOOL STDMETHODCALLTYPE TxEnableScrollBar(INT bars, INT arrows) = 0;
    virtual BOOL STDMETHODCALLTYPE TxSetScrollRange(INT bar, LONG min, INT max, BOOL redraw) = 0;
    virtual BOOL STDMETHODCALLTYPE TxSetScrollPos(INT bar, INT pos, BOOL redraw) = 0;
    virtual void STDMETHODCALLTYPE TxInvalidateRect(LPCRECT rect, BOOL mode) = 0;
    virtual void STDMETHODCALLTYPE TxViewChange(BOOL update) = 0;
    virtual BOOL STDMETHODCALLTYPE TxCreateCaret(HBITMAP bitmap, INT width, INT height) = 0;
    virtual BOOL STDMETHODCALLTYPE TxShowCaret(BOOL show) = 0;
    virtual BOOL STDMETHODCALLTYPE TxSetCaretPos(INT x, INT y) = 0;
    virtual BOOL STDMETHODCALLTYPE TxSetTimer(UINT id, UINT timeoutMs) = 0;
    virtual void STDMETHODCALLTYPE TxKillTimer(UINT id) = 0;
    virtual void STDMETHODCALLTYPE TxScrollWindowEx(INT dx, INT dy, LPCRECT scroll, LPCRECT clip, HRGN update,
                                                    LPRECT updateRect, UINT flags) = 0;
    virtual void STDMETHODCALLTYPE TxSetCapture(BOOL capture) = 0;
    virtual void STDMETHODCALLTYPE TxSetFocus() = 0;
    virtual void STDMETHODCALLTYPE TxSetCursor(HCURSOR cursor, BOOL text) = 0;
    virtual BOOL STDMETHODCALLTYPE TxScreenToClient(LPPOINT point) = 0;
    virtual BOOL STDMETHODCALLTYPE TxClientToScreen(LPPOINT point) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxActivate(LONG* oldState) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxDeactivate(LONG newState) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetClientRect(LPRECT rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetViewInset(LPRECT rect) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetCharFormat(const CHARFORMATW** format) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetParaFormat(const PARAFORMAT** format) = 0;
    virtual COLORREF STDMETHODCALLTYPE TxGetSysColor(int index) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetBackStyle(TextBackStyle* style) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetMaxLength(DWORD* length) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetScrollBars(DWORD* bars) = 0;
    // The password character is declared as wchar_t, whatever the build's character set.
    virtual HRESULT STDMETHODCALLTYPE TxGetPasswordChar(wchar_t* ch) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetAcceleratorPos(LONG* pos) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetExtent(LPSIZEL extent) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxCharFormatChange(const CHARFORMATW* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnTxParaFormatChange(const PARAFORMAT* format) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetPropertyBits(DWORD mask, DWORD* bits) = 0;
    // The notifications handled by HandleTextNotification, such as EN_CHANGE and EN_LINK, have
    // this form: a code and optional data.
    virtual HRESULT STDMETHODCALLTYPE TxNotify(DWORD code, void* data) = 0;
    // The input context comes from the host, because the text services have no window of their
    // own.
    virtual HIMC STDMETHODCALLTYPE TxImmGetContext() = 0;
    virtual void STDMETHODCALLTYPE TxImmReleaseContext(HIMC context) = 0;
    virtual HRESULT STDMETHODCALLTYPE TxGetSelectionBarWidth(LONG* width) = 0;
};

} // namespace DIDizozodor
