#pragma once

#include <functional>
#include <string>
#include <vector>

#include "report/ctrl/ar_rub_man.h"
#include "report/editor/ar_doc_tree.h"
#include "report/editor/ar_s_tree.h"
#include "report/editor/rep_not_man.h"

class CRepDiffDoc;
class CReportAlt;
class CReportCtrl;
class CReportDoc;
class CRepTabell;
class CRepText;

// One column of a document's table as the document dialog edits it.
struct CArPartColumn
{
    std::string heading;
    std::string period;
    unsigned type = 0;
    unsigned width = 0; // per cent of the table width
    bool operator==(const CArPartColumn&) const = default;
};

// The composition of the current alternative: text before the table, the
// table, text after it, as found and as wanted by the document dialog.
struct CArPartsBuffer
{
    bool wantedTextBefore = false, wantedTable = false, wantedTextAfter = false;
    bool wantedHeadingLine = false;
    bool presentTextBefore = false, presentTable = false, presentTextAfter = false;
    bool presentHeadingLine = false;
    std::vector<CArPartColumn> columns;
    bool changed = false;
    CArRubMan* headingManager = nullptr;
};

// The editor's structure control over the data document: the document
// nodes, the selected one, its current alternative and the note numbers,
// and the structural changes of the report. Reading never changes the
// report; a template alternative becomes the heading's own only when it is
// about to be changed.
class CArCtrl
{
public:
    void Attach(CReportDoc* dataDoc);
    // Takes the data document from the report controller, which also builds
    // the template structure and applies the chosen headings.
    void Attach(CReportCtrl* reportCtrl);
    // Called after every change the dialog has to show.
    void SetRefreshListener(std::function<void()> listener) { m_refresh = std::move(listener); }
    // Walks the document again (after headings were added, moved or removed).
    void RefreshDocumentNodes();
    bool HasDataDoc() const { return m_doc != nullptr; }
    // The report controller given to Attach, null for a bare document.
    CReportCtrl* GetReportCtrl() const { return m_reportCtrl; }

    // ---- nodes and selection (node -1 is the report itself) -------------
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    const CArTreeLine* GetNode(int i) const { return i >= 0 && i < GetNodeCount() ? &m_nodes[i] : nullptr; }
    // False for an index outside the nodes; nothing happens for the selected
    // node unless forced.
    bool SelectNode(int index, bool force = false);
    int GetSelectedNode() const { return m_selected; }
    bool IsHeadingSelected() const { return GetSelectedHeading() != nullptr; }
    int GetSelectedLevel() const;
    CReportRub* GetSelectedHeading() const;
    CReportRub* GetTopLevelHeading() const;
    std::string GetHeadingText(bool swedish) const;
    bool SetHeadingText(const std::string& text, bool swedish);
    // The first help text of the selected heading or, upwards, of its parents.
    std::string GetNearestHelpText() const;

    // ---- the alternative list of the selected heading -------------------
    // One entry per template alternative, then the heading's own one when it
    // has an active alternative.
    int GetAlternativeEntryCount() const;
    bool IsValidAlternativeEntry(int i) const { return i >= 0 && i < GetAlternativeEntryCount(); }
    int GetOwnEntryIndex() const;
    std::string GetAlternativeEntryTitle(int i) const;
    std::string GetAlternativeEntryCondition(int i) const;
    bool IsK2Entry(int i) const;
    bool IsK3Entry(int i) const;
    void SelectAlternative(int index, bool byUser);
    bool HasSavedAlt() const;
    bool DeleteSavedAlt();

    // ---- the current alternative and its parts --------------------------
    // The alternative shown: a template alternative (read-only) or the
    // heading's own.
    const CReportAlt* GetCurrentAlt() const { return m_current; }
    bool IsCurrentAltOwn() const;
    bool IsCurrentAltModified() const;
    std::string GetCurrentAltTitle() const;
    // The alternative to change: a template alternative is first copied to
    // be the heading's own.
    CReportAlt* MakeCurrentAltOwn();
    int GetPartCount() const;
    // 0 table, 1 text, -1 none.
    int GetPartKind(int part) const;
    CRepTabell* GetTablePart(int part) const;
    const CRepText* GetTextPart(int part) const;
    std::string GetPartText(int part, bool swedish) const;
    bool SetPartText(int part, const std::string& text, bool swedish);

    // Table part operations; false or empty for a part that is no table or
    // an index outside it. Changes make the alternative the heading's own.
    std::string GetCellText(int part, int row, int column, bool swedish) const;
    bool SetCellText(int part, int row, int column, const std::string& text, bool swedish);
    bool SetColumnHeading(int part, int column, const std::string& text, bool swedish);
    bool SetColumnType(int part, int column, int type);
    bool SetColumnWidth(int part, int column, int width);
    int GetColumnWidthSum(int part) const;
    bool DeleteTableRow(int part, int row);
    bool InsertTableRow(int part, int row);
    bool AppendTableRow(int part);
    // The selected heading's table-empty flag: set when the current
    // alternative has no table, or no cell of its first table holds a text.
    void UpdateTableEmptyFlag();

    // ---- composition of the current alternative ------------------------
    const CArPartsBuffer& LoadDocParts(CArRubMan* headingManager, bool resetOnly);
    CArPartsBuffer& GetDocParts() { return m_parts; }
    // The texts before the first table, that table and the texts after it,
    // as found; storing changes only the places the dialog changed, where
    // they lie, and leaves every other part as it is.
    void StoreDocParts();

    // ---- structural changes ---------------------------------------------
    // The node list as the heading manager sees it: the report at 0, the
    // nodes one place further on.
    const std::vector<CArTreeItem>& GetManagerTree() const { return m_items; }
    void PrepareHeadingManager(CArRubMan& manager);
    // After the document dialog was confirmed: a new own document or the
    // changed selected heading, moved under its new parent; null when none.
    CReportRub* ApplyHeadingEdit(CArRubMan& manager);
    bool RemoveHeading(int node);
    // The node selected afterwards.
    int DeleteCurrentDocument();
    int MoveDocumentDown();
    int MoveDocumentUp();

    // ---- template structure ---------------------------------------------
    CArSTree& BuildStructureTree(CRepDiffDoc& comparison, int regime);
    CArSTree& BuildStructureTree();
    CArSTree& GetStructureTree() { return m_structure; }
    // Adds the chosen template headings to the data document; false when
    // nothing was chosen.
    bool ApplyChosenStructure();

    // The notes are numbered afresh at every request.
    std::string GetNoteNumbersText(int rowId);

private:
    CReportRub* ParentHeadingOf(int node) const;
    CRepTabell* OwnTable(int part);
    int MaxOwnDocumentNumber() const;
    void Refresh();
    CReportDoc* m_doc = nullptr;
    CReportCtrl* m_reportCtrl = nullptr;
    std::vector<CArTreeLine> m_nodes;
    std::vector<CArTreeItem> m_items;
    int m_selected = -1;
    CReportAlt* m_current = nullptr;
    CArPartsBuffer m_parts;
    CArSTree m_structure;
    CRepNotMan m_notes;
    std::function<void()> m_refresh;
};
