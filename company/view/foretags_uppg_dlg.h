#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/frame/base_dialog.h"
#include "company/foretags_uppg.h"
#include "company/view/company_view_host.h"
#include "company/view/shown_field_texts.h"

class CBokfData;
class CDInt;
class CKHAppData;
class wxCheckBox;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The basic company-data page "Grunduppgifter" (template 116): company and
// closing facts, the year dates, the statement layouts, the voucher series.
// The controls carry the page's control ids; a finished edit (focus leaves
// the control, Return) runs EditDone with that id. The check boxes and radio
// groups are bound to their closing fields and store a click themselves;
// their consequences run when they report the input done.
class CForetagsUppgDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 116;
    static constexpr int kCmdShowNumberSeries = 2068;

    CForetagsUppgDlg(CBokfData& closing, CKHAppData& record, ICompanyPageHost* host = nullptr);
    ~CForetagsUppgDlg() override;

    // Takes the control's text into its field and runs that control's checks
    // and consequences, then the common refresh (id 0: the refresh only).
    void EditDone(int ctrlId);
    // Shows every field in its control again.
    void ShowFields();
    void ShowNumberSeries();
    // The checks of the modal form: false with the focus on the control
    // that failed.
    bool CheckAndClose();

    // ---- ILeavePage ----
    void CommitEdit() override;
    void OnOK() override;
    // A bound check box or radio button has stored its value: its
    // consequences and the common refresh run.
    void OnCtrlInputDone(int ctrlId, int code) override;

    CForetagsUppg& Logic() { return *m_logic; }
    const std::vector<CPageMark>& GetMarks() const { return m_marks; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // EditDone after the control's input was allowed.
    void ApplyEdit(int ctrlId);
    // The check boxes and radio groups to their closing fields.
    void BindChoices();
    CDInt& CheckField(int ctrlId);
    CDInt& GroupField(int group);
    void SetEnabledStates();
    // The problems found on leaving, shown on their controls until the
    // next edit.
    void ShowMarks();
    void ClearMarks();
    void TakeDate(int ctrlId);
    void ShowDates();
    void ShowSieLabels();
    wxTextCtrl* AddEdit(wxWindow* parent, class wxSizer* sizer, int id, const std::string& label, long style = 0);
    void BindDone(wxWindow* control, int id);
    std::string GetText(int id) const;
    std::string SeriesText(int ctrlId) const;
    void SetText(int id, const std::string& text);

    CBokfData& m_closing;
    CKHAppData& m_record;
    CCompanyViewHost m_ownHost;
    ICompanyPageHost& m_host;
    std::unique_ptr<CForetagsUppg> m_logic;
    std::vector<CPageMark> m_marks;
    bool m_filling = false;
    // What each edit showed last, to tell a real edit from leaving it.
    CShownFieldTexts m_shown;
    bool m_changed = false;
    int m_mainAppendicesCopy = 0;
};
