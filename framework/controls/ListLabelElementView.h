#pragma once

// A row of one line of text, drawn in the owner's row colours; the layout files' tag
// "ListLabelElement". Window thread only.

#include <windows.h>

#include <cstdint>

#include "framework/controls/ListElementView.h"

namespace DIDizozodor {

class ListLabelElementView : public ListElementView {
public:
    const wchar_t* GetTypeName() const override;
    // "ListLabelElement" the view, else as ListElementView.
    void* QueryViewInterface(const wchar_t* name) override;
    // Presses select (after "itemclick"), the pointer makes the row hot.
    void HandleEvent(ViewEvent& event) override;
    // Without a preset height: the item font's height, the vertical text padding and 8.
    // Without a preset width: the text's width, measured again only when the text, font or
    // style changed, so that a long list lays out without drawing every row's text.
    SIZE MeasureSize(SIZE available) override;
    // The row's background by its state, then its text; no other layer.
    void PaintLayers(HDC dc, const RECT& paint, BaseView* stop) override;
    void DrawItemText(HDC dc, const RECT& rect) override;

protected:
    // What the row's text is drawn in, by its state.
    uint32_t RowTextColor() { return RowState().TextColor(); }
    // Pointer and press handling of label and text rows; false for what it leaves alone.
    bool HandleRowPointer(ViewEvent& event);
    // The height a row without a preset height takes.
    int32_t NaturalHeight();

private:
    struct MeasuredText {
        UIString text;
        int32_t fontId = 0;
        uint32_t style = 0;
        bool html = false;
        int32_t width = -1;
    };
    MeasuredText measured_;
};

} // namespace DIDizozodor
