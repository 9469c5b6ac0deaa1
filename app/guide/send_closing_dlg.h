#pragma once

#include "ui/frame/base_dialog.h"
#include "app/guide/folder_scan.h"
#include "app/guide/model/send_closing.h"

#include <string>
#include <vector>

class wxChoice;
class wxListBox;
class wxRadioButton;

// "Skicka tamrell": to a file or by e-mail, which company (stand-alone mode,
// dialog 207; dialog 213 in client-manager mode has no company choice) and
// which of its closings. OK needs a chosen closing.
class CSkickaTamrellDlg : public CBaseDialog2
{
public:
    static constexpr int kToFile = 2896;
    static constexpr int kByEmail = 1634;
    static constexpr int kCompanyCombo = 1265;
    static constexpr int kClosingList = 1266;

    // `dataFolder` is the base data folder (ending with '/'); in
    // client-manager mode `companyFolder` holds the current company's
    // closings.
    CSkickaTamrellDlg(bool standAlone, std::string dataFolder, std::string companyFolder = {});

    // Valid after OK.
    const SSendChoice& GetChoice() const { return m_choice; }
    // Where OK copies the choice too (the modal container owns the dialog).
    void SetAnswerTarget(SSendChoice* answer) { m_answer = answer; }

    void SelectCompany(int index);
    void SelectClosing(int index);
    void ChooseEmail(bool email);
    int GetCompanyCount() const { return m_companies.Count(); }
    const std::vector<std::string>& GetClosings() const { return m_closings; }
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    void FillClosings();
    static std::string Field(const std::string& list, int index);

    bool m_standAlone;
    std::string m_dataFolder, m_companyFolder;
    CCompanyScan m_companies;
    std::vector<std::string> m_closings;
    SSendChoice m_choice;
    SSendChoice* m_answer = nullptr;
    wxRadioButton* m_toFile = nullptr;
    wxRadioButton* m_byEmail = nullptr;
    wxChoice* m_company = nullptr;
    wxListBox* m_list = nullptr;
};

// Runs the send dialog modally; false unless it ended with OK.
bool RunSendClosingDialog(wxWindow* parent, bool standAlone, const std::string& dataFolder,
                          const std::string& companyFolder, SSendChoice& choice);
