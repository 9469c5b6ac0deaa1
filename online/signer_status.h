#pragma once

#include <string>

#include "online/signing_checks.h"

class CStyrelseKontaktLista;

// One status line of the e-signing service applied to the board list: the
// signer is found by e-mail without regard to case; "New" and
// "WaitingForSend" mark the person invited or queued with the line's date,
// "Signed" with a date marks the person signed (keeping a date already
// recorded). Any other status changes nothing. When the last auditor of the
// annual report has signed and the closing has no audit-report date yet,
// `auditReportDate` gets the signing date.
enum class ESignerStatusResult
{
    Applied,
    Unchanged,
    UnknownSigner,
};

ESignerStatusResult ApplySignerStatus(CStyrelseKontaktLista& board, const std::string& email,
                                      const std::string& status, const std::string& date,
                                      ESigningDocument document, bool auditorIsFirm, std::string& auditReportDate);
