#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "closing/constants/constant_keys.h"

// One value of the rates file: constant id, year and the value (rates as
// fractions, 0.3142 for 31.42 %, base amounts in kronor). A line whose value
// is "#" or empty keeps its place but has no value.
struct CConstantEntry
{
    int id = 0;
    int year = 0;
    std::optional<double> value;
};

// The yearly rates and amounts of the rates file "procent.mal".
//
// The file is a record-line file (CSieFile, Windows-1252, CR LF):
//   #Text "description"          description of the key whose lines follow
//   #<keyword> <year> <value>     value with '.' and six decimals, "#" = none
// Keywords come from the key table (CConstantKeyTable), compared without
// case; other keywords are ignored, and a description directly before such a
// line is dropped so that description i stays that of key i.
//
// Nothing is ever guessed: a lookup of an id or year the file does not give
// answers no value, and the store reports it (a warning naming the key and
// the year) through its report function, once per key and year. A line with
// a malformed year, or a year outside 1900-2099, is reported by file and line
// and skipped; a malformed value is reported and that key and year have no
// value; every other line is kept. A file that cannot be read to its end
// (unreadable line) leaves the store empty and reports the file and the line.
// A second line for the same key and year is reported and the first one
// counts.
class CConstantHandler
{
public:
    using ReportFunc = std::function<void(const std::string& text)>;
    using PathFunc = std::function<std::string(int source)>;

    // Source 1: the shared rates file; 0: the copy in the open closing's bin
    // folder. Where each lies is asked of the path function.
    explicit CConstantHandler(int source = 1);
    virtual ~CConstantHandler();
    CConstantHandler(const CConstantHandler&) = delete;
    CConstantHandler& operator=(const CConstantHandler&) = delete;

    int GetSource() const { return m_source; }
    void SetSource(int source) { m_source = source; }

    // The function that names the file for a source; without one (or with an
    // empty answer) the store cannot read and stays as it is.
    void SetPathFunc(PathFunc pathFunc) { m_pathFunc = std::move(pathFunc); }
    // The file the path function names for a source; empty without one.
    std::string GetPath(int source) const { return m_pathFunc ? m_pathFunc(source) : std::string(); }
    // The rates file shipped with the program: source 1 reads it where the
    // path function's file does not exist (none downloaded or saved yet).
    void SetShippedFile(std::string path) { m_shippedFile = std::move(path); }
    // The file the store reads for a source: the path function's, or the
    // shipped file where that one does not exist.
    std::string GetReadPath(int source) const;
    // Problems go here; the default writes them to the program log.
    void SetReportFunc(ReportFunc reportFunc) { m_report = std::move(reportFunc); }
    // Lines for years after the program year are ignored (a year outside
    // 2000-2038 keeps every line). Default: the year of the own FileVersion.
    void SetProgramYear(int year) { m_programYear = year; }
    int GetProgramYear() const { return m_programYear; }
    // True for a year whose lines this store leaves out: this program
    // version does not use rates for it, whatever the file holds.
    bool IsAfterProgramYear(int year) const;
    // The key table to read and write with; default the program-wide one.
    void SetKeyTable(const CConstantKeyTable* keys) { m_keys = keys; }

    // Fills the store from the file of the path function. True when the
    // file was read to its end (bad lines reported and skipped); false
    // (store empty, problem reported) otherwise.
    bool ReadRatesFile();
    bool ReadRatesFile(const std::string& path);

    // Writes every key of the key table in table order: its description,
    // one line per year from the newest to the oldest year of the store
    // ("#" where the store has no value), six decimals. Through a temporary
    // file: the old file stays when writing fails (reported, false).
    bool WriteRatesFile(const std::string& path);

    // The value of the first line for id and year; no value (reported) when
    // there is none. An empty store first reads the file.
    std::optional<double> GetConstant(int id, int year);
    // Smallest and largest year of the entries (reading an empty store
    // first); 0 without entries.
    int GetMinYear();
    int GetMaxYear();
    // Description number index; empty outside the descriptions read.
    std::string GetText(int index) const;
    int GetTextCount() const { return static_cast<int>(m_texts.size()); }

    // For the rates editor: sets (or adds) the value of id and year, and a
    // description.
    void SetConstant(int id, int year, std::optional<double> value);
    void SetText(int index, const std::string& text);

    const std::vector<std::unique_ptr<CConstantEntry>>& GetEntries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }
    void Clear();

    // The program-wide store (source 1).
    static CConstantHandler& GetProgramStore();

private:
    const CConstantKeyTable& Keys() const;
    const CConstantEntry* Find(int id, int year) const;
    void Report(const std::string& text) const;
    void ReportMissing(int id, int year);
    void EnsureRead();

    int m_source = 1;
    std::vector<std::unique_ptr<CConstantEntry>> m_entries; // in file order
    std::vector<std::string> m_texts;                       // in file order

    PathFunc m_pathFunc;
    ReportFunc m_report;
    const CConstantKeyTable* m_keys = nullptr;
    int m_programYear = 0;
    std::string m_lastPath;
    std::string m_shippedFile;
    bool m_missingFileReported = false;
    std::set<std::pair<int, int>> m_reportedMissing;
};

// The closing check's text (a tab first) for constant `id` that the
// program store has no value for in `year`: missing from the rates file, or
// a year after the program year, which this version does not use.
std::string MissingRateCheckText(int id, int year);
// The heading of that finding: the appendix ("<number> <name>") and the
// rate named as the store's messages name it.
std::string MissingRateCheckHeading(const std::string& appendix, int id, int year);
// "den här programversionen använder inte procentsatser för år efter
// <program year>", what a text about a later year's rate says.
std::string NoRatesAfterProgramYearText();

// The program year of the own version ("2025.13  2025-08-25" gives 2025);
// 0 when the version does not begin with four digits.
int GetProgramYearFromVersion();
