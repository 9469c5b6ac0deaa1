#pragma once

#include <string>
#include <vector>

class CArFieldMan;

// The evaluation of cell formulas (placeholders such as "#Räkår#", account
// intervals, row ids and + - *), which the report values layer completes.
// Until it is installed the stand-in below answers: "#name#" placeholders
// become the field manager's values and the rest is left as it stands.
class IReportFormulaEvaluator
{
public:
    virtual ~IReportFormulaEvaluator() = default;
    // Evaluates `text` in place; answers whether the result is unscaled
    // (always false for cell formulas).
    virtual bool EvaluateInPlace(std::string& text, CArFieldMan& fields) = 0;
    // The accounts a formula books on, for the account checks.
    virtual std::vector<std::string> TracedAccounts(const std::string& /*text*/, CArFieldMan& /*fields*/)
    {
        return {};
    }
};

class CFieldFormulaEvaluator : public IReportFormulaEvaluator
{
public:
    bool EvaluateInPlace(std::string& text, CArFieldMan& fields) override;
};

IReportFormulaEvaluator& GetReportFormulaEvaluator();
IReportFormulaEvaluator* SetReportFormulaEvaluator(IReportFormulaEvaluator* evaluator);
