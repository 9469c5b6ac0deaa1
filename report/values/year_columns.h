#pragma once

#include <map>
#include <string>

#include "report/model/rep_visitor.h"

class CReportCtrl;

// Reports of older closings showed a column's year through a placeholder in
// its heading ("#AKTÅR#"); these visitors give the columns their period
// texts ("Aktuellt", "Föregående", ...) once, while the closing is read.

// Columns headed by a year placeholder, and the columns at the same places
// of later tables of the same heading whose headings are all empty.
class CRepVisitorUpdateVersionAktAR2AR : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override;
    void VisitTabell(CRepTabell& table) override;

private:
    int m_yearColumn = -1;
    int m_previousYearColumn = -1;
    int m_columnCount = -1;
};

// The standard report parts that had no marker at all, by their title.
class CRepVisitorUpdateVersionAktAR2ARSPECIAL : public CRepVisitorAllData
{
public:
    CRepVisitorUpdateVersionAktAR2ARSPECIAL();
    void VisitAlt(CReportAlt& alternative) override;
    void VisitTabell(CRepTabell& table) override;

private:
    std::map<std::string, std::string> m_periods;
    const std::string* m_active = nullptr;
};

// The two upgrades over the controller's data document (closings below
// file version 55 and 57).
void UpdateYearColumns(CReportCtrl& ctrl);
void UpdateYearColumnsSpecial(CReportCtrl& ctrl);
