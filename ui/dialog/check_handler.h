#pragma once

#include <memory>
#include <string>
#include <vector>

#include "util/value/int_value.h"

class CPCtrlConnector;

// Input checks of a dialog or work page: errors, warnings and notes that
// point at a control (by id or through its value connector), at grid cells,
// at a sub-window (tab page) and at a page of the navigation. The handler
// marks the controls, and when the user leaves or saves it shows all texts
// in one box that lets the user cancel (and be led to the problem) or, where
// allowed, continue anyway.

enum ECheckKind : int
{
    CHECK_ERROR = 0,
    CHECK_WARNING = 1,
    CHECK_NOTE = 2,
};

// One grid cell of a check (0-based data row and column).
struct CheckCellPos
{
    int row = 0;
    int column = 0;
    int skip = 0; // nonzero: not made current when the user is led to the check

    bool SamePlace(const CheckCellPos& other) const { return row == other.row && column == other.column; }
};
using CheckCellPosList = std::vector<CheckCellPos>;

// The navigation page on which a check lies: up to 11 node ids and two values.
struct CCheckPagePath
{
    static constexpr int kMaxIds = 11;
    std::vector<int> ids; // empty: no page
    CInt value1;
    CInt value2;

    CCheckPagePath() { value2.SetInvalid(); value1.SetEmpty(); }
    bool IsEmpty() const { return ids.empty(); }
};

// An object the caller stores with a check; copied and deleted with it.
class ICheckPayload
{
public:
    virtual ~ICheckPayload() = default;
    virtual std::unique_ptr<ICheckPayload> Clone() const = 0;
};

class CDlgCheck
{
public:
    CDlgCheck() = default;
    CDlgCheck(const CDlgCheck& other);
    CDlgCheck& operator=(const CDlgCheck& other);
    virtual ~CDlgCheck() = default;

    // True when every cell of `cells` is among this check's cells.
    bool ContainsCells(const CheckCellPosList& cells) const;
    bool ContainsCell(int row, int column) const;

    int kind = CHECK_ERROR;
    std::string text;
    CPCtrlConnector* connector = nullptr; // not owned
    int controlId = -1;
    CheckCellPosList cells;
    CCheckPagePath pagePath;
    int windowIndex = -1;
    bool pageCheck = false;
    std::unique_ptr<ICheckPayload> payload;
};

// A control that can carry a check mark (the error colour and the text as tooltip).
class ICheckMarkable
{
public:
    virtual ~ICheckMarkable() = default;
    virtual void MarkCheck(const std::string& text) = 0;
    virtual void UnmarkCheck() = 0;
    // Moves the focus to the control (also when it is hidden when `onlyIfVisible` is false).
    virtual void FocusForCheck(bool onlyIfVisible) = 0;
};

// The dialog (or tab page) that holds checked controls.
class ICheckWindow
{
public:
    virtual ~ICheckWindow() = default;
    // The markable control with that id, or null.
    virtual ICheckMarkable* FindMarkable(int ctrlId) = 0;
    // Moves the focus to the control when it is visible and enabled.
    virtual void GoToCtrl(int ctrlId) = 0;
    // Makes the cell the grid's current cell; false when the control is no grid.
    virtual bool SetGridCurrentCell(int /*ctrlId*/, int /*row*/, int /*column*/) { return false; }
};

// The markable control bound to a connector, or null.
ICheckMarkable* GetConnectorMarkable(CPCtrlConnector* connector);

class CErrorWarningHandler
{
public:
    CErrorWarningHandler() = default;
    CErrorWarningHandler(const CErrorWarningHandler&) = delete;
    CErrorWarningHandler& operator=(const CErrorWarningHandler&) = delete;
    virtual ~CErrorWarningHandler();

    // ---- what the owner supplies ------------------------------------------------
    virtual ICheckWindow* GetSubWindow(int /*windowIndex*/) { return nullptr; }
    virtual ICheckWindow* GetDialog() { return m_dialog; }
    virtual void SetDialog(ICheckWindow* dialog) { m_dialog = dialog; }
    virtual void GoToFirstCheck(const CDlgCheck& check);
    virtual void OnContinueAnyway() {}
    virtual void OnCtrlCheckAdded(const CCheckPagePath& /*path*/, int /*windowIndex*/, int /*controlId*/,
                                  const std::string& /*text*/)
    {
    }
    virtual void UnmarkWindowCtrl(const CCheckPagePath& path, int windowIndex, int controlId);
    virtual ICheckWindow* ActivateCheckWindow(ICheckWindow* dialog, const CDlgCheck& check);
    // Whether warnings mark their controls; false: they are only shown.
    virtual bool MarkWarnings() { return false; }

    // ---- core ------------------------------------------------------------------------
    // Adds the check unless an equal one is present; true when added.
    // row/column -1 and no cells: not on cells.
    bool AddCheck(const CCheckPagePath& path, int windowIndex, int kind, const std::string& text,
                  CPCtrlConnector* connector, int controlId, int row, int column, const CheckCellPosList* cells,
                  const ICheckPayload* payload);
    bool AddWindowCheck(int windowIndex, int kind, const std::string& text, int controlId, int row, int column,
                        const CheckCellPosList* cells);
    // Removes all checks; with `unmark` their controls lose their marks.
    void ClearChecks(bool unmark);
    void ClearChecksAndMarks() { ClearChecks(true); }
    void ClearChecksOnly() { ClearChecks(false); }
    // Shows the checks; true: go on. With errorsBlock an error cannot be passed.
    bool ShowChecks(bool errorsBlock, bool okOnly);
    void GoToCheck(ICheckWindow* window, const CDlgCheck& check);

    // The text of the first error (warning) on that control and cell; empty when none.
    bool GetErrorTextAt(int controlId, int row, int column, std::string& text) const;
    bool GetWarningTextAt(int controlId, int row, int column, std::string& text) const;
    std::string GetErrorTextAt(int controlId, int row, int column) const;
    std::string GetWarningTextAt(int controlId, int row, int column) const;
    bool HasNoChecks() const { return m_checks.empty(); }
    const std::vector<std::unique_ptr<CDlgCheck>>& GetChecks() const { return m_checks; }

    // ---- the add family -------------------------------------------------------------
    bool AddPathCheck(const CCheckPagePath& path, int windowIndex, int kind, const std::string& text,
                      CPCtrlConnector* connector, int controlId);
    void AddConnectorError(const CCheckPagePath& path, CPCtrlConnector* connector, const std::string& text,
                           const ICheckPayload* payload = nullptr);
    void AddConnectorError(const CCheckPagePath& path, CPCtrlConnector* connector, int textId, int textId2 = 0,
                           const ICheckPayload* payload = nullptr);
    void AddConnectorWarning(const CCheckPagePath& path, CPCtrlConnector* connector, const std::string& text,
                             const ICheckPayload* payload = nullptr);
    void AddConnectorWarningIn(const CCheckPagePath& path, int windowIndex, CPCtrlConnector* connector,
                               const std::string& text);
    bool AddPathCtrlError(const CCheckPagePath& path, int windowIndex, int controlId, const std::string& text);
    bool AddPathCtrlWarning(const CCheckPagePath& path, int windowIndex, int controlId, const std::string& text);
    bool AddPathCellError(const CCheckPagePath& path, int controlId, int row, int column, const std::string& text);
    bool AddPathCellWarning(const CCheckPagePath& path, int controlId, int row, int column,
                            const std::string& text);
    bool AddCtrlCheck(int controlId, const std::string& text);
    bool AddCtrlCheck(int controlId, int textId) { return AddCtrlCheck(controlId, LoadText(textId)); }
    void AddCtrlWarning(int controlId, const std::string& text);
    void AddCtrlWarning(int controlId, int textId) { AddCtrlWarning(controlId, LoadText(textId)); }
    void AddEmptyTransactionError();
    bool AddCellError(int controlId, int row, int column, const std::string& text);
    bool AddCellWarning(int controlId, int row, int column, const std::string& text);
    void AddCellsError(int controlId, const CheckCellPosList& cells, const std::string& text);
    void AddWindowCtrlError(int windowIndex, int controlId, const std::string& text);
    void AddWindowCtrlWarning(int windowIndex, int controlId, const std::string& text);
    bool AddWindowCellError(int windowIndex, int controlId, int row, int column, const std::string& text);
    bool AddWindowCellWarning(int windowIndex, int controlId, int row, int column, const std::string& text);
    void AddPageError(const CCheckPagePath& path, const std::string& text, const ICheckPayload* payload = nullptr);
    void AddPageWarning(const CCheckPagePath& path, const std::string& text, const ICheckPayload* payload = nullptr);
    bool AddNote(const std::string& text);

    // The texts of the box: numbered when more than one, blank lines between.
    struct SCheckText
    {
        std::string text; // "" cancel without a box; "#" nothing to show
        bool hasErrors = false;
        bool notesOnly = true;
    };
    SCheckText BuildCheckText() const;

    // Shown above the list when not empty.
    std::string headerText;

private:
    static std::string LoadText(int id);
    void MarkTarget(ICheckWindow* window, int controlId, const std::string& text);
    void MarkConnector(CPCtrlConnector* connector, const std::string& text);
    bool AddPageCheck(const CCheckPagePath& path, int kind, const std::string& text, const ICheckPayload* payload);

    std::vector<std::unique_ptr<CDlgCheck>> m_checks;
    ICheckWindow* m_dialog = nullptr; // not owned
    // Per handler: a ClearChecks reached from inside this handler's own
    // unmarking does nothing; other handlers are not blocked.
    bool m_clearing = false;
};

// The text that cancels without a box.
inline constexpr const char* kCancelCheckText = "Välj avbryt!";
