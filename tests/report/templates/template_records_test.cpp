// Template files kept between loads: a file read whole is given again only
// while it is the same file, and what is kept holds no row of a closing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "report/templates/template_records.h"
#include "template_test_support.h"

using namespace tpl_test;

namespace
{
const std::string kTemplate = Ansi("#VERSION 3\r\n#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 0\r\n#INTERVALL 1900..1989\r\n"
                                   "#DELRUBRIK 1\r\n#SLUT\r\n#RUBRIK Bank\r\n#NIVÅ 0\r\n#SLUT\r\n#FILSLUT\r\n");

// Both times of the file set to one moment long ago, as for a file left
// alone (the status-change time becomes now).
void AgeFile(const std::string& path)
{
    const timespec old[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
}

// The status-change time cannot be set back: a file is known by its
// identity once it has been left alone a little longer than a clock tick.
void LeaveAlone()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

struct KeptFiles
{
    KeptFiles() { ForgetTemplateRecords(); }
    ~KeptFiles() { ForgetTemplateRecords(); }
};
} // namespace

TEST(TemplateRecords, ALeftAloneFileIsKeptAndAJustWrittenOneIsNot)
{
    const KeptFiles forget;
    TempFolder folder;
    const std::string path = folder / "br.mal";
    WriteBytes(path, kTemplate);
    // Just written: its identity cannot yet tell a second write.
    const auto fresh = ReadTemplateRecords(path);
    ASSERT_TRUE(fresh);
    EXPECT_NE(ReadTemplateRecords(path), fresh);
    LeaveAlone();
    const auto kept = ReadTemplateRecords(path);
    EXPECT_EQ(ReadTemplateRecords(path), kept);
    EXPECT_EQ(ReadTemplateRecords(path), kept);
    ASSERT_EQ(fresh->lines.size(), 11u);
    EXPECT_EQ(fresh->lines[1].keyword, kwRubrik);
    EXPECT_EQ(fresh->lines[1].first, "Kassa");
    EXPECT_EQ(fresh->lines[2].attribute, atId);
    EXPECT_EQ(fresh->lines[2].number, 11);
    EXPECT_EQ(fresh->lines[4].first, "1900..1989");
    EXPECT_FALSE(ReadTemplateRecords(folder / "missing.mal"));
}

// Every way the file can change is seen, also a rewrite in place of the same
// size whose modification time is put back.
TEST(TemplateRecords, AChangedFileIsReadAgain)
{
    const std::string other = Ansi("#VERSION 4\r\n#RUBRIK Kasse\r\n#ID 12\r\n#NIVÅ 0\r\n#INTERVALL 1900..1989\r\n"
                                   "#DELRUBRIK 1\r\n#SLUT\r\n#RUBRIK Bank\r\n#NIVÅ 0\r\n#SLUT\r\n#FILSLUT\r\n");
    ASSERT_EQ(other.size(), kTemplate.size());
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> change;
    };
    const Case cases[] = {
        {"rewritten in place, times put back",
         [&](const std::string& path) {
             WriteBytes(path, other);
             AgeFile(path);
         }},
        {"renamed over", [&](const std::string& path) {
             WriteBytes(path + ".new", other);
             AgeFile(path + ".new");
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         }},
        {"grown", [&](const std::string& path) { WriteBytes(path, other + "#RUBRIK Mer\r\n"); }},
    };
    for (const Case& c : cases)
    {
        const KeptFiles forget;
        TempFolder folder;
        const std::string path = folder / "br.mal";
        WriteBytes(path, kTemplate);
        AgeFile(path);
        const auto first = ReadTemplateRecords(path);
        ASSERT_TRUE(first) << c.name;
        EXPECT_NE(ReadTemplateRecords(path), first) << c.name; // just written
        LeaveAlone();
        const auto kept = ReadTemplateRecords(path);
        EXPECT_EQ(ReadTemplateRecords(path), kept) << c.name;
        c.change(path);
        const auto again = ReadTemplateRecords(path);
        ASSERT_TRUE(again) << c.name;
        EXPECT_NE(again, kept) << c.name;
        EXPECT_EQ(again->lines[0].number, 4) << c.name;
        EXPECT_EQ(again->lines[1].first, "Kasse") << c.name;
        std::remove(path.c_str());
        EXPECT_FALSE(ReadTemplateRecords(path)) << c.name;
    }
}

// The rows come from the records at every read, under the state of that
// read: two closings reading one kept file each get rows of their own.
TEST(TemplateRecords, RowsAreMadeAnewForEachRead)
{
    const KeptFiles forget;
    const StateGuard guard;
    TempFolder folder;
    const std::string path = folder / "br.mal";
    WriteBytes(path, kTemplate);
    LeaveAlone();
    ASSERT_EQ(ReadTemplateRecords(path), ReadTemplateRecords(path));
    // An old closing (before version 70) reads a sub-heading as a heading row.
    BrRr().fileVersion = 50;
    CBrRrTreeNodePtrList old;
    ASSERT_TRUE(old.ReadTemplate(path, true, false));
    BrRr().fileVersion = -1;
    CBrRrTreeNodePtrList current;
    ASSERT_TRUE(current.ReadTemplate(path, true, false));
    ASSERT_EQ(old.GetCount(), 3);
    ASSERT_EQ(current.GetCount(), 3);
    EXPECT_EQ(old.Row(0)->m_headingRow, 1);
    EXPECT_EQ(old.Row(0)->m_subHeading, 0);
    EXPECT_EQ(current.Row(0)->m_headingRow, 0);
    EXPECT_EQ(current.Row(0)->m_subHeading, 1);
    EXPECT_NE(old.Row(0), current.Row(0));
    // A change to one list's rows is not seen by the next read.
    current.Row(0)->m_text = "Ändrad";
    current.Row(0)->m_intervals = "1000..1999";
    CBrRrTreeNodePtrList third;
    ASSERT_TRUE(third.ReadTemplate(path, true, false));
    EXPECT_EQ(third.Row(0)->m_text, "Kassa");
    EXPECT_EQ(third.Row(0)->m_intervals, "1900..1989");
    EXPECT_EQ(third.m_version, 3);
}
