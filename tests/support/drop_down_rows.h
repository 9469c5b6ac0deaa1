#pragma once

// What the user sees of an open list drop-down's rows: none hidden behind
// the column header, none scrolled away while they fit.
#include <string>

#include <gtest/gtest.h>

#include "ui/ctrl/combo_dialog.h"

namespace windowtest
{
// The list is not scrolled; its client area starts right under the header
// and every row lies inside it and inside the popup, below the header;
// the selected row is among them.
inline void ExpectRowsUnderHeader(CPComboDialog& dropDown)
{
    CPComboDialogList* list = dropDown.GetList();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetHeaderWnd(), nullptr);
    EXPECT_EQ(list->GetVisibleRowsBegin(), 0u);
    const wxRect header = list->GetHeaderWnd()->GetScreenRect();
    const wxRect client(list->ClientToScreen(wxPoint(0, 0)), list->GetClientSize());
    const wxRect popup(dropDown.ClientToScreen(wxPoint(0, 0)), dropDown.GetClientSize());
    EXPECT_TRUE(popup.Contains(header));
    EXPECT_GT(client.y, header.GetBottom());
    EXPECT_LE(client.y, header.GetBottom() + 3);
    for (int row = 0; row < list->GetCount(); ++row)
    {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_TRUE(list->IsRowVisible(static_cast<size_t>(row)));
        wxRect item = list->GetItemRect(static_cast<size_t>(row));
        item.SetPosition(list->ClientToScreen(item.GetPosition()));
        EXPECT_TRUE(client.Contains(item));
        EXPECT_TRUE(popup.Contains(item));
        EXPECT_GT(item.y, header.GetBottom());
        if (row == 0)
        {
            EXPECT_EQ(item.y, client.y);
        }
    }
    if (list->GetCurSel() >= 0)
    {
        EXPECT_TRUE(list->IsRowVisible(static_cast<size_t>(list->GetCurSel())));
    }
}
} // namespace windowtest
