#pragma once

#include <string>

#include "print/print_data.h"
#include "transactions/analysis/resultat_analys.h"

// The printout of a computed result analysis.
class CResultatAnalysPrint : public CPrintData
{
public:
    struct CSettings
    {
        bool budget = false;      // the budget column
        int year = 0;             // the fiscal year's end year (0: unknown)
        std::string unitText;     // "kr", "tkr" ...
        std::string fontFace = "Arial";
        int fontSize = 10;        // the report font; printed at 90 %
        std::string companyName;  // in the page head
    };

    CResultatAnalysPrint(const CResultatAnalys& analysis, CSettings settings)
        : m_analysis(analysis), m_settings(std::move(settings))
    {
    }

    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContents(unsigned flags) override;

private:
    int FontSize() const { return m_settings.fontSize * 9 / 10 > 0 ? m_settings.fontSize * 9 / 10 : 1; }
    // The unit and the titles of the amount columns, with their rule.
    void PrintColumnHeads();

    const CResultatAnalys& m_analysis;
    CSettings m_settings;
    // While the lines print, each page they go on to heads the columns again.
    bool m_inLines = false;
};
