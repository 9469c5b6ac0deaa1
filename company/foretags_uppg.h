#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "util/value/date.h"

class CBokfData;

// What the company-data page needs from the program around it.
class ICompanyPageHost
{
public:
    virtual ~ICompanyPageHost() = default;
    // Every page refreshes after the closing transactions were renumbered.
    virtual void BroadcastUpdate() {}
    // The annual-report headings that print the placeholder are re-marked.
    virtual void RefreshFieldMarks(const std::string& /*placeholder*/) {}
    // Whether an imported ledger voucher carries the series (letter case
    // ignored).
    virtual bool SeriesUsedByImportedVouchers(const std::string& /*series*/) const { return false; }
};

// Month count of the period from `start` to `end` (both months counted);
// 0 unless both dates are set and the count lies in 1-18.
int MonthsBetween(const CPDate& start, const CPDate& end);

// The eight dates of the fiscal year and the three years before it, from the
// first day of the year: [0] start, [1] end of the year, then start and end
// of each earlier year. A year ends 12 months after its start less one day
// (a start on 29 February ends on 28 February); each earlier year starts 12
// months before the next one (1 March for a 29 February that the year lacks)
// and ends the day before the next one starts.
void ComputeYearDates(const CPDate& yearStart, CPDate dates[8]);

// The number-series message: for each series of the imported vouchers (in
// series order, letter case ignored) the series and its highest number, as
// "Senaste använda verifikation i serier: A12, B3".
std::string MakeNumberSeriesText(std::vector<std::pair<std::string, int>> vouchers);

// The page's texts of the company form (1-4) and of the chart the accounts
// follow (0-3).
std::string GetCompanyFormText(int companyForm);
std::string GetChartBasisText(int chartType);

// A path shortened to fit `maxWidth` as `measure` counts: a path that fits is
// kept; otherwise the leading folders that still fit, "...", the last folder
// and the file name.
std::string ShortenPathToWidth(const std::string& path, int maxWidth,
                               const std::function<int(const std::string&)>& measure);

// A mark the page puts on one of its controls.
struct CPageMark
{
    int control;
    std::string text;
};

// The logic of the basic company-data page over the closing object: folder
// moves for a new organisation number or closing name, the year dates,
// the voucher series and start numbers, the interim month counts and what
// leaving the page applies. Refused values revert to the copies taken when
// the page was made; every refusal shows its warning.
class CForetagsUppg
{
public:
    // `orgNo` and `companyName` are the company record's; `dataFolder` holds
    // the company folders (stand-alone mode).
    CForetagsUppg(CBokfData& closing, ICompanyPageHost& host, std::string dataFolder, std::string orgNo,
                  std::string companyName);

    // A finished edit of the organisation number: true when it was taken
    // (and, in stand-alone mode, the company folder moved); false when
    // `orgNo` was set back to the copy.
    bool ApplyOrgNo(std::string& orgNo);
    // A finished edit of the closing name (closing field): the closing
    // folder is moved when the name differs, letter case included.
    bool ApplyClosingName();
    // The first day of the fiscal year changed: the seven other dates follow.
    void ApplyYearStart();
    // A finished edit of a series or start number (notBooked: the series of
    // transactions not to be booked). A refused value reverts; then the
    // closing transactions are renumbered and the pages refreshed.
    bool ApplySeries(bool notBooked);
    bool ApplyStartNumber(bool notBooked);

    // Interim month counts of the year (0) and the three before it; -1 is
    // "not entered", 0 a count that could not be computed. A typed count
    // outside 1-18 is held to that range (with a warning).
    int GetInterimMonths(int year) const { return m_months[year]; }
    void SetInterimMonths(int year, int months);
    // The counts an interim report starts with.
    void InitInterimMonths();

    // The checks of closing the modal page: the first failure (control and
    // text), or control 0 when the page may close (the name is then trimmed).
    CPageMark CheckForOk();
    // Leaving the embedded page: the marks to show; the data are applied in
    // any case (name trimmed, an empty start number back to its copy, the
    // company file written when the name changed, period ends).
    std::vector<CPageMark> LeavePage(const std::string& companyName, int companyType);

    const std::string& GetClosingNameCopy() const { return m_closingNameCopy; }
    const std::string& GetOrgNoCopy() const { return m_orgNoCopy; }

private:
    void Renumber();

    CBokfData& m_closing;
    ICompanyPageHost& m_host;
    std::string m_dataFolder;
    std::string m_orgNoCopy;
    std::string m_companyNameCopy;
    std::string m_closingNameCopy;
    std::string m_seriesCopy[2];
    int m_startNumberCopy[2] = {1, 1};
    bool m_inSeriesCheck = false;
    int m_months[4] = {-1, -1, -1, -1};
};
