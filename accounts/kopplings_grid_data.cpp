/*
 * Holds the account mapping as editable grid rows between loading it from the account store and
 * writing it back. Load turns each account into one row, or into a debit row directly followed by
 * a credit row when it has a credit base account; editing, saving and the XML writer all rely on
 * that order. Cell edits, proposals and a common table change only the rows, and nothing reaches
 * the store until SaveToKontoHanterare. The grid shows a filtered view, so its row numbers pass
 * through VisibleToRow. The functions at the end work directly on the store, judging the chart
 * type and filling in missing base accounts.
 */
#include "accounts/kopplings_grid_data.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "accounts/accounts_texts.h"
#include "accounts/field_codes.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_tabell_data.h"
#include "util/file/message_box.h"
#include "util/file/xml_writer.h"
#include "util/value/codepage.h"
#include "util/value/collate.h"
#include "util/value/format.h"
#include "util/value/orgno.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"
#include "util/value/xml_escape.h"

// The day of the latest successful SaveToKontoHanterare, shared by the whole program.
CPDateEx g_kopplingSaveDate;
// Becomes true only after SaveCommonTable has succeeded.
bool g_commonTableSaved = false;

namespace
{
// The mapping-table file's entity set: & < > ' tab LF CR as references; a
// character the file's Windows-1252 bytes cannot hold as a character
// reference, so that it reads back as it was (other controls, which XML
// cannot carry, are left out); every other character as it is.
std::string IktValue(const std::string& text)
{
    std::string escaped = XmlEscaped(text, true, false);
    // Values here stand in element text or between single quotes, so a double quote needs no
    // escaping. A literal "&quot;" in the input is not touched, because its ampersand has already
    // become "&amp;".
    for (size_t pos = escaped.find("&quot;"); pos != std::string::npos; pos = escaped.find("&quot;", pos + 1))
        escaped.replace(pos, 6, "\"");
    std::string out;
    size_t pos = 0;
    char32_t cp = 0;
    while (pos < escaped.size())
    {
        const size_t start = pos;
        utf8::DecodeNext(escaped, pos, cp);
        unsigned char byte = 0;
        // Tab, LF and CR are character references by now and pass as plain text, so only the other
        // control characters are dropped.
        if (cp < 0x20)
            continue;
        if (cp < 0x80 || EncodeChar(cp, ECodePage::Windows1252, byte))
            out.append(escaped, start, pos - start);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

void Element(std::string& out, const char* name, const std::string& value)
{
    out += std::string("<") + name + ">" + IktValue(value) + "</" + name + ">\r\n";
}

void Attribute(std::string& out, const char* name, const std::string& value)
{
    out += std::string(" ") + name + "='" + IktValue(value) + "'";
}

std::string EightDigits(const CPDate& date)
{
    std::string text;
    if (date.HasValue())
        date.FormatText(text, 2, 0);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    // The plain comparison comes first because it settles the common case of an unchanged name
    // without the collation.
    return a == b || CompareCollated(a, b) == 0;
}

bool NonZero(const CNum2& value)
{
    return value.IsInvalid() || (value.IsValue() && value.GetRaw() != 0);
}
} // namespace

void CKopplingsGridData::FillKontoplanKontoInfo(const CKontoHanterare& store, std::vector<CKontoplanKontoInfo>& rows,
                                                int number, int& rowIndex)
{
    rows.clear();
    // Counts accounts, not rows; credit rows may make the vector grow past it.
    rows.reserve(static_cast<size_t>(store.GetKontoCount()));
    rowIndex = -1;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto)
            continue;
        CKontoplanKontoInfo row;
        row.m_konto = konto->m_nummer;
        row.m_namn = konto->m_namn;
        row.m_baskonto = konto->m_baskonto;
        row.m_faltkod1 = konto->m_faltkod1;
        row.m_faltkod2 = konto->m_faltkod2;
        row.m_baskontoKredit = konto->m_baskontoKredit;
        row.m_faltkod1Kredit = konto->m_faltkod1Kredit;
        row.m_faltkod2Kredit = konto->m_faltkod2Kredit;
        row.m_harKreditRad = konto->m_baskontoKredit > 0;
        const CNum2 saldo = store.CalcSaldo(*konto);
        // Decides whether the row shows when the grid hides accounts without balance. Last year's
        // balance counts when it is nonzero or invalid, so an account used only last year stays
        // visible.
        row.m_harSaldo = !saldo.IsEmpty() || NonZero(konto->m_fgSaldo);
        // The index refers to all rows, not the visible ones, and for an account with two rows it
        // is the debit row's.
        if (rowIndex < 0 && row.m_konto == number)
            rowIndex = static_cast<int>(rows.size());
        if (!row.m_harKreditRad)
        {
            rows.push_back(std::move(row));
            continue;
        }
        // The debit row is copied in before the flags are turned round for the credit row. Exactly
        // one of the two flags is set on each row of a pair: m_harKreditRad on the debit row,
        // m_kreditRad on the credit row.
        rows.push_back(row);
        row.m_kreditRad = true;
        row.m_harKreditRad = false;
        rows.push_back(std::move(row));
    }
}

// Answers the index of the account among all rows, or -1 when it is not there. RowToVisible turns
// the index into a grid row.
int CKopplingsGridData::Load(int number, bool showAll)
{
    int index = -1;
    FillKontoplanKontoInfo(m_store, m_rows, number, index);
    BuildVisibleRows(showAll);
    return index;
}

// Stores indices into m_rows, so it must run again whenever rows are added, removed or replaced.
void CKopplingsGridData::BuildVisibleRows(bool showAll)
{
    m_visible.clear();
    m_visible.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        if (showAll || m_rows[i].m_harSaldo)
            m_visible.push_back(static_cast<int>(i));
    }
    m_visibleBuilt = true;
}

// Before the first BuildVisibleRows the number is passed through unchecked. After that, a number
// out of range answers row 0, which exists only if there are rows; the callers test for an empty
// m_rows first.
int CKopplingsGridData::VisibleToRow(int visible) const
{
    if (!m_visibleBuilt)
        return visible;
    if (visible < 0 || visible >= static_cast<int>(m_visible.size()))
        return 0;
    return m_visible[static_cast<size_t>(visible)];
}

int CKopplingsGridData::RowToVisible(int row) const
{
    if (!m_visibleBuilt)
        return row;
    for (size_t i = 0; i < m_visible.size(); ++i)
    {
        if (m_visible[i] == row)
            return static_cast<int>(i);
    }
    // The row exists but is filtered out of the view.
    return -1;
}

std::string CKopplingsGridData::GetCellText(int visibleRow, int column) const
{
    if (m_rows.empty())
        return std::string();
    const CKontoplanKontoInfo& row = m_rows[static_cast<size_t>(VisibleToRow(visibleRow))];
    const bool credit = row.m_kreditRad;
    switch (column)
    {
    case 0: return std::to_string(row.m_konto) + " " + row.m_namn;
    // Only accounts split into two rows get a letter.
    case 1: return row.m_kreditRad ? "K" : row.m_harKreditRad ? "D" : "";
    case 2:
    {
        const int base = credit ? row.m_baskontoKredit : row.m_baskonto;
        if (base < 1)
            return std::string();
        CKopplingsKontoInfo info;
        const bool found = m_table && m_table->FindBaskonto(base, &info);
        // A base account unknown to the chart still shows its number, with no name after it.
        return std::to_string(base) + " " + (found ? info.m_namn : std::string());
    }
    case 3:
    case 4:
    {
        const int code = column == 3 ? (credit ? row.m_faltkod1Kredit : row.m_faltkod1)
                                     : (credit ? row.m_faltkod2Kredit : row.m_faltkod2);
        return GetSruFieldCodeText(code, m_company.companyType);
    }
    default: return std::string();
    }
}

// False means the text was refused. True means it was accepted, which includes the cases where
// nothing changed and m_modified is left alone.
bool CKopplingsGridData::StoreCellText(int visibleRow, int column, const std::string& text)
{
    if (m_mayEdit && !m_mayEdit())
        return false;
    if (m_rows.empty())
        return false;
    const size_t index = static_cast<size_t>(VisibleToRow(visibleRow));
    // The edit is made on a copy, so a field code that cannot be read leaves the grid row as it
    // was.
    CKontoplanKontoInfo row = m_rows[index];
    const bool credit = row.m_kreditRad;
    if (column == 2)
    {
        // atoi stops at the first character that is no digit, so the cell's own form, such as
        // "1910 Kassa", gives 1910. A text without a leading number gives 0.
        const int number = std::atoi(text.c_str());
        int sru1 = 0;
        int sru2 = 0;
        if (!m_table || !m_table->GetBaskontoSru(number, sru1, sru2))
            return true; // not in the base chart: accepted, nothing changes
        int& base = credit ? row.m_baskontoKredit : row.m_baskonto;
        // Choosing the same base account again returns before the codes are set, so field codes
        // entered by hand survive.
        if (number == base)
            return true;
        // A new base account brings its own field codes, replacing those of this side of the
        // mapping.
        base = number;
        (credit ? row.m_faltkod1Kredit : row.m_faltkod1) = sru1;
        (credit ? row.m_faltkod2Kredit : row.m_faltkod2) = sru2;
    }
    else if (column == 3 || column == 4)
    {
        int code = 0;
        if (!ReadFieldCode(text, m_company.companyType, code))
            return false;
        if (column == 3)
            (credit ? row.m_faltkod1Kredit : row.m_faltkod1) = code;
        else
            (credit ? row.m_faltkod2Kredit : row.m_faltkod2) = code;
    }
    else
        return false;
    m_rows[index] = row;
    // Both rows of an account with a credit mapping carry the same values.
    const size_t other = credit ? index - 1 : index + 1;
    if ((credit && index > 0) || (!credit && row.m_harKreditRad && other < m_rows.size()))
    {
        CKontoplanKontoInfo copy = row;
        // The copy takes over all values but gets the flags of the opposite row, and it keeps its
        // own visibility flag.
        copy.m_kreditRad = !credit;
        copy.m_harKreditRad = credit;
        copy.m_harSaldo = m_rows[other].m_harSaldo;
        m_rows[other] = copy;
    }
    m_modified = true;
    return true;
}

// Fills in base accounts only where none is set, so choices already made stay. Answers how many
// rows were filled.
int CKopplingsGridData::ProposeMapping()
{
    if (!m_table)
        return 0;
    std::vector<int> numbers;
    for (const CKontoplanKontoInfo& row : m_rows)
    {
        if (!row.m_kreditRad && row.m_baskonto < 1)
            numbers.push_back(row.m_konto);
    }
    // Only the base accounts are taken: their names come from the base chart.
    if (numbers.empty() || !m_table->LoadKoppladeBaskonton(numbers))
        return 0;
    int filled = 0;
    for (CKontoplanKontoInfo& row : m_rows)
    {
        if (row.m_kreditRad || row.m_baskonto >= 1)
            continue;
        const int base = m_table->GetKoppladBaskonto(row.m_konto);
        if (base <= 0)
            continue;
        int sru1 = 0;
        int sru2 = 0;
        m_table->GetBaskontoSru(base, sru1, sru2);
        row.m_baskonto = base;
        row.m_faltkod1 = sru1;
        row.m_faltkod2 = sru2;
        ++filled;
    }
    // A proposal that filled nothing does not mark the grid as changed.
    if (filled > 0)
        m_modified = true;
    return filled;
}

// Works in three stages: match the rows with store records, build the new list with the changed
// values, then put the list back and notify. Only accounts that really differ are written and
// notified.
bool CKopplingsGridData::SaveToKontoHanterare(bool keepNames)
{
    // First the store record of every account row (none for a new account),
    // found once; an account twice in the rows stops the save before
    // anything is written. Nothing after that check can fail: the accounts
    // are moved into the new list rather than copied.
    const int count = m_store.GetKontoCount();
    std::vector<CKonto*> storeKonto; // the records stay where they are when the lists change
    storeKonto.reserve(m_rows.size());
    int inGridCount = 0;
    std::vector<char> inGrid(static_cast<size_t>(count), 0);
    std::unordered_set<int> newAccounts;
    int cursor = 0; // the rows normally follow the store order
    for (const CKontoplanKontoInfo& row : m_rows)
    {
        if (row.m_kreditRad)
            continue;
        // Tries the next store position before searching. With store accounts 1010, 1020 and 1030
        // and rows 1010 and 1030, the first row matches at 0, the second misses at 1, is found by
        // search at 2, and the cursor moves to 3.
        const int index = cursor < count && m_store.GetKontoAt(cursor)->m_nummer == row.m_konto
                              ? cursor
                              : m_store.FindKontoIndex(row.m_konto);
        // An existing account is a duplicate when its store position is already taken, a new one
        // when its number is already in the set.
        const bool twice = index >= 0 ? inGrid[static_cast<size_t>(index)] != 0
                                      : !newAccounts.insert(row.m_konto).second;
        if (twice)
        {
            ShowWarningBox(FormatResArgs(kStrIktDuplicateKonto, std::to_string(row.m_konto)));
            return false;
        }
        if (index >= 0)
        {
            inGrid[static_cast<size_t>(index)] = 1;
            ++inGridCount;
            cursor = index + 1;
        }
        // One entry for each row that is not a credit row, null for a new account. The write loop
        // below skips the same rows and reads the entries in step.
        storeKonto.push_back(index >= 0 ? m_store.GetKontoAt(index) : nullptr);
    }
    // The new list, without the accounts removed in the grid; those go with
    // the old list. With none removed it is the old list itself.
    CKontoList old;
    // From here until the swap further down the store has no accounts, so nothing in between may
    // look one up there.
    m_store.SwapKonton(old);
    CKontoList copy;
    if (inGridCount == count)
        copy.swap(old);
    else
    {
        copy.reserve(static_cast<size_t>(inGridCount) + newAccounts.size());
        for (int i = 0; i < count; ++i)
        {
            // Only ownership moves, so the pointers in storeKonto still refer to the same records.
            if (inGrid[static_cast<size_t>(i)])
                copy.push_back(std::move(old[static_cast<size_t>(i)]));
        }
    }
    copy.reserve(copy.size() + newAccounts.size());
    std::vector<int> changed;
    changed.reserve(m_rows.size());
    std::vector<CKonto*> changedKonton;
    changedKonton.reserve(m_rows.size());
    size_t next = 0;
    for (const CKontoplanKontoInfo& row : m_rows)
    {
        if (row.m_kreditRad)
            continue;
        // Without a credit row the credit values are saved as 0, whatever the row still holds,
        // such as the -1 that ApplyCommonTable sets.
        const int creditBase = row.m_harKreditRad ? row.m_baskontoKredit : 0;
        const int credit1 = row.m_harKreditRad ? row.m_faltkod1Kredit : 0;
        const int credit2 = row.m_harKreditRad ? row.m_faltkod2Kredit : 0;
        // `next` has to advance before the `continue` for unchanged accounts, or later rows would
        // be written to the wrong records.
        CKonto* konto = storeKonto[next++];
        const bool isNew = konto == nullptr;
        if (!isNew)
        {
            // Credit codes left in a record that has no credit base account are read as 0, so they
            // do not make it look changed.
            const bool split = konto->m_baskontoKredit > 0;
            // The numbers first: a changed mapping needs no look at the name.
            const bool same = konto->m_baskonto == row.m_baskonto && konto->m_faltkod1 == row.m_faltkod1 &&
                              konto->m_faltkod2 == row.m_faltkod2 &&
                              (split ? konto->m_baskontoKredit : 0) == creditBase &&
                              (split ? konto->m_faltkod1Kredit : 0) == credit1 &&
                              (split ? konto->m_faltkod2Kredit : 0) == credit2 &&
                              (keepNames || SameName(konto->m_namn, row.m_namn));
            if (same)
                continue;
        }
        else
        {
            // Appended at the end for now; SortKonton puts new accounts in their place afterwards.
            copy.push_back(std::make_unique<CKonto>());
            konto = copy.back().get();
        }
        konto->m_nummer = row.m_konto;
        if (!keepNames)
            konto->m_namn = row.m_namn;
        konto->m_baskonto = row.m_baskonto;
        konto->m_faltkod1 = row.m_faltkod1;
        konto->m_faltkod2 = row.m_faltkod2;
        if (isNew)
        {
            konto->m_bokfSaldo.SetEmpty();
            konto->m_budget.SetEmpty();
            konto->m_fgSaldo.SetEmpty();
        }
        konto->m_ingarBrRr = true;
        konto->m_baskontoKredit = creditBase;
        konto->m_faltkod1Kredit = credit1;
        konto->m_faltkod2Kredit = credit2;
        changed.push_back(row.m_konto);
        changedKonton.push_back(konto);
    }
    // The full list has to be back before the notifications, since listeners may look up accounts
    // in the store.
    m_store.SwapKonton(copy);
    {
        // A block linked to many of the accounts recalculates once.
        CKontoChangeRun run(m_store);
        for (CKonto* konto : changedKonton)
            m_store.KontoChanged(*konto);
    }
    m_store.CheckReportForKonton(changed);
    g_kopplingSaveDate.SetToday();
    m_store.SortKonton();
    return true;
}

// Replaces the mapping of every account the common table knows and keeps the others as they are. A
// document that cannot be parsed leaves the rows untouched.
bool CKopplingsGridData::ApplyCommonTable(const std::string& document)
{
    CKopplingsTabellData common(true, m_table ? m_table->GetContext() : CMappingContext());
    if (!common.ParseKoppladeKonton(document))
    {
        ShowWarningBox(LoadResString(kStrMappingReplyNotXml));
        return false;
    }
    // The rows are built anew because an account can gain or lose its credit row, which would
    // shift the indices during an edit in place.
    std::vector<CKontoplanKontoInfo> rows;
    rows.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        CKontoplanKontoInfo row = m_rows[i];
        // Credit rows are never handled on their own; their debit row carries them over or makes
        // new ones.
        if (row.m_kreditRad)
            continue;
        int sru1 = 0;
        int sru2 = 0;
        std::string name;
        const int base = common.GetKoppladBaskontoInfo(row.m_konto, sru1, sru2, name);
        if (base < 1)
        {
            rows.push_back(row);
            if (row.m_harKreditRad && i + 1 < m_rows.size())
                rows.push_back(m_rows[i + 1]);
            continue;
        }
        int debit = -1;
        int credit = -1;
        row.m_harKreditRad = false;
        // Clears the old credit mapping first, so an account that the common table does not split
        // ends up as a single row.
        row.m_baskontoKredit = -1;
        row.m_faltkod1Kredit = 0;
        row.m_faltkod2Kredit = 0;
        if (common.GetKoppladeBaskonton(row.m_konto, debit, credit))
        {
            row.m_baskontoKredit = credit;
            if (m_table)
                m_table->GetBaskontoSru(credit, row.m_faltkod1Kredit, row.m_faltkod2Kredit);
            row.m_harKreditRad = true;
        }
        row.m_namn = name;
        row.m_baskonto = base;
        row.m_faltkod1 = 0;
        row.m_faltkod2 = 0;
        // The field codes come from the grid's own base chart and not from the common table;
        // without a chart they stay 0.
        if (m_table)
            m_table->GetBaskontoSru(base, row.m_faltkod1, row.m_faltkod2);
        rows.push_back(row);
        if (row.m_harKreditRad)
        {
            row.m_kreditRad = true;
            row.m_harKreditRad = false;
            rows.push_back(row);
        }
    }
    m_rows = std::move(rows);
    // The old visible indices no longer fit the new rows, so the view is rebuilt, now with every
    // account shown.
    BuildVisibleRows(true);
    m_modified = true;
    return true;
}

// Used both inside the document and for the file name, so the two carry the same number. A number
// from the start guide is brought to the formatted form if it is valid, else left as typed.
std::string CKopplingsGridData::IktOrgNoText() const
{
    if (!m_company.startGuide)
        return m_company.orgNo;
    CPOrgNo number;
    number.Parse(m_company.orgNo, true);
    if (!number.IsValid())
        return m_company.orgNo;
    std::string text;
    number.FormatText(text, 0);
    return text;
}

// Writes one Account element for each account, not for each row. The result is still UTF-8;
// IktBytes makes the bytes of the file.
std::string CKopplingsGridData::WriteIktXml(const CPDate* savedOn) const
{
    CPDate date; // today
    if (savedOn && savedOn->HasValue())
        date = *savedOn;
    std::string saved;
    date.FormatText(saved, 2, '-');
    std::string out = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n<Accounts";
    Attribute(out, "chartOfAccountsType", GetChartTypeText(m_company.chartType));
    // IsOwnLatestCommonTable compares against this same text, so the two must be changed together.
    Attribute(out, "savedBy", "Larnex Tamrell");
    Attribute(out, "savedOn", saved);
    Attribute(out, "companyName", m_company.companyName);
    Attribute(out, "organizationalNumber", IktOrgNoText());
    out += ">\r\n";
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const CKontoplanKontoInfo& row = m_rows[i];
        out += "<Account>\r\n";
        Element(out, "Id", std::to_string(row.m_konto));
        Element(out, "Name", row.m_namn);
        if (row.m_baskonto > 0)
        {
            Element(out, "BaseId", std::to_string(row.m_baskonto));
            if (row.m_harKreditRad)
            {
                Element(out, "BaseIdK", std::to_string(row.m_baskontoKredit));
                // Relies on the credit row standing directly after its debit row.
                ++i; // its credit row is not an account of its own
            }
        }
        else if (row.m_harKreditRad)
            ++i;
        out += "</Account>\r\n";
    }
    out += "</Accounts>\r\n</Accounting>\r\n";
    return out;
}

std::string CKopplingsGridData::IktBytes(const std::string& document)
{
    // IktValue has already turned characters in the values that Windows-1252 lacks into
    // references, so they are not lost here.
    return EncodeFromUtf8(document, ECodePage::Windows1252);
}

std::string CKopplingsGridData::GetIktPeriod() const
{
    // An unset date gives an empty part, so with neither date set the period is just "-".
    return EightDigits(m_company.yearStart) + "-" + EightDigits(m_company.yearEnd);
}

std::string CKopplingsGridData::GetIktFileName() const
{
    return mapping_commands::IktFileName(IktOrgNoText(), GetIktPeriod(), m_company.standAlone);
}

bool CKopplingsGridData::SaveCommonTable(IMappingService* service, const std::string& mappingFolder)
{
    CPDate today;
    const std::string document = WriteIktXml(&today);
    if (!mapping_commands::SaveIKT(service, mappingFolder, IktOrgNoText(), GetIktPeriod(), document,
                                   m_company.standAlone))
        return false;
    g_commonTableSaved = true;
    return true;
}

// The name is searched with regard to case and anywhere in the text: 1010 "Kassa" and 1020
// "Bankkonto" tell of the old chart, while 1910 "Kassa" does not, because of its number.
bool TellsOfOldChart(int number, const std::string& name)
{
    const int main = GetMainAccountNumber(number);
    return main >= 1000 && main <= 1099 &&
           (name.find("Kassa") != std::string::npos || name.find("Bank") != std::string::npos);
}

// Checks the chosen type against what the accounts show and may correct it. With the old chart, 2
// or 3 contradicts the accounts and is reset to 0 with the answer false, while 0 becomes 1.
// Otherwise the type is left alone, and only 0 answers false.
bool CheckChartKind(bool oldChart, int& chartType)
{
    if (oldChart)
    {
        if (chartType == 2 || chartType == 3)
        {
            chartType = 0;
            return false;
        }
        chartType = 1;
        return true;
    }
    return chartType != 0;
}

bool CheckChartKind(const CKontoHanterare& store, int& chartType)
{
    const auto& konton = store.GetKonton();
    const bool oldChart = std::any_of(konton.begin(), konton.end(),
                                      [](const auto& konto) { return TellsOfOldChart(konto->m_nummer, konto->m_namn); });
    return CheckChartKind(oldChart, chartType);
}

// Writes straight into the store records and leaves accounts that have a base account alone. True
// when nothing is left that must have one; an account that may do without, such as one below 1000,
// does not spoil the result.
bool MapNewKontonFromComponent(CKontoHanterare& store, CKopplingsTabellData& table, int chartType)
{
    if (chartType < 1 || chartType > 3)
        return false;
    std::vector<int> numbers;
    for (const auto& konto : store.GetKonton())
    {
        if (konto->m_baskonto == 0)
            numbers.push_back(konto->m_nummer);
    }
    if (numbers.empty())
        return true;
    table.LoadKopplaKonto(numbers);
    bool all = true;
    for (int number : numbers)
    {
        CKonto* konto = store.FindKonto(number);
        int sru1 = 0;
        int sru2 = 0;
        std::string name;
        const int base = table.GetKoppladBaskontoInfo(number, sru1, sru2, name);
        if (base > 0)
        {
            konto->m_baskonto = base;
            // A code of 0 means there is none to give, so the account keeps the code it has.
            if (sru1 != 0)
                konto->m_faltkod1 = sru1;
            if (sru2 != 0)
                konto->m_faltkod2 = sru2;
            continue;
        }
        if (MustHaveBaseAccount(number))
            all = false;
    }
    return all;
}

bool MustHaveBaseAccount(int number)
{
    const int main = GetMainAccountNumber(number);
    // The limit applies to the number itself: 999 may go without a base account, while 1000 needs
    // one unless its main number is in class 9.
    return number > 999 && (main < 9000 || main > 9999);
}

bool AnyAccountLacksBaseAccount(const CKontoHanterare& store)
{
    for (const auto& konto : store.GetKonton())
        if (konto->m_baskonto < 1 && MustHaveBaseAccount(konto->m_nummer))
            return true;
    return false;
}
