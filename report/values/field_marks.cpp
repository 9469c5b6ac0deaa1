/*
 * Tests whether formulas name a given value and uses that test to mark the report headings that
 * depend on it. A key ratio change runs through the installed handler to MarkHeadingsUsingField,
 * whose visitor walks the document and calls back into the test.
 */
#include "report/values/field_marks.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/values/key_ratios.h"
#include "util/value/char_case.h"

namespace
{
bool NamesField(const std::string& text, const std::vector<std::string>& names)
{
    size_t open = text.find('#');
    while (open != std::string::npos)
    {
        const size_t close = text.find('#', open + 1);
        if (close == std::string::npos)
            return false;
        std::string placeholder = text.substr(open + 1, close - open - 1);
        // The suffix is compared without regard to case, but the name itself must match exactly:
        // "Soliditet.BELOPP" matches "Soliditet", "soliditet" does not.
        const size_t suffix = placeholder.size() >= 7 ? placeholder.size() - 7 : std::string::npos;
        if (suffix != std::string::npos && TextEqualsNoCase(placeholder.substr(suffix), ".Belopp"))
            placeholder.resize(suffix);
        for (const std::string& name : names)
        {
            if (placeholder == name)
                return true;
        }
        // Continuing behind the closing "#" keeps it from being read as the start of the next
        // placeholder.
        open = text.find('#', close + 1);
    }
    return false;
}
} // namespace

bool CFormulaFieldUseTest::TableUsesFields(CRepTabell& table, const std::vector<std::string>& names)
{
    for (int j = 0; j < table.GetRowCount(); ++j)
    {
        for (int i = 0; i < table.GetColumnCount(); ++i)
        {
            if (NamesField(table.GetCellText(i, j), names))
                return true;
        }
    }
    return false;
}

bool CFormulaFieldUseTest::TextUsesFields(const std::string& text, const std::vector<std::string>& names)
{
    return NamesField(text, names);
}

int MarkHeadingsUsingField(CReportDoc& document, const std::string& name)
{
    CFormulaFieldUseTest test;
    CRepVisitorCheckField visitor(test, {name});
    visitor.VisitDoc(document);
    return visitor.GetMarkedCount();
}

void MarkHeadingsOnKeyRatioChanges(CReportDoc** document)
{
    // The handler keeps the address of the caller's pointer, so that variable must live as long as
    // the handler is installed.
    SetFieldChangedHandler([document](const std::string& name, CSaldoFromRadID&) {
        if (document && *document)
            MarkHeadingsUsingField(**document, name);
    });
}
