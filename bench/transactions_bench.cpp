// The voucher store of imported vouchers at full size: 250 000 vouchers with
// 1 000 000 rows on 2 000 accounts. Two pairs to compare:
//   BM_PlainRowPass against BM_AllAccountSums (every account's sums, the
//   first question walking the rows once), and
//   BM_StableSortOfKeys against BM_SortIndex (the display order).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "transactions/vouchers/trans_hanterare.h"

namespace
{
constexpr int kVouchers = 250000;
constexpr int kRowsPerVoucher = 4;
constexpr int kAccounts = 2000;
const char* const kSeries[] = {"A", "B", "K", "L", "V"};

std::vector<int> Accounts()
{
    std::vector<int> accounts;
    for (int i = 0; i < kAccounts; ++i)
        accounts.push_back(1000 + i * 4);
    return accounts;
}

CTransHanterare& Store()
{
    static CTransHanterare* store = [] {
        auto* s = new CTransHanterare(true);
        const std::vector<int> accounts = Accounts();
        std::mt19937 random(20250101);
        std::vector<int> order(kVouchers);
        for (int i = 0; i < kVouchers; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (int n : order)
        {
            CTrans* trans = s->NewTrans(nullptr);
            trans->series = kSeries[n % 5];
            trans->number = n / 5 + 1;
            for (int r = 0; r < kRowsPerVoucher; ++r)
            {
                CTransRad& row = trans->AddRow();
                row.account = accounts[random() % kAccounts];
                if (r % 2 == 0)
                    row.debit = static_cast<int>(random() % 100000);
                else
                    row.credit = static_cast<int>(random() % 100000);
            }
        }
        return s;
    }();
    return *store;
}

std::int64_t Raw(const CNum& n)
{
    return n.IsValue() ? n.GetRaw() : 0;
}

// One plain pass: debit and credit of every row into a table by account.
void BM_PlainRowPass(benchmark::State& state)
{
    CTransHanterare& store = Store();
    std::vector<std::int64_t> debit(10000);
    std::vector<std::int64_t> credit(10000);
    for (auto _ : state)
    {
        std::fill(debit.begin(), debit.end(), 0);
        std::fill(credit.begin(), credit.end(), 0);
        for (const auto& trans : store.Vouchers())
        {
            for (const auto& row : trans->Rows())
            {
                if (row.IsRemoved())
                    continue;
                debit[static_cast<size_t>(row.account)] += Raw(row.debit);
                credit[static_cast<size_t>(row.account)] += Raw(row.credit);
            }
        }
        benchmark::DoNotOptimize(debit.data());
        benchmark::DoNotOptimize(credit.data());
    }
    state.counters["rows"] = kVouchers * kRowsPerVoucher;
}
BENCHMARK(BM_PlainRowPass)->Unit(benchmark::kMillisecond);

// The sums of every account through the store, from nothing remembered.
void BM_AllAccountSums(benchmark::State& state)
{
    CTransHanterare& store = Store();
    const std::vector<int> accounts = Accounts();
    for (auto _ : state)
    {
        store.ForgetSums();
        CNum2E debit, credit;
        std::int64_t total = 0;
        for (int account : accounts)
        {
            store.SumKontoTrans(account, debit, credit);
            total += Raw(debit) - Raw(credit);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AllAccountSums)->Unit(benchmark::kMillisecond);

// std::stable_sort of the vouchers' keys (series, number) as plain values.
void BM_StableSortOfKeys(benchmark::State& state)
{
    CTransHanterare& store = Store();
    struct CKey
    {
        std::string series;
        int number;
        int position;
    };
    std::vector<CKey> keys;
    for (size_t i = 0; i < store.Vouchers().size(); ++i)
        keys.push_back({store.Vouchers()[i]->series, store.Vouchers()[i]->number, static_cast<int>(i)});
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<CKey> work = keys;
        state.ResumeTiming();
        std::stable_sort(work.begin(), work.end(), [](const CKey& a, const CKey& b) {
            return a.series != b.series ? a.series < b.series : a.number < b.number;
        });
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(BM_StableSortOfKeys)->Unit(benchmark::kMillisecond);

// The store's display order by series (collation weights) and number.
void BM_SortIndex(benchmark::State& state)
{
    CTransHanterare& store = Store();
    for (auto _ : state)
    {
        store.SortIndex(false);
        benchmark::DoNotOptimize(store.GetTransAt(0));
    }
}
BENCHMARK(BM_SortIndex)->Unit(benchmark::kMillisecond);
}
