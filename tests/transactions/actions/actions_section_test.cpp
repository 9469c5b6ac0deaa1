/*
 * Checks the stored form of the action section: the bytes Save writes, the fields Load expects at
 * several file versions, and that a failed Load leaves the section's lists as they were.
 * AppendPost builds a record for a given version, and Read passes such bytes through a temporary
 * file to the fixture's section. The lists lie in a fixed order, appendix, general, annual report,
 * each led by its count. The annual report list is absent in the cases up to 108 and present from
 * 109.
 */
#include "transactions/actions/actions_section.h"

#include <gtest/gtest.h>

#include "closing/record_io.h"
#include "tests/transactions/vouchers/trans_test_support.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/cache_file.h"

namespace
{
class ActionSectionTest : public CTempFolderTest
{
protected:
    // One post record as a file of version v holds it.
    static void AppendPost(CSectionBytes& out, int v, int number, int sortOrder, const char* text)
    {
        out.Int(number);
        // Before 131 no sort order is stored, so loading has to derive one from the number.
        if (v >= 131)
            out.Int(sortOrder);
        out.Text(text).Int(55).Int(2).Text("anv").Int(1).Text("2024-12-31").Text("EB").Text("kom").Text("ref");
        // The two texts about the previous year exist from 108 on; a 107 record goes straight from
        // the reference to the last number.
        if (v >= 108)
            out.Text("fg kom").Text("fg ref");
        out.Int(1);
    }

    // Loads the section as a file of version v. The version is a global that Load depends on, so
    // it is set just before the call and put back to -1 after it, or the next test would inherit
    // it. When left is given, it receives the count of bytes Load did not consume.
    bool Read(const std::string& bytes, int v, uint64_t* left = nullptr)
    {
        CPReadFile file;
        EXPECT_TRUE(file.Open(WriteFile("actions.bin", bytes), CPCacheFile::modeRead));
        ReadingFileVersion = v;
        const bool ok = section.Load(file);
        ReadingFileVersion = -1;
        if (left)
            *left = file.GetLength() - file.GetPosition();
        return ok;
    }

    CActionsSection section;
};

TEST_F(ActionSectionTest, WriterWritesEveryField)
{
    auto post = std::make_unique<CAtgardPost>();
    post->number = 12;
    post->sortOrder = 1200;
    post->text = "Stäm av";
    post->code = 55;
    post->rowNumber = 2;
    post->user = "anv";
    post->ready = 1;
    post->date = CPDateEx(2024, 12, 31);
    post->signature = "EB";
    post->comment = "kom";
    post->reference = "ref";
    post->previousComment = "fg kom";
    post->previousReference = "fg ref";
    post->carriedOver = 1;
    section.General().AddPost(std::move(post));
    auto undated = std::make_unique<CAtgardPost>();
    section.Appendix().AddPost(std::move(undated));

    const std::string path = Path("saved.bin");
    CPWriteFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
    ASSERT_TRUE(section.Save(file));
    ASSERT_TRUE(file.Close());
    // The appendix list is expected first, although the general post was added first: the file
    // order does not follow the order of the calls.
    CSectionBytes expected;
    // Appendix: one post with no date (an empty text).
    expected.Int(1).Int(0).Int(0).Text("").Int(0).Int(0).Text("").Int(0).Text("").Text("").Text("").Text("")
        .Text("").Text("").Int(0);
    expected.Int(1);
    // The text is UTF-8 in memory but one byte per letter on disk, so ä becomes 0xE4.
    AppendPost(expected, kRecordFileVersion, 12, 1200, "St\xe4m av");
    // An empty annual report list still writes its count of zero.
    expected.Int(0);
    EXPECT_EQ(ReadFile(path), expected.Bytes());
}

TEST_F(ActionSectionTest, VersionsReadTheirFields)
{
    struct Case
    {
        int version;
        bool annualReport;
        int number;      // the second general post, numbered 60 in the file
        int sortOrder;
        const char* previousComment;
    };
    const Case cases[] = {
        {100, false, 10060, 10600, ""},
        {107, false, 10060, 10600, ""},
        {108, false, 10060, 10600, "fg kom"},
        {109, true, 10060, 10600, "fg kom"},
        {130, true, 10060, 10600, "fg kom"},
        {131, true, 60, 7, "fg kom"},
        {kRecordFileVersion, true, 60, 7, "fg kom"},
    };
    for (const Case& c : cases)
    {
        // The cases share the fixture's section, so each one starts from empty lists.
        section.Clear();
        CSectionBytes bytes;
        bytes.Int(1);
        AppendPost(bytes, c.version, 300, 3, "bilaga");
        bytes.Int(2);
        AppendPost(bytes, c.version, 5, 9, "fem");
        AppendPost(bytes, c.version, 60, 7, "sextio");
        if (c.annualReport)
        {
            bytes.Int(1);
            AppendPost(bytes, c.version, 20, 1, "årsredovisning");
        }
        // A marker after the section. A Load that looked for an annual report list in a 108 file
        // would eat into it; with the right fields its 4 bytes are what remains.
        bytes.Int(0x0BADF00D);
        uint64_t left = 0;
        ASSERT_TRUE(Read(bytes.Bytes(), c.version, &left)) << c.version;
        EXPECT_EQ(left, 4u) << c.version;
        ASSERT_EQ(section.General().GetCount(), 2) << c.version;
        const CAtgardPost& second = *section.General().GetPost(1);
        EXPECT_EQ(second.number, c.number) << c.version;
        EXPECT_EQ(second.sortOrder, c.sortOrder) << c.version;
        EXPECT_EQ(second.previousComment, c.previousComment) << c.version;
        EXPECT_EQ(second.date.ToText(2, '-'), "2024-12-31");
        // Post 5 has 9 stored as its sort order. Version 131 returns that 9, older versions do not
        // hold it and derive 5 * 100 = 500.
        EXPECT_EQ(section.General().GetPost(0)->sortOrder, c.version >= 131 ? 9 : 500) << c.version;
        // The appendix list has a limit of its own. 300 lies above 278, so older files get 300 +
        // 10000 = 10300.
        EXPECT_EQ(section.Appendix().GetPost(0)->number, c.version >= 131 ? 300 : 10300) << "threshold 278";
        EXPECT_EQ(section.AnnualReport().GetCount(), c.annualReport ? 1 : 0) << c.version;
    }
}

TEST_F(ActionSectionTest, DamagedSectionsChangeNothing)
{
    // One general post stands here beforehand, so a Load that cleared or replaced the list before
    // failing would show in the count.
    section.General().AddPost(std::make_unique<CAtgardPost>());
    CSectionBytes good;
    good.Int(1);
    AppendPost(good, kRecordFileVersion, 1, 1, "a");
    const std::string appendixOnly = good.Bytes();
    // Cutting 6 bytes takes the closing 4-byte number and two bytes before it, so the file ends
    // inside the post. In the third case the appendix list is complete and the general count is
    // what is lacking.
    const std::pair<const char*, std::string> cases[] = {
        {"a count beyond the file", CSectionBytes().Int(1 << 28).Bytes()},
        {"cut inside a post", appendixOnly.substr(0, appendixOnly.size() - 6)},
        {"the general list missing", appendixOnly},
        {"nothing", std::string()},
    };
    for (const auto& [what, bytes] : cases)
    {
        EXPECT_FALSE(Read(bytes, kRecordFileVersion)) << what;
        // Zero also where the appendix list itself could be read: nothing may reach the section
        // until the lists after it have been read too.
        EXPECT_EQ(section.Appendix().GetCount(), 0) << what;
        EXPECT_EQ(section.General().GetCount(), 1) << what;
        EXPECT_NE(section.GetLoadError().find("actions.bin"), std::string::npos) << what;
    }
}
}
