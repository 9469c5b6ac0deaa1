/*
 * Checks the table of template texts, a tab-separated file where the first two columns are the key
 * and the next two the text and its meaning. It covers parsing from memory, loading from disk and
 * the lookup through the program-wide table.
 */
#include "report/editor/mall_texts.h"

#include "tests/util/file/temp_folder_fixture.h"

TEST(MallTexts, LinesKeysAndFields)
{
    CMallTexts texts;
    // Blank lines are skipped, trailing spaces and the carriage return are cut, and a fifth column
    // is ignored. The key A, B occurs twice and the later line wins, hence C2 and D2.
    ASSERT_TRUE(texts.LoadText("A\tB\tC\tD   \r\n\n   \nE\tF\nA\tB\tC2\tD2\tX\n", "k3malltexts.mal"));
    std::string text = "unchanged", meaning = "unchanged";
    EXPECT_TRUE(texts.Lookup("A", "B", text, meaning));
    EXPECT_EQ(text, "C2");
    EXPECT_EQ(meaning, "D2");
    EXPECT_TRUE(texts.Lookup("E", "F", text, meaning));
    EXPECT_EQ(text, "");
    EXPECT_EQ(meaning, "");
    text = "unchanged";
    // A failed lookup leaves the output strings as they were.
    EXPECT_FALSE(texts.Lookup("A", "", text, meaning));
    EXPECT_FALSE(texts.Lookup("", "", text, meaning));
    EXPECT_EQ(text, "unchanged");
}

TEST(MallTexts, DamagedFileChangesNothing)
{
    CMallTexts texts;
    ASSERT_TRUE(texts.LoadText("A\tB\tC\tD\n", "k3malltexts.mal"));
    std::string error;
    EXPECT_FALSE(texts.LoadText(std::string("X\tY\n\xff\xfe\tZ\n", 9), "k3malltexts.mal", &error));
    EXPECT_NE(error.find("k3malltexts.mal"), std::string::npos);
    EXPECT_NE(error.find("rad 2"), std::string::npos);
    std::string text, meaning;
    EXPECT_TRUE(texts.Lookup("A", "B", text, meaning));
    EXPECT_FALSE(texts.Lookup("X", "Y", text, meaning));
    EXPECT_FALSE(texts.LoadText(std::string("A\0B\n", 4), "f", &error));
}

class MallTextsFileTest : public CTempFolderTest
{
};

TEST_F(MallTextsFileTest, ProgramTableReadsTheFileOnce)
{
    std::string error;
    CMallTexts texts;
    EXPECT_FALSE(texts.Load(Path("nothing.mal"), &error));
    EXPECT_EQ(error, "Kan inte läsa '" + Path("nothing.mal") + "'.");

    SetMallTextsPath(WriteFile("k3malltexts.mal", "Förvaltningsberättelse\tRad1\tStandard\tInnebörd\n"));
    std::string text, meaning;
    EXPECT_TRUE(LookupMallText("Förvaltningsberättelse", "Rad1", text, meaning));
    EXPECT_EQ(meaning, "Innebörd");
    // The path is program-wide, so it is reset before the temporary file disappears.
    SetMallTextsPath({});
}

TEST(MallTexts, ShippedFileReads)
{
    CMallTexts texts;
    std::string error;
    ASSERT_TRUE(texts.Load(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/k3malltexts.mal", &error))
        << error;
    std::string text, meaning;
    ASSERT_TRUE(texts.Lookup("TecknatEjInbetaltKapital", "101", text, meaning));
    EXPECT_EQ(text, "Tecknat men ej inbetalt kapital");
    EXPECT_FALSE(meaning.empty());
}
