#pragma once

// The native single-line edit window an EditView opens over its text area while it has the
// focus: a copy of the system "Edit" class that reports typing back to its view, turns
// Return into the view's "return", closes itself (after the message it is in) when it loses
// the focus, offers Cut, Copy, Paste and Select all from the keyboard's context-menu keys,
// never copies out of a password field, and in a per-pixel layered host draws a caret of
// its own into the layered surface. It deletes itself when its window is gone; the view
// holds it only while it is open. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/core/CSelfDeletingWnd.h"
#include "framework/core/OwnedHandle.h"

namespace DIDizozodor {

class EditView;
class ViewHost;

class CEditWnd : public CSelfDeletingWnd {
public:
    // The caret timer of a per-pixel layered host.
    static constexpr UINT_PTR kCaretTimerId = 20;
    // The context menu's commands, in the menu's order.
    enum MenuCommand : UINT { kCut = 1, kCopy, kPaste, kSelectAll };

    // Creates the window for `owner` over its NativeRect, focused, with the view's font,
    // limits, text and selection; none when it cannot be made, or when the view let go of
    // it while it took the focus.
    static CEditWnd* Open(EditView& owner);

    const wchar_t* ClassName() const override;
    const wchar_t* BaseClassName() const override;

    // Text set from code, which raises no "textchanged".
    void SetTextFromCode(const wchar_t* text);
    // The view goes first: the window no longer reports to it and goes now, or, when it is
    // inside one of its own messages, once that message is done.
    void Detach();

private:
    explicit CEditWnd(EditView& owner);
    // A wrapper whose window never came to be still has its view, which forgets it here.
    ~CEditWnd() override;

    LRESULT HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOwnWindowGone(HWND window) override;
    ViewHost* Host() const;
    bool InLayeredHost() const;
    // False when the view let go of the field meanwhile, or the wrapper went with it (a
    // listener of the focus move deleted the view).
    [[nodiscard]] bool Configure();
    LRESULT OnCreate(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnTextChanged();
    LRESULT OnControlColor(HDC dc);
    HBRUSH TranslucentBrush(uint32_t color);
    // The keyboard's context menu at the caret, or the mouse's at `screen`.
    void ShowContextMenu(LPARAM screen);
    bool HasSelection() const;

    EditView* owner_;
    GdiObject<HBRUSH> brush_;
    // What the cached brush was made for: the window's client rectangle and the colour.
    RECT brushRect_ = {};
    uint32_t brushColor_ = 0;
    bool ready_ = false;
    bool caretOn_ = false;
    // Set while text is put in from code.
    bool quiet_ = false;
};

} // namespace DIDizozodor
