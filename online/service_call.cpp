/*
 * Runs a service call from login to reported failure. Call and CallWithoutLogin both go through
 * Run, which prepares the login, posts, asks again after a refusal and reports what went wrong.
 * Success there means only that an answer came: the static checks look into its content,
 * CheckAnswer for its form first and ReportResultError for the service's own error after that.
 * Message boxes depend on `silent`; the log lines do not.
 */
#include "online/service_call.h"

#include <cstdio>

#include "online/json_answer.h"
#include "report/values/json_text.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"

// The members ("a", "x") and ("b", "y") give {"a": "x", "b": "y"}, and an empty list gives {}.
// Only values are escaped, so names must be plain text without quotes or backslashes.
std::string JsonObjectOfTexts(std::initializer_list<std::pair<const char*, std::string>> members)
{
    std::string out = "{";
    bool first = true;
    for (const auto& [name, value] : members)
    {
        out += (first ? "\"" : ", \"") + std::string(name) + "\": \"" + EscapeJsonText(value) + "\"";
        first = false;
    }
    return out + "}";
}

void CServiceCaller::ReportCallError(const char* callName, bool silent, int code)
{
    const std::string text = GetRestErrorText(code);
    // A cancelled call gets no box, since the user ended it or has already been told, but it still
    // reaches the log.
    if (!silent && code != rest_code::kCancelled)
    {
        ShowInfoBox("Anrop misslyckades.\r\n\r\nFelkod: " + std::to_string(code) + "\r\nFeltext: " + text);
        if (code == rest_code::kNoAnswer)
            ShowInfoBox("Kontrollera nätverksanslutningen och att brandväggen släpper igenom Tamrell.");
    }
    WriteAppLog(std::string("Digital Error calling ") + callName + ": " + std::to_string(code) + ": " + text);
}

bool CServiceCaller::CheckAnswer(const char* callName, const CJsonAnswer& answer, bool silent)
{
    if (answer.IsValid())
        return true;
    if (!silent)
        ShowInfoBox(std::string("Svaret från tjänsten kunde inte läsas (") + callName + "). Ingenting har ändrats.");
    WriteAppLog(std::string("Error in result from ") + callName + ": the answer is not a JSON object");
    return false;
}

bool CServiceCaller::ReportResultError(const char* callName, const CJsonAnswer& answer, bool silent)
{
    const long long code = answer.Int("error");
    if (code == 0)
        return true;
    std::string message = answer.Text("errorMessage");
    // Matches the code and the exact text, so another message under code 10 is shown unchanged.
    // The replacement is also what the log gets.
    if (code == 10 && message == "Angivet ID för inlämning finns inte.")
        message = "Status kunde inte hämtas från Bolagsverket.\r\nStatus går att se på Bolagsverkets hemsida.";
    if (!silent && !message.empty())
        ShowInfoBox(message);
    // Logged even when the service gave no message and no box was shown.
    WriteAppLog(std::string("Error in result from ") + callName + ": " + std::to_string(code) + ": " + message);
    return false;
}

SRestAnswer CServiceCaller::Call(EOnlineService service, const char* callName, const std::string& path,
                                 const std::string& body, bool silent)
{
    // The last argument keeps the login's preparation as silent as the call itself.
    // CallWithoutLogin passes true there, so preparing asks nothing even when its failures are
    // shown.
    return Run(service, callName, path, body, silent, true, silent);
}

SRestAnswer CServiceCaller::CallWithoutLogin(EOnlineService service, const char* callName, const std::string& path,
                                             const std::string& body, bool silent)
{
    return Run(service, callName, path, body, silent, false, true);
}

SRestAnswer CServiceCaller::Run(EOnlineService service, const char* callName, const std::string& path,
                                const std::string& body, bool silent, bool withLogin, bool silentPrepare)
{
    SRestAnswer answer;
    SServiceLogin login = m_login.Prepare(service, silentPrepare);
    // A call without login needs only the service's address.
    if (login.baseUrl.empty() || (withLogin && !login.ok))
    {
        if (!silent && !login.message.empty())
            ShowInfoBox(login.message);
        WriteAppLog(std::string("Digital Error calling ") + callName + ": no login: " + login.message);
        // The reason was shown and logged just above, so the caller gets the code that needs no
        // further message.
        answer.code = rest_code::kCancelled;
        return answer;
    }
    SRestLogin credentials{login.user, login.password, login.customerId};
    for (;;)
    {
        answer = m_rest.Post(login.baseUrl, path, body, withLogin ? &credentials : nullptr);
        // Only a refused login of a call that is not silent goes round again. A silent call
        // returns the refusal at once, as it may not prompt, and a call without login has nothing
        // to ask for.
        if (answer.code != rest_code::kLoginRefused || !withLogin || silent)
            break;
        ShowWarningBox("Felaktig e-postadress, lösenord eller så är användaren inaktiverad. Kontrollera uppgifterna "
                       "och försök igen.");
        // The next round posts what `credentials` holds after the prompt; the customer id stays
        // the one from Prepare. There is no limit on the rounds: they end with another code or a
        // cancelled prompt.
        if (!m_login.PromptAgain(credentials.user, credentials.password))
        {
            // Replaces the refusal, so that the report below logs the call without a box.
            answer.code = rest_code::kCancelled;
            break;
        }
    }
    // Reached with kOk only after the service took these credentials, so a refused password is
    // never passed on as accepted.
    if (withLogin && answer.code == rest_code::kOk)
        m_login.Accepted(credentials.user, credentials.password);
    if (answer.code != rest_code::kOk)
        ReportCallError(callName, silent, answer.code);
    return answer;
}
