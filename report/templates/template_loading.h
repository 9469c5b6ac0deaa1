#pragma once

#include <string>

#include "closing/closing_hooks.h"
#include "report/templates/brrr_tree_node_ptr_list.h"

// Fills the global template lists: from the closing's "Br.bin" and "Rr.bin",
// from the default templates, or from a combined file at `path`. A file that
// cannot be read leaves its list empty. An import (a path given) is read
// aside: when a section asked for is missing, cut short or empty, the user
// is told, the lists and rounding rows stay as they were and the answer is
// 0; otherwise 1.
int LoadBrRrTemplates(bool useDefaults, bool loadBr, bool loadRr, const std::string& path = std::string());
// What keeps the template file at `path` from being used (missing, damaged,
// cut short, without rows), named as `shownName`; empty for a whole file. A
// combined file must hold both sections. Nothing in use changes.
std::string TemplateFileProblem(const std::string& path, const std::string& shownName, bool combined);
// Whether a single template's file name is the balance sheet's ("br...",
// "k2hbbr...") rather than the income statement's ("rr...").
bool BalanceSheetTemplateName(const std::string& name);
// The default template path of the balance sheet or income statement.
std::string DefaultTemplatePath(bool balanceSheet);
// The ids that occur more than once ("5, 5, 7" for 5, 5, 5, 7, 7); shown
// to the user when not empty.
std::string FindDuplicateRowIds(const CBrRrTreeNodePtrList& list);
void CheckDuplicateRowIds(const CBrRrTreeNodePtrList& list, const std::string& name);
// Deletes the account rows of the list and builds them again from the
// account register: under the first heading whose intervals hold the base
// account (and the credit base account, for credit balances).
void RebuildAccountRows(CBrRrTreeNodePtrList& list);
void AddAccountRow(CBrRrTreeNodePtrList& list, CBrRrMallNodeInfo& heading, int account, int signCondition);
void RemoveAccountRows(CBrRrTreeNodePtrList& list);

// "Br.bin" or "Rr.bin" in the closing's bin folder, saved with the closing's
// other side files. A missing or damaged file is reported and the default
// template offered; declining fails the open, so a half-read template is
// never saved over the file.
class CBrRrSideFile : public IClosingSideFile
{
public:
    explicit CBrRrSideFile(bool balanceSheet) : m_balanceSheet(balanceSheet) {}
    std::string GetFileName() const override { return m_balanceSheet ? "Br.bin" : "Rr.bin"; }
    void Clear() override;
    bool Write(CPCacheFile& file) override;
    bool Load(const std::string& path, int fileVersion) override;

private:
    bool m_balanceSheet;
};

// The two template side files of the program's closing, put into the first
// free side-file slots of its hooks (once); false when no slot is free.
bool InstallBrRrSideFiles(CClosingHooks& hooks);

// ---- Carrying a closing's own rows into templates loaded anew ---------------
// The program's two template lists as a closing left them, and the default
// templates they were made from (by the state's default names), taken before
// other templates are loaded over them.
struct CEarlierTemplates
{
    CBrRrTreeNodePtrList rows[2];     // balance sheet, income statement
    CBrRrTreeNodePtrList defaults[2]; // empty when the default could not be read
};
void TakeEarlierTemplates(CEarlierTemplates& earlier);
// The row of `list` that stands for `row`: the one with its element name,
// or, for a row without one, the row of the same id and kind that has no
// element name either; null when there is none.
CBrRrMallNodeInfo* FindCounterpartRow(const CBrRrTreeNodePtrList& list, const CBrRrMallNodeInfo& row);
// What the user changed in `earlier` (its texts and a heading's account
// intervals that differ from `earlierDefaults`) goes into the counterpart
// rows of `loaded`; a row the default does not hold is left alone, since
// nothing tells whether the user changed it. Answers how many rows of
// `loaded` changed.
int CarryOwnTemplateRows(CBrRrTreeNodePtrList& loaded, const CBrRrTreeNodePtrList& earlier,
                         const CBrRrTreeNodePtrList& earlierDefaults);
// CarryOwnTemplateRows into both program lists; their account rows are
// built again and the closing told (as a load tells it) when any changed.
int CarryEarlierTemplates(const CEarlierTemplates& earlier);
