#pragma once

#include <string>
#include <vector>

#include "company/rep_visitor_check_field.h"

class CReportDoc;

// Whether formulas name a value: a placeholder "#name#" (also with the
// ".Belopp" suffix) in a table cell or a text.
class CFormulaFieldUseTest : public IFieldUseTest
{
public:
    bool TableUsesFields(CRepTabell& table, const std::vector<std::string>& names) override;
    bool TextUsesFields(const std::string& text, const std::vector<std::string>& names) override;
};

// Marks "changed" the ready headings of the document whose formulas use the
// value; the number of headings marked.
int MarkHeadingsUsingField(CReportDoc& document, const std::string& name);

// Makes every changed key ratio mark the headings of the document that
// `document` points to at the time (none: nothing is marked).
void MarkHeadingsOnKeyRatioChanges(CReportDoc** document);
