/*
 * Holds the single login provider behind the online service calls: a function-local static starts
 * with a provider that never yields a login, and SetSubmissionLogin swaps in another one.
 */
#include "online/service_login.h"

namespace
{
class CNoServiceLogin : public ISubmissionLogin
{
public:
    SServiceLogin Prepare(EOnlineService, bool) override
    {
        SServiceLogin login;
        login.message = ServicesNotSetUpText();
        return login;
    }
    bool PromptAgain(const std::string&, std::string&) override { return false; }
};

std::unique_ptr<ISubmissionLogin>& Installed()
{
    static std::unique_ptr<ISubmissionLogin> login = std::make_unique<CNoServiceLogin>();
    return login;
}
} // namespace

std::string ServicesNotSetUpText()
{
    return "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.";
}

ISubmissionLogin& GetSubmissionLogin()
{
    return *Installed();
}

void SetSubmissionLogin(std::unique_ptr<ISubmissionLogin> login)
{
    // The previous login is destroyed here, so no reference from GetSubmissionLogin may be kept
    // across this call.
    Installed() = login ? std::move(login) : std::make_unique<CNoServiceLogin>();
}
