#pragma once

#include <string>
#include <vector>

#include "online/signing_checks.h"

// The body of the request that opens a signing case at the e-signing
// service: the document's name and options, the invitations in signing
// order and the PDF in Base64. Every text goes through EscapeJsonText.

struct SSigningInvitation
{
    std::string email;
    std::string name;
};

struct SSigningRequest
{
    ESigningDocument document = ESigningDocument::AnnualReport;
    std::string companyName;
    int validDays = 14;
    bool readBeforeSigning = true;
    bool sendSignedToAll = true;
    std::string message;
    // The annual report: the board signers, then the auditors when the
    // company has an auditor. The minutes: the meeting signers.
    std::vector<SSigningInvitation> invitations;
    // The auditors sign after the board, in order.
    bool useInvitationOrder = false;
    // The PDF's bytes.
    std::string pdf;
};

// The first 50 characters of the company name, a blank and the document's word.
std::string GetSigningDocumentName(ESigningDocument document, const std::string& companyName);
// "Årsredovisning.pdf" or "Årsstämmoprotokoll.pdf".
std::string GetSigningFileName(ESigningDocument document);
// Empty when there is no PDF.
std::string BuildSigningRequestJson(const SSigningRequest& request);
