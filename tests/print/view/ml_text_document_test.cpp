/*
 * Runs a small source text with bracketed section headings through a text document and compares
 * the output: sections are appended, percent fields in the output are replaced, and tables become
 * column codes. Each test makes its own document, because the output grows from call to call.
 */
#include "print/view/ml_text_document.h"

#include <gtest/gtest.h>

namespace
{
const char* const kSource = "; texter\r\n"
                            "[Rubrik]\r\n"
                            "@fBokslut för %bolag%@f@R\r\n"
                            "År %ar per %datum \r\n"
                            "[Tabell:Saldon]\r\n"
                            "V0\tH95\r\n"
                            "Kassa\t1 000\r\n"
                            "Summering utan kolumner\r\n"
                            "Bank\t2 500\r\n"
                            "[Slut]\r\n"
                            "Sista raden\r\n";

TEST(MLTextDocument, SectionsAndFields)
{
    CMLTextDocument doc;
    doc.SetSource(kSource);
    EXPECT_FALSE(doc.AppendSection("Saknas"));
    ASSERT_TRUE(doc.AppendSection("Rubrik"));
    EXPECT_EQ(doc.GetOutput(), "@fBokslut för %bolag%@f@R\r\nÅr %ar per %datum ");
    EXPECT_FALSE(doc.IsComplete());

    // A field may end with a percent sign, as %bolag% does, or just stop, as %ar does before a
    // space.
    EXPECT_TRUE(doc.ReplaceField("bolag", "Tamrell %bolag% AB"));
    EXPECT_TRUE(doc.ReplaceField("ar", "2025"));
    EXPECT_TRUE(doc.ReplaceField("datum", "a@Rb"));
    EXPECT_FALSE(doc.ReplaceField("saknas", "x"));
    // The inserted value is not searched again, and its '@' stays a character.
    EXPECT_EQ(doc.GetOutput(), "@fBokslut för Tamrell %bolag% AB@f@R\r\nÅr 2025 per a@@Rb ");

    ASSERT_TRUE(doc.ClearAndAppendSection("Slut"));
    EXPECT_EQ(doc.GetOutput(), "Sista raden") << "the closing line end belongs to the resource";
    EXPECT_TRUE(doc.IsComplete());
}

TEST(MLTextDocument, TablesBecomeColumns)
{
    CMLTextDocument doc;
    doc.SetSource(kSource);
    ASSERT_TRUE(doc.AppendSection("Tabell:Saldon"));
    // The first table row describes the columns and is not output. H95 puts @h before the second
    // cell and @95 after it; a row without a tab passes unchanged.
    EXPECT_EQ(doc.GetOutput(), "Kassa@h1 000@95\r\nSummering utan kolumner\r\nBank@h2 500@95\r\n");

    std::string table = "v10\th5\r\nA\tB";
    doc.AppendText("före|");
    ASSERT_TRUE(doc.ConvertTable(table));
    EXPECT_EQ(table, "@v10A@hB@05\r\n");
    EXPECT_TRUE(doc.GetOutput().ends_with("före|")) << "the output is kept aside";

    // Column indexes end at 19.
    EXPECT_FALSE(doc.SetColumn(20, 50, 0));
    EXPECT_TRUE(doc.SetColumn(19, 50, 0));
    EXPECT_EQ(CMLTextDocument::CellName(3, 12), "r3k12");
}
}
