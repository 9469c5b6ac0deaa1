#pragma once

#include "report/model/rep_visitor.h"

// Which standard documents (level-1 headings) the report holds.
class CRepVisitorRubrikFinder : public CRepVisitorAllData
{
public:
    // 0 by nature, 1 by function, 2 abbreviated: what "Resultaträkning" is.
    explicit CRepVisitorRubrikFinder(int incomeStatementLayout) : m_layout(incomeStatementLayout) {}
    void VisitRub(CReportRub& heading) override;
    bool HasIncomeStatement() const { return incomeStatement || abbreviated || functionDivided; }

    bool coverPage = false, incomeStatement = false, abbreviated = false, balanceSheet = false,
         functionDivided = false, adoptionCertificate = false, meetingMinutes = false, auditReport = false;

private:
    int m_layout;
};
