// Notes against the rows of the balance sheet and income statement: the
// marked amounts of a note's tables against its linked rows, and notes
// linked to no row of the statements in use.

#include "check/note_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "check/balance_rules.h"
#include "check/check.h"
#include "report/ctrl/report_ctrl.h"
#include "report/editor/rep_not_man.h"
#include "report/model/rep_tabell.h"
#include "report/print/print_centre_model.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/report_test_support.h"

namespace
{
CNum2 Amount(const char* text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Balance-sheet rows 12 (1 200 / 900) and 15 (300 / 250), income-statement
// row 40 (5 000 / 4 000).
class CFacts : public INoteCheckFacts
{
public:
    bool GetRowAmount(const std::string& reference, bool currentYear, CNum& amount) const override
    {
        const auto it = rows.find(reference);
        if (it == rows.end())
            return false;
        amount = currentYear ? it->second.first : it->second.second;
        return true;
    }
    bool IsBalanceSheetRow(int id) const override { return balanceSheet.count(id) != 0; }
    bool IsIncomeStatementRow(int id) const override { return incomeStatement.count(id) != 0; }
    void CalculateTable(CRepTabell&) override { ++tablesCalculated; }
    std::string GetUnitText() const override { return "kr"; }

    std::map<std::string, std::pair<CNum2, CNum2>> rows{{"12", {Amount("1200"), Amount("900")}},
                                                        {"15", {Amount("300"), Amount("250")}},
                                                        {"40", {Amount("5000"), Amount("4000")}}};
    std::set<int> balanceSheet{12, 15};
    std::set<int> incomeStatement{40};
    int tablesCalculated = 0;
};

std::unique_ptr<CReportRub> Document(const char* name)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->SetSwedishText(name);
    heading->m_level = 1;
    return heading;
}

// A table of one row per amount: the amount reconciled with the current
// year (column 1) or the previous year (column 2).
std::unique_ptr<CRepTabell> Table(const std::vector<std::pair<std::string, std::string>>& amounts)
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", RepType::kText, 0, "");
    table->AddColumn("Belopp", RepType::kAmount, 0, "");
    table->AddColumn("Fg år", RepType::kAmount, 0, "");
    for (size_t j = 0; j < amounts.size(); ++j)
    {
        table->AddRow();
        CRepTabellCell* current = table->GetCell(1, static_cast<int>(j));
        CRepTabellCell* previous = table->GetCell(2, static_cast<int>(j));
        current->value = amounts[j].first;
        previous->value = amounts[j].second;
        current->noteReconcile = amounts[j].first.empty() ? -1 : 1;
        previous->previousNoteReconcile = amounts[j].second.empty() ? -1 : 1;
    }
    return table;
}

CReportRub& AddNote(CReportDoc& doc, const char* name, const char* docId, const char* rows,
                    std::unique_ptr<CRepTabell> table = nullptr)
{
    auto note = std::make_unique<CReportRub>(name);
    note->SetSwedishText(name);
    note->m_level = 1;
    note->m_noteFlag = 1;
    note->m_docId = docId;
    note->m_noteNumber = doc.GetHeadingCount(); // "Noter" comes first: notes number from 1
    note->SetNoteIds(rows);
    if (table)
    {
        auto alt = std::make_unique<CReportAlt>("Alt");
        alt->AddTable(std::move(table));
        note->SetActiveAlt(std::move(alt));
    }
    CReportRub& added = *note;
    doc.AppendHeading(std::move(note));
    return added;
}

struct SFinding
{
    int code;
    std::string text;
    bool operator==(const SFinding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SFinding& f)
{
    return out << f.code << " " << f.text;
}

std::vector<SFinding> RunRule(CReportDoc& doc, CFacts& facts, SNoteCheckSettings settings = {})
{
    CCheckList list;
    CheckNotesAgainstBrRr(list, doc, settings, facts);
    std::vector<SFinding> out;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            out.push_back({f->GetCheckCode(), f->GetText()});
    return out;
}
} // namespace

TEST(NoteRules, MarkedAmountsAgainstTheLinkedRows)
{
    CFacts facts;
    CReportDoc doc("Årsredovisning");
    doc.AppendHeading(Document("Balansräkning"));
    // Signs do not matter: -1 200 agrees with the row's 1 200.
    AddNote(doc, "Varulager", "", "12", Table({{"-1 000", "600"}, {"-200", "300"}}));
    // Both years differ: 1 500 against 1 200 + 300 = 1 500 agrees, 0 against 550.
    AddNote(doc, "Fordringar", "", "12, 15", Table({{"1 500", ""}, {"", "0"}}));
    // 4 000 against 5 000, and 4 100 against 4 000 for the previous year.
    AddNote(doc, "Intäkter", "", "40", Table({{"4 000", "4 100"}}));

    EXPECT_EQ(RunRule(doc, facts),
              (std::vector<SFinding>{{4, "'Not 2  Fordringar' fg års differens : 1\u00a0150 kr."},
                                     {4, "'Not 3  Intäkter' differens : 1\u00a0000 kr.  Fg års differens : 100 kr."}}))
        << "differences are grouped with the locale's separator";
    EXPECT_EQ(facts.tablesCalculated, 3);

    // With digital filing nothing is compared.
    EXPECT_TRUE(RunRule(doc, facts, SNoteCheckSettings{true}).empty());
}

TEST(NoteRules, NotesLinkedToNoRowOfTheStatementsInUse)
{
    struct Case
    {
        const char* name;
        const char* rows;
        bool withBalanceSheet;
        int layout;
        bool reported;
    };
    const Case cases[] = {
        {"balance-sheet row with the document", "12,15", true, 0, false},
        {"balance-sheet row without the document", "12,15", false, 0, true},
        {"income-statement row, by nature", "99,40", false, 0, false},
        {"income-statement row, abbreviated", "40", false, 2, false},
        {"income-statement row, by function", "40", false, 1, true},
        {"statement by function, first row", "2000000001", false, 1, false},
        {"statement by function, last row", "2000000100", false, 1, false},
        {"just above the statement by function", "2000000101", false, 1, true},
        // A note that names no row is not meant to be linked.
        {"no rows", "", true, 0, false},
        {"blanks only", " , ", true, 0, false},
        // Every field is read: an empty field does not hide the rows after it.
        {"an empty field before a row", "99,,12", true, 0, false},
        {"unknown rows only", "99, 98", true, 0, true},
    };
    for (const Case& c : cases)
    {
        CFacts facts;
        CReportDoc doc("Årsredovisning");
        if (c.withBalanceSheet)
            doc.AppendHeading(Document("Balansräkning"));
        AddNote(doc, "Lager", "", c.rows);
        SNoteCheckSettings settings;
        settings.incomeStatementLayout = c.layout;
        const std::vector<SFinding> found = RunRule(doc, facts, settings);
        if (c.reported)
            EXPECT_EQ(found, (std::vector<SFinding>{{5, "Not 1  Lager"}}))
                << c.name;
        else
            EXPECT_TRUE(found.empty()) << c.name;
    }
}

TEST(NoteRules, AnEmptyFieldInTheRowListDoesNotEndTheSum)
{
    CFacts facts;
    CReportDoc doc("Årsredovisning");
    doc.AppendHeading(Document("Balansräkning"));
    AddNote(doc, "Fordringar", "", "12,,15", Table({{"1 500", ""}}));
    EXPECT_TRUE(RunRule(doc, facts).empty()) << "1 200 + 300 agrees with the note's 1 500";
}

TEST(NoteRules, NoteKindsThatAreNeverReportedAreWholeDocumentIds)
{
    struct Case
    {
        const char* docId;
        int regime;
        bool digitalTemplate;
        int version;
        bool reported;
    };
    const Case cases[] = {
        {"S0208", 3, false, 0, false},
        {"s0208", 2, false, 0, false},
        {"S020", 2, false, 0, true}, // only a part of a listed id
        {"S0161", 3, false, 0, false},
        {"S0161", 2, false, 0, true},
        {"S1091", 2, false, 0, false},
        {"S1091", 0, false, 0, false},
        {"S1091", 3, false, 0, true},
        // The accounting-principles, average-staff and pledged-assets notes
        // of the shipped K2 templates.
        {"S0310", 2, false, 0, false},
        {"S0320", 0, false, 0, false},
        {"S0340", 2, false, 0, false},
        {"S0310", 3, false, 0, true},
        {"RedovisningsprinciperAbstract", 2, true, 21, false},
        {"RedovisningsprinciperAbstract", 2, true, 20, true},
        {"RedovisningsprinciperAbstract", 3, false, 0, true},
        // Without a regime the digital-template mark reads as off.
        {"RedovisningsprinciperAbstract", 0, true, 21, true},
        {"_NotRapportOmArsredovisningen", 3, false, 0, false},
        {"", 2, false, 0, true},
    };
    for (const Case& c : cases)
    {
        CFacts facts;
        CReportDoc doc("Årsredovisning");
        AddNote(doc, "Not", c.docId, "99");
        SNoteCheckSettings settings;
        settings.regime = c.regime;
        settings.digitalTemplate = c.digitalTemplate;
        settings.templateVersion = c.version;
        EXPECT_EQ(RunRule(doc, facts, settings).size(), c.reported ? 1u : 0u)
            << c.docId << " regime " << c.regime << " version " << c.version;
    }
}

namespace
{
// A note table of labelled rows: the label, then this year's and last
// year's cells, each a computed amount or the "-" of an amount not entered.
std::unique_ptr<CRepTabell> LabelledTable(const std::vector<std::vector<std::string>>& rows)
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", RepType::kText, 0, "");
    table->AddColumn("2025", RepType::kAmount, 0, "");
    table->AddColumn("2024", RepType::kAmount, 0, "");
    for (size_t j = 0; j < rows.size(); ++j)
    {
        table->AddRow();
        for (size_t i = 0; i < rows[j].size(); ++i)
        {
            const int column = static_cast<int>(i), row = static_cast<int>(j);
            if (i == 0 || rows[j][i] == "-")
                table->SetCellText(column, row, rows[j][i]);
            else
                table->GetCell(column, row)->value = rows[j][i];
        }
    }
    return table;
}

std::vector<SFinding> Findings(CCheckList& list)
{
    std::vector<SFinding> out;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            out.push_back({f->GetCheckCode(), f->GetText()});
    return out;
}
} // namespace

// A note under a statement row with an amount shows amounts, or the check
// says it does not; a note that shows amounts beside rows still "-" names
// those rows. A note with no amount anywhere (nothing pledged) is left alone.
TEST(NoteRules, ANoteUnderAStatementAmountShowsItsAmounts)
{
    struct SCase
    {
        const char* what;
        const char* rows;
        std::vector<std::vector<std::string>> table;
        std::vector<SFinding> expected;
    };
    const SCase cases[] = {
        {"amounts shown", "12", {{"Redovisat värde", "1200", "900"}}, {}},
        {"only zeros under a row of 1 200",
         "12",
         {{"Anskaffningsvärden", "0", "0"}, {"Redovisat värde", "", ""}},
         {{6, "'Not 1  Inventarier' visar inga belopp, men raderna i balans-/resultaträkningen som hänvisar till "
              "noten uppgår till 1\u00a0200 kr."}}},
        {"no table at all", "15", {}, {{6, "'Not 1  Inventarier' visar inga belopp, men raderna i "
                                           "balans-/resultaträkningen som hänvisar till noten uppgår till 300 kr."}}},
        {"a limit not entered beside the drawn credit",
         "15",
         {{"Beviljad kreditgräns", "-", "-"}, {"Utnyttjad kredit", "300", "250"}},
         {{7, "'Not 1  Inventarier': 'Beviljad kreditgräns' saknar belopp."}}},
        {"nothing in the books, nothing entered", "", {{"Ställda säkerheter", "-", "-"}}, {}},
    };
    for (const SCase& c : cases)
    {
        CFacts facts;
        CReportDoc doc("Årsredovisning");
        doc.AppendHeading(Document("Balansräkning"));
        AddNote(doc, "Inventarier", "", c.rows, c.table.empty() ? nullptr : LabelledTable(c.table));
        CCheckList list;
        CheckNoteAmountsShown(list, doc, facts);
        EXPECT_EQ(Findings(list), c.expected) << c.what;
    }
}

// The equity changes add up column by column: opening amounts and the
// year's changes give the closing amounts. A dividend that is not entered
// leaves retained earnings short, and the check names the column; what each
// amount's own rounding to whole kronor leaves is no finding.
TEST(NoteRules, EquityChangesAddUpToTheClosingAmounts)
{
    const auto equity = [](const std::string& dividend) {
        return std::vector<std::vector<std::string>>{
            {"Belopp vid årets ingång", "50000", "120000"},
            {"Disposition av föregående års resultat", "", "30000"},
            {"Utdelning", "", dividend},
            {"Belopp vid årets utgång", "50000", "110000"},
        };
    };
    const std::pair<std::string, std::vector<SFinding>> cases[] = {
        {"-40000", {}},
        {"-39999", {}},
        {"-39000", {{8, "'2024': ingående belopp och årets förändringar ger 111\u00a0000, utgående belopp är 110\u00a0000 kr."}}},
        {"", {{8, "'2024': ingående belopp och årets förändringar ger 150\u00a0000, utgående belopp är 110\u00a0000 kr."}}},
    };
    for (const auto& [dividend, expected] : cases)
    {
        CFacts facts;
        CReportDoc doc("Årsredovisning");
        CReportRub& heading = AddNote(doc, "Förändringar i eget kapital", "S0024", "", LabelledTable(equity(dividend)));
        heading.m_noteFlag = 0;
        CCheckList list;
        CheckEquityChangesReconcile(list, doc, facts);
        EXPECT_EQ(Findings(list), expected) << dividend;
        // A statement that does not add up cannot be signed: the closing
        // check has it as an error, and the print centre's question before
        // printing names it beside the statements' errors.
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
                EXPECT_EQ(f->GetKind(), kCheckError);
        SStatementFindingTexts texts;
        AddEquityFindingTexts(texts, doc, facts);
        EXPECT_TRUE(texts.warnings.empty());
        ASSERT_EQ(texts.errors.size(), expected.size()) << dividend;
        if (expected.empty())
            continue;
        EXPECT_EQ(texts.errors[0], "Förändringar i eget kapital går inte ihop: " + expected[0].text);
        const print_centre::CDraftQuestion question = print_centre::MakeDraftQuestion({texts.errors, texts.warnings});
        EXPECT_NE(question.text.find("Årsredovisningen har fel som gör att den inte kan skrivas under:"),
                  std::string::npos)
            << question.text;
        EXPECT_NE(question.text.find("Förändringar i eget kapital går inte ihop: '2024'"), std::string::npos)
            << question.text;
    }
}

namespace
{
// The row ids of a shipped statement table (resources/tables).
std::set<int> StatementRowIds(const std::string& table)
{
    std::set<int> ids;
    std::ifstream in(std::string(TAMRELL_RESOURCE_DIR) + "/tables/" + table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line))
    {
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second != std::string::npos)
            ids.insert(std::atoi(line.substr(second + 1).c_str()));
    }
    return ids;
}
} // namespace

// A report made from any shipped template, with its regime's balance sheet
// and income statement: a note that names no statement row (the accounting
// principles, the staff, pledged assets, the events after the year's end)
// is no finding, and every note that names rows names rows of the
// statements.
TEST(NoteRules, NoNoteOfAShippedTemplateIsUnlinked)
{
    struct SCase
    {
        const char* file;
        int regime;
        bool digital;
        int version;
        const char* statements;
    };
    const SCase cases[] = {
        {"ardokk2from2016.mal", 2, false, 0, "k2"}, {"ardokk2.mal", 2, false, 0, "k2"},
        {"ardokk3.mal", 3, false, 0, "k3"},         {"ardokk2digital21.mal", 2, true, 21, "k2"},
        {"ardokk2digital.mal", 2, true, 20, "k2"},  {"ardokk3digital21.mal", 3, true, 33, "k3"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        CReportTestScope scope;
        scope.closing.SetRegime(c.regime, c.digital, c.digital ? c.version : -1);
        CReportCtrl report;
        ASSERT_TRUE(report.LoadTemplate(std::string(TAMRELL_RESOURCE_DIR) + "/mall/" + c.file));
        report.ApplyTemplate();
        ASSERT_NE(report.GetDataDoc(), nullptr);
        CFacts facts;
        facts.balanceSheet = StatementRowIds(std::string(c.statements) + "-balance-sheet.tsv");
        facts.incomeStatement = StatementRowIds(std::string(c.statements) + "-income-statement.tsv");
        ASSERT_GT(facts.balanceSheet.size(), 20u);
        SNoteCheckSettings settings;
        settings.regime = c.regime;
        settings.digitalTemplate = c.digital;
        settings.templateVersion = c.version;
        CRepNotMan notes;
        notes.SetDocument(report.GetDataDoc());
        notes.Renumber();
        EXPECT_FALSE(notes.GetNoteHeadings().empty());
        for (const bool digitalFiling : {false, true})
        {
            settings.digitalFiling = digitalFiling && c.digital;
            for (const SFinding& found : RunRule(*report.GetDataDoc(), facts, settings))
                EXPECT_NE(found.code, 5) << found.text;
        }
    }
}
