#pragma once

// The closing check's warnings marked ready on its page as the user marks
// them: each warning's row chosen in the list and "Klar" pressed. A warning
// marked ready is not counted by the check the finishing pages run.

#include <vector>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "check/check.h"
#include "check/view/check_dekl_dlg.h"
#include "tests/support/button_press.h"
#include "tests/support/window_test.h"

// Marks all the warnings of the closing check but the last `left` ready on
// the page "Tamrellskontroll", then shows the page shown before again, or
// else the finishing start page (leaving the check's page keeps the marks
// with the closing). Returns the
// number of warnings marked, or -1 when the page could not be shown.
inline int MarkWarningsReadyOnTheCheckPage(CMainFrame& frame, int left = 0)
{
    auto* before = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    const int shownBefore = before ? before->GetShownPageId() : 0;
    if (!frame.ShowPage(CCheckDeklDlg::kPageId))
        return -1;
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    auto* page = view ? dynamic_cast<CCheckDeklDlg*>(view->GetDialog()) : nullptr;
    if (!page)
        return -1;
    int marked = 0;
    for (int tries = 0; tries < 500; ++tries)
    {
        std::vector<int> unmarked;
        const std::vector<SCheckListRow> rows = page->Model().BuildRows();
        for (size_t row = 0; row < rows.size(); ++row)
            if (const CCheck* finding = rows[row].finding;
                finding && !finding->IsHeader() && finding->GetKind() == kCheckWarning && !finding->m_ready)
                unmarked.push_back(static_cast<int>(row));
        if (static_cast<int>(unmarked.size()) <= left)
            break;
        page->SelectRow(unmarked.front());
        windowtest::PressButton(*page, CCheckDeklDlg::kIdReady);
        windowtest::ProcessEvents();
        ++marked;
    }
    constexpr int kFinishStartPage = 14001;
    frame.ShowPage(shownBefore != 0 && shownBefore != CCheckDeklDlg::kPageId ? shownBefore : kFinishStartPage);
    windowtest::ProcessEvents();
    return marked;
}
