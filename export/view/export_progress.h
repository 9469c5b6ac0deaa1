#pragma once

#include <string>

#include "util/file/progress.h"

// The progress window of an export: the program's progress dialog on
// template 107 without its cancel button, its status line (1487) starting
// at "Förbereder export ..."; the other windows of the program take no
// input while it is shown. Nothing is shown when the program serves
// automation.
class CExportProgress
{
public:
    explicit CExportProgress(bool show);
    CExportProgress(const CExportProgress&) = delete;
    CExportProgress& operator=(const CExportProgress&) = delete;

    // Sets the status line and lets pending window messages through.
    void SetStatus(const std::string& text);
    // Closes the window before its work is over: another takes over.
    void End();

    static constexpr int kTemplateId = 107;
    static constexpr int kStatusId = 1487;

private:
    CAbortDlg m_dialog;
};
