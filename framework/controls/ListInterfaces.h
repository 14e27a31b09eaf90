#pragma once

// How lists, combo boxes and their rows talk to each other: the owner of rows, the list's
// own operations, the row's part, the supplier of computed cell texts, and the appearance an
// owner shares with all its rows. Window thread only; nobody deletes an object through these.

#include <windows.h>

#include <cstdint>

#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"

namespace DIDizozodor {

class BaseView;
class ListBodyView;
class ListHeaderView;
struct ViewEvent;

// The most columns a list tracks; header items beyond have no column rectangle.
constexpr int32_t kMaxListColumns = 32;

// What every row of one owner draws and measures with.
struct ListInfoRecord {
    int32_t columnCount = 0;
    RECT columnRects[kMaxListColumns] = {};
    int32_t fontId = -1;
    uint32_t textStyle = DT_VCENTER;
    RECT textPadding = {};
    uint32_t textColor = 0xFF000000;
    uint32_t bkColor = 0;
    ImageDescriptor bkImage;
    bool alternateBk = false;
    uint32_t selectedTextColor = 0xFF000000;
    uint32_t selectedBkColor = 0xFFC1E3FF;
    ImageDescriptor selectedImage;
    uint32_t hotTextColor = 0xFF000000;
    uint32_t hotBkColor = 0xFFE9F5FF;
    ImageDescriptor hotImage;
    uint32_t disabledTextColor = 0xFFCCCCCC;
    uint32_t disabledBkColor = 0xFFFFFFFF;
    ImageDescriptor disabledImage;
    uint32_t lineColor = 0;
    bool showHtml = false;
    bool multiExpandable = false;
};

class IListOwnerUI {
public:
    virtual ListInfoRecord* ListInfo() = 0;
    virtual int32_t SelectedIndex() const = 0;
    // False when the row cannot be selected; the previous selection is cleared then.
    virtual bool SelectItem(int32_t index, bool takeFocus, bool notify) = 0;
    // What a row does not handle, handled as the owner's own.
    virtual void ForwardItemEvent(ViewEvent& event) = 0;

protected:
    ~IListOwnerUI() = default;
};

// Supplies the cell texts of text rows when the application computes them. Where the list
// reads markup the text is drawn as markup, so data placed in it goes through
// EscapeMarkupText first, or a file name could make links and name images.
class ItemTextProvider {
public:
    virtual UIString ItemText(BaseView* row, int32_t rowIndex, int32_t column) = 0;

protected:
    ~ItemTextProvider() = default;
};

class IListView : public IListOwnerUI {
public:
    virtual ListHeaderView* HeaderView() const = 0;
    virtual ListBodyView* BodyView() const = 0;
    virtual ItemTextProvider* TextProvider() const = 0;
    virtual void SetTextProvider(ItemTextProvider* provider) = 0;
    virtual bool ExpandItem(int32_t index, bool expand) = 0;
    virtual int32_t ExpandedIndex() const = 0;

protected:
    ~IListView() = default;
};

class IListItemUI {
public:
    virtual int32_t ItemIndex() const = 0;
    virtual void SetItemIndex(int32_t index) = 0;
    virtual IListOwnerUI* ItemOwner() const = 0;
    // The owner is the view's answer to "IListOwner"; none clears it.
    virtual void SetItemOwner(BaseView* owner) = 0;
    virtual bool IsItemSelected() const = 0;
    // False when the row refuses: it shows itself selected only when its owner accepted.
    virtual bool SelectListItem(bool select, bool passOn) = 0;
    virtual bool IsItemExpanded() const = 0;
    virtual bool ExpandListItem(bool expand) = 0;
    virtual void DrawItemText(HDC dc, const RECT& rect) = 0;

protected:
    ~IListItemUI() = default;
};

} // namespace DIDizozodor
