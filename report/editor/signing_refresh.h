#pragma once

#include <string>
#include <vector>

// Refresh of the signing state of the board members from the signing
// service. The service and the closing's signing data are reached through
// the two interfaces below; the online and company layers implement them.

// Status codes of a document-status request.
namespace SigningStatus
{
constexpr int kOkFirst = 17;
constexpr int kOkLast = 21;
constexpr int kFailed = 23;
constexpr int kUnknownSubmission = 26;
constexpr int kNotAsked = 29;
constexpr int kOkOther = 32;
} // namespace SigningStatus

class ISigningStatusService
{
public:
    virtual ~ISigningStatusService() = default;
    virtual bool IsConnected() = 0;
    // Sets the reply text; answers the status code.
    virtual int RequestDocumentStatus(const std::string& submissionId, bool quiet, std::string& reply) = 0;
};

class ISigningRecords
{
public:
    virtual ~ISigningRecords() = default;
    virtual std::string GetUserEmail() const = 0;
    // annualReport true: the annual report's submission, false: the minutes'.
    virtual std::string GetSubmissionId(bool annualReport) const = 0;
    virtual void ClearSubmission(bool annualReport) = 0;
    virtual void ResetSigning(bool annualReport) = 0;
    // False when no board member has the id or nothing changed.
    virtual bool UpdateSignerStatus(const std::string& signerId, const std::string& status,
                                    const std::string& date, bool annualReport) = 0;
    virtual void SetModified() = 0;
};

struct CSignerStatusLine
{
    std::string signerId;
    std::string status;
    std::string date;
};

// Splits reply line `index` ("id TAB status TAB date"); false outside the
// list or for an empty id.
bool ParseSignerStatusLine(const std::vector<std::string>& lines, int index, CSignerStatusLine& out);
// Whether a parsed line may be stored: the signer's e-mail address as id
// (any script, "+" and the other signs of an address; valid UTF-8 without
// blanks or control characters, at most 254 bytes), a status word of ASCII
// letters, digits and "-_.@" (at most 100 characters), a date empty or
// "YYYY-MM-DD" (optionally followed by a time) that is a real date.
bool IsValidSignerStatusLine(const CSignerStatusLine& line);
// The reply split at CR LF (bare LF too), empty lines kept.
std::vector<std::string> SplitReplyLines(const std::string& reply);

struct CSigningRefreshResult
{
    int requests = 0;
    int updated = 0;
    int refused = 0; // reply lines that did not validate
    bool cleared = false;
};

// One submission. Only a definite "unknown submission" clears it and its
// signers' data; a failed request changes nothing; the closing is marked
// changed only when something did change.
CSigningRefreshResult RefreshSubmissionStatus(ISigningStatusService& service, ISigningRecords& records,
                                              bool annualReport, bool quiet);
// Both submissions (those with an id). Without an e-mail address nothing
// happens; without a connection the information box is shown unless quiet.
CSigningRefreshResult RefreshSigningStatus(ISigningStatusService& service, ISigningRecords& records, bool quiet);
