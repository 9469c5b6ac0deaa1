#pragma once

#include <memory>

#include <wx/grid.h>

#include "ui/frame/base_dialog.h"
#include "report/editor/ar_def_alt_grid_model.h"
#include "report/editor/modify_doc_model.h"
#include "ui/ctrl/combo_hooks.h"

class wxCheckBox;
class wxChoice;
class CArDefAltGrid;
class wxRadioButton;
class wxSpinCtrl;
class wxTextCtrl;

// "Ändra dokument" ("Skapa dokument" when creating): a document's heading
// text, its place in the tree, its print settings and its parts. The table's
// columns are edited in the column-definition grid, whose heading cells
// drop down the dialog's preset headings.
class CModifyDocDlg : public CTamrellBaseDialog, public IComboHooks
{
public:
    static constexpr int kTemplateId = 821;
    static constexpr int kIdTextBefore = 1265;
    static constexpr int kIdTable = 9600;
    static constexpr int kIdTextAfter = 9603;
    static constexpr int kIdColumnCount = 9601;
    static constexpr int kIdPageHeader = 9715;
    static constexpr int kIdPageNumber = 9717;
    static constexpr int kIdNewNumbering = 9517;
    static constexpr int kIdHeadingLine = 9605;
    static constexpr int kIdNoteLinks = 1006;

    CModifyDocDlg(CModifyDocModel& model, bool digitalFiling);

    CModifyDocForm ReadForm() const;
    // OK: false (with the message shown and the control focused) while the
    // form is refused.
    bool Confirm();
    // The column count as typed: kept within 1..10, the grid follows and a
    // table is then wanted.
    void SetColumnCount(int count);
    // "Koppla not ...": the note-link dialog over the document being edited.
    bool OpenNoteLinks();

    wxTextCtrl* GetHeadingBox() const { return m_text; }
    wxChoice* GetPlaceBox() const { return m_place; }
    wxCheckBox* GetCheck(int id) const;
    wxSpinCtrl* GetColumnCountBox() const { return m_count; }
    // The rows of the statements the note is linked to.
    wxTextCtrl* GetNoteLinksBox() const { return m_noteLinks; }
    CArDefAltGrid* GetColumnGrid() const { return m_grid; }
    // 505 and 506 (Ctrl+Del, Ctrl+Ins) for the grid, after the change permission.
    bool RunGridCommand(int command);

    // ---- IComboHooks: the heading cells' preset headings ------------------------------
    int GetComboTextColumn(int) override { return 0; }
    void FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping) override;
    std::string GetComboColumnTitles(int comboId) override;

    // With a cell being edited only that edit is given up.
    void OnCancel() override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    // The change permission; true when the change may stand.
    bool MayChange(int ctrlId);
    // MayChange for the column grid, which asks at every key.
    bool MayChangeColumns();
    // True where the document's columns may not change at all.
    bool ColumnsRefused() const;
    void OnCheck(wxCheckBox* box, int id);
    void ShowNoteLinks();

    CModifyDocModel& m_model;
    bool m_digitalFiling;
    int m_lastPlace = -1;
    wxTextCtrl* m_text = nullptr;
    wxTextCtrl* m_noteLinks = nullptr;
    wxChoice* m_place = nullptr;
    std::vector<std::pair<int, wxCheckBox*>> m_checks;
    wxSpinCtrl* m_count = nullptr;
    std::unique_ptr<CArDefAltGridModel> m_columns;
    CArDefAltGrid* m_grid = nullptr;
    // The column cell whose refusal the user was last told of.
    wxGridCellCoords m_refusedCell = wxGridNoCellCoords;
};

// "Skapa ny not/dokument": which kind of document to create.
class CARNewDokumentDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 804;
    static constexpr int kIdFromTemplate = 9518;
    static constexpr int kIdOwnNote = 1007;
    static constexpr int kIdOwnDocument = 9519;

    CARNewDokumentDlg() : CBaseDialog2(kTemplateId) {}
    int GetChoice() const;

protected:
    void CreateControls() override;

private:
    wxRadioButton* m_radios[3] = {};
};

// The modal runs; 0 or false after Cancel.
int RunNewDocumentDialog(wxWindow* parent);
bool RunModifyDocumentDialog(wxWindow* parent, CModifyDocModel& model, bool digitalFiling);
