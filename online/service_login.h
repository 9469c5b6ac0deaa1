#pragma once

#include <memory>
#include <string>

// What the calls to the online services need of the user's login: the
// user, the password or token, the customer number and the resolved address
// of the service. The login of the online services provides it; until one
// is installed, a stand-in answers that the services are not set up.

enum class EOnlineService
{
    Submission,
    Signing,
};

struct SServiceLogin
{
    bool ok = false;
    // Why there is no login (shown to the user unless the call is silent).
    std::string message;
    std::string user;
    std::string password;
    std::string customerId;
    // The service's base address, "https://..."; set once the service is
    // set up, also when the login itself is not complete.
    std::string baseUrl;
};

class ISubmissionLogin
{
public:
    virtual ~ISubmissionLogin() = default;
    // The stored login and the resolved address of the service. Silent: no
    // dialog may be shown.
    virtual SServiceLogin Prepare(EOnlineService service, bool silent) = 0;
    // Asks the user for the password again after the service refused it;
    // false when the user cancelled.
    virtual bool PromptAgain(const std::string& user, std::string& password) = 0;
    // The service took this login (a password typed in the prompt may now be kept).
    virtual void Accepted(const std::string& /*user*/, const std::string& /*password*/) {}
};

// The message of the stand-in.
std::string ServicesNotSetUpText();

ISubmissionLogin& GetSubmissionLogin();
// Null puts the stand-in back.
void SetSubmissionLogin(std::unique_ptr<ISubmissionLogin> login);
