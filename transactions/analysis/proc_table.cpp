/*
 * Holds an editable copy of the yearly rates and brings in a new rates file by download. LoadTable
 * copies the store into millionths, the cell methods translate between those and typed
 * percentages, and Write pushes the copy back through the store to disk. A download passes the
 * address checks and the fetch, then CheckRatesText reads it back from a scratch file with a
 * separate CConstantHandler. After that the text is written to a temporary file and renamed over
 * procent.mal, so a refused download does not touch the file in use.
 */
#include "transactions/analysis/proc_table.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "closing/constants/constant_handler.h"
#include "platform/posix_file.h"
#include "transactions/transactions_texts.h"
#include "util/file/no_follow.h"
#include "util/value/format.h"
#include "util/value/num_types.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

namespace
{
constexpr int kMinYear = 2000;
constexpr int kMaxYear = 2100;
constexpr double kMaxValue = 100000000.0;
// A rate may fall below zero (the government borrowing rate has), but never
// far: a value under -10 % is a damaged file, not a rate.
constexpr double kMinValue = -0.1;

// A file of the program's own beside the rates file, never written through
// a link found in its place: the link is named in `error` instead.
bool WriteWhole(const std::string& path, const std::string& text, std::string& error)
{
    if (IsSymbolicLink(path))
    {
        error = LinkRefusalText(path);
        return false;
    }
    const int fd = CreateFreshFile(path);
    bool written = fd >= 0 && posix::WriteAll(fd, text.data(), text.size());
    // Close stands before `written` in the condition so that the descriptor is closed after a
    // failed write too; a failing close also counts as a failed write.
    written = fd >= 0 && posix::Close(fd) && written;
    if (!written)
        error = FormatResArgs(kStrCannotReadFile, path);
    return written;
}
} // namespace

void CProcTable::LoadTable(CConstantHandler& store)
{
    m_entries.clear();
    m_firstYear = store.GetMinYear();
    m_lastYear = store.GetMaxYear();
    // A store without a usable year range gives rows with texts but no values.
    const int years = m_lastYear >= m_firstYear && m_lastYear > 0 ? m_lastYear - m_firstYear + 1 : 0;
    const std::vector<CConstantKey> keys = CConstantKeyTable::Get().GetKeys();
    for (size_t i = 0; i < keys.size(); ++i)
    {
        CEntry entry;
        entry.id = keys[i].id;
        entry.text = store.GetText(static_cast<int>(i));
        for (int k = 0; k < years; ++k)
        {
            const int year = m_lastYear - k;
            std::optional<std::int64_t> value;
            for (const auto& e : store.GetEntries())
            {
                if (e->id == entry.id && e->year == year)
                {
                    // The bound keeps the scaled number inside 64 bits: 9.0e12 times a million is
                    // 9.0e18, just under the int64 maximum of about 9.22e18. A rate of 0.25
                    // becomes 250000. Anything outside the bound or not finite is loaded as no
                    // value.
                    if (e->value && std::isfinite(*e->value) && std::fabs(*e->value) < 9.0e12)
                        value = std::llround(*e->value * 1000000.0);
                    break;
                }
            }
            entry.values.push_back(value);
        }
        m_entries.push_back(std::move(entry));
    }
    m_modified = false;
}

std::string CProcTable::GetColumnTitle(int column) const
{
    if (column == 0)
        return "Värde (%)";
    // Column 1 is the newest year: with 2024 as the last year, column 3 is titled 2022.
    return std::to_string(m_lastYear - column + 1);
}

std::string CProcTable::GetCellText(int row, int column, char decimalSign) const
{
    if (row < 0 || row >= GetRowCount())
        return std::string();
    const CEntry& entry = m_entries[static_cast<size_t>(row)];
    if (column == 0)
        return std::to_string(row + 1) + ".  " + entry.text;
    if (column < 1 || static_cast<size_t>(column - 1) >= entry.values.size())
        return std::string();
    const std::optional<std::int64_t>& value = entry.values[static_cast<size_t>(column - 1)];
    if (!value)
        return std::string();
    CNum6 percent;
    // Millionths of a fraction times 100 are millionths of a per cent: 250000 becomes 25000000,
    // which is 25 with six decimals.
    if (!percent.SetRaw(*value * 100, false, 6))
        return "#";
    return percent.FormatText(2, static_cast<unsigned char>(decimalSign), kNumSepNone);
}

bool CProcTable::StoreCellText(int row, int column, const std::string& text, char decimalSign)
{
    if (row < 0 || row >= GetRowCount() || column < 1)
        return false;
    CEntry& entry = m_entries[static_cast<size_t>(row)];
    if (static_cast<size_t>(column - 1) >= entry.values.size())
        return false;
    CNum6 typed;
    if (!typed.Parse(text, static_cast<unsigned char>(decimalSign), kNumSepNone) || typed.IsInvalid())
        return false;
    if (typed.IsEmpty())
        entry.values[static_cast<size_t>(column - 1)].reset();
    else
    {
        // Typing 25 gives the raw value 25000000, the fraction 0.25 and the stored 250000. Storage
        // thus resolves a ten-thousandth of a per cent: 12.34567 is kept as 123457, or 12.3457 %.
        const double fraction = static_cast<double>(typed.GetRaw()) / 1000000.0 / 100.0;
        entry.values[static_cast<size_t>(column - 1)] = std::llround(fraction * 1000000.0);
    }
    m_modified = true;
    return true;
}

bool CProcTable::Write(CConstantHandler& store, const std::string& path)
{
    // The row index doubles as the store's text index, so rows must stay in the key order
    // LoadTable gave them. Years without a value are passed on as empty, which carries a cleared
    // cell over to the store.
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const CEntry& entry = m_entries[i];
        store.SetText(static_cast<int>(i), entry.text);
        for (size_t k = 0; k < entry.values.size(); ++k)
        {
            const int year = m_lastYear - static_cast<int>(k);
            std::optional<double> value;
            if (entry.values[k])
                value = static_cast<double>(*entry.values[k]) / 1000000.0;
            store.SetConstant(entry.id, year, value);
        }
    }
    // On failure the modified flag stays set, though the store already holds the new values.
    if (!store.WriteRatesFile(path))
        return false;
    m_modified = false;
    return true;
}

bool CheckRatesText(const std::string& text, const std::string& scratchPath, std::string& error)
{
    error.clear();
    if (!WriteWhole(scratchPath, text, error))
        return false;
    CConstantHandler check(0);
    std::string problem;
    // Reports are collected here because a successful read alone is not enough to accept the text;
    // the first one is kept for the message.
    check.SetReportFunc([&problem](const std::string& report) {
        if (problem.empty())
            problem = report;
    });
    check.SetProgramYear(0);
    const bool read = check.ReadRatesFile(scratchPath);
    // The scratch file goes before the verdict, so neither outcome of the read leaves it behind.
    std::remove(scratchPath.c_str());
    // A download is taken whole or not at all: any line the reader had to
    // report refuses it.
    if (!read || check.IsEmpty() || !problem.empty())
    {
        error = LoadResString(kStrRatesDownloadDamaged) + (problem.empty() ? std::string() : "\n" + problem);
        return false;
    }
    for (const auto& entry : check.GetEntries())
    {
        const bool yearOk = entry->year >= kMinYear && entry->year <= kMaxYear;
        // An entry without a value passes. Values are fractions here, so -0.02 (-2 %) is accepted
        // and -0.15 refused.
        const bool valueOk = !entry->value || (std::isfinite(*entry->value) && *entry->value >= kMinValue &&
                                                    *entry->value <= kMaxValue);
        if (!yearOk || !valueOk)
        {
            error = FormatResArgs(kStrRatesDownloadImplausible, CConstantKeyTable::Get().GetKeyword(entry->id),
                                  entry->year);
            return false;
        }
    }
    return true;
}

bool DownloadRatesFile(const FetchFunc& fetch, const std::string& address, const std::string& binFolder,
                       std::string& error)
{
    error.clear();
    if (address.empty())
    {
        error = LoadResString(kStrNoRatesAddress);
        return false;
    }
    if (address.rfind("https://", 0) != 0)
    {
        error = LoadResString(kStrRatesAddressNotHttps);
        return false;
    }
    std::string body;
    std::string fetchError;
    if (!fetch || !fetch(address, body, fetchError))
    {
        error = LoadResString(kStrRatesDownloadFailed) + (fetchError.empty() ? std::string() : "\n" + fetchError);
        return false;
    }
    std::string folder = binFolder;
    AddTrailingSlash(folder);
    if (!CheckRatesText(body, folder + "procent.mal.check", error))
        return false;
    // The temporary file lies in the same folder as its target, which lets the rename replace the
    // old file in one step instead of exposing a half-written one.
    const std::string temp = folder + "procent.mal.new";
    if (!WriteWhole(temp, body, error))
    {
        // A link found under the temporary name is what made the write refuse, and it is left
        // where it is; other leftovers are removed.
        if (!IsSymbolicLink(temp))
            std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), (folder + "procent.mal").c_str()) != 0)
    {
        std::remove(temp.c_str());
        error = FormatResArgs(kStrCannotReadFile, folder + "procent.mal");
        return false;
    }
    return true;
}

bool MayChangeRates(bool standAlone, int readWrite, bool closingOpen, bool closingLocked)
{
    if (!standAlone && readWrite != 1)
        return false;
    // The lock counts only while a closing is open, and it also binds stand-alone mode.
    return !(closingOpen && closingLocked);
}
