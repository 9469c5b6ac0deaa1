/*
 * Runs the rules that read the annual report's texts and tables against small reports built in
 * memory. A test puts headings into a CReportDoc, calls one rule with a CCheckList and compares
 * the findings' texts, codes or count. The translation rules for the statement templates work on a
 * template file written to a temporary folder and on plain strings instead. Several tests go
 * through a table of cases, with a new document and list for each row so that findings do not
 * carry over.
 */
#include "check/report_rules.h"

#include <gtest/gtest.h>

#include "check/check.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/template_loading.h"
#include "tests/report/report_test_support.h"
#include "tests/report/templates/template_test_support.h"

namespace
{
// Builds a level-1 heading whose name is also its Swedish text, with no English one, which the
// translation test relies on. Without a text the heading gets no alternative at all, and an
// English text passed without a Swedish one is ignored.
std::unique_ptr<CReportRub> Document(const char* name, const char* docId = "", const char* text = nullptr,
                                     const char* english = nullptr)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->SetSwedishText(name);
    heading->m_level = 1;
    heading->m_docId = docId;
    if (text)
    {
        auto alt = std::make_unique<CReportAlt>("Alt");
        auto body = std::make_unique<CRepText>();
        body->SetSwedishText(text);
        if (english)
            body->SetEnglishText(english);
        alt->AddText(std::move(body));
        heading->SetActiveAlt(std::move(alt));
    }
    return heading;
}

// Flattens the list, chain by chain, into one vector, so its size counts findings while GetSize
// counts chains.
std::vector<std::string> Texts(const CCheckList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts.push_back(f->GetText());
    return texts;
}
} // namespace

TEST(ReportRules, TheStandardDocumentsOfTheReport)
{
    CReportTestScope scope;
    CReportDoc doc("d");
    doc.AppendHeading(Document("Balansräkning"));
    doc.AppendHeading(Document("Resultaträkning"));
    auto deep = Document("Fastställelseintyg");
    // The name is that of a standard document and Document gave it level 1, so the level set here
    // is the only thing that keeps the finder from accepting it.
    deep->m_level = 2;
    doc.GetHeading(0)->AddSubHeading(std::move(deep));
    // The argument is the layout of the income statement. The flags are filled in by VisitDoc and
    // mean nothing before it has run.
    CRepVisitorRubrikFinder byFunction(1);
    byFunction.VisitDoc(doc);
    EXPECT_TRUE(byFunction.balanceSheet);
    EXPECT_TRUE(byFunction.functionDivided) << "with layout 1 'Resultaträkning' is the statement by function";
    EXPECT_FALSE(byFunction.incomeStatement);
    EXPECT_FALSE(byFunction.adoptionCertificate) << "a level-2 heading is no document";
    // Either form of the statement counts: incomeStatement is false here, and the one by function
    // is enough.
    EXPECT_TRUE(byFunction.HasIncomeStatement());
}

TEST(ReportRules, TaxationWordsAndTheLiquidation)
{
    CReportTestScope scope;
    CReportDoc doc("d");
    // Of the four headings only this one is reported. The second has the longer word
    // Taxeringsvärde, the third holds the bare word but has an id that is passed over, and the
    // fourth has no text.
    doc.AppendHeading(Document("Förvaltningsberättelse", "", "Inför Taxering 2014."));
    doc.AppendHeading(Document("Fastighet", "", "Taxeringsvärde 1 000 000 kr."));
    doc.AppendHeading(Document("Hoppas över", "S1370", "taxering"));
    doc.AppendHeading(Document("Förslag", "ForslagDispositionAbstract"));
    CCheckList list;
    CheckTaxeringText(list, &doc, true);
    // The finding names the heading, not the sentence that holds the word. The capital T in the
    // text does not hide it.
    EXPECT_EQ(Texts(list), std::vector<std::string>{"Förvaltningsberättelse"});
    CCheckList before2013;
    CheckTaxeringText(before2013, &doc, false);
    EXPECT_EQ(before2013.GetSize(), 0);

    CCheckList liquidation;
    // The document with the id ForslagDispositionAbstract gives the finding although it has no
    // text. The second call differs only in its last argument, and that alone silences the rule.
    CheckResultDispositionInLiquidation(liquidation, &doc, 2, true, true);
    ASSERT_EQ(liquidation.GetSize(), 1);
    EXPECT_EQ(liquidation.GetAt(0)->GetAdviceTextId(), 32153);
    CCheckList noLiquidator;
    CheckResultDispositionInLiquidation(noLiquidator, &doc, 2, true, false);
    EXPECT_EQ(noLiquidator.GetSize(), 0);
}

TEST(ReportRules, TextsInOneLanguageOnly)
{
    std::string text;
    // Starts at a value the function does not use for either language, so that 1 and 0 below are
    // known to have been written by it.
    int flag = -1;
    // True means that nothing is missing.
    EXPECT_TRUE(FindMissingTranslation("2024", "", text, flag)) << "a number needs no translation";
    EXPECT_TRUE(FindMissingTranslation("2024-06", "", text, flag)) << "nor a year and month";
    // A blank counts as no translation, and a year among words does not exempt the text. The flag
    // becomes 1 when the Swedish text stands alone and 0 when the English one does.
    EXPECT_FALSE(FindMissingTranslation("Året 2024", " ", text, flag));
    EXPECT_EQ(text, "Året 2024");
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(FindMissingTranslation("", "Only English", text, flag));
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(FindMissingTranslation("", "", text, flag));

    CReportTestScope scope;
    CReportDoc doc("d");
    // Gives two findings, one for the heading and one for its text, where the @n marks are taken
    // away before the text is quoted.
    doc.AppendHeading(Document("Förvaltningsberättelse", "", "@nVerksamheten bedrivs i Lund.@n"));
    // A heading made of a #...# name is not reported, and neither is the next one, which has more
    // after the closing sign.
    doc.AppendHeading(Document("#Företagslogotyp#"));
    // The 71 letters are one more than a finding quotes: it shows 70 and then three dots.
    doc.AppendHeading(Document("#Bild1#,bredd", "", std::string(71, 'x').c_str(), nullptr));
    CCheckList list;
    RunTranslationCheck(list, &doc);
    const std::vector<std::string> texts = Texts(list);
    ASSERT_EQ(texts.size(), 3u) << "every missing text in one chain";
    EXPECT_EQ(texts[0], "'Förvaltningsberättelse'.");
    EXPECT_EQ(texts[1], "'Verksamheten bedrivs i Lund.'.");
    EXPECT_EQ(texts[2], "'" + std::string(70, 'x') + "...'.");
}

TEST(ReportRules, TemplateAndStatementTranslations)
{
    using namespace tpl_test;
    StateGuard guard;
    TempFolder folder;
    std::string rows = "#VERSION 1\r\n";
    // Writes ten rows, R0 to R9 with the ids 10 to 19, and gives none of them an English text.
    for (int i = 0; i < 10; ++i)
        rows += "#RUBRIK R" + std::to_string(i) + "\r\n#ID " + std::to_string(10 + i) + "\r\n#NIVÅ 0\r\n#SLUT\r\n";
    WriteBytes(folder / "br.mal", rows + "#FILSLUT\r\n");
    // The rule below reads the shared balance sheet template, so the file must be loaded into it
    // first.
    ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
    CCheckList list;
    CheckBrRrTemplateTranslation(list, BrRr().balanceSheet, true);
    ASSERT_EQ(list.GetSize(), 1);
    // Nine names are written out. The tenth, R9, is covered only by the total.
    EXPECT_EQ(list.GetAt(0)->GetText(), "R0, R1, R2, R3, R4, R5, R6, R7, R8 m.fl. (totalt 10 st)");
    EXPECT_EQ(list.GetAt(0)->GetReferenceField(1),
              "Det finns svenska texter som saknar engelsk översättning i Balans-/Resultaträkningsmallen:");
    EXPECT_EQ(list.GetAt(0)->GetCheckCode(), 51);

    // ^^ parts the Swedish text from the English. The first row has both and the third only
    // English, so just the second is reported.
    CheckFunctionalRRTranslation(list, {"Nettoomsättning^^Net sales", "Kostnad sålda varor", "^^Only English"});
    // The Swedish side holds two texts parted by a tab and the English side one, which gives a
    // finding.
    CheckAbbreviatedRRTexts(list, "Bruttovinst\tBruttoförlust", "Gross profit");
    // The list is the one used above. All three findings hang on entry 0 although their codes
    // differ, so walking that single chain reaches them.
    std::vector<int> codes;
    for (const CCheck* f = list.GetAt(0); f; f = f->GetNext())
        codes.push_back(f->GetCheckCode());
    EXPECT_EQ(codes, (std::vector<int>{51, 55, 55})) << "one function row and the English abbreviated texts";
}

namespace
{
// The pledged-assets note as the paper K2 report holds it: pledges on two
// rows, the contingent liabilities on the third; the cells show "-" until
// an amount is typed in.
std::unique_ptr<CReportRub> PledgeNote(const char* pledge, const char* contingent)
{
    // The columns are the label, this year and the previous year. The two arguments land in the
    // this-year column, on the first and third rows; everything else is a dash.
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 0, "");
    table->AddColumn("#Räkår#", RepType::kAmount, 0, "");
    table->AddColumn("#FgRäkår#", RepType::kAmount, 0, "");
    const char* rows[][2] = {{"Företagsinteckningar", pledge}, {"Fastighetsinteckningar", "-"},
                             {"Eventualförpliktelser", contingent}};
    for (int j = 0; j < 3; ++j)
    {
        table->AddRow();
        // SetCellText takes the column before the row.
        table->SetCellText(0, j, rows[j][0]);
        table->SetCellText(1, j, rows[j][1]);
        table->SetCellText(2, j, "-");
    }
    auto note = Document("Ställda säkerheter och eventualförpliktelser", "S0340");
    // The note is placed under the Noter heading, so the level 1 from Document is changed to 2.
    note->m_level = 2;
    auto alt = std::make_unique<CReportAlt>("Ställda säkerheter och eventualförpliktelser");
    alt->AddTable(std::move(table));
    note->SetActiveAlt(std::move(alt));
    return note;
}
} // namespace

TEST(ReportRules, ABankLoanWithoutPledgesIsAWarning)
{
    CReportTestScope scope;
    EXPECT_TRUE(IsCreditInstitutionLoanAccount(2350));
    EXPECT_TRUE(IsCreditInstitutionLoanAccount(2330));
    // 2393 starts with 23 like the two bank loans above, so the first two digits do not settle the
    // matter.
    EXPECT_FALSE(IsCreditInstitutionLoanAccount(2393)) << "a loan from a shareholder is not a bank's";
    EXPECT_FALSE(IsCreditInstitutionLoanAccount(2440));
    // Short-term bank debts: a loan, the part of a long-term loan due within
    // the year, the overdraft; not the short-term debts beside them.
    for (int bank : {2410, 2417, 2480})
        EXPECT_TRUE(IsCreditInstitutionLoanAccount(bank)) << bank;
    for (int other : {2400, 2420, 2490})
        EXPECT_FALSE(IsCreditInstitutionLoanAccount(other)) << other;

    // Pledge and contingent are typed cell texts, not numbers, so the rows also cover how the rule
    // reads a dash, a zero and an amount with a space in it.
    struct SCase
    {
        const char* pledge;
        const char* contingent;
        std::vector<int> loans;
        bool warned;
    };
    const SCase cases[] = {
        {"-", "-", {2350, 2330}, true},       // nothing entered
        {"0", "-", {2350}, true},             // a zero is no pledge
        {"-", "100 000", {2350}, true},       // a guarantee is not a pledge
        {"570 000", "-", {2350}, false},      // the loan's mortgage entered
        {"-", "-", {}, false},                // no bank loan
    };
    for (const SCase& c : cases)
    {
        CReportDoc doc("d");
        doc.AppendHeading(Document("Noter", "S0300"));
        doc.GetHeading(0)->AddSubHeading(PledgeNote(c.pledge, c.contingent));
        CCheckList list;
        CheckPledgesForBankLoans(list, &doc, c.loans);
        // Stops before GetAt(0) is used on an empty list.
        ASSERT_EQ(list.GetSize(), c.warned ? 1 : 0) << c.pledge << " / " << c.contingent;
        if (c.warned)
        {
            EXPECT_EQ(list.GetAt(0)->GetKind(), kCheckWarning);
            // The accounts are named in the order they were passed, 2350 before 2330, not sorted
            // by number.
            EXPECT_NE(list.GetAt(0)->GetText().find(c.loans.size() == 2 ? "konto 2350, 2330" : "konto 2350"),
                      std::string::npos)
                << list.GetAt(0)->GetText();
            EXPECT_NE(list.GetAt(0)->GetText().find("inga ställda säkerheter"), std::string::npos);
        }
    }
    // A report without the note at all is warned too.
    CReportDoc bare("d");
    bare.AppendHeading(Document("Noter", "S0300"));
    CCheckList list;
    CheckPledgesForBankLoans(list, &bare, {2350});
    EXPECT_EQ(list.GetSize(), 1);
}

// The business of the directors' report says what the company does: a text
// of the seat alone is a finding, on paper and in the digital reports.
TEST(ReportRules, ABusinessTextOfTheSeatAloneIsAFinding)
{
    CReportTestScope scope;
    const char* seat = "Bolaget har sitt säte i #Styrelsens säte#.";
    struct SCase
    {
        const char* docId;
        std::string text;
        bool warned;
    };
    // What is left beside the seat sentence decides: the second row adds a sentence about bicycles
    // and passes. The seat is still an unfilled #...# field here, and the sentence is recognised
    // all the same.
    const SCase cases[] = {
        {"S0021", seat, true},
        {"S0021", std::string("Bolaget säljer cyklar i Växjö. ") + seat, false},
        {"AllmantVerksamheten", seat, true},
        {"VerksamhetenArtInriktning", "Konsultverksamhet inom bygg.", false},
        {"AllmantVerksamheten", "", true},
        // A report without the business document is left to the check of
        // the documents a report must have.
        {"S0022", seat, false},
    };
    for (const SCase& c : cases)
    {
        CReportDoc doc("d");
        doc.AppendHeading(Document("Förvaltningsberättelse", "S0020"));
        // The text of an empty case is an empty string and not null, so the heading gets an
        // alternative with an empty text in it. That is reported with the same words as the seat
        // alone.
        doc.GetHeading(0)->AddSubHeading(Document("Verksamheten", c.docId, c.text.c_str()));
        CCheckList list;
        CheckBusinessDescription(list, &doc);
        ASSERT_EQ(list.GetSize(), c.warned ? 1 : 0) << c.docId << ": " << c.text;
        if (c.warned)
        {
            EXPECT_EQ(list.GetAt(0)->GetText(),
                      "Förvaltningsberättelsens Verksamheten anger bara bolagets säte, inte vad bolaget gör.");
        }
    }
}

TEST(ReportRules, K3CitedForAFiscalYearBeforeItIsAFinding)
{
    CReportTestScope scope;
    const char* k3 = "Årsredovisningen har upprättats i enlighet med årsredovisningslagen och Bokföringsnämndens "
                     "allmänna råd BFNAR 2012:1 Årsredovisning och koncernredovisning (K3).";
    struct SCase
    {
        CPDateEx yearEnd;
        const char* text;
        bool warned;
    };
    // The rule needs both the citation and an early year end. The limit day itself passes, so
    // 2013-06-30 is reported and 2013-12-31 is not, and a 2011 report that does not cite K3 is
    // left alone.
    const SCase cases[] = {
        {CPDateEx(2011, 12, 31), k3, true},
        {CPDateEx(2013, 6, 30), k3, true},   // a broken year ending before K3 could be chosen
        {CPDateEx(2013, 12, 31), k3, false}, // the first year it may be applied to
        {CPDateEx(2014, 12, 31), k3, false},
        {CPDateEx(2011, 12, 31), "Årsredovisningen har upprättats enligt årsredovisningslagen.", false},
        {CPDateEx(), k3, false},             // no fiscal year to judge by
    };
    for (const SCase& c : cases)
    {
        CReportDoc doc("d");
        doc.AppendHeading(Document("Noter", "S1000"));
        doc.GetHeading(0)->AddSubHeading(Document("Redovisningsprinciper", "S1010", c.text));
        CCheckList list;
        CheckK3CitedForItsYears(list, &doc, c.yearEnd);
        ASSERT_EQ(list.GetSize(), c.warned ? 1 : 0) << c.yearEnd.ToText(2, '-') << ": " << c.text;
        if (c.warned)
        {
            // The year end is formatted by the same call as the expected text needs, and the
            // quoted name is that of the sub-heading holding the citation, not of Noter above it.
            EXPECT_EQ(list.GetAt(0)->GetText(),
                      "'Redovisningsprinciper' hänvisar till BFNAR 2012:1 (K3), som tidigast får tillämpas på "
                      "räkenskapsår som avslutas 2013-12-31 eller senare. Räkenskapsåret slutar " +
                          c.yearEnd.ToText(2, '-') + ".");
        }
    }
}
