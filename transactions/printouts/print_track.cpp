#include "transactions/printouts/print_track.h"

#include "report/values/statement_headings.h"

namespace
{
std::string AmountText(const CNum& n, char decimalSign)
{
    return n.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
}
} // namespace

int CPrintTrack::OnPageTop(int, int)
{
    PrintClosingPageHeader(*this, false, "Kontoanalys");
    return 1;
}

int CPrintTrack::PrintContents(unsigned)
{
    if (m_account.number <= 0)
        return 1;
    NewLine(100);
    PrintAt(0, "Konto " + std::to_string(m_account.number) + " " + m_account.name, 0);
    NewLine(100);
    PrintAt(0, "Utgående saldo:" + m_account.balance, 0);
    PrintAt(40, "Utgående saldo fg :" + m_account.previousBalance, 0);
    NewLine(100);
    for (const CKontoTransItem& item : m_items)
    {
        NewLine(100);
        DrawHorizontalLine(0, 100, 1);
        PrintAt(0, item.id + " " + item.date, 0);
        PrintAt(15, item.text, 0);
        NewLine(100);
        for (const auto& row : item.trans->Rows())
        {
            if (row.IsRemoved() || row.kind == CTransRad::kAdded)
            {
                // An added row is underlined, a removed one struck through.
                int x = 0, y = 0, page = 0;
                GetPosition(x, y, page);
                NewLine(row.IsRemoved() ? 50 : 100);
                DrawHorizontalLine(0, 100, 0);
                MoveTo(x, y, page);
            }
            const std::string name = m_account.nameOf ? m_account.nameOf(row.account) : std::string();
            PrintAt(0, std::to_string(row.account) + " " + name, 0);
            PrintAt(40, row.transText, 0);
            PrintRight(90, AmountText(row.debit, m_decimalSign), 0);
            PrintRight(100, AmountText(row.credit, m_decimalSign), 0);
            NewLine(100);
        }
    }
    NewLine(100);
    DrawHorizontalLine(0, 100, 1);
    return 1;
}
