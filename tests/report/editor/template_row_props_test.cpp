/*
 * Tests the properties of a template row as a form: MakeForm turns the row's format into texts and
 * check boxes, and Store writes an edited form back to the row. A value that follows the standard
 * is shown as "Standard (...)" and stored as -1, so the row goes on following the standard instead
 * of keeping a copy of it. Store checks the font size before it changes the row.
 */
#include "report/editor/template_row_props.h"

#include "report/templates/brrr_mall_node_info.h"

#include <gtest/gtest.h>

namespace
{
// A row whose size is its own (12) while bold, italic and height are standard.
RowTextFormat Format()
{
    RowTextFormat format;
    format.faceName = "Arial";
    format.size = 12;
    format.defaultSize = 10;
    // Marks 12 as the row's own size; the values below are set equal to their defaults and show as
    // standard.
    format.sizeIsDefault = 0;
    format.bold = format.defaultBold = 1;
    format.italic = format.defaultItalic = 0;
    format.lineSpacing = format.defaultLineSpacing = 100;
    format.hideZero = 1;
    return format;
}
} // namespace

TEST(TemplateRowProps, ShowsOwnAndStandardValues)
{
    CBrRrMallNodeInfo row;
    const CTemplateRowProps props(&row, Format(), true);
    EXPECT_EQ(props.Title(), "Egenskaper rad i balansräkningen");
    EXPECT_EQ(CTemplateRowProps(&row, Format(), false).Title(), "Egenskaper rad i resultaträkningen");
    const CTemplateRowPropsForm form = props.MakeForm();
    EXPECT_EQ(form.face, "Arial");
    EXPECT_EQ(form.size.value, "12");
    // The last item is the way back to the standard, offered even while the row has a size of its
    // own.
    EXPECT_EQ(form.size.items.back(), "Standard (10)");
    EXPECT_EQ(form.bold.value, "Standard (Ja)");
    EXPECT_EQ(form.italic.value, "Standard (Nej)");
    EXPECT_EQ(form.rowHeight.value, "Standard (100)");
    EXPECT_EQ(form.rowHeight.items.front(), "30");
    EXPECT_TRUE(form.hideAtZero);
    EXPECT_FALSE(form.headingRow);
}

TEST(TemplateRowProps, StoresTheChoicesAndRefusesAMissingSize)
{
    CBrRrMallNodeInfo row;
    // A known value to start from, so that a refused Store can be seen to leave the row alone.
    row.m_fontSize = 12;
    const CTemplateRowProps props(&row, Format(), true);
    CTemplateRowPropsForm form = props.MakeForm();
    std::string error;
    // Zero, text and a negative number all count as a missing size and get the same message.
    for (const char* bad : {"0", "x", "-5"})
    {
        form.size.value = bad;
        EXPECT_FALSE(props.Store(form, error)) << bad;
        EXPECT_EQ(error, "Storlek på font saknas.");
        EXPECT_EQ(row.m_fontSize, 12);
    }
    form.size.value = "Standard (10)";
    form.rowHeight.value = "150";
    form.italic.value = "Ja";
    form.headingRow = true;
    form.printWithoutAmounts = true;
    form.amountsBold = true;
    form.hideAtZero = false;
    ASSERT_TRUE(props.Store(form, error));
    EXPECT_EQ(row.m_fontSize, -1);
    EXPECT_EQ(row.m_rowHeight, 150);
    // Bold was not touched in the form: it still reads "Standard (Ja)" and is stored as -1, not as
    // 1.
    EXPECT_EQ(row.m_bold, -1);
    EXPECT_EQ(row.m_italic, 1);
    EXPECT_EQ(row.m_headingRow, 1);
    EXPECT_EQ(row.m_subHeading, 1);
    EXPECT_EQ(row.m_boldSum, 1);
    EXPECT_EQ(row.m_hideZero, 0);

    // Without a row nothing is stored and no message is given.
    const CTemplateRowProps none(nullptr, Format(), true);
    EXPECT_FALSE(none.Store(form, error));
    // The string held the size message after the loop above, so it is empty here because a later
    // Store cleared it.
    EXPECT_TRUE(error.empty());
}
