#include "app/work_page_steps.h"

#include <algorithm>

#include "ui/frame/app_main_frame.h"
#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/prev_next_buttons.h"
#include "app/prev_next_layout.h"
#include "online/finish_texts.h"
#include "report/editor/view/ar_dialog_view.h"

namespace
{
// The view of the finishing group's pages.
constexpr unsigned kFinishView = 5;
} // namespace

CSteppedWorkPageView::CSteppedWorkPageView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CWorkPageView(parent, viewNumber, title)
{
    m_steps = new CPrevNextButtons();
    if (!m_steps->Create(this))
    {
        delete m_steps;
        m_steps = nullptr;
        return;
    }
    const auto go = [this](int pageId) {
        if (CAppMainFrame* frame = GetAppMainFrame(); frame && pageId != 0)
            frame->ShowPage(pageId);
    };
    m_steps->Bind(wxEVT_BUTTON, [this, go](wxCommandEvent&) { go(m_previousId); });
    m_steps->GetNextButton()->Bind(wxEVT_BUTTON, [this, go](wxCommandEvent&) { go(m_nextId); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { PlaceSteps(); });
    });
    // A page may show, hide or widen header buttons of its own (the annual
    // report's editing mode does) and repaints the header then: the buttons
    // take their place again after the paint.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        event.Skip();
        CallAfter([this] { PlaceSteps(); });
    });
}

bool CSteppedWorkPageView::ShowPagePath(const NavigatePagePath& path)
{
    if (!CWorkPageView::ShowPagePath(path))
        return false;
    const auto* frame = dynamic_cast<const CMainFrame*>(GetAppMainFrame());
    const navigation::SPageSteps steps =
        frame ? navigation::PageSteps(frame->GetNavigationNodes(), GetShownPageId()) : navigation::SPageSteps();
    m_previousId = steps.previousId;
    m_nextId = steps.nextId;
    // The annual report's pages step within their own group.
    const arview::SPageStepNames report = GetViewNumber() == CARDialogView::kViewNumber
                                              ? arview::PageStepNames(GetShownPageId())
                                              : arview::SPageStepNames();
    if (report.known && report.previous.empty())
        m_previousId = 0;
    if (report.known && report.next.empty())
        m_nextId = 0;
    if (m_steps)
    {
        // The finishing pages name their neighbours by what they do.
        const finish::SPageStepNames names = GetViewNumber() == kFinishView
                                                 ? finish::FinishPageStepNames(GetShownPageId())
                                                 : finish::SPageStepNames();
        if (names.known)
            m_steps->SetTexts(names.previous, names.next);
        else if (report.known)
            m_steps->SetTexts(report.previous, report.next);
        else
            m_steps->SetTexts(steps.previousText, steps.nextText);
        m_steps->Enable(m_previousId != 0);
        m_steps->GetNextButton()->Enable(m_nextId != 0);
        m_steps->FixTabOrder(GetDialog());
        PlaceSteps();
    }
    return true;
}

void CSteppedWorkPageView::PlaceSteps()
{
    if (!m_steps)
        return;
    // Left of the title box in the header band, or in the footer band when
    // the header's own controls leave no room there.
    const SPlaceRect place = GetPlacement();
    prevnext::SStepRoom room;
    room.clientWidth = GetClientSize().x;
    room.clientHeight = GetClientSize().y;
    room.bandBottom = place.IsEmpty() ? 0 : place.y;
    room.footerTop = place.IsEmpty() ? 0 : place.y + place.height;
    for (const wxWindow* child : GetChildren())
        if (child != m_steps && child != m_steps->GetNextButton() && child->IsShown() &&
            child->GetRect().y < room.bandBottom)
            room.controlsRight = std::max(room.controlsRight, child->GetRect().GetRight() + 1);
    room.titleBoxLeft = GetTitleBoxLeft();
    room.buttonWidth = m_steps->GetSize().x;
    room.buttonHeight = m_steps->GetSize().y;
    const prevnext::SRect header = prevnext::StepButtonsHeader(room);
    m_steps->MoveTo(wxRect(header.left, header.top, header.right - header.left, header.bottom - header.top));
    m_steps->Raise();
    m_steps->GetNextButton()->Raise();
}
