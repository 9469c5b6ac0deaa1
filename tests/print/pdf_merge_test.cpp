/*
 * Checks how PDF files and bookmarks are gathered under an outline and merged into one PDF. The
 * inputs are small PDFs drawn with cairo in a folder named after the process id, emptied before a
 * test and removed after it. Outline levels and temporary file names are checked without merging.
 * The merged file is read back with pdfinfo and qpdf, and that test is skipped when the merger
 * reports itself unavailable.
 */
#include "print/pdf_merge.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

// Each page shows the word and its own number, such as "Noter 3", so the text of a merged file
// tells which pages came in what order.
void WritePdf(const fs::path& path, int pages, const std::string& word)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595, 842);
    cairo_t* cr = cairo_create(surface);
    for (int i = 1; i <= pages; ++i)
    {
        cairo_move_to(cr, 72, 72);
        cairo_set_font_size(cr, 14);
        cairo_show_text(cr, (word + " " + std::to_string(i)).c_str());
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Cairo finishes the file when the last reference to the surface goes, so the PDF can be read
    // only after this.
    cairo_surface_destroy(surface);
}

const auto RunCapture = &testsupport::CommandOutput;

class PdfMerge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("pdf_merge_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(PdfMerge, OutlineRules)
{
    CPPdfMerge merge((folder / "work").string());
    WritePdf(folder / "a.pdf", 1, "A");
    EXPECT_FALSE(merge.AddFile((folder / "a.pdf").string(), "Ett", 1)) << "the first part must be at level 0";
    EXPECT_FALSE(merge.IncLevel()) << "no entry at level 0 yet";
    EXPECT_TRUE(merge.AddFile((folder / "a.pdf").string(), "Ett", 0));
    EXPECT_TRUE(merge.IncLevel());
    EXPECT_TRUE(merge.AddFile((folder / "a.pdf").string(), "Två", 1));
    // An entry may lie at most one level below the one before it: after level 1, level 3 is
    // refused and level 2 accepted.
    EXPECT_FALSE(merge.AddFile((folder / "a.pdf").string(), "Tre", 3));
    EXPECT_TRUE(merge.AddFile((folder / "a.pdf").string(), "Tre", 2));
    EXPECT_FALSE(merge.AddFile((folder / "saknas.pdf").string(), "Fyra", 0));
    // Refused calls leave nothing behind; the three parts are Ett, Två and Tre.
    EXPECT_EQ(merge.GetParts().size(), 3u);
    // Adding Tre at an explicit level 2 did not move the current level, so the single IncLevel is
    // undone by one DecLevel and the next is refused.
    EXPECT_TRUE(merge.DecLevel());
    EXPECT_FALSE(merge.DecLevel());
    // The semicolon separates the fields of the control text, so a title may not contain one. The
    // tab becomes a space, and the line break of two characters becomes a single space.
    EXPECT_EQ(CPPdfMerge::CleanTitle("A;B\tC\r\n"), "A,B C ");

    CPPdfMerge marks((folder / "work").string());
    ASSERT_TRUE(marks.AddBookmark("Bilagor"));
    ASSERT_TRUE(marks.IncLevel());
    // Without a level the file takes the current one, here 1. The bookmark has no file and
    // therefore an empty first field.
    ASSERT_TRUE(marks.AddFile((folder / "a.pdf").string(), "Not 1"));
    EXPECT_EQ(marks.BuildControlText(),
              ";all;Noinclude;Bilagor;0\r\n" + (folder / "a.pdf").string() + ";all;Noinclude;Not 1;1\r\n");
}

TEST_F(PdfMerge, TempPartsAreNamedAndCleanedUp)
{
    const fs::path work = folder / "work";
    fs::create_directories(work);
    std::ofstream(work / "_#TMP#_Pdf7.pdf") << "old";
    std::ofstream(work / "Styrfil.txt") << "the user's own file";
    {
        CPPdfMerge merge(work.string());
        // The constructor has already removed the leftover part, and numbering starts at 1
        // whatever number the leftover had.
        EXPECT_FALSE(fs::exists(work / "_#TMP#_Pdf7.pdf"));
        EXPECT_EQ(merge.NextTempFileName(), (work / "_#TMP#_Pdf1.pdf").string());
        EXPECT_EQ(merge.NextTempFileName(), (work / "_#TMP#_Pdf2.pdf").string());
        std::ofstream(work / "_#TMP#_Pdf1.pdf") << "x";
    }
    // The closing brace destroyed the merger, which deletes its temporary parts.
    EXPECT_FALSE(fs::exists(work / "_#TMP#_Pdf1.pdf"));
    EXPECT_TRUE(fs::exists(work / "Styrfil.txt")) << "a file of that name is never touched";
}

TEST_F(PdfMerge, MergesWithBookmarksAndReportsBadParts)
{
    CPPdfMerge merge((folder / "work").string());
    if (!merge.IsAvailable())
        GTEST_SKIP() << "qpdf is not installed";
    WritePdf(folder / "rapport.pdf", 2, "Rapport");
    WritePdf(folder / "not.pdf", 3, "Noter");
    ASSERT_TRUE(merge.AddFile((folder / "rapport.pdf").string(), "Årsredovisning", 0));
    ASSERT_TRUE(merge.AddBookmark("Bilagor"));
    ASSERT_TRUE(merge.IncLevel());
    ASSERT_TRUE(merge.AddFile((folder / "not.pdf").string(), "Noter; alla", 1));
    const fs::path target = folder / "ut" / "Bokslut.pdf";
    fs::create_directories(target.parent_path());
    ASSERT_TRUE(merge.DoMerge(target.string())) << "see the log";
    const std::string info = RunCapture("pdfinfo '" + target.string() + "'");
    ASSERT_NE(info.find("Pages:"), std::string::npos) << info;
    // The 6 skips the word "Pages:" and atoi the blanks after it; 2 + 3 pages make 5.
    EXPECT_EQ(std::atoi(info.c_str() + info.find("Pages:") + 6), 5);
    const std::string text = testsupport::PdfPlainText(target.string());
    EXPECT_LT(text.find("Rapport 1"), text.find("Noter 3"));
    // The outline as a reader lists it.
    const std::string outline = RunCapture("qpdf --json --json-key=outlines '" + target.string() + "'");
    EXPECT_NE(outline.find("Årsredovisning"), std::string::npos) << outline;
    EXPECT_NE(outline.find("Noter, alla"), std::string::npos);
    EXPECT_FALSE(fs::exists(target.parent_path() / "Styrfil.txt"));

    // A part that is no PDF fails the merge, named; the target stays as it was.
    std::ofstream(folder / "trasig.pdf") << "inte en pdf";
    // Accepted here because the file exists; that it is no PDF comes out only in DoMerge. The
    // earlier parts are still in the merger, so just this one is reported.
    ASSERT_TRUE(merge.AddFile((folder / "trasig.pdf").string(), "Trasig", 1));
    const auto before = fs::file_size(target);
    EXPECT_FALSE(merge.DoMerge(target.string()));
    ASSERT_EQ(merge.GetFailedParts().size(), 1u);
    EXPECT_EQ(merge.GetFailedParts()[0], (folder / "trasig.pdf").string());
    EXPECT_EQ(fs::file_size(target), before);
}
}
