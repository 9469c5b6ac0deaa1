#pragma once

#include <functional>
#include <vector>

#include "ui/frame/base_dialog.h"
#include "report/editor/standard_docs.h"

class CArCtrl;
class wxCheckListBox;
class wxTextCtrl;

// "Skapa standarddokument": the template's headings as a check list, those
// in the report checked; "Skapa" marks the newly checked ones on the
// structure tree for the template to add.
class CArSDlg : public CTamrellBaseDialog
{
public:
    static constexpr int kTemplateId = 808;
    static constexpr int kIdSearch = 1050;
    static constexpr int kIdList = 9510;

    // `buildTree`: build the control's structure tree from the report (else
    // the tree the control holds is listed).
    CArSDlg(CArCtrl& ctrl, const CStandardDocContext& context, bool buildTree = true);

    // Create mode: on opening `createReport` lets the closing create the
    // report (it may update the context: report kind, company size); when it
    // answers false the dialog does not open. The lines are then checked by
    // the proposal for a new report instead of by what the report holds.
    void SetCreateMode(std::function<bool(CStandardDocContext&)> createReport)
    {
        m_createReport = std::move(createReport);
    }
    bool IsCreateMode() const { return static_cast<bool>(m_createReport); }

    // The user's check of a line, with the rules; false when refused.
    bool ToggleLine(int index, bool checked);
    // Selects the next line holding the search text; false for none.
    bool SearchNext(bool fromNextLine);
    // "Skapa": false (with the message) while refused.
    bool ConfirmCreate();

    // The chosen audit firm's name, read from the report before the dialog opened.
    const std::string& GetAuditFirmName() const { return m_context.auditFirmName; }
    const std::vector<CStandardDocLine>& GetLines() const { return m_lines; }
    wxCheckListBox* GetList() const { return m_list; }
    wxTextCtrl* GetSearchBox() const { return m_search; }

protected:
    void CreateControls() override;
    bool OnInitDialog() override;

private:
    void ShowChecks();

    CArCtrl& m_ctrl;
    CStandardDocContext m_context;
    bool m_buildTree;
    std::function<bool(CStandardDocContext&)> m_createReport;
    std::vector<CStandardDocLine> m_lines;
    wxTextCtrl* m_search = nullptr;
    wxCheckListBox* m_list = nullptr;
    wxWindow* m_create = nullptr;
    bool m_previousSearchEmpty = true; // the last search was for an empty text
};

// Runs the dialog modally; true after "Skapa". With `createReport` in create mode.
bool RunStandardDocumentsDialog(wxWindow* parent, CArCtrl& ctrl, const CStandardDocContext& context,
                                std::function<bool(CStandardDocContext&)> createReport = {});
