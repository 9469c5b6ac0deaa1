#pragma once

#include "ui/frame/base_dialog.h"

#include <string>

// "Välkommen": the five ways into the program and the user's signature.
// Its end code is the chosen way (kNew, kOpen, kRestore, kReceive,
// kOpenLast) or wxID_CANCEL.
class CWelcomeDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 306;
    static constexpr int kOpen = 1617;
    static constexpr int kNew = 1618;
    static constexpr int kRestore = 8096;
    static constexpr int kReceive = 1909;
    static constexpr int kOpenLast = 8097;
    static constexpr int kSignatureEdit = 2844;
    // The area of the last-saved line.
    static constexpr int kLastSavedArea = 8057;

    CWelcomeDlg();

    // Ends with `choice` once the signature passes.
    void Choose(int choice);
    // The last-saved line: the link text, or the plain text when nothing
    // was saved (link false).
    static std::string LastSavedText(const std::string& company, const std::string& closing, bool& link);

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool IsAreaExpandedByDefault(int areaId) override;

private:
    bool CheckSignatureField();
};
