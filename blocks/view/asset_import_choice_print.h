#pragma once

#include <string>
#include <vector>

#include "blocks/assets/import/import_run.h"
#include "print/print_data.h"

// The choice of the register import on paper: the company, the appendices
// the import can make, each with whether it is ticked to be made, as the
// choice dialog shows them when printed.
class CImportChoicePrint : public CPrintData
{
public:
    CImportChoicePrint(std::string company, std::vector<CImportChoiceRow> rows)
        : m_company(std::move(company)), m_rows(std::move(rows))
    {
    }
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    // A list that goes on to another page is headed there again.
    int OnPageTop(int argument, int pageInGroup) override;

private:
    // "Skapas" and "Bilaga" over the rows, with their rule.
    void PrintListHeadings();

    std::string m_company;
    std::vector<CImportChoiceRow> m_rows;
    bool m_inList = false;
};
