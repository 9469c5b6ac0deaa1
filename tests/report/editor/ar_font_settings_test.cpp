#include "report/editor/ar_font_settings.h"

#include "print/print_data.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"

#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
std::string TempIni(const std::string& name, const std::string& content)
{
    // The process id in the directory name keeps two test runs at the same time from overwriting
    // each other's files. Within one run only the file name tells them apart, so each test needs
    // names of its own.
    const auto dir = std::filesystem::temp_directory_path() / ("ar_font_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // caller reads the file.
    std::ofstream(path) << content;
    return path.string();
}

// A table of two columns and three rows: plain, "#DELSUM#", "#SUM#"+"#DELSUM#".
std::unique_ptr<CRepTabell> SampleTable()
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Text", RepType::kText, 50, "");
    table->AddColumn("Belopp", RepType::kAmount, 20, "");
    for (int j = 0; j < 3; ++j)
        table->AddRow();
    // Cells are addressed by column first and row second, both from 0: (1, 2) is the Belopp cell
    // of the last row.
    table->SetCellText(0, 1, "#DELSUM#");
    table->SetCellText(0, 2, "#DELSUM#");
    table->SetCellText(1, 2, "#SUM#");
    return table;
}
} // namespace

TEST(ArFontSettings, IniWithoutKeysGivesDefaultsAndArial)
{
    ArFontSettings settings;
    // The file has a section, but not the one asked for, so each lookup misses.
    settings.LoadFromIni("Inst", TempIni("empty.ini", "[Annat]\nX=1\n"));
    EXPECT_EQ(settings.headingFace, "Arial");
    EXPECT_EQ(settings.bodyFace, "Arial");
    EXPECT_EQ(settings.tableFace, "Arial");
    // The first five styles take three numbers each, size, bold and italic: 13, 1, 0 is heading 1
    // at 13 points, bold and upright. From index 15 the heading, sub-sum and sum rows have only
    // bold and italic, as they carry no size of their own. The last two are line spacings in
    // percent.
    const int expected[] = {13, 1, 0, 12, 1, 0, 11, 1, 1, 10, 0, 0, 10, 0, 0, 0, 1, 0, 0, 1, 0, 100, 100};
    const int actual[] = {settings.heading1Size,        settings.heading1Bold,          settings.heading1Italic,
                          settings.heading2Size,        settings.heading2Bold,          settings.heading2Italic,
                          settings.heading3Size,        settings.heading3Bold,          settings.heading3Italic,
                          settings.bodySize,            settings.bodyBold,              settings.bodyItalic,
                          settings.tableSize,           settings.tableBold,             settings.tableItalic,
                          settings.tableHeadingRowBold, settings.tableHeadingRowItalic, settings.tableSubSumBold,
                          settings.tableSubSumItalic,   settings.tableSumBold,          settings.tableSumItalic,
                          settings.bodyLineSpacing,     settings.tableLineSpacing};
    // The arrays are paired by position alone, so a new setting has to go in at the same index in
    // both.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "field " << i;
}

TEST(ArFontSettings, SaveAndLoadKeepEveryValueAndCutLongFaces)
{
    ArFontSettings settings;
    settings.headingFace = "Times New Roman";
    settings.bodyFace = "DejaVu Sans";
    settings.tableFace = "Liberation Serif";
    settings.heading2Size = 17;
    settings.tableSumItalic = 1;
    settings.tableLineSpacing = 120;
    const std::string path = TempIni("saved.ini", "");
    ASSERT_TRUE(settings.SaveToIni("Inst", path));
    // A fresh object starts from the defaults 12, 0 and 100, so the 17, 1 and 120 expected below
    // can only come from the file.
    ArFontSettings loaded;
    loaded.LoadFromIni("Inst", path);
    EXPECT_EQ(loaded.headingFace, "Times New Roman");
    EXPECT_EQ(loaded.tableFace, "Liberation Serif");
    EXPECT_EQ(loaded.heading2Size, 17);
    EXPECT_EQ(loaded.tableSumItalic, 1);
    EXPECT_EQ(loaded.tableLineSpacing, 120);

    const std::string longFace(60, 'x');
    ArFontSettings cut;
    // A face name is cut to its first 49 characters, so 60 become 49. A key that is there but has
    // no value counts as missing and gives Arial.
    cut.LoadFromIni("Inst", TempIni("long.ini", "[Inst]\nARFontBody=" + longFace + "\nARFontTabell=\n"));
    EXPECT_EQ(cut.bodyFace, std::string(49, 'x'));
    EXPECT_EQ(cut.tableFace, "Arial");
}

TEST(ArFontSettings, DamagedValuesKeepTheDefaultAndWarnOnceNamingFileAndKeys)
{
    // The first six lines each fail in their own way: a word, a negative size, a number too large
    // for a 32-bit int, a flag that is neither 0 nor 1, a digit with a letter after it, and a line
    // spacing below 50. The last three are valid and differ from the defaults 12, 1 and 100, which
    // shows that a bad key does not stop the reading of the others.
    const std::string path = TempIni("damaged.ini", "[Inst]\n"
                                                    "ARSizeBody=tio\n"
                                                    "ARSizeRubrik1=-4\n"
                                                    "ARSizeTabell=99999999999\n"
                                                    "ARBoldBody=7\n"
                                                    "ARItalicTabell=1x\n"
                                                    "ARRadAvstandTabell=20\n"
                                                    "ARSizeRubrik2=17\n"
                                                    "ARBoldSumTabell=0\n"
                                                    "ARRadAvstandBody=150\n");
    CScriptedPresenter presenter;
    // Has to be in place before the load, since the warning is shown from within LoadFromIni.
    CScopedMessagePresenter scope(&presenter);
    ArFontSettings settings;
    settings.LoadFromIni("Inst", path);
    // The bad values keep the defaults; the good ones are read.
    EXPECT_EQ(settings.bodySize, 10);
    EXPECT_EQ(settings.heading1Size, 13);
    // A bad value is dropped, not adjusted: 99999999999 does not become the upper limit 100, 7
    // does not count as bold, and 1x is not read as 1.
    EXPECT_EQ(settings.tableSize, 10);
    EXPECT_EQ(settings.bodyBold, 0);
    EXPECT_EQ(settings.tableItalic, 0);
    EXPECT_EQ(settings.tableLineSpacing, 100);
    EXPECT_EQ(settings.heading2Size, 17);
    EXPECT_EQ(settings.tableSumBold, 0);
    EXPECT_EQ(settings.bodyLineSpacing, 150);
    // Six bad keys share one box. The assertion stops the test here if there is none, as the next
    // line reads boxes[0].
    ASSERT_EQ(presenter.boxes.size(), 1u);
    const std::string& text = presenter.boxes[0].text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
    for (const char* key : {"ARSizeBody", "ARSizeRubrik1", "ARSizeTabell", "ARBoldBody", "ARItalicTabell",
                            "ARRadAvstandTabell"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    EXPECT_EQ(text.find("ARSizeRubrik2"), std::string::npos) << text;

    // A sound file, and the edges of the ranges, load without a word.
    presenter.boxes.clear();
    ArFontSettings edges;
    // Both ends of a range belong to it: sizes 1 and 100, line spacings 50 and 300.
    edges.LoadFromIni("Inst", TempIni("edges.ini", "[Inst]\nARSizeBody=1\nARSizeTabell=100\n"
                                                   "ARRadAvstandTabell=50\nARRadAvstandBody=300\nARBoldBody=1\n"));
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_EQ(edges.bodySize, 1);
    EXPECT_EQ(edges.tableSize, 100);
    EXPECT_EQ(edges.tableLineSpacing, 50);
    EXPECT_EQ(edges.bodyLineSpacing, 300);
    EXPECT_EQ(edges.bodyBold, 1);
}

TEST(ArFontSettings, RowKinds)
{
    auto table = SampleTable();
    // Row -1 is no row of the table; it stands for the heading row above row 0.
    EXPECT_EQ(GetRowKind(*table, -1), ArStyle::kTableHeadingRow);
    EXPECT_EQ(GetRowKind(*table, 0), ArStyle::kTableRow);
    EXPECT_EQ(GetRowKind(*table, 1), ArStyle::kTableSubSumRow);
    // This row holds both marks, and "#SUM#" wins although "#DELSUM#" stands in the column before
    // it.
    EXPECT_EQ(GetRowKind(*table, 2), ArStyle::kTableSumRow);

    // A print-without-amounts row is a heading row only in a digital K3 report.
    table->GetRow(0)->m_subHeading = 1;
    // GetRowKind does not take the closing as an argument; it gets it through the scope object.
    // The closing is declared first so that it outlives the scope that was given its address.
    CNeutralReportClosing closing;
    CScopedReportClosing scope(&closing);
    // The steps change one condition at a time: regime 3 alone is not enough, regime 3 and digital
    // is, and digital with regime 2 is not.
    closing.m_version.SetRegime(3);
    EXPECT_EQ(GetRowKind(*table, 0), ArStyle::kTableRow);
    closing.m_version.SetDigital(true);
    EXPECT_EQ(GetRowKind(*table, 0), ArStyle::kTableHeadingRow);
    closing.m_version.SetRegime(2);
    EXPECT_EQ(GetRowKind(*table, 0), ArStyle::kTableRow);
}

TEST(ArFontSettings, AlignmentCodes)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"VÄNSTER", 0}, {"Centrerad", 1}, {"Höger", 2}, {"HÖGER", 2}, {"enligt kolumntyp", 7},
                 {"Enligt kolumntyp", 7}, {"", 0}, {"mitten", 0}, {"Marginaljusterad", 3},
                 {"MARGINALJUSTERAD", 3}};
    CTextFormatInfo format;
    format.Init(false);
    for (const auto& c : cases)
    {
        format.alignment = c.text;
        // The argument is the code handed back for "Enligt kolumntyp"; 7 is used because no
        // alignment has that code. Upper and lower case are treated alike, also for Ö, and an
        // unknown word such as "mitten" gives 0, the same as left.
        EXPECT_EQ(format.GetAlignmentCode(7), c.expected) << c.text;
    }
}

TEST(ArFontSettings, CellFormatMergesThreeLevelsWithOrigins)
{
    ArFontSettings settings;
    settings.LoadFromIni("Inst", TempIni("none.ini", ""));
    auto table = SampleTable();
    CRepTabellRad* row = table->GetRow(2);
    row->m_size = 14;          // row level
    row->m_placement = "HÖGER";
    row->m_notInSum = 0;       // set to 0: copied, no override reported
    table->GetCell(1, 2)->bold = 0;
    table->GetCell(1, 2)->underline = 1;

    CTextFormatInfo format;
    format.Init(true);
    // Starts at 1, so the 0 expected below must have been copied from the row.
    format.notInSum = 1;
    // Three levels are laid on top of each other and the later one wins: the sum row style gives
    // Arial and bold, the row changes size 10 to 14 and aligns right, and the cell sets bold to 0
    // and underline to 1. Here the row index comes before the column, the reverse of GetCell.
    EXPECT_TRUE(settings.FormatTableCell(format, *table, 2, 1, GetRowKind(*table, 2), true));
    EXPECT_EQ(format.face, "Arial");
    EXPECT_EQ(format.originFace, "Standard");
    EXPECT_EQ(format.size, 14);
    EXPECT_EQ(format.originSize, "Rad");
    EXPECT_EQ(format.bold, 0); // sum row is bold, the cell turns it off
    EXPECT_EQ(format.originBold, "");
    EXPECT_EQ(format.underline, 1);
    EXPECT_EQ(format.alignment, "HÖGER");
    EXPECT_EQ(format.lineSpacing, 100);
    EXPECT_EQ(format.notInSum, 0);

    // Only 0-valued flags on the row: copied, yet no override.
    auto plain = SampleTable();
    plain->GetRow(0)->m_notInSum = 0;
    plain->GetRow(0)->m_newSum = 0;
    CTextFormatInfo second;
    second.Init(true);
    second.notInSum = 1;
    EXPECT_FALSE(ResolveTableCellFormat(second, *plain, 0));
    EXPECT_EQ(second.notInSum, 0);
    // The table has rows 0 to 2; a row outside it gives false.
    EXPECT_FALSE(ResolveTableCellFormat(second, *plain, 5));

    // A cell type differing from its column counts as an override.
    plain->GetCell(1, 0)->type = RepType::kText;
    // Column 1 was added as kAmount, so kText differs from it, while the kAmount set next does
    // not.
    EXPECT_TRUE(ApplyCellFormat(second, *plain, 0, 1));
    plain->GetCell(1, 0)->type = RepType::kAmount;
    EXPECT_FALSE(ApplyCellFormat(second, *plain, 0, 1));
}

TEST(ArFontSettings, ClearKeepsOriginsAndHeadingsResolveByLevel)
{
    ArFontSettings settings;
    settings.LoadFromIni("Inst", TempIni("none2.ini", ""));
    CTextFormatInfo format;
    format.Init(true);
    // Gives the format an origin and a size, so that Clear has one thing to keep and one to reset
    // to -1.
    settings.ApplyToStyle(format, ArStyle::kTableRow);
    format.Clear();
    EXPECT_EQ(format.originFace, "Standard");
    EXPECT_EQ(format.size, -1);
    EXPECT_EQ(format.kind, ArStyle::kBody);

    CReportRub heading("Förvaltningsberättelse");
    heading.SetLevel(2);
    heading.m_italic = 1;
    // Level 2 brings 12 points and bold; italic is 0 in that style, so the 1 comes from the
    // heading itself.
    settings.FormatHeading(format, heading);
    EXPECT_EQ(format.size, 12);
    EXPECT_EQ(format.bold, 1);
    EXPECT_EQ(format.italic, 1);
    EXPECT_EQ(format.alignment, kAlignByColumnType);

    CRepTextValues values;
    values.placement = "CENTRERAD";
    CRepText text(values);
    settings.FormatText(format, text);
    // The format still held the heading's 12 points; FormatText replaces them with the body size.
    EXPECT_EQ(format.size, 10);
    EXPECT_EQ(format.alignment, "CENTRERAD");
    EXPECT_EQ(HeadingStyleKind(1), 0);
    // Style kinds count from 0, and level 5 lands on 2, the last of the three heading styles.
    EXPECT_EQ(HeadingStyleKind(5), 2);
}

namespace
{
// Writes each call as a short text ending in a semicolon, so that one string comparison checks the
// calls, their arguments and their order. Parameters without a name are not logged.
class CRecordingPrint : public CPrintData
{
public:
    void SetFont(const char* face, int, int sizePt, bool bold, bool italic, bool underline, bool) override
    {
        log += "font " + std::string(face) + " " + std::to_string(sizePt) + (bold ? "b" : "") + (italic ? "i" : "") +
               (underline ? "u" : "") + ";";
    }
    void NeedLines(int lines) override { log += "need " + std::to_string(lines) + ";"; }
    void NewLine(int percent) override { log += "nl " + std::to_string(percent) + ";"; }
    void PrintAt(int column, const std::string& text, int) override
    {
        log += "at " + std::to_string(column) + " " + text + ";";
    }
    void PrintRight(int right, const std::string& text, int) override
    {
        log += "right " + std::to_string(right) + " " + text + ";";
    }
    void PrintCentered(int left, int right, const std::string& text, int) override
    {
        log += "centre " + std::to_string(left) + "-" + std::to_string(right) + " " + text + ";";
    }
    std::string log;
};
} // namespace

TEST(ArFontSettings, PrintTextByAlignmentAndLines)
{
    const struct
    {
        const char* alignment;
        bool multiLine;
        bool rtf;
        const char* text;
        const char* expected;
    } cases[] = {
        {"HÖGER", true, false, "a\r\nb", "font Arial 10b;need 2;right 90 a;nl 100;right 90 b;"},
        {"HÖGER", true, true, "a\r\nb", "font Arial 10b;right 90 a\r\nb;"},
        {"", true, false, "", "font Arial 10b;"},
        {"Enligt kolumntyp", false, false, "x", "font Arial 10b;centre 10-90 x;"},
        {"VÄNSTER", true, false, "one\rtwo", "font Arial 10b;need 2;at 10 one;nl 100;at 10 two;"},
    };
    for (const auto& c : cases)
    {
        CTextFormatInfo format;
        format.Init(false);
        format.face = "Arial";
        format.size = 10;
        format.bold = 1;
        format.alignment = c.alignment;
        CRecordingPrint print;
        // The 1 is the code for "Enligt kolumntyp", which is why that case is centred between 10
        // and 90. Multi-line text is split at "\r\n" or a lone "\r": "a\r\nb" first asks for 2
        // lines, then prints a, one line feed and b, with no feed after the last. Rtf text is
        // passed on whole, even when multi-line is set.
        format.PrintText(print, c.text, 10, 90, 1, c.multiLine, c.rtf);
        EXPECT_EQ(print.log, c.expected) << c.alignment << "/" << c.text;
    }
}
