#pragma once

// The host the windowless text services of msftedit.dll ask for everything a window would
// give them: a DC, the caret, timers, capture, scroll bars and repaints, all turned into the
// view host's and the rich edit view's operations. Reference counted, and deleted by its
// last Release; the view holds one reference and detaches itself before it goes, after which
// every callback does nothing. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/TextServicesInterfaces.h"
#include "framework/core/ComPtr.h"

namespace DIDizozodor {

class RichEditView;
class ViewHost;

class CTxtWinHost : public ITextHost {
public:
    // A host with running text services for `view`; none when the text services cannot be
    // had.
    [[nodiscard]] static ComPtr<CTxtWinHost> MakeTextHost(RichEditView* view, const CREATESTRUCTW* creation);

    // Deactivates the text services and forgets the view; later callbacks do nothing.
    void DetachView();
    void PlaceClientArea(const RECT& rect);
    RECT ClientArea() const { return clientRect_; }
    void ChangeTextColor(uint32_t color);
    void ChangeFont(HFONT font);
    void ChangeRichText(bool rich);
    void ChangeTransparency(bool transparent);
    void ChangeMaxLength(int32_t length);
    void ActivateInPlace();
    bool IsCaptured() const { return captured_; }
    // The text services lost the capture to someone else: they are told, and the host stops
    // treating mouse messages as theirs.
    void CaptureLost();
    bool IsCaretShown() const { return caretShown_; }
    void MarkCaretStale() { caretStale_ = true; }
    int32_t CaretWidth() const { return caretWidth_; }
    int32_t CaretHeight() const { return caretHeight_; }
    bool QueryCursor(const RECT* rect, POINT point);
    ITextServices* TextServices() const { return textServices_.get(); }
    const CHARFORMAT2W& DefaultCharFormat() const { return defaultCharFormat_; }

    // IUnknown.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // ITextHost.
    HDC STDMETHODCALLTYPE TxGetDC() override;
    INT STDMETHODCALLTYPE TxReleaseDC(HDC dc) override;
    BOOL STDMETHODCALLTYPE TxShowScrollBar(INT bar, BOOL show) override;
    BOOL STDMETHODCALLTYPE TxEnableScrollBar(INT bars, INT arrows) override;
    BOOL STDMETHODCALLTYPE TxSetScrollRange(INT bar, LONG min, INT max, BOOL redraw) override;
    BOOL STDMETHODCALLTYPE TxSetScrollPos(INT bar, INT pos, BOOL redraw) override;
    void STDMETHODCALLTYPE TxInvalidateRect(LPCRECT rect, BOOL mode) override;
    void STDMETHODCALLTYPE TxViewChange(BOOL update) override;
    BOOL STDMETHODCALLTYPE TxCreateCaret(HBITMAP bitmap, INT width, INT height) override;
    BOOL STDMETHODCALLTYPE TxShowCaret(BOOL show) override;
    BOOL STDMETHODCALLTYPE TxSetCaretPos(INT x, INT y) override;
    BOOL STDMETHODCALLTYPE TxSetTimer(UINT id, UINT timeoutMs) override;
    void STDMETHODCALLTYPE TxKillTimer(UINT id) override;
    void STDMETHODCALLTYPE TxScrollWindowEx(INT dx, INT dy, LPCRECT scroll, LPCRECT clip, HRGN update,
                                            LPRECT updateRect, UINT flags) override;
    void STDMETHODCALLTYPE TxSetCapture(BOOL capture) override;
    void STDMETHODCALLTYPE TxSetFocus() override;
    void STDMETHODCALLTYPE TxSetCursor(HCURSOR cursor, BOOL text) override;
    BOOL STDMETHODCALLTYPE TxScreenToClient(LPPOINT point) override;
    BOOL STDMETHODCALLTYPE TxClientToScreen(LPPOINT point) override;
    HRESULT STDMETHODCALLTYPE TxActivate(LONG* oldState) override;
    HRESULT STDMETHODCALLTYPE TxDeactivate(LONG newState) override;
    HRESULT STDMETHODCALLTYPE TxGetClientRect(LPRECT rect) override;
    HRESULT STDMETHODCALLTYPE TxGetViewInset(LPRECT rect) override;
    HRESULT STDMETHODCALLTYPE TxGetCharFormat(const CHARFORMATW** format) override;
    HRESULT STDMETHODCALLTYPE TxGetParaFormat(const PARAFORMAT** format) override;
    COLORREF STDMETHODCALLTYPE TxGetSysColor(int index) override;
    HRESULT STDMETHODCALLTYPE TxGetBackStyle(TextBackStyle* style) override;
    HRESULT STDMETHODCALLTYPE TxGetMaxLength(DWORD* length) override;
    HRESULT STDMETHODCALLTYPE TxGetScrollBars(DWORD* bars) override;
    HRESULT STDMETHODCALLTYPE TxGetPasswordChar(wchar_t* ch) override;
    HRESULT STDMETHODCALLTYPE TxGetAcceleratorPos(LONG* pos) override;
    HRESULT STDMETHODCALLTYPE TxGetExtent(LPSIZEL extent) override;
    HRESULT STDMETHODCALLTYPE OnTxCharFormatChange(const CHARFORMATW* format) override;
    HRESULT STDMETHODCALLTYPE OnTxParaFormatChange(const PARAFORMAT* format) override;
    HRESULT STDMETHODCALLTYPE TxGetPropertyBits(DWORD mask, DWORD* bits) override;
    HRESULT STDMETHODCALLTYPE TxNotify(DWORD code, void* data) override;
    HIMC STDMETHODCALLTYPE TxImmGetContext() override;
    void STDMETHODCALLTYPE TxImmReleaseContext(HIMC context) override;
    HRESULT STDMETHODCALLTYPE TxGetSelectionBarWidth(LONG* width) override;

private:
    CTxtWinHost() = default;
    // Only Release deletes the host.
    virtual ~CTxtWinHost();
    bool InitTextHost(RichEditView* view, const CREATESTRUCTW* creation);
    ViewHost* Host() const;
    HWND Window() const;
    // The window DC's resolution; 96 when there is no DC to ask.
    int PixelsPerInch(int index) const;
    void FillCharFormatFromFont(HFONT font);
    void OnVerticalBarShown(bool shown);
    void FullScrollState(INT bar, LONG& min, LONG& max, LONG& pos) const;

    RichEditView* view_ = nullptr;
    ULONG refCount_ = 1;
    ComPtr<ITextServices> textServices_;
    HMODULE library_ = nullptr;
    uint32_t styleBits_ = ES_MULTILINE;
    bool wordWrap_ = false;
    bool richText_ = false;
    bool inPlaceActive_ = false;
    bool transparent_ = false;
    bool captured_ = false;
    bool caretShown_ = false;
    bool caretStale_ = false;
    int32_t caretWidth_ = 0;
    int32_t caretHeight_ = 0;
    int32_t lastCaretWidth_ = 0;
    int32_t lastCaretHeight_ = 0;
    LONG selectionBarWidth_ = 0;
    int32_t maxLength_ = 32767;
    RECT clientRect_ = {};
    SIZEL extent_ = {};
    CHARFORMAT2W defaultCharFormat_ = {};
    PARAFORMAT2 defaultParaFormat_ = {};
    LONG acceleratorPos_ = -1;
    wchar_t passwordChar_ = 0;
};

} // namespace DIDizozodor
