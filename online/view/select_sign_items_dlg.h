#pragma once

#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"

class wxCheckListBox;
class wxWindow;

// "Välj dokument för utskrift" (175): which documents of the annual report
// go into the copy for signing. The documents come ticked as preselected;
// OK needs at least one.
class CSelectARSignItemsDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 175;
    static constexpr int kList = 1935;
    static constexpr int kOk = 1000;

    // `chosen`, when given, receives the choice that OK accepted.
    CSelectARSignItemsDlg(std::vector<std::string> names, std::vector<bool> selected,
                          std::vector<bool>* chosen = nullptr);

    void OnOK() override;
    const std::vector<bool>& GetSelected() const { return m_selected; }
    wxCheckListBox* GetList() const { return m_list; }

protected:
    void CreateControls() override;

private:
    std::vector<std::string> m_names;
    std::vector<bool> m_selected;
    std::vector<bool>* m_chosen;
    wxCheckListBox* m_list = nullptr;
};

// Shows the dialog modally; true with the user's choice in `selected`,
// false (nothing changed) when the user cancelled.
bool ChooseSigningDocuments(wxWindow* parent, const std::vector<std::string>& names, std::vector<bool>& selected);
