/*
 * Builds the rows of the SIE file list and checks what the user picks. ScanSieFolder sorts the
 * folder's names and runs ReadSieHeaderRow on the ones that qualify; that reader first finds the
 * encoding, then opens the file and goes through its lines as far as the accounts. A file that
 * cannot be opened costs its own row and not the scan. The checks of type and file pair return
 * texts or flags and leave the showing to the caller.
 */
#include "sie/sie_file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "sie/sie_encoding.h"
#include "sie/sie_texts.h"
#include "util/file/sie_file.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
bool EndsWithNoCase(const std::string& text, const std::string& tail)
{
    if (text.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - tail.size() + i])) !=
            std::tolower(static_cast<unsigned char>(tail[i])))
            return false;
    return true;
}

bool ParseDate(const std::string& text, CPDate& date)
{
    return !text.empty() && date.Parse(text, kDateRangeFull);
}

// YYMMDD, the list's short form of a fiscal-year bound.
std::string ShortDate(const CPDate& date)
{
    std::string out;
    date.FormatText(out, 1, 0);
    return out;
}

std::string FileDate(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    std::tm local{};
    const std::time_t when = st.st_mtime;
    localtime_r(&when, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// The encoding from the file's first bytes; the header lies there.
ESieEncoding HeaderEncoding(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(64 * 1024, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short file sets the stream's fail bit, but gcount still tells how much came. A file that
    // cannot be opened gives no bytes and so Pc8; ReadSieHeaderRow reports it when OpenRead fails.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return ScanSieEncodingOfBytes(bytes).encoding;
}
} // namespace

std::string CSieFileRow::ToText() const
{
    return companyName + '\t' + orgNo + '\t' + fiscalYears + '\t' + fileName + '\t' + fileDate + '\t' + chartType +
           '\t' + type;
}

int CSieFileRow::GetSieType() const
{
    // "SIE 4" and "sie 4" both give 4. A file without #SIETYP has the type "SIE ", four
    // characters, and gives -1 here.
    if (type.size() != 5)
        return -1;
    std::string lower = type;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.compare(0, 4, "sie ") != 0 || lower[4] < '1' || lower[4] > '4')
        return -1;
    return lower[4] - '0';
}

bool IsSieListFileName(const std::string& name)
{
    return EndsWithNoCase(name, ".se");
}

bool ReadSieHeaderRow(const std::string& path, CSieFileRow& row, std::string* errorText)
{
    row = CSieFileRow{};
    row.fileName = std::filesystem::path(path).filename().string();
    CSieFile file;
    switch (HeaderEncoding(path))
    {
    case ESieEncoding::Utf8: file.SetUtf8Source(); break;
    case ESieEncoding::Latin1: file.SetCodePage(ECodePage::Windows1252); break;
    case ESieEncoding::Pc8: break;
    }
    if (!file.OpenRead(path))
    {
        if (errorText)
            *errorText = FormatResArgs(kStrSieCannotRead, path);
        return false;
    }
    std::string sieType;
    std::string line;
    // A damaged line further on does not spoil a header already read.
    while (file.ReadLine(line))
    {
        // The index follows the order of the tab-separated names, so FNAMN is 0 and KONTO 5; a
        // change to the list must be carried into the cases below.
        const int item = CSieFile::GetItemIndex(line, "FNAMN\tORGNR\tRAR\tKPTYP\tSIETYP\tKONTO");
        if (item == 5)
            break;
        switch (item)
        {
        case 0: row.companyName = CSieFile::GetField(line, 1); break;
        case 1: row.orgNo = CSieFile::GetField(line, 1); break;
        case 2:
        {
            CPDateEx start, end;
            // This break leaves the switch, not the loop: a #RAR without a readable end date is
            // passed over and reading goes on.
            if (!ParseDate(CSieFile::GetField(line, 3), end))
                break;
            const bool hasStart = ParseDate(CSieFile::GetField(line, 2), start);
            const std::string period = hasStart ? ShortDate(start) + " - " + ShortDate(end) : std::string();
            // Two years give, say, "240101 - 241231 och 230101 - 231231", in the order of the
            // lines.
            row.fiscalYears = row.fiscalYears.empty() ? period : row.fiscalYears + " och " + period;
            // Year number 0 is the file's current year; earlier years show in the text but do not
            // set yearStart.
            if (hasStart && CSieFile::GetField(line, 1) == "0")
                row.yearStart = start;
            break;
        }
        case 3: row.chartType = CSieFile::GetField(line, 1); break;
        case 4: sieType = CSieFile::GetField(line, 1); break;
        default: break;
        }
    }
    row.type = "SIE " + sieType;
    row.fileDate = FileDate(path);
    return true;
}

std::vector<CSieFileRow> ScanSieFolder(const std::string& folder, const CPDate* fiscalYearStart,
                                       std::vector<std::string>* warnings,
                                       const std::function<void(int, int)>& progress)
{
    std::vector<std::string> names;
    std::error_code error;
    // Errors go to the error code instead of an exception: a folder that cannot be read gives an
    // empty list, and an error midway keeps the names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<CSieFileRow> rows;
    const int count = static_cast<int>(names.size());
    for (int i = 0; i < count; ++i)
    {
        // Called before the filters, so the position reaches the count even when the last entries
        // are skipped.
        if (progress)
            progress(i + 1, count);
        const std::string& name = names[static_cast<size_t>(i)];
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        if (!IsSieListFileName(name) || std::filesystem::is_directory(path, error))
            continue;
        CSieFileRow row;
        std::string text;
        if (!ReadSieHeaderRow(path.string(), row, &text))
        {
            if (warnings)
                warnings->push_back(text);
            continue;
        }
        // This reads the header a second time; a file without a #RAR 0 start is left out whenever
        // a year is asked for.
        if (fiscalYearStart && fiscalYearStart->HasValue() && !SieFileMatchesFiscalYear(path.string(), *fiscalYearStart))
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

bool SieFileMatchesFiscalYear(const std::string& path, const CPDate& fiscalYearStart)
{
    CSieFileRow row;
    // Compared by day number; an empty date on either side gives false, so two missing dates do
    // not match.
    return ReadSieHeaderRow(path, row) && row.yearStart.HasValue() && fiscalYearStart.HasValue() &&
           row.yearStart.GetJulianDay() == fiscalYearStart.GetJulianDay();
}

std::string CheckRequiredSieType(int requiredType, int sieType)
{
    if (requiredType == 0 && sieType != 2 && sieType != 3)
        return LoadResString(kStrSieWantSie2Or3);
    if (requiredType == 1 && sieType != 4)
        return LoadResString(kStrSieWantSie4);
    return {};
}

CSieFilePairCheck CheckSieFilePair(const std::string& sie2Path, const std::string& sie4Path, bool newClosingGuide,
                                   int importedVoucherCount)
{
    CSieFilePairCheck check;
    if (sie2Path.empty() && sie4Path.empty())
    {
        check.message = LoadResString(kStrSieChooseFiles);
        check.info = true;
    }
    else if (sie2Path.empty())
        check.message = LoadResString(kStrSieBalanceFileNeeded);
    else if (!newClosingGuide && sie4Path.empty() && importedVoucherCount > 0)
        check.askVoucherLoss = true;
    // A pair that passes has an empty message and both flags false. Outside the guide, a balance
    // file alone with 120 vouchers imported earlier also has an empty message, and askVoucherLoss
    // is what tells the caller to ask.
    return check;
}
