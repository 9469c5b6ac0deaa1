/*
 * Decides whether a document may go out for signing, and tells or asks the user when something is
 * in the way. CheckSigners returns the text of the first signer rule that fails and shows nothing
 * itself. CheckBeforeSigning shows that text, then looks at the login e-mail and, for the annual
 * report, at the closing's findings. A stop leaves mayGoOn false, and one of the open flags may
 * name the page the user chose.
 */
#include "online/signing_checks.h"

#include <set>

#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kTextNoReportSigners = 28551;
constexpr int kTextNoMeetingSigners = 28552;
constexpr int kTextEmailMissing = 28553;
constexpr int kTextEmailFormat = 28554;
constexpr int kTextNameTooLong = 28555;
constexpr int kTextEmailNotUnique = 28556;
constexpr int kButtonsBasicData = 28557;
constexpr int kTextNoLoginEmail = 28558;
constexpr int kButtonsSettings = 28559;
constexpr int kTextErrorsBeforeSigning = 28560;
constexpr int kTextWarningsBeforeSigning = 28561;
constexpr int kButtonsCheck = 28562;

// Characters of a UTF-8 text.
size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted, so "Åsa" is 4 bytes but 3
    // characters.
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

std::string Lower(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

template <class Test>
bool AllPersons(const SSigningFacts& facts, Test test)
{
    // One pass over both lists lets a test with a memory, such as the one for unique addresses,
    // compare persons across the lists.
    for (const auto* list : {&facts.first, &facts.second})
        for (const SSigningPerson& person : *list)
            if (!test(person))
                return false;
    return true;
}
} // namespace

bool IsPlausibleEmail(const std::string& email)
{
    const size_t at = email.find('@');
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos)
        return false;
    if (email.find_first_of(" \t\r\n") != std::string::npos)
        return false;
    const std::string domain = email.substr(at + 1);
    const size_t dot = domain.rfind('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < domain.size();
}

std::string CheckSigners(ESigningDocument document, const SSigningFacts& facts)
{
    if (document == ESigningDocument::AnnualReport)
    {
        // Only the first list counts here: auditors in the second one do not make up for missing
        // board signers.
        if (facts.first.empty())
            return LoadResString(kTextNoReportSigners);
    }
    else
    {
        bool chairman = false;
        bool secretary = false;
        for (const SSigningPerson& person : facts.first)
        {
            // The two roles may be held by two persons, or by one with the combined role 102,
            // which sets both flags.
            chairman = chairman || person.meetingRole == signing::kMeetingChairman ||
                       person.meetingRole == signing::kMeetingChairmanAndSecretary;
            secretary = secretary || person.meetingRole == signing::kMeetingSecretary ||
                        person.meetingRole == signing::kMeetingChairmanAndSecretary;
        }
        if (!chairman || !secretary)
            return LoadResString(kTextNoMeetingSigners);
    }
    // Empty addresses are sought before malformed ones, because IsPlausibleEmail refuses an empty
    // address too and the user would get the format text instead.
    if (!AllPersons(facts, [](const SSigningPerson& p) { return !p.email.empty(); }))
        return LoadResString(kTextEmailMissing);
    if (!AllPersons(facts, [](const SSigningPerson& p) { return IsPlausibleEmail(p.email); }))
        return LoadResString(kTextEmailFormat);
    if (!AllPersons(facts, [](const SSigningPerson& p) {
            // A name of blanks only is no name.
            const size_t length = CharacterCount(TrimWhite(p.name));
            // The same text answers a name without characters and one of 51 or more.
            return length >= 1 && length <= static_cast<size_t>(signing::kNameLimit);
        }))
        return LoadResString(kTextNameTooLong);
    std::set<std::string> seen;
    if (!AllPersons(facts, [&seen](const SSigningPerson& p) { return seen.insert(Lower(p.email)).second; }))
        return LoadResString(kTextEmailNotUnique);
    return std::string();
}

SSigningCheckResult CheckBeforeSigning(ESigningDocument document, const SSigningFacts& facts)
{
    SSigningCheckResult result;
    const std::string refusal = CheckSigners(document, facts);
    if (!refusal.empty())
    {
        result.openBasicData = PMessageBoxWarning(refusal, LoadResString(kButtonsBasicData), 1, 2) == 1;
        return result;
    }
    const auto email = [&facts] { return facts.loginEmail ? facts.loginEmail() : std::string(); };
    if (email().empty())
    {
        result.openSettings = PMessageBoxWarning(LoadResString(kTextNoLoginEmail), LoadResString(kButtonsSettings), 1,
                                                 2) == 1;
        // The settings may have been filled meanwhile; the caller reads again.
        return result;
    }
    if (document == ESigningDocument::AnnualReport && facts.countFindings)
    {
        int errors = 0;
        int warnings = 0;
        facts.countFindings(errors, warnings);
        if (errors > 0 || warnings > 0)
        {
            // Errors take precedence: with 1 error and 5 warnings the error text is shown.
            const int answer =
                PMessageBoxQuestion(LoadResString(errors > 0 ? kTextErrorsBeforeSigning : kTextWarningsBeforeSigning),
                                    LoadResString(kButtonsCheck), 1, 3);
            if (answer == 1)
                result.openCheck = true;
            // Only answer 2 goes on despite the findings, errors included; answer 1 leads to the
            // closing check and any other just stops.
            if (answer != 2)
                return result;
        }
    }
    result.mayGoOn = true;
    return result;
}
