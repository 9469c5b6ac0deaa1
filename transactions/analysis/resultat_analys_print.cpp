/*
 * Lays out the computed result analysis as a table with three amount columns, or four when the
 * budget is included. PrintContents writes the first column heads itself, goes through the
 * analysis lines and ends with the accounts that found no line. OnPageTop puts the title on a page
 * and uses m_inLines to decide whether the column heads must be repeated. The analysis must have
 * been computed beforehand, since texts and amounts are just fetched from it here.
 */
#include "transactions/analysis/resultat_analys_print.h"

namespace
{
constexpr int kSwiss = 0x20;
}

int CResultatAnalysPrint::OnPageTop(int, int)
{
    SetFont(m_settings.fontFace.c_str(), kSwiss, m_settings.fontSize, true);
    PrintAt(0, "Resultatanalys", 0);
    if (!m_settings.companyName.empty())
        PrintRight(100, m_settings.companyName, 0);
    NewLine(100);
    NewLine(100);
    NewLine(100);
    if (m_inLines)
        PrintColumnHeads();
    return 1;
}

void CResultatAnalysPrint::PrintColumnHeads()
{
    const bool budget = m_settings.budget;
    const int y = m_settings.year;
    SetFont(m_settings.fontFace.c_str(), kSwiss, FontSize(), false, true);
    PrintAt(0, "Belopp i " + m_settings.unitText, 0);
    // These column positions are repeated in PrintContents and have to be changed together with
    // it. Without a positive year the headings carry no number.
    PrintRight(budget ? 49 : 66, y > 0 ? "Utfall " + std::to_string(y) : "Utfall ", 0);
    PrintRight(budget ? 66 : 83, "Förändring %", 0);
    PrintRight(budget ? 83 : 100, y > 0 ? "Utfall " + std::to_string(y - 1) : "Utfall ", 0);
    if (budget)
        PrintRight(100, y > 0 ? "Budget " + std::to_string(y) : "Budget ", 0);
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    NewLine(100);
}

int CResultatAnalysPrint::PrintContents(unsigned)
{
    const bool budget = m_settings.budget;
    const int outcomeCol = budget ? 49 : 66;
    const int changeCol = budget ? 66 : 83;
    const int lastCol = budget ? 83 : 100;
    const int budgetCol = 100;
    const char* face = m_settings.fontFace.c_str();

    PrintColumnHeads();
    // Set after the first heads are printed, so that a page top before this point does not print
    // them a second time.
    m_inLines = true;
    for (int i = 0; i < CResultatAnalys::kLineCount; ++i)
    {
        const CResultatAnalysRad& line = m_analysis.GetLine(i);
        if (!m_analysis.IsPrinted(i))
            continue;
        if (line.lineAbove)
        {
            for (int col : {outcomeCol, lastCol, changeCol})
                DrawHorizontalLine(col - 12, col, 0);
            if (budget)
                DrawHorizontalLine(budgetCol - 12, budgetCol, 0);
            NewLine(10);
        }
        // The font is set anew for every line, because a page break in between leaves the one from
        // the column heads active. Sum lines pass true for the heading alone; the amounts go back
        // to false.
        SetFont(face, kSwiss, FontSize(), line.sumStyle != 0);
        PrintAt(0, line.heading, 0);
        SetFont(face, kSwiss, FontSize(), false);
        if (line.isRatio)
        {
            PrintRight(outcomeCol, m_analysis.GetAmountText(i, 0), 0);
            PrintRight(lastCol, m_analysis.GetAmountText(i, 1), 0);
            if (budget)
                PrintRight(budgetCol, m_analysis.GetAmountText(i, 2), 0);
        }
        else
        {
            PrintRight(outcomeCol, m_analysis.GetAmountText(i, 0), 0);
            if (line.sumStyle)
                PrintRight(changeCol, line.changeText, 0);
            PrintRight(lastCol, m_analysis.GetAmountText(i, 1), 0);
            if (budget)
                PrintRight(budgetCol, m_analysis.GetAmountText(i, 2), 0);
        }
        // The advance is shorter when the next line draws a rule above itself, as that rule brings
        // its own small advance of 10.
        const bool nextAbove = i + 1 < CResultatAnalys::kLineCount && m_analysis.GetLine(i + 1).lineAbove;
        NewLine(nextAbove ? 85 : 100);
        if (line.sumStyle)
            NewLine(20);
        if (line.gapAfter)
            NewLine(60);
    }
    // From here on a new page gets the title without column heads, since the account list below
    // has no columns.
    m_inLines = false;
    const std::vector<int>& unplaced = m_analysis.GetUnplacedAccounts();
    if (!unplaced.empty())
    {
        NewLine(100);
        SetFont(face, kSwiss, FontSize(), true);
        PrintAt(0, "Konton som inte ingår i någon rad:", 0);
        NewLine(100);
        SetFont(face, kSwiss, FontSize(), false);
        std::string list;
        for (int account : unplaced)
            list += (list.empty() ? "" : ", ") + std::to_string(account);
        PrintWordWrapped(list, 0, 100, 0);
        NewLine(100);
    }
    RequestPageBreak();
    return 1;
}
