#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/frame/base_dialog.h"
#include "company/ar_settings_page.h"
#include "company/view/ftg_uppg_ar_grid_data.h"
#include "company/view/shown_field_texts.h"
#include "company/view/styrelse_kontakt_dlg.h"

class CBokfData;
class CKHAppData;
class CPGrid;
class CPPictureCtrl;
struct CCompanyParts;

// The annual-report company-data page "Grunduppgifter årsredovisning"
// (template 253): addresses, shares, employees, auditor, regime, filing
// form, report type, units, logo, the board list and the extra report
// fields. Controls carry the page's control ids; EditDone runs after a
// finished edit, ClickChoice before a button of a group is taken.
class CForetagsUppgARDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 253;
    static constexpr int kCmdNewMember = 1618;
    static constexpr int kCmdChangeMember = 1666;
    static constexpr int kCmdRemoveMember = 1667;
    static constexpr int kCmdFetch = 2738;
    static constexpr int kCmdChooseLogo = 2943;
    static constexpr int kCmdRemoveLogo = 2944;
    static constexpr int kIdBoardGrid = 8073;
    static constexpr int kIdFieldGrid = 8072;
    static constexpr int kIdLogo = 2942;

    CForetagsUppgARDlg(CBokfData& closing, CCompanyParts& parts);
    ~CForetagsUppgARDlg() override;

    // Edits one board member modally; tests answer for it. Answers the end code.
    void SetBoardEditRunner(std::function<int(CStyrelseKontakt& person)> runner) { m_runBoardEdit = std::move(runner); }

    void EditDone(int ctrlId);
    // A radio button of the regime, filing-form, report-type, size or
    // auditor group was clicked: false when refused (the old one stays).
    bool ClickChoice(int ctrlId);
    void NewMember();
    void ChangeMember();
    void RemoveMember();
    // Takes the picture file as the closing's logo.
    bool LoadLogo(const std::string& path);
    void RemoveLogo();
    void Fetch();

    CArSettingsPage& Settings() { return m_settings; }
    CPGrid* GetBoardGrid() const { return m_boardGrid; }
    CPGrid* GetFieldGrid() const { return m_fieldGrid; }
    CFtgUppgARGridData& FieldData() { return *m_fieldData; }
    CPPictureCtrl* GetLogo() const { return m_logo; }

    void CommitEdit() override;
    void OnOK() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void ShowFields();
    void ShowChoices();
    void RefreshUnits();
    std::string GetText(int id) const;
    void SetText(int id, const std::string& text);
    std::string* RecordField(int id);
    void ChooseLogo();
    int RunBoardEdit(CStyrelseKontakt& person);
    int SelectedMember() const;

    CBokfData& m_closing;
    CCompanyParts& m_parts;
    CKHAppData& m_record;
    CArSettingsPage m_settings;
    std::unique_ptr<CFtgUppgARGridData> m_fieldData;
    std::unique_ptr<CStyrelseKontaktGridData> m_boardData;
    CPGrid* m_boardGrid = nullptr;
    CPGrid* m_fieldGrid = nullptr;
    CPPictureCtrl* m_logo = nullptr;
    std::function<int(CStyrelseKontakt&)> m_runBoardEdit;
    bool m_filling = false;
    // What each edit showed last, to tell a real edit from leaving it.
    CShownFieldTexts m_shown;
};
