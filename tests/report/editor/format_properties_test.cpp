/*
 * Checks that the global font form, whose sizes are typed as text, reaches the settings only when
 * its fields are valid.
 */
#include "report/editor/format_properties.h"

#include "report/model/report_element.h"

#include <gtest/gtest.h>

TEST(FormatProperties, GlobalFontFormRefusesSizesThatAreNoNumbers)
{
    ArFontSettings settings;
    settings.headingFace = settings.bodyFace = settings.tableFace = "Arial";
    CGlobalFontForm form = MakeGlobalFontForm(settings);
    form.sizes[3] = "tio";
    std::string error;
    // Entry 3 is the body text and entry 0 the first heading level. A refusal names the field and
    // its range, and the old size 10 stays.
    EXPECT_FALSE(ApplyGlobalFontForm(form, settings, error));
    EXPECT_EQ(error, "Storleken 'tio' för Brödtext är inte ett tal mellan 1 och 100.");
    EXPECT_EQ(settings.bodySize, 10);
    for (const char* bad : {"0", "", "12pt", "101", "-3"})
    {
        form.sizes[3] = bad;
        EXPECT_FALSE(ApplyGlobalFontForm(form, settings, error)) << bad;
    }
    // Spaces around a number are accepted. The line spacing 20 still makes the whole form fail
    // until it is corrected.
    form.sizes[3] = " 11 ";
    form.sizes[0] = "16";
    form.bold[3] = 1;
    form.bodyFace = "DejaVu Serif";
    form.tableLineSpacing = "20";
    EXPECT_FALSE(ApplyGlobalFontForm(form, settings, error));
    form.tableLineSpacing = "120";
    ASSERT_TRUE(ApplyGlobalFontForm(form, settings, error));
    EXPECT_EQ(settings.bodySize, 11);
    EXPECT_EQ(settings.heading1Size, 16);
    EXPECT_EQ(settings.bodyBold, 1);
    EXPECT_EQ(settings.bodyFace, "DejaVu Serif");
    EXPECT_EQ(settings.tableLineSpacing, 120);
}
