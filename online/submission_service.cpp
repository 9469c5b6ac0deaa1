/*
 * Runs the calls of the digital filing: template check, validation, preview, submission, status
 * and the approval of user agreements. The calls pass the same gates in turn, first the transport
 * code, then whether the answer can be read, then the error the service reports, and a failure at
 * one of them ends most calls with an empty or false result. Validation and submission may also
 * stop to ask the user through the agreement prompt, and send the approval as a separate call.
 */
#include "online/submission_service.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "online/json_answer.h"
#include "online/service_protocol.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"

namespace sp = service_protocol;

namespace
{
// A type outside 0 to 2, including the -1 that Validate uses for a missing type, gets the text for
// an unknown kind.
const char* ValidationTypeText(long long type)
{
    switch (type)
    {
    case 0: return "Information";
    case 1: return "Varning";
    case 2: return "Fel";
    default: return "Okänd typ av fel";
    }
}

bool ParseCode(const std::string& text, int& code)
{
    // At most nine digits keeps the value within int: 999999999 fits, while ten digits might not.
    // Signs, blanks and letters are refused below, so std::atoi sees digits only.
    if (text.empty() || text.size() > 9)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    code = std::atoi(text.c_str());
    return true;
}
} // namespace

// Validate shows only findings with these codes; a code that is not listed is dropped without a
// message or a log line.
bool IsReportedValidationCode(int code)
{
    for (const int reported : {1031, 1033, 1039, 1046, 1072, 1082, 1115, 1170, 1171, 1175, 1177, 1202})
        if (code == reported)
            return true;
    return false;
}

ETemplateAcceptance CSubmissionService::CheckTemplateVersion(const std::string& taxonomyVersion,
                                                             const std::string& templateVersion, bool silent)
{
    const char* call = "CheckTamrellVersion";
    // A failed call is told even when silent: the user learns that the
    // version could not be checked.
    const SRestAnswer answer = m_caller.CallWithoutLogin(
        EOnlineService::Submission, call, sp::kCheckVersion,
        JsonObjectOfTexts({{"taxonomyVersion", taxonomyVersion}, {"templateVersion", templateVersion}}), false);
    if (answer.code != rest_code::kOk)
    {
        WriteAppLog("CheckTamrellVersion: LetUserDecideAfterCheckTamrellVersionFailed");
        return ETemplateAcceptance::CallFailed;
    }
    const CJsonAnswer json(answer.body);
    if (!CServiceCaller::CheckAnswer(call, json, false))
        return ETemplateAcceptance::CallFailed;
    // The result is not used: an error is reported unless silent, but the verdict below decides
    // the outcome.
    CServiceCaller::ReportResultError(call, json, silent);
    // An answer without the verdict does not say the version is valid.
    const std::optional<bool> valid = json.Bool("isVersionValid");
    if (!valid)
    {
        if (!silent)
            ShowInfoBox("Svaret från Bolagsverkets tjänst säger inte om årsredovisningsmallen (taxonomin) kan lämnas "
                        "in digitalt. Mallversionen räknas som inte giltig.");
        WriteAppLog("Error in result from CheckTamrellVersion: no isVersionValid");
        return ETemplateAcceptance::NotAccepted;
    }
    if (!*valid)
    {
        // A refusal without a message from the service shows nothing here, so the caller learns of
        // it only from the return value.
        if (!silent && !json.Text("errorMessage").empty())
            ShowInfoBox(json.Text("errorMessage"));
        return ETemplateAcceptance::NotAccepted;
    }
    WriteAppLog("CheckTamrellVersion: validversion");
    const std::string until = json.Date("validUntilUtc");
    if (!until.empty())
        WriteAppLog("CheckTamrellVersion: validUntil:" + until);
    // The end date is logged in silent mode too, but shown only when not silent. It does not
    // affect the result: the template is accepted with or without a date.
    if (!until.empty() && !silent)
        ShowInfoBox("Bolagsverket stöder aktuell årsredovisningsmall (taxonomi) till och med " + until +
                    ".\r\nOm du vill lämna in digitalt måste du göra det innan detta datum eller kontrollera om det "
                    "finns en senare version av Larnex Tamrell.");
    return ETemplateAcceptance::Accepted;
}

// An empty result means that the check was not completed. A completed check always returns text,
// also when nothing was found, so callers can tell the two apart.
std::string CSubmissionService::Validate(const std::string& json, const AgreementPrompt& agreement)
{
    const char* call = "CreateValidate";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kValidate, json, false);
    if (answer.code != rest_code::kOk)
        return std::string();
    const CJsonAnswer result(answer.body);
    if (!CServiceCaller::CheckAnswer(call, result, false))
        return std::string();
    if (result.Int("error") != 0)
    {
        // Without a message from the service the user gets the error number instead; otherwise
        // ReportResultError tells the service's own text. Preview and Submit do the same.
        if (result.Text("errorMessage").empty())
            ShowInfoBox("Misslyckades att kontrollera mot Bolagsverket. Felkod " + std::to_string(result.Int("error")));
        else
            CServiceCaller::ReportResultError(call, result, false);
        return std::string();
    }
    // A missing member counts as not accepted, because an empty optional is not equal to true.
    if (result.Bool("userAgreementAccepted") != true)
    {
        const std::string text = result.Text("userAgreementText");
        const std::string version = result.Text("userAgreementVersion");
        // Text and version are both required: the user must have something to read, and the
        // approval is sent for that version. A missing prompt counts as a refusal. The false flag
        // tells the prompt that this is not a submission.
        if (text.empty() || version.empty() || !agreement || !agreement(text, false))
        {
            WriteAppLog("UserAgreementAccepted canceled");
            return std::string();
        }
        if (!AcceptAgreement(version))
            return std::string();
    }
    std::string findings;
    const auto responses = result.Json().find("validationResponses");
    if (responses != result.Json().end() && responses->is_array())
        for (const nlohmann::json& item : *responses)
        {
            // Needed before value(), which throws when the element is not an object.
            if (!item.is_object())
                continue;
            const std::string code = item.value("code", nlohmann::json()).is_string() ? item["code"].get<std::string>()
                                                                                       : std::string();
            int number = 0;
            // A code that is missing, not a string or not a plain number is skipped like one that
            // is not reported.
            if (!ParseCode(code, number) || !IsReportedValidationCode(number))
                continue;
            const long long type = item.contains("type") && item["type"].is_number_integer() ? item["type"].get<long long>() : -1;
            const std::string text = item.contains("text") && item["text"].is_string() ? item["text"].get<std::string>() : "";
            // Code "1031" of type 1 with the text "X" gives "Varning (kod: 1031)", then "X" on the
            // next line and a blank line.
            findings += std::string(ValidationTypeText(type)) + " (kod: " + code + ")\r\n" + text + "\r\n\r\n";
        }
    return findings.empty() ? "Kontrollerna hittade inga fel." : findings;
}

std::string CSubmissionService::Preview(const std::string& json)
{
    const char* call = "CreatePreview";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kPreview, json, false);
    if (answer.code != rest_code::kOk)
        return std::string();
    const CJsonAnswer result(answer.body);
    if (!CServiceCaller::CheckAnswer(call, result, false))
        return std::string();
    if (result.Int("error") != 0)
    {
        if (result.Text("errorMessage").empty())
            ShowInfoBox("Misslyckades att skapa förhandsgranska. Felkod " + std::to_string(result.Int("error")));
        else
            CServiceCaller::ReportResultError(call, result, false);
        return std::string();
    }
    const std::string file = result.Text("ixbrlFile");
    // An answer without the file is passed to CheckAnswer as an empty one, so that the user is
    // told instead of just getting no preview.
    if (file.empty())
        CServiceCaller::CheckAnswer(call, CJsonAnswer(""), false);
    return file;
}

SSubmissionResult CSubmissionService::Submit(const std::string& json, const AgreementPrompt& agreement)
{
    SSubmissionResult out;
    const char* call = "CreateSubmission";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kCreateSubmission, json, false);
    if (answer.code != rest_code::kOk)
        return out;
    const CJsonAnswer result(answer.body);
    if (!CServiceCaller::CheckAnswer(call, result, false))
        return out;
    if (result.Int("error") != 0)
    {
        if (result.Text("errorMessage").empty())
            ShowInfoBox("Misslyckades att skicka in. Felkod " + std::to_string(result.Int("error")));
        else
            CServiceCaller::ReportResultError(call, result, false);
        return out;
    }
    // The id is stored before the agreement is dealt with, so a submission that is not approved
    // still returns it. The caller needs both fields: an id alone means that the service holds the
    // submission, not that it is approved.
    out.id = result.Text("id");
    if (out.id.empty())
    {
        CServiceCaller::CheckAnswer(call, CJsonAnswer(""), false);
        return out;
    }
    if (result.Bool("userAgreementAccepted") == true)
    {
        out.agreementAccepted = true;
        return out;
    }
    const std::string text = result.Text("userAgreementText");
    // Here the approval goes by submission id, so no agreement version is needed. If the user
    // agrees but the approval call fails, agreementAccepted is false and the message below is not
    // shown.
    if (agreement && !text.empty() && agreement(text, true))
        out.agreementAccepted = AcceptSubmissionAgreement(out.id);
    else
    {
        ShowInfoBox("Inlämnandet avbröts. Inlämningen finns kvar hos tjänsten men är inte godkänd.");
        WriteAppLog("UserAgreementAccepted canceled");
    }
    return out;
}

std::string CSubmissionService::GetStatus(const std::string& submissionId, bool silent)
{
    // Nothing has been submitted without an id, so no call is made.
    if (submissionId.empty())
        return std::string();
    const char* call = "GetSubmitStatus";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kSubmissionStatus,
                                             JsonObjectOfTexts({{"submissionId", submissionId}}), silent);
    if (answer.code != rest_code::kOk)
        return std::string();
    const CJsonAnswer result(answer.body);
    // CheckAnswer must come first: the reported error is read only from an answer that passed it.
    if (!CServiceCaller::CheckAnswer(call, result, silent) || !CServiceCaller::ReportResultError(call, result, silent))
        return std::string();
    // May itself be empty, which a caller cannot tell from a failed call.
    return result.Text("statusMessage");
}

// Approves a version of the agreement for Validate, which gives no findings until this has
// returned true.
bool CSubmissionService::AcceptAgreement(const std::string& version)
{
    const char* call = "AcceptAgreement";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kAcceptAgreement,
                                             JsonObjectOfTexts({{"version", version}}), false);
    if (answer.code != rest_code::kOk)
        return false;
    const CJsonAnswer result(answer.body);
    const bool ok = CServiceCaller::CheckAnswer(call, result, false) && CServiceCaller::ReportResultError(call, result, false);
    WriteAppLog(ok ? "UserAgreementAccepted OK" : "UserAgreementAccepted failed");
    return ok;
}

// Approves the agreement for one submission, named by its id. The log lines are the same as in
// AcceptAgreement, so they do not tell which of the two approvals was made.
bool CSubmissionService::AcceptSubmissionAgreement(const std::string& submissionId)
{
    const char* call = "AcceptAgreementSubmission";
    const SRestAnswer answer = m_caller.Call(EOnlineService::Submission, call, sp::kAcceptSubmissionAgreement,
                                             JsonObjectOfTexts({{"submissionId", submissionId}}), false);
    if (answer.code != rest_code::kOk)
        return false;
    const CJsonAnswer result(answer.body);
    const bool ok = CServiceCaller::CheckAnswer(call, result, false) && CServiceCaller::ReportResultError(call, result, false);
    WriteAppLog(ok ? "UserAgreementAccepted OK" : "UserAgreementAccepted failed");
    return ok;
}
