/*
 * Checks how a picture cell and a picture file on disk are tied together. A cell text such as
 * "#Bild1j#,250" is first recognised by its form, then parsed into a reference with a scale, and
 * at last looked up in a folder. Going the other way, inserting a picture checks type and size,
 * picks a free name in the folder, copies the file there and returns the cell text for it. The
 * file tests work on real folders under the temp directory.
 */
#include "report/editor/picture_ref.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The process id keeps runs side by side apart, and clearing the folder first matters because
// leftover pictures would shift the numbers the tests expect. Folders used in the same test need
// different names, since a second call with the same name empties the first.
fs::path FreshFolder(const std::string& name)
{
    const fs::path dir = fs::temp_directory_path() / ("pictures_" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

void Touch(const fs::path& path)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next lookup.
    std::ofstream(path) << "x";
}
} // namespace

TEST(PictureRef, ReferenceFormAndSafeNames)
{
    const struct
    {
        // A text can have the form of a reference and still be refused by the parser, hence two
        // flags. A scale outside the accepted range does not refuse the text but falls back to
        // 100, as 5 and 1001 do.
        const char* text;
        bool reference;
        bool accepted;
        int scale;
    } cases[] = {
        {"#Bild1j#", true, true, 100},
        {"#bild12b#,250", true, true, 250},
        {"#Bild3j#,5", true, true, 100},
        {"#Bild3j#,1000", true, true, 1000},
        {"#Bild3j#,1001", true, true, 100},
        {"#Bild3j#,", true, true, 100},
        {"#Bild#", false, false, 0},          // six characters
        {"#Bild1j", false, false, 0},         // no closing "#"
        {"#Bild#1j#", false, false, 0},       // a third "#"
        {"Bild1j##", false, false, 0},        // does not begin with "#"
        {"#Bild../../etc/x#", true, false, 0}, // outside the folder
        {"#Bild12345j#", true, false, 0},     // five digits
        {"#Bild1x#", true, false, 0},         // neither j nor b
        {"#Bildj#,100", true, false, 0},      // no number
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsPictureReference(c.text), c.reference) << c.text;
        CPictureRef ref;
        EXPECT_EQ(ParsePictureReference(c.text, ref), c.accepted) << c.text;
        if (c.accepted)
        {
            EXPECT_EQ(ref.scale, c.scale) << c.text;
        }
    }
}

TEST(PictureRef, ResolvesTheNamedKindFirstAndIgnoresCase)
{
    const fs::path dir = FreshFolder("resolve");
    Touch(dir / "Bild1j.JPG");
    Touch(dir / "Bild1j.bmp");
    Touch(dir / "bild2B.BMP");
    std::string file;
    int scale = 0;
    // Both a JPG and a bmp named Bild1j exist, so the letter j has to decide. The name comes back
    // spelled as on disk.
    ASSERT_TRUE(ResolvePictureReference("#Bild1j#,50", dir.string(), file, scale));
    EXPECT_EQ(file, "Bild1j.JPG");
    EXPECT_EQ(scale, 50);
    EXPECT_EQ(FindPictureFile(dir.string(), "#Bild1j#"), (dir / "Bild1j.JPG").string());
    EXPECT_EQ(FindPictureFile(dir.string(), "#Bild2b#"), (dir / "bild2B.BMP").string());
    EXPECT_FALSE(ResolvePictureReference("#Bild3j#", dir.string(), file, scale));

    // A file outside the folder is never reached, whatever the cell says.
    Touch(dir.parent_path() / "x.jpg");
    EXPECT_EQ(FindPictureFile(dir.string(), "#Bild../x#"), "");
}

TEST(PictureRef, NewNamesNumberEachKindOnItsOwn)
{
    const fs::path dir = FreshFolder("names");
    std::string name;
    const std::string first = NewPictureFileName(dir.string(), ".JPG", name);
    EXPECT_EQ(name, "Bild1j");
    EXPECT_EQ(first, (dir / "Bild1j.JPG").string());
    // Puts the first name on disk, so number 1 is taken for the j kind when ".jpg" asks next,
    // while the b kind still starts at 1.
    Touch(first);
    NewPictureFileName(dir.string(), ".jpg", name);
    EXPECT_EQ(name, "Bild2j");
    NewPictureFileName(dir.string(), ".bmp", name);
    EXPECT_EQ(name, "Bild1b");
    EXPECT_EQ(NewPictureFileName(dir.string(), ".png", name), "");
    EXPECT_EQ(NewPictureCellText("Bild2j"), "#Bild2j#,100");
}

TEST(PictureRef, InsertChecks)
{
    // The sides add up to 7000 here and pass; one pixel more on the next line is refused.
    EXPECT_EQ(CheckPictureForInsert(".jpg", true, 4000, 3000), EPictureCheck::Ok);
    EXPECT_EQ(CheckPictureForInsert(".JPG", true, 4000, 3001), EPictureCheck::TooLarge);
    EXPECT_EQ(CheckPictureForInsert(".bmp", false, 0, 0), EPictureCheck::NotDecoded);
    EXPECT_EQ(CheckPictureForInsert(".png", true, 10, 10), EPictureCheck::WrongType);
}

TEST(PictureRef, InsertCopiesIntoTheClosingFolderUnderAFreeName)
{
    const fs::path closing = FreshFolder("insert_closing");
    const fs::path source = FreshFolder("insert_source") / "Logo.JPG";
    std::ofstream(source) << "bytes";
    std::string cell;
    std::string message;
    ASSERT_TRUE(InsertPictureFile(closing.string(), "", source.string(), true, 300, 200, cell, message));
    EXPECT_EQ(cell, "#Bild1j#,100");
    EXPECT_TRUE(fs::exists(closing / "Bild1j.JPG"));
    // A cell holding just a space counts as empty, and the copy made above has taken number 1.
    ASSERT_TRUE(InsertPictureFile(closing.string(), " ", source.string(), true, 300, 200, cell, message));
    EXPECT_EQ(cell, "#Bild2j#,100");

    EXPECT_FALSE(InsertPictureFile(closing.string(), "text", source.string(), true, 3, 2, cell, message));
    EXPECT_EQ(message, "Bilder kan endast infogas i tomma celler.");
    EXPECT_FALSE(InsertPictureFile(closing.string(), "", source.string(), false, 0, 0, cell, message));
    EXPECT_NE(message.find("kan inte läsas"), std::string::npos);
    EXPECT_FALSE(InsertPictureFile(closing.string(), "", source.string(), true, 4000, 3001, cell, message));
    EXPECT_NE(message.find("7000"), std::string::npos);
    // Decoding and size are fine in this call, so it gets as far as the copying, which fails on
    // the missing source.
    EXPECT_FALSE(InsertPictureFile(closing.string(), "", (closing / "saknas.bmp").string(), true, 3, 2, cell,
                                   message));
    EXPECT_NE(message.find("Fel vid kopiering"), std::string::npos);
    // The last successful insert left "#Bild2j#,100" here, so an empty cell shows that a refusal
    // leaves no old text behind.
    EXPECT_TRUE(cell.empty());
}
