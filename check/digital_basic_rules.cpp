/*
 * Tests the data a digital filing needs before it can go out: auditor setting, signatories,
 * numbers, year end, registered office and login email. Each check returns 1 at once when the
 * filing isn't digital; otherwise it returns 0 after adding at least one error to the caller's
 * list, or 1 when it added none. The checks read only the facts they are given and don't use one
 * another's results. Two of them pick the certificate's signatory through the same helper, so both
 * judge the same person.
 */
#include "check/digital_basic_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"

namespace
{
bool IsAuditorRole(int role)
{
    return role >= 5 && role <= 7;
}

// The first flagged member in board order wins when several are flagged. The pointer goes into
// facts.board, so it holds only while that vector is unchanged; null means that no member is
// flagged.
const SDigitalSigner* CertificateSignatory(const SDigitalBasicFacts& facts)
{
    for (const SDigitalSigner& member : facts.board)
        if (member.signsCertificate)
            return &member;
    return nullptr;
}

template <class TCheck> void Add(CCheckList& list, int code, int referenceId, int textId, int advice, int group)
{
    list.AddCheck(std::make_unique<TCheck>(kCheckError, code, "\t" + LoadResString(referenceId), LoadResString(textId),
                                           advice, group));
}

// Separate from Add because CGrundUppgifterCheck is built with one more argument, the trailing -1.
void AddBasic(CCheckList& list, int code, int referenceId, int textId, int advice, int group)
{
    list.AddCheck(std::make_unique<CGrundUppgifterCheck>(kCheckError, code, "\t" + LoadResString(referenceId),
                                                         LoadResString(textId), advice, group, -1));
}
} // namespace

bool IsValidOrgOrPersonNumber(const std::string& text, bool personalNumber)
{
    CPOrgNo number;
    // The number is questioned only after a successful parse. Length is tested last, so a correct
    // ten-digit number still fails when personalNumber is true, and a correct twelve-digit one
    // when it is false.
    if (!number.Parse(text, false) || number.IsEmpty() || !number.IsValid())
        return false;
    return personalNumber ? number.IsTwelveDigits() : number.IsTenDigits();
}

int CheckAuditorSetting(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling)
        return 1;
    // An auditor counts only when set to sign the annual report: a member with role 6 but without
    // that flag leaves this false.
    bool signingAuditor = false;
    for (const SDigitalSigner& member : facts.board)
        signingAuditor = signingAuditor || (member.signsAnnualReport && IsAuditorRole(member.arRole));
    // Only the value 1 means that there is an auditor; other values are treated as none. This
    // mismatch and the one below exclude each other, so a call adds at most one finding with code
    // 79.
    if (facts.hasAuditor == 1 && !signingAuditor)
    {
        Add<CDigitalGrunduppgifterCheck>(list, 79, check_text::kAuditorMarkedButNone,
                                         check_text::kAuditorMarkedButNoneText, check_text::kAdviceAuditorMarkedButNone, 56);
        return 0;
    }
    if (facts.hasAuditor != 1 && signingAuditor)
    {
        Add<CDigitalGrunduppgifterCheck>(list, 79, check_text::kAuditorsNotMarked, check_text::kAuditorsNotMarkedText,
                                         check_text::kAdviceAuditorsNotMarked, 56);
        return 0;
    }
    return 1;
}

int CheckAdoptionCertificateSignatory(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling)
        return 1;
    const SDigitalSigner* signatory = CertificateSignatory(facts);
    // Has to come before the contact test, which dereferences the pointer.
    if (!signatory)
    {
        Add<CDigitalGrunduppgifterCheck>(list, 61, check_text::kCertificateSignatoryMissing,
                                         check_text::kCertificateSignatoryMissingText,
                                         check_text::kAdviceCertificateSignatoryMissing, 42);
        return 0;
    }
    if (signatory->email.empty() || signatory->personalNumber.empty())
    {
        Add<CDigitalGrunduppgifterCheck>(list, 71, check_text::kCertificateContactMissing,
                                         check_text::kCertificateContactMissingText,
                                         check_text::kAdviceCertificateContactMissing, 48);
        return 0;
    }
    return 1;
}

int CheckOrganisationNumbers(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling)
        return 1;
    // Both numbers are tested before returning, so one call can add two findings.
    int result = 1;
    if (!IsValidOrgOrPersonNumber(facts.organisationNumber, false))
    {
        AddBasic(list, 69, check_text::kOrganisationNumberWrong, check_text::kOrganisationNumberWrongText,
                 check_text::kAdviceOrganisationNumberWrong, 46);
        result = 0;
    }
    const SDigitalSigner* signatory = CertificateSignatory(facts);
    // Without a signatory an empty text is tested and fails, so finding 68 then comes on top of
    // the 61 that CheckAdoptionCertificateSignatory adds.
    if (!IsValidOrgOrPersonNumber(signatory ? signatory->personalNumber : std::string(), true))
    {
        Add<CDigitalGrunduppgifterCheck>(list, 68, check_text::kPersonalNumberWrong, check_text::kPersonalNumberWrongText,
                                         check_text::kAdvicePersonalNumberWrong, 45);
        result = 0;
    }
    return result;
}

// One signer outside roles 5-7 is enough. A board where only auditors sign the report gets the
// finding, and so does an empty board.
int CheckAnnualReportSignatory(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling)
        return 1;
    for (const SDigitalSigner& member : facts.board)
        if (member.signsAnnualReport && !IsAuditorRole(member.arRole))
            return 1;
    Add<CDigitalGrunduppgifterCheck>(list, 62, check_text::kReportSignatoryMissing,
                                     check_text::kReportSignatoryMissingText, check_text::kAdviceReportSignatoryMissing,
                                     43);
    return 0;
}

int CheckEndDateSupported(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling)
        return 1;
    const CPDateEx first(2021, 12, 31);
    const CPDate& end = facts.fiscalYearEnd;
    // An empty or invalid date is ruled out before the days are counted and is reported like an
    // unsupported one. A year ending on 2021-12-31 itself gives 0 days and passes.
    if (!end.IsEmpty() && end.IsValid() && CPDate::DaysBetween(end, first) >= 0)
        return 1;
    AddBasic(list, 87, check_text::kEndDateUnsupported, check_text::kEndDateUnsupportedText,
             check_text::kAdviceEndDateUnsupported, 65);
    return 0;
}

int CheckRegisteredOffice(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling || !facts.registeredOffice.empty())
        return 1;
    Add<CDigitalGrunduppgifterCheck>(list, 64, check_text::kRegisteredOfficeMissing,
                                     check_text::kRegisteredOfficeMissingText, check_text::kAdviceRegisteredOfficeMissing,
                                     40);
    return 0;
}

int CheckLoginEmail(CCheckList& list, const SDigitalBasicFacts& facts)
{
    if (!facts.digitalFiling || !facts.loginEmail.empty())
        return 1;
    Add<CDigitalProgramInst>(list, 65, check_text::kLoginEmailMissing, check_text::kLoginEmailMissingText,
                             check_text::kAdviceLoginEmailMissing, 41);
    return 0;
}
