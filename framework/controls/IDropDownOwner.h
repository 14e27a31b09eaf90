#pragma once

// What a drop-down list window (CComboWnd) needs from the view it opens from, the combo box:
// the rows, how large the list may be, and where the list's input and its end go. Window
// thread only.

#include <windows.h>

namespace DIDizozodor {

class BaseView;
struct ViewEvent;

class IDropDownOwner {
public:
    // The closed box the list opens from. Its children, as an IViewContainer, are the rows;
    // they live in the list's own host while it is open and nothing may add, remove or lay
    // them out until DropDownClosed.
    virtual BaseView& DropDownBox() = 0;
    // Attribute pairs for the list's layout; none or empty for none.
    virtual const wchar_t* DropDownAttributes() const = 0;
    // The list's width (0 or less: the box's) and maximum height (0 or less: the default).
    virtual SIZE DropDownSize() const = 0;
    // The row to keep scrolled into view, or none.
    virtual BaseView* DropDownSelection() = 0;
    // A key or wheel turn the list does not handle itself, as the box's own event.
    virtual void DropDownInput(ViewEvent& event) = 0;
    // Escape: the selection goes back to the one the list opened with.
    virtual void DropDownCancelled() = 0;
    // The rows are back in the box's host and the window is going. `byUser` is false when it
    // goes with its owner window, which then takes no focus. No call follows.
    virtual void DropDownClosed(bool byUser) = 0;

protected:
    IDropDownOwner() = default;
    IDropDownOwner(const IDropDownOwner&) = default;
    IDropDownOwner& operator=(const IDropDownOwner&) = default;
    ~IDropDownOwner() = default;
};

} // namespace DIDizozodor
