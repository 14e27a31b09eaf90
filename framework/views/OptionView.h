#pragma once

// A button that can be selected: alone it toggles at each activation; in a named group of the
// host it is one of a set of radio buttons, and selecting it deselects the others silently.
// It raises "selectchanged" when its selection changes (a grouped option only when it becomes
// selected). Used on its window's thread only.

#include <windows.h>

#include <cstdint>

#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/views/ButtonView.h"

namespace DIDizozodor {

class ViewHost;

class OptionView : public ButtonView {
public:
    OptionView();
    // Leaves its group at the host it joined.
    ~OptionView() override;

    const wchar_t* GetTypeName() const override;
    // "Option", else as ButtonView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The click, then a toggle when alone or the selection when grouped.
    bool ActivateView() override;
    // Joins its group when the tree is initialised; a view moving to another host, or to
    // none, leaves the group it joined first.
    void AttachHost(ViewHost* host, BaseView* parent, bool initNow) override;
    // Disabling keeps only the selected state.
    void SetEnabledState(bool enabled) override;
    void ApplyAttribute(const wchar_t* name, const wchar_t* value) override;
    // Unselected: as a button that never shows pushed. Selected: the selected (hot) image,
    // else the selected colour, else as a button. The option's own foreground image last.
    void DrawStateImages(HDC dc) override;
    void DrawTextContent(HDC dc) override;
    // Raises "selectchanged" when notify is true and the selection changed, except for a
    // grouped option being deselected.
    virtual void SetSelected(bool selected, bool notify);

    bool QuerySelected() const { return selected_; }
    const UIString& GroupName() const { return group_; }
    // Leaves the old group and joins the new one (none: no group, a stand-alone toggle).
    void AssignGroup(const wchar_t* group);
    void SetSelectedImage(const wchar_t* descriptor);
    void SetSelectedHotImage(const wchar_t* descriptor);
    void SetOptionForeImage(const wchar_t* descriptor);
    const ImageDescriptor& OptionForeImage() const { return optionForeImage_; }
    // 0xAARRGGBB; 0 is none. Plain stores.
    void SetSelectedBkColor(uint32_t color) { selectedBkColor_ = color; }
    uint32_t GetSelectedBkColor() const { return selectedBkColor_; }
    void SetSelectedTextColor(uint32_t color) { selectedTextColor_ = color; }
    uint32_t GetSelectedTextColor() const { return selectedTextColor_; }

protected:
    // The image drawn over everything, which a subclass may swap.
    ImageDescriptor& OptionForeImageSlot() { return optionForeImage_; }

private:
    void JoinGroupAt(ViewHost* host);
    void LeaveJoinedGroup();
    void DeselectOtherMembers(bool notify);
    // The button's painting with the pushed state masked out.
    void DrawAsUnpushedButton(HDC dc);

    bool selected_ = false;
    UIString group_;
    // The host whose group table lists this view, so that a view detached from it still
    // leaves the group before it is freed.
    ViewHost* groupHost_ = nullptr;
    uint32_t selectedBkColor_ = 0;
    uint32_t selectedTextColor_ = 0;
    ImageDescriptor selectedImage_;
    ImageDescriptor selectedHotImage_;
    ImageDescriptor optionForeImage_;
};

} // namespace DIDizozodor
