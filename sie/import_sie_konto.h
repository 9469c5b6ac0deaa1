#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sie/imp_konto.h"
#include "sie/sie_encoding.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/date.h"
#include "util/value/orgno.h"

class CKontoHanterare;
class CKopplingsTabellData;

// What the transfer into the register of a copied closing asks of the
// window layer for an account the earlier closing lacks.
class ITransferAccountsUi
{
public:
    virtual ~ITransferAccountsUi() = default;
    // The create-account dialog prefilled with number and name: 1 saved
    // (`number` gets the number it was saved under), 2738 "Godkänn alla",
    // anything else cancelled.
    virtual int CreateKonto(int& number, const std::string& name) = 0;
    // The progress window's status line ("Importerar konto: ...").
    virtual void Status(const std::string& text) = 0;
};

// What one read of an SIE file needs to know of the closing. An empty date
// takes the file's own #RAR of that year and is not checked against it.
struct CSieImportOptions
{
    CPDateEx yearStart;
    CPDateEx yearEnd;
    // The last day of the reported period (the year's end in an annual
    // closing); empty: the year's end.
    CPDateEx periodEnd;
    CPDateEx previousYearStart;
    CPDateEx previousYearEnd;
    CPDateEx previousPeriodEnd;
    // The closing's series for transactions not to be booked.
    std::string notBookedSeries;
    bool checkPreviousYear = false;
    // No fiscal-year question and no voucher-error message.
    bool silent = false;
};

// One SIE file (or the base chart, or an account text) read into memory:
// the imported accounts, ascending by number and unique, and a private
// store of the file's dimensions, objects and vouchers. Nothing of the
// closing changes while it reads; the transfers carry the result into the
// account register and the imported-voucher store, and refuse to do so
// unless the last file was read to its end.
class CImportSIEKonto
{
public:
    using CImpKontoList = std::vector<std::unique_ptr<CImpKonto>>;
    // Shows the changed accounts of a balance update (positions in the list
    // and their change flags) and writes those the user accepts; false when
    // cancelled. Without one every change is written.
    using CChangedAccountsDialog =
        std::function<bool(CImportSIEKonto&, const std::vector<std::pair<int, int>>&, bool withPrevious)>;

    CImportSIEKonto();
    virtual ~CImportSIEKonto();
    CImportSIEKonto(const CImportSIEKonto&) = delete;
    CImportSIEKonto& operator=(const CImportSIEKonto&) = delete;

    // ---- Reading an SIE file -----------------------------------------------
    // `chartType` (in and out) may be null. True when the whole file was
    // read (possibly with warnings, see GetWarningText); false when it could
    // not be read or is no SIE file (GetErrorText names file and line), when
    // nothing of it (no account, balance or voucher) could be taken, when a
    // voucher's block is missing or does not close, or rows stand outside a
    // voucher, and the user does not take the rest, or when a check or the
    // user stopped the import (also at the question about result accounts
    // whose figure comes from #UB or #IB).
    // Vouchers without a number get the next free numbers of their series,
    // and the warnings list them; a last line without its line end is named
    // there too.
    bool ImportFile(const std::string& path, int* chartType, const CSieImportOptions& options,
                    std::string* fiscalYearOut = nullptr);

    CImpKonto* FindImpKonto(int number) const;
    // Inserts in number order; false (nothing inserted) above 999999 or for
    // a number already in the list.
    bool InsertImpKonto(std::unique_ptr<CImpKonto> konto);
    // InsertImpKonto, with the refusal noted (and, for a number of seven or
    // more digits, shown once).
    bool AddImpKonto(std::unique_ptr<CImpKonto> konto);

    // ---- Other fillers ----------------------------------------------------------
    // The base chart of the mapping table.
    void FillFromBaseChart(const CKopplingsTabellData& table);
    // The account text of the data component: CR-separated lines of tab
    // fields. Repeated and refused numbers are reported. `inBaseChart` is
    // set when some account's base account is in the table's base chart.
    void ReadAccountText(const std::string& text, const CKopplingsTabellData* table = nullptr,
                         bool* inBaseChart = nullptr);
    void AddBalancesFromText(const std::string& text, bool previous);

    // ---- Into the closing -------------------------------------------------------
    // Base accounts and SRU codes from the mapping table's proposals (the
    // program's table when `table` is null).
    void CompleteBaseAccounts(bool overwrite, CKopplingsTabellData* table = nullptr);
    // The accounts into the register of a new closing. In copy mode the
    // register holds the accounts of the closing copied from, whose chart
    // type is `sourceChartType`: an account it has keeps all but its
    // balances (this year's, the previous year's and the budget come from
    // the file, as for a new account); with `ui` the user checks the new
    // accounts one by one or accepts them all (without, they go straight
    // in), and may stop the transfer, which puts the register back as it was.
    bool TransferToAccounts(CKontoHanterare& accounts, int closingChartType, bool copyMode = false,
                            int sourceChartType = 0, ITransferAccountsUi* ui = nullptr);
    // Flags 1 (not in the register), 2 name, 4 balance, 8 previous year,
    // 16 budget.
    bool CompareWithAccount(const CKontoHanterare& accounts, const CImpKonto& konto, int& flags,
                            bool withPrevious) const;
    bool UpdateBalances(CKontoHanterare& accounts, bool withPrevious,
                        const CChangedAccountsDialog& dialog = CChangedAccountsDialog());
    // Writes one accepted change into the register.
    void ApplyChange(CKontoHanterare& accounts, const CImpKonto& konto, int flags, bool withPrevious) const;
    // The vouchers, dimensions and objects into the closing's store of
    // imported vouchers; the closing transactions (may be null) are
    // renumbered after them.
    bool MoveVouchersToStore(CTransHanterare& imported, CTransHanterare* closingTransactions);

    // ---- Results ------------------------------------------------------------
    int GetSieType() const { return m_sieType; }
    bool IsPeriodBalanceMode() const { return m_periodMode; }
    // Whether the file held some #IB -1 or #PSALDO -1 that was taken.
    bool HasPreviousOpeningData() const { return m_previousOpeningData; }
    // Whether the last file held some balance record (#IB, #UB, #RES,
    // #PSALDO); a file of vouchers only has no balances to take.
    bool HasBalances() const { return m_balancesRead; }
    const std::string& GetFiscalYearText() const { return m_fiscalYear; }
    const CPOrgNo& GetOrgNo() const { return m_orgNo; }
    const CImpKontoList& GetKonton() const { return Konton(); }
    CImpKontoList& GetKonton() { return Konton(); }
    CTransHanterare& GetStore() { return m_store; }
    const CTransHanterare& GetStore() const { return m_store; }
    // The encoding the last file was read in.
    ESieEncoding GetEncoding() const { return m_encoding; }
    // Why the last read failed.
    const std::string& GetErrorText() const { return m_errorText; }
    // Every warning of the last read or fill, as shown (or, when silent,
    // as it would have been shown).
    const std::string& GetWarningText() const { return m_warningText; }
    // Vouchers left out because a value did not parse, and those outside
    // the fiscal year.
    int GetBadVoucherCount() const { return m_badVoucherCount; }
    int GetOutOfYearCount() const { return m_outOfYearCount; }
    // Vouchers without series and number, or without number.
    int GetVoucherErrorCount() const { return m_voucherErrorCount; }
    // Whether the transfers may use what was read.
    bool IsComplete() const { return m_complete; }

private:
    struct CReadState;
    struct CVoucherRead;
    bool Fail(const std::string& text);
    void AddWarning(const std::string& text);
    CImpKonto* FindOrCreate(int number);
    void MergeUnsorted() const;
    // The whole list, ascending by number.
    CImpKontoList& Konton() const;
    // Period-balance files, for this year or the previous one: lists the
    // accounts whose #UB/#RES of the year is not its #IB plus the #PSALDO
    // movements of the file's year, and takes #UB/#RES for accounts without
    // movements (their numbers into `fromUb`). A file without any #IB -1 or
    // #PSALDO -1 takes #UB/#RES -1 (or #IB 0) as the previous year; an
    // account of an #IB -1 alone, where the file has such closing records
    // of other accounts, closed the previous year at zero (its number into
    // `closedAtZero`).
    std::string CheckClosingBalances(bool previous, std::vector<int>& fromUb, std::vector<int>& closedAtZero);
    // Result accounts whose figure of this year came from #UB or #IB rather
    // than #RES and the periods: listed with the year's result by the file's
    // #RES and by its vouchers, and the user takes or leaves them. False
    // when the user stopped the import; `text` gets the listing.
    bool ResolveResultFromOther(const CReadState& r, std::string& text);
    // Takes the #UB of a result account or #RES of a balance account where
    // the account's own kind is missing; lists those that differ from it.
    std::string ResolveOtherKinds();

    // The steps of ImportFile: a record at a time, by its kind (false: the
    // user stopped the import), then the closing steps over what was read.
    bool ReadRecord(CReadState& r);
    CImpKonto* AccountOf(CReadState& r, size_t field);
    bool AmountOf(CReadState& r, size_t field, CNum2E& amount);
    // The year index of a balance or period record; false (the record named
    // as left out) for one that is no year of the file or before it.
    bool YearIndexOf(CReadState& r, int& index);
    void ReadKonto(CReadState& r);
    void ReadSru(CReadState& r);
    // #UB, #RES and #IB.
    void ReadBalance(CReadState& r);
    bool ReadRar(CReadState& r);
    // #PBUDGET and #PSALDO.
    void ReadPeriodAmount(CReadState& r);
    // #VER with its block of rows.
    void ReadVoucher(CReadState& r);
    void ReadVoucherBlock(CReadState& r, CVoucherRead& voucher);
    // Rows, or a "{" block, that stand outside any voucher: named as a cut
    // block, read up to the next record that is no row.
    void ReadRowsOutside(CReadState& r);
    // A record line that ends inside a quoted text takes the lines that
    // follow up to the closing quote (a line feed in a name).
    void JoinQuotedLines(CReadState& r);
    // Leaves out a voucher whose block is missing or does not close, and
    // names it (message `id`) for the question whether to take the rest.
    void LeaveUnclosedOut(CReadState& r, CVoucherRead& voucher, int id);
    // Drops the voucher begun, keeping the first reason.
    void LeaveVoucherOut(CReadState& r, CVoucherRead& voucher, int id, long line, const std::string& value);
    bool FinishRead(CReadState& r);
    // Asks whether to take a file whose vouchers were cut off.
    bool TakeTheRest(CReadState& r);
    std::string VoucherWarnings(const CReadState& r) const;
    // The refusal of a number of seven or more digits, with the file and
    // line while a file is read.
    std::string TooLongText(int number) const;
    CReadState* m_reading = nullptr;

    int m_sieType = -1;
    // The accounts ascending by number, and those inserted out of order
    // since the list was last looked at whole (with their index by number),
    // merged in by Konton().
    mutable CImpKontoList m_konton;
    mutable CImpKontoList m_unsorted;
    // By number, allocated at the first account out of order.
    mutable std::vector<CImpKonto*> m_unsortedIndex;
    static constexpr int kMaxImpKonto = 999999;
    bool m_periodMode = false;
    bool m_previousOpeningData = false;
    std::string m_fiscalYear;
    CPOrgNo m_orgNo;
    CTransHanterare m_store;

    std::vector<int> m_refused;
    std::vector<int> m_repeated;
    std::vector<int> m_nameless;
    std::vector<int> m_differing;
    std::vector<int> m_closingRepeated;
    ESieEncoding m_encoding = ESieEncoding::Pc8;
    std::string m_errorText;
    std::string m_warningText;
    int m_badVoucherCount = 0;
    int m_outOfYearCount = 0;
    int m_voucherErrorCount = 0;
    // Whether some balance record (#IB, #UB, #RES, #PSALDO) was taken.
    bool m_balancesRead = false;
    bool m_complete = true;
};

// Whether any closing transaction of the store has been exported (state
// 2): balances read now may already hold it.
bool HasExportedClosingTransactions(const CTransHanterare& closingTransactions);

// Helpers of the reader, also for the tests.
// The chart-type code of a #KPTYP field: 1 BAS95/96, 2 the BAS charts of
// 2000 and later (EU-adapted ones too), 3 the NE charts; 0 for any other.
int ChartTypeFromKptyp(const std::string& field);
// The #KPTYP text the writer uses for a code ("" for none).
std::string KptypFromChartType(int code);
// YYYYMM of a date, or of `fallback` when the date is empty; "" for neither.
std::string FormatPeriodBound(const CPDate& date, const CPDate& fallback);
// Whether the date's YYYYMM lies within [start, end] compared as text; an
// empty bound is open.
bool IsDateInPeriod(const CPDate& date, const std::string& start, const std::string& end);
// Up to nine numbers whole, else the first nine and " ... m fl.".
std::string FormatNumberList(const std::vector<int>& numbers);
// Whether an object list can stand between braces: quotes balanced (a
// backslash inside quotes escapes) and no brace outside quotes.
bool IsValidObjectList(std::string_view text);
// Appends a number unless the list holds it.
void AddNumberToList(std::vector<int>& list, int number);
// The fields of a normalised record line: field 0 the keyword, quoted
// fields without quotes and escapes, a brace group its text between the
// braces. `count` is how many of `fields` were filled (the vector grows
// only).
void SplitSieFields(std::string_view line, std::vector<std::string>& fields, size_t& count);
// The same fields as views: into the line, or into `scratch` for a quoted
// field whose escapes were removed. The views stay valid while neither the
// line nor `scratch` changes.
void SplitSieFieldViews(std::string_view line, std::vector<std::string_view>& fields, size_t& count,
                        std::string& scratch);
