/*
 * Checks a folder walk, its mask matching and a case-blind path lookup against real entries in a
 * temporary folder. A walk has two stages: FindFile takes a folder with a name or mask and reports
 * whether a walk can start, and FindNextFile must then return true before the getters describe an
 * entry. The mask table works on plain strings and so needs no fixture.
 */
#include "util/file/file_find.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <vector>

#include "tests/util/file/temp_folder_fixture.h"

namespace
{
class FileFindTest : public CTempFolderTest
{
protected:
    // Keeps the order of the walk, so a comparison also pins the order. A walk that cannot start
    // and one without a match both give an empty list; only FindFile itself tells them apart.
    std::vector<std::string> Names(const std::string& pattern)
    {
        std::vector<std::string> names;
        CPFileFind find;
        if (!find.FindFile(pattern))
            return names;
        while (find.FindNextFile())
            names.push_back(find.GetFileName());
        return names;
    }
};

TEST_F(FileFindTest, WalkVisitsDotsAndEveryEntryOnce)
{
    WriteFile("f/a.txt", "abc");
    CPFileFind find;
    ASSERT_TRUE(find.FindFile(Path("f/*.*")));
    EXPECT_EQ(find.GetFileName(), ""); // nothing found before the first step
    EXPECT_FALSE(find.IsDots());
    int steps = 0;
    std::vector<bool> dots;
    while (find.FindNextFile())
    {
        ++steps;
        dots.push_back(find.IsDots());
        if (!find.IsDots())
        {
            EXPECT_EQ(find.GetFilePath(), Path("f/a.txt"));
            EXPECT_EQ(find.GetFileURL(), "file://" + Path("f/a.txt"));
            EXPECT_EQ(find.GetLength(), 3u);
            EXPECT_TRUE(find.IsFile());
            EXPECT_TRUE(find.IsNormal());
        }
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(dots, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(find.GetRoot(), Path("f"));
}

TEST_F(FileFindTest, MatchingIgnoresCaseOfNamesAndFolders)
{
    WriteFile("Closing/KONTO.DBF", "x");
    WriteFile("Closing/Notes.txt", "x");
    WriteFile("Closing/Åter.TXT", "x");
    EXPECT_EQ(Names(Path("closing/konto.dbf")), (std::vector<std::string>{"KONTO.DBF"}));
    EXPECT_EQ(Names(Path("CLOSING/*.txt")), (std::vector<std::string>{"Notes.txt", "Åter.TXT"}));
    // Å and å differ in their UTF-8 bytes, so folding A to Z alone would miss this file.
    EXPECT_EQ(Names(Path("Closing/åter.txt")), (std::vector<std::string>{"Åter.TXT"}));
    EXPECT_TRUE(Names(Path("Closing/*.pdf")).empty());
    EXPECT_FALSE(CPFileFind().FindFile(Path("missing/*.*")));
    std::string found;
    ASSERT_TRUE(FindPathCaseBlind(Path("CLOSING/notes.TXT"), found));
    EXPECT_EQ(found, Path("Closing/Notes.txt"));
}

TEST(FileFindMaskTest, WildcardTable)
{
    // "*.*" also takes a name without a dot, and a question mark stands for exactly one character:
    // "?.txt" takes "a.txt" but not "ab.txt".
    struct Case
    {
        const char* name;
        const char* mask;
        bool match;
    };
    const Case cases[] = {
        {"a.txt", "*.*", true},   {"noext", "*.*", true},    {"a.TXT", "*.txt", true},
        {"a.txt.bak", "*.txt", false}, {"ab.txt", "?.txt", false}, {"a.txt", "?.txt", true},
        {"abcabc", "*bc*bc", true}, {"x", "", false},          {"", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
}

TEST_F(FileFindTest, LinksAreNotFolders)
{
    WriteFile("target/keep.txt", "x");
    mkdir(Path("f").c_str(), 0700);
    // The link points to an existing folder, so a check that followed it would report a directory.
    ASSERT_EQ(symlink(Path("target").c_str(), Path("f/link").c_str()), 0);
    CPFileFind find;
    ASSERT_TRUE(find.FindFile(Path("f/link")));
    ASSERT_TRUE(find.FindNextFile());
    EXPECT_TRUE(find.IsLink());
    EXPECT_FALSE(find.IsDirectory());
}

TEST_F(FileFindTest, TimesBefore1970AreOrdinaryDates)
{
    const std::string path = WriteFile("old.txt", "x");
    // 22 June 1950, 12:00 UTC: the same day in every time zone: a stamp that old file systems and archives hold.
    const struct timeval times[2] = {{-616248000, 0}, {-616248000, 0}};
    // -616248000 / 86400 is -7132.5 days from 1 January 1970, which is noon on 22 June 1950.
    ASSERT_EQ(utimes(path.c_str(), times), 0);
    CPFileFind find;
    ASSERT_TRUE(find.FindFile(path));
    ASSERT_TRUE(find.FindNextFile());
    CClockReading reading{};
    ASSERT_TRUE(find.GetLastWriteTime(reading));
    EXPECT_EQ(reading.year, 1950);
    EXPECT_EQ(reading.month, 6);
    CPDate date;
    CPTime time;
    ASSERT_TRUE(find.GetLastWriteTime(date, time));
    EXPECT_EQ(date.ToText(3, '-'), "1950-06-22");

    CPFileFind none;
    reading.year = 1234;
    EXPECT_FALSE(none.GetLastWriteTime(reading)); // no entry: no date
    EXPECT_EQ(reading.year, 1234);
    // The two overloads fail differently: the one above leaves its reading untouched, this one
    // clears the date left by the earlier successful call.
    EXPECT_FALSE(none.GetLastWriteTime(date, time));
    EXPECT_FALSE(date.IsValid());
    EXPECT_FALSE(time.IsValid());
}
} // namespace
