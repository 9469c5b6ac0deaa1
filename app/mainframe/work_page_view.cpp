#include "app/mainframe/work_page_view.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/frame/base_dialog.h"
#include "app/frame/work_registry.h"
#include "app/mainframe/first_pages.h"
#include "app/lifecycle/navigation_table.h"
#include "closing/bokf_data.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextPageNotAvailable = 23000;

CBokfData*& WorkClosing()
{
    static CBokfData* closing = nullptr;
    return closing;
}

int LastId(const NavigatePagePath& path)
{
    int last = 0;
    for (int id : path.ids)
    {
        if (id == -1)
            break;
        last = id;
    }
    return last;
}
} // namespace

CWorkPageView::CWorkPageView(wxWindow* parent, unsigned viewNumber, const std::string& title)
    : CDialogPageView(parent, viewNumber, title)
{
    if (const WorkViewExtensionFactory* factory = CWorkRegistry::Get().FindViewExtension(viewNumber))
        m_extension = (*factory)(*this);
}

CWorkPageView::~CWorkPageView() = default;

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
    if (pageId == 0)
        return true;
    if (m_extension)
        pageId = m_extension->ResolvePage(pageId);
    if (pageId == m_shownPageId && GetDialog())
    {
        // The page is shown already: it recomputes what it shows.
        GetDialog()->RefreshPage();
        return true;
    }
    CBokfData* closing = WorkClosing() ? WorkClosing() : &GetClosing();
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
    if (!AttachDialog(dialog, path))
        return false;
    m_shownPageId = pageId;
    m_notice = notice;
    SetHeaderTitle(PageText(pageId));
    if (m_extension)
        m_extension->OnPageShown(pageId);
    return true;
}

void CWorkPageView::OnPagesUpdated()
{
    if (auto* first = dynamic_cast<CFirstPageDlg*>(GetDialog()))
        first->Refresh();
}

void CNotAvailablePage::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_text));
    sizer->Add(text, 0, wxALL, 24);
    SetSizer(sizer);
}
