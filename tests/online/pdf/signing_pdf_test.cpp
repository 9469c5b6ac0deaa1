// The signing copy: which documents it holds, and its private temporary file.

#include "online/pdf/signing_pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
TEST(SigningPdf, DocumentsByKindRegimeAndFiling)
{
    // Seven headings, so each expected vector has seven flags in the same order. For regime 2
    // filed digitally, V{1, 0, 1, 1, 0, 0, 0} picks the cover, the administration report and the
    // cash flow statement, and leaves out the table of contents.
    CReportDoc doc("Data");
    for (const char* name : {"Försättsblad årsredovisning", "Innehållsförteckning", "Förvaltningsberättelse",
                             "Kassaflödesanalys", "Noter till balansräkning", "Årsstämmoprotokoll", "Egen bilaga"})
        doc.AppendHeading(std::make_unique<CReportRub>(name));
    using V = std::vector<bool>;
    // document, regime, digital filing, expected
    const std::tuple<ESigningDocument, int, bool, V> cases[] = {
        {ESigningDocument::MeetingMinutes, 2, true, V{0, 0, 0, 0, 0, 1, 0}},
        {ESigningDocument::AnnualReport, 2, true, V{1, 0, 1, 1, 0, 0, 0}},
        {ESigningDocument::AnnualReport, 2, false, V{1, 1, 1, 0, 1, 0, 0}},
        {ESigningDocument::AnnualReport, 3, false, V{1, 1, 1, 1, 0, 0, 0}},
        {ESigningDocument::AnnualReport, 0, false, V{1, 1, 0, 0, 0, 0, 0}},
    };
    for (const auto& [document, regime, digital, expected] : cases)
        EXPECT_EQ(PreselectSigningDocuments(doc, document, regime, digital), expected)
            << static_cast<int>(document) << " " << regime << " " << digital;
}

TEST(SigningPdf, TemporaryFilesAreNewAndPrivate)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pdflager_" + std::to_string(getpid()));
    // A folder left behind by an earlier process with the same id could hold a tmp1.pdf and shift
    // the numbers. Removing it also means the call itself has to create the folder.
    std::filesystem::remove_all(folder);
    const std::string base = folder.string() + "/";
    const std::string first = ReserveSigningPdfPath(base);
    // The first call leaves its file on disk, which is why the same base now gives the next
    // number.
    const std::string second = ReserveSigningPdfPath(base);
    EXPECT_EQ(first, base + "tmp1.pdf");
    EXPECT_EQ(second, base + "tmp2.pdf");
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    // The mask strips the file type bits from st_mode. What remains is read and write for the
    // owner, nothing for others; the folder adds the owner's right to enter it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(base.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::filesystem::remove_all(folder);
}
} // namespace
