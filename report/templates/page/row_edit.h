#pragma once

#include <memory>
#include <string>
#include <vector>

class CBrRrMallEditor;
class CBrRrMallNodeInfo;

// What the row dialog creates or changes a template row into.
enum ERowEditType
{
    kRowHeading,
    kRowAccount,
    kRowSum,
    kRowRule,
    kRowEmpty,
    kRowPageBreak,
    kRowNone
};

struct SRowEditInput
{
    ERowEditType type = kRowNone;
    std::string text;
    CBrRrMallNodeInfo* placement = nullptr; // the heading the row goes under
    std::string intervals;                  // a heading's base accounts
    bool createSum = false;                 // a new heading gets a sum row
    bool assetSide = false;                 // a top heading starts the asset side
    bool renameAppendix = false;            // a changed heading's appendix takes its text
};

// Creates a row (no row given) or changes one on the page's template. Every
// check runs before the list changes: a refused OK leaves no row behind.
class CBrRrRowEdit
{
public:
    CBrRrRowEdit(CBrRrMallEditor& editor, CBrRrMallNodeInfo* row);

    bool IsCreate() const { return m_row == nullptr; }
    CBrRrMallNodeInfo* Row() const { return m_row; }
    // The type, text, placement and intervals the dialog opens with.
    SRowEditInput Initial() const;
    // The headings a row may be placed under, in list order.
    std::vector<CBrRrMallNodeInfo*> PlacementRows() const;
    // The print format the new row takes over (edited before OK).
    CBrRrMallNodeInfo& Prototype() { return *m_prototype; }

    // OK: the questions and checks, then the change; false keeps the dialog
    // open (the user was told why).
    bool Apply(const SRowEditInput& input);

private:
    bool CheckDuplicateBaseAccounts(const std::string& intervals, int ownId);

    CBrRrMallEditor& m_editor;
    CBrRrMallNodeInfo* m_row;
    CBrRrMallNodeInfo* m_parentAtOpening = nullptr;
    std::unique_ptr<CBrRrMallNodeInfo> m_prototype;
};
