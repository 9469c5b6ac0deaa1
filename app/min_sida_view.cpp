#include "app/min_sida_view.h"

#include "ui/frame/page_path.h"
#include "app/mainframe/min_sida_page.h"

bool CMinSidaView::ShowPagePath(const NavigatePagePath& path)
{
    // A page the frame's switch has just left is not asked again.
    if (!LeavePage())
        return false;
    // The page stays or comes anew here; the frame's next switch asks it.
    TakeJustLeft();
    const bool shown = LastId(path) != minsida::kPageId || CSteppedWorkPageView::ShowPagePath(path);
    if (GetDialog())
        OnPageShown();
    return shown;
}
