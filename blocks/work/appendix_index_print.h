#pragma once

#include "print/print_data.h"

class CAppendixWork;

// The appendix index: a cover page listing the closing's appendices with
// their numbers under the company, its organisation number and the fiscal
// year. Mode 1 lists every appendix, any other mode the main appendices only.
class CBilageForteckning : public CPrintData
{
public:
    CBilageForteckning(CAppendixWork& work, int mode) : m_work(work), m_mode(mode) {}
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int FontSize(int percent) const { return kReportFontPt * percent / 100; }
    static constexpr int kReportFontPt = 10;
    CAppendixWork& m_work;
    int m_mode;
};
