#pragma once

#include "ui/ctrl/combo_hooks.h"
#include "ui/frame/base_dialog.h"
#include "app/guide/folder_scan.h"
#include "app/guide/model/send_closing.h"

#include <string>
#include <vector>

class CPDialogCombo;
class wxButton;
class wxListBox;
class wxRadioButton;

// "Skicka tamrell": to a file or by e-mail, which company (stand-alone mode,
// dialog 207; dialog 213 in client-manager mode has no company choice) and
// which of its closings. OK needs a chosen closing.
class CSkickaTamrellDlg : public CBaseDialog2, public IComboHooks
{
public:
    static constexpr int kToFile = 2896;
    static constexpr int kByEmail = 1634;
    static constexpr int kCompanyCombo = 1265;
    static constexpr int kClosingList = 1266;
    static constexpr int kSendButton = 1000;
    // The help command's own id lies above the toolkit's window ids.
    static constexpr int kHelpButton = wxID_HELP;

    // `dataFolder` is the base data folder (ending with '/'); in
    // client-manager mode `companyFolder` holds the current company's
    // closings.
    CSkickaTamrellDlg(bool standAlone, std::string dataFolder, std::string companyFolder = {});
    // The company (its folder name) and closing opened last, chosen at start
    // when they are still there.
    void SetLastOpened(std::string company, std::string closing);

    // Valid after OK.
    const SSendChoice& GetChoice() const { return m_choice; }
    // Where OK copies the choice too (the modal container owns the dialog).
    void SetAnswerTarget(SSendChoice* answer) { m_answer = answer; }

    void SelectCompany(int index);
    void SelectClosing(int index);
    void ChooseEmail(bool email);
    int GetCompanyCount() const { return m_companies.Count(); }
    CPDialogCombo* GetCompanyCombo() const { return m_company; }
    const std::vector<std::string>& GetClosings() const { return m_closings; }
    void OnOK() override;

    // The company combo's list: "name<TAB>folder" under "Namn" and "Orgnr",
    // narrowed by the typed text; a chosen company shows as "name (folder)".
    int GetComboTextColumn(int) override { return -1; }
    void FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetComboColumnTitles(int comboId) override;
    std::string FormatComboItemText(int comboId, const std::string& itemText) override;
    void OnCtrlChanged(int ctrlId, int code) override;

protected:
    void CreateControls() override;

private:
    void FillClosings();
    void UpdateSendButton();
    // The company the combo's key names; -1 for none.
    int ChosenCompany() const;
    static std::string Field(const std::string& list, int index);

    bool m_standAlone;
    std::string m_dataFolder, m_companyFolder;
    std::string m_lastCompany, m_lastClosing;
    int m_current = -1;
    CCompanyScan m_companies;
    std::vector<std::string> m_closings;
    SSendChoice m_choice;
    SSendChoice* m_answer = nullptr;
    wxRadioButton* m_toFile = nullptr;
    wxRadioButton* m_byEmail = nullptr;
    CPDialogCombo* m_company = nullptr;
    wxListBox* m_list = nullptr;
    wxButton* m_send = nullptr;
};

// Runs the send dialog modally; false unless it ended with OK.
bool RunSendClosingDialog(wxWindow* parent, bool standAlone, const std::string& dataFolder,
                          const std::string& companyFolder, SSendChoice& choice,
                          const std::string& lastCompany = {}, const std::string& lastClosing = {});
