/*
 * Checks the notes of the report against the balance sheet and income statement and adds what it
 * finds to a check list. Visitors walk the document, have each table they examine calculated, and
 * then read the amounts from its cells. Statement amounts come through INoteCheckFacts, which
 * CTemplateNoteFacts answers from the closing's templates and function rows. A note is tied to its
 * statement rows by the comma list of row references in its definition. Three checks share these
 * parts: totals and links, notes without amounts, and the changes in equity.
 */
#include "check/note_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "check/balance_rules.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "check/report_rules.h"
#include "report/editor/rep_not_man.h"
#include "report/fields/amount_unit.h"
#include "report/model/rep_not_def.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/table_values.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "util/value/str_search.h"
#include "util/value/str_util.h"

namespace
{
// Both ends belong to the range. With income statement layout 1, IsLinked accepts an id in it
// without asking whether the row exists.
constexpr int kFirstFunctionRowId = 2000000001;
constexpr int kLastFunctionRowId = 2000000100;

// The trimmed fields of a comma list, empty ones left out.
std::vector<std::string> RowReferences(const std::string& text)
{
    // The text "12, ,15" gives "12" and "15".
    std::vector<std::string> fields;
    SplitByChar(text, fields, ',', false);
    std::vector<std::string> out;
    for (const std::string& field : fields)
        if (std::string trimmed = TrimWhite(field); !trimmed.empty())
            out.push_back(std::move(trimmed));
    return out;
}

// Whether the document id is one of the "-"-separated ids, case-blind.
bool IsOneOf(const std::string& docId, const char* list)
{
    // Whole ids are compared, so "S020" does not match "S0208". An id in the list must not itself
    // contain "-", as it would be split in two.
    std::vector<std::string> items;
    SplitByChar(std::string(list), items, '-', false);
    return std::any_of(items.begin(), items.end(),
                       [&](const std::string& item) { return TextEqualsNoCase(item, docId); });
}

// A value that is no number is returned unchanged, so callers can still test it with IsValue.
CNum Absolute(const CNum& value)
{
    CNum out = value;
    if (value.IsValue() && value.GetRaw() < 0)
        CNum::Negate(value, out);
    return out;
}

// The sign goes before the decimals do, so that an amount and its negative always round to the
// same whole number.
CNum WholeAbsolute(const CNum& value)
{
    CNum0 whole(Absolute(value));
    return whole;
}

// The sum of the linked rows for the year: whole units, positive.
CNum RowTotal(const INoteCheckFacts& facts, const std::string& rowText, bool currentYear)
{
    // The rows are added with their signs and the sign is dropped from the sum: 500 and -200 give
    // 300, not 700. A reference without a known row adds nothing, and an empty list gives 0.
    CNum2 total(0);
    for (const std::string& reference : RowReferences(rowText))
    {
        CNum amount;
        if (facts.GetRowAmount(reference, currentYear, amount))
            total += amount;
    }
    // Marked invalid instead of returned as 0, since 0 would be compared with the note as a real
    // amount.
    if (!total.IsValue())
    {
        CNum invalid(0);
        invalid.SetInvalid();
        return invalid;
    }
    return WholeAbsolute(total);
}

// The difference of the note total and its rows, or an empty text when they
// agree or either cannot be read.
std::string CompareWithRows(const INoteCheckFacts& facts, const std::string& rowText, CNum noteTotal,
                            bool currentYear)
{
    // Only sizes are compared, as a note may show a cost as positive where the statement has it
    // negative: rows of -1200 and a note total of 1150 give the difference 50.
    noteTotal = Absolute(noteTotal);
    const CNum rows = RowTotal(facts, rowText, currentYear);
    if (!rows.IsValue() || !noteTotal.IsValue() || rows.Compare(noteTotal) == 0)
        return std::string();
    CNum difference;
    rows.Subtract(noteTotal, difference);
    return NoteDifferenceText(Absolute(difference));
}

// Compares the cells marked for reconciliation in a note's tables with the statement rows of that
// note. VisitRub remembers the note before the base class goes on into the heading, so VisitTabell
// knows which note a table belongs to.
class CRepVisitorCheckNotBrRr : public CRepVisitorAllData
{
public:
    CRepVisitorCheckNotBrRr(CCheckList& list, INoteCheckFacts& facts) : m_list(list), m_facts(facts) {}

    void VisitRub(CReportRub& heading) override
    {
        if (heading.GetNoteFlag())
        {
            m_note = &heading.GetNoteDefinition();
            m_headingText = heading.GetHeadingText(1);
        }
        else
            m_note = nullptr;
        // Must come after m_note is set. A heading without the note flag clears it, so tables
        // visited after that are passed over until the next note heading.
        CRepVisitorAllData::VisitRub(heading);
    }

    void VisitTabell(CRepTabell& table) override
    {
        if (!m_note)
            return;
        const std::string unit = m_facts.GetUnitText();
        // The cells are read below, so their calculated values have to be in place first.
        m_facts.CalculateTable(table);
        CNum current(0), previous(0);
        bool hasCurrent = false, hasPrevious = false;
        for (int j = 0; j < table.GetRowCount(); ++j)
            for (int i = 0; i < table.GetColumnCount(); ++i)
            {
                const CRepTabellCell* cell = table.GetCell(i, j);
                if (!cell)
                    continue;
                CNum value;
                value.Parse(cell->value, kNumSepLocale, kNumSepLocale);
                // Several marked cells in a table are added together, and one cell may count for
                // both years. A year without a marked cell is not compared, which differs from a
                // marked cell that shows 0.
                if (cell->noteReconcile == 1)
                {
                    hasCurrent = true;
                    current += value;
                }
                if (cell->previousNoteReconcile == 1)
                {
                    hasPrevious = true;
                    previous += value;
                }
            }
        // The note's totals are whole units of the report.
        current = CNum0(current);
        previous = CNum0(previous);
        const std::string& rows = m_note->GetIdsText();
        std::string message;
        if (hasCurrent)
            if (const std::string d = CompareWithRows(m_facts, rows, current, true); !d.empty())
                message = FormatArgs(LoadResString(check_text::kNoteDifferenceCurrent), m_headingText, d, unit);
        // Differences in both years become one finding: the second sentence is then the shorter
        // "also" form, which leaves out the heading already named.
        if (hasPrevious)
            if (const std::string d = CompareWithRows(m_facts, rows, previous, false); !d.empty())
                message += message.empty()
                               ? FormatArgs(LoadResString(check_text::kNoteDifferencePrevious), m_headingText, d, unit)
                               : FormatArgs(LoadResString(check_text::kNoteDifferenceAlsoPrevious), d, unit);
        if (!message.empty())
            m_list.AddCheck(std::make_unique<CNotCheck>(kCheckWarning, 4, "\t" + LoadResString(check_text::kNoteDifference),
                                                        message, check_text::kAdviceNoteDifference, 9, m_headingText,
                                                        ""));
    }

private:
    CCheckList& m_list;
    INoteCheckFacts& m_facts;
    CRepNotDef* m_note = nullptr;
    std::string m_headingText;
};

// Note kinds the unlinked-note finding leaves out.
bool IsSkippedNote(const std::string& docId, const SNoteCheckSettings& settings)
{
    if (IsOneOf(docId, "S0208"))
        return true;
    if (settings.regime == 3 &&
        IsOneOf(docId, "S0161-S0175-S0176-S0177-S0183-S0200-S0208-S0210-S0211-S0212-S0540-s1280-S3085-S3098-"
                       "S3191-S3192-S3193-S3194-S3195-S3197-S3298-S7001"))
        return true;
    // Regime 0 never counts as having a digital template. Under regime 3 the template version does
    // not matter; under other rules it must be 21 or 33.
    const bool digitalTemplate = settings.regime != 0 && settings.digitalTemplate;
    if (digitalTemplate && (settings.regime == 3 || settings.templateVersion == 21 || settings.templateVersion == 33) &&
        IsOneOf(docId, "RedovisningsprinciperAbstract"))
        return true;
    if (IsOneOf(docId, "_NotRapportOmArsredovisningen"))
        return true;
    // S0310, S0320 and S0340: the accounting-principles, average-staff and
    // pledged-assets notes of the shipped K2 templates, which no statement
    // row points to.
    return (settings.regime == 2 || settings.regime == 0) &&
           IsOneOf(docId,
                   "Redovisningsprinciper-S0310-S0320-S0340-S1091-S0740-s0540-S1770-S1841-S1842-S1843-S1870-S1999-S3098-S3298");
}

// One matching reference is enough. Balance-sheet rows count only if the document holds a balance
// sheet, and the income statement layout decides whether template rows (0 and 2) or function rows
// (1) are accepted.
bool IsLinked(const std::string& rowText, bool hasBalanceSheet, const SNoteCheckSettings& settings,
              const INoteCheckFacts& facts)
{
    const int layout = settings.incomeStatementLayout;
    for (const std::string& reference : RowReferences(rowText))
    {
        const int id = std::atoi(reference.c_str());
        if (hasBalanceSheet && facts.IsBalanceSheetRow(id))
            return true;
        if ((layout == 0 || layout == 2) && facts.IsIncomeStatementRow(id))
            return true;
        if (layout == 1 && id >= kFirstFunctionRowId && id <= kLastFunctionRowId)
            return true;
    }
    return false;
}
} // namespace

// Also used for plain amounts in the finding texts, so that they look the same as the differences.
std::string NoteDifferenceText(const CNum& difference)
{
    return difference.FormatText(3, kNumSepLocale, kNumSepLocale);
}

void CheckNotesAgainstBrRr(CCheckList& list, CReportDoc& document, const SNoteCheckSettings& settings,
                           INoteCheckFacts& facts)
{
    // The comparison of amounts is left out for digital filing, while the search for unlinked
    // notes below runs in both cases.
    if (!settings.digitalFiling)
    {
        CRepVisitorCheckNotBrRr visitor(list, facts);
        visitor.VisitDoc(document);
    }
    // Walked for one answer here: whether the document has a balance sheet, which IsLinked needs.
    CRepVisitorRubrikFinder documents(settings.incomeStatementLayout);
    documents.VisitDoc(document);
    CRepNotMan notes;
    // The document must be set before Renumber, and both steps come before the note headings are
    // fetched.
    notes.SetDocument(&document);
    notes.Renumber();
    for (CReportRub* heading : notes.GetNoteHeadings())
    {
        // A note that names no statement row (the accounting principles,
        // the staff, pledged assets) is not meant to be linked.
        if (RowReferences(heading->GetNoteDefinition().GetIdsText()).empty() ||
            IsSkippedNote(heading->GetDocId(), settings))
            continue;
        if (IsLinked(heading->GetNoteDefinition().GetIdsText(), documents.balanceSheet, settings, facts))
            continue;
        const std::string text = heading->GetHeadingText(1);
        list.AddCheck(std::make_unique<CNotCheck>(kCheckWarning, 5, "\t" + LoadResString(check_text::kNoteUnlinked),
                                                  text, check_text::kAdviceNoteUnlinked, 5, text, ""));
    }
}

namespace
{
// The amount a cell shows, when it shows one.
bool CellAmount(const CRepTabell& table, int i, int j, CNum& amount)
{
    // Blanks are taken out before parsing, so "1 234" is read as 1234. On false `amount` must not
    // be used; a missing cell, an empty text and a text that is no amount all end that way.
    const CRepTabellCell* cell = table.GetCell(i, j);
    if (!cell)
        return false;
    std::string text = cell->value;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return !text.empty() && amount.Parse(text, kNumSepLocale, kNumSepLocale) && amount.IsValue();
}

// Gathers, over all tables of one note, whether an amount is shown and which rows have a dash for
// an amount, and reports when the note has been walked through. The verdict has to wait until
// then, as an amount may stand in the note's last table.
class CRepVisitorNoteAmounts : public CRepVisitorAllData
{
public:
    CRepVisitorNoteAmounts(CCheckList& list, INoteCheckFacts& facts) : m_list(list), m_facts(facts) {}

    void VisitRub(CReportRub& heading) override
    {
        // A heading inside a note, even one with its own note flag, does not start over: its
        // tables count towards the outer note.
        if (!heading.GetNoteFlag() || m_inNote)
        {
            CRepVisitorAllData::VisitRub(heading);
            return;
        }
        m_inNote = true;
        // Both results are reset for each outer note, or amounts of the previous note would hide a
        // gap in this one.
        m_shown = false;
        m_unentered.clear();
        CRepVisitorAllData::VisitRub(heading);
        m_inNote = false;
        Report(heading);
    }

    void VisitTabell(CRepTabell& table) override
    {
        if (!m_inNote)
            return;
        m_facts.CalculateTable(table);
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            bool unentered = false;
            // Column 0 holds the row's label, so amounts are looked for from column 1.
            for (int i = 1; i < table.GetColumnCount(); ++i)
            {
                CNum amount;
                // A zero counts neither as a shown amount nor as a dash. A row with "500" and "-"
                // counts as both: the note shows an amount, and the row is still listed as lacking
                // one.
                if (CellAmount(table, i, j, amount) && amount.GetRaw() != 0)
                    m_shown = true;
                else if (TrimWhite(table.GetCellText(i, j)) == "-")
                    unentered = true;
            }
            const std::string label = TrimWhite(table.GetCellText(0, j));
            // A row without a label cannot be named in the finding and is left out.
            if (unentered && !label.empty())
                m_unentered.push_back("'" + label + "'");
        }
    }

private:
    // Gives at most one finding per note. If the statement rows have an amount in either year and
    // the note shows none, that alone is reported. Otherwise the dashed rows are listed, provided
    // the note or its statement rows have an amount; a note where all is zero gives no finding.
    void Report(CReportRub& heading)
    {
        const std::string& rows = heading.GetNoteDefinition().GetIdsText();
        const CNum current = RowTotal(m_facts, rows, true);
        const CNum previous = RowTotal(m_facts, rows, false);
        const bool currentAmount = current.IsValue() && current.GetRaw() != 0;
        const bool previousAmount = previous.IsValue() && previous.GetRaw() != 0;
        const std::string title = heading.GetHeadingText(1);
        if ((currentAmount || previousAmount) && !m_shown)
        {
            // The current year's amount is quoted when there is one, else that of the previous
            // year.
            const std::string amount = NoteDifferenceText(currentAmount ? current : previous);
            m_list.AddCheck(std::make_unique<CNotCheck>(
                kCheckWarning, 6, "\t" + LoadResString(check_text::kNoteWithoutAmounts),
                FormatArgs(LoadResString(check_text::kNoteWithoutAmountsText), title, amount, m_facts.GetUnitText()),
                check_text::kAdviceNoteWithoutAmounts, 9, title, ""));
            return;
        }
        if ((m_shown || currentAmount || previousAmount) && !m_unentered.empty())
        {
            std::string labels;
            for (const std::string& label : m_unentered)
                labels += (labels.empty() ? "" : ", ") + label;
            m_list.AddCheck(std::make_unique<CNotCheck>(
                kCheckWarning, 7, "\t" + LoadResString(check_text::kNoteRowsWithoutAmounts),
                FormatArgs(LoadResString(check_text::kNoteRowsWithoutAmountsText), title, labels),
                check_text::kAdviceNoteRowsWithoutAmounts, 9, title, ""));
        }
    }

    CCheckList& m_list;
    INoteCheckFacts& m_facts;
    bool m_inNote = false;
    bool m_shown = false;
    std::vector<std::string> m_unentered;
};

// A column heading of more lines ("Balanserat\\nresultat") on one line.
std::string OneLine(std::string text)
{
    // CR LF is tried before the single characters, so that it becomes one blank and not two. The
    // search goes on from the place of the replacement, and as a blank matches none of the breaks,
    // the loop ends.
    for (const char* breakText : {"\\n", "\r\n", "\n", "\r"})
        for (size_t at = text.find(breakText); at != std::string::npos; at = text.find(breakText, at))
            text.replace(at, std::string_view(breakText).size(), " ");
    return TrimWhite(text);
}

// Known by either document id or, failing that, by its Swedish heading, which must match in full
// apart from case.
bool IsEquityChanges(const CReportRub& heading)
{
    const std::string& id = heading.GetDocId();
    return TextEqualsNoCase(id, "S0024") || TextEqualsNoCase(id, "ForandringEgetKapital") ||
           TextEqualsNoCase(TrimWhite(heading.GetSwedishText()), "Förändringar i eget kapital");
}

// Checks each amount column of the equity table by itself: the opening balance plus the changes
// should give the closing balance. Enters names the heading whose tables are meant.
class CRepVisitorEquityChanges : public CRepVisitorWithin
{
public:
    CRepVisitorEquityChanges(CCheckList& list, INoteCheckFacts& facts) : m_list(list), m_facts(facts) {}

    void VisitTabell(CRepTabell& table) override
    {
        // The first and last rows must carry the opening and closing labels, as their positions
        // give them their role in the sum. Testing `last` before the labels leaves out tables with
        // fewer than two rows.
        const int last = table.GetRowCount() - 1;
        if (!Within() || last < 1 || !TextStartsWith(TrimWhite(table.GetCellText(0, 0)), "Belopp vid årets ingång", false) ||
            !TextStartsWith(TrimWhite(table.GetCellText(0, last)), "Belopp vid årets utgång", false))
            return;
        m_facts.CalculateTable(table);
        std::string columns;
        for (int i = 1; i < table.GetColumnCount(); ++i)
        {
            CNum2 sum(0);
            int shown = 0;
            // The closing row is not part of the sum; it is what the sum is compared with.
            for (int j = 0; j < last; ++j)
                if (CNum amount; CellAmount(table, i, j, amount))
                {
                    sum += amount;
                    shown += amount.GetRaw() != 0 ? 1 : 0;
                }
            CNum closing;
            // An empty closing cell is taken as 0, so a column with changes but no closing balance
            // is still compared.
            if (!CellAmount(table, i, last, closing))
                closing = CNum2(0);
            // The closing amount is rounded too, so it counts towards the tolerance when it is not
            // zero.
            shown += closing.GetRaw() != 0 ? 1 : 0;
            const CNum0 wholeSum(sum);
            const CNum0 wholeClosing(closing);
            // Each amount is rounded to whole units on its own, so the rows
            // may miss the closing amount by half a unit for each amount
            // shown: that is rounding, not a change left out.
            const std::int64_t difference = (wholeClosing.GetRaw() - wholeSum.GetRaw()) / CNum::kMillion;
            // With 100 and 50 in the rows and 151 as closing, three amounts are shown and the
            // difference is 1: 2 is not above 3, so the column passes. A closing amount of 152
            // gives 4 against 3 and is reported.
            if (2 * std::llabs(difference) <= shown)
                continue;
            const std::string heading = OneLine(table.GetColumnHeading(i, true));
            // All columns that fail are collected in one text, so a table gives one finding
            // however many of its columns differ.
            columns += FormatArgs(LoadResString(check_text::kEquityColumnText), heading,
                                  NoteDifferenceText(wholeSum), NoteDifferenceText(wholeClosing),
                                  m_facts.GetUnitText());
        }
        if (columns.empty())
            return;
        m_list.AddCheck(std::make_unique<CNotCheck>(kCheckError, 8,
                                                    "\t" + LoadResString(check_text::kEquityNotReconciled),
                                                    TrimWhite(columns), check_text::kAdviceEquityNotReconciled, 9,
                                                    "Förändringar i eget kapital", ""));
    }

private:
    CCheckList& m_list;
    INoteCheckFacts& m_facts;
    bool Enters(const CReportRub& heading) const override { return IsEquityChanges(heading); }
};
} // namespace

void CheckNoteAmountsShown(CCheckList& list, CReportDoc& document, INoteCheckFacts& facts)
{
    CRepVisitorNoteAmounts visitor(list, facts);
    visitor.VisitDoc(document);
}

void CheckEquityChangesReconcile(CCheckList& list, CReportDoc& document, INoteCheckFacts& facts)
{
    CRepVisitorEquityChanges visitor(list, facts);
    visitor.VisitDoc(document);
}

// Runs the equity check into a list of its own, so the findings reach `texts` without entering the
// caller's check list.
void AddEquityFindingTexts(SStatementFindingTexts& texts, CReportDoc& document, INoteCheckFacts& facts)
{
    CCheckList list;
    CheckEquityChangesReconcile(list, document, facts);
    // A list entry may be the first of a chain, so the followers are walked through GetNext;
    // headers are left out.
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* check = list.GetAt(i); check; check = check->GetNext())
        {
            if (!check->IsHeader())
                texts.Add(*check);
        }
}

// ---- the closing's templates ------------------------------------------------------------------

CTemplateNoteFacts::CTemplateNoteFacts(const CBrRrTreeNodePtrList& balanceSheet,
                                       const CBrRrTreeNodePtrList& incomeStatement, int incomeStatementLayout,
                                       CArFieldMan* fields, const std::vector<SFunctionRowAmounts>& functionRows)
    : m_balanceSheet(std::make_unique<CBrRrTreeNodePtrList>()),
      m_incomeStatement(std::make_unique<CBrRrTreeNodePtrList>()), m_fields(fields)
{
    // The order matters: the lists are filled, their row amounts calculated, and only then does
    // AddTemplateRows store the amounts for lookup.
    m_balanceSheet->CopyFrom(balanceSheet);
    m_incomeStatement->CopyFrom(incomeStatement);
    if (!m_balanceSheet->IsEmpty())
        m_balanceSheet->CalculateRowAmounts(6);
    if (!m_incomeStatement->IsEmpty())
        m_incomeStatement->CalculateRowAmounts(7);
    AddTemplateRows(*m_balanceSheet);
    // The same layout split as in IsLinked: template rows for layouts 0 and 2, function rows for
    // layout 1. Balance-sheet rows are stored for any layout.
    if (incomeStatementLayout == 0 || incomeStatementLayout == 2)
        AddTemplateRows(*m_incomeStatement);
    if (incomeStatementLayout == 1)
        for (const SFunctionRowAmounts& row : functionRows)
        {
            // Stored twice, so that a note may refer to the row as "2000000005" or as
            // "@2000000005".
            m_functionRows[std::to_string(static_cast<unsigned>(row.id))] = row;
            m_functionRows["@" + std::to_string(static_cast<unsigned>(row.id))] = row;
        }
}

// Defined where CBrRrTreeNodePtrList is a complete type, which std::unique_ptr needs in order to
// delete the lists.
CTemplateNoteFacts::~CTemplateNoteFacts() = default;

void CTemplateNoteFacts::AddTemplateRows(const CBrRrTreeNodePtrList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        // Ids 0 and -1 and the root row 115 do not become lookup keys, so a reference to one of
        // them finds no template amount.
        if (!row || row->m_id == 0 || row->m_id == -1 || (row->m_id == 115 && row->m_kind == kNodeRoot))
            continue;
        // An id stored before is overwritten, so if both templates had the same id, the income
        // statement, added last, would win.
        m_rows[std::to_string(static_cast<unsigned>(row->m_id))] = SRow{row->m_current, row->m_previous};
    }
}

// Template rows are looked up before function rows. False leaves `amount` unchanged, and RowTotal
// then skips the reference.
bool CTemplateNoteFacts::GetRowAmount(const std::string& rowReference, bool currentYear, CNum& amount) const
{
    if (const auto it = m_rows.find(rowReference); it != m_rows.end())
    {
        amount = currentYear ? it->second.current : it->second.previous;
        return true;
    }
    if (const auto it = m_functionRows.find(rowReference); it != m_functionRows.end())
    {
        // Function rows hold their amounts as text, not yet in the report's unit: they are parsed,
        // scaled and made positive here, whereas template amounts are returned with their sign.
        CNum2 value;
        value.Parse(currentYear ? it->second.current : it->second.previous, kNumSepLocale, kNumSepLocale);
        amount = Absolute(ScaleAmountToReportUnit(value));
        return true;
    }
    return false;
}

namespace
{
// Rows after the end node do not count as part of the statement. The id is compared before the end
// test, so the end node's own id is still found.
bool HasRowUpToTheEnd(const CBrRrTreeNodePtrList& list, int id)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        if (row->m_id == id)
            return true;
        if (row->m_kind == kNodeEnd)
            break;
    }
    return false;
}
} // namespace

bool CTemplateNoteFacts::IsBalanceSheetRow(int id) const
{
    return HasRowUpToTheEnd(*m_balanceSheet, id);
}

// Does not look at the layout; IsLinked asks this only for layouts 0 and 2.
bool CTemplateNoteFacts::IsIncomeStatementRow(int id) const
{
    return HasRowUpToTheEnd(*m_incomeStatement, id);
}

void CTemplateNoteFacts::CalculateTable(CRepTabell& table)
{
    // Without fields the table keeps the cell values it already has, and the checks read those.
    if (m_fields)
        CalculateValues(table, *m_fields, true);
}

std::string CTemplateNoteFacts::GetUnitText() const
{
    return GetAmountUnitText(false);
}
