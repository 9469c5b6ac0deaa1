/*
 * Prints the allocation rows as blocks of account lines, each closed by a sum line. OnPageTop
 * writes the title and the column headings, and PrintContents places its amounts in the same
 * kShareColumns, so headings and figures line up. The rows are held by reference and must outlive
 * the print job.
 */
#include "company/print_konto.h"

#include "accounts/konto.h"
#include "util/value/format.h"

namespace
{
constexpr int kSwiss = 0x20;
constexpr int kShareColumns[4] = {55, 70, 85, 100};

std::string AmountText(const CNum& amount)
{
    // An invalid amount shows as "#" and an empty one as blank, so neither passes for a zero.
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return std::string();
    return amount.FormatText(1, kNumSepLocale, kNumSepLocale);
}
} // namespace

int CPrintKonto::OnPageTop(int, int)
{
    SetFont(m_fontFace.c_str(), kSwiss, 10, true);
    PrintAt(0, "Fördelningsnycklar", 0);
    if (!m_companyName.empty())
        PrintRight(100, m_companyName, 0);
    NewLine(200);
    SetFont(m_fontFace.c_str(), kSwiss, 7, true);
    const char* titles[4] = {"Kostnad sålda varor", "Försäljn. kostnader", "Administr. kostnader", "Övriga kostnader"};
    for (int i = 0; i < 4; ++i)
        PrintRight(kShareColumns[i], titles[i], 0);
    NewLine(100);
    return 1;
}

int CPrintKonto::PrintContents(unsigned)
{
    NewLine(200);
    for (const CFordRad& row : m_rows)
    {
        const std::vector<CKonto*>& konton = row.GetKonton();
        const std::vector<CNum2E>& belopp = row.GetKontoBelopp();
        // The count comes from the accounts but also indexes the balances, so both lists must run
        // in parallel.
        const size_t count = konton.size();
        if (count == 0)
            continue;
        NeedLines(count > 4 ? 7 : 3);
        SetFont(m_fontFace.c_str(), kSwiss, 7, true);
        PrintAt(0, row.GetHeading(), 0);
        NewLine(100);
        SetFont(m_fontFace.c_str(), kSwiss, 6, false);
        // Index 0 sums the balances and 1-4 the four shares, hence the f + 1 below.
        CNum2E sums[5];
        for (size_t i = 0; i < count; ++i)
        {
            const CKonto* konto = konton[i];
            // A missing account loses only its label; its amount is still printed and summed.
            if (konto)
                PrintAt(3, FormatArgs("%d %s", static_cast<int>(konto->m_nummer), konto->m_namn), 0);
            const CNum2E& amount = belopp[i];
            CNum2E share[4];
            row.Distribute(amount, share[0], share[1], share[2], share[3]);
            PrintRight(40, AmountText(amount), 0);
            sums[0] += amount;
            for (int f = 0; f < 4; ++f)
            {
                PrintRight(kShareColumns[f], AmountText(share[f]), 0);
                sums[f + 1] += share[f];
            }
            NewLine(100);
            // From four accounts up, room is requested after each of the last two lines: with five
            // accounts, after the fourth and fifth.
            if (count >= 4 && i + 2 >= count)
                NeedLines(4);
        }
        DrawHorizontalLine(28, 100, 0);
        PrintAt(0, FormatArgs("Summa %s", row.GetHeading()), 0);
        PrintRight(40, AmountText(sums[0]), 0);
        for (int f = 0; f < 4; ++f)
            PrintRight(kShareColumns[f], AmountText(sums[f + 1]), 0);
        NewLine(200);
    }
    return 1;
}
