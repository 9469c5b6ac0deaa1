/*
 * Splits an account's amount over four functions by a key's percentages, and reads and writes the
 * keys as text. A key holds its intervals both as text and as a parsed account list, which must be
 * renewed together. CFordRad adds running sums: Clear empties them, and each AddKonto distributes
 * one amount and adds the shares. The list finds the key for an account, and its file text is used
 * both by SaveKeyFile and by the closing's side file, with LoadKeyFile as the reader for either.
 */
#include "company/fordelnings_nyckel.h"

#include <algorithm>

#include "accounts/konto_hanterare.h"
#include "company/company_texts.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

// Stores the texts without parsing the intervals; HasKonto needs RebuildKontoList or SetIntervall
// first.
CFordelningsNyckel::CFordelningsNyckel(std::string heading, std::string intervals, int id)
    : m_heading(std::move(heading)), m_intervals(std::move(intervals)), m_id(id)
{
}

CFordelningsNyckel& CFordelningsNyckel::operator=(const CFordelningsNyckel& other)
{
    if (this == &other)
        return *this;
    m_heading = other.m_heading;
    for (int i = 0; i < 4; ++i)
        m_procent[i] = other.m_procent[i];
    m_id = other.m_id;
    // Goes through SetIntervall so that the account list follows the copied text.
    SetIntervall(other.m_intervals);
    return *this;
}

// The text is kept as given, whatever the parser makes of it; the old accounts are cleared so that
// they do not mix with the new.
void CFordelningsNyckel::SetIntervall(const std::string& intervals)
{
    m_intervals = intervals;
    m_kontoNummer.clear();
    ParseKontoIntervals(m_kontoNummer, m_intervals);
}

bool CFordelningsNyckel::HasKonto(int kontoNr) const
{
    return ContainsKonto(m_kontoNummer, kontoNr) != 0;
}

CNum2E CalcAndel(const CNum& amount, const CNum& procent)
{
    CNum2E result;
    if (amount.IsEmpty() || procent.IsEmpty() || (procent.IsValue() && procent.GetRaw() == 0))
        return result;
    if (amount.IsInvalid() || procent.IsInvalid())
    {
        result.SetInvalid();
        return result;
    }
    // Two decimals times the fraction's four fit the millionths exactly; the
    // product is then rounded half away from zero.
    const CNum6 fraction = FromPercent<6>(procent);
    CNum::MultiplyExact(amount, fraction, result, false);
    return result;
}

CNum2E CalcRoundingDiff(const CNum& amount, const CNum2E procent[4], const CNum2E andel[4])
{
    CNum2E none;
    CNum2 total(0);
    for (int i = 0; i < 4; ++i)
        total += procent[i];
    // Percentages that sum to nothing, to more than 100 or to no valid number get no correction.
    if (!total.IsValue() || total.GetRaw() <= 0 || total > CNum(100))
        return none;
    CNum2E remainder = CalcAndel(amount, total);
    for (int i = 0; i < 4; ++i)
        remainder -= andel[i];
    if (remainder.IsValue() && remainder > CNum(1))
        return none;
    return remainder;
}

// For an empty or zero amount the four outputs are left untouched, so the caller must pass them in
// empty, as AddKonto does.
CNum2E CFordelningsNyckel::Distribute(const CNum& amount, CNum2E& goods, CNum2E& selling, CNum2E& admin,
                                      CNum2E& other) const
{
    CNum2E result;
    if (amount.IsEmpty() || (amount.IsValue() && amount.GetRaw() == 0))
        return result;
    CNum2E andel[4];
    for (int i = 0; i < 4; ++i)
        andel[i] = CalcAndel(amount, m_procent[i]);
    const CNum2E remainder = CalcRoundingDiff(amount, m_procent, andel);
    if (!remainder.IsEmpty() && !(remainder.IsValue() && remainder.GetRaw() == 0))
    {
        for (int i = 0; i < 4; ++i)
        {
            // The whole difference goes to the first share with a percentage above 0, so a
            // function without one gets no stray amount. In the 100.01 example the first becomes
            // 50.00, the second stays 50.01 and the sum is right again.
            if (m_procent[i].IsValue() && m_procent[i].GetRaw() > 0)
            {
                andel[i] += remainder;
                break;
            }
        }
    }
    goods = andel[0];
    selling = andel[1];
    admin = andel[2];
    other = andel[3];
    // Adds the corrected shares, which make up the full amount only when the percentages reach
    // 100: 60 percent in all of 200.00 returns 120.00.
    CNum2 sum(0);
    for (const CNum2E& share : andel)
        sum += share;
    result = sum;
    return result;
}

CNum2E CheckProcent(const std::string& text)
{
    std::string digits;
    // The sign is dropped wherever it stands, so a cell text such as "25%" from GetCellText can be
    // passed back in.
    for (char c : text)
        if (c != '%')
            digits += c;
    CNum2E value;
    if (!value.Parse(digits, kNumSepLocale, kNumSepLocale) || value.IsInvalid())
    {
        ShowWarningBoxRes(kStrProcentNotNumber);
        // A refused text gives an empty percentage, not the former one; the caller stores it as it
        // is.
        return CNum2E();
    }
    if (value.IsValue() && value.GetRaw() < 0)
    {
        ShowWarningBoxRes(kStrProcentNegative);
        return CNum2E();
    }
    if (value.IsValue() && value > CNum(100))
    {
        ShowWarningBoxRes(kStrProcentAbove100);
        return CNum2E();
    }
    return value;
}

std::string FormatProcent(const CNum& procent, char32_t decimalSign)
{
    if (procent.IsInvalid())
        return "#";
    if (procent.IsEmpty())
        return std::string();
    // On screen the number follows the locale with grouping; with a fixed sign, as in the key
    // file, it has no grouping, which ParseFileProcent relies on.
    const bool locale = decimalSign == kNumSepLocale;
    return procent.FormatText(locale ? 3 : 2, decimalSign, locale ? kNumSepLocale : kNumSepNone);
}

// ---- CFordRad ---------------------------------------------------------------

CFordRad::CFordRad(std::string heading, std::string intervals, int id)
    : CFordelningsNyckel(std::move(heading), std::move(intervals), id)
{
    RebuildKontoList();
}

namespace
{
std::string AmountText(const CNum& amount)
{
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return std::string();
    return amount.FormatText(1, kNumSepLocale, kNumSepLocale);
}
} // namespace

std::string CFordRad::GetCellText(int column) const
{
    if (column == 0)
        return FormatArgs("%s (%s)", m_heading, m_intervals);
    if (column == 1)
        return AmountText(m_saldo);
    if (column >= 2 && column <= 9)
    {
        // Columns 2-9 are pairs of amount and percentage: 6 and 7 both give function 2, the even
        // one its amount and the odd one its percentage.
        const int function = (column - 2) / 2;
        if (column % 2 == 0)
            return AmountText(m_belopp[function]);
        return FormatProcent(m_procent[function], kNumSepLocale) + "%";
    }
    return std::string();
}

bool CFordRad::SetCellText(int column, const std::string& text)
{
    if (column == 0)
    {
        m_heading = text;
        return true;
    }
    if (column == 3 || column == 5 || column == 7 || column == 9)
    {
        // Column 7 gives (7 - 3) / 2 = 2. True is returned even when CheckProcent refused the
        // text, since the cell has then become empty.
        m_procent[(column - 3) / 2] = CheckProcent(text);
        return true;
    }
    return false;
}

// Empties what AddKonto builds up; heading, intervals and percentages stay.
void CFordRad::Clear()
{
    m_saldo.SetEmpty();
    for (CNum2E& amount : m_belopp)
        amount.SetEmpty();
    m_konton.clear();
    m_kontoBelopp.clear();
}

void CFordRad::AddKonto(CKonto* konto, const CNum& amount)
{
    CNum2E share[4];
    Distribute(amount, share[0], share[1], share[2], share[3]);
    // The balance takes the full amount, while the function sums take only the shares, so the two
    // differ for a key below 100 percent.
    m_saldo += amount;
    for (int i = 0; i < 4; ++i)
        m_belopp[i] += share[i];
    // The account and its amount are appended together; the same index in both lists belongs to
    // one account, and Clear empties both.
    m_konton.push_back(konto);
    CNum2E kept;
    kept = amount;
    m_kontoBelopp.push_back(kept);
}

// ---- CFordelningsNyckelLista -------------------------------------------------

CFordelningsNyckelLista::CFordelningsNyckelLista()
{
    SetDefaultKeys();
}

void CFordelningsNyckelLista::SetDefaultKeys()
{
    static const char* const kIntervals[10] = {"4000..4999", "7000..7699", "5000..5199", "5200..5299",
                                               "5300..5599", "5600..5699", "5900..5999", "6000..6999",
                                               "7900..7999", "7700..7899"};
    m_keys.clear();
    // The id is the position plus 1: the first key has text 22008, accounts 4000..4999 and id 1.
    // No percentages are set.
    for (int i = 0; i < 10; ++i)
        Add(CFordelningsNyckel(LoadResString(kStrDefaultKeyFirst + i), kIntervals[i], i + 1));
}

void CFordelningsNyckelLista::Add(const CFordelningsNyckel& key)
{
    m_keys.push_back(key);
    m_keys.back().RebuildKontoList();
}

// With overlapping intervals the earliest key wins. The pointer goes into the list's own storage
// and is void once keys are added or replaced.
const CFordelningsNyckel* CFordelningsNyckelLista::FindKeyForKonto(int kontoNr) const
{
    if (kontoNr < 1000 || kontoNr > 9999)
        return nullptr;
    for (const CFordelningsNyckel& key : m_keys)
        if (key.HasKonto(kontoNr))
            return &key;
    return nullptr;
}

namespace
{
// The order is that of the indexes 0-3 in Procent, and of the items 3-6 in LoadKeyFile.
const char* const kProcentKeywords[4] = {"VarorProc", "FörsäljProc", "AdminProc", "ÖvrigtProc"};

// "#keyword field": an empty field is written as nothing after the blank.
void AppendLine(std::string& text, const char* keyword, const std::string& field)
{
    text += '#';
    text += keyword;
    text += ' ';
    if (!field.empty())
        text += CSieFile::QuoteField(field);
    text += "\r\n";
}

// Reads a percentage written with either decimal sign (no grouping).
CNum2E ParseFileProcent(const std::string& field)
{
    CNum2E value;
    std::string text = field;
    std::replace(text.begin(), text.end(), ',', '.');
    // Unreadable text becomes an invalid value instead of an error, so one bad percentage does not
    // stop the load.
    if (!value.Parse(text, U'.', kNumSepNone))
        value.SetInvalid();
    return value;
}

// A text field: quoted, or the rest of the line (a hand-written
// "#Intervall 4000-4999, 6000").
std::string TextField(const std::string& line)
{
    const size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return std::string();
    // A line ending in the blank, as AppendLine writes an empty field, is allowed here: the
    // comparison starts at the end of the string, does not match, and the result is empty.
    if (line.compare(blank + 1, 1, "\"") == 0)
        return CSieFile::GetField(line, 1);
    return line.substr(blank + 1);
}

std::string ReplaceDashes(const std::string& text)
{
    std::string result;
    // "4000-4999" becomes "4000..4999", the form the default keys use.
    for (char c : text)
    {
        if (c == '-')
            result += "..";
        else
            result += c;
    }
    return result;
}
} // namespace

std::string CFordelningsNyckelLista::MakeKeyFileBytes() const
{
    std::string text = "#VERSION 1\r\n";
    for (const CFordelningsNyckel& key : m_keys)
    {
        AppendLine(text, "Rubrik", key.GetHeading());
        AppendLine(text, "Intervall", key.GetIntervall());
        for (int i = 0; i < 4; ++i)
            AppendLine(text, kProcentKeywords[i], FormatProcent(key.Procent(i), U'.'));
        text += "#SLUT\r\n\r\n";
    }
    text += "#FILSLUT\r\n";
    // The text is put together as UTF-8 and converted once at the end.
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

bool CFordelningsNyckelLista::LoadKeyFile(const std::string& path, std::string* error)
{
    CSieFile file(true);
    if (!file.OpenRead(path))
    {
        if (error)
            *error = FormatResArgs(kStrKeyFileUnreadable, path);
        return false;
    }
    // Keys are gathered here and moved into the list only after the file has been read and closed
    // without error, so a failed load leaves the present keys as they were.
    std::vector<CFordelningsNyckel> keys;
    CFordelningsNyckel working;
    bool open = false; // a "Rubrik" since the last "SLUT"
    int nextId = 1;
    std::string line;
    std::string failure;
    while (failure.empty() && file.ReadLine(line))
    {
        // The answer is the word's place in this list from 0, so the case numbers below depend on
        // its order: RUBRIK is 1 and SLUT 7.
        const int item = CSieFile::GetItemIndex(
            line, "VERSION\tRUBRIK\tINTERVALL\tVARORPROC\tFÖRSÄLJPROC\tADMINPROC\tÖVRIGTPROC\tSLUT\tFILSLUT");
        const std::string field = CSieFile::GetField(line, 1);
        const int lineNumber = static_cast<int>(file.GetLineNumber());
        switch (item)
        {
        case 1:
            // Starting from a fresh key drops the percentages of the one before. The file holds no
            // ids; they are given as 1, 2, 3 in file order.
            working = CFordelningsNyckel(TextField(line), std::string(), nextId++);
            open = true;
            break;
        case 2:
            working.SetIntervall(ReplaceDashes(TextField(line)));
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        {
            const CNum2E value = ParseFileProcent(field);
            // Both 0 and 100 are allowed. An invalid or empty percentage passes and is stored as
            // such.
            if (value.IsValue() && (value.GetRaw() < 0 || value > CNum(100)))
                failure = FormatResArgs(kStrKeyFileProcentRange, path, lineNumber, field);
            working.Procent(item - 3) = value;
            break;
        }
        case 7:
            if (!open)
                failure = FormatResArgs(kStrKeyFileStraySlut, path, lineNumber);
            // A key enters the list only at its SLUT. After a stray SLUT this still runs, but the
            // failure ends the loop and the gathered keys are dropped.
            keys.push_back(working);
            keys.back().RebuildKontoList();
            open = false;
            break;
        default:
            break;
        }
    }
    // Closing is tried only after a good read, so its error cannot replace an earlier one that
    // names the line.
    if (failure.empty() && !file.CloseFile())
        failure = FormatResArgs(kStrKeyFileUnreadable, path) + "\n" + file.GetErrorText();
    if (!failure.empty())
    {
        if (error)
            *error = failure;
        return false;
    }
    m_keys = std::move(keys);
    return true;
}

bool CFordelningsNyckelLista::SaveKeyFile(const std::string& path) const
{
    CSieFile file(true);
    if (!file.OpenWrite(path))
        return false;
    // The bytes are Windows-1252 already; written back as the same page.
    const std::string text = DecodeToUtf8(MakeKeyFileBytes(), ECodePage::Windows1252);
    size_t at = 0;
    while (at < text.size())
    {
        // MakeKeyFileBytes ends every line with "\r\n", the last included, so the search finds one
        // each time round; the step of 2 skips it.
        const size_t end = text.find("\r\n", at);
        if (!file.WriteRawLine(text.substr(at, end - at)))
            return false;
        at = end + 2;
    }
    return file.CloseFile();
}

// ---- "fn.bin" ------------------------------------------------------------------

bool CKeySideFile::Write(CPCacheFile& file)
{
    const std::string bytes = m_list.MakeKeyFileBytes();
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) && file.IsOk();
}

bool CKeySideFile::Load(const std::string& path, int fileVersion)
{
    // Set first, so a closing without usable keys gets the defaults and not those of the closing
    // loaded before. LoadKeyFile changes nothing on failure, so they also stay after an unreadable
    // file.
    m_list.SetDefaultKeys();
    // A version below 142 or an absent file counts as success; only a file that fails to load
    // gives a warning and false.
    if (fileVersion < 142 || !FileExists(path))
        return true;
    std::string error;
    if (m_list.LoadKeyFile(path, &error))
        return true;
    ShowWarningBox(error);
    return false;
}
