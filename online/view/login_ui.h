#pragma once

#include <memory>

#include "online/login/login.h"

class IHttpClient;
class wxWindow;

// The login's questions as the program asks them: the login dialog, the
// company dialog and message boxes over `parent` (null: the main frame).
class CDialogLoginUi : public online::ILoginUi
{
public:
    explicit CDialogLoginUi(wxWindow* parent = nullptr) : m_parent(parent) {}
    bool PromptPassword(const std::string& userName, const std::string& homeUrl, std::string& password,
                        bool& remember) override;
    int SelectCompany(const std::vector<std::string>& rows, const std::string& prompt) override;
    bool AskYesNo(const std::string& question) override;
    void Warn(const std::string& message) override;
    void OpenUrl(const std::string& url) override;

private:
    wxWindow* m_parent;
};

// The program's web services, made and read from the settings on first use
// (the service directory is asked then, not at start-up); the login's
// questions go to the dialogs above.
online::CWebServices& ProgramWebServices();
// Forgets them, so that the next use reads the changed settings.
void ResetProgramWebServices();
// The HTTP client the web services above, and the calls of the submission
// and signing services, are made with from now on (the web services made
// so far are forgotten); null gives the program's own, which trusts the
// system's certificates.
void SetProgramWebServicesHttp(std::shared_ptr<IHttpClient> http);
// A client for one call of the submission or signing service: the one set
// above, else the program's own waiting at most `timeoutSeconds`.
std::unique_ptr<IHttpClient> ProgramServiceCallHttp(long timeoutSeconds);
