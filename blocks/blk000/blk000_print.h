#pragma once

#include "print/print_data.h"

class CBlk000;
class CBlk000RadKonto;

// The printout of a main closing appendix: its account rows with text rows,
// group sums and grand total under a page header of its own, optionally the
// action checklist and the block's comment.
class CBlk000Print : public CPrintData
{
public:
    explicit CBlk000Print(CBlk000& block, int mode = 0) : m_block(block), m_mode(mode) {}

    // Mode 1: accounts, checklist and comment; 2: accounts with the status
    // line; 3: both; any other: accounts only.
    int PrintContents(unsigned flags) override;
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    int OnPageTop(int argument, int pageInGroup) override;
    int OnPageBottom(int argument, int pageInGroup) override;

    // The lines an account row asks to keep together (text rows and its
    // heading, sum and difference lines; the account line not counted).
    static int Measure(const CBlk000RadKonto& row);
    // NeedLines for a measure: m (1-10), m - 5 (11-14), 10 (15 and more), none for 0.
    static int NeededLines(int measure);

private:
    bool TwoYears() const;
    void PrintColumnHeadings();
    void PrintAccountRows();
    void PrintAccountRow(const CBlk000RadKonto& row);
    void PrintChecklist();
    void Need(int measure);
    int FontSize(int percent) const { return kReportFontPt * percent / 100; }

    static constexpr int kReportFontPt = 10;
    CBlk000& m_block;
    int m_mode;
    int m_section = -1;
    bool m_statusLine = false;
    bool m_actionsHeadingPrinted = false;
    bool m_commentHeadingPrinted = false;
};
