/*
 * Exercises the linked-document appendix on a throwaway folder tree, where the block holds only a
 * file name and turns it into a path below LinkedDoc. The fixture supplies the bin folder through
 * a process-wide callback and catches message boxes, so tests can check both files and reported
 * texts. SaveToPdf leads from the document to a PDF in PdfLager, by copying or through a converter
 * passed in, and from there into an optional merge. Registry, stored bytes and file kinds are
 * checked without the folder tree.
 */
#include "blocks/linkdoc/blk_link_bilaga.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "print/pdf_merge.h"
#include "util/file/message_box.h"

namespace fs = std::filesystem;

namespace
{
// Stands in for the user: message boxes are answered with 1 at once and their texts kept in order,
// so a test can count reports and search their wording. Text dialogs are answered but not
// recorded.
class CCollect : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given. The temporary stream is closed at the end of this
    // statement, so the file is complete when the helper returns; an existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

class LinkBilagaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folders.
        root = fs::temp_directory_path() / ("linkdoc_test_" + std::to_string(getpid()));
        // Clears what an interrupted run with the same process id may have left, so file checks
        // start from an empty tree.
        fs::remove_all(root);
        bin = root / "closing" / "bin";
        fs::create_directories(bin / "LinkedDoc");
        // The callback captures this and reads bin when it is called, so it must not outlive the
        // fixture; TearDown takes it away again.
        SetLinkedDocBinFolder([this] { return bin.string(); });
    }
    void TearDown() override
    {
        SetLinkedDocBinFolder(nullptr);
        fs::remove_all(root);
    }
    // root also has room for files beside the closing folder, which the tests use as targets that
    // must stay out of reach.
    fs::path root, bin;
    CCollect presenter;
    CScopedMessagePresenter scoped{&presenter};
};
} // namespace

TEST(LinkBilaga, RegistryMakesBothClasses)
{
    RegisterLinkDocClasses();
    // The temporary block lives until the end of the full expression, so the cast pointer is still
    // valid while it is compared.
    EXPECT_NE(dynamic_cast<CBlkEgenBilaga*>(CreateRegisteredBlock(kOwnAppendixType).get()), nullptr);
    auto block = CreateRegisteredBlock(kLinkAppendixType);
    ASSERT_NE(dynamic_cast<CBlkLinkBilaga*>(block.get()), nullptr);
    // The type number is written out here rather than taken from the constant, so changing the
    // constant makes the test fail.
    EXPECT_EQ(block->GetType(), 134);
}

TEST(LinkBilaga, ExtraDataStartsWithTheCountedName)
{
    CBlkLinkBilaga block;
    block.SetFileName("Avtal.pdf");
    CBlkWriter w;
    ASSERT_TRUE(block.WriteExtraData(w));
    // Twelve bytes: a two-byte count with the low byte first (9, 0), the nine characters of
    // "Avtal.pdf", and the first byte after the name.
    const std::vector<std::uint8_t> head(w.Data().begin(), w.Data().begin() + 12);
    EXPECT_EQ(head, (std::vector<std::uint8_t>{9, 0, 'A', 'v', 't', 'a', 'l', '.', 'p', 'd', 'f', 0}));
    CBlkLinkBilaga copy;
    CBlkReader in(w.Data().data(), w.Size());
    ASSERT_TRUE(copy.ReadExtraData(in, 280));
    EXPECT_EQ(copy.GetFileName(), "Avtal.pdf");
    // Kind 0 is what a .pdf name gives, as the cases of the next test show.
    EXPECT_EQ(copy.GetDocumentKind(), 0);
}

// Only the last extension counts and its case does not: "e.pdf.exe" gives -1 although it contains
// .pdf. Names without a known extension also give -1.
TEST(LinkBilaga, KindsByExtension)
{
    struct Case
    {
        const char* name;
        int kind;
    } cases[] = {{"a.pdf", 0}, {"A.PDF", 0}, {"b.docx", 1}, {"b.DoC", 1}, {"c.xlsx", 2}, {"c.XLS", 2},
                 {"noext", -1}, {"d.odt", -1}, {"e.pdf.exe", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(CBlkLinkBilaga::KindOfFileName(c.name), c.kind) << c.name;
}

// GetDocumentPath answers with an empty path for a refused name. The accepted names have no file
// here, so this step judges the name and does not require the document to exist. Backslash and
// colon are refused too, although Linux allows them in file names.
TEST_F(LinkBilagaTest, OnlyPlainNamesInsideTheClosingFolder)
{
    WriteFile(root / "outside.pdf", "x");
    struct Case
    {
        const char* name;
        bool accepted;
    } cases[] = {{"avtal.pdf", true},          {"Avtal 2011 (kopia).pdf", true}, {"../outside.pdf", false},
                 {"..", false},                {"sub/avtal.pdf", false},         {"..\\outside.pdf", false},
                 {"C:avtal.pdf", false},       {"", false},                      {"/etc/passwd", false},
                 {"C:\\Dokument\\avtal.pdf", false}, {"mapp/", false},             {"../../etc/passwd", false}};
    for (const Case& c : cases)
    {
        CBlkLinkBilaga block;
        block.SetFileName(c.name);
        EXPECT_EQ(!block.GetDocumentPath().empty(), c.accepted) << c.name;
        if (c.accepted)
        {
            // The expected folder is made canonical because the temporary folder may itself be
            // reached through a link, and the comparison is on the path text.
            EXPECT_EQ(fs::path(block.GetDocumentPath()).parent_path(), fs::weakly_canonical(bin / "LinkedDoc"));
        }
    }
    // A link planted in the folder does not lead out of it.
    fs::create_symlink(root / "outside.pdf", bin / "LinkedDoc" / "planted.pdf");
    CBlkLinkBilaga planted;
    planted.SetFileName("planted.pdf");
    EXPECT_TRUE(planted.GetDocumentPath().empty());
    // Deleting the appendix normally deletes its document; with a planted link the file it points
    // to must survive.
    planted.OnBeforeDelete();
    EXPECT_TRUE(fs::exists(root / "outside.pdf"));
}

// Opening asks for more than a valid name: the target must exist, be a file and have a known kind.
// "script.sh" exists but has the wrong kind, "saknas.docx" has the right kind but no file, and
// "mapp.pdf" is a folder. The "AVTAL.PDF" case relies on a file system that tells upper from lower
// case.
TEST_F(LinkBilagaTest, OnlyExistingDocumentsOfTheRightKindAreOpened)
{
    WriteFile(bin / "LinkedDoc" / "avtal.pdf", "%PDF-1.4");
    WriteFile(bin / "LinkedDoc" / "script.sh", "#!/bin/sh");
    WriteFile(root / "outside.pdf", "x");
    fs::create_directories(bin / "LinkedDoc" / "mapp.pdf");
    fs::create_symlink(root / "outside.pdf", bin / "LinkedDoc" / "planted.pdf");
    struct Case
    {
        const char* name;
        bool opened;
    } cases[] = {{"avtal.pdf", true},    {"AVTAL.PDF", false} /* no such file */, {"script.sh", false},
                 {"saknas.docx", false}, {"mapp.pdf", false},                     {"planted.pdf", false},
                 {"../outside.pdf", false}};
    for (const Case& c : cases)
    {
        CBlkLinkBilaga block;
        block.SetFileName(c.name);
        const std::string path = block.GetDocumentPathForOpening();
        EXPECT_EQ(!path.empty(), c.opened) << c.name;
        if (c.opened)
        {
            EXPECT_EQ(path, fs::weakly_canonical(bin / "LinkedDoc" / c.name).string());
        }
    }
}

TEST_F(LinkBilagaTest, PdfCopyIsMadeOnceAndRenewedAfterAChange)
{
    WriteFile(bin / "LinkedDoc" / "Hyresavtal.docx", "text");
    CBlkLinkBilaga block;
    block.SetFileName("Hyresavtal.docx");
    int conversions = 0;
    // The converter gets the document path and the path where the PDF is expected; it counts its
    // calls, which is how the test tells a reused copy from a new one.
    DocumentConverter word = [&](const std::string& doc, const std::string& pdf) {
        ++conversions;
        EXPECT_EQ(fs::path(doc).filename(), "Hyresavtal.docx");
        WriteFile(pdf, "%PDF-1.4 converted");
        return true;
    };
    ASSERT_TRUE(block.SaveToPdf(word, nullptr, nullptr, 0));
    EXPECT_EQ(conversions, 1);
    EXPECT_TRUE(fs::exists(bin / "PdfLager" / "Hyresavtal.pdf"));
    ASSERT_TRUE(block.SaveToPdf(word, nullptr, nullptr, 0));
    EXPECT_EQ(conversions, 1) << "a current copy is reused";
    // Setting the document's time five seconds past the copy's makes the copy stale without
    // waiting, and is coarse enough for file systems that store whole seconds.
    fs::last_write_time(bin / "LinkedDoc" / "Hyresavtal.docx",
                        fs::last_write_time(bin / "PdfLager" / "Hyresavtal.pdf") + std::chrono::seconds(5));
    ASSERT_TRUE(block.SaveToPdf(word, nullptr, nullptr, 0));
    EXPECT_EQ(conversions, 2);
    EXPECT_TRUE(presenter.texts.empty());

    // A failed conversion is reported and adds nothing.
    fs::last_write_time(bin / "LinkedDoc" / "Hyresavtal.docx",
                        fs::last_write_time(bin / "PdfLager" / "Hyresavtal.pdf") + std::chrono::seconds(5));
    // Number and heading are set because the report names the appendix by them, in the form "12
    // Hyresavtal". The document was made newer again just above; otherwise the current copy would
    // be reused and the failing converter not called.
    block.AppendixNumber().SetText("12");
    block.Heading().SetText("Hyresavtal");
    EXPECT_FALSE(block.SaveToPdf([](const std::string&, const std::string&) { return false; }, nullptr, nullptr, 0));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("\"12 Hyresavtal\""), std::string::npos) << presenter.texts[0];
}

TEST_F(LinkBilagaTest, PdfDocumentsAreCopiedAndMissingOnesReported)
{
    WriteFile(bin / "LinkedDoc" / "Intyg.PDF", "%PDF-1.4 intyg");
    CBlkLinkBilaga block;
    block.SetFileName("Intyg.PDF");
    // No converter is passed: a PDF needs none and is copied. The copy's extension becomes lower
    // case, from Intyg.PDF to Intyg.pdf.
    ASSERT_TRUE(block.SaveToPdf(nullptr, nullptr, nullptr, 0));
    std::ifstream copy(bin / "PdfLager" / "Intyg.pdf");
    std::string content((std::istreambuf_iterator<char>(copy)), {});
    EXPECT_EQ(content, "%PDF-1.4 intyg");

    // The copy in PdfLager is still there, but it does not stand in for a missing document: the
    // call fails and reports it.
    fs::remove(bin / "LinkedDoc" / "Intyg.PDF");
    EXPECT_FALSE(block.SaveToPdf(nullptr, nullptr, nullptr, 0));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("Hittar inte bilagan"), std::string::npos);
}

TEST_F(LinkBilagaTest, AnUnprintableKindIsReportedNotAdded)
{
    WriteFile(bin / "LinkedDoc" / "bild.png", "png");
    CBlkLinkBilaga block;
    block.SetFileName("bild.png");
    EXPECT_FALSE(block.SaveToPdf(nullptr, nullptr, nullptr, 0));
    ASSERT_EQ(presenter.texts.size(), 1u);
    EXPECT_NE(presenter.texts[0].find("bild.png"), std::string::npos);
    // Nor is it deleted with the appendix.
    block.OnBeforeDelete();
    EXPECT_TRUE(fs::exists(bin / "LinkedDoc" / "bild.png"));
}

TEST_F(LinkBilagaTest, DeletingRemovesTheDocumentEvenReadOnly)
{
    const fs::path doc = bin / "LinkedDoc" / "Protokoll.xlsx";
    WriteFile(doc, "x");
    // On Linux, removing a file depends on the rights to its folder; the read-only mark on the
    // document must not keep it from going.
    fs::permissions(doc, fs::perms::owner_read);
    CBlkLinkBilaga block;
    block.SetFileName("Protokoll.xlsx");
    block.OnBeforeDelete();
    EXPECT_FALSE(fs::exists(doc));
}

TEST_F(LinkBilagaTest, TheCopyJoinsTheMergeUnderItsBookmark)
{
    WriteFile(bin / "LinkedDoc" / "Revision.pdf", "%PDF-1.4 revision");
    CBlkLinkBilaga block;
    block.SetFileName("Revision.pdf");
    block.AppendixNumber().SetText("4");
    block.Heading().SetText("Revisionsberättelse");
    CPPdfMerge merge((root / "merge").string());
    // The merge is still empty, and a level 1 entry needs one of level 0 before it. AddBookmark
    // then supplies that as part 0, so the document becomes part 1.
    EXPECT_FALSE(block.SaveToPdf(nullptr, nullptr, &merge, 1)) << "a first part must be of level 0";
    ASSERT_TRUE(merge.AddBookmark("Bilagor"));
    ASSERT_TRUE(block.SaveToPdf(nullptr, nullptr, &merge, 1));
    ASSERT_EQ(merge.GetParts().size(), 2u);
    EXPECT_EQ(fs::path(merge.GetParts()[1].path), fs::weakly_canonical(bin / "PdfLager" / "Revision.pdf"));
    EXPECT_EQ(merge.GetParts()[1].title, "4 Revisionsberättelse");
    EXPECT_EQ(merge.GetParts()[1].level, 1);

    // Nothing joins after a failure.
    CBlkLinkBilaga other;
    other.SetFileName("Saknas.xlsx");
    EXPECT_FALSE(other.SaveToPdf(nullptr, nullptr, &merge, 1));
    // Still the bookmark and Revision.pdf; the missing document left no entry behind.
    EXPECT_EQ(merge.GetParts().size(), 2u);
}
