// Which top-level document a line of the editor's document tree belongs to.

#include "report/editor/ar_doc_tree.h"

#include <gtest/gtest.h>

TEST(DocumentTree, LineBelongsToTheTopLevelDocumentAboveIt)
{
    // depths of the lines: document 0 with two levels below it, document 1
    // alone, document 2 with one sub-heading
    std::vector<CArTreeLine> lines;
    for (int depth : {0, 1, 2, 1, 0, 0, 1})
        lines.push_back({nullptr, depth, std::string()});
    // line, document
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 2}, {-1, -1}, {7, -1}};
    for (const auto& [line, document] : cases)
        EXPECT_EQ(TopLevelDocumentOfLine(lines, line), document) << line;
    EXPECT_EQ(TopLevelDocumentOfLine({}, 0), -1);
}
