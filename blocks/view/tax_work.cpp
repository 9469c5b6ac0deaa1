/*
 * Supplies the tax blocks with two sets of callbacks into the open closing: one for balances
 * summed per base account and notices of their changes, one for the chart, SRU codes and account
 * links. The callbacks fetch the appendix work anew at each call instead of keeping it, so
 * registering needs no open closing and a later one is picked up by itself. Listeners are owned
 * here, in a map by token, while the account store is handed only their plain pointers; a listener
 * must therefore leave the store before it is destroyed.
 */
#include "blocks/view/tax_work.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "accounts/konto_hanterare.h"
#include "accounts/konto_to_update.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "blocks/tax/tax_ledger.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"

namespace
{
// Hears every balance change of the account store for one tax calculation.
class CTaxLedgerListener : public IKontoBlock
{
public:
    explicit CTaxLedgerListener(std::function<void(int)> changed) : m_changed(std::move(changed)) {}
    void OnAccountChanged(int) override {}
    void ClearReadyMarkAndRecalc(int) override {}
    void OnAccountValuesChanged(int number, const CNum2&) override
    {
        if (m_changed)
            m_changed(number);
    }
    // The block went away while no store could be told: the listener stays
    // where the store holds it, but hears nothing more.
    void Silence() { m_changed = nullptr; }

private:
    std::function<void(int)> m_changed;
};

// The map holds the listeners through unique_ptr, so the address given to the account store stays
// the same when entries are added or removed.
std::map<int, std::unique_ptr<CTaxLedgerListener>>& Listeners()
{
    static std::map<int, std::unique_ptr<CTaxLedgerListener>> listeners;
    return listeners;
}

void InstallTaxLedger()
{
    CTaxLedger ledger;
    ledger.baseBalances = [] {
        std::map<int, CNum2> balances;
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return balances;
        const CKontoHanterare& accounts = work->Accounts();
        for (const auto& konto : accounts.GetKonton())
        {
            if (!konto)
                continue;
            const CNum2 balance = accounts.GetSaldo(*konto, false);
            const bool credit = balance.IsValue() && balance < CNum2(0);
            // The sign picks the base account. With m_baskonto 1630 and m_baskontoKredit 2510, a
            // balance of -500 goes to 2510 and +500 to 1630. Without a credit base both go to
            // m_baskonto, and an account with base 0 is left out.
            const int base = credit && konto->m_baskontoKredit ? konto->m_baskontoKredit : konto->m_baskonto;
            if (base == 0)
                continue;
            CNum2& sum = balances.try_emplace(base, CNum2(0)).first->second;
            sum.Add(balance, sum);
        }
        return balances;
    };
    ledger.basesOfAccount = [](int account) {
        CAppendixWork* work = GetAppendixWork();
        const CKonto* konto = work ? work->Accounts().FindKonto(account) : nullptr;
        return konto ? std::make_pair(konto->m_baskonto, konto->m_baskontoKredit) : std::make_pair(0, 0);
    };
    ledger.listen = [](std::function<void(int)> changed) {
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return 0;
        // Counted up before use, so the first token is 1 and 0 can mean that nothing is listening.
        static int lastToken = 0;
        auto listener = std::make_unique<CTaxLedgerListener>(std::move(changed));
        work->Accounts().AddBlock(listener.get());
        Listeners()[++lastToken] = std::move(listener);
        return lastToken;
    };
    ledger.stopListening = [](int token) {
        const auto it = Listeners().find(token);
        if (it == Listeners().end())
            return;
        CAppendixWork* work = GetAppendixWork();
        if (!work)
        {
            // Without the work the store cannot be asked to drop its pointer, so the object is
            // kept in the map and only its callback is cleared.
            it->second->Silence();
            return;
        }
        // Must come before the erase, which destroys the listener the store still points to.
        work->Accounts().RemoveBlock(it->second.get());
        Listeners().erase(it);
    };
    SetTaxLedger(std::move(ledger));
}
} // namespace

void RegisterTaxWork()
{
    InstallTaxLedger();
    RegisterTaxBlockClasses();
    CTaxFacts facts;
    facts.resultBeforeAllocation = []() -> CNum2 {
        CAppendixWork* work = GetAppendixWork();
        CNum2 sum(0);
        if (!work)
        {
            // Marked invalid so that a missing closing is not mistaken for a result of 0.
            sum.SetInvalid();
            return sum;
        }
        // "B!3000..8810, 8820..8899" as booked, and of "B!8811..8819" only
        // the credit balances (reversed reserves): the result before the
        // year's allocation, a profit positive.
        const CKontoHanterare& accounts = work->Accounts();
        for (const auto& konto : accounts.GetKonton())
        {
            if (!konto)
                continue;
            const int base = konto->m_baskonto;
            const bool allocation = base >= 8811 && base <= 8819;
            if (!(base >= 3000 && base <= 8899))
                continue;
            const CNum2 balance = accounts.GetSaldo(*konto, false);
            // Example: balances of -1000 on 3000, 600 on 5000, 100 on 8811 and -50 on 8819. The
            // 100 is passed over, the rest add up to -450, and the negation below gives a profit
            // of 450.
            if (allocation && balance.IsValue() && balance > CNum2(0))
                continue;
            sum.Add(balance, sum);
        }
        CNum::Negate(sum, sum);
        return sum;
    };
    facts.accountOfBase = [](int base) {
        CAppendixWork* work = GetAppendixWork();
        const int found = work ? work->Accounts().FindKontoByBaskonto(base) : 0;
        // A base account that no account is mapped to answers with its own number.
        return found ? found : base;
    };
    facts.chartKind = []() {
        CAppendixWork* work = GetAppendixWork();
        return work ? work->Closing().m_baseChartOfAccounts : 0;
    };
    facts.accountsOfBase = [](int base) {
        std::vector<int> numbers;
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return numbers;
        for (const auto& konto : work->Accounts().GetKonton())
            if (konto && konto->m_baskonto == base)
                numbers.push_back(konto->m_nummer);
        return numbers;
    };
    facts.sumBySru = [](int sru) {
        CAppendixWork* work = GetAppendixWork();
        CNum2 none;
        none.SetEmpty();
        return work ? work->Accounts().SumSaldoBySru(sru) : none;
    };
    facts.accountsOfSru = [](int sru) {
        std::vector<CTaxSruAccount> list;
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return list;
        const CKontoHanterare& accounts = work->Accounts();
        std::string numbers;
        CNum2 sum;
        accounts.ListKontonForSru(sru, numbers, sum);
        size_t start = 0;
        while (start < numbers.size())
        {
            // The list is separated by tabs, and the last number may lack one: min turns "not
            // found" into the end of the text. For "1930\t1940" the steps are 0 to 4, then 5 to 9,
            // and start becomes 10, which ends the loop.
            const size_t tab = std::min(numbers.find('\t', start), numbers.size());
            const int number = std::atoi(numbers.substr(start, tab - start).c_str());
            start = tab + 1;
            list.push_back({number, accounts.GetKontoNamn(number), accounts.GetSaldo(number, true)});
        }
        return list;
    };
    facts.linkAccounts = [](int type, int id, const std::vector<int>& codes, const std::vector<int>& numbers) {
        CAppendixWork* work = GetAppendixWork();
        if (!work)
            return;
        CKontoHanterare& accounts = work->Accounts();
        // The old links go before the new ones are added, so a repeated call replaces them.
        accounts.RemoveLinks(type, id, -1);
        for (int code : codes)
            accounts.AddSruSubscription(type, id, code);
        for (size_t i = 0; i < numbers.size(); ++i)
            accounts.RegisterKontoField(type, id, static_cast<int>(i), numbers[i]);
    };
    SetTaxFacts(std::move(facts));
}
