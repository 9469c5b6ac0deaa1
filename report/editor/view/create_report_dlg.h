#pragma once

#include <functional>
#include <memory>

#include "ui/frame/base_dialog.h"
#include "report/editor/create_report_choice.h"

class CBokfData;
class CReportCtrl;
class wxButton;
class wxComboBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// "Skapa årsredovisning/delårsrapport/årstamrell" (201), or for a digital
// K3 report "Skapa årsredovisning" (711): how the report is created and in
// which units it shows its amounts. The dialog itself stores nothing.
class CARBolagTypDlg : public CBaseDialog
{
public:
    static constexpr int kIdFile = 2852;
    static constexpr int kIdBrowse = 1843;
    static constexpr int kIdUnitReport = 2070;
    static constexpr int kIdUnitAppropriation = 2071;
    static constexpr int kIdUnitOverview = 8160;
    static constexpr int kIdOverviewLabel = 9688;
    // The folding area over the size choice of the standard annual report.
    static constexpr int kIdSizeArea = 8158;

    explicit CARBolagTypDlg(const CCreateReportModel& model);

    CCreateReportState ReadState() const;
    // Enables what depends on the chosen way.
    void UpdateEnabled();
    // The open-file dialog of button 1843 (tests put their own answer in place).
    void SetFileChooser(std::function<std::string()> choose) { m_chooseFile = std::move(choose); }
    void Browse();

    wxRadioButton* GetRadio(int id) const;
    wxComboBox* GetUnitCombo(int index) const { return m_units[index]; }
    wxTextCtrl* GetFileBox() const { return m_file; }
    wxButton* GetBrowseButton() const { return m_browse; }
    wxStaticText* GetOverviewLabel() const { return m_overviewLabel; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool IsAreaExpandedByDefault(int areaId) override;

private:
    wxRadioButton* AddRadio(wxWindow* parent, wxSizer* sizer, int id, int caption, bool group);

    const CCreateReportModel& m_model;
    std::vector<wxRadioButton*> m_radios;
    wxComboBox* m_units[3] = {};
    wxStaticText* m_overviewLabel = nullptr;
    wxTextCtrl* m_file = nullptr;
    wxButton* m_browse = nullptr;
    std::function<std::string()> m_chooseFile;
};

// Runs the dialog modally; true after OK with `state` as the user left it.
bool RunCreateReportDialog(wxWindow* parent, const CCreateReportModel& model, CCreateReportState& state);

// Creating the report from the closing's template, with the choices of the
// dialog above and then of "Skapa standarddokument" in create mode: only
// the documents checked there join the new report. An own template file is
// imported instead. True when the report has a data document afterwards;
// cancelling leaves the closing without one.
struct CCreateReportDialogs
{
    // The create dialog (null: the window above).
    std::function<bool(const CCreateReportModel&, CCreateReportState&)> choose;
    // "Skapa standarddokument" in create mode (null: its window).
    std::function<bool(class CArCtrl&, struct CStandardDocContext&, std::function<bool(struct CStandardDocContext&)>)>
        standardDocs;
};
bool CreateReportWithChoices(wxWindow* parent, CReportCtrl& report, CBokfData& closing,
                             const CCreateReportDialogs& dialogs = {});
