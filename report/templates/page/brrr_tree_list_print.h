#pragma once

#include "print/print_data.h"

class CBrRrTreeList;

// The template as its page shows it, for paper: the shown lines with their
// amounts, then a table of the rows and their base-account intervals.
class CBrRrTreeListPrint : public CPrintData
{
public:
    explicit CBrRrTreeListPrint(CBrRrTreeList& tree) : m_tree(tree) {}

    int PrintContents(unsigned flags) override;
    int OnPageTop(int argument, int pageInGroup) override;

private:
    // "Rad" and "Baskontointervall" over the rows, with their rule.
    void PrintRowTableHeadings();
    // The page's own column titles (text, this year, last year, other) over
    // the shown lines, with their rule.
    void PrintLineHeadings();

    CBrRrTreeList& m_tree;
    // While the shown lines or the row table print, each page they go on
    // to heads them again.
    bool m_inLines = false;
    bool m_inRowTable = false;
};
