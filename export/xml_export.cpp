/*
 * Builds the XML export as one string, section by section, from the SIE file, the tax transfer
 * file and the statement files in the export folder. BuildXmlExport joins the sections in a fixed
 * order, and each reader makes a single pass over its file and appends elements as the records
 * arrive. Flags for open elements, or a row held back until it is complete, keep the tags paired
 * even when a file stops short. Text from the files goes through XmlExportEscape, mostly by way of
 * Attr. The SIE, tax and statement readers add failures to one shared warning text and still
 * return a closed element.
 */
#include "export/xml_export.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "export/export_folder.h"
#include "util/file/sie_file.h"
#include "util/value/base64.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/utf8.h"

namespace {

// The leading blank lets calls be chained right after an element name. The name is written as it
// is, so it must already be a valid XML name; only the value is escaped.
std::string Attr(const std::string& name, const std::string& value)
{
    return " " + name + "='" + XmlExportEscape(value) + "'";
}

// A null `warning` means the caller does not want the messages. The line feed goes between
// entries, so several sections can add to the same string without a blank line at either end.
void AddWarning(std::string* warning, const std::string& path)
{
    if (!warning)
        return;
    if (!warning->empty())
        *warning += '\n';
    *warning += FormatArgs("Kan inte läsa '%s'.", path);
}

// YYYYMMDD (or a date the reader knows) as YYYY-MM-DD; empty otherwise.
std::string IsoDate(const std::string& text)
{
    CPDateEx date;
    if (text.empty() || !date.Parse(text) || !date.HasValue())
        return {};
    return date.ToText(2, '-');
}

// Longer numbers are judged by their first four digits: 93101 is cut to 9310 and passes, 19301 is
// cut to 1930 and fails. Zero and negative numbers fail both tests.
bool IsOwnAccount(int number)
{
    if (number > 0 && number <= 999)
        return true;
    int main = number;
    while (main > 9999)
        main /= 10;
    return main >= 9000 && main <= 9999;
}

// An ASCII letter, then ASCII letters, digits, '_', '-' or '.'.
bool IsPlainXmlName(const std::string& name)
{
    // Written-out ranges keep the answer independent of the locale, and the bytes of UTF-8 letters
    // such as 'Å' are refused.
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (name.empty() || !letter(name[0]))
        return false;
    return std::all_of(name.begin(), name.end(), [&letter](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

// The position of the line's keyword (without '#', any case) in `keywords`,
// or -1: the readers look at every line of large files and most lines are
// records they skip.
int KeywordIndex(std::string_view line, std::initializer_list<std::string_view> keywords)
{
    if (line.size() < 2 || line[0] != '#')
        return -1;
    // Without a blank, find gives npos and the line's length is used instead. "#KONTO 1930" gives
    // end 6 and the word "KONTO".
    const size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(1, end - 1);
    int index = 0;
    for (std::string_view keyword : keywords)
    {
        // The lengths are compared first, so std::equal cannot run past the keyword. Only the
        // line's letters are raised to upper case, so the keywords must be passed in upper case.
        if (keyword.size() == word.size() &&
            std::equal(word.begin(), word.end(), keyword.begin(), [](char a, char b) {
                return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 32) : a) == b;
            }))
            return index;
        ++index;
    }
    // Keywords with letters beyond ASCII ("TILLÄGG") take the general way.
    return -1;
}

} // namespace

std::string XmlExportEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size())
    {
        // Decoding goes by character, so a two-byte letter becomes one reference: 'Å' gives
        // "&#197;".
        char32_t cp = 0;
        const size_t start = pos;
        if (!utf8::DecodeNext(text, pos, cp))
        {
            // A byte that is no UTF-8 character: its Windows-1252 meaning.
            cp = static_cast<unsigned char>(text[start]);
            // Set from `start`, wherever the failed decoding left `pos`: the loop moves on by
            // exactly one byte and the bytes after it get their own try.
            pos = start + 1;
        }
        switch (cp)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\'': out += "&#39;"; break;
        case '"': out += "&quot;"; break;
        // Tab, line feed and carriage return are written as references because an XML parser turns
        // the literal characters into blanks inside attribute values.
        case '\t': out += "&#x9;"; break;
        case '\n': out += "&#xA;"; break;
        case '\r': out += "&#xD;"; break;
        default:
            if (cp < 32 || cp == 0x7F)
                break; // no XML character
            if (cp < 128)
                out += static_cast<char>(cp);
            else
                out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
        }
    }
    return out;
}

// Account elements go straight to the output, while balances are gathered per year and written
// after the last line, since the file may mix years and kinds. The header is written at the first
// KONTO line and holds what was read by then, so the program, date, company and number records
// must come before the accounts.
std::string ConvertSieFileToXml(const std::string& path, const CKontoHanterare* accounts,
                                const std::string& createdBy, std::string* warning)
{
    std::string out = "<SIE xmlns:xsi=\"http://www.w3.org/2000/10/XMLSchema-instance\" "
                      "xsi:noNamespaceSchemaLocation=\"XMLSIE_09.xsd\" SIEType='1'>";
    bool headerWritten = false;
    bool accountsOpen = false;
    std::string accountId, accountName, version, created, company, orgNo, chartType = "BAS95";
    std::string yearDates[2][2]; // [current/previous][start/end]
    std::string lists[2][2];     // [current/previous][opening/closing]
    CSieFile file;
    if (!file.OpenRead(path))
        AddWarning(warning, path);
    else
    {
        std::string_view view;
        std::string line;
        while (file.ReadLine(view))
        {
            // The position in this list is the case number in the switch below, from KONTO 0 to
            // KPTYP 10. Adding or moving a keyword means renumbering the cases.
            const int kind = KeywordIndex(
                view, {"KONTO", "SRU", "UB", "RES", "IB", "RAR", "PROGRAM", "GEN", "FNAMN", "ORGNR", "KPTYP"});
            if (kind < 0)
                continue;
            // Only lines with a wanted keyword are copied, into a buffer that is reused from line
            // to line.
            line.assign(view);
            const auto field = [&line](int index) { return CSieFile::GetField(line, index); };
            // Index into `yearDates` and `lists`: year "0" is the current year, and any other text
            // counts as the previous one.
            const auto year = [&field]() { return TextEqualsNoCase(field(1), "0") ? 0 : 1; };
            switch (kind)
            {
            case 0:
                if (!headerWritten)
                {
                    headerWritten = true;
                    out += "<FileInfo" + Attr("createdBy", createdBy) + Attr("softwareProduct", "Larnex Tamrell") +
                           Attr("softwareVersion", version) + Attr("createdDate", IsoDate(created)) + "/>";
                    out += "<Company" + Attr("id", "") + Attr("name", company) + Attr("organizationalnumber", orgNo) +
                           "/>";
                    out += "<Accounting>";
                }
                // Accounts after balances (not in the program's own files)
                // get an accounts element of their own, never a second header.
                if (!accountsOpen)
                {
                    accountsOpen = true;
                    out += "<Accounts" + Attr("chartOfAccountsType", chartType) + ">";
                }
                // Nothing is written yet. The SRU line that follows writes the Account element
                // with this number and name, so an account without an SRU line gets no element.
                accountId = field(1);
                accountName = field(2);
                break;
            case 1:
            {
                // Text that is no number gives 0 here; the element still carries the account's
                // text as the file has it.
                const int number = std::atoi(accountId.c_str());
                const CKonto* konto = accounts ? accounts->FindKonto(number) : nullptr;
                std::string base = "0";
                std::string baseCredit;
                if (konto)
                {
                    // The account's own base account comes first, then the number itself for an
                    // own account, then "0". With no base account set, 9310 gives "9310" and 1930
                    // gives "0". An account missing from the chart keeps "0" whatever its number.
                    base = konto->m_baskonto ? std::to_string(konto->m_baskonto)
                                             : IsOwnAccount(number) ? std::to_string(number) : "0";
                    // There is no "0" for the credit side: when neither a credit base account nor
                    // an own number applies, the attribute is left out.
                    if (konto->m_baskontoKredit)
                        baseCredit = std::to_string(konto->m_baskontoKredit);
                    else if (IsOwnAccount(number))
                        baseCredit = std::to_string(number);
                }
                out += "<Account" + Attr("accountId", accountId) + Attr("accountName", accountName) +
                       Attr("sru1", field(2)) + Attr("baseAccountId", base);
                if (!baseCredit.empty())
                    out += Attr("baseAccountIdK", baseCredit);
                out += "/>";
                break;
            }
            case 2:
            case 3:
            case 4:
                if (accountsOpen)
                {
                    out += "</Accounts>";
                    accountsOpen = false;
                }
                // IB goes to the opening list; UB and RES share the closing list. "#IB -1 1930
                // 500" ends up in lists[1][0] with account 1930 and amount 500.
                lists[year()][kind == 4 ? 0 : 1] += std::string(kind == 4 ? "<OpeningBalance" : "<ClosingBalance") +
                                                    Attr("accountId", field(2)) + Attr("amount", field(3)) + "/>";
                break;
            case 5:
                yearDates[year()][0] = IsoDate(field(2));
                yearDates[year()][1] = IsoDate(field(3));
                break;
            case 6: version = field(2); break;
            case 7: created = field(1); break;
            case 8: company = field(1); break;
            case 9: orgNo = field(1); break;
            case 10: chartType = field(1); break;
            default: break;
            }
        }
        // The loop stops both at the end of the file and on a read error, and IsOk tells them
        // apart. What was read before an error stays in the output.
        if (!file.IsOk())
            AddWarning(warning, path);
    }
    if (accountsOpen)
        out += "</Accounts>";
    out += "<FinancialYears>";
    // The previous year is written first, so the years come in date order. A year with dates but
    // no balances is skipped.
    for (int y : {1, 0})
    {
        if (lists[y][0].empty() && lists[y][1].empty())
            continue;
        out += "<FinancialYear" + Attr("start", yearDates[y][0]) + Attr("end", yearDates[y][1]) + ">";
        if (!lists[y][0].empty())
            out += "<OpeningBalances>" + lists[y][0] + "</OpeningBalances>";
        if (!lists[y][1].empty())
            out += "<ClosingBalances>" + lists[y][1] + "</ClosingBalances>";
        out += "</FinancialYear>";
    }
    out += "</FinancialYears>";
    // `Accounting` was opened together with the header, so it is closed only if a KONTO line was
    // seen.
    if (headerWritten)
        out += "</Accounting>";
    return out + "</SIE>";
}

// The nesting is Bilagor with its Bilaga elements, or a SruHBlk, directly under Skatt. Three flags
// tell what is open. A section start closes the previous section before it opens its own, so an
// appendix and the account section are never open together.
std::string BuildTaxXml(const std::string& path, std::string* warning, const std::string& propertyTax)
{
    std::string out = "<Skatt>";
    bool listOpen = false;
    bool appendixOpen = false;
    bool accountsOpen = false;
    CSieFile file(true);
    if (!file.OpenRead(path))
        AddWarning(warning, path);
    else
    {
        std::string line;
        bool ended = false;
        while (!ended && file.ReadLine(line))
        {
            const int kind = CSieFile::GetItemIndex(line, "SEKTION\tSRUSALDO\tSLUT");
            const auto field = [&line](int index) { return CSieFile::GetField(line, index); };
            switch (kind)
            {
            case 0:
                // A section that was not ended is ended by the next one.
                if (appendixOpen)
                    out += "</Bilaga>";
                appendixOpen = false;
                if (accountsOpen)
                    out += "</SruHBlk>";
                accountsOpen = false;
                // Appendix sections in a row share one Bilagor list; the first section of another
                // kind closes it.
                if (field(1) == "BILAGA")
                {
                    if (!listOpen)
                        out += "<Bilagor>";
                    listOpen = true;
                    appendixOpen = true;
                    out += "<Bilaga" + Attr("Text", field(2)) + Attr("BilagaNr", field(3)) + ">";
                    break;
                }
                if (listOpen)
                    out += "</Bilagor>";
                listOpen = false;
                if (field(1) == "SRUHBLK")
                {
                    accountsOpen = true;
                    out += "<SruHBlk" + Attr("Text", field(2)) + ">";
                }
                break;
            case 1:
                // The balance lands in whichever element is open at this point, or directly under
                // Skatt when none is.
                out += "<SruSaldo" + Attr("Ar", field(1)) + Attr("SruKod", field(2)) + Attr("Belopp", field(3)) + "/>";
                break;
            case 2:
                // SLUT without a field ends the whole file, and with a field only the section. The
                // inner break leaves just the switch, so `ended` is what stops the loop.
                if (field(1).empty())
                {
                    ended = true;
                    break;
                }
                // Only the element that is open is ended, so the document
                // stays well formed whatever the file holds.
                if (appendixOpen)
                    out += "</Bilaga>";
                appendixOpen = false;
                if (accountsOpen)
                    out += "</SruHBlk>";
                accountsOpen = false;
                break;
            default: break;
            }
        }
        if (!ended && !file.IsOk())
            AddWarning(warning, path);
    }
    // Closes what a file without its last SLUT left open, the inner Bilaga before the Bilagor
    // around it.
    if (appendixOpen)
        out += "</Bilaga>";
    if (listOpen)
        out += "</Bilagor>";
    if (accountsOpen)
        out += "</SruHBlk>";
    // The property-tax appendices add their basis here; without them the
    // list of properties is empty.
    out += propertyTax.empty() ? std::string("<Fastigheter></Fastigheter>") : propertyTax;
    return out + "</Skatt>";
}

// A row's attributes stand on the lines after it, so the Rad element is kept unclosed in `row`
// until the next row or FILSLUT shows that it is complete.
std::string BuildStatementXml(const std::string& section, const std::string& path, std::string* warning)
{
    std::string out = "<" + section + ">";
    CSieFile file(true);
    if (!file.OpenRead(path))
    {
        AddWarning(warning, path);
        return out + "</" + section + ">";
    }
    std::string row;
    std::set<std::string> used;
    int number = 0;
    std::string line;
    bool ended = false;
    while (!ended && file.ReadLine(line))
    {
        // Positions 0 to 4 start a row, 5 ends the file and 6 is skipped. Any other '#' line is an
        // attribute of the current row.
        const int kind = CSieFile::GetItemIndex(line, "RUBRIK\tSUMMA\tLINJE\tTOMRAD\tSIDBRYT\tFILSLUT\tSLUT");
        const auto field = [&line](int index) { return CSieFile::GetField(line, index); };
        if (kind >= 0 && kind <= 4)
        {
            if (!row.empty())
                out += row + "/>";
            ++number;
            // The row's own attributes are taken: a line of that name gets a suffix.
            used = {"Nr", "Typ", "Text"};
            std::string type = CSieFile::GetField(line, 0);
            type.erase(std::remove(type.begin(), type.end(), '#'), type.end());
            // Only the part before the first "^^" is kept: "Kassa^^x" gives "Kassa". Without the
            // mark, find gives npos and the whole text stays.
            std::string text = field(1);
            text = text.substr(0, text.find("^^"));
            // Ends with a blank because the attributes added further down carry their blank after
            // the value, not before it.
            row = "<Rad" + Attr("Nr", std::to_string(number)) + Attr("Typ", type) + Attr("Text", text) + " ";
            continue;
        }
        if (kind == 5)
        {
            ended = true;
            break;
        }
        // Attribute lines before the first row have no element to go to. The test for an empty
        // line must come before line[0].
        if (kind == 6 || row.empty() || line.empty() || line[0] != '#')
            continue;
        std::string name = MakeTemplateKeyName(CSieFile::GetField(line, 0));
        std::string value;
        // An addition has its year in field 1 and its value in field 2, so a line for year "-1"
        // becomes "TillaggFG".
        if (TextEqualsNoCase(name, "Tillagg"))
        {
            name = "Tillagg";
            value = field(2);
            if (TextEqualsNoCase(field(1), "-1"))
                name += "FG";
        }
        else
        {
            // A line with a name but no value is written as "1".
            value = field(1).empty() ? "1" : field(1);
        }
        // Names that are no XML name are left out; a repeated name gets
        // "FG" (the previous year's line), a repeated addition a number.
        if (!IsPlainXmlName(name))
            continue;
        // XML forbids two attributes of the same name in an element. Three additions become
        // Tillagg, Tillagg_2 and Tillagg_3, each built from the stem so that suffixes do not pile
        // up. Another name grows until it is free: a second Belopp becomes BeloppFG, and a line
        // named Text becomes TextFG.
        if (name.rfind("Tillagg", 0) == 0)
        {
            const std::string stem = name;
            for (int n = 2; used.count(name); ++n)
                name = stem + "_" + std::to_string(n);
        }
        else
            while (used.count(name))
                name += "FG";
        used.insert(name);
        row += name + "='" + XmlExportEscape(value) + "' ";
    }
    // The last row needs the FILSLUT line: a row still being gathered when the file stops earlier
    // is left out, while the rows before it stay.
    if (ended && !row.empty())
        out += row + "/>";
    if (!ended && !file.IsOk())
        AddWarning(warning, path);
    return out + "</" + section + ">";
}

std::string BuildFilesXml(const std::string& siePath, bool withSieFile)
{
    if (!withSieFile)
        return "<Files></Files>";
    // Opened at the end so that tellg gives the size, and in binary so that the bytes are encoded
    // unchanged.
    std::ifstream in(siePath, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    if (size < 0 || size > (std::streamoff(1) << 31))
        return {};
    std::string bytes(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return {};
    // Encoded straight into the element: the file may be large.
    std::string out = "<Files><SieFile Content='";
    // An index and not a pointer, since the resize may move the buffer. The room is made first,
    // the text is encoded in place, and the string is then cut to the length really written.
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(Base64EncodedLength(static_cast<unsigned>(bytes.size()))));
    const int length = Base64Encode(out.data() + at, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned>(bytes.size()));
    out.resize(at + static_cast<size_t>(std::max(length, 0)));
    out += "'/></Files>";
    return out;
}

std::string BuildXmlExport(const CXmlExportInput& input, std::string* warnings)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>";
    const char* law = input.reportLaw == 1 ? "BFL" : input.reportLaw == 2 ? "ÅRL" : "";
    // The tax year is the year after the fiscal year's end: an end in 2024 gives TaxAr 2025 and
    // BeskAr 2024.
    out += "<Export Program=\"Larnex Tamrell\"" + Attr("Version", input.programVersion) + Attr("Skapad", input.today) +
           Attr("TaxAr", std::to_string(input.yearEndYear + 1)) + Attr("BeskAr", std::to_string(input.yearEndYear)) +
           Attr("ArTyp", law) + ">";
    static const char* const kForms[] = {"AB", "Stiftelse", "HB", "Enskild"};
    // Forms 1 to 4 map to positions 0 to 3 in the table; any other value writes no element.
    if (input.companyForm >= 1 && input.companyForm <= 4)
        out += std::string("<CompanyType>") + kForms[input.companyForm - 1] + "</CompanyType>\r\n";
    // The folder and the names are joined as they are, so `exportFolder` must end with a path
    // separator.
    const std::string siePath = input.exportFolder + input.taxTitle + ".se";
    out += ConvertSieFileToXml(siePath, input.accounts, input.createdBy, warnings);
    // Form 4, "Enskild", gets the tax section only in audit mode.
    if (input.auditMode || (input.companyForm >= 1 && input.companyForm <= 3))
        out += BuildTaxXml(input.exportFolder + input.taxTitle + ".xse", warnings, input.propertyTaxSection);
    out += BuildStatementXml("BalansR", input.exportFolder + "Trl2KonBr.bin", warnings);
    out += BuildStatementXml("ResultatR", input.exportFolder + "Trl2KonRr.bin", warnings);
    out += BuildStatementXml("ResultatRFunk", input.exportFolder + "Trl2KonRrFunk.bin", warnings);
    out += input.noteReferenceSection.empty() ? std::string("<ArsRedovisningKopplingsRefNot></ArsRedovisningKopplingsRefNot>")
                                              : input.noteReferenceSection;
    std::string files = BuildFilesXml(siePath, input.hasImportedVouchers);
    // The shorter string is added to the longer one. After the swap the earlier sections are
    // inserted in front, so the order in the document is the same either way.
    if (out.size() < files.size())
        std::swap(out, files), out.insert(0, files);
    else
        out += files;
    out += "</Export>";
    return out;
}

std::string XmlExportFileName(const std::string& orgNo, const std::string& balanceDate)
{
    return "TRL" + orgNo + " " + balanceDate + ".xml";
}
