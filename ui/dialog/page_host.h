#pragma once

#include "ui/dialog/lib_rect.h"

class wxWindow;

// A window that shows a dialog as its page without being a dialog of the
// library itself (the modal container). A hosted page leaves its sizing,
// its fitting into the work area and keeping a control in view to it.
class IDialogPageHost
{
public:
    virtual ~IDialogPageHost() = default;
    // The page's content needs this client size.
    virtual void SizeHostToPage(const SRect& content) = 0;
    // The host moves and sizes itself into the work area; the flags say
    // whether it was widened for the page's scroll bars.
    virtual void FitHostToWorkArea(const SRect& workArea, bool& vBarFlag, bool& hBarFlag) = 0;
    // Brings the rectangle of `page` (its client coordinates) into view;
    // false leaves it to the page.
    virtual bool EnsurePageRectVisible(wxWindow* page, const SRect& rect) = 0;
};
