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

    CBrRrTreeList& m_tree;
    // While the row table prints, each page it goes on to heads it again.
    bool m_inRowTable = false;
};
