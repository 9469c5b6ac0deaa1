#pragma once

#include <functional>
#include <string>

#include "online/service_call.h"
#include "online/template_version_check.h"

// The calls of the digital submission of the annual report: the template
// version check, validation, preview, the submission with its user
// agreement, and the status. Every failure is told to the user (unless
// silent) and gives an empty result; nothing of a failed or unreadable
// answer is taken.

// Shows the service's user agreement; true when the user accepted it.
using AgreementPrompt = std::function<bool(const std::string& text, bool afterSubmission)>;

struct SSubmissionResult
{
    // The service's id of the submission; empty when none was made.
    std::string id;
    // False when the service holds the submission but the user declined its
    // agreement: the id is kept so that the submission is not lost.
    bool agreementAccepted = false;
};

class CSubmissionService
{
public:
    CSubmissionService(IRestClient& rest, ISubmissionLogin& login) : m_caller(rest, login) {}

    ETemplateAcceptance CheckTemplateVersion(const std::string& taxonomyVersion, const std::string& templateVersion,
                                             bool silent);
    // The findings text ("Kontrollerna hittade inga fel." without findings),
    // or empty when the validation could not be made.
    std::string Validate(const std::string& json, const AgreementPrompt& agreement);
    // The iXBRL file, or empty.
    std::string Preview(const std::string& json);
    SSubmissionResult Submit(const std::string& json, const AgreementPrompt& agreement);
    std::string GetStatus(const std::string& submissionId, bool silent);

    bool AcceptAgreement(const std::string& version);
    bool AcceptSubmissionAgreement(const std::string& submissionId);

private:
    CServiceCaller m_caller;
};

// Whether a validation code of the registration office is shown to the user.
bool IsReportedValidationCode(int code);
