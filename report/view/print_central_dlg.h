#pragma once

#include "report/print/esigning.h"
#include "report/print/print_centre_model.h"
#include "report/print/print_list_commands.h"
#include "report/print/print_option_set.h"
#include "report/print/print_run.h"
#include "report/print/print_tab_rules.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"

class CPrintTab;

class wxButton;
class wxCheckListBox;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// What a window that hosts print-centre tabs offers them.
class IPrintArParantDlg
{
public:
    virtual ~IPrintArParantDlg() = default;
    virtual PrintOptionSet& GetOptions() = 0;
    // The control's rectangle in the host's client coordinates; empty when
    // the host has no such control.
    virtual wxRect GetCtrlRect(int controlId) = 0;
    virtual void UpdatePrintButtons() = 0;
};

// What the print centre knows of the closing.
struct CPrintCentreContext
{
    CPrintRunContext run;
    // Names of the annual report's main documents, one line each.
    std::vector<std::string> documents;
    // Per document (same order; may be empty): the marks the automatic
    // table of contents rule looks at.
    std::vector<print_tab_rules::CDocumentLine> documentMarks;
    const CPrintRunRegistry* registry = nullptr; // null: the program's
    // Where print lists are kept, and the record-file version of the open
    // closing a loaded list is read for (-1 unknown).
    CPrintListPlace listPlace;
    int recordFileVersion = -1;
    // The closing check: the setting "CheckBeforePrint", the silent count
    // of its findings, and showing them modally over the print centre
    // (given as the parent; true when the user went on to a finding: the
    // print centre then closes as cancelled).
    bool checkBeforePrint = false;
    print_centre::ClosingCheckCounter countClosingCheck;
    std::function<bool(wxWindow* parent)> showClosingCheck;
    // The statements' findings an annual report should not be signed with,
    // looked for as the print centre opens; null: none looked for.
    std::function<print_centre::CStatementWarnings()> statementWarnings;
    // Digital signing: the signing service, the folder the signed copy is
    // proposed in, and what its file name is made of.
    CESigningSettings esigning;
    std::string documentFolder;
    // The folder a PDF was last saved in, proposed first; empty: none kept.
    std::string pdfFolder;
    // Keeps the folder of a PDF the user chose to save; null: nothing kept.
    std::function<void(const std::string& folder)> keepPdfFolder;
    // The open closing's folder, where the PDF files of the centre are
    // proposed; empty: the documents folder.
    std::string closingFolder;
    std::string companyName;
    std::string yearStart;
    std::string yearEnd;
    // The appendix the user is working on, offered as "Aktuell bilaga";
    // type -1 and an empty text without one.
    int currentBlockType = -1;
    int currentBlockId = -1;
    std::string currentAppendixText;
    // The desktop the signing step hands over to; null: the program's.
    IESigningDesk* esigningDesk = nullptr;
    // Asks where the signed copy goes (proposed path in, empty: cancelled);
    // null: the file dialog.
    std::function<std::string(const std::string& proposed)> askSigningPath;
};

// "Utskriftscentral": the reports to print ticked in a check list, each
// report's options on its page, print lists saved and loaded, and the
// output started (printer, preview, PDF). Each report's tab is a child page
// of the dialog, shown in the settings area by the report list (the strip
// of page tabs stays hidden). Every control writes into the option set;
// the dialog keeps no choices of its own. It runs in the modal
// container (OpenPrintCentre), which shows its caption; it grows with the
// container and never gets smaller than designed.
class CPrintCentralDlg : public CBaseDialog2, public IPrintArParantDlg
{
public:
    static constexpr int kIdReportList = 9714;
    static constexpr int kIdSettingsBox = 2874;
    static constexpr int kIdPrintListName = 8113;
    static constexpr int kIdSaveList = 2738;
    static constexpr int kIdLoadList = 8111;
    static constexpr int kIdAllPages = 9581;
    static constexpr int kIdPageRange = 9582;
    static constexpr int kIdFirstPage = 7003;
    static constexpr int kIdLastPage = 7004;
    static constexpr int kIdCopies = 8011;
    static constexpr int kIdPrint = 1000;
    static constexpr int kIdPreview = 9840;
    static constexpr int kIdSign = 2741;
    static constexpr int kIdShowPdf = 9610;
    static constexpr int kIdSavePdf = 9604;
    static constexpr int kIdPrinterName = 2873;
    static constexpr int kIdPrinterSetup = 2871;
    static constexpr int kIdDocuments = 9715;
    static constexpr int kIdDocumentsEnglish = 9716;
    static constexpr int kIdDocumentCounts = 9526;
    static constexpr int kIdSelectAll = 9528;
    static constexpr int kIdSelectNone = 9529;
    static constexpr int kIdRunCheck = 2888;
    static constexpr int kIdCheckResult = 2887;
    static constexpr int kIdShowCheck = 2740;
    static constexpr int kIdDraftLine = 2889;
    // The dialog's template, which names its help topic.
    static constexpr int kTemplateId = 195;

    // Makes the tabs and adds them as the dialog's pages, in the order of
    // the report list (the English ones only when English is available).
    CPrintCentralDlg(PrintOptionSet& options, CPrintCentreContext context);
    ~CPrintCentralDlg() override;

    // ---- IPrintArParantDlg ------------------------------------------------
    PrintOptionSet& GetOptions() override { return m_options; }
    wxRect GetCtrlRect(int controlId) override;
    void UpdatePrintButtons() override;

    void RefreshReportList();
    void OnReportSelChange();
    void StoreOptions();
    // Output kind by button: 1000 printer, 9840 preview, 9604 save PDF,
    // 9610 show PDF, 2741 digital signing. False when nothing was output.
    bool RunPrint(int id);

    wxCheckListBox* GetReportList() const { return m_list; }
    wxCheckListBox* GetDocumentList(bool english) const;
    // The report's tab (null: not made, an English tab without English) and
    // its position among the pages and in the report list (-1 without one).
    CPrintTab* GetTab(print_centre::EPrintTab tab) const { return m_tabs[Index(tab)]; }
    int GetTabPosition(print_centre::EPrintTab tab) const { return m_tabPositions[Index(tab)]; }
    const std::vector<print_centre::CReportLine>& GetLines() const { return m_lines; }
    // The tab whose page is shown.
    int GetShownPage() const;
    // Checks or clears a line as the user's click does.
    void SetLineChecked(int line, bool checked);
    const print_centre::CClosingCheckArea& GetClosingCheckArea() const { return m_checkArea; }
    // The red line about the statements' findings (hidden without errors).
    wxStaticText* GetDraftLine() const { return m_draftLine; }
    // "Vis&a..." and "Gör tamrellskontroll ...": the findings shown.
    void OnClosingCheck();
    const CPrintCentreContext& GetContext() const { return m_context; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    static constexpr std::size_t kTabCount = static_cast<std::size_t>(print_centre::EPrintTab::AccountSummary) + 1;
    static std::size_t Index(print_centre::EPrintTab tab) { return static_cast<std::size_t>(tab); }
    // Adds the tab as the next page, at the next position.
    void AddTab(CPrintTab* tab);
    CPrintTab* TabOfLine(int line) const;
    // The folder the PDF save chooser opens in.
    std::string SaveFolder() const;
    // The folder the signed copy is proposed in.
    std::string SigningFolder() const;
    // Keeps the folder of the PDF chosen at `target` for the next save.
    void KeepPdfFolder(const std::string& target);
    void EnablePage(int index, bool enable);
    void OnPrinterSetup();
    // Shows the device name of the application's current printer.
    void ShowCurrentPrinter();
    bool RunSigning(const std::vector<CPrintRunRow>& rows);
    // With the annual report among the rows and statement findings: asks
    // whether a draft is printed (the preview shows one without asking, the
    // signing step refuses a report with errors). False: nothing is output.
    bool AllowAnnualReport(const std::vector<CPrintRunRow>& rows, int id, bool& draft);
    void OnSaveList();
    void OnLoadList();
    std::string ActionStandard() const { return m_context.run.actionStandard; }
    const CPrintRunRegistry& Registry() const;

    PrintOptionSet& m_options;
    CPrintCentreContext m_context;
    std::vector<print_centre::CReportLine> m_lines;
    wxCheckListBox* m_list = nullptr;
    wxStaticBox* m_settingsBox = nullptr;
    wxStaticText* m_printListName = nullptr;
    wxStaticText* m_printerName = nullptr;
    wxRadioButton* m_allPages = nullptr;
    wxRadioButton* m_pageRange = nullptr;
    wxTextCtrl* m_firstPage = nullptr;
    wxTextCtrl* m_lastPage = nullptr;
    wxTextCtrl* m_copies = nullptr;
    // Owned until their windows are made; the page area owns those.
    std::array<CPrintTab*, kTabCount> m_tabs{};
    std::array<int, kTabCount> m_tabPositions{};
    print_centre::CClosingCheckArea m_checkArea;
    print_centre::CStatementWarnings m_statementWarnings;
    wxStaticText* m_draftLine = nullptr;
    bool m_filling = false;
};

// The main frame's print command: readies the program's option set (with
// `preselect` chosen in advance when given) and shows the print centre;
// nothing without an open closing.
// `preselectOptions` (when given) sets the chosen report's options once
// the set is readied.
void OpenPrintCentre(wxWindow* parent, bool closingOpen, const CPrintCentreContext& context,
                     const print_centre::EPrintTab* preselect = nullptr,
                     const std::function<void(PrintOptionSet&)>& preselectOptions = {});
