#pragma once

#include "app/mainframe/work_page_view.h"

class CPrevNextButtons;

// A work page with the page-step buttons "< Föregående" and "Nästa >" at the
// right of its header: they show the neighbouring pages of the tree, and
// their tooltips name them.
class CSteppedWorkPageView : public CWorkPageView
{
public:
    CSteppedWorkPageView(wxWindow* parent, unsigned viewNumber, const std::string& title);

    bool ShowPagePath(const NavigatePagePath& path) override;
    int GetPreviousPageId() const { return m_previousId; }
    int GetNextPageId() const { return m_nextId; }
    CPrevNextButtons* GetStepButtons() const { return m_steps; }

private:
    void PlaceSteps();

    CPrevNextButtons* m_steps = nullptr;
    int m_previousId = 0;
    int m_nextId = 0;
};
