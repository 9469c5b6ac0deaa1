#pragma once

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <vector>

#include "ui/ctrl/check_model.h"

// A check box whose every change goes through the library: the host is
// asked first, a refused click leaves the box as it was, a done click is
// reported and written to the bound value.
class CPCheckButton : public wxCheckBox, public CPCheckModel
{
public:
    CPCheckButton(wxWindow* parent, wxWindowID id, const wxString& label, bool threeState = false,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

protected:
    void ShowCheck(int state) override;

private:
    void OnCheckBox(wxCommandEvent& event);
};

// A radio group bound as one value: one wx radio button per member.
class CPRadio : public CPRadioGroupModel
{
public:
    // Takes over the buttons with the ids (ended by -1), values parallel or null.
    bool SubclassGroup(wxWindow* dialog, const int* ids, const int* values);

protected:
    void ShowChecked(int id, bool checked) override;

private:
    void OnRadio(wxCommandEvent& event);

    wxWindow* m_dialog = nullptr;
};
