/*
 * Marks a ready heading as changed when its active alternative draws on one of the given accounts,
 * walking the heading tree depth first and leaving the subtree of a marked heading alone.
 */
#include "accounts/report_check.h"

#include "accounts/konto.h"

void CRepVisitorCheckKonto::VisitRub(IKontoReportHeading& heading)
{
    // Without a list of accounts nothing is marked.
    if (!m_numbers)
        return;
    if (heading.HasId() && heading.GetStatus() == kStatusReady && heading.HasActiveAlternative())
    {
        // Every table counts, not only the first one.
        for (int i = 0; i < heading.GetTableCount(); ++i)
        {
            if (heading.TableRefersToKonton(i, *m_numbers))
            {
                heading.SetStatus(kStatusChanged);
                return;
            }
        }
        // Texts are asked only when no table matched.
        for (int i = 0; i < heading.GetTextCount(); ++i)
        {
            if (heading.TextRefersToKonton(i, *m_numbers))
            {
                heading.SetStatus(kStatusChanged);
                return;
            }
        }
    }
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
    {
        if (IKontoReportHeading* sub = heading.GetSubHeading(i))
            VisitRub(*sub);
    }
}
