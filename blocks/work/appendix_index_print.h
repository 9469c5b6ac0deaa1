#pragma once

#include <memory>

#include "print/print_data.h"

class CAppendixWork;

// The appendix index: a cover page listing the closing's appendices with
// their numbers under the company, its organisation number and the fiscal
// year. Mode 1 lists every appendix, any other mode the main appendices only.
// The appendices are numbered as printed (the used ones only) from the
// index's making on, so that the appendix pages printed after it carry the
// numbers it lists; the numbering of the appendix list's own view comes back
// when the index and every holder of its numbering are done with.
class CBilageForteckning : public CPrintData
{
public:
    // Numbers the appendices as printed at once.
    CBilageForteckning(CAppendixWork& work, int mode);
    // While anyone holds this (the index itself, a print run until its
    // appendix pages are printed) the printed numbering stays; the list's
    // own numbering comes back when the last holder lets go.
    std::shared_ptr<void> GetNumberingHold() const { return m_hold; }
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }

private:
    int FontSize(int percent) const { return kReportFontPt * percent / 100; }
    void NumberAsPrinted();
    static constexpr int kReportFontPt = 10;
    CAppendixWork& m_work;
    int m_mode;
    std::shared_ptr<void> m_hold;
};
