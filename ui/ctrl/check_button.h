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

    // Takes over the dialog's check box `id`: a plain box is replaced by a
    // library box in its place (sizer, tab order, caption, font, tooltip,
    // enabled and shown state); one that is a library box already is used
    // as it is. Either talks to `dialog`. Null when `id` is no check box.
    static CPCheckButton* TakeOver(wxWindow* dialog, int id);

protected:
    void ShowCheck(int state) override;

private:
    void OnCheckBox(wxCommandEvent& event);
};

// A radio group bound as one value: one wx radio button per member.
class CPRadio : public CPRadioGroupModel
{
public:
    CPRadio() = default;
    ~CPRadio() override;

    // Takes over the buttons with the ids (ended by -1), values parallel or null.
    bool SubclassGroup(wxWindow* dialog, const int* ids, const int* values);
    // A group that deletes itself when its first button is destroyed; null
    // when a button is missing or is no radio button.
    static CPRadio* CreateOwned(wxWindow* dialog, const std::vector<int>& ids, const std::vector<int>& values);

protected:
    void ShowChecked(int id, bool checked) override;

private:
    void OnRadio(wxCommandEvent& event);
    // The buttons no longer report to this group.
    void Release();

    wxWindow* m_dialog = nullptr;
    std::vector<int> m_ids;
};
