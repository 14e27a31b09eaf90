#pragma once

// A multi-line, optionally rich-text editor drawn inside the host window without a native
// child window: the operating system's windowless text services edit, through our own host
// CTxtWinHost, and see the window's messages through this view's window filter. Its scroll
// bars are the container's, driven by the text services. Typing raises "textchanged" (text
// set from code does not) and Return raises "return". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/core/ComPtr.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class CTxtWinHost;

// The timer that blinks the caret the view draws itself in a per-pixel layered window.
constexpr int kRichEditCaretTimer = 20;

class RichEditView : public ViewContainer, public IMessageFilterUI {
public:
    RichEditView();
    // The text services are deactivated and the host detached before the view goes.
    ~RichEditView() override;

    const wchar_t* GetTypeName() const override;
    // "RichEdit", else as the container.
    void* QueryViewInterface(const wchar_t* name) override;
    uint32_t GetViewFlags() const override;
    // With CRLF line ends, as they were set.
    UIString GetViewText() const override;
    // Cut to the length limit, without "textchanged".
    void SetViewText(const wchar_t* text) override;
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void MoveBy(SIZE offset, bool needInvalidate) override;
    void OnInitView() override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;
    void SetScrollOffset(SIZE offset) override;
    void ScrollLineUp() override;
    void ScrollLineDown() override;
    void ScrollPageUp() override;
    void ScrollPageDown() override;
    void ScrollToTop() override;
    void ScrollToBottom() override;
    void ScrollLineLeft() override;
    void ScrollLineRight() override;
    void ScrollPageLeft() override;
    void ScrollPageRight() override;
    void ScrollToLeftEnd() override;
    void ScrollToRightEnd() override;

    // The window's messages, before the host routes them.
    LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    // S_FALSE without text services. Return may become the "return" notification instead.
    virtual HRESULT SendToTextServices(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Asked when the text services' view changed; true repaints the view.
    virtual bool ViewChangeWanted();
    virtual void HandleTextNotification(DWORD code, void* data);

    bool WantsTab() const { return wantTab_; }
    void SetTabWanted(bool wanted) { wantTab_ = wanted; }
    void SetReturnWanted(bool wanted) { wantReturn_ = wanted; }
    void SetCtrlReturnWanted(bool wanted) { wantCtrlReturn_ = wanted; }
    void SetTransparentBackground(bool transparent);
    void SetRichMode(bool rich);
    bool IsRichMode() const { return richMode_; }
    // 0xAARRGGBB.
    void SetTextColor(uint32_t color);
    uint32_t TextColor() const { return textColor_; }
    void SetFontId(int32_t id);
    int32_t FontId() const { return fontId_; }
    int32_t MaxLength() const { return maxLength_; }
    // Takes effect at once, also on the text already there.
    void SetMaxLength(int32_t length);
    uint32_t StyleBits() const { return styleBits_; }
    bool IsPassword() const { return (styleBits_ & ES_PASSWORD) != 0; }
    // Characters in the text (GTL_ flags), as the text services count them.
    int32_t TextLength(DWORD flags) const;
    void SelectRange(int32_t start, int32_t end);
    void ReplaceSelection(const wchar_t* text, bool canUndo);
    CTxtWinHost* TextHost() const { return textHost_.get(); }

private:
    friend class CTxtWinHost;

    // The text services' answer for a message the view itself sends.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PassesMouseFilter(UINT message, WPARAM wParam, LPARAM lParam, bool& handledFlag);
    void PositionComposition();
    // Refuses what would let a password out: copy and cut, by message or by key.
    bool IsRefusedForPassword(UINT message, WPARAM wParam) const;
    // False when Return is only the "return" notification.
    bool IsReturnWanted() const;
    int32_t SelectedLength() const;
    bool IsRefusedForLength(UINT message, WPARAM wParam) const;
    // Cuts what a paste put past the length limit, without "textchanged".
    void TrimToMaxLength();
    // Plain text has one format, which a changed default must reach at once.
    void ApplyDefaultFormatToPlainText();
    // At a screen point, or below the caret for -1 (the keyboard's menu key).
    void ShowContextMenu(LPARAM screen);
    void OnCaretTimer();
    void FitVerticalBar(const RECT& scrolled);
    // Called by the host when the text services show or hide the vertical bar.
    void VerticalBarVisibilityChanged(bool shown);
    void ForceOpaqueAlpha(HDC dc, const RECT& paint) const;
    bool NaturalHeightExceeds(int32_t width, int32_t height) const;

    ComPtr<CTxtWinHost> textHost_;
    bool vScrollAutoShown_ = false;
    bool wantTab_ = true;
    bool wantReturn_ = true;
    bool wantCtrlReturn_ = true;
    bool transparent_ = true;
    bool richMode_ = true;
    uint32_t textColor_ = 0;
    int32_t fontId_ = -1;
    int32_t maxLength_ = 32767;
    uint32_t styleBits_ = ES_MULTILINE;
    bool caretOn_ = true;
    bool hostReady_ = false;
    // Set while text is set from code, whose changes raise no "textchanged".
    bool settingFromCode_ = false;
};

} // namespace DIDizozodor
