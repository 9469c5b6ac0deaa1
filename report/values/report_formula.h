#pragma once

#include <string>
#include <vector>

class CArFieldMan;

// The evaluation of cell formulas (placeholders such as "#Räkår#", account
// terms, named values and + - *). The program's evaluator is
// CCellFormulaEvaluator; tests may put another in its place.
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

// Only "#name#" field placeholders; the rest stays as it stands.
class CFieldFormulaEvaluator : public IReportFormulaEvaluator
{
public:
    bool EvaluateInPlace(std::string& text, CArFieldMan& fields) override;
};

class CKontoBuf;
class CSaldoFromRadID;

// Account terms, named values and key ratios and fields: one snapshot of the
// balances and values serves every formula of one run (CReportValuesRun);
// outside a run every formula takes a fresh one.
class CCellFormulaEvaluator : public IReportFormulaEvaluator
{
public:
    CCellFormulaEvaluator();
    ~CCellFormulaEvaluator() override;
    bool EvaluateInPlace(std::string& text, CArFieldMan& fields) override;
    // The account numbers of the formula's account terms.
    std::vector<std::string> TracedAccounts(const std::string& text, CArFieldMan& fields) override;
    // Drops the snapshot; the next formula takes a new one.
    void Invalidate();

private:
    void Prepare();

    CKontoBuf* m_accounts = nullptr;
    CSaldoFromRadID* m_values = nullptr;
};

// While one lives, the program's evaluator keeps its snapshot; the
// outermost one starts with a fresh snapshot.
class CReportValuesRun
{
public:
    CReportValuesRun();
    ~CReportValuesRun();
    CReportValuesRun(const CReportValuesRun&) = delete;
    CReportValuesRun& operator=(const CReportValuesRun&) = delete;
    static bool IsActive();
};

IReportFormulaEvaluator& GetReportFormulaEvaluator();
IReportFormulaEvaluator* SetReportFormulaEvaluator(IReportFormulaEvaluator* evaluator);
