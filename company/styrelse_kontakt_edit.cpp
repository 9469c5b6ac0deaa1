/*
 * Edits one board member without touching the list until the edit is accepted: changes go to a
 * working copy, and whatever is taken from other persons goes to staged copies keyed by id. Other
 * persons are read through View, so a place given up earlier in the same edit already counts as
 * free. Choosing a report role ends in ApplyRules, which brings the dependent markers in line with
 * it. Commit checks nothing itself, so CheckForOk has to return 0 first.
 */
#include "company/styrelse_kontakt_edit.h"

#include "company/company_texts.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
bool IsCertificateRole(int ar)
{
    return ar == 1 || ar == 2 || ar == 3 || ar == 9 || ar == 10;
}

// Only result 1 counts as yes; any other answer leaves things as they are.
bool AskYes(const std::string& text)
{
    return PMessageBoxQuestion(text, LoadResString(kStrJaNej), 1, 2) == 1;
}

// Strips spaces and tabs only; a text of nothing else becomes empty, so the empty-field check in
// CheckForOk catches it.
std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return std::string();
    const size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}
} // namespace

CStyrelseKontaktEdit::CStyrelseKontaktEdit(CStyrelseKontaktLista& list, const CStyrelseKontakt& edited,
                                           CSettings settings)
    : m_list(list), m_working(edited), m_settings(settings)
{
    // A stored role outside 1-10 becomes 0, the value the rules below test for no report role.
    if (m_working.GetArRoll() < 1 || m_working.GetArRoll() > 10)
        m_working.SetArRoll(0);
}

bool CStyrelseKontaktEdit::MaySignCertificate(const CStyrelseKontakt& person) const
{
    return person.GetRollValue(kRollManagingDirector) == 1 || IsCertificateRole(person.GetArRoll());
}

bool CStyrelseKontaktEdit::MayBePrincipalAuditor(const CStyrelseKontakt& person) const
{
    return m_settings.hasAuditor && m_settings.auditorIsFirm && (person.GetArRoll() == 5 || person.GetArRoll() == 6);
}

const CStyrelseKontakt& CStyrelseKontaktEdit::View(const CStyrelseKontakt& person) const
{
    const auto found = m_staged.find(person.GetId());
    return found != m_staged.end() ? found->second : person;
}

// Copies the person on first use and returns the same copy afterwards, so several takeovers from
// one person add up. Map references stay valid when more persons are staged, which lets callers
// keep pointers from View while staging others.
CStyrelseKontakt& CStyrelseKontaktEdit::Stage(const CStyrelseKontakt& person)
{
    const auto found = m_staged.find(person.GetId());
    if (found != m_staged.end())
        return found->second;
    return m_staged.emplace(person.GetId(), person).first->second;
}

const CStyrelseKontakt* CStyrelseKontaktEdit::FindHolder(int roll) const
{
    for (int i = 0; i < m_list.GetCount(); ++i)
    {
        const CStyrelseKontakt& person = View(*m_list.GetAt(i));
        // The edited person is left out by id, since the list still holds the old state. A new
        // person's id is -1 and excludes nobody, as listed ids start at 1.
        if (person.GetId() != m_working.GetId() && person.HasRoll(roll))
            return &person;
    }
    return nullptr;
}

// Without the managing director marker, report role 0 or 8 cannot sign the annual report. With
// role 8 and marker 9 at 1 the signing flag stays; once the marker is 0 it is cleared.
void CStyrelseKontaktEdit::ApplySigningRule(CStyrelseKontakt& person)
{
    const int ar = person.GetArRoll();
    if (person.GetSignsAnnualReport() && person.GetRollValue(kRollManagingDirector) != 1 && (ar == 0 || ar == 8))
        person.SetSignsAnnualReport(0);
}

bool CStyrelseKontaktEdit::TickMarker(int roll)
{
    int question = 0;
    switch (roll)
    {
    case kRollManagingDirector:
        question = kStrChangeManagingDirector;
        break;
    case kRollPrincipalAuditor:
        question = kStrChangePrincipalAuditor;
        break;
    case kRollReviewsDigitalReport:
        question = kStrChangeReviewer;
        break;
    case kRollSignsCertificate:
        if (!MaySignCertificate(m_working))
        {
            ShowInfoBoxRes(kStrCertificateNeedsRole);
            return false;
        }
        question = kStrChangeCertificateSigner;
        break;
    // Markers 10, 11 and 12 may be held by several persons, so nobody is asked and nothing is
    // taken over.
    default:
        m_working.SetRoll(roll, 1);
        return true;
    }
    if (const CStyrelseKontakt* holder = FindHolder(roll))
    {
        if (!AskYes(FormatResArgs(question, holder->GetFullName())))
            return false;
        CStyrelseKontakt& other = Stage(*holder);
        other.SetRoll(roll, 0);
        // Both checks read the managing director marker, so they must follow its clearing above. A
        // former holder with report role 0 loses the signing flag and the certificate marker; one
        // with role 2 keeps both.
        if (roll == kRollManagingDirector)
        {
            ApplySigningRule(other);
            if (!MaySignCertificate(other))
                other.SetRoll(kRollSignsCertificate, 0);
        }
    }
    m_working.SetRoll(roll, 1);
    return true;
}

bool CStyrelseKontaktEdit::ChooseMeetingRole(int role)
{
    if (role == m_working.GetStammaRoll())
        return true;
    const int ownId = m_working.GetId();
    std::vector<const CStyrelseKontakt*> holders;
    // The list's holder, seen through the staged copies, so that a place
    // freed earlier in this edit counts as free (a chairman and secretary
    // holds both places).
    auto findOther = [&](int place) -> const CStyrelseKontakt* {
        const CStyrelseKontakt* holder = m_list.FindOtherByStammaRoll(place, ownId);
        if (!holder)
            return nullptr;
        const CStyrelseKontakt& seen = View(*holder);
        return seen.HasStammaRoll(place) ? &seen : nullptr;
    };
    if (role == kStammaChairman || role == kStammaChairmanAndSecretary)
        if (const CStyrelseKontakt* p = findOther(kStammaChairman))
            holders.push_back(p);
    if (role == kStammaChairmanAndSecretary || role == kStammaSecretary)
        if (const CStyrelseKontakt* p = findOther(kStammaSecretary))
            if (holders.empty() || holders[0] != p)
                holders.push_back(p);
    if (!holders.empty())
    {
        if (!AskYes(LoadResString(kStrMeetingRoleTaken)))
            return false;
        // The holder's whole meeting role goes: someone with 102 ends at 100 even when only the
        // chairman's place is taken.
        for (const CStyrelseKontakt* holder : holders)
            Stage(*holder).SetStammaRoll(kStammaNone);
    }
    m_working.SetStammaRoll(role);
    return true;
}

bool CStyrelseKontaktEdit::ChooseArRole(int role)
{
    if (role < 1 || role > 10)
        role = 0;
    if (role == 1 && m_working.GetArRoll() != 1)
    {
        for (int i = 0; i < m_list.GetCount(); ++i)
        {
            const CStyrelseKontakt& person = View(*m_list.GetAt(i));
            if (person.GetArRoll() != 1)
                continue;
            // The edited person's own listed entry may still say chairman after the working copy
            // changed; choosing it again then needs no question.
            if (person.GetId() != m_working.GetId())
            {
                if (!AskYes(FormatResArgs(kStrChangeChairman, person.GetFullName())))
                    return false;
                CStyrelseKontakt& other = Stage(person);
                other.SetArRoll(0);
                other.SetRoll(kRollReviewsDigitalReport, 0);
            }
            break;
        }
    }
    m_working.SetArRoll(role);
    ApplyRules(true);
    return true;
}

void CStyrelseKontaktEdit::ApplyRules(bool arRoleChanged)
{
    m_working.SetRoll(kRollReviewsDigitalReport, 0);
    ApplySigningRule(m_working);
    const int ar = m_working.GetArRoll();
    // A newly chosen role turns signing on, except 0, 3 and 8; for 3 the flag stays as it was.
    // Later runs pass false, so a flag the user cleared is not set again here.
    if (arRoleChanged && ar != 0 && ar != 3 && ar != 8)
        m_working.SetSignsAnnualReport(1);
    // A managing director with any report role always signs, also with 3 or 8, whether or not the
    // role was just chosen.
    if (m_working.GetRollValue(kRollManagingDirector) == 1 && !m_working.GetSignsAnnualReport() && ar != 0)
        m_working.SetSignsAnnualReport(1);
    if (!MaySignCertificate(m_working))
        m_working.SetRoll(kRollSignsCertificate, 0);
    if (!MayBePrincipalAuditor(m_working))
        m_working.SetRoll(kRollPrincipalAuditor, 0);
    if (!IsCertificateRole(ar))
        m_working.SetRoll(kRollReviewsDigitalReport, 0);
}

// Returns the control to focus, or 0 when all is in order. Missing fields are gathered into one
// message while the focus goes to the first: no last name and no e-mail gives 8135, not 8137.
// Identity number and e-mail are demanded only from the certificate signer under digital filing.
int CStyrelseKontaktEdit::CheckForOk(const std::string& storedEmail)
{
    m_working.SetEmail(Trim(m_working.GetEmail()));
    const int ar = m_working.GetArRoll();
    if (m_working.HasRoll(kRollManagingDirector) && (ar == 5 || ar == 6 || ar == 7))
    {
        ShowWarningBoxRes(kStrManagingDirectorAudits);
        return 2502;
    }
    std::string message = LoadResString(kStrMissingHeading);
    int focus = 0;
    auto missing = [&](int text, int control) {
        message += "\n" + LoadResString(text);
        if (!focus)
            focus = control;
    };
    if (m_working.GetFirstName().empty())
        missing(kStrMissingFirstName, 8134);
    if (m_working.GetLastName().empty())
        missing(kStrMissingLastName, 8135);
    const bool certificate = m_working.HasRoll(kRollSignsCertificate);
    if (m_settings.digitalFiling && certificate)
    {
        const CPOrgNoEx& id = m_working.GetPersonalIdNumber();
        if (m_working.GetPersonalIdNumberText().empty())
            missing(kStrMissingIdNumber, 8136);
        else if (id.GetState() != ORGNO_VALID || !id.IsTwelveDigits())
            missing(kStrBadIdNumber, 8136);
        if (m_working.GetEmail().empty())
            missing(kStrMissingEmail, 8137);
        else if (!m_working.HasValidEmail())
            missing(kStrBadEmail, 8137);
    }
    if (focus)
    {
        ShowWarningBox(message);
        return focus;
    }
    // A certificate signer's changed address must be confirmed, with or without digital filing; a
    // change of letter case alone does not ask.
    if (certificate && !TextEqualsNoCase(m_working.GetEmail(), storedEmail) &&
        !AskYes(FormatResArgs(kStrConfirmEmail, m_working.GetEmail())))
        return 8137;
    return 0;
}

void CStyrelseKontaktEdit::Commit(CStyrelseKontakt& target)
{
    // This copies the id too, so the target takes the working copy's id.
    target.CopyFrom(m_working);
    for (const auto& [id, staged] : m_staged)
        if (CStyrelseKontakt* person = m_list.FindById(id))
            person->CopyFrom(staged);
    m_staged.clear();
}
