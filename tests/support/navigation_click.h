#pragma once

// A click on a page's line in the main window's navigation tree, as the
// user chooses a page.
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

namespace windowtest
{
// Selects the page's line the way a click does; false when the tree has no
// line for the page.
inline bool ClickNavigationPage(CNavigateBar& bar, int pageId)
{
    if (!bar.SelectPageId(pageId))
        return false;
    const wxTreeItemId item = bar.GetTree()->GetSelection();
    bar.ClearSelection();
    bar.GetTree()->SelectItem(item);
    ProcessEvents();
    return true;
}
} // namespace windowtest
