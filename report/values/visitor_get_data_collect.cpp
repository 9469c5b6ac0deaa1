// The collecting walk of CVisitorGetData: the records of the digital
// submission and the findings the closing check shows from them.

#include <algorithm>
#include <cstdio>

#include "report/elements/note_sums.h"
#include "report/fields/amount_unit.h"
#include "report/fields/ar_field_man.h"
#include "report/model/equity_carry.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/print/heading_markers.h"
#include "report/values/json_text.h"
#include "report/values/report_formula.h"
#include "report/values/table_values.h"
#include "report/values/visitor_get_data.h"
#include "report/values/visitor_get_data_facts.h"
#include "util/value/char_case.h"
#include "util/value/date.h"
#include "util/value/num.h"
#include "util/value/str_util.h"

namespace
{
// The taxonomy's elements of the significant events after the year's end
// and of the other information.
constexpr const char* kEventsAfterYearEndElement = "NotVasentligaHandelserRakenskapsaretsSlut";
constexpr const char* kOtherInformationElement = "NotAndraOvrigaUpplysningar";

bool Is(const std::string& a, const char* b)
{
    return TextEqualsNoCase(a, b);
}

// Searches depth first: the heading itself, then each sub-heading with all that lies below it, so
// the first match in document order wins when an id occurs twice. Null sub-headings are stepped
// over.
CReportRub* FindHeadingByDocId(CReportRub& heading, const std::string& docId)
{
    if (TextEqualsNoCase(heading.GetDocId(), docId))
        return &heading;
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        if (CReportRub* sub = heading.GetSubHeading(i))
            if (CReportRub* found = FindHeadingByDocId(*sub, docId))
                return found;
    return nullptr;
}

CReportRub* FindDataHeading(CReportDoc* document, const std::string& docId)
{
    // The loop condition tests the document itself, so a null document ends the search at once and
    // the caller gets null, the same answer as for an id that no heading carries.
    for (int i = 0; document && i < document->GetHeadingCount(); ++i)
        if (CReportRub* heading = document->GetHeading(i))
            if (CReportRub* found = FindHeadingByDocId(*heading, docId))
                return found;
    return nullptr;
}

// Gives repeated elements a key of their own: name "X" and n 2 become "X:2". Signers are numbered
// by their place in the list and the rows of tuple tables by their row index. Without the number,
// the second signer's name would be compared with the first one's and count as a conflict.
std::string IndexedKey(const std::string& key, int n)
{
    return key + ":" + std::to_string(n);
}

int YearOfColumnPeriod(const std::string& period)
{
    if (TextEqualsNoCase(period, "Föregående"))
        return 1;
    if (TextEqualsNoCase(period, "FFöregående"))
        return 2;
    if (TextEqualsNoCase(period, "FFFöregående"))
        return 3;
    // "Aktuellt", an empty period and any other text count as the closing's own year.
    return 0;
}

bool IsSumText(const std::string& text)
{
    // Compares the whole cell text, so a formula that merely contains one of these codes is not
    // taken for a sum cell.
    return TextEqualsNoCase(text, "#SUM#") || TextEqualsNoCase(text, "#DELSUM#");
}

// The last column's cells, one a row, that the statement of changes in
// equity sums for the amount it carries forward.
std::vector<equity::SEquityCell> LastColumnCells(const CRepTabell& table)
{
    std::vector<equity::SEquityCell> cells;
    const int last = table.GetColumnCount() - 1;
    // With no columns, last is -1 and the list stays empty.
    for (int r = 0; last >= 0 && r < table.GetRowCount(); ++r)
    {
        const CRepTabellRad* row = table.GetRow(r);
        const CRepTabellCell* cell = row ? row->GetCell(last) : nullptr;
        equity::SEquityCell entry;
        // A missing row or cell still gets an entry, marked as not present, so that an index in
        // the list remains the row's index in the table.
        entry.present = cell != nullptr;
        if (cell)
        {
            entry.text = cell->text;
            entry.element = cell->elementName;
        }
        cells.push_back(entry);
    }
    return cells;
}

// CollectTable tells columns apart by these types. A note reference column gives references
// instead of values, a date column goes through ToIsoDateTimeText, and the last two keep their
// text as typed, since CellNumberText would otherwise take out blanks and turn commas into stops.
constexpr int kNoteReferenceColumn = 63101;
constexpr int kDateColumn = 63134;
constexpr int kTextColumn = 63040;
constexpr int kNumberAsTextColumn = 63099;

// A number cell's text as the service reads numbers: no grouping blanks, a
// "." as decimal sign, "-" alone as nothing.
std::string CellNumberText(const std::string& text, int kind)
{
    if (kind == kTextColumn || kind == kNumberAsTextColumn)
        return text;
    std::string out;
    // Example: "1 234,50" becomes "1234.50". The blanks go first, so " - " is also reduced to "-"
    // and then read as nothing by the test below.
    for (const char c : text)
    {
        if (c == ' ')
            continue;
        out += c == ',' ? '.' : c;
    }
    // A non-breaking space of grouping.
    for (size_t at = out.find("\xC2\xA0"); at != std::string::npos; at = out.find("\xC2\xA0"))
        out.erase(at, 2);
    if (out == "-")
        return std::string();
    return out;
}
} // namespace

bool operator==(const CDocumentValues& a, const CDocumentValues& b)
{
    // The value is compared without regard to case as well, which matches the lower-cased identity
    // by which AddDocumentValue drops repeated records.
    return a.YearId == b.YearId && TextEqualsNoCase(a.DocumentId, b.DocumentId) && TextEqualsNoCase(a.Key, b.Key) &&
           TextEqualsNoCase(a.Value, b.Value);
}

std::string GetAdoptionCertificateDocumentId(int regime, int version, bool digital)
{
    // The newest digital template of each regime is tested before the wider K3 test below, which
    // would otherwise also catch version 33. K3 version 31 thus gets the name without "Abstract",
    // and a digital K2 report of version 20 falls through to "S1890".
    if (digital && ((regime == 3 && version == 33) || (regime == 2 && version == 21)))
        return "FaststallelseintygAbstract";
    if (digital && regime == 3)
        return "Faststallelseintyg";
    return "S1890";
}

std::string GetSignaturesDocumentId(int regime, int version, bool digital)
{
    // Here all digital K3 versions share the name with K2 version 21. An older digital K2 report
    // keeps "S1880", and CollectRecordsOfHeading accepts that id as a signatures heading too.
    if (digital && (regime == 3 || (regime == 2 && version == 21)))
        return "UndertecknandeForetradareRevisionspateckningAbstract";
    return "S1880";
}

std::string GetEquityChangeDocumentId(int regime, int version, bool digital)
{
    // Must come before the next test, which matches any digital K2 report and would give version
    // 21 the name ending in "Abstract".
    if (digital && regime == 2 && version == 21)
        return "ForandringEgetKapital";
    if (digital && (regime == 2 || regime == 3))
        return "ForandringEgetKapitalAbstract";
    return "S1591_xxxx";
}

std::string GetCoverPageDocumentId(int regime, int version, bool digital)
{
    if (digital && (regime == 3 || (regime == 2 && version == 21)))
        return "_Forsattsblad";
    return "S0010";
}

std::string GetAuditDisclaimerElementName(int version, bool digital)
{
    // Decided by the version alone, without the regime, so callers need only pass the template's
    // version and whether it is digital.
    if (digital && (version == 21 || version == 33))
        return "RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningenList";
    return "RevisorspateckningRevisionsberattelseAvstyrktResultatrakningenBalansrakningen";
}

std::string GetSigningPlaceElementName(int regime, int version, bool digital)
{
    if (digital && regime == 3 && version == 33)
        return "_UndertecknandeArsredovisningOrt";
    return "UndertecknandeArsredovisningOrt";
}

bool IsBalanceSheetAbstract(const std::string& name)
{
    return Is(name, "BalansrakningAbstract");
}

bool IsIncomeStatementAbstract(const std::string& name)
{
    return Is(name, "ResultatrakningKostnadsslagsindeladAbstract");
}

bool IsDirectorsReportAbstract(const std::string& name)
{
    return Is(name, "ForvaltningsberattelseAbstract");
}

bool IsDateElementName(const std::string& name)
{
    // Names with an index need the prefix tests: "UndertecknandeDatum:0" ends in its number, not
    // in "Datum". The two auditor's report elements hold a date although their names do not say
    // so. AddDocumentValue turns the text of a name accepted here into the date-time form.
    return EndsWithNoCase(name, "Datum") || Is(name, "RevisorspateckningRevisionsberattelseEnligtStandardutformning") ||
           Is(name, "RevisorspateckningRevisionsberattelseAvvikerStandardutformning") ||
           StartsWithNoCase(name, "UndertecknandeDatum:") ||
           StartsWithNoCase(name, "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum:");
}

bool IsOpeningRowText(const std::string& text)
{
    // Matches the Swedish row text with its case. The blank after "Ingående" belongs to the test,
    // so a longer word with the same beginning does not count; the other three texts must match in
    // full.
    return text.rfind("Ingående ", 0) == 0 || text == "Belopp vid årets ingång" ||
           text == "Utestående vid årets början" || text == "Likvida medel vid årets början";
}

bool IsOpeningBalanceKey(const std::string& key)
{
    return EndsWithNoCase(NormalizeBalanceKey(key), "_Ingaende");
}

std::string NormaliseColumnHeader(const std::string& header)
{
    std::string text = header;
    // The plain words are first turned into placeholders so that one test further down serves both
    // spellings: "Föregående" becomes "#FGÅRBR#" and then "föregående år".
    if (Is(text, "Aktuellt"))
        text = "#AKTÅRBR#";
    else if (Is(text, "Föregående"))
        text = "#FGÅRBR#";
    // A heading of two lines is one name: its lines joined by a space.
    for (const char* lineBreak : {"\r\n", "\\n", "\n", "\r"})
        for (size_t at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at))
            text.replace(at, std::string(lineBreak).size(), " ");
    // The search resumes at the place of the erased blank, so a run of three or more blanks
    // shrinks to one. This must follow the replacement of line breaks, which can itself leave two
    // blanks in a row.
    for (size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.find('#') == std::string::npos)
        return text;
    // One placeholder found anywhere decides the whole header, and other words around it are
    // dropped. Headers without "#" have already been returned as they stand.
    for (const char* current : {"#AKTÅRRR#", "#AKTÅRBR#", "#Räkår#"})
        if (FindNoCase(text, current) != std::string::npos)
            return "aktuellt år";
    for (const char* previous : {"#FGÅRRR#", "#FGÅRBR#", "#FgRäkår#"})
        if (FindNoCase(text, previous) != std::string::npos)
            return "föregående år";
    return std::string();
}

namespace
{
// A shown amount other than none or zero ("", "0", "-").
bool HoldsAmount(const std::string& shown)
{
    return shown.find_first_of("123456789") != std::string::npos;
}
} // namespace

std::string FormatGroupedAmountText(const std::string& text)
{
    if (text.empty())
        return text;
    CNum number;
    if (!number.Parse(text, U'.', kNumSepNone) || !number.IsValue())
        return text;
    // Zero is answered before the general formatting, so that "0.00" and "0" read the same in a
    // finding.
    if (number.Compare(CNum()) == 0)
        return "0";
    return number.FormatText(3, U'.', U' ');
}

std::string GetHeadingLabel(const std::string& headingText, const std::string& lastCommandHeadingText)
{
    return headingText == "Summa" && !lastCommandHeadingText.empty() ? lastCommandHeadingText : headingText;
}

int GetColumnYearId(const std::string& columnPeriod, int regime, const std::string& key,
                    const std::string& firstCellText)
{
    // The column gives the year and an opening row moves it one back, because an opening balance
    // is the closing balance of the year before. In K3 a key ending in "_Ingaende" gives 0 + 1 = 1
    // in the current column and 1 + 1 = 2 in the "Föregående" column.
    int year = YearOfColumnPeriod(columnPeriod);
    if ((regime == 2 && IsOpeningRowText(firstCellText)) || (regime == 3 && IsOpeningBalanceKey(key)))
        ++year;
    return year;
}

CVisitorGetData::CVisitorGetData(const SGetDataSwitches& switches, SSubmissionFacts facts)
    : m_collecting(true), m_switches(switches), m_facts(std::move(facts))
{
    // The second language can be chosen in upgrade mode alone; any other collection reads the
    // Swedish texts.
    if (!m_switches.upgradeMode && !m_switches.firstText)
        m_switches.firstText = true;
    // The template's regime, version and digital flag are read once here, and the later choices of
    // names and rules in the walk rest on these copies. The closing's template must therefore be
    // in place before the visitor is made.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    m_regime = version.GetRegime();
    m_version = version.GetVersion();
    m_digital = version.IsDigital();
    for (int k = 0; k < 4; ++k)
        m_periodHasDates[k] = AreDatesValid(m_facts.periodStart[k], m_facts.periodEnd[k]);
}

std::string CVisitorGetData::At(const std::vector<std::string>& list, int i)
{
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : std::string();
}

int CVisitorGetData::GetValueCount() const
{
    // The two ways of constructing the visitor fill different stores: the collecting walk its
    // records, the upgrade's reader its map.
    return m_collecting ? static_cast<int>(m_records.size()) : static_cast<int>(m_values.size());
}

bool CVisitorGetData::PeriodHasDates(int yearId) const
{
    // The range test is needed, not just a precaution: an opening row in the "FFFöregående" column
    // has year 3 + 1 = 4, one past the end of the array. Such a year counts as having no period.
    return yearId >= 0 && yearId < 4 && m_periodHasDates[yearId];
}

bool CVisitorGetData::IsLatestDigital() const
{
    return m_digital && ((m_regime == 2 && m_version == 21) || (m_regime == 3 && m_version == 33));
}

bool CVisitorGetData::StripsBalanceSuffixes() const
{
    // Where this holds, an opening or closing balance is compared under its plain name, so
    // "X_Ingaende" of one year meets "X" of the year before. All K3 templates do this, but of K2
    // only the digital version 21.
    return m_regime == 3 || (m_regime == 2 && m_version == 21 && m_digital);
}

bool CVisitorGetData::WasDocumentVisited(const std::string& documentId) const
{
    // Looks among the headings the walk came to, not in the list of documents to submit: a heading
    // is noted as visited even when AddDocument leaves it out or RemoveDocument takes it away
    // later.
    for (const CARDocument& doc : m_visited)
        if (TextEqualsNoCase(doc.ElementName, documentId))
            return true;
    return false;
}

std::string CVisitorGetData::GetDocumentAlternative(const std::string& documentId) const
{
    for (const CARDocument& doc : m_docs)
        if (TextEqualsNoCase(doc.ElementName, documentId))
            return doc.AlternativeName;
    // Empty both for an unknown document and for one listed without an active alternative;
    // HasDocument or WasDocumentVisited must be asked to tell them apart.
    return std::string();
}

bool CVisitorGetData::FindRecordForYear(const std::string& documentId, const std::string& key, int year,
                                        std::string& value) const
{
    value.clear();
    // The disclaimer is answered from its flag and not from the records. The result can be true
    // while value stays empty, so a caller has to look at the return value.
    if (TextEqualsNoCase(key, GetAuditDisclaimerElementName(m_version, m_digital)))
        return m_auditDisclaimer;
    // In a K2 upgrade the one note on work in progress also draws on the values of two separate
    // headings, one for current assets and one for short-term liabilities.
    const bool pendingWork = m_switches.upgradeMode && m_regime == 2 && Is(documentId, "NotPagaendeArbetenAnnansRakning");
    for (const CDocumentValues& record : m_records)
    {
        // Rows of the two statements are passed over, so a lookup returns what a note or another
        // document holds and not the statement's own amount.
        if (IsBalanceSheetAbstract(record.DocumentId) || IsIncomeStatementAbstract(record.DocumentId))
            continue;
        if (record.YearId != year)
            continue;
        // The record's key may carry "Belopp" where the asked key does not: a record "XBelopp" is
        // found by "X". The reverse does not hold, since nothing is removed from the asked key.
        if (!TextEqualsNoCase(record.Key, key) && !TextEqualsNoCase(RemoveAllNoCase(record.Key, "Belopp"), key))
            continue;
        const bool sameDocument =
            TextEqualsNoCase(record.DocumentId, documentId) ||
            (pendingWork && (Is(record.DocumentId, "PagaendeArbetenAnnansRakningOmsattningstillgangarAbstract") ||
                             Is(record.DocumentId, "PagaendeArbetenAnnansRakningKortfristigaSkulderAbstract")));
        if (sameDocument)
        {
            value = record.Value;
            return true;
        }
    }
    return false;
}

void CVisitorGetData::AddValue(const std::string& documentId, const std::string& key, const std::string& value,
                               int yearId, bool noStore)
{
    // The outcome is dropped, so a conflict or a missing period found through this call leaves no
    // finding. CollectTable calls AddDocumentValue directly because it reports them.
    SValueOutcome outcome;
    AddDocumentValue(documentId, key, value, yearId, outcome, noStore);
}

void CVisitorGetData::AddDocumentValue(const std::string& documentId, const std::string& key, std::string value,
                                       int yearId, SValueOutcome& outcome, bool noStore)
{
    // The filters run first, then the comparison with an earlier value, and the storing last. Each
    // early return leaves out all later stages, so their order decides whether a value is
    // remembered, recorded or neither. In a K2 upgrade a sum code is a formula rather than an
    // amount and is not carried over.
    if (m_switches.upgradeMode && m_regime == 2 && IsSumText(value))
        return;
    const std::string disclaimer = GetAuditDisclaimerElementName(m_version, m_digital);
    // An empty remark reaches this point as "" or, in the older digital versions, as "." because
    // DisclaimerElementText appends a stop. Both set the flag that FindRecordForYear answers with.
    // It is set before the period test, so it does not depend on the year's dates.
    if ((value.empty() || value == ".") && TextEqualsNoCase(key, disclaimer))
        m_auditDisclaimer = true;
    if (Is(key, "UndertecknandeArsredovisningDatum") && !m_facts.closingFrom20240701)
        return;
    if (EndsWithNoCase(key, "Abstract"))
        return;
    // Values stay plain text here; the JSON writer escapes every text once.
    if (!m_switches.upgradeMode && IsDateElementName(key) && !value.empty() &&
        value.find('T') == std::string::npos)
        value = ToIsoDateTimeText(value);

    // A "0" for the year before, when that year has no dates, is not reported as a value without a
    // year. It is kept for comparison further down but never becomes a record.
    bool zeroWithoutPeriod = false;
    // Empty values skip the period test and go on to the comparison, so an empty cell in an
    // undated year raises no finding.
    if (!value.empty())
    {
        if (yearId == 1 && !PeriodHasDates(1) && value == "0")
            zeroWithoutPeriod = true;
        else if (!PeriodHasDates(yearId))
        {
            // Returns before anything is remembered, so skip and conflict are never both set and
            // the refused value does not become the one later values are compared with.
            outcome.skip = true;
            return;
        }
    }

    // The shortened key serves the comparison alone; the record keeps the key with its suffix.
    // Example in K3: "X_Ingaende" in the current column arrives with year 1, is looked up as "X"
    // of year 1, and so meets the previous year's closing value.
    std::string key2 = key;
    if (StripsBalanceSuffixes())
        key2 = RemoveAllNoCase(RemoveAllNoCase(key2, "_Ingaende"), "_Utgaende");
    // In check mode the document is left out of the key, so the same element in a note and in the
    // balance sheet is compared across documents. Otherwise the document is part of it, and only
    // values within one document can conflict.
    const std::string mapKey = m_switches.checkMode
                                   ? key2 + "___" + std::to_string(yearId)
                                   : documentId + "__" + key2 + "___" + std::to_string(yearId);
    const std::string lookKey = LowerText(mapKey);

    auto storeRecord = [&](int year) {
        // The four parts are lower-cased and kept in a set, so a value repeated in the same
        // document and year gives one record, while a different value under the same key gives a
        // second. The list itself keeps the order of arrival and the original case.
        const auto identity = std::make_tuple(LowerText(documentId), LowerText(key), LowerText(value), year);
        if (m_recordKeys.insert(identity).second)
            m_records.push_back({documentId, key, value, year});
    };

    const auto seen = m_seenValues.find(lookKey);
    if (seen != m_seenValues.end())
    {
        // The comparison is with the first value seen, which is never replaced. A third value is
        // therefore also measured against the first, and the finding's old value names the first
        // place, not the latest.
        if (!EqualValueTexts(seen->second, value))
        {
            outcome.conflict = true;
            outcome.mapKey = mapKey;
            outcome.oldValue = FormatGroupedAmountText(seen->second);
            outcome.newValue = FormatGroupedAmountText(value);
        }
        if (!noStore && !value.empty() && !zeroWithoutPeriod)
            storeRecord(yearId);
        return;
    }
    // Empty values are remembered too, as are those with noStore set. A statement row without
    // amounts is thus still something a note's value can be compared with.
    m_seenValues[lookKey] = value;
    // The heading is noted as the value's place, and a finding later names it after "Se följande
    // dokument:". Outside any document there is no place to note and the finding leaves that part
    // out.
    if (!m_currentDocumentId.empty())
    {
        std::string label = m_currentHeadingText;
        if (label == "Summa" && !m_lastCommandHeadingText.empty())
            label = m_lastCommandHeadingText;
        auto location = m_valueLocations.find(lookKey);
        if (location != m_valueLocations.end())
            location->second += ", " + label;
        else
            m_valueLocations[lookKey] = label;
    }
    if (zeroWithoutPeriod)
        return;
    if (m_facts.validationInProgress && value.empty())
    {
        if (TextEqualsNoCase(key, GetSigningPlaceElementName(m_regime, m_version, m_digital)))
            value = "Ort";
        else if (Is(key, "UndertecknandeArsredovisningDatum") ||
                 Is(key, "RevisorspateckningRevisionsberattelseEnligtStandardutformning") ||
                 Is(key, "RevisorspateckningRevisionsberattelseAvvikerStandardutformning"))
            value = ToIsoDateTimeText(m_facts.today);
    }
    if (noStore || value.empty())
        return;
    int storeYear = yearId;
    // GetColumnYearId moved the opening balance one year back so that it could meet last year's
    // closing value above. The record returns to the year of its column: in K3 a current column
    // gives 1 for the comparison and 0 for the record.
    if (StripsBalanceSuffixes() && EndsWithNoCase(NormalizeBalanceKey(key), "_Ingaende"))
        --storeYear;
    storeRecord(storeYear);
}

void CVisitorGetData::AddDocument(const std::string& elementName, const std::string& alternativeName, int level)
{
    // Other templates than these list headings of the first two levels alone. The values of a
    // deeper heading are still collected; just its entry in the list of documents is left out.
    const bool everyLevel = m_regime == 2 && !(m_digital && (m_version == 21 || m_version == 33));
    if (everyLevel || level == 1 || level == 2)
        m_docs.push_back({elementName, alternativeName});
}

void CVisitorGetData::RemoveDocument(const std::string& elementName)
{
    for (auto it = m_docs.begin(); it != m_docs.end(); ++it)
        if (TextEqualsNoCase(it->ElementName, elementName))
        {
            // Returning straight after the erase is necessary, since the iterator is no longer
            // valid. Only the first entry of the name goes; a second one with the same name stays.
            m_docs.erase(it);
            return;
        }
}

void CVisitorGetData::CompareHeadingText(const std::string& elementName, const std::string& text)
{
    if (!m_switches.headingTextMap || EndsWithNoCase(elementName, "Abstract"))
        return;
    const std::string mapKey = m_currentDocumentId + "\t" + elementName;
    std::map<std::string, std::string>& map = *m_switches.headingTextMap;
    // The template pass must have filled the shared map before the data pass reads it. It records
    // texts and returns without judging them.
    if (m_switches.templatePass)
    {
        map[mapKey] = text;
        return;
    }
    const auto found = map.find(mapKey);
    // A heading the template does not have is compared with an empty text, so any text of its own
    // counts as an override while an empty one does not. A difference in case alone is no override
    // either.
    const std::string templateText = found == map.end() ? std::string() : found->second;
    if (!TextEqualsNoCase(templateText, text))
        m_headerOverrides.push_back(mapKey + "\t" + text);
}

void CVisitorGetData::VisitDoc(CReportDoc& document)
{
    if (!m_collecting)
    {
        CRepVisitorAllData::VisitDoc(document);
        return;
    }
    // The digital flag has no meaning outside K2 and K3. It is cleared before the statements are
    // collected and before any document name is derived from it.
    if (m_regime != 2 && m_regime != 3)
        m_digital = false;
    m_document = &document;
    // The statement rows come before the walk on purpose: the first value of a key is the one
    // compared with, so a note that disagrees is reported at the note, with the statement's amount
    // as the old value.
    if (m_digital)
    {
        CollectStatementRows(true);
        CollectStatementRows(false);
    }
    CRepVisitorAllData::VisitDoc(document);
    // The note sums live outside the visitor, so they are cleared once the walk is done and do not
    // reach into the next one.
    ResetNoteSums();
}

void CVisitorGetData::CollectStatementRows(bool balanceSheet)
{
    const std::vector<SStatementRowFacts>& rows =
        balanceSheet ? m_facts.balanceSheetRows : m_facts.incomeStatementRows;
    const std::string documentId =
        balanceSheet ? "BalansrakningAbstract" : "ResultatrakningKostnadsslagsindeladAbstract";
    // The statement acts as the current document while its rows are added, and the former id is
    // put back afterwards.
    const std::string outerDocument = m_currentDocumentId;
    m_currentDocumentId = documentId;
    for (const SStatementRowFacts& row : rows)
    {
        if (row.elementName.empty() || EndsWithNoCase(row.elementName, "Abstract"))
            continue;
        // A row counts as filled when either year holds something other than "0". With current "0"
        // and previous "500" both are recorded; with "0" and an empty text neither is, but both
        // are still remembered for comparison, and the row's notes are left out.
        const bool hasValue = (!row.current.empty() && row.current != "0") ||
                              (!row.previous.empty() && row.previous != "0");
        AddValue(documentId, row.elementName, row.current, 0, !hasValue);
        // Without dates for the year before, the column is not even remembered, so later values of
        // that year find nothing of the statement to differ from.
        if (PeriodHasDates(1))
            AddValue(documentId, row.elementName, row.previous, 1, !hasValue);
        if (hasValue && !row.notes.empty())
            m_noteReferences.push_back({row.elementName, row.notes, balanceSheet ? 1 : 2});
    }
    m_currentDocumentId = outerDocument;
}

std::string CVisitorGetData::DescribeStatementRow(const std::string& key) const
{
    // The suffixes are removed to reach the row's plain name: a cell keyed "X_Utgaende" is
    // described by the statement row "X". The balance sheet is searched first and wins if both
    // statements have the name.
    const std::string name = RemoveAllNoCase(RemoveAllNoCase(NormalizeBalanceKey(key), "_Ingaende"), "_Utgaende");
    for (const bool balanceSheet : {true, false})
        for (const SStatementRowFacts& row : balanceSheet ? m_facts.balanceSheetRows : m_facts.incomeStatementRows)
            if (TextEqualsNoCase(row.elementName, name))
                return "'" + row.text + (balanceSheet ? "' i balansräkningen" : "' i resultaträkningen");
    return std::string();
}

void CVisitorGetData::CollectRecordsOfHeading(CReportRub& heading)
{
    const std::string name = heading.GetDocId();
    // Without a digital K2 or K3 template just the signatures heading is collected, under either
    // of its two names, because its signers and dates are wanted for other templates too.
    if (!(m_regime == 2 || m_regime == 3) || !m_digital)
    {
        if (!Is(name, "UndertecknandeForetradareRevisionspateckningAbstract") && !Is(name, "S1880"))
            return;
    }
    m_visited.push_back({name, std::string()});
    // Amounts of the profit allocation and the multi-year overview are in
    // the units those documents show them in.
    CAmountUnitState& units = AmountUnitState();
    const CScopedAmountSwitch allocation(units.appropriationContext,
                                         Is(name, "MedelDisponeraAbstract") || Is(name, "ForslagDispositionAbstract"));
    const CScopedAmountSwitch overview(units.overviewContext, Is(name, "Flerarsoversikt") || Is(name, "Flerarsoversikt2"));
    // Each way out of this method past this point must put the id back, the early returns
    // included; otherwise the values of the following heading would be filed under this one.
    const std::string outerDocumentId = m_currentDocumentId;
    // In build mode a heading below level 2 adds its values to the document around it: a level 3
    // heading inside document "X" files under "X". When stored texts are read, or no document
    // encloses it, the heading's own id is used.
    const bool buildsOnEnclosing = StripsBalanceSuffixes() && m_digital && m_switches.buildMode &&
                                   heading.GetLevel() > 2 && !m_useStoredTexts && !outerDocumentId.empty();
    if (!buildsOnEnclosing)
        m_currentDocumentId = name;
    // A note heading of the digital templates starts the note whose totals
    // are the sums of its own rows; a top heading ends it.
    StartNoteSums(m_currentDocumentId, heading.GetLevel());
    // The heading's Swedish text, else its name (headings of older reports).
    m_currentHeadingText = heading.GetSwedishText().empty() ? heading.GetName() : heading.GetSwedishText();
    // Findings under a "Summa" heading name the last heading whose title the
    // printout placed.
    if (HasPlacedTitle(&heading))
        m_lastCommandHeadingText = m_currentHeadingText;
    // Outside the submission's own build, a heading whose document the
    // template does not know under this text will be refused.
    if (!m_switches.buildMode && m_facts.isTemplateHeading && m_digital && (m_regime == 2 || m_regime == 3) &&
        !m_facts.isTemplateHeading(m_currentDocumentId, m_currentHeadingText))
        m_documentIdErrors.push_back(m_currentDocumentId + "\tDokumentet '" + m_currentHeadingText +
                                     "' har ett felaktigt Id.");

    // A heading may have no active alternative; the name is then empty and the alternative texts
    // tested later do not match.
    CReportAlt* alt = heading.PeekActiveAlt();
    const std::string altName = alt ? alt->GetName() : std::string();
    if (m_switches.upgradeMode && Is(name, "S1910") && alt)
        AddValue(name, "SelectedAlternativS1910", altName, 0);

    // What the report prints of the events after the year's end is filed,
    // and so is the other information, once the user has written some.
    if (!m_switches.upgradeMode && Is(name, "S1910"))
    {
        // The note becomes one text, and the method returns without walking the heading, so its
        // table is not read cell by cell as well.
        AddDocument(name, altName, heading.GetLevel());
        AddWrittenNote(heading, kEventsAfterYearEndElement);
        m_currentDocumentId = outerDocumentId;
        return;
    }
    // An unwritten document falls through to the branch below, where it is walked but not listed
    // among the documents to submit.
    if (!m_switches.upgradeMode && Is(name, "S1900") && !IsUnwrittenUserDocument(heading))
    {
        AddDocument(name, altName, heading.GetLevel());
        AddWrittenNote(heading, kOtherInformationElement);
        m_currentDocumentId = outerDocumentId;
        return;
    }
    const bool valueTable = Is(name, "S1900") || Is(name, "S1910") || Is(name, "S1920") || Is(name, "S5005") ||
                            Is(name, "S5010") || Is(name, "S1980");
    const bool topLevel = heading.GetLevel() <= 1;
    // The general meeting's minutes and their signatures are signed on
    // their own and filed with nothing.
    if ((!m_switches.upgradeMode && valueTable) || Is(name, "s1880Stem") || Is(name, "_Arsstammoprotokoll"))
    {
        CRepVisitorAllData::VisitRub(heading);
        m_currentDocumentId = outerDocumentId;
        return;
    }
    // m_currentDocument holds the heading's own name for the column rule in UsedColumns, even
    // where m_currentDocumentId stays with the enclosing document.
    const std::string outerDocument = m_currentDocument;
    m_currentDocument = name;
    AddDocument(name, altName, heading.GetLevel());
    CompareHeadingText(name, m_currentHeadingText);
    if (IsDirectorsReportAbstract(name))
        AddDirectorsReportIntroduction(heading);
    if (TextEqualsNoCase(name, GetAdoptionCertificateDocumentId(m_regime, m_version, m_digital)))
        AddAdoptionCertificateValues(heading);
    const std::string signatures = GetSignaturesDocumentId(m_regime, m_version, m_digital);
    if (TextEqualsNoCase(name, signatures) ||
        (Is(name, "S1880") && Is(signatures, "UndertecknandeForetradareRevisionspateckningAbstract")))
        AddSignatureValues(heading);
    // K3's appropriation note holds what the directors' report proposes.
    if (m_regime == 3 && m_digital && Is(name, "Resultatdisposition_Not"))
    {
        // The base class's visit is called on the proposal directly, so the proposal does not pass
        // through this method again and the current document id stays that of the note. Its values
        // are therefore filed under the note. If the proposal is not found, the note gives no
        // values.
        if (CReportRub* proposal = FindDataHeading(m_document, "Resultatdisposition_Forvaltningsberattelse"))
            CRepVisitorAllData::VisitRub(*proposal);
    }
    else
        CRepVisitorAllData::VisitRub(heading);
    // A top heading leaves no current document behind, whatever was set before it; a lower one
    // hands back to the heading around it.
    m_currentDocument = topLevel ? std::string() : outerDocument;
    m_currentDocumentId = outerDocumentId;
}

void CVisitorGetData::AddWrittenNote(CReportRub& heading, const char* element)
{
    // The note's texts and the rows of its table ("Händelse", "Text"), each
    // a paragraph, as the printout shows them.
    std::vector<std::string> paragraphs;
    const auto add = [&](std::string text) {
        // Trimmed after the placeholders are resolved, since a paragraph consisting of a
        // placeholder may come out empty and is then dropped. Stored texts keep their
        // placeholders.
        text = TrimWhite(m_useStoredTexts ? text : ResolveReportPlaceholders(text, m_facts.fields));
        if (!text.empty())
            paragraphs.push_back(std::move(text));
    };
    CReportAlt* alt = heading.PeekActiveAlt();
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
    {
        CRepAltItem* part = alt->GetPart(i);
        if (auto* text = dynamic_cast<CRepText*>(part))
            add(m_switches.firstText ? text->GetSwedishText() : text->GetEnglishText());
        else if (auto* table = dynamic_cast<CRepTabell*>(part))
        {
            for (int r = 0; r < table->GetRowCount(); ++r)
            {
                std::string line;
                for (int k = 0; k < table->GetColumnCount(); ++k)
                {
                    const CRepTabellCell* cell = table->GetCell(k, r);
                    const std::string cellText = cell ? TrimWhite(m_switches.firstText ? cell->text : cell->english)
                                                      : std::string();
                    // Filled cells are joined by a colon and empty ones leave no trace: "Brand"
                    // and "Lagret skadades" give "Brand: Lagret skadades", and a row with just the
                    // second cell gives that text alone.
                    if (!cellText.empty())
                        line += (line.empty() ? "" : ": ") + cellText;
                }
                add(line);
            }
        }
    }
    std::string value;
    for (const std::string& paragraph : paragraphs)
        value += (value.empty() ? "" : "\n") + paragraph;
    // Nothing is added for an empty note, so the element is not remembered as an empty value
    // either. The value is filed under the heading's own id.
    if (!value.empty())
        AddValue(heading.GetDocId(), element, value, 0);
}

void CVisitorGetData::AddDirectorsReportIntroduction(CReportRub& heading)
{
    std::string sentence = "Styrelsen och verkställande direktören avger följande årsredovisning";
    CReportAlt* alt = heading.PeekActiveAlt();
    const std::string altName = alt ? alt->GetName() : std::string();
    // The liquidator is tested first, as a fact or by the chosen alternative, and outranks the
    // board. The sentence naming both board and managing director remains when the alternative
    // does not name the board alone and the company has a managing director.
    if (m_facts.hasLiquidator || Is(altName, "Förvaltningsberättelse - Likvidatorn"))
        sentence = "Likvidatorn avger följande årsredovisning";
    else if (Is(altName, "Förvaltningsberättelse - Styrelsen") || !m_facts.hasManagingDirector)
        sentence = "Styrelsen avger följande årsredovisning";
    // The order of the tests matters: K2 templates other than the newest digital one are taken
    // here, so version 21 in the next test is the newest K2 and version 33 the newest K3. Older K3
    // reports use the name without "List".
    if (m_regime == 2 && !IsLatestDigital())
        AddValue("ForvaltningsberattelseAbstract", "LopandeBokforingenAvslutasMening", sentence, 0);
    else if (m_digital && (m_version == 21 || m_version == 33))
        AddValue("_ForvaltningsberattelseInledning", "FinansiellRapportList", sentence, 0);
    else
        AddValue("_ForvaltningsberattelseInledning", "FinansiellRapport", sentence, 0);
}

std::string BuildAdoptionCertificateText(const SCertificateFacts& f, const std::string& element, bool sv)
{
    if (element == "FaststallelseResultatBalansrakning")
    {
        if (f.hasIncomeStatement)
            return sv ? "Jag intygar att resultaträkningen och balansräkningen har fastställts på årsstämma"
                      : "I hereby certify that the Income statement and Balance sheet in the Annual report have "
                        "been approved at the Annual General Meeting";
        return sv ? "Jag intygar att balansräkningen har fastställts på årsstämma"
                  : "I hereby certify that the Balance sheet in the Annual report have been approved at the Annual "
                    "General Meeting";
    }
    if (element == "Arsstamma")
        return f.meetingDate;
    if (element == "ArsstammaResultatDispositionInteGodkannaStyrelsensForslag")
    {
        if (f.profitSign > 0)
            return sv ? "Årsstämman beslöt att inte godkänna styrelsens förslag till vinstdisposition."
                      : "The Annual General Meeting decided to disapprove the profit allocation proposed by the "
                        "Board of Directors.";
        if (f.profitSign < 0)
            return sv ? "Årsstämman beslöt att inte godkänna styrelsens förslag till behandling av ansamlad förlust."
                      : "The Annual General Meeting decided to disapprove the loss allocation proposed by the Board "
                        "of Directors.";
        // With neither profit nor loss there is nothing to decide on, so the text is empty and
        // AddDocumentValue makes no record of it. The approving sentence below works the same way.
        return std::string();
    }
    if (element == "ArsstammaResultatDispositionGodkannaStyrelsensForslag")
    {
        if (f.profitSign > 0)
            return sv ? "Årsstämman beslöt att godkänna styrelsens förslag till vinstdisposition."
                      : "The Annual General Meeting decided to approve the profit allocation proposed by the Board "
                        "of Directors.";
        if (f.profitSign < 0)
            return sv ? "Årsstämman beslöt att godkänna styrelsens förslag till behandling av ansamlad förlust."
                      : "The Annual General Meeting decided to approve the loss allocation proposed by the Board of "
                        "Directors.";
        return std::string();
    }
    if (element == "IntygandeOriginalInnehall")
    {
        if (f.digitalFiling)
            return sv ? "Jag intygar att innehållet i dessa elektroniska handlingar överensstämmer med originalen "
                        "och att originalen undertecknats av samtliga personer som enligt lag ska underteckna dessa."
                      : "I certify that the content in these electronic documents are in accordance with the "
                        "originals and that the originals have been signed by all persons who are required to by "
                        "law.";
        return sv ? "Jag intygar att denna kopia av årsredovisningen överensstämmer med originalet och att "
                    "originalet undertecknats av samtliga personer som enligt lag ska underteckna detta."
                  : "I certify that this copy of the annual report is in accordance with the original and that the "
                    "original has been signed by all persons who are required to by law.";
    }
    if (element == "UnderskriftFaststallelseintygElektroniskt")
        return f.digitalFiling ? (sv ? "Elektroniskt underskriven av" : "Electronically signed by") : std::string();
    // A locked report keeps the date it was locked on; an open one shows today's date, which moves
    // on with each collection until then.
    if (element == "UnderskriftFastallelseintygDatum")
        return f.reportLocked ? f.lockDate : f.today;
    if (element == "UnderskriftFaststallelseintygForetradareTilltalsnamn")
        return f.hasSigner ? f.signerFirstName : std::string();
    if (element == "UnderskriftFaststallelseintygForetradareEfternamn")
        return f.hasSigner ? f.signerLastName : std::string();
    if (element == "UnderskriftFaststallelseintygForetradareForetradarroll")
    {
        if (!f.hasSigner)
            return std::string();
        // Being managing director takes precedence over the board role. A role number without a
        // title below gives an empty text, and so no record.
        if (f.signerIsManagingDirector)
            return sv ? "Verkställande direktör" : "Managing Director";
        switch (f.signerRole)
        {
        case 2: return sv ? "Styrelseledamot" : "Board member";
        case 3: return sv ? "Styrelsesuppleant" : "Deputy director";
        case 9: return sv ? "Likvidator" : "Liquidator";
        case 10: return sv ? "Likvidatorssuppleant" : "Deputy liquidator";
        default: return std::string();
        }
    }
    if (element == "XXXPersNrXXX")
        return f.hasSigner ? f.signerPersonalNumber : std::string();
    if (element == "XXXEpostXXX")
        return f.hasSigner ? f.signerEmail : std::string();
    // Marks a name that is not known, as distinct from the empty text of a known element with
    // nothing to say. AddValue would store it like any other text, so the names listed in
    // AddAdoptionCertificateValues must all be answered above.
    return "####";
}

void CVisitorGetData::AddAdoptionCertificateValues(CReportRub& heading)
{
    bool approved = true;
    bool liquidator = false;
    std::string decision;
    if (CReportAlt* alt = heading.PeekActiveAlt())
    {
        if (m_facts.hasLiquidator)
            liquidator = true;
        else
        {
            // Approval hangs on the exact name of the alternative, apart from case; any other
            // alternative is taken as a rejection. Without an active alternative the default
            // above, approved, stands.
            approved = Is(alt->GetName(), "Fastställelseintyg - godkänner styrelsens förslag");
            if (!approved && m_facts.certificate.profitSign != 0)
                for (int i = 0; i < alt->GetPartCount(); ++i)
                    if (auto* text = dynamic_cast<CRepText*>(alt->GetPart(i)))
                    {
                        // The first text part of the alternative is taken as the meeting's own
                        // decision. It is looked for just when there is a profit or loss to decide
                        // on.
                        decision = text->GetSwedishText();
                        break;
                    }
        }
    }
    const std::string id = GetAdoptionCertificateDocumentId(m_regime, m_version, m_digital);
    auto add = [&](const char* element) {
        // The certificate is filed in Swedish whatever the language of the report.
        AddValue(id, element, BuildAdoptionCertificateText(m_facts.certificate, element, true), 0);
    };
    add("FaststallelseResultatBalansrakning");
    // Converted here because IsDateElementName does not recognise "Arsstamma"; AddDocumentValue
    // would leave the date in its short form.
    AddValue(id, "Arsstamma", ToIsoDateTimeText(BuildAdoptionCertificateText(m_facts.certificate, "Arsstamma", true)),
             0);
    // Under a liquidator neither the approving nor the rejecting sentence is filed, as both speak
    // of the board's proposal.
    if (!liquidator)
    {
        if (approved)
            add("ArsstammaResultatDispositionGodkannaStyrelsensForslag");
        else
        {
            add("ArsstammaResultatDispositionInteGodkannaStyrelsensForslag");
            if (!decision.empty())
                AddValue(id, "ArsstammaResultatDispositionBeslutstext", decision, 0);
        }
    }
    for (const char* element :
         {"IntygandeOriginalInnehall", "UnderskriftFaststallelseintygElektroniskt",
          "UnderskriftFaststallelseintygForetradareTilltalsnamn", "UnderskriftFaststallelseintygForetradareEfternamn",
          "UnderskriftFaststallelseintygForetradareForetradarroll", "UnderskriftFastallelseintygDatum"})
        add(element);
}

namespace
{
// The deviating auditor's remark as the registration office's element wants
// it: "Jag (Vi)" for the pronoun, no full stops inside, "och" for "fastställs och".
std::string DisclaimerElementText(std::string text, bool endWithStop)
{
    auto replaceAll = [](std::string& s, std::string_view from, std::string_view to) {
        // The search goes on behind the inserted text. "Jag (Vi) " itself contains "Jag ", so
        // searching again from the same place would never come to an end.
        for (size_t at = FindNoCase(s, from); at != std::string::npos; at = FindNoCase(s, from, at + to.size()))
            s.replace(at, from.size(), to);
    };
    // Example: "Jag avstyrker att resultaträkningen fastställs och balansräkningen fastställs."
    // becomes "Jag (Vi) avstyrker att resultaträkningen och balansräkningen fastställs", with the
    // final stop put back when endWithStop is set.
    if (StartsWithNoCase(text, "Jag"))
        replaceAll(text, "Jag ", "Jag (Vi) ");
    if (StartsWithNoCase(text, "Vi "))
        replaceAll(text, "Vi ", "Jag (Vi) ");
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    replaceAll(text, "fastställs och", "och");
    // All stops have been removed by now, so this puts exactly one at the end. An empty remark
    // becomes ".", which AddDocumentValue recognises as no remark.
    if (endWithStop && (text.empty() || text.back() != '.'))
        text += '.';
    return text;
}
// The date of the signatures table's date cell beside the place, in normal
// form; empty when the table has none or it holds no date.
std::string TableSignDateOf(const CReportRub& heading)
{
    const CReportAlt* alt = heading.PeekActiveAlt();
    for (int part = 0; alt && part < alt->GetPartCount(); ++part)
    {
        // The static_cast below relies on this test; a text part must not reach it.
        if (!alt->IsTableAt(part))
            continue;
        const auto* table = static_cast<const CRepTabell*>(alt->GetPart(part));
        for (int j = 0; j < table->GetRowCount(); ++j)
            for (int i = 0; table->GetRow(j) && i < table->GetRow(j)->GetCellCount(); ++i)
            {
                const CRepTabellCell* cell = table->GetCell(i, j);
                if (!cell || !(Is(cell->elementName, "UndertecknandeArsredovisningDatum") ||
                               Is(cell->elementName, "_UndertecknandeArsredovisningDatum")))
                    continue;
                CPDate date(EDateInit::Unset);
                const std::string text = TrimWhite(cell->text);
                // The first ten characters are enough for the date, so a text such as
                // "2024-05-31T00:00:00" is read as well. A cell without a usable date does not end
                // the search; the next matching cell is tried.
                if (!text.empty() && date.Parse(text.substr(0, 10)) && date.HasValue())
                    return date.ToText(2, '-');
            }
    }
    return std::string();
}
} // namespace

void CVisitorGetData::AddSignatureValues(CReportRub& heading)
{
    // Must be set before the signers are added, because it fills in for those without a date of
    // their own.
    m_tableSignDate = TableSignDateOf(heading);
    const std::string id = GetSignaturesDocumentId(m_regime, m_version, m_digital);
    CReportAlt* alt = heading.PeekActiveAlt();
    const bool deviating =
        alt && StartsWithNoCase(alt->GetName(), "Underskrifter, årsredovisning vid avvikelse revisorspåteckning");
    const bool latest = IsLatestDigital();
    // The newest digital templates group each signer's elements in a tuple, so the names get
    // another prefix. The first signer's first name is
    // "UnderskriftArsredovisningForetradareTilltalsnamn:0" in the older form.
    const std::string rep = latest ? "UnderskriftArsredovisningForetradareTuple#UnderskriftHandling"
                                   : "UnderskriftArsredovisningForetradare";
    for (size_t i = 0; i < m_facts.representatives.size(); ++i)
    {
        const SSubmissionSigner& s = m_facts.representatives[i];
        const int n = static_cast<int>(i);
        AddValue(id, IndexedKey(rep + "Tilltalsnamn", n), TrimWhite(s.firstName), 0);
        AddValue(id, IndexedKey(rep + "Efternamn", n), TrimWhite(s.lastName), 0);
        AddValue(id, IndexedKey(latest ? rep + "Roll" : rep + "Foretradarroll", n), TrimWhite(s.role), 0);
        AddValue(id,
                 IndexedKey(latest ? "UnderskriftArsredovisningForetradareTuple#UndertecknandeDatum"
                                   : "UndertecknandeDatum",
                            n),
                 s.date.empty() ? m_tableSignDate : s.date, 0);
    }
    if (m_facts.auditFirmSetting == 1 && !m_facts.auditFirmName.empty())
        AddValue(id, "ValtRevisionsbolagsnamn", m_facts.auditFirmName, 0);
    // The audit firm's name is added before this return and is therefore filed even when no
    // auditor is set.
    if (!m_facts.hasAuditor)
        return;
    const std::string sentence = std::string(m_facts.auditorsSingular ? "Min" : "Vår") + " revisionsberättelse har lämnats";
    const char* kind = deviating ? "AvvikerStandardutformning" : "EnligtStandardutformning";
    AddValue(id, std::string("_RevisorspateckningRevisionsberattelse") + kind + "Text", sentence, 0);
    // The key is one of the two that IsDateElementName knows by name, so the report's date is put
    // in date-time form on its way into the store.
    AddValue(id, std::string("RevisorspateckningRevisionsberattelse") + kind, m_facts.auditReportDate, 0);
    if (deviating)
    {
        const std::string disclaimer = GetAuditDisclaimerElementName(m_version, m_digital);
        std::string shown = m_facts.auditRemark;
        const std::string pronoun = m_facts.auditorsSingular ? "Jag" : "Vi";
        // The longer form must be replaced first: with several auditors "Jag (Vi) avstyrker"
        // becomes "Vi avstyrker", while replacing "Jag" first would give "Vi (Vi) avstyrker". Only
        // the first occurrence of each is changed.
        for (const char* from : {"Jag (Vi)", "Jag"})
        {
            const size_t at = shown.find(from);
            if (at != std::string::npos)
                shown.replace(at, std::string_view(from).size(), pronoun);
        }
        // The remark is filed twice: under the name with a leading underscore in the wording with
        // the right pronoun, and under the plain element in the form DisclaimerElementText gives
        // it.
        AddValue(id, "_" + disclaimer, shown, 0);
        const bool olderDigital = m_digital && (m_version == 20 || m_version == 31);
        AddValue(id, disclaimer, DisclaimerElementText(m_facts.auditRemark, olderDigital), 0);
    }
    const std::string aud = latest ? "UnderskriftRevisorspateckningTuple#UnderskriftHandling"
                                   : "UnderskriftRevisorspateckningRevisor";
    for (size_t i = 0; i < m_facts.auditors.size(); ++i)
    {
        const SSubmissionSigner& s = m_facts.auditors[i];
        const int n = static_cast<int>(i);
        AddValue(id, IndexedKey(aud + "Tilltalsnamn", n), TrimWhite(s.firstName), 0);
        AddValue(id, IndexedKey(aud + "Efternamn", n), TrimWhite(s.lastName), 0);
        AddValue(id, IndexedKey(aud + "Titel", n), TrimWhite(s.role), 0);
        // An auditor can be the principal one just when the firm setting is 1. The element is
        // filed for each auditor, as "true" or "false", and never left out.
        const bool principal = m_facts.auditFirmSetting == 1 && s.principalAuditor;
        AddValue(id,
                 IndexedKey(latest ? "UnderskriftRevisorspateckningTuple#UnderskriftRevisorspateckningRevisorHuvudansvarig"
                                   : "UnderskriftRevisorspateckningRevisorHuvudansvarig",
                            n),
                 principal ? "true" : "false", 0);
    }
}

std::vector<bool> CVisitorGetData::UsedColumns(const CRepTabell& table) const
{
    std::vector<bool> used(static_cast<size_t>(std::max(table.GetColumnCount(), 0)), true);
    // A template upgrade carries every value it finds: what the printout
    // leaves out now is still the user's.
    if (m_switches.upgradeMode)
        return used;
    if (const STableColumnRule& rule = GetTableColumnRule())
    {
        STableColumnQuestion question;
        question.regime = m_regime;
        question.digital = m_digital && m_regime != 0;
        // Without a digital template the rule gets version -1 instead of the real number.
        question.version = question.digital ? m_version : -1;
        question.headingName = m_currentDocument;
        // One filled date is enough to count as a previous year here, whereas PeriodHasDates asks
        // for valid dates. A column can thus be used and its values still be refused for lack of a
        // period.
        question.hasPreviousYear = !m_facts.periodStart[1].empty() || !m_facts.periodEnd[1].empty();
        question.fields = m_facts.fields;
        std::vector<bool> answer = rule(table, question);
        // An answer of another length cannot be matched to the columns, so all of them stay in use
        // then.
        if (answer.size() == used.size())
            used = std::move(answer);
    }
    // While the report is validated, a two-column signatures table keeps its
    // second column whatever the printout would leave out.
    if (m_facts.validationInProgress && used.size() == 2 &&
        m_currentDocumentId == GetSignaturesDocumentId(m_regime, m_version, m_digital))
        used[1] = true;
    return used;
}

void CVisitorGetData::CollectTable(CRepTabell& table)
{
    const bool swedish = m_switches.firstText;
    // These free-text tables are carried over as one text, and the method ends before any key or
    // year is looked for.
    if (m_switches.upgradeMode && (Is(m_currentDocumentId, "S1900") || Is(m_currentDocumentId, "S1910")))
    {
        std::string block;
        for (int r = 0; r < table.GetRowCount(); ++r)
        {
            const CRepTabellRad* row = table.GetRow(r);
            std::string line;
            for (int k = 0; row && k < row->GetCellCount(); ++k)
            {
                // The TAB is written even when the cell is missing, and a missing row still gives
                // its line break, so the columns and rows keep their places when the block is
                // split again.
                if (k > 0)
                    line += '\t';
                if (const CRepTabellCell* cell = row->GetCell(k))
                    line += swedish ? cell->text : cell->english;
            }
            block += (r > 0 ? "\n" : "") + line;
        }
        AddValue(m_currentDocumentId, "Values" + m_currentDocumentId, block, 0);
        return;
    }
    const int columnCount = table.GetColumnCount();
    const bool k3Digital = m_regime == 3 && m_digital;
    // The column headers as the findings name them.
    std::vector<std::string> headers(static_cast<size_t>(std::max(columnCount, 0)));
    const bool yearHeaders = k3Digital && columnCount == 3 &&
                             (Is(m_currentDocumentId, "_ForutbetaldaKostnaderUpplupnaIntakter_Table") ||
                              Is(m_currentDocumentId, "OvrigaAvsattningar_Summa") ||
                              Is(m_currentDocumentId, "_UpplupnaKostnaderForutbetaldaIntakter_Table"));
    for (int k = 0; k < columnCount; ++k)
    {
        const CRepTabellKol* column = table.GetColumn(k);
        if (!column)
            continue;
        // The column's heading is preferred and its period stands in when there is none. In the
        // three tables above, a column with neither gets this year's placeholder in column 1 and
        // last year's in column 2, so a finding can still name it.
        std::string header = column->GetHeading(true).empty() ? column->GetPeriod() : column->GetHeading(true);
        if (yearHeaders && header.empty() && k >= 1)
            header = k == 1 ? "#AKTÅRBR#" : "#FGÅRBR#";
        headers[static_cast<size_t>(k)] = NormaliseColumnHeader(header);
    }
    const std::string headingLabel = GetHeadingLabel(m_currentHeadingText, m_lastCommandHeadingText);
    const bool equityDocument =
        Is(m_currentDocumentId, "ForandringEgetKapitalAbstract") || Is(m_currentDocumentId, "ForandringEgetKapital");
    const bool multiYearOverview2 = m_regime == 3 && Is(m_currentDocumentId, "Flerarsoversikt2");
    const bool parentCompanyTuple = Is(m_currentDocumentId, "UppgiftModerforetagTuple");
    const bool agreementDocument =
        (m_regime == 3 && Is(m_currentDocumentId, "FordelningVarulagerAbstract")) ||
        (k3Digital && m_version == 33 && Is(m_currentDocumentId, "ForutbetaldaKostnaderUpplupnaIntakterAbstract"));
    // Computed cells show their value, which is empty for an account term
    // without balances; the cell's code is never taken for the value then.
    const bool computed = !m_useStoredTexts && m_facts.fields;
    // Cells are read at the moment of the call, so calls must come after CalculateValues to see
    // computed values. Without fields to compute from, the stored value is used and the cell's
    // text where that is empty.
    auto shownText = [this, computed](const CRepTabellCell& cell) {
        if (m_useStoredTexts)
            return cell.text;
        if (computed)
            return cell.value;
        return cell.value.empty() ? cell.text : cell.value;
    };
    // The statement of changes in equity carries its last column's total
    // ("#Balanseras i ny räkning#") while its cells are computed.
    struct CCarriedForward
    {
        // A destructor does the reset so that the table's context is gone however the method is
        // left, and the next table does not carry this one's total.
        ~CCarriedForward() { equity::ResetTableContext(); }
    } carriedForward;
    // Set before CalculateValues runs, because the carried-forward amount is asked for while the
    // cells are computed. The last column is handed over here still uncomputed.
    if (!m_useStoredTexts && m_facts.fields && m_digital && (m_regime == 2 || m_regime == 3))
    {
        bool digital = m_digital;
        CArFieldMan& fields = *m_facts.fields;
        equity::SetTableContext(m_currentDocumentId, GetEquityChangeDocumentId(m_regime, m_version, m_digital),
                                m_regime, digital, m_version, LastColumnCells(table),
                                [&fields](const std::string& formula) {
                                    // The evaluator writes its result over the text it is given,
                                    // so it works on a copy and the formula itself is left
                                    // unchanged.
                                    std::string copy = formula;
                                    GetReportFormulaEvaluator().EvaluateInPlace(copy, fields);
                                    return copy;
                                });
    }
    // The cells as the printout shows them.
    if (!m_useStoredTexts && m_facts.fields)
        CalculateValues(table, *m_facts.fields, swedish);
    const std::vector<bool> used = UsedColumns(table);
    bool missingFirst = false;
    bool missingSecond = false;
    if (parentCompanyTuple && columnCount > 1)
    {
        // The second column of the parent company's details is never left out.
        bool secondUsed = false;
        for (int r = 0; r < table.GetRowCount() && !secondUsed; ++r)
        {
            const CRepTabellRad* row = table.GetRow(r);
            const CRepTabellCell* cell = row && row->GetCellCount() > 1 ? row->GetCell(1) : nullptr;
            secondUsed = cell && !shownText(*cell).empty();
        }
        // A second column that is empty throughout is a finding by itself. The row loop below adds
        // the case where a single row has an empty second cell beside a filled one.
        missingSecond = !secondUsed;
    }
    for (int r = 0; r < table.GetRowCount(); ++r)
    {
        const CRepTabellRad* row = table.GetRow(r);
        if (!row)
            continue;
        // The stored Swedish text of the first cell is used, since GetColumnYearId recognises K2
        // opening rows by their Swedish words. The findings name the row by it as well.
        const std::string label = row->GetCellCount() > 0 && row->GetCell(0) ? row->GetCell(0)->text : std::string();
        bool firstEmpty = false;
        // A multi-year overview row whose first two year columns are both
        // empty stores neither of them.
        const bool bothYearsEmpty = multiYearOverview2 && row->GetCellCount() > 2 && row->GetCell(1) &&
                                    row->GetCell(2) && shownText(*row->GetCell(1)).empty() &&
                                    shownText(*row->GetCell(2)).empty();
        if (parentCompanyTuple && row->GetCellCount() > 1 && row->GetCell(1) && shownText(*row->GetCell(1)).empty())
            for (int k = 0; k < row->GetCellCount(); ++k)
                if (row->GetCell(k) && !shownText(*row->GetCell(k)).empty())
                    missingSecond = true;
        // Both limits are needed: a row may hold more cells than the table has columns, and used
        // and headers have one entry per column.
        for (int k = 0; k < row->GetCellCount() && k < columnCount; ++k)
        {
            const CRepTabellCell* cell = row->GetCell(k);
            const CRepTabellKol* column = table.GetColumn(k);
            if (!cell || !column || !used[static_cast<size_t>(k)])
                continue;
            const int kind = column->GetType();
            if (kind == kNoteReferenceColumn)
            {
                // References are gathered for the submission's build alone, and just for rows with
                // an element name. In any mode the column ends here, so a note number is never
                // taken for an amount.
                if (m_switches.buildMode && !cell->value.empty() && !cell->text.empty() && !row->m_elementName.empty())
                    m_noteReferences.push_back({row->m_elementName, {cell->value}, 3});
                continue;
            }
            // The shown text: the computed value when the table has one.
            std::string shown = shownText(*cell);
            // Decided by the stored text, which still holds the code after the cell has been
            // computed. A sum that came out empty is left out entirely and not even remembered for
            // comparison.
            const bool sumCell = IsSumText(cell->text);
            if (!m_useStoredTexts && sumCell && cell->value.empty())
                continue;
            // A placeholder that came out as nothing is no value (the first
            // row of the changes in equity keeps its zero).
            if (!m_useStoredTexts && !sumCell && !cell->text.empty() && cell->text[0] == '#')
            {
                const bool keptZero = shown == "0" && r == 0 && equityDocument;
                // A zero typed by the user stays, as its stored text does not begin with "#". A
                // cleared cell still goes on as an empty value, so the key is remembered although
                // no record arises.
                if (!keptZero && (shown == "0" || shown == "0,00" || shown == "0-0"))
                    shown.clear();
            }
            // A shown text still enclosed in "#" is a code that was not resolved. It becomes a
            // finding and must not go on as a value.
            if (!m_useStoredTexts && shown.size() > 1 && shown.front() == '#' && shown.back() == '#')
            {
                m_codeErrors.push_back(m_currentDocumentId + "\tDokumentet '" + m_currentHeadingText +
                                       "' har felaktigt värde. Koden '" + shown + "' är felaktig.");
                continue;
            }
            std::string value = shown;
            // Dates are converted here already; the "T" in the result keeps AddDocumentValue from
            // converting them a second time.
            if (!m_useStoredTexts)
                value = kind == kDateColumn ? ToIsoDateTimeText(shown) : CellNumberText(shown, kind);
            // The row's element name comes before the cell's, and the column's is used last. A
            // column's name repeats on each row, so it gets the row index: column element "X" on
            // row 2 gives "X:2". The index counts all rows, so gaps can occur.
            std::string key = row->m_elementName;
            bool tupleKey = false;
            if (key.empty())
                key = cell->elementName;
            if (key.empty() && !column->m_xbrlElement.empty())
            {
                key = IndexedKey(column->m_xbrlElement, r);
                tupleKey = true;
            }
            if (key.empty())
                continue;
            // Noted while the cells are passed from left to right, so that a filled cell further
            // along the row can reveal that the first one is missing.
            if (tupleKey && k == 0 && value.empty())
                firstEmpty = true;
            if (tupleKey && k > 0 && firstEmpty && !value.empty())
            {
                // A sum line of a tuple table has no first value of its own.
                if (StripsBalanceSuffixes() && StartsWithNoCase(value, "Summa"))
                    firstEmpty = false;
                else
                    missingFirst = true;
            }
            // The label column of a named row is its text, compared with the template's.
            if (k == 0 && key == row->m_elementName && !row->m_elementName.empty())
            {
                // A row's label is a text and not an amount. It is compared with the template's
                // wording and does not reach the value store.
                CompareHeadingText(key, value);
                continue;
            }
            if (bothYearsEmpty && (k == 1 || k == 2))
                continue;
            const int year = GetColumnYearId(column->GetPeriod(), m_regime, key, label);
            SValueOutcome outcome;
            // The value is recorded even when it conflicts with an earlier one; the outcome just
            // decides which finding is written below.
            AddDocumentValue(m_currentDocumentId, key, value, year, outcome, false);
            const std::string& header = headers[static_cast<size_t>(k)];
            if (outcome.skip)
                m_valueErrors.push_back(m_currentDocumentId + "\t" + m_currentHeadingText + "\tDokumentet '" +
                                        m_currentHeadingText + "' har felaktigt värde/år. Raden '" + label +
                                        "' har ett värde för ett år som inte är angivet under Grunduppgifter.");
            else if (outcome.conflict && sumCell)
            {
                // A note's sum against the statement row or another document,
                // on one line: the check's list shows a finding on its row.
                const std::string columnPart = header.empty() ? std::string() : " i kolumnen '" + header + "'";
                // The new value is this cell's and the old one the first seen: "Raden 'Summa' (1
                // 200). 'Varulager' i balansräkningen (1 000)." When the first value came from
                // another document, DescribeStatementRow is empty and the old amount stands alone.
                m_rowAgreementErrors.push_back(m_currentDocumentId + "\t" + m_currentHeadingText + "\tDokumentet '" +
                                               headingLabel + "' har felaktigt värde" + columnPart + ". Raden '" +
                                               label + "' (" + outcome.newValue + "). " + DescribeStatementRow(key) +
                                               " (" + outcome.oldValue + ").");
            }
            else if (outcome.conflict)
            {
                // One line: the check's list shows a finding on its row.
                const std::string rowPart = header.empty()
                                                ? "Raden '" + label + "' har ett värde som är felaktigt."
                                                : "Raden '" + label + "' har ett värde som är felaktigt för kolumn '" +
                                                      header + "'.";
                // The places are kept under lower-cased keys while the outcome carries the key in
                // its original case, so it has to be lowered before the lookup.
                const auto where = m_valueLocations.find(LowerText(outcome.mapKey));
                const std::string locations = where == m_valueLocations.end() || where->second.empty()
                                                  ? std::string()
                                                  : " Se följande dokument: " + where->second + ".";
                // The year's result at the start of the year is what 2099
                // held: last year's result left there, unlike last year's
                // income statement. Books with nothing there have left
                // nothing on 2099.
                const std::string cause =
                    EndsWithNoCase(NormalizeBalanceKey(key), "AretsResultat_Ingaende") && HoldsAmount(outcome.newValue)
                        ? " Föregående års resultat ligger kvar på konto 2099 Årets resultat med " + outcome.newValue +
                              " och skiljer sig från föregående års resultat i resultaträkningen, " + outcome.oldValue +
                              "."
                        : std::string();
                // Document id, heading and message are separated by TABs. The line goes to the row
                // agreement findings for the inventory and the prepaid costs documents chosen
                // above, and to the value findings for all others.
                const std::string line = m_currentDocumentId + "\t" + m_currentHeadingText + "\tDokumentet '" +
                                         headingLabel + "' har felaktigt värde. " + rowPart + cause + locations;
                (agreementDocument ? m_rowAgreementErrors : m_valueErrors).push_back(line);
            }
        }
    }
    // Collected over all rows and reported once for the table, however many rows lack their first
    // value.
    if (missingFirst)
        m_missingValueErrors.push_back(m_currentDocumentId + "\tDokumentet '" + m_currentHeadingText +
                                       "' har rad som saknar värde i första kolumnen. ");
    if (missingSecond)
        m_missingValueErrors.push_back(m_currentDocumentId + "\tDokumentet '" + m_currentHeadingText +
                                       "' har rad som saknar värde i andra kolumnen. ");
}
