#pragma once

#include <string>

#include "transactions/actions/action_grid.h"

// The checklist of one main appendix as its dialog edits it: a working copy
// of every appendix action of the closing, so that nothing reaches the
// closing until the dialog is accepted.
class CAppendixActionSession
{
public:
    // `templatePath` is read into the working copy (a fresh template).
    CAppendixActionSession(const CBilageAtgardHanterare& closingStore, int blockId, const std::string& templatePath);

    CBilageAtgardHanterare& Working() { return m_working; }
    int GetBlockId() const { return m_blockId; }
    // The main appendix's base accounts give their template entries its id.
    void AssignAccount(int baseAccount) { m_working.AssignAppendixToTemplates(baseAccount, m_blockId); }
    // Rows of the grid: the appendix's actions and an empty row.
    int GetRowCount() const { return m_working.CountPostsForAppendix(m_blockId) + 1; }
    // Whether the picker can offer anything (template entries for the appendix).
    bool CanPick() const { return m_working.CountTemplatesForAppendix(m_blockId) > 0; }
    // The first opening goes straight to the picker.
    bool HasNoActions() const { return !m_working.HasPostsForAppendix(m_blockId); }
    // Removes the action in a row; false for the empty row.
    bool RemoveRow(int row) { return m_working.RemovePostForAppendix(m_blockId, row); }
    // Every appendix action of the closing replaced by the working copy's.
    void Accept(CBilageAtgardHanterare& closingStore) const { closingStore.CopyPostsFrom(m_working); }

private:
    CBilageAtgardHanterare m_working;
    int m_blockId;
};
