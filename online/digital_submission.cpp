/*
 * Keeps the program's one digital submission service behind a single accessor and runs the checks
 * that a page makes before using it. CheckDigitalPreconditions goes from check to check and
 * returns at the first one the user does not get past; its result says whether to go on and where
 * to lead the user. CheckSubmitterNumber is its last step and can be called alone. Neither of them
 * uses the service.
 */
#include "online/digital_submission.h"

#include "util/file/message_box.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextOnlyDigital = 28517;
constexpr int kTextErrorsFirst = 28518;   // preview, submit, validate
constexpr int kTextWarningsFirst = 28521; // preview, submit, validate
constexpr int kTextNoReportFirst = 28524; // preview, submit, validate
constexpr int kTextNumberMissing = 28527;
constexpr int kTextNumberInvalid = 28528;
constexpr int kTextNumberNotPersonal = 28529;
constexpr int kButtonsErrors = 28530;
constexpr int kButtonsWarnings = 28531;
constexpr int kTextNotThereYet = 28538;

class CMissingDigitalSubmission : public IDigitalSubmission
{
public:
    bool IsAvailable() const override { return false; }
    void Validate() override { Tell(); }
    void PreviewDigitalFile() override { Tell(); }
    void Submit() override { Tell(); }
    void UpdateSubmissionStatus() override { Tell(); }
    void PreviewSigningDocument(int) override { Tell(); }
    void SendForSigning(int) override { Tell(); }
    void UpdateSigningStatus() override { Tell(); }

private:
    static void Tell() { PMessageBoxInfo(LoadResString(kTextNotThereYet), std::string("OK")); }
};

std::unique_ptr<IDigitalSubmission>& Current()
{
    // Built on the first call, and SetDigitalSubmission puts no null in it, so the pointer can be
    // dereferenced at once.
    static std::unique_ptr<IDigitalSubmission> service = std::make_unique<CMissingDigitalSubmission>();
    return service;
}

// Holds only while the enum values are 0, 1, 2 and the texts are consecutive: Validate with
// kTextErrorsFirst gives 28518 + 2 = 28520.
int ByAction(int first, EDigitalAction action)
{
    // The texts lie in the order preview, submit, validate.
    return first + static_cast<int>(action);
}
} // namespace

IDigitalSubmission& GetDigitalSubmission()
{
    return *Current();
}

void SetDigitalSubmission(std::unique_ptr<IDigitalSubmission> service)
{
    // The former service is destroyed here, so a reference taken earlier from GetDigitalSubmission
    // must not be used afterwards.
    Current() = service ? std::move(service) : std::make_unique<CMissingDigitalSubmission>();
}

std::string CheckSubmitterNumber(const std::string& text)
{
    CPOrgNo number;
    const bool parsed = number.Parse(text, true);
    // Tested before the parse result, so a blank field gets the "missing" text and not the
    // "invalid" one.
    if (number.IsEmpty())
        return LoadResString(kTextNumberMissing);
    if (!parsed || !number.HasValue())
        return LoadResString(kTextNumberInvalid);
    // A ten-digit number gets its century from today; here it must be typed.
    int digits = 0;
    // Separators do not count: YYYYMMDD-NNNN has 12 digits, YYMMDD-NNNN has 10 and is refused.
    for (char c : text)
        digits += c >= '0' && c <= '9';
    if (digits != 12 || !number.IsTwelveDigits())
        return LoadResString(kTextNumberNotPersonal);
    return std::string();
}

SPreconditionResult CheckDigitalPreconditions(EDigitalAction action, const SDigitalFacts& facts)
{
    SPreconditionResult result;
    if (!facts.digitalFiling)
    {
        PMessageBoxInfo(LoadResString(kTextOnlyDigital), std::string("OK"));
        return result;
    }
    if (facts.statementRefusal)
    {
        const std::string refusal = facts.statementRefusal();
        if (!refusal.empty())
        {
            PMessageBoxWarning(refusal, std::string("OK"));
            return result;
        }
    }
    int errors = 0;
    int warnings = 0;
    // Without this function both counts stay 0 and the checks go on.
    if (facts.countFindings)
        facts.countFindings(errors, warnings);
    if (errors > 0)
    {
        // With errors no button lets the action go on; button 2 only opens the closing check.
        const int answer = PMessageBoxQuestion(LoadResString(ByAction(kTextErrorsFirst, action)),
                                               LoadResString(kButtonsErrors), 1);
        result.openCheck = answer == 2;
        return result;
    }
    if (warnings > 0)
    {
        // Button 1 goes on to the remaining checks, 3 opens the closing check, and another answer
        // just stops.
        const int answer = PMessageBoxQuestion(LoadResString(ByAction(kTextWarningsFirst, action)),
                                               LoadResString(kButtonsWarnings), 1, 2);
        result.openCheck = answer == 3;
        if (answer != 1)
            return result;
    }
    if (!facts.hasAnnualReport)
    {
        PMessageBoxInfo(LoadResString(ByAction(kTextNoReportFirst, action)), std::string("OK"));
        return result;
    }
    const std::string refusal = CheckSubmitterNumber(facts.personalNumber);
    if (!refusal.empty())
    {
        PMessageBoxWarning(refusal, std::string("OK"));
        result.focusPersonalNumber = true;
        return result;
    }
    result.mayGoOn = true;
    return result;
}
