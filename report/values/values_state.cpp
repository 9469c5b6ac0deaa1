// The program-wide state of the report values and their inputs from the
// open closing.

#include "closing/bokf_data.h"
#include "closing/constants/rate_functions.h"
#include "report/values/funk_data.h"
#include "report/values/key_ratios.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"

#include <memory>

namespace
{
bool g_printMode = false;
bool g_printingText = false;
CarriedForwardTextSource g_carriedForward;

// Without the templates only the statement by function answers.
class CNoTemplateRows : public IKeyRatioRows
{
public:
    void RecalculateAll(int /*incomeForm*/) override {}
    void RecalculateBalanceSheet() override {}
    bool FindBr(const std::string&, CNum2&, CNum2&) override { return false; }
    bool FindBrByElement(const std::string&, CNum2&, CNum2&) override { return false; }
    // Answers for form 1 alone; for another form the lookup is skipped and both amounts keep what
    // the caller put in them.
    bool FindRr(int incomeForm, const std::string& text, CNum2& current, CNum2& previous) override
    {
        return incomeForm == 1 && FindFunkRowAmounts(text, current, previous);
    }
    void TotalAssets(CNum2& current, CNum2& previous) override
    {
        current = CNum2(0);
        previous = CNum2(0);
    }
};

std::string YearText(const CDDate& date) { return date.HasValue() ? std::to_string(date.GetYear()) : std::string(); }

// The zero text lives here so that the statement printing does not bring in
// the table computations.
std::string g_zeroText = "-";
} // namespace

const std::string& GetZeroText() { return g_zeroText; }
// An empty text falls back to "-", so GetZeroText never returns an empty one.
void SetZeroText(const std::string& text) { g_zeroText = text.empty() ? "-" : text; }

// Handed out by reference, so a caller sets the flag by assignment and puts the earlier value back
// itself, as the statement's print command does.
bool& ReportPrintMode() { return g_printMode; }
bool& ShortStatementHeadings()
{
    static bool on = false;
    return on;
}
bool& AmountUnitScalingOff()
{
    static bool off = false;
    return off;
}
bool& PrintingReportText() { return g_printingText; }
void SetCarriedForwardTextSource(CarriedForwardTextSource source) { g_carriedForward = std::move(source); }
// Calling an empty std::function throws, so the source is tested first.
std::string CarriedForwardText() { return g_carriedForward ? g_carriedForward() : std::string(); }

// With a divisor of 1000, 1234567 becomes 1234.57. A divisor of 1 or an amount without a value
// skips the division and only passes through the conversion to CNum2.
CNum2 ScaleToReportUnit(const CNum& amount)
{
    CNum2 result;
    result = amount;
    const int divisor = ReportUnitDivisor();
    if (divisor <= 1 || !amount.IsValue())
        return result;
    return Divide<2>(amount, CNum(divisor));
}

int ReportUnitDivisor()
{
    // Zero and negative divisors count as 1, which keeps ScaleToReportUnit from dividing by zero.
    const int divisor = GetClosing().GetAnnualReportUnitDivisor();
    return divisor > 0 ? divisor : 1;
}

IKeyRatioRows& ProgramKeyRatioRows()
{
    static CNoTemplateRows rows;
    return rows;
}

CKeyRatioInputs ProgramKeyRatioInputs()
{
    CBokfData& closing = GetClosing();
    CKeyRatioInputs in;
    in.regime = closing.m_framework;
    in.digital = closing.IsDigitalAnnualReport();
    in.incomeForm = closing.m_incomeStatementForm.GetValue();
    // One filled-in date at index 1 is enough, whichever of the three it is.
    in.hasPreviousYear = closing.m_yearStart[1].HasValue() || closing.m_yearEnd[1].HasValue() ||
                         closing.m_periodEnd[1].HasValue();
    // Without start data, companyForm keeps the value that CKeyRatioInputs starts with.
    if (closing.Hooks().startData)
        in.companyForm = closing.Hooks().startData->GetCompanyForm();
    // A name the closing does not know gives a negative index, which must not reach
    // GetCompanyFieldValue; the field then reads as empty.
    const auto field = [&](const char* name) {
        const int index = closing.FindCompanyField(name);
        return index < 0 ? std::string() : closing.GetCompanyFieldValue(index, false);
    };
    in.sharesA = field("Antal A-aktier");
    in.sharesB = field("Antal B-aktier");
    for (int y = 0; y < 2; ++y)
    {
        in.taxRate[y] = CorporateTaxRateForYear(closing.m_yearStart[y]);
        // A year whose start is not filled in is named by its end; one
        // with neither date has no name.
        const CDDate& named = closing.m_yearStart[y].HasValue() ? closing.m_yearStart[y] : closing.m_yearEnd[y];
        // A year that starts in 2023 and ends in 2024 is named "2023".
        in.taxYear[y] = YearText(named);
    }
    in.closingKey = closing.Environment().closingFolder;
    return in;
}
