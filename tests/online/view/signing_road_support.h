#pragma once

// What the road tests of the signing page share: the login of the online
// services pointed at a local server, and the members who sign the minutes.

#include <memory>
#include <string>

#include "company/styrelse_kontakt.h"
#include "online/service_login.h"

// The user's login, answered at once, to the service at `url`.
class CLoopbackLogin : public ISubmissionLogin
{
public:
    explicit CLoopbackLogin(std::string url) : m_url(std::move(url)) {}
    SServiceLogin Prepare(EOnlineService, bool) override
    {
        SServiceLogin login;
        login.ok = true;
        login.user = "byra@exempel.se";
        login.password = "hemligt";
        login.customerId = "C-1";
        login.baseUrl = m_url;
        return login;
    }
    bool PromptAgain(const std::string&, std::string&) override { return false; }

private:
    std::string m_url;
};

// Anna and Bo sign the meeting minutes (chairman and secretary, adjuster),
// each with an address of their own.
inline void SetTwoMinutesSigners(CStyrelseKontaktLista& board, const std::string& lastName = "Test")
{
    board.Clear();
    for (const auto& [name, role] : {std::pair{"Anna", kStammaChairmanAndSecretary}, {"Bo", kStammaAdjuster}})
    {
        auto member = std::make_unique<CStyrelseKontakt>();
        member->SetFirstName(name);
        member->SetLastName(lastName);
        member->SetEmail(std::string(name) + "@exempel.se");
        member->SetSignsAnnualReport(1);
        member->SetArRoll(2);
        member->SetStammaRoll(role);
        member->SetId(board.NextId());
        board.Add(std::move(member), false);
    }
}
