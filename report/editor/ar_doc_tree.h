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

// What the editor shows of a heading: its texts and the parts of its active
// alternative that have a place on the page. The page has three places, in
// part order: the first text goes to the first text box, the second text to
// the second box, a table to the grid (a later table takes the place of an
// earlier one). Parts after the third have no place; nothing of them is
// shown or changed.
struct CArHeadingView
{
    static constexpr int kShownParts = 3;

    std::string headingText;
    std::string bodyMarkup;  // the first text
    int bodyPart = -1;       // its part index
    std::string secondMarkup; // the second text
    int secondPart = -1;
    int tablePart = -1;      // the part index of the table the grid shows
    int slotCount = 0;       // the places the page divides its height into
    int partCount = 0;
};
CArHeadingView DescribeHeading(CReportRub& heading, bool english);
