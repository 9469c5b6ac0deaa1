#pragma once

// The wire protocol of the program's online services: every request is an
// HTTPS POST of a JSON body to the service's base address plus a path below,
// every answer a JSON object. The login travels in headers, never in a body
// or an address.

namespace service_protocol
{
// Headers of every call with a login.
constexpr const char* kUserHeader = "X-Tamrell-User";
constexpr const char* kCustomerHeader = "X-Tamrell-Customer";
// "Authorization: Bearer <token or password>".
constexpr const char* kAuthorizationHeader = "Authorization";
constexpr const char* kContentType = "Content-Type: application/json; charset=utf-8";

// Submission service. Answers carry "error" (0 none) and "errorMessage".
// {"taxonomyVersion", "templateVersion"} -> {"isVersionValid", "validUntilUtc", "errorMessage"}
constexpr const char* kCheckVersion = "/v1/template-version";
// the submission document -> {"userAgreementAccepted", "userAgreementText", "userAgreementVersion",
//   "validationResponses": [{"code", "type", "text"}]}
constexpr const char* kValidate = "/v1/validate";
// {"version"}
constexpr const char* kAcceptAgreement = "/v1/agreement/accept";
// {"submissionId"}
constexpr const char* kAcceptSubmissionAgreement = "/v1/submissions/agreement/accept";
// the submission document -> {"ixbrlFile"}
constexpr const char* kPreview = "/v1/preview";
// the submission document -> {"id", "userAgreementAccepted", "userAgreementText"}
constexpr const char* kCreateSubmission = "/v1/submissions";
// {"submissionId"} -> {"statusMessage"}
constexpr const char* kSubmissionStatus = "/v1/submissions/status";

// E-signing service. Answers carry "httpStatusCode".
// {"orgNo"} -> {"searchOrganizationResponseType"}
constexpr const char* kHasAccess = "/v1/organizations/access";
// {"orgNo"} -> {"requestAccessResponseType"}
constexpr const char* kRequestAccess = "/v1/organizations/access/request";
// the signing request -> {"documentSubmissionId"}
constexpr const char* kCreateSignDocument = "/v1/documents";
// {"documentSubmissionId"} -> {"documentStatus", "invitations": [{"email", "status", "signDate"}]}
constexpr const char* kDocumentStatus = "/v1/documents/status";

// The largest answer taken; a preview holds a whole iXBRL file.
constexpr unsigned long kMaxAnswer = 16ul << 20;
} // namespace service_protocol
