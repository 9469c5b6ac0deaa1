#pragma once

#include <functional>
#include <map>
#include <string>

#include "online/service_login.h"

namespace online
{
class CWebServices;
}

// What the submission and signing calls need of the user's login, from the
// program's login to the online services: the login e-mail of the settings,
// its stored password (asked for when there is none, and again after the
// service refused it), the customer account, and the service's address from
// the service directory.
class CWebServicesSubmissionLogin : public ISubmissionLogin
{
public:
    struct SSettings
    {
        std::function<std::string()> userName;
        std::function<std::string()> customerId;
        std::function<void(const std::string&)> saveCustomerId;
        // False when the customer account is not the user's to choose (the
        // start data name it): none is asked, and an empty one tells the
        // user where the login is set. Unset: the user chooses.
        std::function<bool()> customerChosenByUser;
    };

    // `services` gives the program's web services (they are remade when the
    // settings change, so they are asked for at every call).
    CWebServicesSubmissionLogin(std::function<online::CWebServices*()> services, SSettings settings);

    SServiceLogin Prepare(EOnlineService service, bool silent) override;
    bool PromptAgain(const std::string& user, std::string& password) override;
    void Accepted(const std::string& user, const std::string& password) override;

    // The service directory's key of each service's address.
    static const char* ServiceKey(EOnlineService service);

private:
    std::function<online::CWebServices*()> m_services;
    SSettings m_settings;
    // Addresses found in this run, per service and directory.
    std::map<std::string, std::string> m_baseUrls;
    // A password typed in the prompt, kept once the service has taken it.
    std::string m_typedUser;
    std::string m_typedPassword;
    bool m_typedRemember = false;
};
