/*
 * Applies an import's new and changed accounts to a small chart and checks the chart afterwards.
 * Each row given to the model pairs a position in the import with change flags, and Run works
 * through the rows against the store. CUi plays the user: it hands out queued answers, records
 * what it was asked and, for an accepted dialog, creates the account in the store. The fixture's
 * store, import and rows are built anew for each test.
 */
#include "accounts/import/update_changed_konto.h"

#include <gtest/gtest.h>

#include <deque>

#include "accounts/konto_skapa.h"
#include "sie/import_sie_konto.h"
#include "util/value/num_text.h"

namespace
{
// An empty text leaves the value empty, which is not the same as "0". The previous-year checks
// depend on that difference.
CNum2E Amount(const char* text)
{
    CNum2E value;
    if (*text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

class CUi : public IUpdateChangedUi
{
public:
    int CreateKonto(int& number, const std::string& name) override
    {
        dialogs.push_back(number);
        names.push_back(name);
        // When the queue runs out the answer is 0, a cancelled dialog, so a test that expects no
        // dialog needs no answers.
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        // Only answer 1 leaves an account behind, as the real dialog would. After "Godkänn alla"
        // the account is not there yet, and the model has to create it.
        if (answer == 1)
            store->GetOrCreateKonto(number)->m_namn = "Från dialogen";
        return answer;
    }
    int AskAbort() override
    {
        ++aborts;
        return abortAnswer;
    }
    void Info(const std::string& text) override { infos.push_back(text); }
    CKontoHanterare* store = nullptr;
    std::deque<int> answers;
    int abortAnswer = 1;
    int aborts = 0;
    std::vector<int> dialogs;
    std::vector<std::string> names;
    std::vector<std::string> infos;
};

class UpdateChangedKontoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The separators are program-wide settings, and expected texts such as "1 000,00" depend
        // on them.
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        // 1930 is the one account in the chart from the start, so its import row is a change,
        // while 1940 and 3010 are new.
        CKonto* bank = store.GetOrCreateKonto(1930);
        bank->m_namn = "Bank";
        bank->m_bokfSaldo = Amount("1000");
        bank->m_fgSaldo = Amount("500");
        bank->m_baskonto = 1930;
        auto record = [this](int number, const std::string& name, const char* balance, const char* previous,
                             int base) {
            auto imp = std::make_unique<CImpKonto>();
            imp->number = number;
            imp->name = name;
            imp->closingBalance = Amount(balance);
            imp->pairValue = Amount(previous);
            imp->budget = Amount("");
            imp->baseAccount = base;
            import.InsertImpKonto(std::move(imp));
        };
        record(1930, "Företagskonto", "2500", "0", 1930);
        // 70 characters, to go past the limit of 59 for a stored name.
        record(1940, std::string(70, 'x'), "300", "", 1940);
        record(3010, "Försäljning", "-9000", "", 3010);
        // Positions in number order: 0 1930, 1 1940, 2 3010.
        rows = {{0, kChangeName | kChangeBalance | kChangePrevious}, {1, kChangeNew}, {2, kChangeNew}};
        // The fake dialog has to create accounts in the same store that the model updates.
        ui.store = &store;
    }
    CKontoHanterare store;
    CImportSIEKonto import;
    std::vector<std::pair<int, int>> rows;
    CUi ui;
};

TEST_F(UpdateChangedKontoTest, RowTextsAndColours)
{
    CUpdateChangedKontoModel model(import, store, rows, true);
    int flags = 0;
    // The third column is the chart's present balance and the fourth the imported one. For an
    // account the chart lacks, the third says so instead.
    EXPECT_EQ(model.GetRowTexts(0, flags), (std::vector<std::string>{"1930", "Företagskonto", "1 000,00", "2 500,00"}));
    // The name, balance and previous-year flags of row 0 added together.
    EXPECT_EQ(flags, 14);
    EXPECT_EQ(model.GetRowTexts(2, flags)[2], "Nytt Konto");
    // Row 5 is past the three rows: the texts are empty and the flags are reset, not left from the
    // call before.
    EXPECT_TRUE(model.GetRowTexts(5, flags).empty());
    EXPECT_EQ(flags, 0);
    struct
    {
        int flags;
        bool red[4];
    } cases[] = {{kChangeNew, {true, true, true, false}},
                 {kChangeName, {false, true, false, false}},
                 {kChangeBalance, {false, false, true, false}},
                 {kChangePrevious, {false, false, false, true}},
                 {kChangeBudget, {false, false, false, false}}};
    for (const auto& c : cases)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(CUpdateChangedKontoModel::IsColumnChanged(column, c.flags), c.red[column]) << c.flags << column;
}

TEST_F(UpdateChangedKontoTest, ApproveAllCreatesWithOneNameLimit)
{
    CUpdateChangedKontoModel model(import, store, rows, true);
    ASSERT_TRUE(model.Run(true, ui));
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(ui.infos.size(), 1u);
    const CKonto* bank = store.FindKonto(1930);
    EXPECT_EQ(bank->m_namn, "Företagskonto");
    EXPECT_EQ(bank->m_bokfSaldo.FormatText(1, U',', U' '), "2 500,00");
    EXPECT_TRUE(bank->m_fgSaldo.IsEmpty()) << "a previous-year balance of 0 becomes empty";
    EXPECT_EQ(bank->m_baskonto, 1930);
    const CKonto* created = store.FindKonto(1940);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_namn, std::string(59, 'x'));
    EXPECT_EQ(created->m_baskonto, 1940);
    EXPECT_TRUE(created->m_ingarBrRr);
    // The limit counts characters. Of 58 x and two ö, the first ö is the 59th and stays whole, and
    // the second is dropped.
    EXPECT_EQ(CutKontoName(std::string(70, 'x') + "ö").size(), 59u);
    EXPECT_EQ(CutKontoName(std::string(58, 'x') + "öö"), std::string(58, 'x') + "ö") << "whole characters";
}

TEST_F(UpdateChangedKontoTest, CheckingOneByOne)
{
    // The first new account through the dialog, then "Godkänn alla".
    ui.answers = {1, kCtrlGodkannAlla};
    CUpdateChangedKontoModel model(import, store, rows, false);
    ASSERT_TRUE(model.Run(false, ui));
    // 1930 is missing from the list because a change to an existing account opens no dialog. 3010
    // is asked about before its "Godkänn alla" is known.
    EXPECT_EQ(ui.dialogs, (std::vector<int>{1940, 3010}));
    EXPECT_EQ(store.FindKonto(1940)->m_namn, std::string(59, 'x')) << "the update sets the imported name, cut";
    EXPECT_EQ(store.FindKonto(1940)->m_bokfSaldo.FormatText(1, U',', U' '), "300,00");
    EXPECT_EQ(store.FindKonto(3010)->m_namn, "Försäljning");
    EXPECT_EQ(store.FindKonto(1930)->m_fgSaldo.FormatText(1, U',', U' '), "500,00")
        << "without previous-year mode the previous year stays";
}

TEST_F(UpdateChangedKontoTest, AbortRestoresTheChart)
{
    // The dialog for 1940 is cancelled after row 0 has already updated 1930, so the abort has a
    // change to undo. Run still returns true.
    ui.answers = {0};
    ui.abortAnswer = 1;
    CUpdateChangedKontoModel model(import, store, rows, true);
    ASSERT_TRUE(model.Run(false, ui));
    EXPECT_EQ(ui.aborts, 1);
    EXPECT_EQ(store.GetKontoCount(), 1);
    EXPECT_EQ(store.FindKonto(1930)->m_namn, "Bank") << "restored as before the update";
    EXPECT_TRUE(ui.infos.empty());

    // "Nej - fortsätt med nästa" skips the account.
    ui.answers = {0, 0};
    // Both new accounts are refused and skipped, but the change to 1930 made before them stays.
    // The chart is the restored one from the first run, so 1930 starts as "Bank" again.
    ui.abortAnswer = 3;
    CUpdateChangedKontoModel again(import, store, rows, true);
    ASSERT_TRUE(again.Run(false, ui));
    EXPECT_FALSE(store.KontoExists(1940));
    EXPECT_FALSE(store.KontoExists(3010));
    EXPECT_EQ(store.FindKonto(1930)->m_namn, "Företagskonto");
}
}
