/*
 * Supplies the signature part of the annual report with people, titles, dates and audit details,
 * and writes edited dates and the deviation text back. People come from the board list, the rest
 * from the closing, which is fetched through m_closing on each call and may be absent. Readers
 * then return empty or default values, and setters change nothing. A setter marks the closing as
 * modified only when the stored value really changes.
 */
#include "report/editor/company_signature_data.h"

#include "closing/base_bokf_data.h"
#include "closing/bokf_data.h"
#include "company/styrelse_kontakt.h"
#include "report/editor/period_dates.h"
#include "report/values/visitor_get_data_facts.h"
#include "util/value/date.h"

namespace
{
// An unset date becomes an empty text, which the setters below also rely on when they compare
// dates as text.
std::string DateText(const CPDate& date)
{
    return date.HasValue() ? date.ToText(2, '-') : std::string();
}

// A typed date in its normal form; false when the text is no date.
bool ParseDate(const std::string& text, CPDate& out)
{
    CPDate date(EDateInit::Unset);
    if (text.empty() || !date.Parse(text, kDateRangeFull) || !date.HasValue())
        return false;
    out = date;
    return true;
}
// The title under a signature: the managing-director markers a person holds
// and then the report role (the other markers are the program's own and
// are not printed under a name).
std::string SignatureTitle(const CStyrelseKontakt& person, bool english)
{
    // Parts are joined with ", " only once something is there, so a person with no marker and no
    // role gets an empty title. The text helpers are passed the opposite of `english`.
    std::string title;
    for (int roll : {kRollManagingDirector, kRollDeputyManagingDirector, kRollPrincipalAuditor})
        if (person.HasRoll(roll))
            title += (title.empty() ? "" : ", ") + GetMarkerText(roll, !english);
    const std::string role = GetArRollText(person.GetArRoll(), !english);
    if (!role.empty())
        title += (title.empty() ? "" : ", ") + role;
    return title;
}
} // namespace

CCompanySignatureData::CCompanySignatureData(const CStyrelseKontaktLista& board,
                                             std::function<CBaseBokfData*()> closing)
    : m_board(board), m_closing(std::move(closing))
{
}

// An id with no person on the board is skipped, so the result can be shorter than `ids`. Without
// `withDates` the date field stays empty.
std::vector<ISignatureData::CPerson> CCompanySignatureData::People(const std::vector<unsigned>& ids,
                                                                   bool english, bool withDates) const
{
    std::vector<CPerson> people;
    for (unsigned id : ids)
    {
        const CStyrelseKontakt* person = m_board.FindById(static_cast<int>(id));
        if (!person)
            continue;
        people.push_back({person->GetFirstName() + " " + person->GetLastName(), SignatureTitle(*person, english),
                          withDates ? DateText(person->GetReportSignedDate()) : std::string()});
    }
    return people;
}

// Collects the same ids in the same order as GetSigners and skips unknown ones in the same way.
// SetSignerDate depends on this: its index is a position in the list that GetSigners returned.
std::vector<CStyrelseKontakt*> CCompanySignatureData::BoardSigners() const
{
    std::vector<unsigned> ids;
    m_board.CollectBoardSignerIds(ids);
    std::vector<CStyrelseKontakt*> persons;
    for (unsigned id : ids)
        if (CStyrelseKontakt* person = m_board.FindById(static_cast<int>(id)))
            persons.push_back(person);
    return persons;
}

std::vector<ISignatureData::CPerson> CCompanySignatureData::GetSigners(bool english) const
{
    // An empty std::function throws when called, so m_closing is tested before it is asked for the
    // closing.
    if (!m_closing || !m_closing())
        return {};
    std::vector<unsigned> ids;
    m_board.CollectBoardSignerIds(ids);
    return People(ids, english, true);
}

// Uses the general-meeting role as title, not the report role, and gives no signing date.
std::vector<ISignatureData::CPerson> CCompanySignatureData::GetMeetingSigners(bool english) const
{
    if (!m_closing || !m_closing())
        return {};
    std::vector<unsigned> ids;
    m_board.CollectMeetingSignerIds(ids);
    std::vector<CPerson> people;
    for (unsigned id : ids)
        if (const CStyrelseKontakt* person = m_board.FindById(static_cast<int>(id)))
            people.push_back({person->GetFirstName() + " " + person->GetLastName(),
                              person->GetStammaRollText(!english), std::string()});
    return people;
}

ISignatureData::CCertificateSigner CCompanySignatureData::GetCertificateSigner(bool english) const
{
    const CStyrelseKontakt* person = m_board.FindSignsCertificate();
    if (!person || !m_closing || !m_closing())
        return {};
    // The managing director signs as such; anyone else by the report role.
    std::string role;
    if (person->HasRoll(kRollManagingDirector))
        role = english ? "Managing Director" : "Verkställande direktör";
    else
    {
        // Report roles that may be printed on the certificate. Role 9 gives "Likvidator", or
        // "Liquidator" in English; a role outside the table leaves the title empty while the name
        // is still returned.
        const struct
        {
            int role;
            const char* swedish;
            const char* english;
        } kRoles[] = {{2, "Styrelseledamot", "Board member"},
                      {3, "Styrelsesuppleant", "Deputy director"},
                      {9, "Likvidator", "Liquidator"},
                      {10, "Likvidatorssuppleant", "Deputy liquidator"}};
        for (const auto& r : kRoles)
            if (person->GetArRoll() == r.role)
                role = english ? r.english : r.swedish;
    }
    return {person->GetFirstName(), person->GetLastName(), role};
}

std::string CCompanySignatureData::GetCertificateDate() const
{
    // The lock date is read from a CBokfData, so a closing of another kind gives an empty text,
    // just like no closing.
    const auto* closing = dynamic_cast<const CBokfData*>(m_closing ? m_closing() : nullptr);
    return closing ? ReportLockDateText(*closing) : std::string();
}

// Empty unless the closing says there is an auditor. Whether the auditor is a firm decides which
// ids the board returns. Dates are left out here; the audit report's date has its own getter.
std::vector<ISignatureData::CPerson> CCompanySignatureData::GetAuditors(bool english) const
{
    if (GetAuditorSetting() != 1)
        return {};
    std::vector<unsigned> ids;
    m_board.GetSignerIds(ids, IsAuditFirm());
    return People(ids, english, false);
}

int CCompanySignatureData::GetAuditorSetting() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    // Any stored value other than 1 is reported as 0, so callers see just two answers.
    return closing && closing->m_hasAuditor.GetValue() == 1 ? 1 : 0;
}

bool CCompanySignatureData::IsAuditFirm() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    return closing && closing->m_auditorChoice.GetValue() == 1;
}

std::string CCompanySignatureData::GetAuditFirmName() const
{
    // The firm's name counts only while the auditor is a firm.
    return IsAuditFirm() ? m_closing()->m_auditFirm.Text() : std::string();
}

std::string CCompanySignatureData::GetAuditReportDate() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    return closing ? DateText(closing->m_auditReportDate) : std::string();
}

std::string CCompanySignatureData::GetDeviationText() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    return closing ? closing->m_deviationText : std::string();
}

bool CCompanySignatureData::IsPaidInEquityOpen() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    // With no closing the answer is true. The leading :: is needed to reach the free function,
    // since the plain name would find this member.
    return !closing || ::IsPaidInEquityOpen(*closing);
}

bool CCompanySignatureData::IsDatedFromJuly2024() const
{
    const CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    if (!closing)
        return false;
    const CPDate& start = closing->m_yearStart[0];
    // A year start that is not set answers false, the same as having no closing.
    return start.HasValue() && CPDate::DaysBetween(start, CPDate(2024, 7, 1)) >= 0;
}

void CCompanySignatureData::SetDeviationText(const std::string& text)
{
    CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    // Writing the same text again must not mark the closing as modified.
    if (!closing || closing->m_deviationText == text)
        return;
    closing->m_deviationText = text;
    closing->SetModified(true);
}

// True means the date was accepted, not that something changed. No closing, an index outside the
// signers or a text that is no date gives false and leaves everything as it was.
bool CCompanySignatureData::SetSignerDate(int index, const std::string& date)
{
    CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    const std::vector<CStyrelseKontakt*> signers = BoardSigners();
    if (!closing || index < 0 || index >= static_cast<int>(signers.size()))
        return false;
    CStyrelseKontakt& person = *signers[static_cast<size_t>(index)];
    // An empty text clears the date; if none was set, the closing stays unmodified.
    if (date.empty())
    {
        if (!person.GetReportSignedDate().HasValue())
            return true;
        person.SetReportSignedDate(std::string());
        closing->SetModified(true);
        return true;
    }
    CPDate parsed(EDateInit::Unset);
    if (!ParseDate(date, parsed))
        return false;
    const std::string text = DateText(parsed);
    // Both sides are compared in normal form, so typing the stored date in another notation does
    // not count as a change.
    if (DateText(person.GetReportSignedDate()) != text)
    {
        person.SetReportSignedDate(text);
        closing->SetModified(true);
    }
    return true;
}

bool CCompanySignatureData::SetAuditReportDate(const std::string& date)
{
    CBaseBokfData* closing = m_closing ? m_closing() : nullptr;
    if (!closing)
        return false;
    CPDate parsed(EDateInit::Unset);
    // An empty text is refused here, whereas SetSignerDate takes it as a request to clear the
    // date.
    if (!ParseDate(date, parsed))
        return false;
    if (GetAuditReportDate() != DateText(parsed))
    {
        closing->m_auditReportDate.SetFromDate(parsed);
        closing->SetModified(true);
    }
    return true;
}
