/*
 * Builds the option page of one report and keeps the report's option record in step with it.
 * CreateControls picks the controls by tab and notes each bound one in m_bindings, which
 * OnInitDialog later connects to the fields. A stored value comes back through OnCtrlInputDone to
 * OnValueStored, which runs the tab's rule and lets the host refresh its buttons. The document
 * lists of the annual report are unbound and go through StoreDocuments instead. Bindings and rules
 * refer straight into the host's option set, so the host must outlive the tab.
 */
#include "report/view/print_tab_page.h"

#include "report/print/print_tab_rules.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_margins_dlg.h"
#include "ui/frame/app_base_settings.h"
#include "util/value/int_value.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using print_centre::EPrintTab;

namespace
{
wxString Res(int id) { return wxString::FromUTF8(LoadResString(id)); }

constexpr int kIdChooseAppendices = 7021;
constexpr int kTextDocuments = 23419;
constexpr int kTextCounts = 23428;
constexpr int kTextSelectAll = 23429;
constexpr int kTextSelectNone = 23469;
constexpr int kTextChooseAppendices = 28112;
constexpr int kIdMargins = 7903;
constexpr int kTextMargins = 28113;

// Returns a reference into the option set, so StoreDocuments writes directly to the record the
// host holds.
CPrintDocumentList& DocumentRecord(PrintOptionSet& options, bool english)
{
    return english ? options.ArsRedovisningEng.DocumentList : options.ArsRedovisning.DocumentList;
}

// One chooser serves all tabs; it is built at the first call and is empty until SetAppendixChooser
// fills it.
AppendixChooser& Chooser()
{
    static AppendixChooser chooser;
    return chooser;
}
} // namespace

void SetAppendixChooser(AppendixChooser chooser) { Chooser() = std::move(chooser); }

// The two action tabs share template 200. The account summary leaves the switch and gets 196, as
// does a value without a case.
int CPrintTab::TemplateOf(EPrintTab tab)
{
    switch (tab)
    {
    case EPrintTab::ClosingTransactions: return 210;
    case EPrintTab::VoucherList: return 211;
    case EPrintTab::GeneralLedger: return 209;
    case EPrintTab::Reports: return 197;
    case EPrintTab::ReportsEnglish: return 712;
    case EPrintTab::ControlBalance: return 224;
    case EPrintTab::Appendices: return 198;
    case EPrintTab::AnnualReport: return 199;
    case EPrintTab::AnnualReportEnglish: return 713;
    case EPrintTab::GeneralActions:
    case EPrintTab::AnnualReportActions: return 200;
    case EPrintTab::MappingTable: return 232;
    case EPrintTab::ClosingCheck: return 298;
    case EPrintTab::AccountSummary: break;
    }
    return 196;
}

CPrintTab::CPrintTab(IPrintArParantDlg& host, EPrintTab tab, CPrintTabDocuments documents)
    : CBaseDialog(TemplateOf(tab)), m_host(host), m_tab(tab), m_documentLines(std::move(documents))
{
}

void CPrintTab::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Set before the switch because Check, Radio, Edit and MakeDocumentList fetch the sizer with
    // GetSizer.
    SetSizer(sizer);
    PrintOptionSet& o = m_host.GetOptions();
    const EPrintTab tab = m_tab;
    switch (tab)
    {
    case EPrintTab::ClosingTransactions:
    {
        CBokForPrintInfoData& r = o.Transaktioner;
        Check(2861, 23430, r.EnPerSida);
        // The flag true starts a new button group; the following buttons with false join it. The
        // number before it is what the field holds when that button is chosen.
        Radio(2002, 23431, r.Urval, 0, true);
        Radio(1680, 23432, r.Urval, 1, false);
        Radio(1681, 23433, r.Urval, 2, false);
        Edit(2854, 23434, r.IntFrom, 2855, r.IntTo);
        Edit(2856, 23435, r.ExtFrom, 2857, r.ExtTo);
        // The lambda outlives this call, but r refers to the record in the host's option set and
        // not to a local copy. The control id tells the rule which field was just changed; the
        // result says which range edits can be used.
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
        Check(2842, 23436, r.OnlyClosingTransactions);
        Check(2841, 23437, r.EndastBok);
        // Account numbers are limited to six characters in both edits.
        Edit(2875, 23438, r.FromAccount, 2876, r.ToAccount, 6);
        break;
    }
    case EPrintTab::Reports:
    {
        CRapportPrintInfoData& r = o.Rapport;
        Check(1740, 23439, r.BalansR);
        Check(1754, 23440, r.ResultatR);
        Check(1762, 23441, r.MedKonton);
        Check(2695, 23442, r.FunkResultatR);
        Check(2615, 23443, r.ResultatAnalys);
        Check(2664, 23444, r.RABudget);
        Check(1741, 23445, r.BalansRMall);
        Check(1755, 23446, r.ResultatRMall);
        Check(1763, 23447, r.MallEndastAnv);
        // The control id is ignored: the enabled states follow from the record alone, so the rule
        // gives the same result whichever box was changed.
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
        Check(1740, 23439, r.BalansR);
        Check(1754, 23440, r.ResultatR);
        Check(1762, 23441, r.MedKonton);
        Check(2695, 23442, r.FunkResultatR);
        m_rule = [this, &r](int) { SetEnabled(1762, print_tab_rules::EnglishWithAccountsEnabled(r)); };
        break;
    }
    case EPrintTab::Appendices:
    {
        CBilagePrintInfoData& r = o.Bilage;
        Check(1764, 23448, r.Bilagor);
        Check(2863, 23449, r.BilageForteckning);
        Check(2923, 23450, r.BilageForteckningMedUnder);
        Check(1793, 23451, r.BilagorUtanAtg);
        Check(2665, 23452, r.BilagorMedAtg);
        Check(2666, 23453, r.BilagorMedStatus);
        Check(2922, 23454, r.MedSignOchDatum);
        Check(1835, 23455, r.OLE);
        // The text of the current appendix is added to this label when the button is made; a later
        // change of that text does not reach the label.
        Radio(7020, 23456, r.BlkUrval, 0, true, r.CurrentAppendixText);
        Radio(7019, 23457, r.BlkUrval, 1, false);
        Radio(7018, 23458, r.BlkUrval, 2, false);
        Radio(7022, 23459, r.BlkUrval, 3, false);
        // The selected appendices are marked in their own dialog; choosing
        // them there selects "selected appendices".
        auto* choose = new wxButton(this, kIdChooseAppendices, Res(kTextChooseAppendices));
        sizer->Add(choose, 0, wxALL, 3);
        // Without a selection, without an installed chooser or when the user does not confirm,
        // BlkUrval keeps its value. The tests run in that order, so the selection is not
        // dereferenced when null and an empty chooser is not called.
        choose->Bind(wxEVT_BUTTON, [this, &r](wxCommandEvent&) {
            if (!r.AppendixSelection || !Chooser() || !Chooser()(this, *r.AppendixSelection))
                return;
            // 1 is the value of radio button 7019, so the group moves to it.
            r.BlkUrval = 1;
            // The field was set by code and not by a control, so the rule and the host update are
            // started here. The 0 stands for the tab itself.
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
            // These controls share one condition. 7020 is left out because it has its own, as have
            // 2923 and 1835 below.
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
        // Both action tabs show the same three buttons but store in separate records, so a choice
        // in one leaves the other unchanged.
        CAtgarderPrintInfoData& r = tab == EPrintTab::GeneralActions ? o.Atgarder : o.AtgarderAR;
        Radio(2002, 23431, r.Urval, 0, true);
        Radio(2007, 23460, r.Urval, 1, false);
        Radio(2005, 23461, r.Urval, 2, false);
        break;
    }
    case EPrintTab::AnnualReport:
    case EPrintTab::AnnualReportEnglish:
        MakeDocumentList(tab == EPrintTab::AnnualReportEnglish);
        break;
    case EPrintTab::MappingTable:
    {
        CKopplingsTabellPrintInfoData& r = o.KopplingsTabell;
        Check(2612, 23462, r.Kopplingstabell);
        Check(2613, 23463, r.KopplingstabellBasNummer);
        Check(2746, 23464, r.SRURak);
        Check(2745, 23465, r.SRUHuv);
        break;
    }
    case EPrintTab::AccountSummary:
    {
        CKontoPrintInfoData& r = o.Konto;
        Check(1731, 23466, r.BaraAnvanda);
        Check(1732, 23467, r.PrintDebetKreditCol);
        break;
    }
    // The voucher list, the control balance and the closing check end here. They get a text but no
    // bindings, so HasControls is false for them.
    default:
        sizer->Add(new wxStaticText(this, wxID_ANY, Res(23420)), 0, wxALL, 4);
        break;
    }
}

// Keeps the address of the field, so the record must stay in place as long as the tab exists.
// Connecting waits until OnInitDialog.
void CPrintTab::Check(int id, int textId, CDInt& field)
{
    GetSizer()->Add(new wxCheckBox(this, id, Res(textId)), 0, wxALL, 3);
    m_bindings.push_back({id, &field, -1, 0});
}

// Calls for one field must follow each other directly, since OnInitDialog recognises a group by
// neighbouring bindings with the same field. The suffix is UTF-8.
void CPrintTab::Radio(int id, int textId, CDInt& field, int value, bool first,
                          const std::string& suffix)
{
    auto* button = new wxRadioButton(this, id, Res(textId) + wxString::FromUTF8(suffix), wxDefaultPosition,
                                     wxDefaultSize, first ? wxRB_GROUP : 0);
    GetSizer()->Add(button, 0, wxALL, 3);
    m_bindings.push_back({id, &field, value, 1});
}

// Connects what CreateControls listed. The base class runs first, and its result is returned after
// the bindings have been connected in either case.
bool CPrintTab::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    // The controls store into their fields themselves and show them
    // whenever a field changes; a radio group is the run of buttons on one
    // field, a number edit takes whole numbers.
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
    {
        const CBinding& b = m_bindings[i];
        if (b.kind == 0)
            ConnectCtrl(*b.field, b.id);
        // For an edit, value holds the maximum length and not a choice.
        if (b.kind == 2)
            ConnectCtrl(*b.field, b.id, EDITKIND_INT, b.value);
        // Only the first button of a run goes on from here; the later ones were already collected
        // with it and would otherwise connect the group again.
        if (b.kind != 1 || (i > 0 && m_bindings[i - 1].kind == 1 && m_bindings[i - 1].field == b.field))
            continue;
        // Pairs of control id and value, closed by -1. The closing transactions give 2002, 0,
        // 1680, 1, 1681, 2, -1.
        std::vector<int> pairs;
        for (std::size_t j = i; j < m_bindings.size() && m_bindings[j].kind == 1 && m_bindings[j].field == b.field; ++j)
            pairs.insert(pairs.end(), {m_bindings[j].id, m_bindings[j].value});
        pairs.push_back(-1);
        ConnectRadioGroup(*b.field, pairs.data());
    }
    return done;
}

// The base class comes first, so the rule sees the new value. Controls without a binding, such as
// the margins button, do not start the rule.
void CPrintTab::OnCtrlInputDone(int ctrlId, int code)
{
    CBaseDialog::OnCtrlInputDone(ctrlId, code);
    // A bound control has stored its value (an edit when it is left).
    for (const CBinding& b : m_bindings)
        if (b.id == ctrlId)
        {
            OnValueStored(ctrlId);
            return;
        }
}

// Puts both edits on one row and adds two bindings of kind 2, the lower end first. The text
// between them is added just before the second edit.
void CPrintTab::Edit(int id, int textId, CDInt& from, int toId, CDInt& to, int maxLength)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, Res(textId)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    for (auto [editId, field] : {std::pair<int, CDInt*>{id, &from}, std::pair<int, CDInt*>{toId, &to}})
    {
        if (editId == toId)
            row->Add(new wxStaticText(this, wxID_ANY, Res(23409)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
        row->Add(new wxTextCtrl(this, editId, wxString(), wxDefaultPosition, wxSize(70, -1)), 0);
        m_bindings.push_back({editId, field, maxLength, 2});
    }
    GetSizer()->Add(row, 0, wxALL, 3);
}

// A missing control is passed over. The rule's answer is combined with m_enabled, so a rule that
// runs while the tab is disabled cannot switch single controls back on.
void CPrintTab::SetEnabled(int id, bool enabled)
{
    if (wxWindow* control = FindWindow(id))
        control->Enable(enabled && m_enabled);
}

// The way into the rule for bound controls, Apply, EnableAll and the appendix chooser. For a
// report that is not chosen, neither the rule nor the host update runs.
void CPrintTab::OnValueStored(int controlId)
{
    // The rule may change fields, and their controls may report that back. A call that arrives
    // while the rule or the host update is running ends here, which prevents endless recursion.
    if (m_inRule)
        return;
    m_inRule = true;
    if (print_centre::ChosenFlag(m_host.GetOptions(), m_tab))
    {
        // Tabs without dependent controls, such as the general ledger, leave m_rule empty; calling
        // an empty std::function would throw. The host is updated all the same.
        if (m_rule)
            m_rule(controlId);
        m_host.UpdatePrintButtons();
    }
    m_inRule = false;
}

bool CPrintTab::IsChosen(PrintOptionSet& options) const { return print_centre::ChosenFlag(options, m_tab); }

// Changes the flag alone. The rule and the enabled states follow when Apply or EnableAll is
// called.
void CPrintTab::SetChosen(PrintOptionSet& options, bool chosen) const
{
    print_centre::ChosenFlag(options, m_tab) = chosen;
}

// Needs the sizer from CreateControls and the document lines given to the constructor. Its
// controls are not put in m_bindings, so their events are handled by the lambdas below.
void CPrintTab::MakeDocumentList(bool english)
{
    // "Dokument": one line per main document, marked as the record keeps
    // them; the counts and the buttons that mark or unmark every document.
    wxSizer* sizer = GetSizer();
    sizer->Add(new wxStaticText(this, wxID_ANY, Res(kTextDocuments)), 0, wxBOTTOM, 4);
    m_documents = new wxCheckListBox(this, english ? CPrintCentralDlg::kIdDocumentsEnglish : CPrintCentralDlg::kIdDocuments);
    const CPrintDocumentList& list = DocumentRecord(m_host.GetOptions(), english);
    for (std::size_t i = 0; i < m_documentLines.names.size(); ++i)
    {
        m_documents->Append(wxString::FromUTF8(m_documentLines.names[i]));
        // The record may hold fewer marks than there are documents; the length test leaves the
        // rest unmarked. With 5 names and 3 stored marks, the last two lines start unmarked.
        m_documents->Check(static_cast<unsigned>(i), i < list.selected.size() && list.selected[i]);
    }
    m_documents->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent&) { StoreDocuments(); });
    sizer->Add(m_documents, 1, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_counts = new wxStaticText(this, CPrintCentralDlg::kIdDocumentCounts, wxString());
    auto* all = new wxButton(this, CPrintCentralDlg::kIdSelectAll, Res(kTextSelectAll));
    auto* none = new wxButton(this, CPrintCentralDlg::kIdSelectNone, Res(kTextSelectNone));
    row->Add(m_counts, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(all, 0, wxLEFT, 6);
    row->Add(none, 0, wxLEFT, 6);
    sizer->Add(row, 0, wxEXPAND | wxTOP, 4);
    // Check does not raise wxEVT_CHECKLISTBOX when called from code, so the marks are stored once
    // after the loop and not per line. The buttons keep their own copies of the lambda, which
    // holds just the this pointer.
    auto mark = [this](bool on) {
        for (unsigned i = 0; i < m_documents->GetCount(); ++i)
            m_documents->Check(i, on);
        StoreDocuments();
    };
    all->Bind(wxEVT_BUTTON, [mark](wxCommandEvent&) { mark(true); });
    none->Bind(wxEVT_BUTTON, [mark](wxCommandEvent&) { mark(false); });
    // The label was made empty; this fills it after the stored marks are in place.
    ShowCounts();
}

// Rebuilds the record from the list box, then lets the contents rule correct both. It runs after a
// click on a line and after the two mark buttons.
void CPrintTab::StoreDocuments()
{
    CPrintDocumentList& list = DocumentRecord(m_host.GetOptions(), m_tab == EPrintTab::AnnualReportEnglish);
    const unsigned count = m_documents->GetCount();
    // Resizes the record to the number of lines, so marks left over from a longer list disappear
    // and the loop can index freely.
    list.selected.assign(count, false);
    for (unsigned i = 0; i < count; ++i)
        list.selected[i] = m_documents->IsChecked(i);
    // Both languages keep the documents an automatic contents page numbers.
    if (m_documentLines.marks.size() == count)
    {
        // The rule works on a copy, so m_documentLines.marks stays as given. The copy takes the
        // current marks first, because the rule has to judge what the user just chose.
        std::vector<print_tab_rules::CDocumentLine> lines = m_documentLines.marks;
        for (unsigned i = 0; i < count; ++i)
            lines[i].selected = list.selected[i];
        const std::string message = print_tab_rules::ApplyAutoContentsRule(lines);
        // Corrections are taken over only together with a message. The record and the list box are
        // both set before the box opens, so they already agree while the user reads it.
        if (!message.empty())
        {
            for (unsigned i = 0; i < count; ++i)
            {
                list.selected[i] = lines[i].selected;
                m_documents->Check(i, lines[i].selected);
            }
            PMessageBoxInfo(message, std::string("OK"));
        }
    }
    // Counted after the rule, so the label includes its corrections.
    ShowCounts();
    // Calls the host directly and not through OnValueStored, so the buttons are updated even if
    // the report is not chosen.
    m_host.UpdatePrintButtons();
}

// Counts from the list box and not from the record, so it also works before something has been
// stored.
void CPrintTab::ShowCounts()
{
    unsigned marked = 0;
    for (unsigned i = 0; i < m_documents->GetCount(); ++i)
        marked += m_documents->IsChecked(i) ? 1 : 0;
    std::string text = LoadResString(kTextCounts);
    // Each pass replaces the first "%d" still in the text, so the total goes in first and the
    // marked count second. With 12 documents and 5 marked, "%d / %d" becomes "12 / %d" and then
    // "12 / 5". A text with fewer places is left as far as it got.
    for (unsigned value : {m_documents->GetCount(), marked})
    {
        const std::size_t at = text.find("%d");
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(value));
    }
    m_counts->SetLabel(wxString::FromUTF8(text));
}

// The order matters: m_enabled is set first because SetEnabled reads it, then all children get the
// same state, and last the rule switches off the controls that do not apply. With the rule before
// the loop, its result would be overwritten.
void CPrintTab::EnableAll(bool enable)
{
    m_enabled = enable;
    for (wxWindow* child : GetChildren())
        child->Enable(enable);
    Enable(enable);
    // Has an effect only for a chosen report; for others the children simply stay enabled.
    if (enable)
        OnValueStored(0);
}
