/*
 * Holds the one version check the program asks and turns its answer into a yes or no for digital
 * filing. Until a check is installed, a default object answers NotChecked, so callers get a usable
 * reference either way. DigitalFilingMayBeChosen refuses on NotAccepted, leaves CallFailed to the
 * user and lets the other two answers through.
 */
#include "online/template_version_check.h"

#include "online/service_login.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"

namespace
{
class CNotChecked : public ITemplateVersionCheck
{
public:
    ETemplateAcceptance CheckDigitalTemplateVersion(int, bool) override { return ETemplateAcceptance::NotChecked; }
};

std::unique_ptr<ITemplateVersionCheck>& Installed()
{
    static std::unique_ptr<ITemplateVersionCheck> check;
    return check;
}
} // namespace

ITemplateVersionCheck& GetTemplateVersionCheck()
{
    static CNotChecked notChecked;
    return Installed() ? *Installed() : notChecked;
}

void SetTemplateVersionCheck(std::unique_ptr<ITemplateVersionCheck> check)
{
    // The former check is destroyed here, so a reference got from GetTemplateVersionCheck must not
    // be kept across this call.
    Installed() = std::move(check);
}

bool AskContinueAfterVersionCheckFailure(bool silent)
{
    if (silent)
        return true;
    // Only the result 1, the first label "&Ja", counts as yes; everything else is taken as no.
    const bool yes = PMessageBoxQuestion("Anropet till Larnexs server misslyckades.\r\n\r\nFör att lämna in digitalt så "
                                         "måste man ha en fungerade uppkoppling mot Larnexs server.\r\n\r\nVill du "
                                         "ändå ändra till digital inlämning?",
                                         std::string("&Ja;&Nej"), 1, 2) == 1;
    WriteAppLog(std::string("CheckTamrellVersion: LetUserDecideAfterCheckTamrellVersionFailed: ") +
                (yes ? "Yes" : "No"));
    return yes;
}

bool DigitalFilingMayBeChosen(int version, bool tellNotSetUp)
{
    // Asked with silent false, since the user is standing at the choice and can answer a question.
    switch (GetTemplateVersionCheck().CheckDigitalTemplateVersion(version, false))
    {
    case ETemplateAcceptance::NotAccepted:
        ShowWarningBox("Bolagsverket tar inte längre emot årsredovisningar med den här mallversionen digitalt. "
                       "Uppdatera mallen och försök igen.");
        return false;
    case ETemplateAcceptance::CallFailed:
        return AskContinueAfterVersionCheckFailure(false);
    case ETemplateAcceptance::NotChecked:
        // Nothing could be asked: the services have no address. The choice
        // goes on, and the user knows that filing waits for the address.
        if (tellNotSetUp)
            ShowInfoBox(ServicesNotSetUpText());
        break;
    case ETemplateAcceptance::Accepted:
        break;
    }
    return true;
}
