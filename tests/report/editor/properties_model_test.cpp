/*
 * Checks the round trip between the stored format of a report element and the texts of its
 * properties dialog. A CElementProps is made for a row, cell, column heading, body text or
 * heading; MakeForm turns the stored values into combo texts, the test edits the form as a user
 * would, and Store writes it back. The rule throughout is that a value the element does not set
 * itself is shown as the inherited one and stored as not set, -1 or an empty string, so that the
 * element keeps following its row or the report. Store writes to the element the props were made
 * from, which therefore has to outlive them.
 */
#include "report/editor/properties_model.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// One face for all three uses makes "Standard (Arial)" the expected inherited face whatever the
// element. The sizes stay at the defaults of the class, seen below as 10 for rows and body text
// and 12 for a level 2 heading.
ArFontSettings Fonts()
{
    ArFontSettings fonts;
    fonts.headingFace = fonts.bodyFace = fonts.tableFace = "Arial";
    return fonts;
}

// Two columns, two plain rows; row 1 sets its own size 12 and bold.
std::unique_ptr<CRepTabell> Table()
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Text", RepType::kText, 50, "");
    table->AddColumn("Belopp", RepType::kAmount, 20, "");
    table->AddRow();
    table->AddRow();
    CRepTabellRad* row = table->GetRow(1);
    row->m_size = 12;
    row->m_bold = 1;
    // Tracking starts once the table is built, so that IsModified in the row dialog test speaks of
    // Store and not of this setup.
    table->StartTracking();
    return table;
}

bool Offers(const CPropCombo& combo, const std::string& item)
{
    return std::find(combo.items.begin(), combo.items.end(), item) != combo.items.end();
}

const std::vector<std::string> kFaces{"Arial", "DejaVu Sans"};
} // namespace

TEST(ElementProps, ComboTextsReadBackAsTheStoredValues)
{
    // The same text is read both as a number and as a string. Inherited items are known by how
    // they begin, so even "Radiant" reads as not set, and the case must match: "standard (10)" is
    // ordinary text with the number 0. Leading digits are enough for a number, as in "14 pt", and
    // a word without digits gives 0, apart from Ja and Nej.
    const struct
    {
        const char* text;
        int number;
        const char* asText;
    } cases[] = {
        {"Standard (10)", -1, ""}, {"Rad (Ja)", -1, ""},   {"Ja", 1, "Ja"},         {"nej", 0, "nej"},
        {"12", 12, "12"},          {"-1", -1, "-1"},       {"abc", 0, "abc"},       {"14 pt", 14, "14 pt"},
        {"standard (10)", 0, "standard (10)"},             {"Radiant", -1, ""},      {"Enligt kolumntyp", 0, ""},
        {"enligt kolumntyp", 0, "enligt kolumntyp"},       {"Times", 0, "Times"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(element_props::ReadNumber(c.text), c.number) << c.text;
        EXPECT_EQ(element_props::ReadText(c.text), c.asText) << c.text;
    }
    EXPECT_EQ(element_props::InheritedItem("Standard", "12"), "Standard (12)");
    EXPECT_EQ(element_props::InheritedItem("", "12"), "12");
    // With nothing to inherit there is no item at all, not an empty pair of brackets.
    EXPECT_EQ(element_props::InheritedItem("Rad", ""), "");
}

TEST(ElementProps, CellTypePositionsFollowTheTypeTable)
{
    // The positions do not follow the order of the codes: 63043 comes after 63081. A code without
    // a place in the list, such as 63151, is shown at position 0 just like -1.
    const std::pair<int, int> table[] = {{-1, 0},     {63040, 1}, {63041, 2}, {63079, 3}, {63080, 4},  {63081, 5},
                                         {63043, 6},  {63099, 7}, {63101, 8}, {63135, 9}, {63134, 10}, {63151, 0}};
    for (const auto& [code, position] : table)
    {
        EXPECT_EQ(element_props::CellTypePosition(code), position) << code;
        // Position 0 stands for more than one code, so only the other positions can be turned back
        // into the code they came from.
        if (position > 0)
        {
            EXPECT_EQ(element_props::CellTypeCode(position), code);
        }
    }
    EXPECT_EQ(element_props::CellTypeCode(0), -1);
    EXPECT_EQ(element_props::CellTypeCode(-1), -1);
    const auto& items = element_props::CellTypeItems();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0], "Standard (Enligt kolumn)");
    EXPECT_EQ(items[10], "Datum");
}

TEST(ElementProps, RowDialogShowsInheritedItemsAndStoresThemAsNotSet)
{
    auto table = Table();
    const ArFontSettings fonts = Fonts();
    // Row 0 sets nothing: every combo shows what it inherits.
    const CElementProps plain = CElementProps::MakeRow(fonts, *table, 0);
    CElementPropsForm form = plain.MakeForm(kFaces);
    EXPECT_EQ(form.size.value, "Standard (10)");
    // The inherited item is placed after the plain sizes.
    EXPECT_EQ(form.size.items.back(), "Standard (10)");
    EXPECT_EQ(form.bold.value, "Standard (Nej)");
    EXPECT_EQ(form.face.value, "Standard (Arial)");
    EXPECT_EQ(form.lineSpacing.value, "Standard (100)");
    EXPECT_EQ(form.alignment.value, "Enligt kolumntyp");
    // The item is both the current value and a fixed choice of this list, and must still appear
    // once.
    EXPECT_EQ(std::count(form.alignment.items.begin(), form.alignment.items.end(), "Enligt kolumntyp"), 1);
    EXPECT_TRUE(form.lineSpacing.shown);

    // Row 1 sets size and bold at the row's own level: the plain values.
    const CElementProps own = CElementProps::MakeRow(fonts, *table, 1);
    CElementPropsForm ownForm = own.MakeForm(kFaces);
    EXPECT_EQ(ownForm.size.value, "12");
    EXPECT_EQ(ownForm.bold.value, "Ja");
    EXPECT_TRUE(Offers(ownForm.size, "Standard (10)"));

    // Choosing the inherited size lets the row follow the report-wide size.
    ownForm.size.value = "Standard (10)";
    ownForm.alignment.value = "Höger";
    ownForm.notInSum = true;
    ownForm.newSum = true;
    std::string error;
    ASSERT_TRUE(own.Store(ownForm, error));
    const CRepTabellRad* row = table->GetRow(1);
    EXPECT_EQ(row->m_size, -1);
    EXPECT_EQ(row->m_bold, 1);
    EXPECT_EQ(row->m_placement, "Höger");
    EXPECT_EQ(row->m_notInSum, 1);
    EXPECT_EQ(row->m_subHeading, -1); // not checked: not set
    EXPECT_EQ(row->m_newSum, 1);
    EXPECT_TRUE(table->IsModified());
}

TEST(ElementProps, AMissingOrZeroSizeIsRefusedAndNothingIsWritten)
{
    auto table = Table();
    const CElementProps props = CElementProps::MakeRow(Fonts(), *table, 1);
    // Words and the empty text give no usable size, and of the negative numbers only -1 is
    // accepted, since it means not set; the end of the test stores it.
    for (const char* bad : {"0", "stor", "", "-2"})
    {
        CElementPropsForm form = props.MakeForm(kFaces);
        form.size.value = bad;
        // Bold is changed along with the bad size: if Store wrote fields before checking the size,
        // the row's bold would no longer be 1 below.
        form.bold.value = "Nej";
        std::string error;
        EXPECT_FALSE(props.Store(form, error)) << bad;
        EXPECT_EQ(error, "Storlek på font saknas.");
        EXPECT_EQ(table->GetRow(1)->m_size, 12);
        EXPECT_EQ(table->GetRow(1)->m_bold, 1);
    }
    CElementPropsForm form = props.MakeForm(kFaces);
    form.size.value = "-1";
    std::string error;
    EXPECT_TRUE(props.Store(form, error));
    EXPECT_EQ(table->GetRow(1)->m_size, -1);
}

TEST(ElementProps, CellInheritsFromItsRowAndKeepsItsType)
{
    auto table = Table();
    table->GetRow(1)->EnsureCells(2);
    CRepTabellCell* cell = table->GetCell(1, 1);
    cell->type = RepType::kDate;
    cell->italic = 1;
    const CElementProps props = CElementProps::MakeCell(Fonts(), *table, 1, 1);
    EXPECT_EQ(props.Kind(), CElementProps::EKind::Cell);
    CElementPropsForm form = props.MakeForm(kFaces);
    // The cell sets neither size nor bold, so it shows the values of row 1, marked "Rad" where a
    // row's own inherited values say "Standard". Italic is set on the cell itself and appears as a
    // plain "Ja".
    EXPECT_EQ(form.size.value, "Rad (12)");
    EXPECT_EQ(form.bold.value, "Rad (Ja)");
    EXPECT_EQ(form.italic.value, "Ja");
    EXPECT_EQ(form.cellType, 10);
    EXPECT_FALSE(form.lineSpacing.shown);

    form.reconcileCurrent = true;
    form.underline = true;
    std::string error;
    ASSERT_TRUE(props.Store(form, error));
    EXPECT_EQ(cell->type, RepType::kDate);
    // "Rad (12)" goes back as -1 and not as 12, so a later change of the row's size still reaches
    // the cell.
    EXPECT_EQ(cell->size, -1);
    EXPECT_EQ(cell->bold, -1);
    EXPECT_EQ(cell->italic, 1);
    EXPECT_EQ(cell->underline, 1);
    EXPECT_EQ(cell->noteReconcile, 1);
    // A box left unchecked is stored as 0 in a cell, whereas the row dialog stores -1 for
    // m_subHeading.
    EXPECT_EQ(cell->previousNoteReconcile, 0);
    EXPECT_EQ(cell->roundingCell, 0);

    form.cellType = 0;
    ASSERT_TRUE(props.Store(form, error));
    EXPECT_EQ(cell->type, -1);
}

TEST(ElementProps, ColumnHeadingLosesItsRoundingValue)
{
    auto table = Table();
    // Given a value beforehand, so that the -1 at the end can only come from Store; the form is
    // never asked to change it.
    table->GetColumn(1)->m_extraFormat = 1;
    // Row -1 means the heading of the column, and Store then writes to the column object and not
    // to a cell.
    const CElementProps props = CElementProps::MakeCell(Fonts(), *table, -1, 1);
    EXPECT_EQ(props.Kind(), CElementProps::EKind::ColumnHeading);
    CElementPropsForm form = props.MakeForm(kFaces);
    // The heading row's report-wide style is italic.
    EXPECT_EQ(form.italic.value, "Standard (Ja)");
    form.face.value = "DejaVu Sans";
    form.alignment.value = "Centrerad";
    std::string error;
    ASSERT_TRUE(props.Store(form, error));
    const CRepTabellKol* column = table->GetColumn(1);
    EXPECT_EQ(column->m_font, "DejaVu Sans");
    EXPECT_EQ(column->m_italic, -1);
    EXPECT_EQ(column->m_placement, "Centrerad");
    EXPECT_EQ(column->m_extraFormat, -1);
}

TEST(ElementProps, BodyTextKeepsItsAlignmentAndHeadingsStoreTheirPlacement)
{
    CRepTextValues values;
    values.placement = "CENTRERAD";
    CRepText text(values);
    const CElementProps textProps = CElementProps::MakeText(Fonts(), text);
    CElementPropsForm form = textProps.MakeForm(kFaces);
    EXPECT_TRUE(form.alignment.shown);
    EXPECT_EQ(form.alignment.value, "CENTRERAD");
    EXPECT_EQ(form.size.value, "Standard (10)");
    form.size.value = "14";
    form.bold.value = "Ja";
    form.face.value = "DejaVu Sans";
    std::string error;
    ASSERT_TRUE(textProps.Store(form, error));
    EXPECT_EQ(text.GetFont(), "DejaVu Sans");
    EXPECT_EQ(text.GetSize(), 14);
    EXPECT_EQ(text.GetBold(), 1);
    // The placement was not touched in the form, so its upper-case spelling survives the store
    // unchanged.
    EXPECT_EQ(text.GetPlacement(), "CENTRERAD");

    CReportRub heading("Förvaltningsberättelse");
    heading.SetLevel(2);
    heading.m_placement = "HÖGER";
    const CElementProps headingProps = CElementProps::MakeHeading(Fonts(), heading);
    CElementPropsForm headingForm = headingProps.MakeForm(kFaces);
    EXPECT_EQ(headingForm.size.value, "Standard (12)"); // heading 2
    EXPECT_EQ(headingForm.alignment.value, "HÖGER");
    headingForm.alignment.value = "Enligt kolumntyp";
    headingForm.underline = true;
    ASSERT_TRUE(headingProps.Store(headingForm, error));
    // The column type item reads back as an empty text, which is how a heading without its own
    // placement is stored.
    EXPECT_EQ(heading.m_placement, "");
    EXPECT_EQ(heading.m_underline, 1);
    EXPECT_EQ(heading.m_size, -1);
}

TEST(ElementProps, ABodyTextCanBeJustifiedAndAnUnsetOneStaysUnset)
{
    CRepText text{CRepTextValues{}};
    const CElementProps props = CElementProps::MakeText(Fonts(), text);
    CElementPropsForm form = props.MakeForm(kFaces);
    EXPECT_EQ(form.alignment.value, "Vänster");
    EXPECT_EQ(form.alignment.items,
              (std::vector<std::string>{"Vänster", "Centrerad", "Höger", "Marginaljusterad"}));
    std::string error;
    ASSERT_TRUE(props.Store(form, error));
    // "Vänster" was only what the dialog shows for an unset placement. Opening the dialog and
    // confirming it must not turn that into a stored value.
    EXPECT_EQ(text.GetPlacement(), "");
    form.alignment.value = "Marginaljusterad";
    ASSERT_TRUE(props.Store(form, error));
    EXPECT_EQ(text.GetPlacement(), "Marginaljusterad");
    CTextFormatInfo format;
    format.Init(false);
    format.alignment = text.GetPlacement();
    // The word the dialog stores must be one the text format understands; here it gives code 3.
    EXPECT_EQ(format.GetAlignmentCode(0), 3);
}
