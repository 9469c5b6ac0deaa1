/*
 * Covers the action stores and the template files that feed them. Template entries are parsed and
 * sorted, marked or chosen in a store, and then turned into posts that the store keeps in order.
 * The general store orders its posts by sort order and the appendix store by number. Further tests
 * cover removal, old sort orders, the change of year, typed dates and the tables of older
 * closings. The year test depends on the global OpenedFileVersion.
 */
#include "transactions/actions/atgard_hanterare.h"

#include <climits>
#include <gtest/gtest.h>

#include "closing/old_tables.h"
#include "closing/record_io.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "transactions/actions/atgard_template.h"

namespace
{
std::unique_ptr<CAtgardPost> Post(int number, int sortOrder, int code = 0, const std::string& text = "")
{
    auto post = std::make_unique<CAtgardPost>();
    post->number = number;
    post->sortOrder = sortOrder;
    post->code = code;
    post->text = text;
    return post;
}

class ActionTemplateTest : public CTempFolderTest
{
};

// Entries come back by sort order, and equal ones keep their file order: B and C both have 10,
// then D with 20 and A with 30. The stray #NR 99 and #SLUT stand outside an #ATG block and give no
// entry. The last block lacks #SLUT, so it is left out and reported.
TEST_F(ActionTemplateTest, StandardTemplateEntriesSortedByOrder)
{
    // OEM bytes on disk: 0x86 is å, 0x84 ä.
    const std::string path = WriteFile("RrKommD.mal",
                                       "#ATG\r\n#NR 1\r\n#SORTORDER 30\r\n#TEXTSTART \"A f\x94rst\"\r\n#TEXTSLUT\r\n#SLUT\r\n"
                                       "#ATG\r\n#NR 2\r\n#SORTORDER 10\r\n#TYP rex\r\n#TEXTSTART \"B\"\r\n#TEXT \"rad tv\x86\"\r\n"
                                       "#TEXT \"rad \\\"tre\\\"\"\r\n#TEXTSLUT\r\n#SLUT\r\n"
                                       "#ATG\r\n#NR x\r\n#SORTORDER 10\r\n#TYP REKO\r\n#TEXTSTART C\r\n#TEXTSLUT\r\n#SLUT\r\n"
                                       "#NR 99\r\n#SLUT\r\n"
                                       "#ATG\r\n#NR 4\r\n#SORTORDER 20\r\n#TEXTSTART D\r\n#TEXTSLUT\r\n#SLUT\r\n"
                                       "#ATG\r\n#NR 5\r\n#TEXTSTART \"utan slut\"\r\n");
    std::vector<CAllaStandardAtgardPost> entries;
    std::string problems;
    ASSERT_TRUE(ReadStandardTemplate(path, entries, problems));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "B\r\nrad två\r\nrad \"tre\"");
    EXPECT_TRUE(entries[0].rex);
    EXPECT_EQ(entries[1].text, "C");
    EXPECT_FALSE(entries[1].rex);
    // A number that cannot be read does not cost the entry its place; it is flagged instead.
    EXPECT_FALSE(entries[1].numberValid);
    EXPECT_EQ(entries[2].text, "D");
    EXPECT_EQ(entries[3].text, "A först");
    // The unended last entry is named with its line.
    EXPECT_NE(problems.find("rad 31 "), std::string::npos) << problems;
    EXPECT_NE(problems.find("RrKommD.mal"), std::string::npos);

    // A file that cannot be read empties the entries of the earlier call and replaces the old
    // problems text, so nothing stale is left for the caller.
    EXPECT_FALSE(ReadStandardTemplate(Path("saknas.mal"), entries, problems));
    EXPECT_EQ(problems, "Kan inte läsa '" + Path("saknas.mal") + "'.");
    EXPECT_TRUE(entries.empty());
}

TEST_F(ActionTemplateTest, AppendixTemplateDropsEscapesAndMatchesIntervals)
{
    const std::string path = WriteFile("BilAtgD.mal",
                                       "#ATG\r\n#NR 3\r\n#KOD 7\r\n#KONTOI \"1910-1939,1950\"\r\n#SORTORDER 5\r\n"
                                       "#TEXTSTART \"St\x84m av mot \\\"bank\\\"\"\r\n#TEXTSLUT\r\n#SLUT\r\n");
    std::vector<CAllaBilageAtgardPost> entries;
    std::string problems;
    ASSERT_TRUE(ReadBilageTemplate(path, entries, problems));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].code, 7);
    EXPECT_EQ(entries[0].text, "Stäm av mot \"bank\"");
    // Both ends of the interval 1910-1939 belong to it, and 1950 stands as a single account.
    for (int account : {1910, 1925, 1939, 1950})
        EXPECT_TRUE(entries[0].ContainsAccount(account)) << account;
    for (int account : {1909, 1940, 1951})
        EXPECT_FALSE(entries[0].ContainsAccount(account)) << account;
    // Two dots work as well as a hyphen between the ends.
    EXPECT_TRUE(IntervalListContains("3000..3799", 3500));
    // An interval whose lower end is not a number matches nothing, even though 3500 is below 3799.
    // The empty part after the comma matches nothing either.
    EXPECT_FALSE(IntervalListContains("x..3799,", 3500));
}

TEST(ActionStoreTest, NumbersAndSortOrders)
{
    CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
    // With an empty store the numbers for user actions start at 10001 and the sort orders at
    // 10100.
    EXPECT_EQ(general.GetNextNumber(), 10001);
    EXPECT_EQ(general.GetNextSortOrder(), 10100);
    general.SetTemplates({{1, true, 300, "trehundra", false, 0}, {2, true, 100, "hundra", true, 0},
                          {3, true, 200, "tvåhundra", false, 0}});
    general.AddPost(Post(3, 200));
    // Template 3 already has its post, so it gets choice 2. That differs from 1, which asks for a
    // post to be made.
    general.MarkChosenTemplates();
    EXPECT_EQ(general.GetTemplate(2)->choice, 2);
    general.GetTemplate(0)->choice = 1;
    general.GetTemplate(1)->choice = 1;
    // Templates 1 and 2 are added and template 3 is not added again, giving three posts. They end
    // up by sort order: 100, 200, 300.
    general.AddChosenTemplates();
    ASSERT_EQ(general.GetCount(), 3);
    EXPECT_EQ(general.GetPost(0)->text, "hundra");
    EXPECT_EQ(general.GetPost(1)->number, 3);
    EXPECT_EQ(general.GetPost(2)->sortOrder, 300);
    EXPECT_EQ(general.GetPost(3), nullptr);
    general.AddPost(Post(general.GetNextNumber(), general.GetNextSortOrder()));
    EXPECT_EQ(general.GetPost(3)->number, 10001);
    // The next sort order is 100 above the user post just added at 10100.
    EXPECT_EQ(general.GetNextSortOrder(), 10200);

    CBilageAtgardHanterare appendix;
    appendix.SetTemplates({{12, true, 1, "tolv", "1910", 0, 0}, {3, true, 2, "tre", "1920..1930", 0, 0},
                           {7, true, 3, "sju", "2440", 0, 0}});
    // 1925 falls in 1920..1930 and links template 3; the next call links template 12 through 1910.
    // Template 7 wants 2440 and keeps code 0.
    appendix.AssignAppendixToTemplates(1925, 55);
    appendix.AssignAppendixToTemplates(1910, 55);
    EXPECT_EQ(appendix.CountTemplatesForAppendix(55), 2);
    EXPECT_EQ(appendix.GetTemplate(2)->code, 0) << "no account reached it";
    for (int i = 0; i < 3; ++i)
        appendix.GetTemplate(i)->choice = 1;
    appendix.AddChosenTemplates();
    std::vector<int> numbers;
    for (int i = 0; i < appendix.GetCount(); ++i)
        numbers.push_back(appendix.GetPost(i)->number);
    // By number, not by sort order: the templates' sort orders 1, 2, 3 would have given 12, 3, 7.
    // Template 7 is added although it has no appendix.
    EXPECT_EQ(numbers, (std::vector<int>{3, 7, 12}));
    // Within appendix 55 the posts are 3 and 12, since 7 has code 0, so index 1 gives 12.
    EXPECT_EQ(appendix.GetPostForAppendix(55, 1)->number, 12);
    EXPECT_EQ(appendix.GetPostForAppendix(99, 0), nullptr);
    // An appendix with no posts counts as ready, as there is nothing left to do.
    EXPECT_TRUE(appendix.AllPostsReady(99));
    EXPECT_FALSE(appendix.AllPostsReady(55));
    appendix.GetPostForAppendix(55, 0)->ready = 1;
    appendix.GetPostForAppendix(55, 1)->ready = 1;
    EXPECT_TRUE(appendix.AllPostsReady(55));
    appendix.MarkChosenTemplates();
    EXPECT_EQ(appendix.GetTemplate(0)->choice, 2);
}

TEST(ActionStoreTest, RemovingMarksTheClosingChanged)
{
    int changes = 0;
    CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
    general.AddPost(Post(1, 100));
    // The hook is set after AddPost, so the counter starts with the removals.
    general.SetChangedHook([&changes] { ++changes; });
    EXPECT_FALSE(general.RemovePost(1));
    // A refused removal changes nothing and must not mark the closing as changed.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(general.RemovePost(0));
    EXPECT_EQ(changes, 1);
    CBilageAtgardHanterare appendix;
    appendix.AddPost(Post(1, 0, 5));
    appendix.SetChangedHook([&changes] { ++changes; });
    EXPECT_TRUE(appendix.RemovePostForAppendix(5, 0));
    // The first call took the only post of appendix 5, so this one finds none and the counter
    // stays at 2.
    EXPECT_FALSE(appendix.RemovePostForAppendix(5, 0));
    EXPECT_EQ(changes, 2);
}

TEST(ActionStoreTest, OldSortOrdersAndNewYear)
{
    CAtgardPost low;
    low.number = 5;
    // The argument is the highest number that counts as a template's: 5 keeps its number and gets
    // 5 * 100 = 500, while 60 is over 57 and is moved to 10060.
    low.DeriveOldSortOrder(57);
    EXPECT_EQ(low.sortOrder, 500);
    CAtgardPost user;
    user.number = 60;
    user.DeriveOldSortOrder(57);
    EXPECT_EQ(user.sortOrder, 10600);
    EXPECT_EQ(user.number, 10060);
    // A damaged file's number saturates instead of overflowing.
    CAtgardPost huge;
    huge.number = 1717924384;
    huge.DeriveOldSortOrder(57);
    // Only the sort order hits the limit. The number plus 10000 is 1717934384, which still fits in
    // an int.
    EXPECT_EQ(huge.sortOrder, INT_MAX);
    EXPECT_EQ(huge.number, 1717934384);
    CAtgardPost negative;
    negative.number = INT_MIN + 5;
    negative.DeriveOldSortOrder(57);
    // Far below zero the sort order stops at the lowest int instead of wrapping round to a
    // positive one.
    EXPECT_EQ(negative.sortOrder, INT_MIN);

    CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
    general.SetTemplates({{5, true, 500, "Ny mallens text", false, 0}});
    auto done = Post(5, 500, 0, "gammal text");
    done->ready = 1;
    done->date = CPDateEx(2024, 12, 31);
    done->signature = "EB";
    done->comment = "x";
    done->reference = "P1";
    general.AddPost(std::move(done));
    // A global that other tests share, so the old value is put back at the end.
    const int saved = OpenedFileVersion;
    OpenedFileVersion = 280;
    // The year's answers are cleared, while comment and reference move to the previous-year
    // fields. The post keeps its own text here, although the template has a newer one under the
    // same number.
    general.StartNewYear();
    const CAtgardPost& post = *general.GetPost(0);
    EXPECT_EQ(post.ready, 0);
    EXPECT_TRUE(post.date.IsEmpty());
    EXPECT_EQ(post.signature, "");
    EXPECT_EQ(post.comment, "");
    EXPECT_EQ(post.previousComment, "x");
    EXPECT_EQ(post.previousReference, "P1");
    EXPECT_EQ(post.carriedOver, 1);
    EXPECT_EQ(post.text, "gammal text");
    OpenedFileVersion = 130;
    general.StartNewYear();
    EXPECT_EQ(general.GetPost(0)->text, "Ny mallens text") << "files before 131 get the template text back";
    OpenedFileVersion = saved;
}

TEST(ActionStoreTest, BadDatesAreRefused)
{
    CAtgardPost post;
    post.date = CPDateEx(2024, 5, 1);
    // A refused text leaves the earlier date in place, while an empty text is accepted and clears
    // it.
    EXPECT_FALSE(post.SetDateFromText("2024-13-45"));
    EXPECT_EQ(post.date.ToText(2, '-'), "2024-05-01");
    EXPECT_TRUE(post.SetDateFromText("2024-06-30"));
    EXPECT_EQ(post.date.ToText(2, '-'), "2024-06-30");
    EXPECT_TRUE(post.SetDateFromText(""));
    EXPECT_TRUE(post.date.IsEmpty());
}

TEST(ActionStoreTest, OldTablesSplitTheMemo)
{
    COldTable table;
    // OEM text as the table reader hands it over (0x84, ä, read as „).
    table.records.push_back({{"NR", "4"}, {"KOD", "0"}, {"RADNR", "2"}, {"KLAR", "1"}, {"DATUM", "2001-03-04"},
                             {"SIGNATUR", "EB"}, {"MEMO", "Kontrollera kassan\tP\xe2\x80\x9erm 3"}});
    // An empty memo leaves the text to the template with the same number, here 6.
    table.records.push_back({{"NR", "6"}, {"KLAR", "0"}, {"MEMO", ""}});
    // The memo holds text, reference and comment, parted by tabs. The first record stops after the
    // reference, so its comment stays empty. This record also lacks KLAR and RADNR, and is loaded
    // all the same.
    table.records.push_back({{"NR", "7"}, {"MEMO", "Text\tRef\tKommentar"}});
    CStandardAtgardHanterare general(CStandardAtgardHanterare::kGeneral);
    general.SetTemplates({{6, true, 600, "Mallens sexa", false, 0}});
    general.LoadTable(table);
    ASSERT_EQ(general.GetCount(), 3);
    EXPECT_EQ(general.GetPost(0)->text, "Kontrollera kassan");
    EXPECT_EQ(general.GetPost(0)->reference, "Pärm 3");
    EXPECT_EQ(general.GetPost(0)->comment, "");
    EXPECT_EQ(general.GetPost(0)->ready, 1);
    EXPECT_EQ(general.GetPost(0)->rowNumber, 2);
    EXPECT_EQ(general.GetPost(1)->text, "Mallens sexa");
    EXPECT_EQ(general.GetPost(2)->comment, "Kommentar");
}
}
