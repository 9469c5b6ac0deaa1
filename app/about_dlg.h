#pragma once

#include <string>

#include "ui/frame/base_dialog.h"

class wxStaticText;

// The program's About box: title, version with its build date, the years of
// publication, the terms of use and the way to the system information.
class CAboutDlg : public CBaseDialog
{
public:
    static constexpr int kIdVersion = 2590;
    static constexpr int kIdYears = 1908;
    static constexpr int kIdTermsOfUse = 2738;
    static constexpr int kIdSystemInfo = 8126;

    static constexpr int kTemplateId = 100;

    CAboutDlg();
    // Shows the box modally over `parent`.
    static int Run(wxWindow* parent);

    // The document of the terms of use, in the program's folder.
    static std::string GetTermsOfUsePath();

protected:
    void CreateControls() override;

private:
    void OnTermsOfUse(wxCommandEvent& event);
    void OnSystemInfo(wxCommandEvent& event);
};
