#pragma once

#include <memory>
#include <string>

#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_hanterare.h"

// The closing-transactions page and its transaction dialog apart from the
// windows: the list or one transaction, the working copy that edits happen
// on, and the edit state (bits 1 shown and unchanged, 2 new, 4 changed, 8 and
// 16 edited).
class CTransPageModel
{
public:
    enum EEditState
    {
        kShown = 1,
        kNew = 2,
        kChanged = 4,
        kEditedNew = 8,
        kEdited = 16,
    };
    enum ECheck
    {
        kCheckOk,
        kCheckUnbalanced, // a warning: the user may go on
        kCheckEmpty,      // an error: never saved
    };

    // `separateSeries`: transactions not to be booked have a series of their own.
    CTransPageModel(CTransHanterare& store, bool separateSeries);

    bool IsListMode() const { return m_listMode; }
    void SetListMode(bool list) { m_listMode = list; }
    int GetCurrentIndex() const { return m_current; }
    int GetEditState() const { return m_editState; }
    bool HasSomethingToSave() const { return (m_editState & (kNew | kChanged | kEditedNew | kEdited)) != 0; }
    bool IsUndoEnabled() const { return HasSomethingToSave() && m_editState != kNew; }
    CTrans& Working() { return *m_working; }

    // Shows the transaction at a display index in the working copy.
    void ShowTrans(int displayIndex);
    // A new transaction in the series to be booked (nothing while a new one
    // is still untouched); it is in the store from now on.
    CTrans* NewTrans();
    // The user changed the working copy.
    void MarkEdited();
    // The state radio group: moves the working copy between the series and
    // keeps the export date in step (today for "exported", empty otherwise).
    void ChangeState(int state);
    // The checks before saving, with the sums over every row.
    ECheck Check(CTransSums* sums = nullptr) const;
    // Saves the working copy into the stored transaction (after the checks
    // were passed). False when there was nothing to save or it is empty.
    bool Save();
    // Drops the changes: a new transaction leaves the store again.
    void Undo();
    // Removes the current transaction; false when nothing was removed.
    bool Delete(bool ask);
    // Finds a closing transaction by its signed number; refused (false) while
    // another transaction is being edited.
    bool GoToSignedNumber(int signedNumber);

private:
    void HoldIndex();

    CTransHanterare& m_store;
    bool m_separateSeries;
    bool m_listMode = true;
    int m_current = 0;
    int m_editState = kShown;
    std::unique_ptr<CTrans> m_working;
};
