#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transactions/actions/appendix_action_session.h"
#include "ui/frame/base_dialog.h"
#include "ui/grid/grid_data.h"

class CPGrid;
class CPrintHandler;
class wxTextCtrl;

// What the checklist of one main appendix works on.
struct CAppendixActionTarget
{
    // The closing's appendix actions; they change only on "OK".
    CBilageAtgardHanterare* store = nullptr;
    int blockId = 0;
    // The appendix action template ("BilAtgD.mal") the working copy reads.
    std::string templatePath;
    // The base accounts of the appendix's accounts: the template entries
    // whose intervals hold them belong to the appendix.
    std::vector<int> baseAccounts;
    // The main appendix's note; `setNote` null: no block to write it to.
    std::string note;
    std::function<void(const std::string&)> setNote;
    CActionEditor editor;
    // Editing is allowed (a closing is open and not locked).
    std::function<bool()> mayEdit;
    // After "OK": the closing is changed, the pages refresh.
    std::function<void()> afterAccept;
};

// The grid of one main appendix's actions: its posts and an empty row.
class CAtgardsGridData : public CPGridData
{
public:
    CAtgardsGridData(CAppendixActionSession& session, const CAppendixActionTarget& target)
        : m_session(session), m_target(target)
    {
    }
    int GetRowCount() override { return m_session.GetRowCount(); }
    int GetColCount() override { return kActionColumnCount; }
    void GetCellText(std::string& out, int r, int c) override;
    bool StoreCellText(int r, int c, const std::string& text) override;
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override;
    bool IsCellReadOnly(int, int c) override { return IsActionCellReadOnly(c); }
    int GetCellControl(int r, int c) override;
    void GetCheckValues(int r, int c, std::string& checked, std::string& unchecked, bool& triState) override;
    bool WrapCellText(int, int c) override { return c == kColText || c == kColComment || c == kColReference; }
    GridColor GetCellTextColor(int r, int c) override;
    int GetColumnWidthMode() override { return 2; }
    int GetColumnPercent(int c) override;

private:
    CAppendixActionSession& m_session;
    const CAppendixActionTarget& m_target;
};

class CStandardAtgardsDlg;

// "Åtgärder balans- och resultatkonton": the checklist of one main
// appendix with the appendix's note, on a working copy of the closing's
// appendix actions.
class CAtgardsDlg : public CTamrellBaseDialog
{
public:
    enum : int
    {
        kIdGrid = 1164,
        kIdNote = 1665,
        kIdNoteLabel = 1815,
        kIdMore = 1952,
        kIdRemove = 1667,
        kIdPrint = 1004,
    };

    static constexpr int kTemplateId = 136;

    explicit CAtgardsDlg(CAppendixActionTarget target);
    ~CAtgardsDlg() override;

    // Makes the checklist in the modal container over `parent` and runs it.
    static int Run(wxWindow* parent, CAppendixActionTarget target);
    // Opens the dialog (made in its container) modally; an appendix without
    // actions goes to the picker first, and cancelling it ends everything
    // (wxID_CANCEL).
    int Run();
    // "&Fler ...": the picker; false when it cannot open.
    bool PickMore();
    // "&Ta bort": the action of the current row, after the question.
    bool RemoveCurrent();
    // "&OK": the note and every appendix action back to the closing; the
    // dialog stays while a cell holds a text the grid refused.
    void Accept();
    void OnOK() override { Accept(); }
    std::unique_ptr<CPrintHandler> MakePrintJob() const;

    CAppendixActionSession& GetSession() { return m_session; }
    CPGrid* GetGrid() const { return m_grid; }
    wxTextCtrl* GetNote() const { return m_note; }
    // How a picker runs (tests answer it); default modally in its container.
    void SetPickerRunner(std::function<int(CStandardAtgardsDlg&)> run) { m_runPicker = std::move(run); }

protected:
    void CreateControls() override;

private:
    bool MayEdit() const { return !m_target.mayEdit || m_target.mayEdit(); }

    CAppendixActionTarget m_target;
    CAppendixActionSession m_session;
    CAtgardsGridData m_data;
    CPGrid* m_grid = nullptr;
    wxTextCtrl* m_note = nullptr;
    std::function<int(CStandardAtgardsDlg&)> m_runPicker;
};

// "Standardåtgärder balans- och resultatkonton": the standard appendix
// actions of the template that belong to the appendix; ticked ones join the
// list on "OK".
class CStandardAtgardsDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 142;

    explicit CStandardAtgardsDlg(CAppendixActionSession& session);
    ~CStandardAtgardsDlg() override;

    CPGrid* GetGrid() const { return m_grid; }
    // A tick ("1") or its removal in a row.
    bool Tick(int row, const std::string& text);
    void TakeChosen();
    // "OK": the ticked ones join the list.
    void OnOK() override;

protected:
    void CreateControls() override;

private:
    class CPickerData;
    CAppendixActionSession& m_session;
    std::unique_ptr<CPickerData> m_data;
    CPGrid* m_grid = nullptr;
};

// The message when the appendix has no accounts whose actions could be picked.
inline constexpr char kNoAppendixActionsText[] =
    "Det är inte möjligt att välja åtgärder för huvudbilagan då det inte finns några konton kopplade till bilagan.";
