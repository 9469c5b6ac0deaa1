/*
 * Maps one status line of a signer to the date and status fields of a person on the board list.
 * The document kind decides which pair of fields is written, the report's or the minutes'. An
 * auditor's signature on the report can also complete the set of auditors, and then the audit
 * report's date is handed back through the caller's string.
 */
#include "online/signer_status.h"

#include <vector>

#include "company/styrelse_kontakt.h"
#include "util/value/char_case.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kInvited = 2;
constexpr int kQueued = 3;
constexpr int kSigned = 4;

bool IsAuditorRole(int role)
{
    return role == 5 || role == 6 || role == 7;
}

bool AllAuditorsSigned(const CStyrelseKontaktLista& board, bool auditorIsFirm)
{
    std::vector<unsigned> ids;
    board.GetSignerIds(ids, auditorIsFirm);
    for (const unsigned id : ids)
    {
        // An id without a person on the board is skipped, and with no ids at all the answer is
        // true.
        const CStyrelseKontakt* person = board.FindById(static_cast<int>(id));
        if (person && !person->GetReportSignedDate().HasValue())
            return false;
    }
    return true;
}
} // namespace

ESignerStatusResult ApplySignerStatus(CStyrelseKontaktLista& board, const std::string& email,
                                      const std::string& status, const std::string& date,
                                      ESigningDocument document, bool auditorIsFirm, std::string& auditReportDate)
{
    CStyrelseKontakt* person = board.FindByEmail(TrimWhite(email));
    if (!person)
        return ESignerStatusResult::UnknownSigner;
    const bool report = document == ESigningDocument::AnnualReport;
    auto setDate = [&](const std::string& text) {
        if (report)
            person->SetReportSignedDate(text);
        else
            person->SetMinutesSignedDate(text);
    };
    auto setStatus = [&](int value) {
        if (report)
            person->SetReportSignStatus(value);
        else
            person->SetMinutesSignStatus(value);
    };
    if (TextEqualsNoCase(status, "New") || TextEqualsNoCase(status, "WaitingForSend"))
    {
        setStatus(TextEqualsNoCase(status, "New") ? kInvited : kQueued);
        setDate(date);
        return ESignerStatusResult::Applied;
    }
    // "Signed" without a date counts as no change, so kSigned is never set on such a line.
    if (!TextEqualsNoCase(status, "Signed") || date.empty())
        return ESignerStatusResult::Unchanged;
    const CPDate& recorded = report ? person->GetReportSignedDate() : person->GetMinutesSignedDate();
    if (!recorded.HasValue())
        setDate(date);
    setStatus(kSigned);
    // This test must come after setDate: AllAuditorsSigned looks for missing dates, and tested
    // earlier the current auditor would still count as unsigned.
    if (report && IsAuditorRole(person->GetArRoll()) && auditReportDate.empty() &&
        AllAuditorsSigned(board, auditorIsFirm))
        auditReportDate = date;
    return ESignerStatusResult::Applied;
}
