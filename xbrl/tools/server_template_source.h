#pragma once

#include <string>

#include "xbrl/tools/brrr_template_generator.h"

// The source text (C#) of the submission service's template generator,
// written from the digital K2 annual-report template and its statement
// templates: one CreateDocument statement per document, one method per
// table, resource labels in place of every visible text.
namespace xbrl::tools {

struct CServerTemplateInput
{
    std::string reportTemplate;  // the annual-report template file
    std::string balanceSheet;    // the statement templates of its rows
    std::string incomeStatement;
    CTranslations translations;
    std::string programVersion;  // of the generated-code attribute
    std::string date;            // yyyy-mm-dd
    int templateVersion = 20;    // of the report template (K2)
};

// What GenerateServerTemplate returns, by selector.
enum class EServerTemplatePart
{
    EnglishLabels = -1,
    SwedishLabels = -2,
    Documents = 1,
    Methods = 2,
    Source = 3,
    Listing = 4,
};

// False with `error` when a file cannot be read or the template holds a
// row or column the source cannot express.
bool GenerateServerTemplate(const CServerTemplateInput& input, EServerTemplatePart part, std::string& text,
                            std::string& error);

} // namespace xbrl::tools
