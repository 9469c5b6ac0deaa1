#pragma once

#include <functional>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/page/brrr_tree_list.h"
#include "ui/ctrl/tree_list_box.h"

class wxButton;
class wxTimer;
class wxRadioButton;
class wxWindow;

// The template lines with their amount and condition columns. Rows are
// dragged with the left button: the row under the mouse that would take the
// drop is highlighted, and outside the list it scrolls one line at a time.
class CBrRrTreeListBox : public CPTreeListBox
{
public:
    CBrRrTreeListBox(wxWindow* parent, CBrRrTreeList& list, wxWindowID id);
    ~CBrRrTreeListBox() override;
    // The left edges of the amount and condition columns for a width.
    static void ColumnEdges(int width, int& current, int& previous, int& other);

    // Carries out a drop (the page's editor); true when something moved.
    std::function<bool(int sourceLine, int targetLine)> onDrop;
    // The digital-filing choice: nothing is dragged.
    bool noDrag = false;
    // The end of a drag from `sourceLine` at `targetLine` (-1: outside).
    bool Drop(int sourceLine, int targetLine);
    int GetDropTargetLine() const { return m_targetLine; }

protected:
    bool HasLineIcons() const override { return true; }
    void DrawLineText(wxDC& dc, const wxRect& rect, size_t n, int left, int top,
                      const std::string& text) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    void OnDragStart(wxMouseEvent& event);
    void OnDragMove(wxMouseEvent& event);
    void OnDragEnd(wxMouseEvent& event);
    void EndDrag();
    void FollowMouse(const wxPoint& point);

    CBrRrTreeList& m_rows;
    int m_sourceLine = -1;
    int m_targetLine = -1;
    int m_scroll = 0; // -1 up, 1 down while the mouse is outside
    wxPoint m_lastPoint;
    std::unique_ptr<wxTimer> m_scrollTimer;
};

// The page of the balance-sheet template (11005) or the income-statement
// template (11006): the template's rows, the rows shown, moving and deleting
// rows, save and undo.
class CBrRrMallDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 141;
    static constexpr int kTreeId = 9714;
    static constexpr int kAllRadioId = 2002;
    static constexpr int kUsedRadioId = 2003;
    static constexpr int kDownId = 9831;
    static constexpr int kUpId = 9832;
    static constexpr int kExpandAllId = 1946;
    static constexpr int kHeadingsOnlyId = 1953;
    static constexpr int kDeleteId = 40803;
    static constexpr int kSaveId = 40804;
    static constexpr int kUndoId = 40805;
    static constexpr int kPreviewId = 2870;
    static constexpr int kEnglishPreviewId = 2871;
    static constexpr int kExpandBranchId = 1940;
    static constexpr int kFirstLineId = 64129; // 64129..64132: first, previous, next, last line
    static constexpr int kLastLineId = 64132;
    static constexpr int kRoundingId = 32815;
    // Last year's rounding difference on the selected row; the differences removed.
    static constexpr int kPlacePrevRoundingId = 1850;
    static constexpr int kRemoveRoundingId = 1855;
    static constexpr int kImportId = 32814;
    static constexpr int kCreateId = 40800;
    static constexpr int kChangeId = 40801;
    static constexpr int kLinkRowId = 64135;
    static constexpr int kAbridgedId = 2739;
    static constexpr int kPrintId = 64134;
    static constexpr int kExportId = 32828;

    explicit CBrRrMallDlg(bool balanceSheet);
    // The rows of the global list keep no lines once the page is gone.
    ~CBrRrMallDlg() override;

    // Set by the hosting view before the page is created: the import runs
    // as soon as the page is shown, and a failed or cancelled import ends
    // the page with Cancel.
    void SetImportOnOpen(bool importOnOpen) { m_importOnOpen = importOnOpen; }
    bool WasImported() const { return m_imported; }
    // Data shown on many pages changed: the account rows are built again
    // and the lines refilled.
    void OnPagesUpdated();
    // The work view's state went from `oldState` to `newState`: a change
    // (20) closes an open control balance sheet, whose figures follow the
    // template.
    void OnViewStateChanged(int oldState, int newState);

    CBrRrMallEditor& Editor() { return *m_editor; }
    CBrRrTreeListBox* GetTreeBox() const { return m_box; }
    wxButton* GetButton(int command) const
    {
        const auto found = m_buttons.find(command);
        return found == m_buttons.end() ? nullptr : found->second;
    }
    // Runs one of the page's commands (as its button does).
    void RunCommand(int id);
    // Shown again: the rows may have been built anew meanwhile (a changed
    // mapping); the lines are made from the present rows.
    void RefreshPage() override;
    void OnCancel() override;
    // OK only when the template check allows it; then the main appendix's
    // links follow the template.
    void OnOK() override;
    // Leaving a changed page runs the template check: its findings are
    // listed and the user decides whether to leave anyway.
    int CheckPage() override;
    bool AskLeaveAnyway() override;

    // The findings of the leave check for the page's list; none installed:
    // the page is left without a check.
    using LeaveFindings = std::function<std::vector<std::string>(bool balanceSheet)>;
    static void SetLeaveFindings(LeaveFindings findings);

    // The check OK asks (the page's balance-sheet flag, the page); none
    // installed: OK is not checked.
    using TemplateCheck = std::function<bool(bool balanceSheet, wxWindow* parent)>;
    static void SetTemplateCheck(TemplateCheck check);

    // Opens an account row's account (parent, account number); true when it
    // changed. None installed: the command does nothing for account rows.
    using EditAccount = std::function<bool(wxWindow* parent, int account)>;
    static void SetEditAccount(EditAccount edit);
    // The right-click entries of the selected line.
    std::vector<STemplateMenuItem> ContextMenuItems();

    // The commands of the view that hosts the page, which its header
    // buttons run: the frame's menu items and keys for them follow the
    // view's rule (`enabled` answers none for a command that is not the
    // view's) and run them as the buttons do. Unset: the page takes none.
    struct SViewCommands
    {
        std::function<std::optional<bool>(int command)> enabled;
        std::function<void(int command)> run;
    };
    void SetViewCommands(SViewCommands commands) { m_viewCommands = std::move(commands); }
    bool WantsCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) override;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void Sync();
    wxButton* MakeButton(int command, int textId);
    // The preview's caption and the abridged and English buttons follow the
    // statement's form and the report's language.
    void ApplyStatementForm();
    void Preview(bool english);
    // True when a template was imported.
    bool Import();
    void ImportOnOpen();
    void Export();
    void ExportChosenTemplates(bool br, bool rr);
    void ShowContextMenu(const wxPoint& point);
    void TranslateSelected();
    static EditAccount& EditAccountHandler();

    std::unique_ptr<CBrRrMallEditor> m_editor;
    bool m_balanceSheet;
    CBrRrTreeListBox* m_box = nullptr;
    wxWindow* m_columnHeader = nullptr;
    wxRadioButton* m_all = nullptr;
    wxRadioButton* m_used = nullptr;
    std::map<int, wxButton*> m_buttons;
    std::vector<std::string> m_leaveFindings;
    bool m_importOnOpen = false;
    bool m_imported = false;
    SViewCommands m_viewCommands;
};
