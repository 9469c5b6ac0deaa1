#pragma once

#include <functional>
#include <string>

#include "report/editor/view/change_text_dlg.h"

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

// The dialog; true when a changed text was stored. Without one installed
// the page says that the dialog is not available.
using ReportChangeTextDialog = std::function<bool(wxWindow* parent, SReportChangeText& request)>;
void SetReportChangeTextDialog(ReportChangeTextDialog dialog);
const ReportChangeTextDialog& GetReportChangeTextDialog();

// The request as the program's "Ändra text" dialog sees its text holder: a
// text only to be looked at never begins a change.
class CReportChangeTextHolder : public IChangeTextHolder
{
public:
    explicit CReportChangeTextHolder(SReportChangeText& request) : m_request(request) {}
    std::string GetOwnText() override { return m_request.ownText; }
    std::string GetStandardText() override { return m_request.standardText; }
    void OnTextChanged() override {}
    void SetOwnText(const std::string& text) override
    {
        if (!m_request.readOnly && m_request.store)
            m_request.store(text);
    }
    bool BeginChange() override
    {
        return !m_request.readOnly && (!m_request.beginChange || m_request.beginChange());
    }

private:
    SReportChangeText& m_request;
};

// Installs the program's dialog (RegisterEditorWork does).
void InstallReportChangeTextDialog();
