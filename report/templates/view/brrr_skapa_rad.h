#pragma once

#include <functional>
#include <memory>

#include "ui/frame/base_dialog.h"
#include "report/templates/page/row_edit.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// The row dialog: the type of a new row (or the row being changed), its
// text, the heading it goes under, a heading's base accounts, a new heading's
// sum row and the asset side of a top heading.
class CBrRrSkapaRad : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 143;
    static constexpr int kTypeIds[6] = {1682, 1691, 1696, 9605, 1703, 2864};
    static constexpr int kTextId = 1487;
    static constexpr int kPlacementId = 2075;
    static constexpr int kCreateSumId = 1728;
    static constexpr int kAssetSideId = 2860;
    static constexpr int kIntervalsId = 1950;
    static constexpr int kCreateAccountId = 2742;
    static constexpr int kPrintPropertiesId = 2859;
    static constexpr int kRenameAppendixId = 8044;

    // "Skapa konto": opens the account register's create dialog; true when
    // an account was created. None installed: the button is not shown.
    using CreateAccount = std::function<bool(wxWindow* parent)>;
    static void SetCreateAccount(CreateAccount create);

    CBrRrSkapaRad(CBrRrMallEditor& editor, CBrRrMallNodeInfo* row);

    CBrRrRowEdit& Edit() { return m_edit; }
    // The controls' values as the apply step takes them.
    SRowEditInput Input() const;
    void SetInput(const SRowEditInput& input);
    void OnOK() override;
    // The button's command: an account created ends the dialog with OK and
    // no row (the caller's rebuild places the account).
    void OnCreateAccount();
    // "Utskriftsegenskaper ...": the print format of the row (in create mode
    // of the prototype the new row takes over), after the lock question.
    // True when it was changed.
    bool OnPrintProperties();
    bool PrintPropertiesChanged() const { return m_printChanged; }
    // Also sets `*changed` when the print format is changed (it outlives the
    // dialog).
    void TellPrintChangeTo(bool* changed) { m_printChangeOut = changed; }

protected:
    void CreateControls() override;

private:
    void Refresh();

    CBrRrMallEditor& m_editor;
    CBrRrRowEdit m_edit;
    std::vector<CBrRrMallNodeInfo*> m_placements;
    wxRadioButton* m_types[6] = {};
    wxTextCtrl* m_text = nullptr;
    wxChoice* m_placement = nullptr;
    wxCheckBox* m_createSum = nullptr;
    wxCheckBox* m_assetSide = nullptr;
    wxTextCtrl* m_intervals = nullptr;
    wxCheckBox* m_renameAppendix = nullptr;
    wxWindow* m_renameLabels[2] = {};

public:
    wxCheckBox* GetRenameAppendixBox() const { return m_renameAppendix; }

private:
    wxStaticText* m_intervalsLabel = nullptr;
    wxWindow* m_ok = nullptr;
    wxWindow* m_createAccount = nullptr;
    wxWindow* m_printProperties = nullptr;
    bool m_printChanged = false;
    bool* m_printChangeOut = nullptr;
};

// Create (no row) or change a row on the page: OK rebuilds the account rows
// and records the change.
bool RunRowDialog(wxWindow* parent, CBrRrMallEditor& editor, CBrRrMallNodeInfo* row);
