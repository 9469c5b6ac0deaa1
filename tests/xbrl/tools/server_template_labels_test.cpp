/*
 * Checks how Swedish template texts become label ids and how the label lists come out. The first
 * test puts a run of texts through one labels object, so its order matters: an id already taken
 * changes the next one, and the Swedish list at the end holds what the whole run registered. The
 * second test covers the word helpers and the translation look-up.
 */
#include "xbrl/tools/server_template_labels.h"

#include <gtest/gtest.h>

namespace {

using namespace xbrl::tools;

TEST(ServerTemplateLabels, LabelIdsAndLists)
{
    // The keys are in lower case, and three texts share one translation to force an id clash.
    CServerTemplateLabels labels(CTranslations{{"nettoomsättning", "Net sales"},
                                  {"övriga rörelseintäkter", "Other income"},
                                  {"andra intäkter", "Other income"},
                                  {"tredje intäkter", "Other income"},
                                  {"kassa och@nyradbank", "Cash@NyRadand bank"}});
    EXPECT_EQ(labels.GetLabelReference("Nettoomsättning"), "TemplateK2.Diar_lbl_NetSales");
    EXPECT_EQ(labels.GetLabelReference("NETTOOMSÄTTNING"), "TemplateK2.Diar_lbl_NetSales"); // one label
    EXPECT_EQ(labels.GetLabelReference("Övriga rörelseintäkter"), "TemplateK2.Diar_lbl_OtherIncome");
    // "Other income" already gave its id to another text, so this one gets an X and the next XX;
    // swapping the calls would swap the ids.
    EXPECT_EQ(labels.GetLabelReference("Andra intäkter"), "TemplateK2.Diar_lbl_OtherIncomeX");
    EXPECT_EQ(labels.GetLabelReference("Tredje intäkter"), "TemplateK2.Diar_lbl_OtherIncomeXX");
    EXPECT_EQ(labels.GetLabelReference("#AKTÅRRR#"), "TemplateK2.Diar_lbl_Financialyearzeroperiod");
    EXPECT_EQ(labels.GetLabelReference("Förändring av lager (netto)"), "TemplateK2.Diar_lbl_ForandringAvLagerNetto");
    // The line break is matched by "@nyrad" in the key.
    EXPECT_EQ(labels.GetLabelReference("Kassa och\r\nbank"), "TemplateK2.Diar_lbl_CashAndBank");
    EXPECT_EQ(labels.GetLabelReference("  "), "TemplateK2.Diar_lbl_EmptyString");
    EXPECT_EQ(labels.RegisterLabel("Diar_lbl_Orgnr", "Org.nr", "Reg. no"), "Diar_lbl_Orgnr");
    // Without a translation the id is built from the Swedish words.
    EXPECT_EQ(labels.GetLabelReference("Eget\r\nkapital"), "TemplateK2.Diar_lbl_EgetKapital");

    // The first two entries are there from the start; the rest follow in order of first use, with
    // no line break after the last.
    EXPECT_EQ(labels.SwedishLabels(),
              "Diar_lbl_EmptyString\t\r\nDiar_lbl_Year\tÅr\r\nDiar_lbl_NetSales\tNettoomsättning\r\n"
              "Diar_lbl_OtherIncome\tÖvriga rörelseintäkter\r\nDiar_lbl_OtherIncomeX\tAndra intäkter\r\n"
              "Diar_lbl_OtherIncomeXX\tTredje intäkter\r\n"
              "Diar_lbl_Financialyearzeroperiod\t#FinancialYearZeroPeriod#\r\n"
              "Diar_lbl_ForandringAvLagerNetto\tFörändring av lager (netto)\r\n"
              "Diar_lbl_CashAndBank\tKassa och bank\r\n"
              "Diar_lbl_Orgnr\t#CompanyRegistrationNumber#\r\n"
              "Diar_lbl_EgetKapital\tEget kapital");
    EXPECT_EQ(labels.EnglishLabels().rfind("Diar_lbl_EmptyString\t\r\nDiar_lbl_Year\tYear\r\nDiar_lbl_NetSales\tNet sales\r\n", 0), 0u);
}

TEST(ServerTemplateLabels, WordsAndTranslation)
{
    // "@NyRad" counts as a space, so "(x)@NyRady" gives "x y".
    EXPECT_EQ(MakeLabelWord("Å-ä:ö (x)@NyRady 50%"), "Aao x y 50");
    EXPECT_EQ(ToPascalCase("kassa och  bank"), "KassaOchBank");
    EXPECT_EQ(ToPascalCase("örebro ås"), "ÖrebroÅs");
    CServerTemplateLabels labels(CTranslations{{"kassa", "Cash"}});
    // A text between # signs comes back unchanged, although "kassa" has a translation.
    EXPECT_EQ(labels.TranslateText("#Kassa#"), "#Kassa#");
    EXPECT_EQ(labels.TranslateText("  KASSA "), "Cash");
    EXPECT_EQ(labels.TranslateText("Kas\r\nsa"), "Cash"); // the line break is dropped on the second look-up
    EXPECT_EQ(labels.TranslateText("Bank"), "");
}

} // namespace
