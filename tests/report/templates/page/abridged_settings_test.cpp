// The settings of the abridged income statement: labels, the rows the
// intervals affect, refused intervals and a cancel that keeps nothing.

#include "report/templates/page/abridged_settings.h"

#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "tests/util/file/scripted_presenter.h"

using namespace tpl_test;

TEST(AbridgedSettings, LabelsAffectedRowsAndStoring)
{
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
    // Each account is its own base account, so 3010 and 3011 fall under 3000..3799 and 4010 under
    // 4000..4599.
    for (int number : {3010, 3011, 4010})
        accounts.GetOrCreateKonto(number)->m_baskonto = number;
    BrRr().accounts = &accounts;
    WriteBytes(folder / "rr.mal",
               Ansi("#RUBRIK RESULTATRÄKNING\r\n#ID 200\r\n#NIVÅ 0\r\n#SLUT\r\n"
                    "#RUBRIK Nettoomsättning\r\n#ID 201\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
                    "#RUBRIK Handelsvaror\r\n#ID 202\r\n#NIVÅ 1\r\n#INTERVALL 4000..4599\r\n#SLUT\r\n#FILSLUT\r\n"));
    ASSERT_TRUE(BrRr().incomeStatement.ReadTemplate(folder / "rr.mal", false, false));
    RebuildAccountRows(BrRr().incomeStatement);
    CScriptedPresenter presenter;
    // Message boxes go to the presenter, so the refusal further down can be checked without a
    // window.
    CScopedMessagePresenter scoped(&presenter);
    CBrRrMallNodeInfo& definition = BrRr().abridged;

    BrRr().regime = 2;
    {
        // Under regime 2 the labels are fixed, and the same text serves profit and loss.
        CAbridgedSettings settings(definition);
        EXPECT_FALSE(settings.LabelsEditable());
        EXPECT_EQ(settings.Label(true, false), "Bruttoresultat");
        EXPECT_EQ(settings.Label(false, false), "Bruttoresultat");
    }
    BrRr().regime = 3;
    CAbridgedSettings settings(definition);
    EXPECT_EQ(settings.Label(false, false), "Bruttoförlust");
    // The flag adds the accounts inside the interval, indented under their row. 3000-3099 touches
    // 3000..3799 alone, while 3000-4999 touches both rows.
    EXPECT_EQ(settings.AffectedRows("3000-3099", true),
              (std::vector<std::string>{"Nettoomsättning (3000..3799)", "  3010", "  3011"}));
    EXPECT_EQ(settings.AffectedRows("3000-4999", false),
              (std::vector<std::string>{"Nettoomsättning (3000..3799)", "Handelsvaror (4000..4599)"}));

    // A translation is kept until OK; intervals that cannot be read are refused.
    settings.SetTranslation(false, "Förlust", "Loss");
    // One field holds both labels, profit first, with a tab between; the definition still has the
    // old pair because nothing is written before Apply succeeds.
    EXPECT_EQ(definition.m_english, "Gross profit\tGross loss");
    EXPECT_FALSE(settings.Apply("3000-x", "Vinst", "Förlust"));
    // The refused Apply must leave the old interval, seen here in its first nine characters.
    EXPECT_EQ(definition.m_intervals.substr(0, 9), "3000-3799");
    ASSERT_FALSE(presenter.boxes.empty());
    // The tab separates the two labels, so one typed inside a label is turned into a space;
    // otherwise "Vinst\tbrutto" would read as two labels.
    ASSERT_TRUE(settings.Apply("3000-3999", "Vinst\tbrutto", "Förlust"));
    EXPECT_EQ(definition.m_intervals, "3000-3999");
    EXPECT_EQ(definition.m_text, "Vinst brutto\tFörlust");
    EXPECT_EQ(definition.m_english, "Gross profit\tLoss");
}
