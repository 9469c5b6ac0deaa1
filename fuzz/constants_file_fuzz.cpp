// Fuzz target of the rates file reader (the constants store): any bytes as
// a rates file. A file is either taken whole or refused with a report and an
// empty store; a store read holds each key and year once, known keys only,
// no year after the program year; and a store written and read again gives
// the same values.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "closing/constants/constant_handler.h"
#include "fuzz/fuzz_support.h"

namespace
{
constexpr int kProgramYear = 2025;
// Writing lists every year between the oldest and the newest for every key;
// the reader keeps only the years 1900-2099, so every store it reads is
// small enough to write back.
constexpr int kLongestWrittenSpan = 200;

using CValues = std::map<std::pair<int, int>, std::optional<double>>;

CValues ValuesOf(const CConstantHandler& store)
{
    CValues values;
    for (const auto& entry : store.GetEntries())
        values[{entry->id, entry->year}] = entry->value;
    return values;
}

bool Same(const std::optional<double>& a, const std::optional<double>& b)
{
    if (!a || !b)
        return !a && !b;
    return std::fabs(*a - *b) <= 1e-6 * std::max(1.0, std::fabs(*a));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::InputPath("procent.mal");
    static const std::string copy = fuzz::InputPath("procent_copy.mal");
    fuzz::WriteFile(path, data, size);

    int reports = 0;
    CConstantHandler store;
    store.SetProgramYear(kProgramYear);
    store.SetReportFunc([&](const std::string&) { ++reports; });
    store.SetPathFunc([&](int) { return path; });
    if (!store.ReadRatesFile(path))
    {
        fuzz::Check(store.IsEmpty() && store.GetTextCount() == 0 && reports > 0,
                    "a refused file leaves the store empty and is reported");
        return 0;
    }
    const CValues values = ValuesOf(store);
    fuzz::Check(values.size() == store.GetEntries().size(), "each key and year is in the store once");
    int oldest = values.empty() ? 0 : values.begin()->first.second, newest = oldest;
    for (const auto& [key, value] : values)
    {
        fuzz::Check(CConstantKeyTable::Get().HasId(key.first), "only known keys are kept");
        fuzz::Check(key.second <= kProgramYear, "no year after the program year is kept");
        oldest = std::min(oldest, key.second);
        newest = std::max(newest, key.second);
        if (value)
            fuzz::Check(store.GetConstant(key.first, key.second) == value, "a value is found by key and year");
    }
    if (!values.empty())
    {
        fuzz::Check(store.GetMinYear() == oldest && store.GetMaxYear() == newest, "the years span the entries");
        store.GetConstant(values.begin()->first.first, newest + 1);
    }
    store.GetText(0);

    if (values.empty() || static_cast<long>(newest) - oldest > kLongestWrittenSpan)
        return 0;
    fuzz::Check(store.WriteRatesFile(copy), "a store is written");
    CConstantHandler again;
    again.SetProgramYear(kProgramYear);
    again.SetReportFunc([](const std::string&) {});
    fuzz::Check(again.ReadRatesFile(copy), "a written file reads");
    const CValues back = ValuesOf(again);
    for (const auto& [key, value] : back)
    {
        const auto original = values.find(key);
        fuzz::Check(original == values.end() ? !value : Same(value, original->second),
                    "a written value reads back; a year without one stays without");
    }
    for (const auto& [key, value] : values)
        fuzz::Check(back.count(key) == 1, "every key and year is written");
    return 0;
}
