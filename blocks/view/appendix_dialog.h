#pragma once

#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <vector>

#include "ui/frame/base_dialog.h"
#include "blocks/work/appendix_tree_list.h"
#include "ui/ctrl/tree_list_box.h"

class CAppendixWork;
class CBokfData;
class CBilageNodeInfo;

// The list box of the appendix tree with its columns: text, balance,
// action icon and appendix number.
class CTamrellsBilListBox : public CPTreeListBox
{
public:
    CTamrellsBilListBox(wxWindow* parent, CTamrellsBilTreeList& list, CAppendixWork& work);
    // The columns' left edges (balance right-aligned up to its edge).
    void SetColumns(int balanceRight, int actionLeft, int numberLeft);
    // The texts of a line's columns (balance, number) as drawn.
    static std::pair<std::string, std::string> ColumnTexts(const CBilageNodeInfo& node, CAppendixWork& work);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    CAppendixWork& m_work;
    int m_balanceRight = 0;
    int m_actionLeft = 0;
    int m_numberLeft = 0;
};

// The appendix page: the closing's appendix tree with the selection
// "All" / "Only used", moving appendices up and down, expanding and
// collapsing, and opening an appendix's window.
class CTamrellBilDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 139;
    CTamrellBilDlg(CAppendixWork& work, CBokfData* closing);
    ~CTamrellBilDlg() override;

    // Builds the tree when needed, fills the lines, gives lost blocks back
    // and renumbers: the line count, -1 when there are no lines.
    int FillTree();
    // Opens the appendix of the line (-1 the selected line); false when the
    // line has no block.
    bool OpenLineAppendix(int line);
    void ApplySelection();
    void MoveSelected(bool down);

    // The quick-jump list: the numbered appendices whose number or text
    // holds the typed text; choosing one selects and opens it.
    void FillQuickJump(const std::string& filter);
    bool JumpTo(int choice);
    wxComboBox* GetQuickJump() const { return m_jump; }
    // The selected line's menu: command ids with their string ids; none on
    // a group heading.
    std::vector<std::pair<int, int>> ContextMenuEntries() const;
    // Runs an entry of that menu: create, change and delete as the page's
    // own commands, the others as the program runs their commands.
    void RunMenuEntry(int command);

    // Kommando's "Skapa...", "Ändra uppgifter..." and "Ta bort" (and their
    // keys) act on the list: create is always there, change needs an
    // appendix chosen, delete an appendix entry of the open closing.
    bool WantsCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) override;
    void RunListCommand(int id);

    CTamrellsBilTreeList& GetTreeList() { return m_list; }
    CTamrellsBilListBox* GetListBox() const { return m_box; }
    int GetAppendixLineCount() const { return m_appendixLines; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelection(wxCommandEvent& event);

    CAppendixWork& m_work;
    CBokfData* m_closing;
    CTamrellsBilTreeList m_list;
    CTamrellsBilListBox* m_box = nullptr;
    wxComboBox* m_jump = nullptr;
    std::vector<int> m_jumpIds;
    wxRadioButton* m_all = nullptr;
    wxRadioButton* m_used = nullptr;
    int m_appendixLines = 0;
    int m_nodeCount = 0;
};

// The appendix dialog while the appendix page is open, or null.
CTamrellBilDlg* GetAppendixDialog();
