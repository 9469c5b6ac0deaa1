#include "report/editor/view/ar_dialog_view.h"

#include <algorithm>

#include <wx/button.h>

#include "app/frame/app_main_frame.h"
#include "app/frame/base_dialog.h"
#include "app/frame/dialog_page_view.h"
#include "app/frame/drawing_resources.h"
#include "app/frame/frame_commands.h"
#include "app/frame/header_layout.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/editor_work.h"
#include "report/values/report_conditions.h"
#include "report/view/rich_edit_ctrl.h"

namespace
{
using namespace arview;

// The label a picture button without text shows in our header: the
// pictures are not drawn here.
wxString FallbackLabel(int command)
{
    switch (command)
    {
    case kCmdReadyMark:
        return wxString::FromUTF8("✓");
    case kCmdBold:
        return "F";
    case kCmdItalic:
        return "K";
    case kCmdUnderline:
        return "U";
    default:
        return wxString();
    }
}

void ApplyCaption(wxWindow* button, int command, const std::string& caption)
{
    const SButtonCaption parts = SplitButtonCaption(caption);
    button->SetLabel(parts.label.empty() ? FallbackLabel(command) : wxString::FromUTF8(parts.label));
    button->SetToolTip(wxString::FromUTF8(parts.tooltip.empty() ? parts.label : parts.tooltip));
}

CReportCtrl* ProgramReport()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? FindClosingReport(closing) : nullptr;
}

CARDialogView::CSetup ProgramSetup(CARDialogView::CSetup setup)
{
    if (!setup.hasDataDocument)
        setup.hasDataDocument = [] {
            CReportCtrl* report = ProgramReport();
            return report && report->GetDataDoc();
        };
    if (!setup.mayChangeReport)
        setup.mayChangeReport = [] {
            return CPRichEditCtrl::MayEditReport() && !GetClosing().IsLocked(CBokfData::kPartAnnualReport);
        };
    if (!setup.unlockReport)
        setup.unlockReport = [] { return GetClosing().ConfirmUnlockForChange(CBokfData::kPartAnnualReport); };
    if (!setup.englishAvailable)
        setup.englishAvailable = [] { return IsEnglishTranslationAvailable(); };
    if (!setup.k2)
        setup.k2 = [] { return GetClosing().m_framework == 2; };
    return setup;
}
} // namespace

CARDialogView::CARDialogView(CDialogPageView& view, CSetup setup) : m_view(view), m_setup(ProgramSetup(std::move(setup)))
{
    const wxFont& font = GetDrawingResources().headerFont;
    for (const SHeaderButton& entry : HeaderButtons())
    {
        auto* button = new wxButton(&view, WxCommandId(entry.id), wxString(), wxDefaultPosition,
                                    wxSize(std::max(entry.width, 1), std::max(entry.height, 1)), wxBU_EXACTFIT);
        ApplyCaption(button, entry.id, ButtonCaption(entry));
        if (font.IsOk() && entry.id != kCmdPlaceholder && entry.id != kCmdBold && entry.id != kCmdItalic &&
            entry.id != kCmdUnderline)
            button->SetFont(font);
        wxFont own = button->GetFont();
        if (entry.id == kCmdBold)
            button->SetFont(own.Bold());
        else if (entry.id == kCmdItalic)
            button->SetFont(own.Italic());
        else if (entry.id == kCmdUnderline)
            button->SetFont(own.Underlined());
        // Header buttons are no tab stops.
        button->SetCanFocus(false);
        button->Hide();
        m_buttons.emplace_back(entry.id, button);
    }
    m_view.Bind(wxEVT_BUTTON, &CARDialogView::OnButton, this);
    m_view.Bind(wxEVT_UPDATE_UI, &CARDialogView::OnUpdate, this);
    m_view.Bind(wxEVT_SIZE, &CARDialogView::OnSize, this);
    if (m_setup.englishAvailable())
        SwitchLanguage(true);
}

CARDialogView::~CARDialogView()
{
    m_view.Unbind(wxEVT_BUTTON, &CARDialogView::OnButton, this);
    m_view.Unbind(wxEVT_UPDATE_UI, &CARDialogView::OnUpdate, this);
    m_view.Unbind(wxEVT_SIZE, &CARDialogView::OnSize, this);
}

void CARDialogView::Register()
{
    CWorkRegistry::Get().RegisterViewExtension(kViewNumber, [](CDialogPageView& view) {
        return std::unique_ptr<IWorkViewExtension>(new CARDialogView(view));
    });
}

int CARDialogView::ResolvePage(int pageId)
{
    return arview::ResolvePage(pageId, m_setup.hasDataDocument(), m_setup.mayChangeReport(), m_setup.unlockReport);
}

void CARDialogView::OnPageShown(int pageId)
{
    m_pageId = pageId;
    if (CArDlg* page = GetReportPage())
    {
        // The header carries the page's command buttons.
        page->SetCommandButtonsShown(false);
        page->SetModeListener([this] { UpdateButtonBar(); });
        if (m_setup.englishAvailable())
            page->SetEnglish(!m_swedish);
    }
    UpdateButtonBar();
}

CArDlg* CARDialogView::GetReportPage() const
{
    return m_pageId == kPageReport ? dynamic_cast<CArDlg*>(m_view.GetDialog()) : nullptr;
}

arview::SViewState CARDialogView::GetViewState() const
{
    SViewState state;
    state.hostedPage = m_view.GetDialog() ? m_pageId : 0;
    if (state.hostedPage == kPageReport && !GetReportPage())
        state.hostedPage = 0; // the report page could not be made: a notice stands there
    state.englishAvailable = m_setup.englishAvailable();
    state.hasDataDocument = m_setup.hasDataDocument();
    state.k2 = m_setup.k2();
    if (CArDlg* page = GetReportPage())
    {
        state.reviewMode = page->IsReviewMode();
        state.lineCount = static_cast<int>(page->GetLines().size());
        state.selectedLine = page->GetSelectedLine();
        state.selectionHasElement = state.selectedLine >= 0;
    }
    return state;
}

wxWindow* CARDialogView::GetButton(int command) const
{
    for (const auto& [id, button] : m_buttons)
        if (id == command)
            return button;
    return nullptr;
}

bool CARDialogView::IsOwnButton(const wxObject* object) const
{
    for (const auto& entry : m_buttons)
        if (entry.second == object)
            return true;
    return false;
}

void CARDialogView::UpdateButtonBar()
{
    const SViewState state = GetViewState();
    for (const auto& [id, button] : m_buttons)
        button->Show(IsHeaderButtonShown(id, state));
    ApplyCaption(GetButton(kCmdNew), kCmdNew, NewButtonCaption(state));
    ApplyCaption(GetButton(kCmdEdit), kCmdEdit, EditButtonCaption(state.reviewMode));
    for (int id : {kCmdBold, kCmdItalic, kCmdUnderline})
        GetButton(id)->Enable();
    PlaceButtons();
    m_view.Refresh();
}

int CARDialogView::GetHeaderTextMinLeft() const
{
    // The title follows the shown buttons.
    int left = 0;
    for (const auto& entry : m_buttons)
        if (entry.second->IsShown())
            left = std::max(left, entry.second->GetRect().GetRight() + 12);
    return left;
}

void CARDialogView::PlaceButtons()
{
    const wxSize client = m_view.GetClientSize();
    if (client.y <= 0)
        return;
    std::vector<SHeaderButtonLayout> table;
    std::vector<bool> visible;
    for (const SHeaderButton& entry : HeaderButtons())
    {
        // A button the theme cannot draw as narrow as the table asks gets
        // the width it needs to show its label.
        wxWindow* button = GetButton(entry.id);
        const int best = button->GetBestSize().x * 96 / std::max(1, m_view.GetDPI().x > 0 ? m_view.GetDPI().x : 96);
        const int width = entry.width > 0 ? std::max(entry.width, best) : 0;
        table.push_back({entry.id, std::string(), width, entry.height, entry.gap, false});
        visible.push_back(button->IsShown());
    }
    const wxSize dpi = m_view.GetDPI();
    const std::vector<SPlaceRect> places = ::LayoutHeaderButtons(
        table, visible, kHeaderTopMargin, dpi.x > 0 ? dpi.x : 96, dpi.y > 0 ? dpi.y : 96);
    for (std::size_t i = 0; i < places.size() && i < m_buttons.size(); ++i)
        if (!places[i].IsEmpty())
        {
            m_buttons[i].second->SetSize(places[i].x, places[i].y, places[i].width, places[i].height);
            m_buttons[i].second->Raise();
        }
}

void CARDialogView::SwitchLanguage(bool swedish)
{
    if (!m_setup.englishAvailable())
        return;
    m_swedish = swedish;
    // The chosen one of the two is shown as checked.
    for (int id : {kCmdSwedish, kCmdEnglish})
        if (wxWindow* button = GetButton(id))
        {
            wxFont font = GetDrawingResources().headerFont.IsOk() ? GetDrawingResources().headerFont : button->GetFont();
            font.SetWeight((id == kCmdSwedish) == swedish ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
            button->SetFont(font);
        }
    if (CArDlg* page = GetReportPage())
        page->RunCommand(swedish ? kCmdSwedish : kCmdEnglish);
}

bool CARDialogView::IsCommandEnabled(int command) const
{
    return arview::IsCommandEnabled(command, GetViewState());
}

bool CARDialogView::RunCommand(int command)
{
    switch (command)
    {
    case kCmdAnnualReport:
    case kCmdActions:
    {
        const int pageId = command == kCmdAnnualReport ? kPageReport : kPageActions;
        // After this click has been handled: the new page replaces the shown one.
        m_view.CallAfter([pageId] {
            if (CAppMainFrame* frame = GetAppMainFrame())
                frame->ShowPage(pageId);
        });
        return true;
    }
    case kCmdSwedish:
    case kCmdEnglish:
        SwitchLanguage(command == kCmdSwedish);
        return true;
    default:
        break;
    }
    if (!m_view.GetDialog() || !IsForwardedCommand(command) || !IsCommandEnabled(command))
        return false;
    SendToPage(command);
    UpdateButtonBar();
    return true;
}

void CARDialogView::SendToPage(int command)
{
    CBaseDialog2* page = m_view.GetDialog();
    // The page's own delete command removes the shown document.
    if (command == kCmdDelete && GetReportPage())
        command = CArDlg::kCmdDeleteDocument;
    if (CArDlg* report = GetReportPage(); report && report->WantsCommand(command))
    {
        report->RunCommand(command);
        return;
    }
    // A page may have bound the command by its window id or by its number.
    for (int id : {WxCommandId(command), command})
    {
        wxCommandEvent menu(wxEVT_MENU, id);
        menu.SetEventObject(page);
        if (page->ProcessWindowEvent(menu))
            return;
    }
}

void CARDialogView::OnButton(wxCommandEvent& event)
{
    if (!IsOwnButton(event.GetEventObject()))
    {
        event.Skip();
        return;
    }
    RunCommand(CommandFromWxId(event.GetId()));
}

void CARDialogView::OnUpdate(wxUpdateUIEvent& event)
{
    if (!IsOwnButton(event.GetEventObject()))
    {
        event.Skip();
        return;
    }
    event.Enable(IsCommandEnabled(CommandFromWxId(event.GetId())));
}

void CARDialogView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    m_view.CallAfter([this] { PlaceButtons(); });
}
