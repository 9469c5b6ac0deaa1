#pragma once

#include <string>

#include "report/editor/signing_refresh.h"

class CBokfData;
class CSigningService;
class CStyrelseKontaktLista;

// The signing-status refresh over the e-signing service and the open
// closing: the document's status from the service, the signers' statuses
// into the board list and the sign-document ids from the closing's signing
// records.

// The service's status of a sign document in the numbering of the refresh.
// A document the service deleted, cancelled, cannot find or refused for its
// signature type can no longer be signed: it counts as unknown, so the
// refresh forgets it and resets its signers.
int SigningRefreshCodeOf(int documentState);

class CServiceSigningStatus : public ISigningStatusService
{
public:
    CServiceSigningStatus(CSigningService& service, std::string orgNo) : m_service(service), m_orgNo(std::move(orgNo))
    {
    }
    // A call that reaches no answer reports that itself.
    bool IsConnected() override { return true; }
    int RequestDocumentStatus(const std::string& documentId, bool quiet, std::string& reply) override;

private:
    CSigningService& m_service;
    std::string m_orgNo;
};

class CClosingSigningRecords : public ISigningRecords
{
public:
    // `userEmail` is the login e-mail of the online services.
    CClosingSigningRecords(CBokfData& closing, CStyrelseKontaktLista& board, std::string userEmail);

    std::string GetUserEmail() const override { return m_userEmail; }
    std::string GetSubmissionId(bool annualReport) const override;
    void ClearSubmission(bool annualReport) override;
    void ResetSigning(bool annualReport) override;
    // `signerId` is the signer's e-mail; the last auditor's signing of the
    // annual report dates the audit report when it has no date yet.
    bool UpdateSignerStatus(const std::string& signerId, const std::string& status, const std::string& date,
                            bool annualReport) override;
    void SetModified() override;

private:
    CBokfData& m_closing;
    CStyrelseKontaktLista& m_board;
    std::string m_userEmail;
};
