#pragma once

#include <string>
#include <vector>

#include "company/fordelnings_nyckel.h"
#include "print/print_data.h"

// The accounts of each allocation row with their balances and their shares
// of the four cost functions, and a sum line per row. The shares come from
// the same split as the row's own amounts (CFordelningsNyckel::Distribute),
// so each sum line equals the row in the table. Rows without accounts are
// left out.
class CPrintKonto : public CPrintData
{
public:
    CPrintKonto(const std::vector<CFordRad>& rows, std::string fontFace = "Arial", std::string companyName = {})
        : m_rows(rows), m_fontFace(std::move(fontFace)), m_companyName(std::move(companyName))
    {
    }

    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContents(unsigned flags) override;

private:
    const std::vector<CFordRad>& m_rows;
    std::string m_fontFace;
    std::string m_companyName;
};
