#include "framework/views/OptionView.h"

#include <vector>

#include "framework/core/portable/PtrArray.h"
#include "framework/render/Renderer.h"
#include "framework/views/NotificationKinds.h"
#include "framework/views/ViewHost.h"
#include "framework/views/ViewNames.h"
#include "framework/views/portable/ButtonAttributeTable.h"

namespace DIDizozodor {

namespace {

class OptionSink final : public OptionAttributeSink {
public:
    explicit OptionSink(OptionView& view) : view_(view) {}

    void AssignGroup(const wchar_t* group) override { view_.AssignGroup(group); }
    // A layout's selection is announced, as any other change of it.
    void SetSelected(bool selected) override { view_.SetSelected(selected, true); }
    void SetSelectedImage(const wchar_t* descriptor) override { view_.SetSelectedImage(descriptor); }
    void SetSelectedHotImage(const wchar_t* descriptor) override { view_.SetSelectedHotImage(descriptor); }
    void SetOptionForeImage(const wchar_t* descriptor) override { view_.SetOptionForeImage(descriptor); }
    void SetSelectedBkColor(uint32_t color) override { view_.SetSelectedBkColor(color); }
    void SetSelectedTextColor(uint32_t color) override { view_.SetSelectedTextColor(color); }

private:
    OptionView& view_;
};

} // namespace

OptionView::OptionView() = default;

OptionView::~OptionView()
{
    // The group table would otherwise keep a freed member for the next selection to touch.
    LeaveJoinedGroup();
}

const wchar_t* OptionView::GetTypeName() const
{
    return ViewTypeName::kOptionView;
}

void* OptionView::QueryViewInterface(const wchar_t* name)
{
    return IsViewInterfaceName(name, ViewInterfaceName::kOption) ? this : ButtonView::QueryViewInterface(name);
}

bool OptionView::ActivateView()
{
    if (!ButtonView::ActivateView())
        return false;
    SetSelected(group_.IsBlank() ? !selected_ : true, true);
    return true;
}

void OptionView::AttachHost(ViewHost* host, BaseView* parent, bool initNow)
{
    // Only the host the view belongs to lists it; one it leaves must forget it now, since
    // nothing would tell that host when the view is freed.
    if (groupHost_ != nullptr && groupHost_ != host)
        LeaveJoinedGroup();
    ButtonView::AttachHost(host, parent, initNow);
    if (initNow && host != nullptr && !group_.IsBlank())
        JoinGroupAt(host);
}

void OptionView::SetEnabledState(bool enabled)
{
    LabelView::SetEnabledState(enabled);
    if (!IsEnabledState())
        SetInteractionStateBits(selected_ ? StateSelected : 0);
}

void OptionView::ApplyAttribute(const wchar_t* name, const wchar_t* value)
{
    OptionSink sink(*this);
    if (!ApplyOptionAttribute(name, value, sink))
        ButtonView::ApplyAttribute(name, value);
}

void OptionView::SetSelectedImage(const wchar_t* descriptor)
{
    if (selectedImage_.Assign(descriptor))
        InvalidateView();
}

void OptionView::SetSelectedHotImage(const wchar_t* descriptor)
{
    if (selectedHotImage_.Assign(descriptor))
        InvalidateView();
}

void OptionView::SetOptionForeImage(const wchar_t* descriptor)
{
    if (optionForeImage_.Assign(descriptor))
        InvalidateView();
}

void OptionView::JoinGroupAt(ViewHost* host)
{
    // Joining a group the view is already in is refused, and still leaves it a member.
    (void)host->JoinOptionGroup(group_.Text(), this);
    groupHost_ = host;
    // A layout's options leave their group between being built and being attached, so two
    // of them may each have been selected alone; as at run time, the last one selected wins.
    if (selected_)
        DeselectOtherMembers(false);
}

void OptionView::LeaveJoinedGroup()
{
    if (groupHost_ != nullptr && !group_.IsBlank())
        groupHost_->LeaveOptionGroup(group_.Text(), this);
    groupHost_ = nullptr;
}

void OptionView::AssignGroup(const wchar_t* group)
{
    const bool none = group == nullptr || group[0] == L'\0';
    if (none ? group_.IsBlank() : group_.SameAs(group))
        return;
    LeaveJoinedGroup();
    group_.SetText(none ? L"" : group);
    if (GetHost() != nullptr && !group_.IsBlank())
        JoinGroupAt(GetHost());
}

void OptionView::DeselectOtherMembers(bool notify)
{
    // A group nobody joined has no list at all.
    PtrArray* members = GetHost()->OptionGroupMembers(group_.Text());
    if (members == nullptr)
        return;
    // Copied first: a deselected member's listeners may change the group while it is walked.
    std::vector<OptionView*> others;
    for (int i = 0; i < members->Size(); ++i) {
        auto* member = static_cast<BaseView*>(members->SlotAt(i));
        auto* option = member != nullptr ? static_cast<OptionView*>(member->QueryViewInterface(ViewInterfaceName::kOption))
                                         : nullptr;
        if (option != nullptr && option != this)
            others.push_back(option);
    }
    for (OptionView* option : others)
        option->SetSelected(false, notify);
}

void OptionView::SetSelected(bool selected, bool notify)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    const uint32_t bits = InteractionStateBits();
    SetInteractionStateBits(selected ? bits | StateSelected : bits & ~StateSelected);
    if (ViewHost* host = GetHost()) {
        // A grouped option loses its selection only to another member, which reports.
        if (!group_.IsBlank() && !selected) {
            InvalidateView();
            return;
        }
        if (!group_.IsBlank())
            DeselectOtherMembers(notify);
        if (notify)
            host->RaiseNotification(this, NotificationKind::kSelectChanged);
    }
    InvalidateView();
}

void OptionView::DrawAsUnpushedButton(HDC dc)
{
    const uint32_t pushed = InteractionStateBits() & StatePushed;
    SetInteractionStateBits(InteractionStateBits() & ~StatePushed);
    ButtonView::DrawStateImages(dc);
    SetInteractionStateBits(InteractionStateBits() | pushed);
}

void OptionView::DrawStateImages(HDC dc)
{
    if (!selected_) {
        DrawAsUnpushedButton(dc);
    } else {
        bool drawn = (InteractionStateBits() & StateHot) != 0 && DrawImageDescriptor(dc, selectedHotImage_);
        if (!drawn)
            drawn = DrawImageDescriptor(dc, selectedImage_);
        if (!drawn) {
            if (selectedBkColor_ != 0)
                Renderer::FillColor(dc, PaintRect(), AdjustedColor(selectedBkColor_));
            else
                DrawAsUnpushedButton(dc);
        }
    }
    (void)DrawImageDescriptor(dc, optionForeImage_);
}

void OptionView::DrawTextContent(HDC dc)
{
    if (!selected_) {
        const uint32_t pushed = InteractionStateBits() & StatePushed;
        SetInteractionStateBits(InteractionStateBits() & ~StatePushed);
        ButtonView::DrawTextContent(dc);
        SetInteractionStateBits(InteractionStateBits() | pushed);
        return;
    }
    // Selected text takes neither the hot, the pushed nor the focused colour.
    ResolveDefaultTextColors();
    uint32_t color = GetDisabledTextColor();
    if (IsEnabledState())
        color = selectedTextColor_ != 0 ? selectedTextColor_ : GetTextColor();
    PaintCaptionIn(dc, color);
}

} // namespace DIDizozodor
