#include "sie/sie_import_run.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "sie/sie_checks.h"
#include "sie/sie_texts.h"
#include "transactions/vouchers/trans.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kStrSieChartDiffersProgram = 30115;

bool SamePathNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void Note(CSieImportResult& result, const std::string& path, const CImportSIEKonto& reader)
{
    result.files.push_back(DescribeSieFileRead(path, reader));
}

// Reads one file; `chart` (in: the closing's chart type or that of the file
// read before, 0 for none) gets the file's. With `checkYear` the file's
// fiscal year goes through the import's own check rather than the reader's
// question, so the user is asked once. With `checkPreviousYear` (the
// previous year's values are taken) the file's previous year is checked
// against the closing's too. The closing is not touched.
bool Read(CImportSIEKonto& reader, const std::string& path, const CSieImportTarget& target, const CSieImportUi& ui,
          CSieImportResult& result, int& chart, bool checkYear = false, bool checkPreviousYear = false)
{
    if (ui.status)
        ui.status(FormatResArgs(kStrSieReading, std::filesystem::path(path).filename().string()));
    int chartType = chart;
    CSieImportOptions options = MakeSieImportOptions(*target.closing);
    // Silent keeps the reader's warnings for the result window only.
    options.silent = checkYear;
    options.checkPreviousYear = checkPreviousYear;
    if (!reader.ImportFile(path, &chartType, options))
    {
        result.error = reader.GetErrorText();
        Note(result, path, reader);
        return false;
    }
    Note(result, path, reader);
    const bool fromProgram = !ui.programName.empty();
    if (checkYear && !siechecks::CheckSieFiscalYear(reader.GetFiscalYearText(), path, fromProgram,
                                                    target.closing->m_yearStart[0], ui.programName, &result.error))
        return false;
    if (chart != 0 && chartType != 0 && chartType != chart)
    {
        result.error = ui.programName.empty() ? LoadResString(kStrSieChartDiffersFile)
                                              : FormatResArgs(kStrSieChartDiffersProgram, ui.programName);
        PMessageBoxWarning(result.error, std::string("OK"));
        return false;
    }
    if (chart == 0)
        chart = chartType;
    return true;
}

// Another company's figures would stand under this company's name: asked of
// the file's header before any other question and any read, so that a "no"
// leaves nothing read to report.
bool SameCompany(const std::string& path, const CSieImportTarget& target)
{
    return siechecks::ConfirmSieOrganisationNumber(siechecks::SieFileOrganisationNumber(path),
                                                   target.closing->GetOrganisationNumber());
}

// Whether the series of the closing transactions to be booked is also a
// series of the file's vouchers and of the closing's own transactions. The
// file's vouchers stay packed: building them all for the question would cost
// more than reading the file did.
bool SeriesCollide(const CTransHanterare& fromFile, const CTransHanterare* closingTransactions,
                   const std::string& series)
{
    if (!closingTransactions || series.empty())
        return false;
    return closingTransactions->HasSeries(series) && fromFile.HasSeries(series);
}

} // namespace

CSieImportOptions MakeSieImportOptions(const CBokfData& closing)
{
    CSieImportOptions options;
    options.yearStart = closing.m_yearStart[0];
    options.yearEnd = closing.m_yearEnd[0];
    options.periodEnd = closing.m_periodEnd[0];
    options.previousYearStart = closing.m_yearStart[1];
    options.previousYearEnd = closing.m_yearEnd[1];
    options.previousPeriodEnd = closing.m_periodEnd[1];
    options.notBookedSeries = closing.m_notPostedSeries.Text();
    return options;
}

bool ImportSieFiles(const CSieImportTarget& target, const std::string& balanceFile, const std::string& voucherFile,
                    const CSieImportUi& ui, CSieImportResult& result)
{
    result = CSieImportResult{};
    if (!target.closing || !target.accounts || !target.importedVouchers)
        return false;
    bool sameFile = !balanceFile.empty() && SamePathNoCase(balanceFile, voucherFile);
    // A voucher file of another company than the balance file is refused by
    // CompareSieFiles below: the question is asked of the first file.
    if (!SameCompany(balanceFile.empty() ? voucherFile : balanceFile, target))
        return false;

    int chart = target.closing->m_baseChartOfAccounts;
    auto balances = std::make_unique<CImportSIEKonto>();
    bool readBalances = false;
    bool withPrevious = false;
    if (!balanceFile.empty())
    {
        withPrevious = PMessageBox(LoadResString(kStrSiePreviousYearQuestion), LoadResString(kStrSieYesNo),
                                   MB_ICONQUESTION) == 1;
        if (!Read(*balances, balanceFile, target, ui, result, chart, false, withPrevious))
            return false;
        readBalances = true;
    }

    // A balance file alone that holds vouchers: an SIE 1-3 file cannot be
    // chosen for vouchers, so its vouchers are taken with its balances; those
    // of an SIE 4 file were left out by the choice, and the result says so.
    std::string voucherPath = voucherFile;
    if (readBalances && voucherPath.empty() && balances->GetStore().GetCount() > 0)
    {
        if (balances->GetSieType() == 4)
        {
            std::string& warnings = result.files.back().warnings;
            warnings = FormatResArgs(kStrSieVouchersNotTaken, balances->GetStore().GetCount()) +
                       (warnings.empty() ? "" : "\n\n") + warnings;
        }
        else
        {
            voucherPath = balanceFile;
            sameFile = true;
        }
    }

    CImportSIEKonto* vouchers = nullptr;
    std::unique_ptr<CImportSIEKonto> second;
    bool readVouchers = false;
    if (!voucherPath.empty())
    {
        if (sameFile)
            vouchers = balances.get();
        else
        {
            second = std::make_unique<CImportSIEKonto>();
            if (!Read(*second, voucherPath, target, ui, result, chart, true))
                return false;
            vouchers = second.get();
        }
        if (SeriesCollide(vouchers->GetStore(), target.closingTransactions, target.closing->m_notPostedSeries.Text()) &&
            PMessageBox(LoadResString(kStrSieSeriesInFile), LoadResString(kStrSieYesNo), MB_ICONQUESTION) != 1)
            return false;
        readVouchers = true;
    }

    // A file without balances, chosen for both, leaves the balances of the
    // closing alone; a new closing takes its chart. One that has nothing
    // else either would change nothing: it is refused, saying so.
    if (readBalances && sameFile && readVouchers && !balances->HasBalances() &&
        (!target.accounts->GetKonton().empty() || balances->GetKonton().empty()))
    {
        if (vouchers->GetStore().GetCount() == 0)
        {
            result.error = FormatResArgs(kStrSieNothingToApply, balanceFile);
            PMessageBoxWarning(result.error, std::string("OK"));
            return false;
        }
        readBalances = false;
    }
    // A file with balances but no voucher, chosen for both, is a balance
    // import: no "0 verifikationer" is said.
    if (readBalances && sameFile && readVouchers && vouchers->GetStore().GetCount() == 0)
        readVouchers = false;
    if (readBalances)
    {
        if (second && !siechecks::CompareSieFiles(siechecks::FactsOf(*balances), siechecks::FactsOf(*second),
                                                  readVouchers))
            return false;
        bool ok = false;
        if (target.accounts->GetKonton().empty())
        {
            ok = balances->TransferToAccounts(*target.accounts, chart);
            // "Nej" to the previous year's values: the new register has none.
            if (ok && !withPrevious)
                for (const auto& konto : target.accounts->GetKonton())
                    konto->m_fgSaldo.SetEmpty();
        }
        else
            ok = balances->UpdateBalances(*target.accounts, withPrevious, ui.changedAccounts);
        if (!ok)
            return false;
        result.balancesApplied = true;
        if (!readVouchers)
            target.importedVouchers->RemoveAll();
    }
    if (readVouchers && vouchers)
    {
        vouchers->MoveVouchersToStore(*target.importedVouchers, target.closingTransactions);
        result.vouchersApplied = true;
    }
    result.applied = result.balancesApplied || result.vouchersApplied;
    if (result.applied && target.closing->m_baseChartOfAccounts == 0)
        target.closing->m_baseChartOfAccounts = chart;
    if (result.applied)
    {
        target.closing->m_sieFileRead =
            sameFile ? "\t" + voucherPath : balanceFile + "\t" + voucherPath;
        // The imported vouchers may have taken numbers of the series; the
        // closing's own transactions follow them again.
        if (target.closingTransactions)
            target.closingTransactions->RenumberTrans();
    }
    return result.applied;
}

CSieImportFileResult DescribeSieFileRead(const std::string& path, const CImportSIEKonto& reader)
{
    CSieImportFileResult file;
    file.path = path;
    file.encoding = SieEncodingName(reader.GetEncoding());
    file.sieType = reader.GetSieType();
    file.accountCount = static_cast<int>(reader.GetKonton().size());
    file.voucherCount = reader.GetStore().GetCount();
    file.badVoucherCount = reader.GetBadVoucherCount();
    file.outOfYearCount = reader.GetOutOfYearCount();
    file.voucherErrorCount = reader.GetVoucherErrorCount();
    file.warnings = reader.GetWarningText();
    return file;
}

std::string FormatSieImportResult(const CSieImportResult& result)
{
    std::string text;
    for (const CSieImportFileResult& file : result.files)
    {
        if (!text.empty())
            text += "\n\n";
        text += std::filesystem::path(file.path).filename().string() + "\n";
        text += FormatResArgs(kStrSieResultEncoding, file.encoding) + "\n";
        if (file.sieType > 0)
            text += FormatResArgs(kStrSieResultType, file.sieType) + "\n";
        text += FormatResArgs(kStrSieResultAccounts, file.accountCount) + "\n";
        text += FormatResArgs(kStrSieResultVouchers, file.voucherCount);
        const int leftOut = file.badVoucherCount + file.outOfYearCount + file.voucherErrorCount;
        if (leftOut > 0)
            text += "\n" + FormatResArgs(kStrSieResultLeftOut, leftOut);
        if (!file.warnings.empty())
            text += "\n\n" + file.warnings;
    }
    if (!result.error.empty())
        text += (text.empty() ? "" : "\n\n") + result.error;
    return text;
}
