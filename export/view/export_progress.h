#pragma once

#include <memory>
#include <string>

class wxDialog;
class wxStaticText;
class wxWindowDisabler;

// The progress window of an export (107): "Larnex Tamrell" with one
// centred status line (1487, "Vänta ..."), no cancel button; the other
// windows of the program take no input while it is shown. Nothing is shown
// when the program serves automation.
class CExportProgress
{
public:
    explicit CExportProgress(bool show);
    ~CExportProgress();
    CExportProgress(const CExportProgress&) = delete;
    CExportProgress& operator=(const CExportProgress&) = delete;

    // Sets the status line and lets the window repaint.
    void SetStatus(const std::string& text);
    wxDialog* GetWindow() const { return m_dialog; }

private:
    wxDialog* m_dialog = nullptr;
    wxStaticText* m_status = nullptr;
    std::unique_ptr<wxWindowDisabler> m_disabler;
};
