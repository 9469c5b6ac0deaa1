/*
 * Links the signing refresh to the e-signing service on one side and the open closing on the
 * other. The service's document state is reduced to a refresh code, and the signer lines go on
 * only with the code that can carry them. The records side writes signer statuses into the board
 * list and reads or clears the document ids in the closing; it holds both by reference, so they
 * must outlive it.
 */
#include "online/signing_status_refresh.h"

#include "closing/bokf_data.h"
#include "company/styrelse_kontakt.h"
#include "online/signer_status.h"
#include "online/signing_service.h"

int SigningRefreshCodeOf(int documentState)
{
    switch (documentState)
    {
    case 17: // New
    case 18: // Pending
    case 19: // Signed
        return SigningStatus::kOkFirst;
    case sign_state::kDocumentReceived: // no lines yet
        return SigningStatus::kOkOther;
    case 20: // Deleted
    case 21: // Cancelled
    case 23: // FailedInvalidSignatureType
    case 26: // FailedDocumentNotFound
        return SigningStatus::kUnknownSubmission;
    // No answer (30) ends here too: a failed call must not pass for a deleted document, whose
    // signers would be reset.
    default:
        return SigningStatus::kFailed;
    }
}

int CServiceSigningStatus::RequestDocumentStatus(const std::string& documentId, bool quiet, std::string& reply)
{
    const SSignStatus status = m_service.FetchStatus(documentId, m_orgNo, quiet);
    const int code = SigningRefreshCodeOf(status.state);
    // Lines go on only for states 17 to 19; state 32 gives kOkOther with an empty reply.
    reply = code == SigningStatus::kOkFirst ? status.lines : std::string();
    return code;
}

CClosingSigningRecords::CClosingSigningRecords(CBokfData& closing, CStyrelseKontaktLista& board,
                                               std::string userEmail)
    : m_closing(closing), m_board(board), m_userEmail(std::move(userEmail))
{
}

std::string CClosingSigningRecords::GetSubmissionId(bool annualReport) const
{
    // Slot 0 belongs to the annual report and slot 1 to the meeting minutes; ClearSubmission uses
    // the same order.
    return m_closing.m_signingSubmissions[annualReport ? 0 : 1].GetDocumentId();
}

void CClosingSigningRecords::ClearSubmission(bool annualReport)
{
    m_closing.m_signingSubmissions[annualReport ? 0 : 1].Clear();
}

void CClosingSigningRecords::ResetSigning(bool annualReport)
{
    if (annualReport)
        m_board.ResetAllReportSigning();
    else
        m_board.ResetAllMinutesSigning();
}

bool CClosingSigningRecords::UpdateSignerStatus(const std::string& signerId, const std::string& status,
                                                const std::string& date, bool annualReport)
{
    std::string auditDate = m_closing.m_auditReportDate.HasValue() ? m_closing.m_auditReportDate.ToText() : "";
    const ESignerStatusResult result =
        ApplySignerStatus(m_board, signerId, status, date,
                          annualReport ? ESigningDocument::AnnualReport : ESigningDocument::MeetingMinutes,
                          m_closing.m_auditorChoice.GetValue() == 1, auditDate);
    // Empty text stands for no date, so a date that comes back is stored only where none was set.
    if (!auditDate.empty() && !m_closing.m_auditReportDate.HasValue())
        m_closing.m_auditReportDate.Parse(auditDate);
    return result == ESignerStatusResult::Applied;
}

void CClosingSigningRecords::SetModified()
{
    m_closing.SetModified(true);
}
