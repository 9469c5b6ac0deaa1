/*
 * Prints the check list of mapping references from XML documents and examines the text of the
 * resulting PDF. One test covers the choice of notes, the amounts and the handling of a wrong or
 * absent document; the other covers a note that runs over several pages. The document is given as
 * text in the printout object or named as a file, and the sources are left as constructed.
 */
#include "accounts/print/koppling_ref_kontroll.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "print/print_handler.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "util/value/num_text.h"

namespace
{
namespace fs = std::filesystem;

// Prepares the pages before saving and reads the saved file back. Failures here do not stop the
// caller, which gets whatever text the file gives. The folder must exist.
std::string Pdf(CPrintData& print, const fs::path& path)
{
    CPrintHandler handler;
    AddKontoPrintToJob(handler, print);
    EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
    std::string file = path.string();
    EXPECT_TRUE(handler.SaveAsPdf(false, false, &file, nullptr, true, 0, 0, path.filename().string()));
    return testsupport::PdfText(file);
}

TEST(KopplingRefKontrollTest, ListsTheNotesWithReferences)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    CCollectingPresenter presenter;
    // Messages shown while this object lives go to the presenter, where the test can read them.
    CScopedMessagePresenter scoped{&presenter};
    const fs::path folder = fs::temp_directory_path() / ("koppling_ref_" + std::to_string(getpid()));
    fs::create_directories(folder);
    CKontoPrintSources sources;
    CKopplingRefKontroll print(sources);
    // The first note has no KopplingsRef on its row and must disappear entirely. The second has
    // two rows with references around one without, which must still be printed. The amount "tolv"
    // is not a number and SaldoFG beside it is empty.
    print.m_document =
        "<?xml version='1.0' encoding='UTF-8'?><Export><ArsRedovisningKopplingsRefNot Enhet='kr'>"
        "<Not Namn='Not 3 Medelantal anställda'><NotRad RadNamn='Kvinnor' Saldo='3' SaldoFG='2'/></Not>"
        "<Not Namn='Not 5 Inventarier'>"
        "<NotRad RadNamn='Ingående anskaffningsvärden' KopplingsRef='K100' Saldo='125000' SaldoFG='98000'/>"
        "<NotRad RadNamn='Inköp' Saldo='tolv' SaldoFG=''/>"
        "<NotRad RadNamn='Utgående anskaffningsvärden' KopplingsRef='K190' Saldo='125000' SaldoFG='-1500' "
        "IsSumma='1' IsDelSumma='2'/>"
        "</Not></ArsRedovisningKopplingsRefNot></Export>";
    const std::string text = Pdf(print, folder / "ref.pdf");
    EXPECT_NE(text.find("Kontroll av kopplingsreferenser"), std::string::npos) << text;
    EXPECT_NE(text.find("Enhet: kr"), std::string::npos);
    EXPECT_EQ(text.find("Medelantal"), std::string::npos) << "a note without references is left out";
    EXPECT_NE(text.find("Not 5 Inventarier"), std::string::npos);
    for (const char* expected : {"Beskrivning", "Referens", "Akt År", "Fg År", "K100", "125 000", "98 000", "K190",
                                 "-1 500"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The unreferenced row of a listed note is printed, its bad amount as "#".
    const size_t inkop = text.find("Inköp");
    ASSERT_NE(inkop, std::string::npos);
    // The search is cut to the rest of that line, so a "#" elsewhere in the printout does not
    // count.
    EXPECT_NE(text.substr(inkop, text.find('\n', inkop) - inkop).find('#'), std::string::npos);

    CKopplingRefKontroll broken(sources);
    // Well-formed XML with the wrong root element. The job still prepares and saves, and the
    // problem is told through a message.
    broken.m_document = "<Annat/>";
    Pdf(broken, folder / "fel.pdf");
    // Calling back() on an empty vector is undefined, so the test must end here if no message
    // came.
    ASSERT_FALSE(presenter.texts.empty());
    EXPECT_NE(presenter.texts.back().find("Felaktig Larnex Tamrells fil"), std::string::npos);

    CKopplingRefKontroll missing(sources);
    missing.m_fileName = (folder / "finns-inte.xml").string();
    // The folder exists but the file does not; the result is then 0.
    EXPECT_EQ(missing.PrintContents(0), 0);
    fs::remove_all(folder);

    // Empty stays empty, unreadable text becomes "#", and a number is grouped in thousands without
    // decimals.
    EXPECT_EQ(RefAmountText(""), "");
    EXPECT_EQ(RefAmountText("x"), "#");
    EXPECT_EQ(RefAmountText("1234567"), "1 234 567");
}

// A note whose rows run over onto another page heads that page with its name
// and column titles; a reference too long for its room ends short of the
// amount.
TEST(KopplingRefKontrollTest, ANoteGoingOnToAnotherPageIsHeadedThereAgain)
{
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    const fs::path folder = fs::temp_directory_path() / ("koppling_ref_long_" + std::to_string(getpid()));
    fs::create_directories(folder);
    CKontoPrintSources sources;
    CKopplingRefKontroll print(sources);
    // Ninety rows are more than one page holds. Row 0 gets a reference of 44 characters, eleven
    // codes run together, and the others a short one such as K1.
    std::string rows;
    for (int i = 0; i < 90; ++i)
        rows += "<NotRad RadNamn='Rad " + std::to_string(i) + "' KopplingsRef='" +
                (i == 0 ? std::string("K100K101K102K103K104K105K106K107K108K109K110") : "K" + std::to_string(i)) +
                "' Saldo='125000' SaldoFG='98000'/>";
    print.m_document = "<?xml version='1.0' encoding='UTF-8'?><Export><ArsRedovisningKopplingsRefNot Enhet='kr'>"
                       "<Not Namn='Not 5 Inventarier'>" + rows + "</Not></ArsRedovisningKopplingsRefNot></Export>";
    std::istringstream text(Pdf(print, folder / "long.pdf"));
    std::vector<std::string> pages;
    // A form feed separates the pages in the text. Pages without note rows are left out, so the
    // checks below concern only pages where the note is printed.
    for (std::string page; std::getline(text, page, '\f');)
        if (page.find("Rad ") != std::string::npos)
            pages.push_back(page);
    ASSERT_GE(pages.size(), 2u);
    for (const std::string& page : pages)
    {
        EXPECT_NE(page.find("Not 5 Inventarier"), std::string::npos) << page;
        // This also fails when the title is missing, since npos is larger than any position found.
        EXPECT_LT(page.find("Beskrivning"), page.find("Rad ")) << page;
    }
    const size_t first = pages[0].find("Rad 0 ");
    ASSERT_NE(first, std::string::npos);
    const std::string line = pages[0].substr(first, pages[0].find('\n', first) - first);
    // K110 is the last code of the long reference, so its absence shows that the end was cut. The
    // dots followed by two spaces show the gap left before the amount.
    EXPECT_EQ(line.find("K110"), std::string::npos) << line;
    EXPECT_NE(line.find("...  "), std::string::npos) << line;
    fs::remove_all(folder);
}
}
