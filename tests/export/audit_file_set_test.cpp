// The audit file set: the index lists every heading, appendix and voucher
// page with positions that lead to its EMF data, the pages read back as
// metafiles by an independent converter with their texts, and failed copies
// are marked "0" and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "export/audit_export.h"
#include "export/audit_file_set.h"
#include "print/print_data.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/support/pdf_text.h"
#include "util/file/sie_file.h"

namespace fs = std::filesystem;

namespace {

// Prints `pages` pages, each with its own line of text.
class CTextPages : public CPrintData
{
public:
    CTextPages(std::string text, int pages) : m_text(std::move(text)), m_pages(pages) {}
    // A break is requested before each page except the first, so three pages make two breaks and
    // no blank page is left at either end.
    int PrintContents(unsigned) override
    {
        SetTextStyle(0);
        for (int page = 1; page <= m_pages; ++page)
        {
            if (page > 1)
                RequestPageBreak();
            // The page number makes each line unique within its set, as in "Kunder sida 2", which
            // lets the tests below tell every page apart.
            PrintAt(0, m_text + " sida " + std::to_string(page), 1);
        }
        return 1;
    }

private:
    std::string m_text;
    int m_pages;
};

std::string ReadAll(const fs::path& path)
{
    // A file that can't be opened gives an empty string, so a missing file shows up as a failed
    // comparison.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian value, starting from the highest byte: 01 00 00 00 gives 1. The caller
// must make sure that four bytes exist from the given place, as the index is not checked.
std::uint32_t Read32(const std::string& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 0xFF would otherwise be
    // widened to a negative number and spoil the higher bits.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// One record of the index. The fields exclude the keyword, so fields.at(0) is the first parameter;
// indent is the number of characters before the '#' in the raw line.
struct CIndexLine
{
    std::string keyword;
    std::vector<std::string> fields;
    int indent = 0;
};

// The index as lines, read with the program's record reader after the
// raw bytes told the indentation.
std::vector<CIndexLine> ReadIndex(const fs::path& path)
{
    std::vector<CIndexLine> lines;
    std::vector<int> indents;
    std::ifstream raw(path, std::ios::binary);
    // In a binary read the CR stays at the end of the line, so a blank line may arrive as a lone
    // "\r"; both forms are skipped to keep this list in step with the records.
    for (std::string text; std::getline(raw, text);)
        if (!text.empty() && text != "\r")
            indents.push_back(static_cast<int>(text.find('#')));
    CSieFile file(true);
    // An EXPECT is used because the fatal ASSERT form can't stand in a function that returns a
    // value.
    EXPECT_TRUE(file.OpenRead(path.string()));
    std::string line;
    while (file.ReadLine(line))
    {
        CIndexLine entry;
        entry.keyword = CSieFile::GetField(line, 0);
        // Field 0 is the keyword, so parameters start at 1. The loop ends at the first field whose
        // raw text is empty.
        for (int i = 1; !CSieFile::GetRawField(line, i).empty(); ++i)
            entry.fields.push_back(CSieFile::GetField(line, i));
        // Matched by position: the record is not yet stored, so lines.size() is its own index.
        // Should the raw pass have found fewer lines, the indent becomes -1, which no expected
        // line has.
        entry.indent = indents.size() > lines.size() ? indents[lines.size()] : -1;
        lines.push_back(entry);
    }
    return lines;
}

// Gives each test a complete input: source files with short known contents, a report of two
// headings, four appendices of different kinds and a voucher list. A test changes m_input before
// it calls the export.
class AuditFileSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep parallel runs out of each other's folders.
        m_root = fs::temp_directory_path() / ("audit_set_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root / "export");
        fs::create_directories(m_root / "bin" / "LinkedDoc");
        std::ofstream(m_root / "bin" / "BlkOLE.bin") << "ole";
        std::ofstream(m_root / "bin" / "Br.bin") << "br";
        std::ofstream(m_root / "bin" / "Rr.bin") << "rr";
        std::ofstream(m_root / "bin" / "LinkedDoc" / "avtal.pdf") << "%PDF";

        // The organisation number and the year's end are what the file names are built from; see
        // kSuffix.
        m_input.header.orgNo = "556677-8899";
        m_input.header.companyName = "Firma AB";
        m_input.header.yearStart.SetDate(2025, 1, 1);
        m_input.header.yearEnd.SetDate(2025, 12, 31);
        m_input.header.today.SetDate(2026, 2, 1);
        m_input.exportFolder = (m_root / "export").string() + "/";
        m_input.binFolder = (m_root / "bin").string() + "/";
        m_input.writeFunctionRows = [](const std::string& path) {
            std::ofstream(path) << "#FILSLUT\r\n";
            return true;
        };

        m_report = std::make_unique<CReportDoc>("Data");
        auto first = std::make_unique<CReportRub>("Förvaltningsberättelse");
        first->SetSwedishText("Förvaltningsberättelse");
        first->SetLevel(1);
        first->m_docId = "FB";
        // This subheading does not turn up in the expected index, where the heading has just its
        // own line and its two pages.
        first->AddSubHeading(std::make_unique<CReportRub>("Verksamheten"));
        m_report->AppendHeading(std::move(first));
        auto second = std::make_unique<CReportRub>("Noter");
        second->SetSwedishText("Noter");
        second->SetLevel(1);
        second->m_docId = "NOT";
        m_report->AppendHeading(std::move(second));
        // The input holds a plain pointer, while m_report owns the report and must live until the
        // export is done.
        m_input.report = m_report.get();
        m_input.headingPrintable = [](CReportRub& heading) {
            return std::make_unique<CTextPages>(heading.GetSwedishText(), heading.GetDocId() == "FB" ? 2 : 1);
        };

        // The level is left at its default here and comes out as 0 in the index, while level 2 on
        // the others comes out as 1.
        CAuditAppendix main;
        main.blockType = 1;
        main.id = 3;
        main.number = "B1";
        main.title = "Kassa och bank";
        main.accounts = {1910, 1930};
        // This appendix adds its page under a header and the next one adds its pages directly, so
        // both ways of adding are covered.
        main.addPages = [](CAuditPrintables& pages) {
            pages.AddUnderHeader(std::make_unique<CTextPages>("Huvudbilaga", 1));
        };
        CAuditAppendix list;
        list.level = 2;
        list.blockType = 12;
        list.id = 7;
        list.number = "B1.1";
        list.title = "Kundfordringar";
        list.addPages = [](CAuditPrintables& pages) { pages.Add(std::make_unique<CTextPages>("Kunder", 3)); };
        // Neither this appendix nor the linked one adds pages, so their index lines must come
        // without any #EMFSIDA line.
        CAuditAppendix ole;
        ole.level = 2;
        ole.blockType = 70;
        // Larger than 2147483647, the top of a signed 32-bit number, so the id would come out
        // negative if it passed through one on its way to the index.
        ole.id = 4000000000u;
        ole.number = "B2";
        ole.title = "Kalkyl";
        CAuditAppendix link;
        link.level = 2;
        link.blockType = 134;
        link.id = 9;
        link.number = "B3";
        link.title = "Avtal";
        link.linkFile = "avtal.pdf";
        m_input.appendices = {main, list, ole, link};
        m_input.voucherList = [] { return std::make_unique<CTextPages>("Bokföringsorder", 1); };
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path Export(const std::string& name) const { return m_root / "export" / name; }
    // The year's end followed directly by the organisation number, with nothing between them.
    static constexpr const char* kSuffix = "2025-12-31556677-8899";

    fs::path m_root;
    CAuditFileSetInput m_input;
    std::unique_ptr<CReportDoc> m_report;
};

TEST_F(AuditFileSetTest, IndexListsSectionsInOrderAndEveryPageLeadsToItsMetafile)
{
    const CAuditFileSetResult result = WriteAuditFileSet(m_input);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    const std::string suffix = kSuffix;
    EXPECT_EQ(ReadAll(Export("Trl2RevOLE" + suffix + ".bin")), "ole");
    EXPECT_EQ(ReadAll(Export("Trl2RevBr" + suffix + ".bin")), "br");
    EXPECT_EQ(ReadAll(Export("Trl2RevRr" + suffix + ".bin")), "rr");
    EXPECT_TRUE(fs::exists(Export("LinkedDoc/avtal.pdf")));

    const std::vector<CIndexLine> lines = ReadIndex(Export("Trl2Rev" + suffix + ".xse"));
    // The records after the header block, with their indentation; the
    // EMFSIDA lines are counted per owner.
    std::vector<std::string> shape;
    std::vector<std::pair<long, long>> pages;
    bool afterHeader = false;
    for (const CIndexLine& line : lines)
    {
        // Once set, the flag stays set, so everything before the #EMFFIL record is passed over and
        // everything from it on is compared.
        afterHeader = afterHeader || line.keyword == "#EMFFIL";
        if (!afterHeader)
            continue;
        // A page line is not kept as a line of its own. It adds a '+' to the line before it, so
        // "Kundfordringar+++" reads as three pages owned by that appendix.
        if (line.keyword == "#EMFSIDA")
        {
            EXPECT_EQ(line.indent, 2);
            pages.emplace_back(std::stol(line.fields.at(0)), std::stol(line.fields.at(1)));
            // There is an owner to add to, because the #EMFFIL line that opened the comparison was
            // itself stored first.
            shape.back() += "+";
            continue;
        }
        std::string text = std::string(static_cast<std::size_t>(line.indent), ' ') + line.keyword;
        for (const std::string& field : line.fields)
            text += "|" + field;
        shape.push_back(text);
    }
    // The third field of a #BILAGA line depends on the block type: a three-digit code such as 001
    // or 012, OLE for type 70 and EXTERN for type 134. What follows the title differs as well: the
    // accounts joined by commas, the object's id, or the linked file's path with a backslash.
    const std::vector<std::string> expected = {
        "#EMFFIL|Trl2Rev" + suffix + ".bin",
        "#OLEFIL|1|Trl2RevOLE" + suffix + ".bin",
        "#BRFIL|1|Trl2RevBr" + suffix + ".bin",
        "#RRFIL|1|Trl2RevRr" + suffix + ".bin",
        "#RRFUNKFIL|1|Trl2RevRrFunk" + suffix + ".bin",
        "#SEKTION|ÅRSRED",
        " #RUB1|FB|Förvaltningsberättelse++",
        " #RUB1|NOT|Noter+",
        "#SLUT|SEKTION",
        "#SEKTION|BILAGOR",
        " #BILAGA|0|001|B1 Kassa och bank|1910,1930+",
        " #BILAGA|1|012|B1.1 Kundfordringar+++",
        " #BILAGA|1|OLE|B2 Kalkyl|4000000000",
        " #BILAGA|1|EXTERN|B3 Avtal|LinkedDoc\\avtal.pdf",
        "#SLUT|SEKTION",
        "#SEKTION|BOKFORDER+",
        "#SLUT|SEKTION",
        "#SLUT",
    };
    EXPECT_EQ(shape, expected);

    // Each offset is just behind the page's length field; within a group the
    // length reaches the next page's data, the last one the group's end mark.
    const std::string data = ReadAll(Export("Trl2Rev" + suffix + ".bin"));
    // Two and one pages from the headings, one and three from the appendices, and one from the
    // voucher list make eight.
    ASSERT_EQ(pages.size(), 8u);
    for (const auto& [offset, length] : pages)
    {
        // The data file stores each page's length in the four bytes just ahead of its data, so the
        // offset minus 4 leads to it.
        const std::uint32_t emfLength = Read32(data, static_cast<std::size_t>(offset) - 4);
        EXPECT_EQ(Read32(data, static_cast<std::size_t>(offset)), 1u) << "EMF header record at " << offset;
        // The EMF format keeps its signature field at byte 40 of the header, so this confirms that
        // the offset hits the start of a metafile and not merely some record holding a 1.
        EXPECT_EQ(Read32(data, static_cast<std::size_t>(offset) + 40), 0x464D4520u);
        // Inside a group the next page's own length field lies between the two pages and adds 4
        // bytes. The last page of a group ends right at the end mark and has the bare length. The
        // test accepts either value for any page.
        EXPECT_TRUE(length == static_cast<long>(emfLength) || length == static_cast<long>(emfLength) + 4);
    }
    // Five groups, each closed by its end mark, then the file's.
    EXPECT_EQ(Read32(data, data.size() - 4), 0xFFFFFFFFu);
    // The file's own mark is the last four bytes, so the four before it are the mark that closes
    // the last group.
    EXPECT_EQ(Read32(data, data.size() - 8), 0xFFFFFFFFu);
}

// The index's pages read back by emf2svg-conv: every page converts and
// shows the text that was printed on it.
TEST_F(AuditFileSetTest, PagesConvertWithAnIndependentReaderAndShowTheirTexts)
{
    ASSERT_TRUE(WriteAuditFileSet(m_input).ok);
    const std::string suffix = kSuffix;
    const std::string data = ReadAll(Export("Trl2Rev" + suffix + ".bin"));
    std::vector<std::pair<long, long>> pages;
    for (const CIndexLine& line : ReadIndex(Export("Trl2Rev" + suffix + ".xse")))
        if (line.keyword == "#EMFSIDA")
            pages.emplace_back(std::stol(line.fields.at(0)), std::stol(line.fields.at(1)));
    // Same order as the index: headings, appendices, vouchers. The position in this list is what
    // ties a text to its page.
    const std::vector<std::string> texts = {"Förvaltningsberättelse sida 1", "Förvaltningsberättelse sida 2",
                                            "Noter sida 1",  "Huvudbilaga sida 1", "Kunder sida 1",
                                            "Kunder sida 2", "Kunder sida 3",      "Bokföringsorder sida 1"};
    // Fatal on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(pages.size(), texts.size());
    for (std::size_t i = 0; i < pages.size(); ++i)
    {
        // The length comes from the data file and not from the index, whose figure can be 4 too
        // large and would carry the next page's length field into the metafile.
        const std::uint32_t length = Read32(data, static_cast<std::size_t>(pages[i].first) - 4);
        const fs::path emf = m_root / ("page" + std::to_string(i) + ".emf");
        const fs::path svg = m_root / ("page" + std::to_string(i) + ".svg");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the converter opens it.
        std::ofstream(emf, std::ios::binary).write(data.data() + pages[i].first, length);
        const std::string command = "emf2svg-conv -i '" + emf.string() + "' -o '" + svg.string() + "' 2>/dev/null";
        // A converter that is not installed also gives a non-zero status, so this test needs
        // emf2svg-conv on the search path.
        ASSERT_EQ(std::system(command.c_str()), 0) << "page " << i;
        const std::string image = ReadAll(svg);
        // The converter writes each text run as it stands; blanks may be
        // split into runs of their own, so every word is looked for.
        std::string word;
        // The blank added at the end makes the last word get checked too: "Kunder sida 2" gives
        // "Kunder", "sida" and "2".
        for (char c : texts[i] + " ")
        {
            if (c != ' ')
            {
                word += c;
                continue;
            }
            EXPECT_NE(image.find(word), std::string::npos) << "page " << i << ": " << word;
            word.clear();
        }
    }
}

// The page-data file read back as one PDF: every page in the set's order,
// each with its text; a damaged or missing page file is named and makes no
// PDF.
TEST_F(AuditFileSetTest, ThePageFileBecomesOnePdfInTheSetsOrder)
{
    const CAuditFileSetResult set = WriteAuditFileSet(m_input);
    ASSERT_TRUE(set.ok);
    EXPECT_EQ(set.pagesFile, Export("Trl2Rev" + std::string(kSuffix) + ".bin").string());
    const fs::path pdf = m_root / "sidor.pdf";
    std::string error;
    ASSERT_TRUE(WriteAuditPagesPdf(set.pagesFile, pdf.string(), error)) << error;
    const std::string text = testsupport::PdfPlainText(pdf.string());
    // Each search starts where the last text was found, so a page out of order is not found. The
    // start need not move past the hit, since no two of the texts are equal.
    std::size_t at = 0;
    int pages = 0;
    for (const char* page : {"Förvaltningsberättelse sida 1", "Förvaltningsberättelse sida 2", "Noter sida 1",
                             "Huvudbilaga sida 1", "Kunder sida 1", "Kunder sida 2", "Kunder sida 3",
                             "Bokföringsorder sida 1"})
    {
        at = text.find(page, at);
        ASSERT_NE(at, std::string::npos) << page << "\n" << text;
        ++pages;
    }
    // The plain text carries one form feed per page, so equal counts mean that the PDF has no page
    // beyond the eight listed.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), pages);

    // Cut inside its last page, the file is refused as a whole.
    const std::string data = ReadAll(set.pagesFile);
    const fs::path cut = m_root / "cut.bin";
    // The last 8 bytes are the two end marks, so taking away 40 also removes 32 bytes of the last
    // page itself.
    std::ofstream(cut, std::ios::binary) << data.substr(0, data.size() - 40);
    const fs::path none = m_root / "none.pdf";
    EXPECT_FALSE(WriteAuditPagesPdf(cut.string(), none.string(), error));
    EXPECT_EQ(error, "Sidfilen '" + cut.string() + "' är skadad; sidorna kan inte sparas som PDF.");
    // The refused calls share this target path, so one check after each shows that no partly
    // written PDF is left behind.
    EXPECT_FALSE(fs::exists(none));
    // A page inside it damaged: the converter's reason, naming the PDF.
    std::string damaged = data;
    // The first page's data starts at byte 8. An EMF record opens with a four-byte type and a
    // four-byte little-endian size, so byte 7 of it is the highest byte of the size, and 0x7F
    // there gives a size of more than two thousand million bytes.
    damaged[8 + 7] = '\x7F'; // the first page's header record grows past its page
    const fs::path bad = m_root / "bad.bin";
    std::ofstream(bad, std::ios::binary) << damaged;
    EXPECT_FALSE(WriteAuditPagesPdf(bad.string(), none.string(), error));
    EXPECT_NE(error.find(none.string()), std::string::npos) << error;
    EXPECT_NE(error.find("Metafilen är skadad"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(none));
    EXPECT_FALSE(WriteAuditPagesPdf((m_root / "saknas.bin").string(), none.string(), error));
    EXPECT_FALSE(fs::exists(none));
}

// The second run is stopped by the folder standing in the way of the page file, and both the index
// and the page file must then still hold what the first run wrote.
TEST_F(AuditFileSetTest, AFailedWriteLeavesTheEarlierSetAsItWas)
{
    ASSERT_TRUE(WriteAuditFileSet(m_input).ok);
    const fs::path index = Export(std::string("Trl2Rev") + kSuffix + ".xse");
    const fs::path pages = Export(std::string("Trl2Rev") + kSuffix + ".bin");
    const std::string oldIndex = ReadAll(index);
    const std::string oldPages = ReadAll(pages);
    // A folder where the page file is written beside its place.
    fs::create_directories(pages.string() + ".tmp");
    // The names are built from the year's end and the organisation number, so a changed company
    // name still aims at the same files, while the second run has different input from the first.
    m_input.header.companyName = "Annan AB";
    const CAuditFileSetResult result = WriteAuditFileSet(m_input);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("Trl2Rev"), std::string::npos) << result.error;
    EXPECT_EQ(ReadAll(index), oldIndex);
    EXPECT_EQ(ReadAll(pages), oldPages);
}

// Links planted in the export folder in place of the temporary files (this
// version's and an earlier one's) are replaced, never written through.
TEST_F(AuditFileSetTest, WritesThroughNoLinkPlantedInTheExportFolder)
{
    // The links all lead to this file, whose known text tells at the end whether anything was
    // written through one of them.
    const fs::path outside = m_root / "utanfor.txt";
    std::ofstream(outside) << "orörd";
    const std::string suffix = kSuffix;
    for (const std::string& name : {"Trl2Rev" + suffix + ".bin", "Trl2RevBr" + suffix + ".bin",
                                    "Trl2RevRr" + suffix + ".bin", "Trl2RevOLE" + suffix + ".bin"})
    {
        // Two links for each of the four files, one under each form of temporary name, so eight in
        // all.
        fs::create_symlink(outside, Export(name + ".tmp"));
        fs::create_symlink(outside, Export("~PTMP~" + name + "~PTMP~"));
    }
    const CAuditFileSetResult result = WriteAuditFileSet(m_input);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadAll(outside), "orörd");
    EXPECT_EQ(ReadAll(Export("Trl2RevBr" + suffix + ".bin")), "br");
    EXPECT_EQ(ReadAll(Export("Trl2RevOLE" + suffix + ".bin")), "ole");
    const std::string pages = ReadAll(Export("Trl2Rev" + suffix + ".bin"));
    // Guards the subtraction below, which would wrap around for a file shorter than four bytes.
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(Read32(pages, pages.size() - 4), 0xFFFFFFFFu);
    // A finished file that was still a link could read back correctly through it, so the kind of
    // the directory entry is checked as well.
    EXPECT_FALSE(fs::is_symlink(Export("Trl2Rev" + suffix + ".bin")));
}

TEST_F(AuditFileSetTest, MissingSourcesGiveTheZeroMarkAndAWarningEach)
{
    fs::remove(m_root / "bin" / "Rr.bin");
    fs::remove(m_root / "bin" / "BlkOLE.bin");
    // Answers yes without making a file, so the missing copy has to be noticed from the file
    // itself and not from this answer.
    m_input.saveEmbeddedObjects = [] { return true; };
    m_input.report = nullptr;
    const CAuditFileSetResult result = WriteAuditFileSet(m_input);
    // A missing source is not a failure of the set: the result stays ok and the warnings say what
    // was left out.
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.warnings.size(), 2u);
    // Just the opening line is compared, as more text may follow the line break.
    EXPECT_EQ(result.warnings[0].rfind("Exporten av OLE-bilagor misslyckades\n", 0), 0u);
    EXPECT_EQ(result.warnings[1], "Exporten av Resultaträkningensmallen misslyckades");
    std::vector<std::string> keywords;
    bool report = false;
    for (const CIndexLine& line : ReadIndex(Export(std::string("Trl2Rev") + kSuffix + ".xse")))
    {
        if (line.keyword == "#OLEFIL" || line.keyword == "#RRFIL" || line.keyword == "#BRFIL")
            keywords.push_back(line.keyword + line.fields.at(0));
        report = report || line.keyword == "#RUB1";
    }
    // The mark is joined to the keyword, so "#BRFIL1" is a copied file and "#OLEFIL0" a missing
    // one. Br.bin was left in place and must not be affected by the other two.
    EXPECT_EQ(keywords, (std::vector<std::string>{"#OLEFIL0", "#BRFIL1", "#RRFIL0"}));
    EXPECT_FALSE(report) << "no report: an empty annual-report section";
}

TEST(AuditNamesTest, BlockCodesAndFileNames)
{
    // The code has three digits: short numbers are filled with zeros, 1 to "001", and of longer
    // ones the last three digits are kept, 1234 to "234".
    const std::vector<std::pair<int, std::string>> codes = {{1, "001"}, {12, "012"}, {134, "134"}, {1234, "234"}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(AuditBlockCode(type), code) << type;
    // The underscore must stand in the file's own name, so the one in the folder "/a_b/" does not
    // count. The bare "revision_1.KTR" has an underscore but no folder, and is refused as well.
    const std::vector<std::pair<std::string, bool>> names = {
        {"/hem/revision.KTR", false},  {"/hem/revision_2.KTR", true}, {"/a_b/revision.KTR", false},
        {"revision_1.KTR", false},     {"/hem/556677-8899_2025-12-31_1.KTR", true},
    };
    for (const auto& [name, valid] : names)
        EXPECT_EQ(IsValidAuditFileName(name), valid) << name;
}

} // namespace
