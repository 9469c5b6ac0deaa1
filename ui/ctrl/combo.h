#pragma once

#include <wx/combobox.h>

#include "ui/ctrl/combo_model.h"

// The library's combo box: keyed items, the kept text, completion of typed
// text, and the host asked before input.
class CPCombo : public wxComboBox, public CPComboModel
{
public:
    CPCombo(wxWindow* parent, wxWindowID id, bool editable = true, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);

protected:
    void ShowText(const std::string& text) override;
    void ShowSelection(int index) override;
    void SelectEditText(int from, int to) override;
    void OnItemsChanged() override;

private:
    void OnText(wxCommandEvent& event);
    void OnSelect(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    bool m_updating = false;
};
