#include "report/values/report_formula.h"

#include "report/fields/ar_field_man.h"

namespace
{
CFieldFormulaEvaluator g_standIn;
IReportFormulaEvaluator* g_evaluator = nullptr;
} // namespace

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

IReportFormulaEvaluator& GetReportFormulaEvaluator() { return g_evaluator ? *g_evaluator : g_standIn; }

IReportFormulaEvaluator* SetReportFormulaEvaluator(IReportFormulaEvaluator* evaluator)
{
    IReportFormulaEvaluator* previous = g_evaluator;
    g_evaluator = evaluator;
    return previous;
}
