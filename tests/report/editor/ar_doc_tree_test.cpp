// The editor's document tree: which top-level document a line belongs to,
// and which parts of a heading the page shows where.

#include "report/editor/ar_doc_tree.h"

#include <memory>

#include "report/editor/rep_not_man.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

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

namespace
{
// A heading whose active alternative has parts of the kinds in `kinds`
// ('x' a text, 't' a table); texts read "<sv><n>" and "<en><n>", tables get
// n columns so that each one can be told apart.
std::unique_ptr<CReportRub> HeadingWithParts(const std::string& kinds)
{
    auto heading = std::make_unique<CReportRub>("Rubrik");
    auto alt = std::make_unique<CReportAlt>("Alternativ");
    for (std::size_t i = 0; i < kinds.size(); ++i)
    {
        if (kinds[i] == 't')
            alt->AddTable(std::make_unique<CRepTabell>(static_cast<int>(i)));
        else
        {
            auto text = std::make_unique<CRepText>();
            text->SetSwedishText("sv" + std::to_string(i));
            text->SetEnglishText("en" + std::to_string(i));
            alt->AddText(std::move(text));
        }
    }
    heading->SetActiveAlt(std::move(alt));
    return heading;
}
} // namespace

TEST(DocumentTree, PartsOfTheAlternativeGoToTheirPlacesInPartOrder)
{
    struct SCase
    {
        const char* kinds;
        int first, second, table, slots;
    };
    const SCase cases[] = {
        {"", -1, -1, -1, 0},
        {"x", 0, -1, -1, 1},
        {"t", -1, -1, 0, 1},
        {"xt", 0, -1, 1, 2},
        {"tx", 1, -1, 0, 2},
        {"xtx", 0, 2, 1, 3},
        {"txx", 1, 2, 0, 3},
        // a later table takes the grid from an earlier one
        {"xtt", 0, -1, 2, 3},
        {"ttx", 2, -1, 1, 3},
        // a third text has no box; its place stays empty
        {"xxx", 0, 1, -1, 3},
        // parts after the third have no place at all
        {"xtxt", 0, 2, 1, 3},
        {"xtxx", 0, 2, 1, 3},
        {"tttx", -1, -1, 2, 3},
    };
    for (const SCase& c : cases)
    {
        auto heading = HeadingWithParts(c.kinds);
        const CArHeadingView view = DescribeHeading(*heading, false);
        EXPECT_EQ(view.bodyPart, c.first) << c.kinds;
        EXPECT_EQ(view.secondPart, c.second) << c.kinds;
        EXPECT_EQ(view.tablePart, c.table) << c.kinds;
        EXPECT_EQ(view.slotCount, c.slots) << c.kinds;
        EXPECT_EQ(view.bodyMarkup, c.first < 0 ? "" : "sv" + std::to_string(c.first)) << c.kinds;
        EXPECT_EQ(view.secondMarkup, c.second < 0 ? "" : "sv" + std::to_string(c.second)) << c.kinds;
    }
}

TEST(DocumentTree, EnglishViewShowsTheEnglishTwins)
{
    auto heading = HeadingWithParts("xtx");
    heading->SetSwedishText("Rubrik");
    heading->SetEnglishText("Heading");
    const CArHeadingView view = DescribeHeading(*heading, true);
    EXPECT_EQ(view.headingText, "Heading");
    EXPECT_EQ(view.bodyMarkup, "en0");
    EXPECT_EQ(view.secondMarkup, "en2");
}

TEST(DocumentTree, HeadingWithoutAlternativeHasNoParts)
{
    CReportRub heading("Rubrik");
    const CArHeadingView view = DescribeHeading(heading, false);
    EXPECT_EQ(view.slotCount, 0);
    EXPECT_EQ(view.bodyPart, -1);
    EXPECT_EQ(view.secondPart, -1);
    EXPECT_EQ(view.tablePart, -1);
}

namespace
{
// Installs a rule that leaves out the notes of the given names, and takes it
// away again so that no other test sees it.
class LeftOutNotes
{
public:
    explicit LeftOutNotes(std::vector<std::string> names)
    {
        SetNoteLeftOutRule([names](CReportRub& note) {
            for (const std::string& name : names)
                if (note.GetHeadingText(0) == name)
                    return true;
            return false;
        });
    }
    ~LeftOutNotes() { SetNoteLeftOutRule(nullptr); }
};

std::unique_ptr<CReportRub> Note(const std::string& name)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->m_noteFlag = 1;
    return heading;
}

std::vector<std::string> TreeTitles(CReportDoc& document)
{
    std::vector<std::string> titles;
    for (const CArTreeLine& line : BuildDocumentTree(document))
        titles.push_back(line.title);
    return titles;
}
} // namespace

TEST(DocumentTree, NotesLeftOutOfThePrintoutShowTheirTitleWithoutANumber)
{
    // Noter { Not Redovisningsprinciper, Varulager { Not Inre }, Anställda },
    // Not Skulder, Underskrifter
    CReportDoc document("Årsredovisning");
    auto notes = std::make_unique<CReportRub>("Noter");
    notes->AddSubHeading(Note("Not Redovisningsprinciper"));
    auto stock = Note("Varulager");
    stock->AddSubHeading(Note("Not Inre"));
    notes->AddSubHeading(std::move(stock));
    notes->AddSubHeading(Note("Anställda"));
    document.AppendHeading(std::move(notes));
    document.AppendHeading(Note("Not Skulder"));
    document.AppendHeading(std::make_unique<CReportRub>("Underskrifter"));

    struct SCase
    {
        std::vector<std::string> leftOut;
        std::vector<std::string> titles;
    };
    const SCase cases[] = {
        {{},
         {"Noter", "Not 1  Redovisningsprinciper", "Not 2  Varulager", "Not 3  Inre", "Not 4  Anställda",
          "Not 5  Skulder", "Underskrifter"}},
        // the printed notes close up; a note below a left-out one is not printed either
        {{"Varulager", "Not Skulder"},
         {"Noter", "Not 1  Redovisningsprinciper", "Varulager", "Inre", "Not 2  Anställda", "Skulder",
          "Underskrifter"}},
        {{"Not Inre"},
         {"Noter", "Not 1  Redovisningsprinciper", "Not 2  Varulager", "Inre", "Not 3  Anställda", "Not 4  Skulder",
          "Underskrifter"}},
        {{"Not Redovisningsprinciper", "Varulager", "Not Inre", "Anställda", "Not Skulder"},
         {"Noter", "Redovisningsprinciper", "Varulager", "Inre", "Anställda", "Skulder", "Underskrifter"}},
    };
    for (const SCase& c : cases)
    {
        LeftOutNotes rule(c.leftOut);
        CRepNotMan numbering;
        numbering.SetDocument(&document);
        numbering.Renumber();
        EXPECT_EQ(TreeTitles(document), c.titles) << c.leftOut.size();
    }
}

TEST(DocumentTree, NoteNotNumberedYetShowsItsTitle)
{
    CReportDoc document("Årsredovisning");
    document.AppendHeading(Note("Not Varulager"));
    auto audit = Note("Rapport om årsredovisningen");
    audit->m_docId = "_NotRapportOmArsredovisningen";
    document.AppendHeading(std::move(audit));
    EXPECT_EQ(TreeTitles(document), (std::vector<std::string>{"Varulager", "Rapport om årsredovisningen"}));
}
