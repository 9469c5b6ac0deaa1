/*
 * Supplies the K2 note, whose emptiness also tells callers that the K2 regime does not apply.
 */
#include "blocks/social_fees/k2_note.h"

#include "report/model/report_closing.h"

std::string GetK2VacationPayNote(int regime)
{
    return regime == 2 ? "För K2-tamrell ska inte upplupen semesterlöneskuld vara med i beräkningen." : "";
}

std::string GetK2VacationPayNote() { return GetK2VacationPayNote(CurrentReportRegime()); }
