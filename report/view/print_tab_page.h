#pragma once

#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"
#include "report/print/print_tab_rules.h"
#include "ui/frame/base_dialog.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CDInt;
class IPrintArParantDlg;

class wxCheckListBox;
class wxStaticText;
class wxWindow;

// "Välj ..." of the appendix tab: lets the user mark the appendices to print
// in the selection; true when the user confirmed. The program installs it;
// without one the button does nothing.
using AppendixChooser = std::function<bool(wxWindow* parent, IAppendixSelection& selection)>;
void SetAppendixChooser(AppendixChooser chooser);

// The annual report's documents as the annual-report tabs list them: one
// line per main document, with the marks the automatic table of contents
// rule looks at (same order; may be empty).
struct CPrintTabDocuments
{
    std::vector<std::string> names;
    std::vector<print_tab_rules::CDocumentLine> marks;
};

// The options of one report of the print centre, as a child page of its
// host dialog: its controls bound to the fields of the report's option
// record. A change is stored in its field at once; the tab's rule then runs
// (ranges kept in order, dependent choices enabled) and the host updates
// its output buttons. The tab's page caption is the report's caption.
class CPrintTab : public CBaseDialog
{
public:
    // The dialog id (template) of each report's tab.
    static int TemplateOf(print_centre::EPrintTab tab);

    print_centre::EPrintTab GetTab() const { return m_tab; }
    // Enables or disables every control of the tab; enabling then runs the
    // tab's rule once.
    void EnableAll(bool enable);
    // The report's "Vald".
    bool IsChosen(PrintOptionSet& options) const;
    void SetChosen(PrintOptionSet& options, bool chosen) const;
    // Runs the tab's rule as after a change of the tab itself.
    void Apply() { OnValueStored(0); }
    // Runs the tab's rule for the control (0: the tab itself) when the
    // report is chosen and updates the host; the bound controls show what
    // the rule changed.
    void OnValueStored(int controlId);
    bool HasControls() const { return !m_bindings.empty() || m_documents; }
    // The annual-report tabs' document list; null on the other tabs.
    wxCheckListBox* GetDocumentList() const { return m_documents; }

    // A bound check box or radio button has stored its value: the rule runs.
    void OnCtrlInputDone(int ctrlId, int code) override;

protected:
    CPrintTab(IPrintArParantDlg& host, print_centre::EPrintTab tab, CPrintTabDocuments documents = {});
    void CreateControls() override;
    // Binds the check boxes and radio groups to the record's fields.
    bool OnInitDialog() override;

private:
    struct CBinding
    {
        int id;
        CDInt* field;
        int value = -1; // a radio button's value, an edit's maximum length; -1 otherwise
        int kind = 0;   // 0 check box, 1 radio button, 2 number edit
    };
    void Check(int id, int textId, CDInt& field);
    void Radio(int id, int textId, CDInt& field, int value, bool first, const std::string& suffix = {});
    // Two number edits of a range, each at most `maxLength` characters (-1:
    // the field's own maximum).
    void Edit(int id, int textId, CDInt& from, int toId, CDInt& to, int maxLength = -1);
    void MakeDocumentList(bool english);
    // The user changed the marks of the documents.
    void StoreDocuments();
    void ShowCounts();
    void SetEnabled(int id, bool enabled);

    IPrintArParantDlg& m_host;
    print_centre::EPrintTab m_tab;
    CPrintTabDocuments m_documentLines;
    std::vector<CBinding> m_bindings;
    std::function<void(int)> m_rule;
    wxCheckListBox* m_documents = nullptr;
    wxStaticText* m_counts = nullptr;
    bool m_inRule = false;
    bool m_enabled = false;
};

// The print centre's tabs, one per report; the host is not owned.
template <print_centre::EPrintTab Tab>
class CPrintReportTab final : public CPrintTab
{
public:
    explicit CPrintReportTab(IPrintArParantDlg& host) : CPrintTab(host, Tab) {}
};
using CPrintBokForTab = CPrintReportTab<print_centre::EPrintTab::ClosingTransactions>;
using CPrintVerifikationListTab = CPrintReportTab<print_centre::EPrintTab::VoucherList>;
using CPrintHuvudBokTab = CPrintReportTab<print_centre::EPrintTab::GeneralLedger>;
using CPrintRapportTab = CPrintReportTab<print_centre::EPrintTab::Reports>;
using CPrintRapportEngTab = CPrintReportTab<print_centre::EPrintTab::ReportsEnglish>;
using CPrintKBTab = CPrintReportTab<print_centre::EPrintTab::ControlBalance>;
using CPrintBilageTab = CPrintReportTab<print_centre::EPrintTab::Appendices>;
using CPrintKopplingsTabellTab = CPrintReportTab<print_centre::EPrintTab::MappingTable>;
using CPrintKontrollTab = CPrintReportTab<print_centre::EPrintTab::ClosingCheck>;
using CPrintKontoTab = CPrintReportTab<print_centre::EPrintTab::AccountSummary>;

// The annual report's documents to print, in Swedish and in English.
class CPrintArsRedovisningTab final : public CPrintTab
{
public:
    CPrintArsRedovisningTab(IPrintArParantDlg& host, CPrintTabDocuments documents)
        : CPrintTab(host, print_centre::EPrintTab::AnnualReport, std::move(documents))
    {
    }
};

class CPrintArsRedovisningEngTab final : public CPrintTab
{
public:
    CPrintArsRedovisningEngTab(IPrintArParantDlg& host, CPrintTabDocuments documents)
        : CPrintTab(host, print_centre::EPrintTab::AnnualReportEnglish, std::move(documents))
    {
    }
};

// The action lists: `general` 1 the general actions, 0 the annual report's.
class CPrintAtgarderTab final : public CPrintTab
{
public:
    CPrintAtgarderTab(IPrintArParantDlg& host, int general)
        : CPrintTab(host, general ? print_centre::EPrintTab::GeneralActions
                                  : print_centre::EPrintTab::AnnualReportActions)
    {
    }
};
