#pragma once

#include "report/model/rep_visitor.h"

class CReportCtrl;

// Annual-report tables of closings saved before record-file version 46:
// their year-value columns were 15 per cent wide and get the 17 of the
// wider number columns; a table that then adds up to more than 100 gives
// the excess back from its first column wide enough to spare it.
class CRepVisitorUpdateVersion2NewKolBredd : public CRepVisitorAllData
{
public:
    void VisitTabell(CRepTabell& table) override;
};

// Runs the update over the report's data document.
void UpdateReportColumnWidths(CReportCtrl& ctrl);
