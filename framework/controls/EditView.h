#pragma once

// A single-line text field. Without the focus it draws its text (or a row of password
// characters) like a label; with the focus it opens a native edit window, CEditWnd, exactly
// over its text area, and the user types there. Typing raises "textchanged" (text set from
// code does not), Return raises "return", and the native window closes when it loses the
// focus. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/render/ImageDescriptor.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/LabelView.h"
#include "framework/views/NotificationKinds.h"

namespace DIDizozodor {

class CEditWnd;

class EditView : public LabelView {
public:
    EditView();
    // An open native window is detached and destroyed with the view.
    ~EditView() override;

    const wchar_t* GetTypeName() const override;
    // "Edit", else as LabelView.
    void* QueryViewInterface(const wchar_t* name) override;
    // A tab stop that sets the I-beam while enabled; nothing while disabled.
    uint32_t GetViewFlags() const override;
    // The native window while it is open.
    HWND GetNativeHandle() const override;
    // Also into an open native window, without "textchanged".
    void SetViewText(const wchar_t* text) override;
    // An open native window follows the view.
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void MoveBy(SIZE offset, bool needInvalidate) override;
    // Hiding or disabling the view while it edits takes the focus away, which closes the field.
    void SetShown(bool shown) override;
    void SetShownByParent(bool shown) override;
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // With a preset height the preset size; else the preset width and the font's height plus 6.
    SIZE MeasureSize(SIZE available) override;
    void DrawStateImages(HDC dc) override;
    // The text (or password characters) while the native window is closed.
    void DrawTextContent(HDC dc) override;

    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    bool IsPassword() const { return password_; }
    // Takes effect the next time the native window opens.
    void SetPassword(bool on);
    bool IsNumberOnly() const { return (editStyle_ & ES_NUMBER) != 0; }
    // Takes effect the next time the native window opens.
    void SetNumberOnly(bool on);
    uint32_t GetMaxChars() const { return maxChars_; }
    void SetMaxChars(uint32_t count);
    bool SelectsAllOnFocus() const { return selectAllOnFocus_; }
    void SetSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }
    wchar_t GetPasswordChar() const { return passwordChar_; }
    void SetPasswordChar(wchar_t ch) { passwordChar_ = ch; }
    // 0xAARRGGBB; 0xFFFFFFFF leaves the native window its system colours.
    uint32_t GetNativeBkColor() const { return nativeBkColor_; }
    void SetNativeBkColor(uint32_t color) { nativeBkColor_ = color; }
    uint32_t GetEditStyle() const { return editStyle_; }
    // State... bits: focused, disabled, hot.
    uint32_t EditState() const { return editState_; }
    void SetNormalImage(const wchar_t* descriptor);
    void SetHotImage(const wchar_t* descriptor);
    void SetFocusedImage(const wchar_t* descriptor);
    void SetDisabledImage(const wchar_t* descriptor);

    // Where the native window goes, in client coordinates: the text area, as high as the
    // font and centred, within every ancestor's content; empty when an ancestor is hidden
    // or clips it away.
    RECT NativeRect();
    // The native window while it is open, else none.
    CEditWnd* EditWindow() const { return editWindow_; }

private:
    friend class CEditWnd;

    // Brings the field back when the window gets the keyboard focus again (restored,
    // activated) while the view still holds the view focus.
    class FocusReturn : public IMessageFilterUI {
    public:
        explicit FocusReturn(EditView& view) : view_(view) {}
        LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    private:
        EditView& view_;
    };

    void OpenEditWindow();
    // Called by the native window once it is gone.
    void EditWindowGone();
    // The typed text, taken without "textchanged" being raised by the setter.
    void TakeTypedText(const wchar_t* text);
    void OnPress(const ViewEvent& event);
    void ClearFocusWhileEditing();
    void WatchFocusReturn(bool on);

    CEditWnd* editWindow_ = nullptr;
    uint32_t maxChars_ = 255;
    bool readOnly_ = false;
    bool password_ = false;
    bool selectAllOnFocus_ = false;
    wchar_t passwordChar_ = L'*';
    uint32_t editState_ = 0;
    uint32_t nativeBkColor_ = 0xFFFFFFFF;
    uint32_t editStyle_ = 0;
    ImageDescriptor normalImage_;
    ImageDescriptor hotImage_;
    ImageDescriptor focusedImage_;
    ImageDescriptor disabledImage_;
    FocusReturn focusReturn_{*this};
    bool watchingFocus_ = false;
};

} // namespace DIDizozodor
