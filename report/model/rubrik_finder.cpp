/*
 * Records which standard documents a report holds by matching the names of its level-1 headings,
 * ignoring case. The flags are only ever raised, so a finder used on a second report would keep
 * the findings of the first.
 */
#include "report/model/rubrik_finder.h"

#include "report/model/report_rub.h"
#include "util/value/char_case.h"

void CRepVisitorRubrikFinder::VisitRub(CReportRub& heading)
{
    if (heading.GetLevel() == 1)
    {
        const std::string name = heading.GetName();
        const auto is = [&](const char* text) { return TextEqualsNoCase(name, text); };
        if (is("Försättsblad"))
            coverPage = true;
        else if (is("Resultaträkning"))
        {
            // The plain name does not tell the form, so the layout given at construction decides;
            // any value but 0, 1 or 2 raises no flag.
            if (m_layout == 0)
                incomeStatement = true;
            else if (m_layout == 2)
                abbreviated = true;
            else if (m_layout == 1)
                functionDivided = true;
        }
        else if (is("Balansräkning"))
            balanceSheet = true;
        else if (is("Resultaträkning, funktionsindelad"))
            functionDivided = true;
        else if (is("Fastställelseintyg"))
            adoptionCertificate = true;
        else if (is("Bolagsstämmoprotokoll"))
            meetingMinutes = true;
        else if (is("Revisionsberättelse"))
            auditReport = true;
        else if (is("Förkortad resultaträkning"))
            abbreviated = true;
    }
    // Called for every heading, matched or not, to keep the base visitor's handling.
    CRepVisitorAllData::VisitRub(heading);
}
