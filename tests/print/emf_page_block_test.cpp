/*
 * Builds blocks of length-prefixed pages in memory and checks that ReadEmfPageBlocks returns the
 * pages in order and refuses damaged data. The pages come back as views that own no bytes, so the
 * data they were read from must outlive their use.
 */
#include "print/emf_page_block.h"

#include "tests/print/emf_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A block of pages: the count, each page with its length, the end mark.
std::string Block(const std::vector<std::string>& pages)
{
    std::string out;
    testemf::Put32(out, static_cast<std::uint32_t>(pages.size()));
    for (const std::string& page : pages)
    {
        testemf::Put32(out, static_cast<std::uint32_t>(page.size()));
        out += page;
    }
    testemf::Put32(out, 0xFFFFFFFFu);
    return out;
}
}

// The page-data file's blocks one after the other, and what is refused.
TEST(EmfPageBlockTest, BlocksReadInOrderAndDamageIsRefused)
{
    std::string end;
    testemf::Put32(end, 0xFFFFFFFFu);
    const std::string two = Block({"first", ""}) + Block({"third"}) + end;
    std::vector<std::string_view> pages;
    ASSERT_TRUE(ReadEmfPageBlocks(two, pages));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], "first");
    EXPECT_EQ(pages[1], "") << "a page that could not be recorded";
    EXPECT_EQ(pages[2], "third");
    EXPECT_TRUE(ReadEmfPageBlocks(Block({"x"}), pages)) << "without the file's own end mark";
    // Empty data is valid, and the call also clears the pages left by the call before.
    EXPECT_TRUE(ReadEmfPageBlocks("", pages));
    EXPECT_TRUE(pages.empty());

    std::string hugeCount;
    testemf::Put32(hugeCount, 0x7FFFFFFFu);
    std::string hugeLength;
    testemf::Put32(hugeLength, 1);
    // The length claims almost 4 GB while four bytes follow.
    testemf::Put32(hugeLength, 0xFFFFFFF0u);
    hugeLength += "abcd";
    std::string noEnd = Block({"page"});
    noEnd.resize(noEnd.size() - 4);
    std::string wrongEnd = Block({"page"});
    wrongEnd.back() = 0;
    // Ten bytes of the two blocks hold the count 2, the length 5 and just "fi" of "first"; "ab" is
    // too short even for a count.
    for (const std::string& broken : {hugeCount, hugeLength, noEnd, wrongEnd, two.substr(0, 10), std::string("ab")})
        EXPECT_FALSE(ReadEmfPageBlocks(broken, pages)) << broken.size();
}
