#pragma once

#include <functional>
#include <string>

class wxWindow;

// What the change-text dialog of a digitally filed report works on: the
// element's name, whether the text may only be looked at, the template's
// text and the report's own one, the right to change (the lock question)
// and the store of a changed text.
struct SReportChangeText
{
    std::string elementName;
    bool readOnly = false;
    std::string standardText;
    std::string ownText;
    std::function<bool()> beginChange;
    std::function<void(const std::string& text)> store;
};

// The dialog; true when a changed text was stored. The main frame installs
// the program's "Ändra text" dialog; until then the page says that the
// dialog is not available.
using ReportChangeTextDialog = std::function<bool(wxWindow* parent, SReportChangeText& request)>;
void SetReportChangeTextDialog(ReportChangeTextDialog dialog);
const ReportChangeTextDialog& GetReportChangeTextDialog();
