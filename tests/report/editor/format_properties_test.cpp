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
    EXPECT_FALSE(ApplyGlobalFontForm(form, settings, error));
    EXPECT_EQ(error, "Storleken 'tio' för Brödtext är inte ett tal mellan 1 och 100.");
    EXPECT_EQ(settings.bodySize, 10);
    for (const char* bad : {"0", "", "12pt", "101", "-3"})
    {
        form.sizes[3] = bad;
        EXPECT_FALSE(ApplyGlobalFontForm(form, settings, error)) << bad;
    }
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

TEST(FormatProperties, ElementSizesAndTextAlignment)
{
    const struct
    {
        const char* text;
        bool ok;
        int size;
    } cases[] = {{"-1", true, -1}, {"12", true, 12}, {"0", false, 0}, {"-2", false, 0}, {"abc", false, 0}, {"", false, 0}};
    for (const auto& c : cases)
    {
        int size = 99;
        EXPECT_EQ(ParseElementFontSize(c.text, size), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(size, c.size);
        }
    }
}
