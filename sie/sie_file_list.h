#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/value/date.h"

// One row of the SIE file list, read from a file's header lines (up to the
// first #KONTO): company name (#FNAMN), organisation number (#ORGNR), the
// fiscal years of the #RAR lines, file name, the file's last-write date,
// chart type (#KPTYP) and "SIE <n>" (#SIETYP).
struct CSieFileRow
{
    std::string companyName;
    std::string orgNo;
    std::string fiscalYears;
    std::string fileName;
    std::string fileDate;
    std::string chartType;
    std::string type;
    // The start of the #RAR 0 year; empty when the file has none.
    CPDateEx yearStart;

    // The seven fields joined by tabs.
    std::string ToText() const;
    // 1-4 for "SIE 1" to "SIE 4" (any case); -1 for anything else.
    int GetSieType() const;
};

// Whether a file name ends in ".se" (any case); ".sie" and ".si" do not.
bool IsSieListFileName(const std::string& name);

// Reads the header of `path` into `row`. The bytes are read in the encoding
// the file turns out to have (PC8, Latin-1 or UTF-8), so names come out as
// written. False with "Kan inte läsa '<path>'." when the file cannot be opened.
bool ReadSieHeaderRow(const std::string& path, CSieFileRow& row, std::string* errorText = nullptr);

// The SIE files of a folder, sorted by name. With `fiscalYearStart` set only
// files whose #RAR 0 starts on that day. Files that cannot be read are left
// out and their messages collected in `warnings`. `progress` (may be empty)
// gets the position and the count of the folder's entries.
std::vector<CSieFileRow> ScanSieFolder(const std::string& folder, const CPDate* fiscalYearStart,
                                       std::vector<std::string>* warnings = nullptr,
                                       const std::function<void(int, int)>& progress = {});

// Whether the file's #RAR 0 starts on `fiscalYearStart`.
bool SieFileMatchesFiscalYear(const std::string& path, const CPDate& fiscalYearStart);

// The list dialog's check of the chosen type: required type 0 wants SIE 2
// or 3, 1 wants SIE 4, 2 any. The message to show, or empty when it passes.
std::string CheckRequiredSieType(int requiredType, int sieType);

// The two-file dialog's checks before it closes: both paths empty, or an
// SIE 4 file without a balance file, give a message (info true for the
// first). `askVoucherLoss` is set when a balance file alone would drop the
// vouchers imported earlier (outside the new-closing guide).
struct CSieFilePairCheck
{
    std::string message;
    bool info = false;
    bool askVoucherLoss = false;
};
CSieFilePairCheck CheckSieFilePair(const std::string& sie2Path, const std::string& sie4Path, bool newClosingGuide,
                                   int importedVoucherCount);
