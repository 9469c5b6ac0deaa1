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
