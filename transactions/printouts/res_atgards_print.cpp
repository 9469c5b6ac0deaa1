/*
 * Prints an action list as a table with four wrapped bands per action, followed by the note.
 * PrintContents draws the first column heads itself and only then sets m_inTable, so that
 * OnPageTop repeats them on the pages the table continues on. The flag is cleared before the note,
 * whose pages get the title alone.
 */
#include "transactions/printouts/res_atgards_print.h"

#include <algorithm>

#include "print/column_titles.h"
#include "print/line_print.h"
#include "transactions/actions/action_grid.h"

namespace
{
constexpr int kSwiss = 0x20;
}

int CResAtgardsPrint::OnPageTop(int, int)
{
    SetFont(m_face.c_str(), kSwiss, m_size + 2, true);
    PrintAt(0, ActionPrintTitle(m_kind, m_rekoRex), 0);
    NewLine(100);
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    NewLine(50);
    if (m_inTable)
        PrintColumnHeads();
    return 1;
}

void CResAtgardsPrint::PrintColumnHeads()
{
    SetFont(m_face.c_str(), kSwiss, m_size, true);
    PrintColumnTitles(*this, {{0, "Kontroller", true}, {40, "Status", true}, {60, "Kommentar", true},
                              {80, "Hänvisning", true}});
    NewLine(100);
}

int CResAtgardsPrint::PrintContents(unsigned)
{
    PrintColumnHeads();
    m_inTable = true;
    // The column heads leave the bold font set, so the plain one is chosen again.
    SetFont(m_face.c_str(), kSwiss, m_size, false);
    for (const CActionPrintRow& row : ActionPrintRows(m_store, m_filter))
    {
        NewLine(10);
        // An action starts on a new page rather than leave its bands split.
        if (CLinePrint* engine = GetEngine())
        {
            // The tallest band decides: counts of 3, 1, 5 and 1 ask for 5 lines. The limits must
            // match those of the bands printed below.
            int lines = 1;
            const auto count = [&](const std::string& text, int left, int right) {
                if (!text.empty())
                    lines = std::max(lines, engine->CountTextLines(text, "Arial", 10, left, right, false, false, false, 0));
            };
            count(row.text, 0, 39);
            count(row.status, 40, 59);
            count(row.comment, 60, 79);
            count(row.reference, 80, 100);
            NeedLines(lines);
        }
        int x = 0;
        int y = 0;
        int page = 0;
        // Each band starts from this saved position, which puts the four side by side.
        GetPosition(x, y, page);
        int lowestY = y;
        int lowestPage = page;
        const auto band = [&](const std::string& text, int left, int right) {
            if (text.empty())
                return;
            MoveTo(x, y, page);
            PrintWrappedText(text, "Arial", 10, left, right);
            int bx = 0, by = 0, bp = 0;
            GetPosition(bx, by, bp);
            // The page is compared before the height, as a band ending near the top of page 3 is
            // still below one ending at the foot of page 2.
            if (bp > lowestPage || (bp == lowestPage && by > lowestY))
            {
                lowestY = by;
                lowestPage = bp;
            }
        };
        band(row.text, 0, 39);
        band(row.status, 40, 59);
        band(row.comment, 60, 79);
        // An empty reference is passed on empty, so that the band is skipped instead of printing a
        // bare "@n".
        band(row.reference.empty() ? std::string() : row.reference + "@n", 80, 100);
        // The next action starts below the longest band, not below the last one printed, which may
        // be shorter.
        MoveTo(x, lowestY, lowestPage);
        NewLine(50);
    }
    m_inTable = false;
    std::string heading;
    if (m_kind == 0)
        heading = "Notering till generella åtgärder, Reko/Rex";
    else if (m_kind == 1)
        heading = "Notering till åtgärder årsredovisning, Reko/Rex";
    else
        heading = "Notering till hela balans-/resultatposten";
    // An empty note prints nothing, not even its heading.
    if (!m_note.empty())
    {
        NewLine(100);
        SetFont(m_face.c_str(), kSwiss, m_size, true);
        PrintAt(0, heading, 0);
        NewLine(100);
        SetFont(m_face.c_str(), kSwiss, m_size, false);
        PrintWrappedText(m_note, "Arial", 10, 0, 100);
    }
    return 1;
}
