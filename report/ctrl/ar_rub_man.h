#pragma once

#include <memory>
#include <string>
#include <vector>

#include "report/model/report_rub.h"

class CReportCtrl;

// One node of the report editor's structure tree.
struct CArTreeItem
{
    enum EKind
    {
        kRoot,    // the report itself
        kHeading,
        kEnd,     // after the last node
        kOther,
    };
    EKind kind = kOther;
    int level = 0;
    CReportRub* heading = nullptr;
};

// One entry of the place list: its text and the tree node it stands for.
struct CArPlaceEntry
{
    std::string text;
    int node = -1;
};

// The editing of one heading in the structure tree: a working heading that
// the document dialog changes, its place and the place chosen for it. The
// tree is handed over by index of its nodes in tree order.
class CArRubMan
{
public:
    CArRubMan();
    virtual ~CArRubMan() = default;

    void SetTree(const std::vector<CArTreeItem>* tree) { m_tree = tree; }
    void SetController(CReportCtrl* ctrl) { m_ctrl = ctrl; }
    void SetCurrentItem(int node) { m_current = node; }

    void Reset();
    void SetSource(bool newHeading);
    const std::string& GetName() const { return m_working->GetName(); }
    bool SetName(const std::string& text);
    int SetText(const std::string& text);
    int SetDocumentId(const std::string& text);
    void SetNoteFlag(int value);
    void SetPageBreak(int value);
    void SetShowPageHeader(int value);
    void SetShowPageNumber(int value);
    void SetRestartPageNumbering(int value);
    int AddNoteReference(int rowId);
    int RemoveNoteReference(int rowId);
    bool IsNameAvailable(const std::string& text) const;
    bool CanMoveTo(int node) const;
    int SetTargetParent(int node);
    bool HasDocumentId() const { return !m_working->GetDocId().empty(); }
    void EnsureDocumentId();
    void ApplyToHeading(CReportRub& target);
    // The entries of the place list ("Årsredovisning" for the report) and the
    // entry of `selected` (-1 none).
    std::vector<CArPlaceEntry> FillPlaceCombo(int selected, int& selectedEntry) const;

    CReportRub& GetWorkingHeading() { return *m_working; }
    int GetTargetParent() const { return m_targetParent; }
    int GetStartingParent() const { return m_startingParent; }
    bool IsChanged() const { return m_changed; }
    bool IsNew() const { return m_new; }

private:
    int ParentOf(int node) const;
    const CArTreeItem* Node(int node) const;

    const std::vector<CArTreeItem>* m_tree = nullptr;
    int m_current = -1;
    int m_targetParent = -1;
    int m_startingParent = -1;
    CReportCtrl* m_ctrl = nullptr;
    bool m_new = false;
    bool m_changed = false;
    std::unique_ptr<CReportRub> m_working;
};
