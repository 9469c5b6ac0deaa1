/*
 * Checks the year's result at the foot of the income statement by function against the result
 * summed straight from the accounts, for this year and last. FindFunkResultGap collects both
 * results and, when they differ, the accounts that reach no function. FunkResultGapText words that
 * for the user, and WarnOfFunkResultGap shows the text if there is one. The shared print mode is
 * switched on while the statement is calculated and then put back.
 */
#include "report/values/funk_result_gap.h"

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "report/values/values_state.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kTypeNetProfit = 20;

// The accounts carry income as negative and costs as positive, so the sign is turned before
// summing: a balance of -100 000 counts as 100 000 in the result.
CNum2 PrintSign(const CNum& booked)
{
    CNum2 negated;
    CNum::Negate(booked, negated);
    return negated;
}

bool HasAmount(const CNum& value) { return value.IsValue() && value.GetRaw() != 0; }

std::string Kronor(const CNum& amount)
{
    return RoundNum<0>(amount).FormatText(1, kNumSepLocale, kNumSepLocale) + " kr";
}
} // namespace

SFunkResultGap FindFunkResultGap(CRRFunkSettings* settings, const CKontoHanterare* accounts)
{
    SFunkResultGap gap;
    // The statement as it prints: income positive, costs negative.
    bool& mode = ReportPrintMode();
    // ReportPrintMode returns a reference to shared state, so the old value is saved and restored
    // as soon as the rows are calculated.
    const bool before = mode;
    mode = true;
    CRRFunkData statement(settings, accounts);
    statement.Recalculate(0, false);
    mode = before;
    const CCellContent* net = statement.FindRowByType(kTypeNetProfit);
    // If the row is missing or is no sum row, the statement's result stays at the initial 0 for
    // both years.
    if (net && net->IsSumRow())
    {
        const auto* sum = static_cast<const CCellContentSumma*>(net);
        gap.statement[0] = sum->Total(false);
        gap.statement[1] = sum->Total(true);
    }
    const CKontoHanterare& store = accounts ? *accounts : GetKontoHanterare();
    for (const auto& konto : store.GetKonton())
    {
        if (konto->m_baskonto < kFunkFirstResultBase || konto->m_baskonto > kFunkLastResultBase)
            continue;
        const CNum2 current = store.CalcSaldo(*konto);
        if (HasAmount(current))
            gap.books[0] += PrintSign(current);
        if (HasAmount(konto->m_fgSaldo))
            gap.books[1] += PrintSign(konto->m_fgSaldo);
    }
    // The exact amounts are compared, before the rounding to whole kronor that the message
    // applies.
    for (int y = 0; y < 2; ++y)
        gap.differs[y] = gap.statement[y] != gap.books[y];
    if (!gap.Differs())
        return gap;
    // Works on copies, since the amount of a year that agrees is set to 0. An account with 500
    // this year and 0 last year drops out if only last year differs.
    for (SFunkUnreachedAccount account : statement.UnreachedAccounts())
    {
        if (!gap.differs[0])
            account.current = CNum2(0);
        if (!gap.differs[1])
            account.previous = CNum2(0);
        if (HasAmount(account.current) || HasAmount(account.previous))
            gap.accounts.push_back(std::move(account));
    }
    return gap;
}

std::string FunkUnreachedAccountLines(const SFunkResultGap& gap)
{
    std::string lines;
    for (const SFunkUnreachedAccount& account : gap.accounts)
    {
        std::string line = std::to_string(account.number);
        if (!account.name.empty())
            line += " " + account.name;
        line += ": " + Kronor(account.current) + " (föregående år " + Kronor(account.previous) + ")";
        lines += (lines.empty() ? "" : "\r\n") + line;
    }
    return lines;
}

std::string FunkResultGapText(const SFunkResultGap& gap)
{
    if (!gap.Differs())
        return std::string();
    std::string text = "Den funktionsindelade resultaträkningen slutar inte på årets resultat: den ger " +
                       Kronor(gap.statement[0]) + " (föregående år " + Kronor(gap.statement[1]) +
                       "), bokföringen " + Kronor(gap.books[0]) + " (föregående år " + Kronor(gap.books[1]) + ").";
    if (!gap.accounts.empty())
        text += "\r\n\r\nFöljande konton når ingen funktion:\r\n" + FunkUnreachedAccountLines(gap);
    text += "\r\n\r\nKostnader som bokförs per kostnadsslag (konto 7000-7899) förs till funktionerna bara genom "
            "fördelningsnycklar. Lägg upp fördelningsnycklar för kontona och välj att de används, eller fördela "
            "beloppen i den funktionsindelade resultaträkningen.";
    return text;
}

bool WarnOfFunkResultGap()
{
    const std::string text = FunkResultGapText(FindFunkResultGap());
    if (text.empty())
        return false;
    ShowWarningBox(text);
    return true;
}
