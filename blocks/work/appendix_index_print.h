#pragma once

#include <memory>

#include "print/print_data.h"

class CAppendixWork;

// The appendix index: a cover page listing the closing's appendices with
// their numbers under the company, its organisation number and the fiscal
// year. Mode 1 lists every appendix, any other mode the main appendices only.
// The appendices are numbered as printed (the used ones only,
// CAppendixWork::HoldPrintedNumbering) from the index's making on, so that
// the appendix pages printed after it carry the numbers it lists.
class CBilageForteckning : public CPrintData
{
public:
    // Numbers the appendices as printed at once.
    CBilageForteckning(CAppendixWork& work, int mode);
    int PrintContents(unsigned flags) override;
    // A list that goes on to another page is headed there again.
    int OnPageTop(int argument, int pageInGroup) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int FontSize(int percent) const { return kReportFontPt * percent / 100; }
    // "Innehåll" and the number column's title over the list.
    void PrintListHeadings();
    static constexpr int kReportFontPt = 10;
    CAppendixWork& m_work;
    int m_mode;
    bool m_inList = false;
    std::shared_ptr<void> m_hold; // the printed numbering, while the index lives
};
