#pragma once

#include <string>

#include "online/rest_client.h"
#include "online/service_login.h"

class CJsonAnswer;

// One call of an online service with the user's login: the login is asked
// again while the service refuses it, failures are told to the user (unless
// silent) and written to the program log with the call's name, code and
// message only: no answer, no document and no password reaches the log.
class CServiceCaller
{
public:
    CServiceCaller(IRestClient& rest, ISubmissionLogin& login) : m_rest(rest), m_login(login) {}

    // Code 0 and the answer's body, or the failure's code after its message.
    SRestAnswer Call(EOnlineService service, const char* callName, const std::string& path, const std::string& body,
                     bool silent);
    // A call without login (the base address comes from the login all the
    // same, prepared without asking the user anything); its failure is told
    // unless silent.
    SRestAnswer CallWithoutLogin(EOnlineService service, const char* callName, const std::string& path,
                                 const std::string& body, bool silent);

    // "Anrop misslyckades." with the code and its text; always logged.
    static void ReportCallError(const char* callName, bool silent, int code);
    // An answer that is no JSON object: told and logged, false.
    static bool CheckAnswer(const char* callName, const CJsonAnswer& answer, bool silent);
    // The answer's own "error": shown and logged when not 0; true when 0.
    static bool ReportResultError(const char* callName, const CJsonAnswer& answer, bool silent);

private:
    SRestAnswer Run(EOnlineService service, const char* callName, const std::string& path, const std::string& body,
                    bool silent, bool withLogin, bool silentPrepare);
    IRestClient& m_rest;
    ISubmissionLogin& m_login;
};

// A JSON object of text members, each escaped.
std::string JsonObjectOfTexts(std::initializer_list<std::pair<const char*, std::string>> members);
