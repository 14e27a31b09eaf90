#pragma once

// The common view: the root class of every element of a window's retained view tree. It is
// also the contract between the tree and everything that drives it (the host, the layout
// builder, the window code): the virtual operations below, in their declaration order, are
// what subclasses replace, so keep new virtual operations at the end of their list.
// A view is a rectangle inside one native window; it knows its host and parent (both
// borrowed), keeps the common appearance, layout requests and flags, and paints itself in
// five layers. Used on its window's thread only.

#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/core/portable/DeathWatch.h"
#include "framework/core/portable/Delegate.h"
#include "framework/core/portable/UIString.h"
#include "framework/render/ImageDescriptor.h"
#include "framework/views/ViewFlags.h"
#include "framework/views/portable/ViewPlacementRequest.h"

namespace DIDizozodor {

class ViewHost;
struct ViewEvent;
template <typename T>
class OwnedStringMap;

class BaseView {
public:
    BaseView();
    BaseView(const BaseView&) = delete;
    BaseView& operator=(const BaseView&) = delete;
    // Custom attributes go, destroyHandlers run, and the host forgets the view.
    virtual ~BaseView();

    // The key of the host's name map.
    virtual UIString GetViewName() const;
    // While attached, the host's map entry of the view moves to the new name.
    virtual void SetViewName(const wchar_t* name);
    // One of ViewTypeName.
    virtual const wchar_t* GetTypeName() const;
    // The object implementing the named interface (ViewInterfaceName), or none. Classes test
    // their own names and then ask their base class.
    virtual void* QueryViewInterface(const wchar_t* name);
    // ViewFlag... bits.
    virtual uint32_t GetViewFlags() const;
    // A native child window the view owns, if any.
    virtual HWND GetNativeHandle() const;
    // Click, Return or access key; false when the view cannot be activated.
    virtual bool ActivateView();
    virtual ViewHost* GetHost() const;
    // Attaches the view (and a container's subtree) to a host and a parent; initNow runs
    // InitView when there is a parent.
    virtual void AttachHost(ViewHost* host, BaseView* parent, bool initNow);
    virtual BaseView* GetParentView() const;
    virtual UIString GetViewText() const;
    virtual void SetViewText(const wchar_t* text);

    // Window client coordinates.
    virtual RECT& GetBounds();
    virtual RECT GetBoundsInParent() const;
    // Includes a scrolled-out part.
    virtual RECT GetContentBounds() const;
    // Containers lay out their children here.
    virtual void SetBounds(RECT bounds, bool needInvalidate);
    virtual void MoveBy(SIZE offset, bool needInvalidate);
    virtual int32_t GetBoundsWidth() const;
    virtual int32_t GetBoundsHeight() const;
    virtual int32_t GetBoundsLeft() const;
    virtual int32_t GetBoundsTop() const;
    // Outer spacing the parent layout leaves around the view.
    virtual RECT GetPaddingRect() const;
    virtual void SetPaddingRect(RECT padding);
    virtual SIZE GetPresetOrigin() const;
    virtual void SetPresetOrigin(SIZE origin);
    virtual FloatFractions GetFloatFractions() const;
    // Fractions that are not finite are refused; others are held within kFloatFractionLimit.
    virtual void SetFloatFractions(FloatFractions fractions);
    // 0 lets the layout decide. Sizes are never negative: setters ignore negative values.
    virtual int32_t GetPresetWidth() const;
    virtual void SetPresetWidth(int32_t width);
    virtual int32_t GetPresetHeight() const;
    virtual void SetPresetHeight(int32_t height);
    virtual int32_t GetMinimumWidth() const;
    virtual void SetMinimumWidth(int32_t width);
    // Never below the minimum.
    virtual int32_t GetMaximumWidth() const;
    virtual void SetMaximumWidth(int32_t width);
    virtual int32_t GetMinimumHeight() const;
    virtual void SetMinimumHeight(int32_t height);
    virtual int32_t GetMaximumHeight() const;
    virtual void SetMaximumHeight(int32_t height);

    virtual UIString GetTooltipText() const;
    // "<n>" in the text becomes a line break.
    virtual void SetTooltipText(const wchar_t* text);
    // Pixels; the setter comes first.
    virtual void SetTooltipMaxWidth(int32_t width);
    virtual int32_t GetTooltipMaxWidth() const;
    // One UTF-16 unit.
    virtual uint16_t GetAccessKey() const;
    virtual void SetAccessKey(uint16_t key);
    // Whether a context-menu request raises the "menu" notification.
    virtual bool WantsContextMenu() const;
    virtual void SetWantsContextMenu(bool wanted);
    virtual UIString GetUserString() const;
    virtual void SetUserString(const wchar_t* text);
    virtual int64_t GetTagValue() const;
    virtual void SetTagValue(int64_t tag);

    // The view's own visibility and that of its ancestors.
    virtual bool IsShown() const;
    virtual void SetShown(bool shown);
    // Set by the parent container when its own visibility changes.
    virtual void SetShownByParent(bool shown);
    virtual bool IsEnabledState() const;
    virtual void SetEnabledState(bool enabled);
    // Whether hit tests may answer this view.
    virtual bool AcceptsMouse() const;
    virtual void SetAcceptsMouse(bool accepts);
    virtual bool AcceptsKeyboard() const;
    virtual void SetAcceptsKeyboard(bool accepts);
    virtual bool HasFocus() const;
    // Asks the host to give the focus to the view; the window's own focus is not forced.
    virtual void TakeFocus();
    // Placed by its preset values instead of by the parent's layout.
    virtual bool IsFloating() const;
    virtual void SetFloating(bool floating);

    // Tree search in the order the Find... flags select; the first view the predicate
    // answers, or none.
    virtual BaseView* LocateView(ViewPredicate predicate, void* data, uint32_t findFlags);
    // Runs once the tree is attached: OnInitView, then initHandlers.
    virtual void InitView();
    virtual void OnInitView();
    // Entry point for input: eventHandlers, then HandleEvent unless one of them answered false.
    virtual void DispatchEvent(ViewEvent& event);
    // Focus, cursor and timer events stop here; what the view does not handle goes up to
    // the parent's HandleEvent.
    virtual void HandleEvent(ViewEvent& event);
    // One attribute of a layout element; names no class knows become custom attributes.
    virtual void ApplyAttribute(const wchar_t* name, const wchar_t* value);
    // 0 in a component lets the layout decide (a stretch child).
    virtual SIZE MeasureSize(SIZE available);

    // Paints where the view meets `paint`; nothing from the stop view on.
    virtual void PaintView(HDC dc, const RECT& paint, BaseView* stop);
    // The five layers below (inside a rounded clip when the corners are rounded), then a
    // container's children.
    virtual void PaintLayers(HDC dc, const RECT& paint, BaseView* stop);
    virtual void FillBackgroundColor(HDC dc);
    virtual void DrawBackgroundImage(HDC dc);
    virtual void DrawStateImages(HDC dc);
    virtual void DrawTextContent(HDC dc);
    virtual void DrawBorder(HDC dc);
    // For views the host has registered for painting after the whole tree.
    virtual void AfterPaint(HDC dc, const RECT& paint);

    // Hooks for other objects. Each list invokes its delegates in order and stops at the
    // first false answer.
    DelegateList initHandlers;      // InitView, after OnInitView; with the view
    DelegateList destroyHandlers;   // the start of the view's destruction; with the view
    DelegateList sizeHandlers;      // SetBounds while attached; with the view
    DelegateList eventHandlers;     // DispatchEvent, before HandleEvent; with the ViewEvent; false swallows it
    DelegateList notifyHandlers;    // the host, for each notification this view raises; with the Notification
    DelegateList paintHandlers;     // PaintView, before painting; with the view; false skips the painting
    DelegateList postPaintHandlers; // AfterPaint; with the view

    // Operations every view shares as they are.
    // Repaints the view's rectangle within every ancestor's; nothing while not shown. Safe
    // from another thread: the host repeats the request on its own.
    void InvalidateView();
    // Asks for a layout at the next paint; nothing while not shown.
    void RequestLayout();
    // The parent lays the view out again (the view itself when it has no parent).
    void RequestParentLayout();
    bool IsLayoutPending() const { return layoutPending_; }
    // name="value" pairs separated by one space, each through ApplyAttribute.
    void ApplyAttributePairs(const wchar_t* pairs);
    // The first value stored under a name stays; empty names and values are not stored.
    void StoreCustomAttribute(const wchar_t* name, const wchar_t* value);
    // None when no value is stored under the name.
    const wchar_t* LookupCustomAttribute(const wchar_t* name) const;
    // The view's own virtual window name, else its nearest ancestor's, else empty.
    UIString GetVirtualWindowName() const;
    // While attached, the host starts routing notifications by virtual window.
    void SetVirtualWindowName(const wchar_t* name);

    // Appearance. Colors are 0xAARRGGBB, 0 meaning none; setters repaint on a change.
    void UpdateBackgroundColor(uint32_t color);
    void UpdateBackgroundColor2(uint32_t color);
    void UpdateBackgroundColor3(uint32_t color);
    void UpdateBorderColor(uint32_t color);
    void UpdateFocusBorderColor(uint32_t color);
    // Every own color through the host's hue/saturation/luminance shift.
    void UpdateHslAdjust(bool adjust);
    // The border widths and shape repaint even when unchanged. Widths below 0 count as 0.
    void UpdateBorderWidth(int32_t width);
    void UpdateBorderWidths(RECT widths);
    void UpdateBorderStyle(int32_t penStyle);
    void UpdateBorderRound(SIZE ellipse);
    // Loaded at once when the view has a host, else as soon as it gets one. A floating view
    // without a preset size takes the image's size.
    void UpdateBackgroundImage(const wchar_t* descriptor);
    // Drawn by the button family.
    void UpdateForegroundImage(const wchar_t* descriptor);
    uint32_t BackgroundColor() const { return bkColor_; }
    uint32_t BackgroundColor2() const { return bkColor2_; }
    uint32_t BackgroundColor3() const { return bkColor3_; }
    uint32_t BorderColor() const { return borderColor_; }
    uint32_t FocusBorderColor() const { return focusBorderColor_; }
    bool HslAdjust() const { return hslAdjust_; }
    RECT BorderWidths() const { return borderWidths_; }
    int32_t BorderStyle() const { return borderStyle_; }
    SIZE BorderRound() const { return borderRound_; }
    const ImageDescriptor& BackgroundImage() const { return bkImage_; }
    const ImageDescriptor& ForegroundImage() const { return foreImage_; }

    // Draws the descriptor's image into the view's bounds where they meet the paint
    // rectangle; with no dc it only loads. False when the image cannot be had.
    bool DrawImageDescriptor(HDC dc, ImageDescriptor& descriptor);
    // The color through the host's hue/saturation/luminance shift when the view asks for it.
    uint32_t AdjustedColor(uint32_t color) const;

    // Code that calls out while it runs for the view (an event, a notification, a modal loop)
    // watches here to learn whether the view was deleted meanwhile.
    DeathWatchAnchor& DeathWatches() { return deathWatches_; }

protected:
    // The part of the bounds being painted in the current pass.
    const RECT& PaintRect() const { return paintRect_; }
    ImageDescriptor& ForegroundImageSlot() { return foreImage_; }

private:
    class AttributeSink;

    // The host's rectangle: `rect` within every shown ancestor; false when nothing of it
    // is visible.
    bool ClipToShownAncestors(RECT* rect) const;
    void InvalidateMove(const RECT& before);
    void LoadBackgroundImage();
    void RequestParentLayoutIf(bool due);

    ViewHost* host_ = nullptr;
    BaseView* parent_ = nullptr;
    UIString virtualWindowName_;
    UIString name_;
    bool layoutPending_ = true;
    bool contextMenuWanted_ = false;
    RECT bounds_ = {};
    ViewPlacementRequest placement_;
    bool visible_ = true;
    bool shownByParent_ = true;
    bool enabled_ = true;
    bool mouseEnabled_ = true;
    bool keyboardEnabled_ = true;
    bool focused_ = false;
    bool inSizeHandlers_ = false;
    UIString text_;
    UIString tooltip_;
    uint16_t accessKey_ = 0;
    UIString userData_;
    int64_t tag_ = 0;
    uint32_t bkColor_ = 0;
    uint32_t bkColor2_ = 0;
    uint32_t bkColor3_ = 0;
    ImageDescriptor bkImage_;
    ImageDescriptor foreImage_;
    uint32_t borderColor_ = 0;
    uint32_t focusBorderColor_ = 0;
    bool hslAdjust_ = false;
    int32_t borderStyle_ = PS_SOLID;
    int32_t tooltipMaxWidth_ = 300;
    SIZE borderRound_ = {0, 0};
    RECT paintRect_ = {};
    RECT borderWidths_ = {};
    // Made with the first custom attribute; most views never have one.
    std::unique_ptr<OwnedStringMap<UIString>> customAttributes_;
    DeathWatchAnchor deathWatches_;
};

} // namespace DIDizozodor
