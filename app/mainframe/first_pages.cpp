#include "app/mainframe/first_pages.h"

#include "ui/frame/frame_commands.h"
#include "app/mainframe/min_sida_page.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "check/check.h"
#include "check/view/check_work.h"
#include "closing/bokf_data.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCheckNotThere = 23075;
} // namespace

CGrundStartSidaDlg::CGrundStartSidaDlg(CBokfData* closing)
    : CFirstPageDlg(kTemplateId, closing, "Start",
                    {{8023, "Grunduppgifter", 11002},
                     {1008, "Grunduppgifter årsredovisning", 11003},
                     {1691, "Kontoplan och saldon", 11004},
                     {2847, "Balans- och resultaträkningsmall", 11005}},
                    {23076, 23077, 23078, 23079})
{
}

void CGrundStartSidaDlg::CreateStatusControls(wxWindow* parent, wxSizer* sizer)
{
    for (int section = 0; section < 2; ++section)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* check = new wxButton(parent, section == 0 ? 2740 : 2741, wxString::FromUTF8("Kontroll"));
        check->Bind(wxEVT_BUTTON, [this, section](wxCommandEvent&) { FollowLink(section == 0 ? 2740 : 2741); });
        row->Add(check, 0, wxRIGHT, 8);
        auto* lines = new wxBoxSizer(wxVERTICAL);
        for (int line = 0; line < 2; ++line)
        {
            m_lines[section][line] = new wxStaticText(parent, section == 0 ? 8082 + line : 8085 + line, "");
            lines->Add(m_lines[section][line]);
        }
        m_more[section] = new wxStaticText(parent, section == 0 ? 8084 : 8087, "m fl");
        lines->Add(m_more[section]);
        row->Add(lines, 1);
        sizer->Add(row, 0, wxALL, 12);
    }
}

void CGrundStartSidaDlg::Refresh()
{
    if (!m_lines[0][0])
        return;
    const SFirstPageSources& sources = GetFirstPageSources();
    for (int section = 0; section < 2; ++section)
    {
        firstpage::SCheckSummary summary;
        if (sources.checkFindings && Closing() && Closing()->IsOpen())
            summary = firstpage::SummariseFindings(sources.checkFindings(*Closing(), section));
        else
            summary.line1 = LoadResString(kTextCheckNotThere);
        m_lines[section][0]->SetLabel(wxString::FromUTF8(summary.line1));
        m_lines[section][1]->SetLabel(wxString::FromUTF8(summary.line2));
        m_more[section]->Show(summary.more);
        m_more[section]->Enable(summary.more);
    }
    Layout();
}

std::string CGrundStartSidaDlg::GetSummaryLine(int section, int line) const
{
    return m_lines[section][line] ? m_lines[section][line]->GetLabel().utf8_string() : std::string();
}

bool CGrundStartSidaDlg::HasMore(int section) const
{
    return m_more[section] && m_more[section]->IsShown();
}

CTamrellStartSidaDlg::CTamrellStartSidaDlg(CBokfData* closing)
    : CFirstPageDlg(kTemplateId, closing, "Tamrell",
                    {{1764, "Tamrellsbilagor", 12002},
                     {8073, "Generella åtgärder, Reko/Rex", 12004},
                     {8095, "Tamrellstransaktioner", 12003},
                     {1691, "Kontosammanställning", 12006}},
                    {23080, 23081, 23082, 23083})
{
}

void CTamrellStartSidaDlg::CreateStatusControls(wxWindow* parent, wxSizer* sizer)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8("Status:"));
    label->SetFont(BoldFont(label, label->GetFont().GetPointSize()));
    row->Add(label, 0, wxRIGHT, 8);
    m_status = new wxStaticText(parent, 1138, "#");
    row->Add(m_status, 1);
    sizer->Add(row, 0, wxALL, 12);
}

void CTamrellStartSidaDlg::Refresh()
{
    if (!m_status)
        return;
    firstpage::SExportRecord direct;
    firstpage::SExportRecord sieFile;
    const SFirstPageSources& sources = GetFirstPageSources();
    if (sources.exports && Closing() && Closing()->IsOpen())
        sources.exports(*Closing(), direct, sieFile);
    m_status->SetLabel(wxString::FromUTF8(firstpage::ExportStatusText(direct, sieFile)));
    Layout();
}

std::string CTamrellStartSidaDlg::GetStatusText() const
{
    return m_status ? m_status->GetLabel().utf8_string() : std::string();
}

void InstallFirstPageCheck()
{
    GetFirstPageSources().checkFindings = [](CBokfData& closing, int section) {
        CCheckList list;
        RunClosingCheckSection(closing, section, list);
        std::vector<firstpage::SCheckFinding> findings;
        for (int i = 0; i < list.GetSize(); ++i)
        {
            const CCheck* item = list.GetAt(i);
            if (item->IsHeader())
                continue;
            firstpage::SCheckFinding finding{item->GetReferens(), item->GetText(), {}};
            for (const CCheck* next = item->GetNext(); next; next = next->GetNext())
                finding.chained.push_back({next->GetReferens(), next->GetText(), {}});
            findings.push_back(std::move(finding));
        }
        return findings;
    };
}

void RegisterFirstPages()
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.RegisterPage(11001, [](const SWorkContext& context) -> CBaseDialog2* {
        return new CGrundStartSidaDlg(context.closing);
    });
    registry.RegisterPage(12001, [](const SWorkContext& context) -> CBaseDialog2* {
        return new CTamrellStartSidaDlg(context.closing);
    });
    RegisterMinSidaPage();
}
