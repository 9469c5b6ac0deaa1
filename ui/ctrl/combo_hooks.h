#pragma once

#include <string>

#include "ui/ctrl/dialog_combo_model.h"

class CPComboDialogList;
struct CPColumnDef;

// What a drop-down dialog combo asks the window that holds it, each with the
// combo's control id. Dialogs and work views that fill combos implement it;
// the defaults are those of a holder that knows nothing of the combo.
class IComboHooks
{
public:
    virtual ~IComboHooks() = default;

    // Which TAB-separated column of a chosen item goes into the edit; -1 the
    // whole text through FormatComboItemText.
    virtual int GetComboTextColumn(int /*comboId*/) { return 0; }
    // Fills the list for the typed filter (ResetContent, then AddItem).
    virtual void FillComboList(int /*comboId*/, CPComboDialogList* /*list*/, const std::string& /*filter*/,
                               bool /*notTyping*/)
    {
    }
    virtual std::string GetComboColumnTitles(int /*comboId*/) { return {}; }
    // Column definitions ended by alignment -1; null: the combo's own.
    virtual const CPColumnDef* GetComboColumns(int /*comboId*/) { return nullptr; }
    virtual std::string FormatComboItemText(int /*comboId*/, const std::string& itemText)
    {
        return JoinItemColumns(itemText);
    }
    virtual void OnComboNewButton(int /*comboId*/) {}
};
