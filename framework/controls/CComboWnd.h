#pragma once

// The pop-up window of an open drop-down list: a borderless tool window under (or above) the
// box, with a host of its own whose root is a vertical layout that borrows the box's rows for
// as long as it is open. It closes on Return, Escape (which restores the selection first),
// Tab, F4, Alt+Up or Alt+Down, a click on a row, and the focus going elsewhere; a click on
// the owner window only closes it and does not reach what lies under it. The rows go back to
// the box's host when it closes, and also when it goes with its owner window, which sends it
// no WM_CLOSE. It deletes itself once its window is gone. Window thread only.

#include <windows.h>

#include "framework/core/CSelfDeletingWnd.h"
#include "framework/views/IMessageFilterUI.h"
#include "framework/views/ViewHost.h"

namespace DIDizozodor {

class IDropDownOwner;
class DropDownRowsLayout;

class CComboWnd : public CSelfDeletingWnd {
public:
    // The list's border, inset and border colour.
    static constexpr int kListInset = 1;
    static constexpr uint32_t kListBorderColor = 0xFFC6C7D2;

    // Opens the list of `owner`'s box, shown and active; none when the box has no host
    // window or the window cannot be made.
    static CComboWnd* Open(IDropDownOwner& owner);

    const wchar_t* ClassName() const override;

    // The owner goes first (deleted while open): the rows go back at once, no call reaches
    // the owner again, and the window goes now or, inside one of its own messages, right
    // after it.
    void Detach();
    // Closes with the next message, as a click or a key does.
    void CloseSoon();
    // Moves the layout so that the owner's selected row is fully shown.
    void ScrollSelectionIntoView();

    ViewHost& ListHost() { return host_; }
    DropDownRowsLayout* ListLayout() const { return layout_; }

private:
    // Eats a click on the owner window while the list is open: the click activates the
    // owner, which closes the list, and reaches no view there.
    class OwnerClickEater : public IMessageFilterUI {
    public:
        explicit OwnerClickEater(CComboWnd& window) : window_(window) {}
        LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    private:
        CComboWnd& window_;
    };

    // Tab closes the list before the message loop's focus move sees it.
    class TabCloser : public IMessageFilterUI {
    public:
        explicit TabCloser(CComboWnd& window) : window_(window) {}
        LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

    private:
        CComboWnd& window_;
    };

    explicit CComboWnd(IDropDownOwner& owner);
    ~CComboWnd() override;

    LRESULT HandleOwnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOwnWindowGone(HWND window) override;
    void OnCreate();
    // False when the key was not one of the list's own.
    bool OnKeyDown(WPARAM key, bool altHeld);
    void PassOn(ViewEvent& event);
    // Gives the rows back to the box's host; later calls do nothing.
    void ReturnRows();
    void WatchOwnerClicks(bool on);

    IDropDownOwner* owner_;
    ViewHost* ownerHost_ = nullptr;
    // Declared before the layout pointer it owns as its root.
    ViewHost host_;
    // The host's root, which the host owns.
    DropDownRowsLayout* layout_ = nullptr;
    OwnerClickEater clickEater_{*this};
    TabCloser tabCloser_{*this};
    bool watchingClicks_ = false;
    bool rowsOut_ = false;
    bool closing_ = false;
    bool closeOnAltRelease_ = false;
    // An Alt went down while this window had the keys.
    bool altPressSeen_ = false;
};

} // namespace DIDizozodor
