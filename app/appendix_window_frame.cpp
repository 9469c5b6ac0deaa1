#include "app/appendix_window_frame.h"

#include <cerrno>
#include <cstdlib>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "app/frame/frame_commands.h"
#include "app/frame/navigate_bar.h"
#include "app/frame/work_registry.h"
#include "app/main_window.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"

namespace appendixframe
{
int SearchNumber(const std::string& text)
{
    if (text.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 1 || value > 0x7fffffff)
        return 0;
    return static_cast<int>(value);
}

void ToggleReady(CStatus& status)
{
    if (status.GetState() == 1)
        status.Reset();
    else
        status.SetReady();
}

bool OpenBySearch(int number)
{
    CAppendixWork* work = GetAppendixWork();
    if (number < 1 || !work)
        return false;
    auto* node = dynamic_cast<CBilageNodeInfo*>(work->Tree().Nodes().FindNodeById(number));
    if (!node || node->m_kind == kKindNotOpened)
        return false;
    return OpenAppendixBlock(node->m_blockType, node->m_blockId);
}

CBlkData2* GetCurrentAppendixBlock()
{
    if (CBlkFrame* window = GetActiveBlockWindow())
        return dynamic_cast<CBlkData2*>(&window->GetBlock());
    CAppendixWork* work = GetAppendixWork();
    CTamrellBilDlg* page = GetAppendixDialog();
    auto* node = page ? dynamic_cast<CBilageNodeInfo*>(page->GetTreeList().GetSelectedNode()) : nullptr;
    return work && node ? dynamic_cast<CBlkData2*>(work->FindBlock(node->m_blockType, node->m_blockId)) : nullptr;
}

bool MarkCurrentAppendixReady()
{
    CBokfData& closing = GetClosing();
    if (!closing.IsOpen() || !closing.ConfirmUnlockForChange(0))
        return false;
    CBlkData2* block = GetCurrentAppendixBlock();
    if (!block)
        return false;
    ToggleReady(block->Status());
    closing.SetModified(true);
    return true;
}
} // namespace appendixframe

CAppendixHeaderBand::CAppendixHeaderBand(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, appendixframe::kBandHeight))
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->AddStretchSpacer();
    auto* ready = new wxButton(this, WxCommandId(appendixframe::kCmdReady), wxString::FromUTF8("K&larmarkera"),
                               wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    ready->SetToolTip(wxString::FromUTF8("Markera bilagan som klar eller inte klar"));
    sizer->Add(ready, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_search = new wxComboBox(this, appendixframe::kIdSearch, wxEmptyString, wxDefaultPosition, wxSize(90, -1),
                              0, nullptr, wxTE_PROCESS_ENTER);
    m_search->SetToolTip(wxString::FromUTF8("Bilagans nummer"));
    sizer->Add(m_search, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    SetSizer(sizer);
    Bind(wxEVT_PAINT, &CAppendixHeaderBand::OnPaint, this);
    ready->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
            frame->RunCommand(appendixframe::kCmdReady);
    });
    m_search->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnSearchChoice(); });
    m_search->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSearchChoice(); });
}

void CAppendixHeaderBand::OnSearchChoice()
{
    // A choice made while one is handled (the opened window takes the
    // focus) is not handled again.
    if (m_inChoice)
        return;
    m_inChoice = true;
    const int number = appendixframe::SearchNumber(m_search->GetValue().utf8_string());
    m_search->Clear();
    m_search->ChangeValue(wxEmptyString);
    if (number >= 1)
        appendixframe::OpenBySearch(number);
    m_inChoice = false;
}

void CAppendixHeaderBand::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The title ends before the search box.
    const int titleEnd = m_search ? m_search->GetPosition().x - 4 : size.x;
    dc.SetClippingRegion(0, 0, titleEnd > 0 ? titleEnd : 0, size.y);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetFont(GetFont().Bold());
    dc.DrawText(wxString::FromUTF8(" Bilagor"), 4, (size.y - dc.GetCharHeight()) / 2);
    dc.DestroyClippingRegion();
    // A sunken frame around the band.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(0, size.y - 1, 0, 0);
    dc.DrawLine(0, 0, size.x, 0);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
    dc.DrawLine(1, size.y - 2, 1, 1);
    dc.DrawLine(1, 1, size.x - 1, 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT)));
    dc.DrawLine(size.x - 2, 1, size.x - 2, size.y - 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
}

void InstallAppendixWindowFrame()
{
    SetBlockWindowHook([](CBlkFrame& window) {
        auto* band = new CAppendixHeaderBand(&window);
        if (wxSizer* sizer = window.GetSizer())
        {
            sizer->Insert(0, band, 0, wxEXPAND);
            window.Layout();
        }
        window.Bind(wxEVT_ACTIVATE, [](wxActivateEvent& event) {
            // "Bilagor" becomes the current node; the work area stays.
            if (event.GetActive())
                if (auto* frame = dynamic_cast<CMainFrame*>(GetAppMainFrame()))
                    frame->GetNavigateBar()->SelectPageId(appendixframe::kPageAppendices);
            event.Skip();
        });
    });
}

void RegisterAppendixWindowCommands()
{
    CWorkRegistry::Get().RegisterCommand(
        appendixframe::kCmdReady, [](const SWorkContext&) { appendixframe::MarkCurrentAppendixReady(); },
        [](const SWorkContext&) { return appendixframe::GetCurrentAppendixBlock() != nullptr; });
}
