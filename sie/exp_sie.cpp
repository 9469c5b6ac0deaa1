/*
 * Writes one SIE file from the facts, accounts and vouchers that a CSieExportSource points to.
 * Export resets the state of the last run and then runs the Write methods in order, stopping at
 * the first that returns false. WriteDimensions must run before WriteVouchers, because it fills
 * the local voucher store that WriteVouchers reads. Lines go out through WriteLine, and the first
 * failure is kept by Refuse, after which nothing more is written. Along the way, names and voucher
 * ids that lose characters in PC8 are collected and end up in the notice text.
 */
#include "sie/exp_sie.h"

#include <memory>
#include <set>
#include <utility>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "sie/import_sie_konto.h"
#include "sie/sie_texts.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr char kProgramName[] = "Larnex Tamrell";

std::string Date8(const CPDate& date)
{
    // A date without a value gives an empty text, which callers turn into "" with Positional where
    // the field must keep its place. 5 January 2024 gives 20240105.
    if (!date.HasValue())
        return std::string();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
    return buffer;
}

// A positional field that may be empty: "" then.
std::string Positional(const std::string& text)
{
    return text.empty() ? std::string("\"\"") : text;
}

std::string Quantity(const CNum& quantity)
{
    // Empty and invalid quantities both give an empty text here, so WriteVouchers has to test for
    // an invalid one before it builds the row.
    if (!quantity.IsValue())
        return std::string();
    return quantity.FormatText(2, U'.', kNumSepNone);
}

// The last four fields of a voucher row: date, text, quantity, signature.
// A row without any of them leaves all four empty (the line ends in the
// separators); a text, quantity or signature without a date keeps "" in
// the date's place so that the fields after it stay where they belong.
std::string RowTail(const CTransRad& row)
{
    const std::string quantity = Quantity(row.quantity);
    // Three blanks, since the caller has already put one after the amount: together they are the
    // four separators of four empty fields. A row with just the text Hyra instead gives "" "Hyra"
    // "" "".
    if (!row.transDate.HasValue() && row.transText.empty() && quantity.empty() && row.signature.empty())
        return "   ";
    return Positional(Date8(row.transDate)) + " " + SieQuoted(row.transText) + " " + Positional(quantity) + " " +
           SieQuoted(row.signature);
}

CNum2 EmptyToZero(const CNum& amount)
{
    CNum2 value;
    // An invalid amount stays invalid instead of passing for zero, so that callers can still see
    // it and refuse the export.
    if (amount.IsInvalid())
        value.SetInvalid();
    else if (amount.IsValue())
        value = amount;
    return value;
}

// A record template of the string table (values go in as arguments, so a
// '%' in a name stays text).
std::string Template(int id)
{
    return LoadResString(id);
}
// Whether the text is written as it stands in PC8 (CP437): a character
// without a PC8 form becomes '?'.
bool FitsPc8(const std::string& text)
{
    // Plain ASCII is the same in PC8, so the conversion is skipped for it. Other text is encoded
    // and decoded again, and must come back unchanged: å does, while the euro sign, which CP437
    // lacks, does not.
    bool ascii = true;
    for (const char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    return ascii || DecodeToUtf8(EncodeFromUtf8(text, ECodePage::Cp437), ECodePage::Cp437) == text;
}

// Appends an id to a list of at most ten, counting the rest.
void AddToList(std::vector<std::string>& list, int& count, const std::string& id)
{
    // Compares with the last listed id only, which is enough to keep one id from being listed
    // twice in a row.
    if (!list.empty() && list.back() == id)
        return;
    if (list.size() < 10)
        list.push_back(id);
    // Counts the listed ids too, not just those past the tenth: twelve different ids give a list
    // of ten and a count of 12, and JoinList sees from the difference that some are left out.
    ++count;
}

std::string JoinList(const std::vector<std::string>& list, int count)
{
    std::string text;
    for (const std::string& id : list)
        text += (text.empty() ? "" : ", ") + id;
    if (count > static_cast<int>(list.size()))
        text += LoadResString(kStrSieAndMore);
    return text;
}
} // namespace

std::string SieAmount(const CNum& amount)
{
    CNum2 value = EmptyToZero(amount);
    return value.FormatText(0, U'.', kNumSepNone);
}

// The source is kept by reference, not copied: it must outlive this object and hold its final
// values when Export runs.
CExpSIE::CExpSIE(const CSieExportSource& source) : m_source(source) {}

CExpSIE::~CExpSIE() = default;

bool CExpSIE::Refuse(const std::string& text)
{
    // The first reason stays, since a later failure is usually a consequence of it. The result is
    // false in every case, so a caller can refuse and return in one statement.
    if (!m_refused)
        m_errorText = text;
    m_refused = true;
    return false;
}

bool CExpSIE::WriteLine(const std::string& text)
{
    // Once refused, nothing more reaches the file, even if a caller goes on writing.
    if (m_refused)
        return false;
    if (!m_file->WriteRawLine(text))
        return Refuse(FormatResArgs(kStrSieWriteFailed, m_path));
    return true;
}

bool CExpSIE::Export(const std::string& path, int kind, int& count, bool leaveOutNotBooked)
{
    count = 0;
    m_kind = kind;
    m_path = path;
    m_errorText.clear();
    m_noticeText.clear();
    m_changedAccounts.clear();
    m_changedVouchers.clear();
    m_changedTexts.clear();
    m_changedAccountCount = 0;
    m_changedVoucherCount = 0;
    m_changedTextCount = 0;
    m_refused = false;
    // A store of this run's own: vouchers are copied into it, so the source's stores are not
    // changed by sorting or by added dimensions.
    CTransHanterare store(true);
    CSieFile file;
    // Points to a local object, so it is set back to null on the ways out below; WriteLine may be
    // called only while it is set.
    m_file = &file;
    if (!file.OpenWrite(path))
    {
        m_errorText = FormatResArgs(kStrSieCannotCreate, path);
        ShowWarningBox(m_errorText);
        m_file = nullptr;
        return false;
    }
    bool ok = WriteHeader();
    if (ok && kind != 0)
        ok = WriteDimensions(store, leaveOutNotBooked);
    if (ok)
        ok = WriteAccounts();
    if (ok && kind != 2)
        ok = WriteBalances();
    if (ok && kind != 0)
        ok = WriteVouchers(store, count);
    // Only a complete file takes the target's place; otherwise the
    // temporary file goes and an old file stays as it was.
    if (ok && !file.CloseFile())
        ok = Refuse(FormatResArgs(kStrSieWriteFailed, path));
    m_file = nullptr;
    if (!ok)
    {
        // WriteVouchers raises the count voucher by voucher, so a run that fails halfway would
        // otherwise report vouchers of a file that was not put in place.
        count = 0;
        ShowWarningBox(m_errorText);
        return false;
    }
    if (!m_changedAccounts.empty())
        m_noticeText += LoadResString(kStrSieExportChangedAccounts) + JoinList(m_changedAccounts, m_changedAccountCount);
    if (!m_changedVouchers.empty())
        m_noticeText += (m_noticeText.empty() ? "" : "\n\n") + LoadResString(kStrSieExportChangedVouchers) +
                        JoinList(m_changedVouchers, m_changedVoucherCount);
    if (!m_changedTexts.empty())
        m_noticeText += (m_noticeText.empty() ? "" : "\n\n") + LoadResString(kStrSieExportChangedTexts) +
                        JoinList(m_changedTexts, m_changedTextCount);
    if (!m_repeatedIds.empty())
        m_noticeText += (m_noticeText.empty() ? "" : "\n\n") + LoadResString(kStrSieRepeatedVouchersHead) +
                        m_repeatedIds;
    return true;
}

void CExpSIE::NoteText(const std::string& text, const std::string& label)
{
    if (!FitsPc8(text))
        AddToList(m_changedTexts, m_changedTextCount, label);
}

bool CExpSIE::WriteHeader()
{
    const CSieExportSource& s = m_source;
    std::string fnr = s.customerNumber;
    if (!s.closingName.empty() && s.closingName[0] != '\\')
    {
        if (!fnr.empty() && fnr.back() != '\\')
            fnr += '\\';
        fnr += s.closingName;
    }
    else
    {
        if (!fnr.empty() && fnr.back() == '\\')
            fnr.pop_back();
        fnr += s.closingName;
    }
    NoteText(s.companyName, LoadResString(kStrSieExportCompanyName));
    NoteText(fnr, "#FNR");
    NoteText(s.address + s.postalAddress, LoadResString(kStrSieExportAddress));
    // Takes the text as SieQuoted prepares it, without the first and last character, the quotes
    // around it. The result goes in as a template argument.
    auto inner = [](const std::string& text) {
        const std::string quoted = SieQuoted(text);
        return quoted.substr(1, quoted.size() - 2);
    };
    bool ok = WriteLine(FormatArgs(Template(kStrSieFlagga), 0)) && WriteLine(Template(kStrSieFormat)) &&
              WriteLine(FormatArgs(Template(kStrSieSietyp), m_kind == 0 ? 1 : 4)) &&
              WriteLine(FormatArgs(Template(kStrSieProgram), std::string(kProgramName),
                                   Positional(s.programVersion))) &&
              WriteLine(FormatArgs(Template(kStrSieGen), Positional(Date8(s.today)))) &&
              WriteLine(FormatArgs(Template(kStrSieFnamn), inner(s.companyName))) &&
              WriteLine(FormatArgs(Template(kStrSieFnr), inner(fnr))) &&
              WriteLine(FormatArgs(Template(kStrSieOrgnr), Positional(s.orgNo))) &&
              WriteLine(FormatArgs(Template(kStrSieAdress), std::string(), inner(s.address),
                                   inner(s.postalAddress), std::string())) &&
              WriteLine(FormatArgs(Template(kStrSieRar), 0, Positional(Date8(s.yearStart)),
                                   Positional(Date8(s.yearEnd))));
    // The previous year is written only when both its dates are known; half a year record would
    // have an empty bound.
    if (ok && s.previousYearStart.HasValue() && s.previousYearEnd.HasValue())
        ok = WriteLine(FormatArgs(Template(kStrSieRar), -1, Date8(s.previousYearStart), Date8(s.previousYearEnd)));
    return ok && WriteLine(FormatArgs(Template(kStrSieKptyp), Positional(KptypFromChartType(s.chartType))));
}

bool CExpSIE::WriteDimensions(CTransHanterare& store, bool leaveOut)
{
    if (m_kind == 1 && m_source.importedVouchers)
        store.CopyFrom(*m_source.importedVouchers);
    if (m_source.closingTransactions)
        for (const auto& trans : m_source.closingTransactions->Vouchers())
        {
            // A voucher skipped here never enters the store, so WriteVouchers cannot write it
            // either. This is the one place where leaveOut takes effect.
            if (!trans || trans->IsEmpty() || (leaveOut && trans->state == CTrans::kNotBooked))
                continue;
            // In kind 2, only the vouchers that WriteVouchers will write register their objects;
            // the rest are copied below all the same and filtered out there.
            if (m_kind == 1 || trans->state == CTrans::kNotExported)
                for (const auto& row : trans->Rows())
                {
                    if (!row.resultUnit.empty())
                    {
                        // Result units go under dimension 1 and projects under 6, the same numbers
                        // that WriteVouchers puts in the object lists of the rows.
                        store.AddDim(1, -1, "#DIM 1 Resultatenhet");
                        store.AddObjekt(1, row.resultUnit, row.resultUnit);
                    }
                    if (!row.project.empty())
                    {
                        store.AddDim(6, -1, "#DIM 6 Projekt");
                        store.AddObjekt(6, row.project, row.project);
                    }
                }
            auto copy = std::make_unique<CTrans>(&store);
            copy->CopyFrom(*trans);
            store.AppendTrans(std::move(copy));
        }
    store.SortIndex(false);
    std::string dims;
    // The dimension records are joined with line breaks and go out in a single WriteLine call.
    for (const auto& dim : store.Dims())
        dims += (dims.empty() ? "" : "\r\n") + dim->text;
    for (const auto& objekt : store.Objekts())
        NoteText(objekt->code + objekt->name, FormatResArgs(kStrSieExportObject, objekt->dimension, objekt->code));
    return WriteLine(dims) && WriteLine(store.FormatObjektLines());
}

bool CExpSIE::WriteAccounts()
{
    if (!m_source.accounts)
        return true;
    for (const auto& konto : m_source.accounts->GetKonton())
    {
        int sru = konto->m_faltkod1;
        if (konto->m_baskontoKredit != 0)
        {
            // An account linked to a separate base account for credit takes the credit field code
            // when its balance is below zero: -500.00 gives m_faltkod1Kredit, while 0 or 500.00
            // keeps m_faltkod1.
            const CNum2 balance = EmptyToZero(m_source.accounts->GetSaldo(konto->m_nummer, false));
            if (balance.IsValue() && balance.GetRaw() < 0)
                sru = konto->m_faltkod1Kredit;
        }
        if (!FitsPc8(konto->m_namn))
            AddToList(m_changedAccounts, m_changedAccountCount, std::to_string(konto->m_nummer));
        const std::string quoted = SieQuoted(konto->m_namn);
        if (!WriteLine(FormatArgs(Template(kStrSieKonto), static_cast<int>(konto->m_nummer), quoted.substr(1, quoted.size() - 2))))
            return false;
        // An account without a field code gets no #SRU line: 0 is no code
        // of the tax forms, and a receiving program would take it as one.
        if (sru != 0 && !WriteLine(FormatArgs(Template(kStrSieSru), static_cast<int>(konto->m_nummer), sru)))
            return false;
    }
    return true;
}

bool CExpSIE::WriteBalances()
{
    if (!m_source.accounts)
        return true;
    for (const auto& konto : m_source.accounts->GetKonton())
    {
        const CNum2 current = m_source.accounts->CalcSaldo(*konto);
        const CNum2E& previous = konto->m_fgSaldo;
        // Tested before any line of this account is written, and for both years, so an invalid
        // previous balance also stops the export.
        if (current.IsInvalid() || previous.IsInvalid())
            return Refuse(FormatResArgs(kStrSieInvalidAccountAmount, static_cast<int>(konto->m_nummer)));
        // The kind goes by the main account: 19100 is a balance account.
        const bool balanceAccount = GetMainAccountNumber(konto->m_nummer) <= 2999;
        const int id = balanceAccount ? kStrSieUb : kStrSieRes;
        // An empty balance gives no record, but a zero one does. The previous year is still
        // handled when this year's balance is empty.
        if (!current.IsEmpty() && !WriteLine(FormatArgs(Template(id), 0, static_cast<int>(konto->m_nummer), SieAmount(current))))
            return false;
        if (previous.IsEmpty())
            continue;
        if (!WriteLine(FormatArgs(Template(id), -1, static_cast<int>(konto->m_nummer), SieAmount(previous))))
            return false;
        // This year's opening balance is last year's closing balance, so both records come from
        // the same figure. Account 1910 with 300.00 last year and 500.00 now gets closing records
        // for index 0 and -1 and an opening record of 300.00; account 3010 would get no opening
        // record.
        if (balanceAccount && !WriteLine(FormatArgs(Template(kStrSieIb), 0, static_cast<int>(konto->m_nummer), SieAmount(previous))))
            return false;
    }
    return true;
}

bool CExpSIE::WriteVouchers(const CTransHanterare& store, int& count)
{
    std::set<std::pair<std::string, int>> written;
    std::vector<std::string> repeated;
    int repeatedCount = 0;
    for (int i = 0; i < store.GetCount(); ++i)
    {
        const CTrans* trans = store.GetTransAt(i);
        // Kind 1 takes vouchers in any state, while kind 2 takes only those still marked
        // kNotExported.
        if (!trans || trans->IsEmpty() || (m_kind != 1 && trans->state != CTrans::kNotExported))
            continue;
        bool fits = FitsPc8(trans->text) && FitsPc8(trans->signature);
        for (const auto& row : trans->Rows())
            fits = fits && FitsPc8(row.transText) && FitsPc8(row.signature) && FitsPc8(row.objectList);
        const std::string id = (trans->series.empty() ? std::string("A") : trans->series) + " " +
                               std::to_string(trans->number);
        if (!fits)
            AddToList(m_changedVouchers, m_changedVoucherCount, id);
        // An empty series counts as A, as it is written, so voucher 5 without a series and voucher
        // A 5 are the same id here. The repeated voucher is still written; its id is just noted.
        if (!written.emplace(trans->series.empty() ? std::string("A") : trans->series, trans->number).second)
            AddToList(repeated, repeatedCount, id);
        // Every amount is checked before anything of the voucher is written.
        std::vector<std::string> rows;
        for (const auto& row : trans->Rows())
        {
            CNum2 amount;
            // The file has one signed amount per row, debit less credit: a debit of 100 gives
            // 100.00 and a credit of 250 gives -250.00.
            EmptyToZero(row.debit).Subtract(EmptyToZero(row.credit), amount);
            if (amount.IsInvalid() || row.quantity.IsInvalid())
                return Refuse(FormatResArgs(kStrSieInvalidVoucherAmount, trans->FormatVerNr(), row.account));
            // The list is put between braces as it stands, so a brace outside quotes or a quote
            // left open would make a reader end the field in the wrong place.
            if (!IsValidObjectList(row.objectList))
                return Refuse(FormatResArgs(kStrSieInvalidObjectList, trans->FormatVerNr(), row.account));
            std::string objects = row.objectList;
            // A row's own object list wins; the result unit and project are used only when it is
            // empty, so that no object is named twice.
            if (objects.empty())
            {
                if (!row.resultUnit.empty())
                    objects += " 1 " + SieQuoted(row.resultUnit) + " ";
                if (!row.project.empty())
                    objects += " 6 " + SieQuoted(row.project) + " ";
            }
            const std::string fields = std::to_string(row.account) + " {" + objects + "} " + SieAmount(amount) +
                                       " " + RowTail(row);
            // An added row is written twice with the same fields, the #TRANS directly after its
            // #RTRANS. CImportSIEKonto::ReadVoucherBlock recognises the copy by that order and by
            // equal account, objects and amount, and does not count it again.
            if (row.kind == CTransRad::kAdded)
            {
                rows.push_back("#RTRANS " + fields);
                rows.push_back("#TRANS " + fields);
            }
            else
                rows.push_back((row.kind == CTransRad::kRemoved ? "#BTRANS " : "#TRANS ") + fields);
        }
        ++count;
        const std::string series = trans->series.empty() ? std::string("A") : trans->series;
        std::string ver = "#VER " + CSieFile::QuoteField(series) + " " +
                          std::to_string(trans->number) + " " +
                          Positional(Date8(trans->date)) + " " + SieQuoted(trans->text);
        // The two last fields go together: with a signature but no registration date, "" holds the
        // date's place. With neither, the line ends after the text.
        if (trans->registrationDate.HasValue() || !trans->signature.empty())
            ver += " " + Positional(Date8(trans->registrationDate)) + " " + SieQuoted(trans->signature);
        if (!WriteLine(ver) || !WriteLine("{"))
            return false;
        for (const std::string& row : rows)
            if (!WriteLine(row))
                return false;
        if (!WriteLine("}"))
            return false;
    }
    // Reached only when the loop has run to its end; a refused or failed export returns earlier
    // and leaves m_repeatedIds untouched.
    m_repeatedIds = JoinList(repeated, repeatedCount);
    return true;
}
