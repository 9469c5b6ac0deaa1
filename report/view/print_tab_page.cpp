#include "report/view/print_tab_page.h"

#include "report/print/print_tab_rules.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_margins_dlg.h"
#include "ui/frame/app_base_settings.h"
#include "util/value/int_value.h"
#include "util/value/res_string.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using print_centre::EPrintTab;

namespace
{
wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }

constexpr int kIdChooseAppendices = 7021;
constexpr int kTextChooseAppendices = 28112;
constexpr int kIdMargins = 7903;
constexpr int kTextMargins = 28113;

AppendixChooser& Chooser()
{
    static AppendixChooser chooser;
    return chooser;
}
} // namespace

void SetAppendixChooser(AppendixChooser chooser) { Chooser() = std::move(chooser); }

CPrintTabPage::CPrintTabPage(wxWindow* parent, IPrintArParantDlg& host, EPrintTab tab)
    : wxPanel(parent), m_host(host), m_tab(tab)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    PrintOptionSet& o = m_host.GetOptions();
    switch (tab)
    {
    case EPrintTab::ClosingTransactions:
    {
        CBokForPrintInfoData& r = o.Transaktioner;
        Check(this, 2861, 23430, r.EnPerSida);
        Radio(this, 2002, 23431, r.Urval, 0, true);
        Radio(this, 1680, 23432, r.Urval, 1, false);
        Radio(this, 1681, 23433, r.Urval, 2, false);
        Edit(this, 2854, 23434, r.IntFrom, 2855, r.IntTo);
        Edit(this, 2856, 23435, r.ExtFrom, 2857, r.ExtTo);
        m_rule = [this, &r](int id) {
            const print_tab_rules::CTransactionRows rows = print_tab_rules::ApplyTransactionRules(r, id);
            SetEnabled(2854, rows.internalRange);
            SetEnabled(2855, rows.internalRange);
            SetEnabled(2856, rows.externalRange);
            SetEnabled(2857, rows.externalRange);
        };
        break;
    }
    case EPrintTab::GeneralLedger:
    {
        CHuvudBokPrintInfoData& r = o.Huvudbok;
        Check(this, 2842, 23436, r.OnlyClosingTransactions);
        Check(this, 2841, 23437, r.EndastBok);
        Edit(this, 2875, 23438, r.FromAccount, 2876, r.ToAccount);
        break;
    }
    case EPrintTab::Reports:
    {
        CRapportPrintInfoData& r = o.Rapport;
        Check(this, 1740, 23439, r.BalansR);
        Check(this, 1754, 23440, r.ResultatR);
        Check(this, 1762, 23441, r.MedKonton);
        Check(this, 2695, 23442, r.FunkResultatR);
        Check(this, 2615, 23443, r.ResultatAnalys);
        Check(this, 2664, 23444, r.RABudget);
        Check(this, 1741, 23445, r.BalansRMall);
        Check(this, 1755, 23446, r.ResultatRMall);
        Check(this, 1763, 23447, r.MallEndastAnv);
        m_rule = [this, &r](int) {
            const print_tab_rules::CReportEnables e = print_tab_rules::ReportEnables(r);
            SetEnabled(1762, e.withAccounts);
            SetEnabled(2664, e.withBudget);
            SetEnabled(1763, e.onlyUsedRows);
        };
        break;
    }
    case EPrintTab::ReportsEnglish:
    {
        CRapportEngPrintInfoData& r = o.RapportEng;
        Check(this, 1740, 23439, r.BalansR);
        Check(this, 1754, 23440, r.ResultatR);
        Check(this, 1762, 23441, r.MedKonton);
        Check(this, 2695, 23442, r.FunkResultatR);
        m_rule = [this, &r](int) { SetEnabled(1762, print_tab_rules::EnglishWithAccountsEnabled(r)); };
        break;
    }
    case EPrintTab::Appendices:
    {
        CBilagePrintInfoData& r = o.Bilage;
        Check(this, 1764, 23448, r.Bilagor);
        Check(this, 2863, 23449, r.BilageForteckning);
        Check(this, 2923, 23450, r.BilageForteckningMedUnder);
        Check(this, 1793, 23451, r.BilagorUtanAtg);
        Check(this, 2665, 23452, r.BilagorMedAtg);
        Check(this, 2666, 23453, r.BilagorMedStatus);
        Check(this, 2922, 23454, r.MedSignOchDatum);
        Check(this, 1835, 23455, r.OLE);
        Radio(this, 7020, 23456, r.BlkUrval, 0, true, r.CurrentAppendixText);
        Radio(this, 7019, 23457, r.BlkUrval, 1, false);
        Radio(this, 7018, 23458, r.BlkUrval, 2, false);
        Radio(this, 7022, 23459, r.BlkUrval, 3, false);
        // The selected appendices are marked in their own dialog; choosing
        // them there selects "selected appendices".
        auto* choose = new wxButton(this, kIdChooseAppendices, Res(kTextChooseAppendices));
        sizer->Add(choose, 0, wxALL, 3);
        choose->Bind(wxEVT_BUTTON, [this, &r](wxCommandEvent&) {
            if (!r.AppendixSelection || !Chooser() || !Chooser()(this, *r.AppendixSelection))
                return;
            r.BlkUrval = 1;
            OnValueStored(0);
        });
        // The shift of the appendix printout on the current printer.
        auto* margins = new wxButton(this, kIdMargins, Res(kTextMargins));
        sizer->Add(margins, 0, wxALL, 3);
        margins->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            CPrintMargins::Run(this, kAppIniFile, kAppIniSection);
        });
        m_rule = [this, &r](int id) {
            const print_tab_rules::CAppendixEnables e = print_tab_rules::ApplyAppendixRules(r, id);
            for (int control : {1793, 2665, 2666, 2922, 7019, 7018, 7022, kIdChooseAppendices})
                SetEnabled(control, e.details);
            SetEnabled(2923, e.listWithSub);
            SetEnabled(7020, e.currentAppendix);
            SetEnabled(1835, e.externalDocuments);
        };
        break;
    }
    case EPrintTab::GeneralActions:
    case EPrintTab::AnnualReportActions:
    {
        CAtgarderPrintInfoData& r = tab == EPrintTab::GeneralActions ? o.Atgarder : o.AtgarderAR;
        Radio(this, 2002, 23431, r.Urval, 0, true);
        Radio(this, 2007, 23460, r.Urval, 1, false);
        Radio(this, 2005, 23461, r.Urval, 2, false);
        break;
    }
    case EPrintTab::MappingTable:
    {
        CKopplingsTabellPrintInfoData& r = o.KopplingsTabell;
        Check(this, 2612, 23462, r.Kopplingstabell);
        Check(this, 2613, 23463, r.KopplingstabellBasNummer);
        Check(this, 2746, 23464, r.SRURak);
        Check(this, 2745, 23465, r.SRUHuv);
        break;
    }
    case EPrintTab::AccountSummary:
    {
        CKontoPrintInfoData& r = o.Konto;
        Check(this, 1731, 23466, r.BaraAnvanda);
        Check(this, 1732, 23467, r.PrintDebetKreditCol);
        break;
    }
    default:
        sizer->Add(new wxStaticText(this, wxID_ANY, Res(23420)), 0, wxALL, 4);
        break;
    }
    ShowFields();
}

void CPrintTabPage::Check(wxWindow* parent, int id, int textId, CDInt& field)
{
    auto* box = new wxCheckBox(parent, id, Res(textId));
    GetSizer()->Add(box, 0, wxALL, 3);
    m_bindings.push_back({id, &field, -1, 0});
    box->Bind(wxEVT_CHECKBOX, [this, &field, id](wxCommandEvent& event) {
        field = event.IsChecked() ? 1 : 0;
        OnValueStored(id);
    });
}

void CPrintTabPage::Radio(wxWindow* parent, int id, int textId, CDInt& field, int value, bool first,
                          const std::string& suffix)
{
    auto* button = new wxRadioButton(parent, id, Res(textId) + wxString::FromUTF8(suffix), wxDefaultPosition,
                                     wxDefaultSize, first ? wxRB_GROUP : 0);
    GetSizer()->Add(button, 0, wxALL, 3);
    m_bindings.push_back({id, &field, value, 1});
    button->Bind(wxEVT_RADIOBUTTON, [this, &field, id, value](wxCommandEvent&) {
        field = value;
        OnValueStored(id);
    });
}

void CPrintTabPage::Edit(wxWindow* parent, int id, int textId, CDInt& from, int toId, CDInt& to)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, Res(textId)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    for (auto [editId, field] : {std::pair<int, CDInt*>{id, &from}, std::pair<int, CDInt*>{toId, &to}})
    {
        if (editId == toId)
            row->Add(new wxStaticText(parent, wxID_ANY, Res(23409)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
        auto* edit = new wxTextCtrl(parent, editId, wxString(), wxDefaultPosition, wxSize(70, -1));
        row->Add(edit, 0);
        m_bindings.push_back({editId, field, -1, 2});
        edit->Bind(wxEVT_KILL_FOCUS, [this, field, editId, edit](wxFocusEvent& event) {
            const std::string text = edit->GetValue().utf8_string();
            if (text.empty())
                field->SetEmpty();
            else
                *field = std::atoi(text.c_str());
            OnValueStored(editId);
            event.Skip();
        });
    }
    GetSizer()->Add(row, 0, wxALL, 3);
}

void CPrintTabPage::ShowFields()
{
    for (const CBinding& b : m_bindings)
    {
        wxWindow* control = FindWindow(b.id);
        if (b.kind == 0)
            if (auto* box = dynamic_cast<wxCheckBox*>(control))
                box->SetValue(b.field->GetValue() != 0);
        if (b.kind == 1)
            if (auto* radio = dynamic_cast<wxRadioButton*>(control))
            {
                if (b.field->GetValue() == b.value)
                    radio->SetValue(true);
            }
        if (b.kind == 2)
            if (auto* edit = dynamic_cast<wxTextCtrl*>(control))
            {
                const wxString text = b.field->IsEmpty() ? wxString() : wxString::Format("%d", b.field->GetValue());
                if (edit->GetValue() != text)
                    edit->ChangeValue(text);
            }
    }
}

void CPrintTabPage::SetEnabled(int id, bool enabled)
{
    if (wxWindow* control = FindWindow(id))
        control->Enable(enabled && m_enabled);
}

void CPrintTabPage::OnValueStored(int controlId)
{
    if (m_inRule)
        return;
    m_inRule = true;
    if (print_centre::ChosenFlag(m_host.GetOptions(), m_tab))
    {
        if (m_rule)
            m_rule(controlId);
        ShowFields();
        m_host.UpdatePrintButtons();
    }
    m_inRule = false;
}

void CPrintTabPage::EnableAll(bool enable)
{
    m_enabled = enable;
    for (wxWindow* child : GetChildren())
        child->Enable(enable);
    Enable(enable);
    if (enable)
        OnValueStored(0);
}
