#pragma once

#include "ui/frame/base_dialog.h"
#include "ui/text/info_text_support.h"
#include "app/guide/model/basic_data_apply.h"
#include "app/guide/model/basic_data_rules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxListBox;
class wxRadioButton;
class wxTextCtrl;
class wxComboBox;
class wxChoice;
class wxCheckBox;
class wxSizer;
class ArTemplateVersion;
class CBokfData;

// The pages of the new-closing guide. Each page is a dialog of its own that
// the new-closing command shows one after the other; a page ends with
// wxID_OK from Next after its checks, kPrevious from "<< Föregående" and
// wxID_CANCEL from "Avbryt". The command reads the pages' fields between
// them and does the work.
class CStartGuidePage : public CBaseDialog2, public CInfoTextSupport
{
public:
    static constexpr int kNext = 1000;
    static constexpr int kPrevious = 1413;

    CStartGuidePage(int templateId, std::string caption, std::string infoKey, bool hasPrevious,
                    std::string nextText = "&Nästa >>");

protected:
    bool OnInitDialog() override;
    // The page's own controls go into `body`; the caption, the information
    // text and the buttons are placed around them.
    virtual void CreateBody(wxWindow* parent, wxSizer* body) = 0;
    virtual void OnNext() { EndDialog(wxID_OK); }
    void CreateControls() override;
    void ShowMessage(const std::string& text, wxWindow* focus);
    static constexpr int kInfoWidth = 260;

private:
    // Basic data keeps its info text on the second info control.
    int InfoCtrlId() const { return GetTemplateId() == 121 ? 9577 : 2852; }

    std::string m_pageCaption;
    std::string m_infoKey; // section of the info-text resource; empty: none
    bool m_hasPrevious;
    std::string m_nextText;
};

// "Välj företag" (203): a new company or one of the data folder.
class CStartGuideBolag : public CStartGuidePage
{
public:
    static constexpr int kNewCompany = 2889;
    static constexpr int kExistingCompany = 2892;

    explicit CStartGuideBolag(std::string scanFolder);

    std::string preselectedCompany;
    // A new company as the user typed it when the page was left, shown again
    // when the page comes back (its number taken, the form not chosen).
    struct STypedCompany
    {
        std::string orgNo, name;
        int form = 0;
    };
    std::optional<STypedCompany> typedCompany;
    // After Next.
    bool newCompany = false;
    std::string companyKey, companyName, companyFolder;
    int companyForm = 0;

    wxListBox* GetList() const { return m_list; }
    void SetNewCompany(bool on);
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    void UpdateControls();
    std::string m_scanFolder;
    std::vector<std::string> m_keys, m_names, m_forms;
    wxRadioButton* m_new = nullptr;
    wxRadioButton* m_existing = nullptr;
    wxListBox* m_list = nullptr;
    wxTextCtrl* m_orgNo = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxChoice* m_form = nullptr;
};

// "Välj källa för tamrell" (120): an empty closing or one based on an
// earlier closing of the company.
class CStartGuide0 : public CStartGuidePage
{
public:
    explicit CStartGuide0(std::string companyFolder);
    bool basedOnEarlier = false;
    std::string path; // the company folder, then the chosen closing's folder
    // Shown again: the choice the user left ("" an empty closing, else the
    // earlier closing's name in the list).
    std::optional<std::string> leftChoice;
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    wxRadioButton* m_based = nullptr;
    wxListBox* m_list = nullptr;
};

// "steg 1: Grunduppgifter" (121): name, fiscal years, report type, regime
// and submission of the new closing.
class CStartGuide1 : public CStartGuidePage
{
public:
    explicit CStartGuide1(basic_data::CChoices choices);

    // Set by the command before the page is shown.
    std::string name;
    std::string startMonthDay = "01-01", endMonthDay = "12-31";
    int proposalYear = 0;
    std::string presetStart, presetEnd;
    std::string orgNo;
    // The submission service's accepted-template check for a regime; true
    // lets the change go ahead. Empty: digital filing cannot be chosen.
    std::function<bool(int regime, bool tellNotSetUp)> templateAccepted;

    // Read by the command after wxID_OK.
    const basic_data::CChoices& GetChoices() const { return m_choices; }
    std::string GetPeriodStartText() const;
    std::string GetFiscalYearEndText() const;
    std::string GetPeriodEndText() const;
    std::string GetPreviousStartText(int k) const { return m_previous.start[k]; }
    std::string GetPreviousEndText(int k) const { return m_previous.end[k]; }
    bool appendicesForIncomeStatement = false;
    bool dropExternalAppendices = false;
    // The previous year as the page showed it when it was left before
    // (empty: proposed from the start).
    std::string presetPreviousStart;
    std::string presetPreviousEnd;
    // What Next decided for the annual report and the statements of a
    // closing based on an earlier one.
    const basic_data::SRegimeChange& GetRegimeChange() const { return m_regimeChange; }
    // The values Next wrote into the closing.
    basic_data::SBasicDataValues GetValues() const;

    // When set, Next writes the page's values into this closing and its
    // template version; `reportExists` says whether the closing the new one
    // is based on holds an annual report.
    void SetClosing(CBokfData* closing, ArTemplateVersion* version, bool reportExists);

    void SetStartText(const std::string& start);
    // A click on a regime, submission or report-type button (by its id).
    bool ChooseButton(int id);
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    void ShowChoices();
    // Under a digital choice a new fiscal-year end that digital filing
    // cannot take is told as the year changes.
    void TellIfYearEndRefusedUnderDigital();
    basic_data::CChoices m_choices;
    // The fiscal-year end last told about, so that one end is told once;
    // empty until the page is built.
    std::string m_toldYearEnd;
    // The start as last accepted: leaving the field unchanged proposes nothing.
    std::string m_acceptedStart;
    bool m_watchYearEnd = false;
    basic_data::CPreviousYears m_previous;
    bool m_showing = false;
    basic_data::SRegimeChange m_regimeChange;
    CBokfData* m_closing = nullptr;
    ArTemplateVersion* m_version = nullptr;
    bool m_reportExists = false;
    bool m_oldElectronicFilingWasOn = false;
    bool m_earlierRegimeWasK2Small = false;
    bool m_incomeAfterBalanceAppendices = true;
};

// "steg 2: Kontoplan enligt bokföringen" (122): where the chart comes from.
class CStartGuide2 : public CStartGuidePage
{
public:
    CStartGuide2();
    int source = 2608; // 2608 SIE file, 2609 accounting program, 2611 manual
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;
};

// "Ange baskontoplan" (123 and 124): the base chart of accounts.
class CStartGuideBPL : public CStartGuidePage
{
public:
    explicit CStartGuideBPL(int templateId, bool basedOnEarlier = false);
    int baseChart = 2053; // 2605 BAS 95/96, 2053 BAS 2025, 2054 NE 2025
    bool proposeAccounts = true;
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    bool m_basedOnEarlier;
};

// "Kontrollera kontoplan" (126) and "Kopplingstabell" (127): a button that
// opens the chart or the mapping table (`openDialog`).
class CStartGuideKnapp : public CStartGuidePage
{
public:
    explicit CStartGuideKnapp(int templateId);
    std::function<bool()> openDialog;
    bool unmappedAccounts = false;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    int m_templateId;
};

// "Välj företagsform" (326): the form of a company whose BOLAG.BIN has none;
// Next writes it and stays on the page when the file cannot be written.
class CSelectCompanyTypeDlg : public CStartGuidePage
{
public:
    CSelectCompanyTypeDlg(int mode, std::string dataFolder, std::string key, std::string name);
    int form = 1;
    void OnNext() override;

protected:
    void CreateBody(wxWindow* parent, wxSizer* body) override;

private:
    std::string m_dataFolder, m_key, m_name;
};
