#pragma once

#include <string>
#include <vector>

#include "app/delete_entries.h"
#include "ui/frame/base_dialog.h"

class wxButton;
class wxListCtrl;
class wxListEvent;
class wxStaticText;

// Lets the user pick a closing of one company (closings mode) or a company
// of the data folder to delete; stays open after each deletion.
class CDeleteDlg : public CBaseDialog
{
public:
    static constexpr int kTemplateId = 194;
    static constexpr int kIdLabel = 2651;
    static constexpr int kIdList = 9714;
    static constexpr int kIdDelete = 1000;

    // folder: the company folder (closings mode) or the data folder.
    // companyName: shown in closings mode; empty reads it from BOLAG.BIN.
    CDeleteDlg(std::string folder, std::string companyName, bool closingsMode = true);
    // Shows the dialog modally over `parent` until "&Stäng".
    static int Run(wxWindow* parent, const std::string& folder, const std::string& companyName,
                   bool closingsMode = true);

    wxListCtrl* GetList() const { return m_list; }
    wxButton* GetDeleteButton() const { return m_delete; }
    const std::vector<deletion::SEntry>& GetEntries() const { return m_entries; }

    // The delete step of the "&Ta bort" button on the selected entry.
    void DeleteSelected();

protected:
    void CreateControls() override;

private:
    void FillList();
    void OnSelectionChanged(wxListEvent& event);

    std::string m_folder;
    std::string m_companyName;
    bool m_closingsMode;
    std::vector<deletion::SEntry> m_entries;
    wxStaticText* m_label = nullptr;
    wxListCtrl* m_list = nullptr;
    wxButton* m_delete = nullptr;
};
