#pragma once

#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/panel.h>

class CDInt;
class IPrintArParantDlg;

class wxWindow;

// "Välj ..." of the appendix tab: lets the user mark the appendices to print
// in the selection; true when the user confirmed. The program installs it;
// without one the button does nothing.
using AppendixChooser = std::function<bool(wxWindow* parent, IAppendixSelection& selection)>;
void SetAppendixChooser(AppendixChooser chooser);

// The options page of one report of the print centre: its controls bound
// to the fields of the report's option record. A change is stored in its
// field at once; the page's rule then runs (ranges kept in order, dependent
// choices enabled) and the host updates its output buttons.
class CPrintTabPage : public wxPanel
{
public:
    CPrintTabPage(wxWindow* parent, IPrintArParantDlg& host, print_centre::EPrintTab tab);

    print_centre::EPrintTab GetTab() const { return m_tab; }
    // Runs the page's rule for the control (0: the page itself) and shows
    // the fields again.
    void OnValueStored(int controlId);
    void EnableAll(bool enable);
    bool HasControls() const { return !m_bindings.empty(); }

private:
    struct CBinding
    {
        int id;
        CDInt* field;
        int value = -1; // a radio button's value; -1 a check box or an edit
        int kind = 0;   // 0 check box, 1 radio button, 2 number edit
    };
    void Check(wxWindow* parent, int id, int textId, CDInt& field);
    void Radio(wxWindow* parent, int id, int textId, CDInt& field, int value, bool first, const std::string& suffix = {});
    void Edit(wxWindow* parent, int id, int textId, CDInt& from, int toId, CDInt& to);
    void ShowFields();
    void SetEnabled(int id, bool enabled);

    IPrintArParantDlg& m_host;
    print_centre::EPrintTab m_tab;
    std::vector<CBinding> m_bindings;
    std::function<void(int)> m_rule;
    bool m_inRule = false;
    bool m_enabled = false;
};
