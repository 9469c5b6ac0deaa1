#include "transactions/printouts/print_track.h"

#include "print/column_titles.h"
#include "report/values/statement_headings.h"

#include <algorithm>

namespace
{
// The row columns, in per cent of the print width.
constexpr int kRowTextLeft = 40;
constexpr int kDebitRight = 90;
constexpr int kCreditRight = 100;
constexpr int kSwiss = 32;
constexpr const char kFace[] = "Arial";
constexpr int kBodySize = 10;

std::string AmountText(const CNum& n, char decimalSign)
{
    return n.FormatText(1, static_cast<unsigned char>(decimalSign), ' ');
}
} // namespace

int CPrintTrack::OnPageTop(int, int)
{
    PrintClosingPageHeader(*this, false, "Kontoanalys");
    if (m_inVouchers)
        PrintColumnHeads();
    return 1;
}

void CPrintTrack::PrintColumnHeads()
{
    // The titles of the window's voucher card, whose columns the rows take.
    NewLine(100);
    SetFont(kFace, kSwiss, kBodySize, true);
    PrintColumnTitles(*this, {{0, "Konto", true},
                              {kRowTextLeft, "Transaktionsinfo", true},
                              {kDebitRight, "Debet"},
                              {kCreditRight, "Kredit"}});
    SetFont(kFace, kSwiss, kBodySize, false);
    NewLine(100);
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
    PrintColumnHeads();
    m_inVouchers = true;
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
            const std::string debit = AmountText(row.debit, m_decimalSign);
            const std::string credit = AmountText(row.credit, m_decimalSign);
            // Each text keeps to its column, cut short where the next begins:
            // a long account name never runs into the row text or the amounts.
            const int amounts = std::min(RightAlignedStartColumn(debit, kDebitRight),
                                         RightAlignedStartColumn(credit, kCreditRight));
            PrintAtFitted(0, kRowTextLeft - 1, std::to_string(row.account) + " " + name, 0);
            PrintAtFitted(kRowTextLeft, std::max(amounts - 1, kRowTextLeft), row.transText, 0);
            PrintRight(kDebitRight, debit, 0);
            PrintRight(kCreditRight, credit, 0);
            NewLine(100);
        }
    }
    m_inVouchers = false;
    NewLine(100);
    DrawHorizontalLine(0, 100, 1);
    return 1;
}
