#pragma once

// A list on a real window for the list tests: the window at (40,40), 300 by 200, its whole
// client the list, rows of 20 pixels named "row 0", "row 1", ...; every notification is
// logged. Layout() lays the tree out as a paint does.

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/controls/ListBodyView.h"
#include "framework/controls/ListHeaderItemView.h"
#include "framework/controls/ListHeaderView.h"
#include "framework/controls/ListLabelElementView.h"
#include "framework/controls/ListView.h"
#include "framework/views/ViewEvent.h"
#include "framework/views/ViewHost.h"
#include "support/views/NotificationLog.h"
#include "tests/framework/views/HostTestWindow.h"
#include "support/views/HandOver.h"

namespace HostTest {

constexpr int kListRowHeight = 20;

class ListTest : public ::testing::Test {
public:
    // Public, so that the cases of a table can edit the list through the fixture.
    void SetUp() override
    {
        ParkRealCursor();
        ASSERT_NE(nullptr, window.Create(40, 40, 300, 200));
        host.AttachWindow(window.Handle());
        list = new DIDizozodor::ListView;
        ASSERT_TRUE(host.AttachRoot(Owned(list)));
        PumpMessages();
        log.Clear();
    }
    void TearDown() override
    {
        ParkRealCursor();
        PumpMessages();
    }

    DIDizozodor::ListLabelElementView* AddRow(const std::wstring& text, int height = kListRowHeight)
    {
        auto* row = new DIDizozodor::ListLabelElementView;
        row->SetViewText(text.c_str());
        row->SetPresetHeight(height);
        EXPECT_TRUE(HandOver(*list, row));
        return row;
    }
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i)
            AddRow(L"row " + std::to_wstring(i));
    }
    DIDizozodor::ListHeaderItemView* AddColumn(int width, const wchar_t* caption = L"")
    {
        auto* item = new DIDizozodor::ListHeaderItemView;
        item->SetPresetWidth(width);
        item->SetPresetHeight(24);
        item->SetViewText(caption);
        EXPECT_TRUE(HandOver(*list, item));
        return item;
    }
    DIDizozodor::ListLabelElementView* Row(int index) const
    {
        return static_cast<DIDizozodor::ListLabelElementView*>(list->ChildAt(index));
    }
    // Lays out what asked for it, as the next paint would.
    void Layout()
    {
        ::InvalidateRect(window.Handle(), nullptr, FALSE);
        ::UpdateWindow(window.Handle());
    }
    // The index each row holds, in list order.
    std::vector<int> Indexes() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < list->ChildCount(); ++i)
            indexes.push_back(Row(i)->ItemIndex());
        return indexes;
    }
    // The rows that show themselves selected.
    std::vector<int> ShownSelected() const
    {
        std::vector<int> shown;
        for (int i = 0; i < list->ChildCount(); ++i) {
            if (Row(i)->IsItemSelected())
                shown.push_back(i);
        }
        return shown;
    }
    void Send(DIDizozodor::ViewEventKind kind, uint16_t key = 0, uintptr_t wParam = 0)
    {
        DIDizozodor::ViewEvent event;
        event.Kind = kind;
        event.Target = list;
        event.KeyCode = key;
        event.WParam = wParam;
        list->HandleEvent(event);
    }
    POINT Screen(int x, int y) const
    {
        POINT point = {x, y};
        ::ClientToScreen(window.Handle(), &point);
        return point;
    }

    DIDizozodor::ViewHost host;
    HostTestWindow window{host};
    NotificationLog log{host};
    DIDizozodor::ListView* list = nullptr;
};

} // namespace HostTest
