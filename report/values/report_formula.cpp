/*
 * Selects the evaluator for report formulas and controls how long its snapshot of balances and
 * values lives. An evaluator set from outside takes precedence over the program's own
 * CCellFormulaEvaluator. That one renews its snapshot for each formula unless a CReportValuesRun
 * is alive, and the outermost run drops it both when it starts and when it ends.
 */
#include "report/values/report_formula.h"

#include "report/fields/ar_field_man.h"
#include "report/values/cell_formula.h"
#include "report/values/key_ratios.h"

#include <set>

namespace
{
CCellFormulaEvaluator& ProgramEvaluator()
{
    static CCellFormulaEvaluator evaluator;
    return evaluator;
}
IReportFormulaEvaluator* g_evaluator = nullptr;
int g_runDepth = 0;
} // namespace

CCellFormulaEvaluator::CCellFormulaEvaluator() = default;

CCellFormulaEvaluator::~CCellFormulaEvaluator() { Invalidate(); }

// Resetting the pointers to null is what makes Prepare build new objects, and it lets this be
// called repeatedly.
void CCellFormulaEvaluator::Invalidate()
{
    delete m_accounts;
    delete m_values;
    m_accounts = nullptr;
    m_values = nullptr;
}

// Has to run before the snapshot pointers are dereferenced, as both are set once it returns.
// Inside a run the first formula creates the objects and later ones reuse them.
void CCellFormulaEvaluator::Prepare()
{
    if (!CReportValuesRun::IsActive())
        Invalidate();
    if (!m_accounts)
    {
        // A note's account terms take the accounts the statement row beside
        // it shows, which the statements place by their base accounts.
        m_accounts = new CKontoBuf();
        m_accounts->SetAccountsByBase(true);
    }
    if (!m_values)
        m_values = new CSaldoFromRadID();
}

bool CCellFormulaEvaluator::EvaluateInPlace(std::string& text, CArFieldMan& fields)
{
    Prepare();
    return ResolveCellFormula(*m_values, *m_accounts, &fields, text, false);
}

std::vector<std::string> CCellFormulaEvaluator::TracedAccounts(const std::string& text, CArFieldMan& fields)
{
    Prepare();
    std::string formula = text;
    std::string display;
    std::vector<CARSparaInfo> trace;
    // Only the trace is used here; the evaluated copy and the display text are dropped.
    EvaluateCellFormula(*m_values, *m_accounts, &fields, formula, display, false, &trace);
    std::vector<std::string> accounts;
    std::set<int> seen;
    for (const CARSparaInfo& record : trace)
    {
        if (!record.isAccountTerm)
            continue;
        for (const CARSparaKontoInfo& account : record.accounts)
        {
            // Keeps the order of first appearance: traced accounts 1930, 1510, 1930 give "1930",
            // "1510".
            if (seen.insert(account.account).second)
                accounts.push_back(std::to_string(account.account));
        }
    }
    return accounts;
}

CReportValuesRun::CReportValuesRun()
{
    // A nested run raises the depth from 1 to 2 and leaves the snapshot of the outer run alone.
    if (g_runDepth++ == 0)
        ProgramEvaluator().Invalidate();
}

CReportValuesRun::~CReportValuesRun()
{
    if (--g_runDepth == 0)
        ProgramEvaluator().Invalidate();
}

bool CReportValuesRun::IsActive() { return g_runDepth > 0; }

// Copies the text piece by piece and continues after each closing sign, so an inserted value is
// not searched for placeholders. If x has the value 5, "Year #x# of #y" becomes "Year 5 of #y",
// because a sign without a partner is copied with the rest. Unknown names keep their signs.
bool CFieldFormulaEvaluator::EvaluateInPlace(std::string& text, CArFieldMan& fields)
{
    std::string out;
    size_t i = 0;
    while (i < text.size())
    {
        const size_t open = text.find('#', i);
        const size_t close = open == std::string::npos ? std::string::npos : text.find('#', open + 1);
        if (close == std::string::npos)
        {
            out += text.substr(i);
            break;
        }
        int found = 0;
        const std::string value = fields.GetFieldValue(text.substr(open + 1, close - open - 1), found);
        out += text.substr(i, open - i);
        if (found)
            out += value;
        else
            out += text.substr(open, close - open + 1);
        i = close + 1;
    }
    text = out;
    return false;
}

IReportFormulaEvaluator& GetReportFormulaEvaluator()
{
    return g_evaluator ? *g_evaluator : static_cast<IReportFormulaEvaluator&>(ProgramEvaluator());
}

// Null brings back the program's evaluator. The pointer is not owned, so the evaluator must
// outlive its use here; the returned one lets the caller restore the earlier state.
IReportFormulaEvaluator* SetReportFormulaEvaluator(IReportFormulaEvaluator* evaluator)
{
    IReportFormulaEvaluator* previous = g_evaluator;
    g_evaluator = evaluator;
    return previous;
}
