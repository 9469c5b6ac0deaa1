#pragma once

#include <vector>

#include "ui/frame/base_dialog.h"
#include "report/editor/note_link.h"

class CArRubMan;
class CReportRub;
class wxCheckBox;
class wxCheckListBox;
class wxRadioButton;

// "Koppla notreferens": whether a note is numbered and the statement rows
// it belongs to.
class CKopplaNot2BrRr : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 297;

    // `linkable` false: the document has nothing a row can be linked to;
    // the list stays empty and disabled and OK changes nothing.
    // `openNumbered`: "Numrerad not" is checked on opening.
    CKopplaNot2BrRr(CReportRub& note, bool digitalFiling, bool linkable = true, bool openNumbered = false);
    // On the working heading of the document dialog's heading manager: the
    // flag and the links go through the manager.
    CKopplaNot2BrRr(CArRubMan& manager, bool digitalFiling, bool linkable = true, bool openNumbered = false);

    // The controls' work, as their events do it; false when refused.
    bool SetNumbered(bool numbered);
    void ListAll(bool all);
    void CheckRow(int index, bool checked);
    // OK: false while the dialog stays open.
    bool Confirm();

    const std::vector<CNoteLinkRow>& GetRows() const { return m_rows; }
    wxCheckListBox* GetList() const { return m_list; }
    wxCheckBox* GetNumberedBox() const { return m_numbered; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void FillRows();
    // Checks the rows the note refers to and scrolls them into view.
    void ShowLinks();

    CReportRub& m_note;
    CArRubMan* m_manager = nullptr;
    bool m_digitalFiling;
    bool m_linkable;
    bool m_openNumbered;
    bool m_listAll = false;
    std::vector<CNoteLinkRow> m_rows;
    wxCheckBox* m_numbered = nullptr;
    wxRadioButton* m_all = nullptr;
    wxRadioButton* m_used = nullptr;
    wxCheckListBox* m_list = nullptr;
};

// Runs the dialog modally; true after OK.
bool RunNoteLinkDialog(wxWindow* parent, CArRubMan& manager, bool digitalFiling, bool linkable = true,
                       bool openNumbered = false);

// The open closing's statement rows a note may be linked to (its
// income-statement presentation decides between the income statement and
// the function-divided one).
std::vector<CNoteLinkRow> ClosingNoteLinkRows(bool listAll);
