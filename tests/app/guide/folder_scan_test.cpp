/*
 * Checks the program information texts; the trailing space in the name gives exactly one space
 * before the version.
 */
#include "app/guide/folder_scan.h"

#include <gtest/gtest.h>

TEST(ProgramInfoTexts, Lines)
{
    const CProgramInfoTexts texts = MakeProgramInfoTexts("Larnex Tamrell ", "25.1.0", "/home/a/data/");
    EXPECT_EQ(texts.nameAndVersion, "Larnex Tamrell 25.1.0");
    EXPECT_NE(texts.notice.find("1998-2025"), std::string::npos);
    EXPECT_EQ(texts.dataFolder, "Datakatalog:/home/a/data/");
}
