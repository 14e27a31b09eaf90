#pragma once

// A drop-down list; the layout files' tag "Combo". The closed box shows the selected row; a
// press, F4 or Alt+Down opens the rows in a pop-up window (CComboWnd) of their own, and they
// come back when it closes. The box is the rows' list owner: it keeps the selection and
// reports "dropdown" (before the rows move, so rows added by a listener show) and
// "itemselect". Any change to the rows closes an open list first, so the pop-up never holds
// a row that is gone. Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/IDropDownOwner.h"
#include "framework/controls/ListInterfaces.h"
#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewContainer.h"

namespace DIDizozodor {

class CComboWnd;

class ComboBoxView : public ViewContainer, public IListOwnerUI, public IDropDownOwner {
public:
    static constexpr uint32_t StateFocused = 0x1;
    static constexpr uint32_t StateDisabled = 0x4;
    static constexpr uint32_t StateHot = 0x8;
    static constexpr uint32_t StatePushed = 0x10;
    static constexpr uint32_t StatePressed = 0x40;

    ComboBoxView();
    // An open list is closed first: its rows go back before they are deleted with the box.
    // Deleted by a listener of its own "dropdown" or "itemselect", the box stops the code of
    // its own still below on the stack, and leaves its rows to the host's next message: the
    // row that was clicked may be running below too.
    ~ComboBoxView() override;

    const wchar_t* GetTypeName() const override;
    // "Combo" the view, "IListOwner" its list-owner part, then as ViewContainer.
    void* QueryViewInterface(const wchar_t* name) override;
    uint32_t GetViewFlags() const override;
    bool ActivateView() override;
    UIString GetViewText() const override;
    void SetBounds(RECT bounds, bool needInvalidate) override;
    void MoveBy(SIZE offset, bool needInvalidate) override;
    void SetEnabledState(bool enabled) override;
    void HandleEvent(ViewEvent& event) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    SIZE MeasureSize(SIZE available) override;
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;
    void DrawStateImages(HDC dc) override;
    void DrawTextContent(HDC dc) override;
    BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t findFlags) override;

    bool MoveChildTo(BaseView* child, int32_t index) override;
    [[nodiscard]] std::unique_ptr<BaseView> AppendChild(std::unique_ptr<BaseView> child) override;
    [[nodiscard]] std::unique_ptr<BaseView> InsertChild(std::unique_ptr<BaseView> child, int32_t index) override;
    bool RemoveChild(BaseView* child) override;
    bool RemoveChildAt(int32_t index) override;
    void RemoveAllChildren() override;

    // IListOwnerUI.
    ListInfoRecord* ListInfo() override { return &listInfo_; }
    int32_t SelectedIndex() const override { return selectedIndex_; }
    // An index past the end, a hidden, disabled or non-row item: false, nothing selected.
    bool SelectItem(int32_t index, bool takeFocus, bool notify) override;
    void ForwardItemEvent(ViewEvent& event) override { HandleEvent(event); }

    bool IsListOpen() const { return dropWindow_ != nullptr; }
    CComboWnd* ListWindow() const { return dropWindow_; }
    // Closes an open list at once; its rows are back in the box when this returns.
    void CloseList();
    uint32_t BoxState() const { return boxState_; }
    SIZE DropBoxSize() const { return dropBoxSize_; }

    // IDropDownOwner.
    BaseView& DropDownBox() override { return *this; }
    const wchar_t* DropDownAttributes() const override { return dropBoxAttributes_.Text(); }
    SIZE DropDownSize() const override { return dropBoxSize_; }
    BaseView* DropDownSelection() override { return selectedIndex_ >= 0 ? ChildAt(selectedIndex_) : nullptr; }
    void DropDownInput(ViewEvent& event) override;
    void DropDownCancelled() override;
    void DropDownClosed(bool byUser) override;

private:
    void RenumberItems(int32_t first);
    // The rows are laid out only in the list: in the closed box they have no place.
    void ClearItemPlaces();
    // Moves the selection by the keyboard or the wheel, keeping an open list open.
    void StepTo(int32_t index);
    void SetStateBit(uint32_t bit, bool on);
    void RaiseSelectionChange(int32_t now, int32_t before);

    CComboWnd* dropWindow_ = nullptr;
    int32_t selectedIndex_ = -1;
    int32_t selectionAtOpen_ = -1;
    bool showSelectedText_ = true;
    bool selectClosesList_ = true;
    RECT boxTextPadding_ = {};
    UIString dropBoxAttributes_;
    SIZE dropBoxSize_ = {0, 150};
    uint32_t boxState_ = 0;
    ImageDescriptor normalImage_;
    ImageDescriptor hotImage_;
    ImageDescriptor pushedImage_;
    ImageDescriptor focusedImage_;
    ImageDescriptor disabledImage_;
    ListInfoRecord listInfo_;
};

} // namespace DIDizozodor
