#pragma once

#include "app/work_page_steps.h"

// The view of "Min sida" (page 46000) shows that page alone. A path to any
// other page is answered as shown and changes nothing; every path asks the
// shown page first whether it may be left.
class CMinSidaView : public CSteppedWorkPageView
{
public:
    using CSteppedWorkPageView::CSteppedWorkPageView;

    bool ShowPagePath(const NavigatePagePath& path) override;
};
