/*
 * Checks the choice of a fallback font from a list of names and the text shown after a report
 * export.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/report_export.h"

TEST(ReportExport, FallbackFontByRankNotByOrder)
{
    // The result is an index, or -1 without a match: "arial" at index 2 beats "Times New Roman" at
    // 0, whatever its case.
    EXPECT_EQ(reportexport::ChooseFallbackFont({"Times New Roman", "DejaVu Sans", "arial"}), 2);
    EXPECT_EQ(reportexport::ChooseFallbackFont({"Times", "Helvetica"}), 1);
    EXPECT_EQ(reportexport::ChooseFallbackFont({"DejaVu Sans", "Liberation Serif"}), -1);
    EXPECT_EQ(reportexport::ChooseFallbackFont({"DejaVu Sans", "", "Arial"}), -1); // the walk ends at an empty name
}

// A file that could not be written whole is reported, never as done.
TEST(ReportExport, ResultMessages)
{
    EXPECT_EQ(reportexport::ResultMessage(true, "/d/ar.rtf", false, true),
              "Export av årsredovisningshandlingar är klar.\r\nTänk på att vid export till textfil förs inga bilder över.");
    EXPECT_EQ(reportexport::ResultMessage(false, "/d/ar.rtf", false, true),
              "Filen \"/d/ar.rtf\" kunde inte skrivas färdigt. Exporten av årsredovisningshandlingar misslyckades.");
    // An empty text means no message: the third argument silences a failure here, and a false last
    // argument silences the success below.
    EXPECT_EQ(reportexport::ResultMessage(false, "/d/ar.rtf", true, true), "");
    EXPECT_EQ(reportexport::ResultMessage(true, "/d/ar.rtf", false, false), "");
}
