// An RTF export read by the installed office suite: converted to PDF and read
// back as text, the document shows its headings, its Swedish letters and its
// amounts in the order they were printed.

#include "print/office_pdf.h"
#include "print/rtf/font_name_collection.h"
#include "print/rtf/print_data_rtf.h"
#include "tests/print/rtf/rtf_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace
{
class SmallReport : public CPrintDataRTF
{
public:
    // Supplies the content that WriteRtfBody writes. A last argument of 1 ends the line and 0
    // keeps it open for more pieces.
    int PrintContents(unsigned) override
    {
        SetFont("Arial", 0, 14, true);
        PrintAt(0, "F\xC3\xB6rvaltningsber\xC3\xA4ttelse", 1);
        SetFont("Times New Roman", 0, 10);
        PrintAt(0, "\xC3\x85ret har pr\xC3\xA4glats av \xC3\xB6kad f\xC3\xB6rs\xC3\xA4ljning.", 1);
        NewLine();
        // Three columns need four edges, in percent of the text width: 0 to 50, 50 to 75 and 75 to
        // 100. Alignment 0 is left and 2 is right, so the amounts below are printed at their
        // column's right edge, 75 or 100.
        static const int edges[] = {0, 50, 75, 100};
        static const int alignments[] = {0, 2, 2};
        SetTableColumns(3, edges, alignments);
        const char* rows[][3] = {
            {"Nettooms\xC3\xA4ttning", "1 234 567", "998 000"},
            {"R\xC3\xB6relseresultat", "-89 000", "12 500"},
            {"\xC3\x85rets resultat", "45 678", "-3 210"},
        };
        for (const auto& row : rows)
        {
            PrintAt(0, row[0], 0);
            PrintRight(75, row[1], 0);
            PrintRight(100, row[2], 1);
        }
        // Zero columns ends the table; what follows is ordinary paragraphs again.
        SetTableColumns(0, nullptr, nullptr);
        RequestPageBreak();
        SetFont("Arial", 0, 12, true);
        PrintAt(0, "Not 1 Redovisningsprinciper", 1);
        SetFont("Arial", 0, 10);
        PrintAt(0, "Summa {eget kapital}", 0);
        PrintRight(100, "2 500 000", 1);
        return 1;
    }
};

using testsupport::PdfText;

TEST(RtfOfficeConversion, TheOfficeSuiteReadsHeadingsLettersAndAmountsInOrder)
{
    CPWordApp word;
    if (!word.IsAvailable())
        GTEST_SKIP() << "no office suite (soffice) installed";
    RtfTempFolder folder("rtf_office_conversion");
    const std::string rtf = folder.Path("Arsredovisning.rtf");
    const std::string pdf = folder.Path("Arsredovisning.pdf");

    CFontNameCollection fonts;
    fonts.Fill();
    // Fill puts Arial at index 0, so the fallback is 0 whatever is installed.
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    SmallReport report;
    ASSERT_TRUE(report.OpenRtf(rtf));
    // The font table has to precede the text that refers to it by number. The same collection goes
    // to SetFontCollection, so that the numbers in the body match the table.
    report.AddRtfFonts(fonts);
    report.SetRtfHeaderTexts("Testab AB", "556000-1234");
    report.SetFontCollection(&fonts);
    report.WriteRtfBody();
    // Must come before the conversion: write errors are reported here, and the document's last
    // line and closing brace are written here.
    ASSERT_TRUE(report.CloseRtf());

    ASSERT_TRUE(word.ConvertToPdf(rtf, pdf));
    const std::string text = PdfText(pdf);
    // The first page break starts the section with the page header (title,
    // page number restarting at 1, subtitle).
    const char* inOrder[] = {
        "F\xC3\xB6rvaltningsber\xC3\xA4ttelse",
        "\xC3\x85ret har pr\xC3\xA4glats av \xC3\xB6kad f\xC3\xB6rs\xC3\xA4ljning.",
        "Nettooms\xC3\xA4ttning", "1 234 567", "998 000",
        "R\xC3\xB6relseresultat", "-89 000", "12 500",
        "\xC3\x85rets resultat", "45 678", "-3 210",
        "\f",
        "Testab AB", "1", "556000-1234",
        "Not 1 Redovisningsprinciper",
        "Summa {eget kapital}", "2 500 000",
    };
    // Each search starts after the previous hit, which gives even the short "1" a meaning. Without
    // a page number it would match inside "556000-1234", and the subtitle would then not be found
    // in the remaining "234".
    std::size_t at = 0;
    for (const char* piece : inOrder)
    {
        const std::size_t found = text.find(piece, at);
        // Has to stop the test, since adding a length to npos would wrap round and restart the
        // search near the beginning.
        ASSERT_NE(found, std::string::npos) << "'" << piece << "' missing or out of order in:\n" << text;
        at = found + std::string(piece).size();
    }
}
} // namespace
