#pragma once

#include <string>
#include <vector>

#include <wx/checklst.h>
#include <wx/string.h>

#include "blocks/standard_list.h"
#include "blocks/work/appendix_create.h"
#include "ui/frame/base_dialog.h"

class CAppendixWork;
class CBilageNodeInfo;
class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxTextCtrl;

// "Skapa ny bilaga" / "Ändra bilaga": the kind of appendix, the template
// rows of a main appendix, the sub-appendix kind from the standard list,
// the heading, the parent, the number and an external document. OK checks
// the whole request first and changes nothing when it is refused; the
// dialog then stays open. Shown modally in the modal container
// (CreatePageInModalContainer); it ends with wxID_OK after a commit.
class CBilagaSkapa : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 145;

    // `entry` null: create mode, with `selected` preselected as the parent.
    CBilagaSkapa(CAppendixWork& work, CBilageNodeInfo* entry, CBilageNodeInfo* selected);

    // Runs OK: true when the request was carried out.
    bool Commit();
    // OK ends the dialog only when the request was carried out.
    void OnOK() override;
    // The request the controls describe.
    CAppendixCreateRequest MakeRequest() const;
    const std::vector<CBilageNodeInfo*>& GetMade() const { return m_made; }

    // For tests and the keyboard: the controls.
    wxRadioBox* Kinds() const { return m_kinds; }
    wxCheckListBox* BalanceRows() const { return m_brRows; }
    wxCheckListBox* IncomeRows() const { return m_rrRows; }
    // Lines are ticked to be made; a line only selected is made when none is
    // ticked.
    wxCheckListBox* StandardList() const { return m_standard; }
    wxTextCtrl* Heading() const { return m_heading; }
    wxChoice* Parents() const { return m_parents; }
    wxTextCtrl* Path() const { return m_path; }
    void SetKind(int kind);

    // The folding row of the external document's path.
    static constexpr int kPathArea = 8161;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    int Kind() const;
    void ShowForKind();
    void OnRowTicked(wxCommandEvent& event);
    // A tick of the standard list ticks the entries above the line that it
    // belongs under, and several ticks make one appendix each.
    void OnStandardTicked(wxCommandEvent& event);
    std::vector<int> TickedStandardLines() const;
    // The code of the appendix chosen under "Koppla till"; empty for none.
    std::string ParentCode() const;
    void OnBrowse(wxCommandEvent& event);
    // Sets the heading a choice proposes unless the user typed another.
    void ProposeHeading(const wxString& heading);

    CAppendixWork& m_work;
    CBilageNodeInfo* m_entry;
    CBilageNodeInfo* m_selected;
    CStandardList m_standardList;
    std::vector<const CStandardListObject*> m_standardEntries;
    std::vector<int> m_brIds, m_rrIds;
    std::vector<CBilageNodeInfo*> m_parentNodes;
    std::vector<CBilageNodeInfo*> m_made;
    wxRadioBox* m_kinds = nullptr;
    wxCheckListBox* m_brRows = nullptr;
    wxCheckListBox* m_rrRows = nullptr;
    wxCheckListBox* m_standard = nullptr;
    wxTextCtrl* m_heading = nullptr;
    wxChoice* m_parents = nullptr;
    wxTextCtrl* m_number = nullptr;
    wxCheckBox* m_reserved = nullptr;
    wxTextCtrl* m_path = nullptr;
    wxString m_proposedHeading; // the heading the dialog set last
};
