#pragma once

#include <string>
#include <vector>

class CReportDoc;
class CReportRub;

// One line of the document tree: a heading with its depth (0 for a
// document) and the title the tree shows (notes with their number).
struct CArTreeLine
{
    CReportRub* heading = nullptr;
    int depth = 0;
    std::string title;
};

// The title a tree line shows for `heading`: its caption, else its Swedish text.
std::string TreeLineTitle(CReportRub& heading);
// The headings of a document in report order, sub-headings below their parent.
std::vector<CArTreeLine> BuildDocumentTree(CReportDoc& document);
// The place among the document's top-level headings of the one that holds
// tree line `line` (the line itself at depth 0); -1 for no such line.
int TopLevelDocumentOfLine(const std::vector<CArTreeLine>& lines, int line);

// What the editor shows of a heading: its texts and its parts.
struct CArHeadingView
{
    std::string headingText;
    std::string bodyMarkup;  // the first body text of the active alternative
    int bodyPart = -1;       // its part index
    int tablePart = -1;      // the first table's part index
    int partCount = 0;
};
CArHeadingView DescribeHeading(CReportRub& heading, bool english);
