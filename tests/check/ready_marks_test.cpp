/*
 * Follows the ready marks a user leaves on warnings through storing, matching and the binary file
 * section. StoreFrom gathers marks from one finding list, ApplyTo sets them on another, and Write
 * and Read carry them through a cache file. The finding lists are two-level: GetAt gives the head
 * of a group, and GetNext walks the findings chained to it.
 */
#include "check/ready_marks.h"

#include <gtest/gtest.h>

#include <memory>

#include "check/check.h"
#include "tests/accounts/accounts_test_support.h"

namespace
{
// Code 27 is the default so that warnings match on it unless a test passes another; group -1 means
// no group, which gives the warning an entry of its own.
std::unique_ptr<CCheck> Warning(int group, const std::string& text, int code = 27)
{
    return std::make_unique<CBrRrCheck>(kCheckWarning, code, "\tx", text, 0, group, -1);
}

// Gives null when the chain is shorter than the depth. The callers dereference the result at once,
// so they must ask for a finding that exists.
CCheck* ChainAt(CCheckList& list, int top, int depth)
{
    CCheck* finding = list.GetAt(top);
    for (int i = 0; i < depth && finding; ++i)
        finding = finding->GetNext();
    return finding;
}
} // namespace

TEST(ReadyMarks, StoredMarksComeFromReadyGroupedWarningsOnly)
{
    CCheckList list;
    list.AddCheck(std::make_unique<CHeaderCheck>("Kontoplan"));
    list.AddCheck(Warning(4, "1930 Bank"));
    list.AddCheck(Warning(-1, "ungrouped"));
    list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 25, "\tx", "error", 0, 4));
    list.AddCheck(Warning(4, "1510 Kundfordringar"));
    // Entry 0 is the heading, so the chain of group 4 starts at 1. It holds the two warnings with
    // the error between them, and the loop marks the error ready as well.
    for (CCheck* finding = list.GetAt(1); finding; finding = finding->GetNext())
    {
        finding->m_ready = true;
        finding->m_readyDate = CPDateEx(2025, 2, 14);
        finding->m_readySignature = "AB";
    }
    list.GetAt(2)->m_ready = true; // no group: shown ready, never stored

    CReadyMarks marks;
    marks.StoreFrom(list);
    ASSERT_EQ(marks.GetMarks().size(), 2u) << "the ready error and the ungrouped warning are not stored";
    EXPECT_EQ(marks.GetMarks()[0].text, "1930 Bank");
    EXPECT_EQ(marks.GetMarks()[1].text, "1510 Kundfordringar");
    EXPECT_EQ(marks.GetMarks()[1].checkCode, 27);
    EXPECT_EQ(marks.GetMarks()[1].signature, "AB");
    EXPECT_EQ(marks.GetMarks()[1].date.GetDay(), 14);

    CCheckList onlyHeadings;
    onlyHeadings.AddCheck(std::make_unique<CHeaderCheck>("Kontoplan"));
    // Storing replaces the earlier marks: the two from above are gone although this list has
    // nothing to store.
    marks.StoreFrom(onlyHeadings);
    EXPECT_TRUE(marks.GetMarks().empty());
}

TEST(ReadyMarks, AMarkReadiesTheFirstMatchInEachGroupWithoutRegardToCase)
{
    CCheckList list;
    list.AddCheck(Warning(1, "Årets RESULTAT"));
    list.AddCheck(Warning(2, "årets resultat"));
    list.AddCheck(Warning(1, "ÅRETS resultat"));
    list.AddCheck(Warning(-1, "årets resultat"));
    list.AddCheck(Warning(3, "årets resultat", 99));
    list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 27, "\tx", "årets resultat", 0, 5));

    CReadyMarks marks;
    CCheckList source;
    // Group 9 does not occur in the target list, so a mark is matched by check code and text, not
    // by group number.
    source.AddCheck(Warning(9, "ÅRETS RESULTAT"));
    source.GetAt(0)->m_ready = true;
    source.GetAt(0)->m_readySignature = "CD";
    marks.StoreFrom(source);
    marks.ApplyTo(list);

    EXPECT_TRUE(ChainAt(list, 0, 0)->m_ready);
    EXPECT_EQ(ChainAt(list, 0, 0)->m_readySignature, "CD");
    EXPECT_FALSE(ChainAt(list, 0, 1)->m_ready) << "only the first of a chain";
    EXPECT_TRUE(ChainAt(list, 1, 0)->m_ready) << "one in each group";
    EXPECT_FALSE(list.GetAt(2)->m_ready) << "findings without a group are skipped";
    EXPECT_FALSE(list.GetAt(3)->m_ready) << "another check code";
    EXPECT_FALSE(list.GetAt(4)->m_ready) << "errors are never marked";
}

TEST(ReadyMarks, TheSectionHasItsLayoutAndAnOutOfRangeCountFailsTheRead)
{
    CReadyMarks marks;
    CCheckList source;
    source.AddCheck(Warning(1, "x"));
    source.GetAt(0)->m_ready = true;
    source.GetAt(0)->m_readyDate = CPDateEx(2024, 12, 31);
    source.GetAt(0)->m_readySignature = "AB";
    source.AddCheck(Warning(2, "Förråd", 28));
    source.GetAt(1)->m_ready = true;
    marks.StoreFrom(source);

    const std::string expected =
        CBytes().Int(2).Int(27).Text("AB").Text("2024-12-31").Text("x").Int(28).Text("").Text("").Text("F\xf6rr\xe5" "d").Get();
    CTmpDirectory tmp;
    EXPECT_EQ(WrittenBytes(tmp, [&](CPCacheFile& file) { EXPECT_TRUE(marks.Write(file)); }), expected);

    CReadyMarks read;
    CPCacheFile file;
    OpenBytes(tmp, expected + CBytes().Int(0x5151).Get(), file);
    ASSERT_TRUE(read.Read(file));
    EXPECT_EQ(file.ReadInt(), 0x5151) << "the section is read exactly";
    ASSERT_EQ(read.GetMarks().size(), 2u);
    EXPECT_EQ(read.GetMarks()[0].date.GetYear(), 2024);
    EXPECT_EQ(read.GetMarks()[1].text, "Förråd");
    EXPECT_TRUE(read.GetMarks()[1].date.IsEmpty());

    // 0 is no marks; a count out of range is a damaged section.
    for (const auto& [count, good] : {std::pair{0, true}, std::pair{-3, false}, std::pair{100001, false}})
    {
        CPCacheFile bad;
        OpenBytes(tmp, CBytes().Int(count).Int(27).Get(), bad);
        EXPECT_EQ(read.Read(bad), good) << count;
        EXPECT_TRUE(read.GetMarks().empty()) << count;
    }

    CPCacheFile cut;
    // The cut falls in the last text. The first mark is complete in the bytes, yet it is not kept
    // either.
    OpenBytes(tmp, expected.substr(0, expected.size() - 3), cut);
    EXPECT_FALSE(read.Read(cut)) << "a short section fails the read";
    EXPECT_TRUE(read.GetMarks().empty());
}
