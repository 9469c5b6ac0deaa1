#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CConstantHandler;

// The table behind the rates dialog: one row per constant of the rates file,
// one value per fiscal year (newest first), rates kept as fractions and shown
// and typed as percentages. It is a private copy: nothing reaches the rates
// file until Write.
class CProcTable
{
public:
    // Rows the dialog shows (constants 0-32); the table holds every key.
    static constexpr int kShownRows = 33;

    struct CEntry
    {
        int id = -1;
        std::string text;
        // Millionths per year, index 0 the newest year; no value where the
        // file has none.
        std::vector<std::optional<std::int64_t>> values;
    };

    // Fills the table from the store: every key of its key table.
    void LoadTable(CConstantHandler& store);
    int GetFirstYear() const { return m_firstYear; }
    int GetLastYear() const { return m_lastYear; }
    int GetRowCount() const { return static_cast<int>(m_entries.size()); }
    int GetColumnCount() const { return 1 + (m_lastYear >= m_firstYear && m_lastYear > 0 ? m_lastYear - m_firstYear + 1 : 0); }
    std::string GetColumnTitle(int column) const;
    const CEntry& GetEntry(int row) const { return m_entries[static_cast<size_t>(row)]; }

    // Column 0 "n.  text"; a year column the percentage with trailing zeros
    // cut and `decimalSign`; empty for no value.
    std::string GetCellText(int row, int column, char decimalSign) const;
    // A typed percentage: 25 is kept as 0.25. The empty text clears the
    // value. Text that is no number is refused (false) and nothing changes.
    bool StoreCellText(int row, int column, const std::string& text, char decimalSign);
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Puts the table into the store and writes the rates file through it
    // (every key of the key table, whether or not the dialog shows it).
    bool Write(CConstantHandler& store, const std::string& path);

private:
    std::vector<CEntry> m_entries;
    int m_firstYear = 0;
    int m_lastYear = 0;
    bool m_modified = false;
};

// Fetches an address into memory (the window layer hands in its HTTPS
// fetcher; tests a fake). False with a reason when nothing came.
using FetchFunc = std::function<bool(const std::string& url, std::string& body, std::string& error)>;

// Fetches a rates file from `address` into the closing's bin folder as
// "procent.mal". The download is only kept when it reads as a whole rates
// file whose years and values are plausible; else `error` says why and the
// folder is left as it was. An empty address gives the message that no
// address is set.
bool DownloadRatesFile(const FetchFunc& fetch, const std::string& address, const std::string& binFolder,
                       std::string& error);

// Whether a rates file's text reads whole with years 2000-2100 and values
// from 0 up to 100 000 000; `error` names the first problem.
// Whether the user may change the rates: the program's write permission
// (always in stand-alone mode, else the start data's "LasSkriv" given as
// "W") and, with a closing open, the closing not locked.
bool MayChangeRates(bool standAlone, int readWrite, bool closingOpen, bool closingLocked);

bool CheckRatesText(const std::string& text, const std::string& scratchPath, std::string& error);
