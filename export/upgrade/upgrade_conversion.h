#pragma once

#include "closing/closing_hooks.h"

class CBokfData;

// The upgrade steps of an older closing that belong to the exports' routines,
// run after the closing was read and before the next conversion of the
// chain: files before version 91 get the company's share count for "xx
// aktier" in the appendices and the balance sheet, files before version 97
// of a closing with a company form their accounts' SRU codes from the
// mapping table.
class CExportUpgradeConversion : public IClosingConversion
{
public:
    explicit CExportUpgradeConversion(CBokfData& closing) : m_closing(closing) {}
    bool ConvertAfterRead(int fileVersion) override;
    void SetNext(IClosingConversion* next) { m_next = next; }

private:
    CBokfData& m_closing;
    IClosingConversion* m_next = nullptr;
};
