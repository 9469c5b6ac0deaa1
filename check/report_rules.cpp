/*
 * Checks the report's texts and tables and adds warnings to the check list. In the document rules
 * a visitor walks the data document and gathers what it meets, and the Check function then decides
 * from the result whether to warn. The translation check instead adds its findings during the
 * walk, and the statement template checks read plain rows and texts without a visitor. A null
 * document or a report outside a rule's conditions adds nothing.
 */
#include "check/report_rules.h"

#include <algorithm>
#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "print/rtf/markup_rtf.h"
#include "report/model/rep_visitor.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/num.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
bool Contains(const std::string& text, const std::string& part)
{
    return FindNoCase(text, part) != std::string::npos;
}

// "#Bild…#,…": longer than 6 characters, its part before the first comma
// begins and ends with "#" and holds no other "#".
bool IsPictureReference(const std::string& text)
{
    if (text.size() <= 6 || text.compare(0, 5, "#Bild") != 0)
        return false;
    // For "#Bild1#,40" the head is "#Bild1#": the next "#" after the first is at 6, the last
    // position, so it matches. "#Bild1#a#,40" does not, as that "#" comes before the end.
    const std::string head = text.substr(0, text.find(','));
    return head.size() >= 2 && head.back() == '#' && head.find('#', 1) == head.size() - 1;
}

// Whether the pledged-assets note holds a pledge: a cell other than the row
// text that holds an amount other than zero, on a row that is not the
// contingent liabilities.
class CPledgeFinder : public CRepVisitorWithin
{
public:
    void VisitTabell(CRepTabell& table) override
    {
        if (!Within())
            return;
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            const std::string row = table.GetCellText(0, j);
            // The row text decides for the whole row: a row such as "Eventualförpliktelser" adds
            // no pledge, whatever its amounts are.
            if (Contains(row, "eventual") || Contains(row, "ansvarsförbindelse"))
                continue;
            // Column 0 is the row text. The cell's value and its text are both tried, as an amount
            // in either one is enough.
            for (int i = 1; i < table.GetColumnCount(); ++i)
                if (IsNonZeroAmount(table.GetCellValue(i, j)) || IsNonZeroAmount(table.GetCellText(i, j)))
                    pledged = true;
        }
    }
    bool pledged = false;
    std::string noteId; // the note's document id, empty when the report has none

private:
    bool Enters(const CReportRub& heading) const override { return IsPledgeNote(heading); }
    void Entered(CReportRub& heading) override { noteId = heading.GetDocId(); }
    static bool IsPledgeNote(const CReportRub& heading)
    {
        // The note is known by either form of id or by its heading, so a note with a changed
        // heading is still found by its id.
        const std::string& id = heading.GetDocId();
        return TextEqualsNoCase(id, "S0340") || FindNoCase(id, "StalldaSakerheter") != std::string::npos ||
               Contains(heading.GetName(), "Ställda säkerheter");
    }
    static bool IsNonZeroAmount(std::string text)
    {
        // Grouping blanks are removed before parsing, so "1 250" is read as 1250. Empty text, text
        // that is not a number and 0 all count as no amount.
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        CNum number;
        return !text.empty() && number.Parse(text, kNumSepLocale, kNumSepLocale) && number.IsValue() &&
               number.ToDouble() != 0.0;
    }
};
} // namespace

// ---- the report's documents ---------------------------------------------------------------

bool CRepVisitorFindString::Matches(const std::string& text) const
{
    // The exclusion works on the whole text: with "taxering" and "taxeringsvärde", a text that
    // holds both words is no match, even if the first also stands alone.
    return Contains(text, m_word) && (m_exclusion.empty() || !Contains(text, m_exclusion));
}

void CRepVisitorFindString::Record()
{
    if (!m_current)
        return;
    m_found.push_back(m_current->GetHeadingText(1));
    // Clearing the heading keeps further matches in its texts and tables from listing it again,
    // until VisitRub sets the next one.
    m_current = nullptr;
}

void CRepVisitorFindString::VisitRub(CReportRub& heading)
{
    // Set before the base walk, so that matches met during it are recorded under this heading. A
    // heading with the skipped id returns before that walk, so its contents are not searched
    // through it.
    m_current = &heading;
    if (!m_skipDocId.empty() && TextEqualsNoCase(heading.GetDocId(), m_skipDocId))
        return;
    CRepVisitorAllData::VisitRub(heading);
}

void CRepVisitorFindString::VisitTabell(CRepTabell& table)
{
    for (int c = 0; c < table.GetColumnCount(); ++c)
        if (Matches(table.GetColumnHeading(c, true)))
        {
            Record();
            return;
        }
    for (int r = 0; r < table.GetRowCount(); ++r)
        for (int c = 0; c < table.GetColumnCount(); ++c)
            if (Matches(table.GetCellText(c, r)) || Matches(table.GetCellTextEnglish(c, r)))
            {
                Record();
                return;
            }
}

void CRepVisitorFindString::VisitText(CRepText& text)
{
    if (Matches(text.GetSwedishText()))
        Record();
}

void CHasResultatdispostionVisitor::VisitRub(CReportRub& heading)
{
    const std::string& id = heading.GetDocId();
    if (id == "UtdelningBeslutadExtraBolagsstammaAbstract" || id == "ForslagDispositionAbstract" ||
        id == "SpecifikationForslagUtdelningAktieslagTuple" || id == "StyrelsensYttrandeVinstutdelning")
        found = true;
    CRepVisitorAllData::VisitRub(heading);
}

void CheckTaxeringText(CCheckList& list, CReportDoc* dataDoc, bool fiscalYearEndFrom20130131)
{
    if (!dataDoc || !fiscalYearEndFrom20130131)
        return;
    CRepVisitorFindString finder("taxering");
    finder.m_skipDocId = "S1370";
    finder.m_exclusion = "taxeringsvärde";
    finder.VisitDoc(*dataDoc);
    for (const std::string& text : finder.m_found)
        list.AddCheck(std::make_unique<CARTaxeringCheck>(kCheckWarning, 50, "\t" + LoadResString(check_text::kTaxeringText),
                                                         text, check_text::kAdviceTaxeringText, 32, text));
}

void CheckResultDispositionInLiquidation(CCheckList& list, CReportDoc* dataDoc, int regime, bool digitalTemplate,
                                         bool hasLiquidator)
{
    if (regime == 0 || !digitalTemplate || !hasLiquidator || !dataDoc)
        return;
    CHasResultatdispostionVisitor visitor;
    visitor.VisitDoc(*dataDoc);
    if (!visitor.found)
        return;
    list.AddCheck(std::make_unique<CDigitalARCheck>(
        kCheckWarning, 89, "\t" + LoadResString(check_text::kDispositionInLiquidation),
        LoadResString(check_text::kDispositionInLiquidationText),
        regime == 3 ? check_text::kAdviceDispositionK3 : check_text::kAdviceDisposition, 68,
        "Resultatdisposition_Forvaltningsberattelse"));
}

namespace
{
// The business texts of the report, and whether any says more than the seat.
class CBusinessTextFinder : public CRepVisitorWithin
{
public:
    void VisitText(CRepText& text) override
    {
        if (!Within())
            return;
        // The seat's sentence is left out: what remains must describe the business.
        std::string rest = markup::StripMarkup(text.GetSwedishText());
        // Markup is stripped first because the sentence is matched literally, the field name
        // between "#" included. The loop removes each occurrence. A text of this sentence and
        // blanks leaves nothing, so described stays false; "Bolaget har sitt säte i #Styrelsens
        // säte#. Bolaget säljer böcker." leaves the second sentence and sets it.
        static const std::string kSeat = "Bolaget har sitt säte i #Styrelsens säte#.";
        for (size_t at = rest.find(kSeat); at != std::string::npos; at = rest.find(kSeat))
            rest.erase(at, kSeat.size());
        if (!TrimWhite(rest).empty())
            described = true;
    }
    bool found = false;
    bool described = false;
    std::string documentId;

private:
    bool Enters(const CReportRub& heading) const override { return IsBusinessDocument(heading.GetDocId()); }
    void Entered(CReportRub& heading) override
    {
        found = true;
        if (documentId.empty())
            documentId = heading.GetDocId();
    }
    static bool IsBusinessDocument(const std::string& id)
    {
        return TextEqualsNoCase(id, "S0021") || TextEqualsNoCase(id, "AllmantVerksamheten") ||
               TextEqualsNoCase(id, "VerksamhetenArtInriktning");
    }
};
} // namespace

void CheckBusinessDescription(CCheckList& list, CReportDoc* dataDoc)
{
    if (!dataDoc)
        return;
    CBusinessTextFinder finder;
    finder.VisitDoc(*dataDoc);
    // A report without a business heading gives no warning here; one whose business texts hold no
    // more than the seat does. One described text among several headings is enough to stop it.
    if (!finder.found || finder.described)
        return;
    list.AddCheck(std::make_unique<CDigitalARCheck>(kCheckWarning, 95,
                                                    "\t" + LoadResString(check_text::kBusinessNotDescribed),
                                                    LoadResString(check_text::kBusinessNotDescribedText),
                                                    check_text::kAdviceBusinessNotDescribed, 68, finder.documentId));
}

namespace
{
// The first heading whose text cites the K3 rule.
class CK3CitationFinder : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        // The outer heading is put back afterwards, so a text that the walk meets after a
        // sub-heading is credited to its own heading.
        CReportRub* outer = m_heading;
        m_heading = &heading;
        CRepVisitorAllData::VisitRub(heading);
        m_heading = outer;
    }
    void VisitText(CRepText& text) override
    {
        if (!citing && m_heading && text.GetSwedishText().find("BFNAR 2012:1") != std::string::npos)
            citing = m_heading;
    }
    // Points into the walked document, so it may be used only while that document lives.
    CReportRub* citing = nullptr;

private:
    CReportRub* m_heading = nullptr;
};
} // namespace

void CheckK3CitedForItsYears(CCheckList& list, CReportDoc* dataDoc, const CPDateEx& fiscalYearEnd)
{
    // A year ending on 2013-12-31 itself gives a difference of 0 and ends here without a warning,
    // as do an empty and an invalid date.
    if (!dataDoc || fiscalYearEnd.IsEmpty() || !fiscalYearEnd.IsValid() ||
        CPDate::DaysBetween(fiscalYearEnd, CPDateEx(2013, 12, 31)) >= 0)
        return;
    CK3CitationFinder finder;
    finder.VisitDoc(*dataDoc);
    if (!finder.citing)
        return;
    const std::string title = finder.citing->GetSwedishText();
    list.AddCheck(std::make_unique<CDigitalARCheck>(
        kCheckWarning, 95, "\t" + LoadResString(check_text::kK3BeforeItsYears),
        FormatArgs(LoadResString(check_text::kK3BeforeItsYearsText), title, fiscalYearEnd.ToText(2, '-')),
        check_text::kAdviceK3BeforeItsYears, 68, finder.citing->GetDocId()));
}

bool IsCreditInstitutionLoanAccount(int number)
{
    return (number >= 2330 && number <= 2359) || (number >= 2410 && number <= 2419) ||
           (number >= 2480 && number <= 2489);
}

void CheckPledgesForBankLoans(CCheckList& list, CReportDoc* dataDoc, const std::vector<int>& loanAccounts)
{
    if (!dataDoc || loanAccounts.empty())
        return;
    CPledgeFinder finder;
    finder.VisitDoc(*dataDoc);
    // A single non-zero pledge is enough to silence the warning; the amounts are not compared with
    // the loans.
    if (finder.pledged)
        return;
    std::string accounts;
    for (int number : loanAccounts)
        accounts += (accounts.empty() ? "" : ", ") + std::to_string(number);
    list.AddCheck(std::make_unique<CDigitalARCheck>(
        kCheckWarning, 94, "\t" + LoadResString(check_text::kPledgesForBankLoans),
        FormatArgs(LoadResString(check_text::kPledgesForBankLoansText).c_str(), accounts),
        check_text::kAdvicePledgesForBankLoans, 68, finder.noteId.empty() ? "NotStalldaSakerheter" : finder.noteId));
}

// ---- translations --------------------------------------------------------------------------

bool IsNumberText(const std::string& text)
{
    if (text.empty())
        return false;
    CNum number;
    if (number.Parse(text, kNumSepLocale, kNumSepLocale) && number.IsValue())
        return true;
    // A second try takes "-" as the first separator, so a text that reads as a number only that
    // way needs no translation either.
    CNum dashed;
    return dashed.Parse(text, U'-', kNumSepLocale) && dashed.IsValue();
}

bool FindMissingTranslation(const std::string& swedish, const std::string& english, std::string& text,
                            int& swedishMissingEnglish)
{
    // True means that nothing is missing: both sides hold text, both are blank, or the Swedish
    // side alone holds a number, such as "2012". False puts the side that exists in text, and the
    // flag tells which language is missing: 1 for English, 0 for Swedish.
    const std::string sv = TrimWhite(swedish);
    const std::string en = TrimWhite(english);
    text.clear();
    swedishMissingEnglish = 0;
    if (!sv.empty() && en.empty() && !IsNumberText(sv))
    {
        text = sv;
        swedishMissingEnglish = 1;
        return false;
    }
    if (sv.empty() && !en.empty())
    {
        text = en;
        return false;
    }
    return true;
}

std::string CRepVisitorCheckTranslation::GetCurrentHeadingText() const
{
    return m_heading ? m_heading->GetHeadingText(1) : std::string();
}

void CRepVisitorCheckTranslation::AddMissingTranslation(const std::string& text, int swedishMissingEnglish)
{
    if (IsPictureReference(text) || TextEqualsNoCase(text, "#Företagslogotyp#"))
        return;
    std::string shown = text;
    if (shown.size() > 70)
    {
        // Cut on a character boundary.
        size_t cut = 70;
        // A byte of the form 10xxxxxx continues a UTF-8 character. If "ö" fills bytes 69 and 70,
        // shown[70] is such a byte, cut steps back to 69 and the whole letter is dropped instead
        // of half of it.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown = FormatArgs("%s...", shown.substr(0, cut));
    }
    m_list.AddCheck(std::make_unique<CARTranslationCheck>(
        kCheckWarning, swedishMissingEnglish ? 53 : 54, "\t" + LoadResString(check_text::kNotTranslated),
        FormatArgs("'%s'.", shown), check_text::kAdviceNotTranslated, 34, GetCurrentHeadingText()));
}

void CRepVisitorCheckTranslation::VisitRub(CReportRub& heading)
{
    // Keeps the heading for findings made below it and restores the outer one, so later texts of
    // the outer heading are not filed under the sub-heading.
    CReportRub* outer = m_heading;
    m_heading = &heading;
    std::string missing;
    int flag = 0;
    if (!FindMissingTranslation(heading.GetSwedishText(), heading.GetEnglishText(), missing, flag))
        AddMissingTranslation(missing, flag);
    CRepVisitorAllData::VisitRub(heading);
    m_heading = outer;
}

void CRepVisitorCheckTranslation::VisitTabell(CRepTabell& table)
{
    std::string missing;
    int flag = 0;
    for (int c = 0; c < table.GetColumnCount(); ++c)
        if (!FindMissingTranslation(table.GetColumnHeading(c, true), table.GetColumnHeading(c, false), missing, flag))
            AddMissingTranslation(missing, flag);
    for (int r = 0; r < table.GetRowCount(); ++r)
        for (int c = 0; c < table.GetColumnCount(); ++c)
        {
            const int type = table.GetColumnType(c);
            // A cell is compared only in a text or number-text column and only when it exists;
            // plain numbers in such columns are let through by IsNumberText.
            if ((type != RepType::kText && type != RepType::kNumberText) || !table.GetCell(c, r))
                continue;
            if (!FindMissingTranslation(table.GetCellText(c, r), table.GetCellTextEnglish(c, r), missing, flag))
                AddMissingTranslation(missing, flag);
        }
}

void CRepVisitorCheckTranslation::VisitText(CRepText& text)
{
    std::string missing;
    int flag = 0;
    // The comparison uses the raw text, markup included. Markup is removed only for the message,
    // before AddMissingTranslation shortens it, so that no tag is cut in half.
    if (!FindMissingTranslation(text.GetSwedishText(), text.GetEnglishText(), missing, flag))
        AddMissingTranslation(markup::StripMarkup(missing), flag);
}

void RunTranslationCheck(CCheckList& list, CReportDoc* dataDoc)
{
    if (!dataDoc)
        return;
    CRepVisitorCheckTranslation visitor(list);
    visitor.VisitDoc(*dataDoc);
}

bool CheckBrRrTemplateTranslation(CCheckList& list, const CBrRrTreeNodePtrList& rows, bool balanceSheet)
{
    struct SSide
    {
        int count = 0;
        std::string text;
        // The list is capped while the count goes on. Twelve rows give nine names, then " m.fl."
        // for the tenth and nothing for the last two, and report adds " (totalt 12 st)".
        void Add(const std::string& piece)
        {
            ++count;
            if (count == 1)
                text = piece;
            else if (count <= 9)
                text += ", " + piece;
            else if (count == 10)
                text += " m.fl.";
        }
    } swedishOnly, englishOnly;
    for (int i = 0; i < rows.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *rows.Row(i);
        if (row.m_kind == kNodeEnd)
            break;
        if ((row.m_kind != kNodeRoot && row.m_kind != kNodeFolder && row.m_kind != kNodeSum) || row.m_noContent)
            continue;
        const std::string sv = TrimWhite(row.m_text);
        const std::string en = TrimWhite(row.m_english);
        if (!sv.empty() && en.empty())
            swedishOnly.Add(sv);
        else if (sv.empty() && !en.empty())
            englishOnly.Add(en);
    }
    const auto report = [&](const SSide& side, int singular, int plural, int code) {
        if (side.count == 0)
            return;
        std::string text = side.text;
        // The limit follows Add: from ten rows on the list is cut, so the total is given. The two
        // must change together.
        if (side.count > 9)
            text += FormatArgs(" (totalt %d st)", side.count);
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, code,
                                                   "\t" + LoadResString(side.count == 1 ? singular : plural), text,
                                                   check_text::kAdviceTemplateTranslation, 33, -1));
    };
    // Codes 51 and 52 belong to the balance sheet; otherwise 55 and 56 are used, which the
    // function and abbreviated checks below share.
    report(swedishOnly, check_text::kTemplateSwedishOnly, check_text::kTemplateSwedishOnlyMany, balanceSheet ? 51 : 55);
    report(englishOnly, check_text::kTemplateEnglishOnly, check_text::kTemplateEnglishOnlyMany, balanceSheet ? 52 : 56);
    return true;
}

bool CheckFunctionalRRTranslation(CCheckList& list, const std::vector<std::string>& rowTexts)
{
    for (const std::string& text : rowTexts)
    {
        // "Nettoomsättning^^Net sales" splits into both languages. Without "^^" the whole text is
        // Swedish and the English is empty, which gives a warning; a row with English only gives
        // none.
        const size_t split = text.find("^^");
        const std::string sv = text.substr(0, split);
        const std::string en = split == std::string::npos ? std::string() : text.substr(split + 2);
        if (!sv.empty() && en.empty())
            list.AddCheck(std::make_unique<CFuncRRCheck>(
                kCheckWarning, 55, "\t" + FormatArgs(LoadResString(check_text::kFunctionRowNotTranslated), sv), "",
                check_text::kAdviceFunctionTranslation, 33, -1));
    }
    return true;
}

bool CheckAbbreviatedRRTexts(CCheckList& list, const std::string& swedish, const std::string& english)
{
    // The text must hold a non-empty first part, a tab and a non-empty second part. With | for the
    // tab, "A|B" and "A|B|C" are complete, while "A", "|B", "A|" and "A||C" are not.
    const auto incomplete = [](const std::string& text) {
        const size_t tab = text.find('\t');
        return tab == std::string::npos || tab == 0 || tab + 1 >= text.size() ||
               text.substr(tab + 1, text.find('\t', tab + 1) - tab - 1).empty();
    };
    if (incomplete(swedish))
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 56, "\t" + LoadResString(check_text::kAbbreviatedSwedish),
                                                   "", check_text::kAdviceAbbreviatedTranslation, 33, -1));
    // As in the template check, 55 marks a lacking English text and 56 a lacking Swedish one; both
    // can be added in one run.
    if (incomplete(english))
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 55, "\t" + LoadResString(check_text::kAbbreviatedEnglish),
                                                   "", check_text::kAdviceAbbreviatedTranslation, 33, -1));
    return true;
}
