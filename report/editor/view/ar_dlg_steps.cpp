// The annual-report dialog's list steps and its description window.

#include "report/editor/view/ar_tree_list_box.h"

#include "report/editor/doc_list_steps.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_help_dlg.h"

bool CArDlg::IsListStepCommand(int id)
{
    // The range test works only while kCmdFirst is the lowest and kCmdLast the highest of the step
    // ids; the description command is tested by itself.
    return (id >= doc_list::kCmdFirst && id <= doc_list::kCmdLast) || id == kCmdDescription;
}

bool CArDlg::IsListStepEnabled(int command) const
{
    if (command == kCmdDescription)
        return true;
    return doc_list::IsStepEnabled(command, static_cast<int>(m_lines.size()), m_selected);
}

bool CArDlg::RunListStep(int command)
{
    if (command == kCmdDescription)
    {
        // The text is handed over first, so that a window opened by the next call already finds
        // the current description waiting.
        UpdateDescription();
        CARHelpDlg::ShowWindow();
        return true;
    }
    const int target = doc_list::StepTarget(command, static_cast<int>(m_lines.size()), m_selected);
    // A negative target means there is no line to go to: focus and selection then stay as they
    // are.
    if (target < 0)
        return false;
    if (m_tree->IsShownOnScreen() && m_tree->IsEnabled())
        m_tree->SetFocus();
    return SelectLine(target);
}

void CArDlg::BindListSteps()
{
    for (int command : {doc_list::kCmdFirst, doc_list::kCmdPrevious, doc_list::kCmdNext, doc_list::kCmdLast,
                        static_cast<int>(kCmdDescription)})
    {
        // Each handler keeps its own copy of the command, because the loop variable is gone by the
        // time an event arrives.
        Bind(wxEVT_MENU, [this, command](wxCommandEvent&) { RunListStep(command); }, command);
        Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) { event.Enable(IsListStepEnabled(command)); },
             command);
    }
}

void CArDlg::UpdateDescription() { CARHelpDlg::SetDescription(doc_list::DescriptionText(m_lines, m_selected)); }
