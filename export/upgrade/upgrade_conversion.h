#pragma once

#include "closing/closing_hooks.h"

class CBokfData;
class CReportCtrl;

// The upgrade steps of an older closing that belong to the exports' routines,
// run after the closing was read and before the next conversion of the
// chain: files before version 91 get the company's share count for "xx
// aktier" in the appendices and the balance sheet, files before version 97
// of a closing with a company form their accounts' SRU codes from the
// mapping table, and files before version 119 of a trading partnership or
// a non-profit association the same when the user agrees (an automation
// server, with nobody to ask, renews them).
// The object also has every read closing's report checked
// (CheckDigitalReportAfterRead).
class CExportUpgradeConversion : public IClosingConversion
{
public:
    explicit CExportUpgradeConversion(CBokfData& closing);
    bool ConvertAfterRead(int fileVersion) override;
    void SetNext(IClosingConversion* next) { m_next = next; }

private:
    CBokfData& m_closing;
    IClosingConversion* m_next = nullptr;
};

// A K2 closing marked as filed digitally whose annual report still has the
// old notes structure cannot be filed digitally: the mark is dropped, the
// report takes the template of a report on paper and the closing counts as
// changed. True when the mark was dropped.
bool DropDigitalMarkOfOldReport(CBokfData& closing, CReportCtrl& report);
// The same as an after-read observer of the closing.
void CheckDigitalReportAfterRead(CBokfData& closing, int fileVersion);
