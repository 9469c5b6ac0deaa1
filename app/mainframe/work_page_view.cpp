/*
 * Turns a navigation path into a visible page with matching header and titles. ShowPagePath
 * resolves the path's last id, makes the dialog through the work registry or falls back to the
 * notice page, and stores the id and notice flag once the dialog is attached. The header functions
 * read those two fields afterwards, so the fields must be right before UpdateHeader runs. The
 * search box reaches the page through IHeaderSearchPage and leaves a page without that interface
 * alone.
 */
#include "app/mainframe/work_page_view.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <wx/utils.h>

#include <wx/aui/auibook.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/header_search_page.h"
#include "ui/frame/program_icons.h"
#include "ui/frame/work_registry.h"
#include "app/mainframe/first_pages.h"
#include "app/lifecycle/navigation_table.h"
#include "app/lifecycle/work_view_header.h"
#include "ui/ctrl/push_button.h"
#include "closing/bokf_data.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextPageNotAvailable = 23000;

// Returns the pointer by reference so that SetWorkClosing can assign through it. All work views
// share it, and null means that the closing from GetClosing() is used.
CBokfData*& WorkClosing()
{
    static CBokfData* closing = nullptr;
    return closing;
}
} // namespace

CWorkPageView::CWorkPageView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CDialogPageView(parent, viewNumber, title)
{
    // The factory gets the view while its constructor still runs: no page is shown and
    // m_shownPageId is 0. A view number without a factory leaves m_extension null, so its users
    // test it.
    if (const WorkViewExtensionFactory* factory = CWorkRegistry::Get().FindViewExtension(viewNumber))
        m_extension = (*factory)(*this);
    // The pictures the header buttons' captions name.
    static const bool pictures = [] {
        for (const char* name : {"BTNNEWTAMRELL", "BTNCHANGE", "KLARUTANTEXT"})
            CPButton::RegisterBitmap(name, CaptionPicture(name));
        return true;
    }();
    (void)pictures;
}

CWorkPageView::~CWorkPageView() = default;

// The closing is not owned here and must outlive its use. The pointer is read when ShowPagePath
// makes a page, so a page already shown is not rebuilt by this call.
void CWorkPageView::SetWorkClosing(CBokfData* closing)
{
    WorkClosing() = closing;
}

std::string CWorkPageView::PageText(int pageId)
{
    // The by-function income statement is only in the table of that form;
    // the table searched must outlive the node found in it.
    const int form = pageId == navigation::kPageIncomeTemplateByFunction ? 1 : 0;
    const std::vector<SNavigationNode> nodes = navigation::BuildNavigationTable(true, form);
    const SNavigationNode* node = navigation::FindNode(nodes, pageId);
    return node ? node->text : std::string();
}

bool CWorkPageView::ShowPagePath(const NavigatePagePath& path)
{
    int pageId = LastId(path);
    // A path whose last id is 0 counts as shown and leaves the present page alone.
    if (pageId == 0)
        return true;
    // The id is resolved before the comparison below, so two ids that the extension maps to one
    // page refresh that page instead of making it twice.
    if (m_extension)
        pageId = m_extension->ResolvePage(pageId);
    if (pageId == m_shownPageId && GetDialog())
    {
        // The page is shown already: it recomputes what it shows.
        GetDialog()->RefreshPage();
        return true;
    }
    CBokfData* closing = WorkClosing() ? WorkClosing() : &GetClosing();
    // Factories get a null closing while none is open and must test for it.
    SWorkContext context{closing->IsOpen() ? closing : nullptr, this};
    CBaseDialog2* dialog = nullptr;
    bool notice = false;
    if (const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(pageId))
    {
        dialog = (*factory)(context);
        if (!dialog)
            return false; // the area has told the user why
    }
    else
    {
        dialog = new CNotAvailablePage(FormatResArgs(kTextPageNotAvailable, PageText(pageId)));
        notice = true;
    }
    // After a refusal this function returns before the id, the notice flag and the titles change,
    // so they still describe the earlier page.
    if (!AttachDialog(dialog, path))
        return false;
    m_shownPageId = pageId;
    m_notice = notice;
    SetHeaderTitle(PageText(pageId));
    // The document's title names the page and the group it stands under.
    {
        const int form = pageId == navigation::kPageIncomeTemplateByFunction ? 1 : 0;
        m_documentTitle = navigation::PageTitle(navigation::BuildNavigationTable(true, form), pageId);
        if (m_documentTitle.empty())
            m_documentTitle = GetTitle();
    }
    // The cast gives null when the parent is no notebook, and the index is wxNOT_FOUND while the
    // view is not one of its tabs; neither case has a tab text to set.
    if (auto* notebook = dynamic_cast<wxAuiNotebook*>(GetParent()))
        if (const int index = notebook->GetPageIndex(this); index != wxNOT_FOUND)
            notebook->SetPageText(static_cast<size_t>(index), wxString::FromUTF8(m_documentTitle));
    if (CAppMainFrame* frame = GetAppMainFrame(); frame && frame->GetActiveView() == this)
        frame->RefreshFrameTitle();
    // The header is computed from the id and flag set above, and the extension comes last so that
    // it finds the page and header in place.
    UpdateHeader();
    LayoutHeaderButtons();
    if (m_extension)
        m_extension->OnPageShown(pageId);
    return true;
}

void CWorkPageView::OnBecameCurrent()
{
    CBaseDialog2* page = GetDialog();
    if (!page || !page->WantsCommand(kCmdRefreshPage))
        return;
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdRefreshPage));
    command.SetEventObject(page);
    // The page's own answer, not the view's or the frame's.
    command.StopPropagation();
    // The closing may have changed behind the page: one without a handler
    // of its own computes what it shows again as when chosen again.
    if (!page->ProcessWindowEvent(command))
        page->RefreshPage();
}

void CWorkPageView::OnPagesUpdated()
{
    if (auto* first = dynamic_cast<CFirstPageDlg*>(GetDialog()))
        first->Refresh();
}

std::vector<SHeaderButtonLayout> CWorkPageView::GetHeaderButtonTable() const
{
    std::vector<SHeaderButtonLayout> table;
    for (const workview::SHeaderButton& button : workview::HeaderButtons(GetViewNumber()))
        table.push_back({button.id, button.caption, button.width, button.height, button.gap, false});
    return table;
}

void CWorkPageView::UpdateHeader()
{
    // Without a client height nothing is set, so the header needs another call once the view has a
    // size.
    if (GetClientSize().y <= 0)
        return;
    // The notice counts as page 0, so the header does not offer the buttons of a page that is not
    // there.
    const workview::SHeaderState state = workview::HeaderState(GetViewNumber(), m_notice ? 0 : m_shownPageId);
    for (const workview::SHeaderButton& button : workview::HeaderButtons(GetViewNumber()))
        ShowHeaderButton(button.id, state.shown.count(button.id) != 0);
    if (!state.newCaption.empty())
        SetHeaderButtonCaption(workview::kCmdNew, state.newCaption);
    // The header's flat buttons stand in the header band and take its colour.
    for (const workview::SHeaderButton& button : workview::HeaderButtons(GetViewNumber()))
        if (wxWindow* window = GetHeaderButton(button.id); window && button.id != workview::kHeaderComboId)
        {
            // Without a colour kind, wxNullColour gives the button its default background back.
            const std::optional<int> kind =
                workview::ButtonColourKind(GetViewNumber(), button.caption, GetDialog() != nullptr, true, true);
            window->SetBackgroundColour(kind ? GetColor(*kind) : wxNullColour);
        }
}

void CWorkPageView::FillHeaderComboList(CPComboDialogList& list, const std::string& typed)
{
    if (auto* page = dynamic_cast<IHeaderSearchPage*>(GetDialog()))
        page->FillHeaderSearchList(list, typed);
}

std::string CWorkPageView::GetHeaderComboColumns() const
{
    return workview::HeaderComboColumns(GetViewNumber(), m_shownPageId);
}

// Zero does nothing. A positive number is shown and may move the focus; a negative one would be
// passed to the page but leave the focus in the box.
void CWorkPageView::OnHeaderComboChoice(const std::string& text)
{
    const int number = workview::ParseHeaderAccountNumber(text);
    auto* page = dynamic_cast<IHeaderSearchPage*>(GetDialog());
    if (!page)
        return;
    if (number != 0)
        page->ShowHeaderSearchAccount(number);
    // A choice by click, Return or Tab goes on in the page.
    const bool chosen = wxGetMouseState().LeftIsDown() || wxGetKeyState(WXK_RETURN) || wxGetKeyState(WXK_TAB);
    if (number > 0 && chosen && GetDialog())
        GetDialog()->SetFocus();
}

std::optional<bool> CWorkPageView::IsHeaderCommandEnabled(int command) const
{
    workview::SListRows rows;
    // A page without the search interface leaves the default row values in place for the rule.
    if (const auto* page = dynamic_cast<const IHeaderSearchPage*>(GetDialog()))
        rows = {page->GetHeaderSearchSelectedRow(), page->GetHeaderSearchRowCount()};
    return workview::IsHeaderCommandEnabled(GetViewNumber(), command, m_notice ? 0 : m_shownPageId, rows);
}

bool CWorkPageView::IsHeaderButtonEnabled(int id) const
{
    const CWorkRegistry& registry = CWorkRegistry::Get();
    const CAppMainFrame* frame = GetAppMainFrame();
    // The registry's answer is used only for the active view; otherwise the view's own rule
    // decides, and an empty answer there means enabled.
    if (frame && frame->GetActiveView() == this && registry.FindCommand(id))
        return registry.IsCommandEnabledNow(id);
    return IsHeaderCommandEnabled(id).value_or(true);
}

void CNotAvailablePage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_text));
    sizer->Add(text, 0, wxALL, 24);
    // The page owns the text as its child and the sizer from here on, so neither is deleted by
    // hand.
    SetSizer(sizer);
}
