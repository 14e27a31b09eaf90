#pragma once

// A row of one text per header column, drawn in the owner's row colours, with clickable
// links when the list shows markup; the layout files' tag "ListTextElement". Cell texts
// come from the list's text provider when it has one, else from the row's own cells.
// Window thread only.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/controls/ListLabelElementView.h"

namespace DIDizozodor {

class ListTextElementView : public ListLabelElementView {
public:
    // The most links one row records over all its cells; further links are drawn but not
    // clickable.
    static constexpr int32_t kMaxLinks = 8;

    ~ListTextElementView() override;

    const wchar_t* GetTypeName() const override;
    // "ListTextElement" the view, else as ListLabelElementView.
    void* QueryViewInterface(const wchar_t* name) override;
    // The hand cursor is asked for only while there are links to point at.
    uint32_t GetViewFlags() const override;
    // Links: the hand over them, "link" with the link's index on release, the hovered link
    // repainted; the rest as a label row.
    void HandleEvent(ViewEvent& event) override;
    // The preset size, with the natural height when none is preset; the body gives the row
    // its width.
    SIZE MeasureSize(SIZE available) override;
    // Also takes the list's own interface for its text provider.
    void SetItemOwner(BaseView* owner) override;
    void DrawItemText(HDC dc, const RECT& rect) override;

    // Data (names, paths, anything a user or another program wrote) for a cell: drawn as it
    // is, even where the list reads markup, so it can neither make links nor name images.
    void SetCellText(int32_t column, const wchar_t* text);
    // The application's own markup for a cell, links included. Data placed inside it goes
    // through EscapeMarkupText first.
    void SetCellMarkup(int32_t column, const wchar_t* markup);
    // The stored text of a cell; empty for a column without one.
    UIString CellText(int32_t column) const;

    // The links recorded at the last paint, so that the application can read the target of
    // the link a "link" notification names.
    int32_t LinkCount() const { return linkCount_; }
    RECT LinkRect(int32_t index) const;
    UIString LinkTarget(int32_t index) const;
    int32_t HotLink() const { return hotLink_; }

private:
    struct Cell {
        UIString text;
        bool markup = false;
    };
    void StoreCell(int32_t column, const wchar_t* text, bool markup);
    // What a cell draws: the provider's text, or the stored cell, escaped when it is data
    // and the list reads markup.
    UIString DrawnCellText(int32_t column, bool html);
    int32_t LinkAt(POINT point) const;

    IListView* listOwner_ = nullptr;
    std::vector<Cell> cells_;
    int32_t linkCount_ = 0;
    RECT linkRects_[kMaxLinks] = {};
    UIString linkTargets_[kMaxLinks];
    int32_t hotLink_ = -1;
};

} // namespace DIDizozodor
