// The XML export document read back by libxml2: its envelope, the SIE,
// tax and statement sections, the SIE file as Base64, and what an
// unreadable section file leaves.
#include "export/xml_export.h"

#include <unistd.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "accounts/konto_hanterare.h"
#include "util/value/base64.h"
#include "util/value/codepage.h"

namespace {

namespace fs = std::filesystem;

// Parses a string as XML and answers XPath questions about it. The pointer is null when libxml2
// rejects the text as not well-formed, so a test asserts on doc before it asks for values.
struct CDoc
{
    // The name "export.xml" only labels the text in parser messages; no file of that name is
    // opened. XML_PARSE_NONET keeps the parser off the network.
    explicit CDoc(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "export.xml", nullptr, XML_PARSE_NONET),
              xmlFreeDoc)
    {
    }
    // The string value of an XPath expression.
    std::string Value(const std::string& path) const
    {
        // The context is declared before the result, so the result is freed first and the context
        // last.
        std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(doc.get()),
                                                                                  xmlXPathFreeContext);
        // Wrapping the path in string() turns any outcome into text: a node set gives its first
        // node's value, a number such as count(...) gives digits like "3", and no match gives "".
        // An absent attribute therefore looks like an empty one, and count() is needed to tell
        // them apart.
        std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + path + ")").c_str()), context.get()),
            xmlXPathFreeObject);
        return result && result->stringval ? reinterpret_cast<const char*>(result->stringval) : "";
    }
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc;
};

// Binary mode keeps each \r\n as written. The stream is a temporary, so the file is flushed and
// closed when the statement ends, before any reader opens it.
void WriteBytes(const fs::path& path, const std::string& utf8, ECodePage page)
{
    std::ofstream(path, std::ios::binary) << EncodeFromUtf8(utf8, page);
}

// A folder holding the SIE file, the tax file and one statement file, with an input that points at
// them. The input holds the address of the accounts member, so the fixture must outlive each
// export made from it.
struct CXmlFixture
{
    CXmlFixture()
    {
        fs::create_directories(folder);
        // Kept as UTF-8 so a test can encode it again and compare bytes. The #IB line becomes an
        // opening balance of 2024. #UB and #RES both become closing balances, so the -150000.00 of
        // account 3010 is the second closing balance of that year.
        sieText = "#FLAGGA 0\r\n#PROGRAM \"Larnex Tamrell\" 2025.1\r\n#GEN 20250115\r\n#FNAMN \"Bolaget & Söner\"\r\n"
                  "#ORGNR 556677-8899\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
                  "#KONTO 1930 \"Företagskonto\"\r\n#SRU 1930 7281\r\n#KONTO 8999 \"Årets resultat\"\r\n"
                  "#SRU 8999 7450\r\n#KONTO 9100 Eget\r\n#SRU 9100 7450\r\n#IB 0 1930 900.00\r\n#UB 0 1930 1000.00\r\n"
                  "#UB -1 1930 900.00\r\n#RES 0 3010 -150000.00\r\n";
        // The file name must equal input.taxTitle plus its extension, or the export does not find
        // it. The code pages differ by file: the ö in "Söner" is byte 0x94 here in CP437, while
        // the tax and statement files use Windows-1252, where ö is 0xF6.
        WriteBytes(folder / "Tamrell inför Tax 2025.se", sieText, ECodePage::Cp437);
        // Two BILAGA sections, one account block and one schema section. The balance for code 9999
        // stands after #SLUT, so it must not reach the XML.
        WriteBytes(folder / "Tamrell inför Tax 2025.xse",
                   "#PROGRAM \"Larnex Tamrell\" 2025.1\r\n#SEKTION BILAGA \"Egen skatt\" 4\r\n#SRUSALDO 0 1.4 2000\r\n"
                   "#SLUT SEKTION\r\n#SEKTION BILAGA \"Lön & skatt\" 5\r\n#SLUT SEKTION\r\n"
                   "#SEKTION SRUHBLK \"SRU/Hblk-kodade uppgifter\"\r\n#SRUSALDO 0 7281 1000.00\r\n#SLUT SEKTION\r\n"
                   "#SEKTION RSCHEMA Räkenskapsschema\r\n#SIEFIL \"Tamrell inför Tax 2025.se\"\r\n#SLUT SEKTION\r\n"
                   "#SLUT\r\n#SRUSALDO 0 9999 1\r\n",
                   ECodePage::Windows1252);
        // #RUBRIK and #SUMMA each start a row, and the lines below add attributes to it. Only the
        // text before ^^ is exported. A repeated line must get a new attribute name, as XML
        // forbids duplicates: the second #INTERVALL becomes IntervallFG, #TILLÄGG -1 becomes
        // TillaggFG and the second #TILLÄGG 0 becomes Tillagg_2. The heading after #FILSLUT is
        // ignored.
        WriteBytes(folder / "Trl2KonBr.bin",
                   "#RUBRIK \"Tillgångar^^Assets\"\r\n#RADID 10\r\n#SUMMA \"Summa 'eget'^^Total\"\r\n"
                   "#INTERVALL 1000-1999\r\n#INTERVALL \"1000-1099 & 1200\"\r\n#TILLÄGG 0 500\r\n#TILLÄGG -1 400\r\n"
                   "#TILLÄGG 0 300\r\n#FET\r\n#FILSLUT\r\n#RUBRIK \"efter slutet\"\r\n",
                   ECodePage::Windows1252);
        // Account 1930 has a separate credit base account, exported as baseAccountIdK 2350. The
        // other two keep what GetOrCreateKonto gives them: 8999 exports base account 0 and no
        // baseAccountIdK, while 9100 exports 9100 there.
        CKonto* bank = accounts.GetOrCreateKonto(1930);
        bank->m_baskonto = 1930;
        bank->m_baskontoKredit = 2350;
        accounts.GetOrCreateKonto(8999);
        accounts.GetOrCreateKonto(9100);
        input.programVersion = "2025.1 2025-01-01";
        input.today = "2025-01-15";
        // The tax year is the year after this one: 2024 here gives TaxAr 2025 and BeskAr 2024.
        input.yearEndYear = 2024;
        input.reportLaw = 2;
        input.companyForm = 1;
        // The trailing slash is needed because file names are appended directly, as the expected
        // warnings show.
        input.exportFolder = folder.string() + "/";
        input.taxTitle = "Tamrell inför Tax 2025";
        input.hasImportedVouchers = true;
        input.createdBy = "Anna <Berg>";
        input.accounts = &accounts;
    }
    // Also runs when an ASSERT leaves the test early, so the folder does not stay behind.
    ~CXmlFixture() { fs::remove_all(folder); }

    // The process id keeps test processes running at the same time apart. Two fixtures alive in
    // one process would share the folder, and the first destroyed would delete the other's files.
    fs::path folder = fs::temp_directory_path() / ("xml_export_test_" + std::to_string(::getpid()));
    std::string sieText;
    CKontoHanterare accounts;
    CXmlExportInput input;
};

TEST(XmlExport, TheDocumentIsAsciiAndReadsBackWithEverySection)
{
    CXmlFixture f;
    std::string warnings;
    const std::string text = BuildXmlExport(f.input, &warnings);
    // Only the one missing statement files are named.
    EXPECT_EQ(warnings, "Kan inte läsa '" + f.input.exportFolder + "Trl2KonRr.bin'.\nKan inte läsa '" +
                            f.input.exportFolder + "Trl2KonRrFunk.bin'.");
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Export Program=\"Larnex Tamrell\"", 0), 0u);
    // Characters above 127 are written as numeric references, so the text reads the same whatever
    // encoding the XML header declares.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }));

    const CDoc doc(text);
    ASSERT_NE(doc.doc, nullptr) << text;
    EXPECT_EQ(doc.Value("/Export/@ArTyp"), "ÅRL");
    EXPECT_EQ(doc.Value("/Export/@TaxAr"), "2025");
    EXPECT_EQ(doc.Value("/Export/@BeskAr"), "2024");
    EXPECT_EQ(doc.Value("/Export/CompanyType"), "AB");
    // The SIE section.
    EXPECT_EQ(doc.Value("/Export/SIE/FileInfo/@createdBy"), "Anna <Berg>");
    EXPECT_EQ(doc.Value("/Export/SIE/FileInfo/@createdDate"), "2025-01-15");
    EXPECT_EQ(doc.Value("/Export/SIE/Company/@name"), "Bolaget & Söner");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/Accounts/@chartOfAccountsType"), "BAS95");
    EXPECT_EQ(doc.Value("count(/Export/SIE/Accounting/Accounts/Account)"), "3");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/Accounts/Account[1]/@accountName"), "Företagskonto");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/Accounts/Account[1]/@baseAccountIdK"), "2350");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/Accounts/Account[2]/@baseAccountId"), "0");
    EXPECT_EQ(doc.Value("count(/Export/SIE/Accounting/Accounts/Account[2]/@baseAccountIdK)"), "0");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/Accounts/Account[3]/@baseAccountIdK"), "9100");
    // Years come out oldest first, although the SIE file lists year 0 before year -1.
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/FinancialYears/FinancialYear[1]/@start"), "2023-01-01");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/FinancialYears/FinancialYear[2]/ClosingBalances/ClosingBalance[2]/@amount"),
              "-150000.00");
    EXPECT_EQ(doc.Value("/Export/SIE/Accounting/FinancialYears/FinancialYear[2]/OpeningBalances/OpeningBalance/@amount"),
              "900.00");
    // The tax section: two appendices, the account block, nothing after #SLUT.
    EXPECT_EQ(doc.Value("count(/Export/Skatt/Bilagor/Bilaga)"), "2");
    EXPECT_EQ(doc.Value("/Export/Skatt/Bilagor/Bilaga[2]/@Text"), "Lön & skatt");
    EXPECT_EQ(doc.Value("/Export/Skatt/Bilagor/Bilaga[1]/SruSaldo/@SruKod"), "1.4");
    EXPECT_EQ(doc.Value("/Export/Skatt/SruHBlk/SruSaldo/@Belopp"), "1000.00");
    EXPECT_EQ(doc.Value("count(//SruSaldo[@SruKod='9999'])"), "0");
    // The balance sheet's rows, with unique and escaped attributes.
    EXPECT_EQ(doc.Value("count(/Export/BalansR/Rad)"), "2");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[1]/@Text"), "Tillgångar");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[1]/@Radid"), "10");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Typ"), "SUMMA");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Text"), "Summa 'eget'");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Intervall"), "1000-1999");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@IntervallFG"), "1000-1099 & 1200");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Tillagg"), "500");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@TillaggFG"), "400");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Tillagg_2"), "300");
    EXPECT_EQ(doc.Value("/Export/BalansR/Rad[2]/@Fet"), "1");
    // Trl2KonRr.bin is missing from the folder, so the income statement has no rows, yet the rest
    // of the document is still built.
    EXPECT_EQ(doc.Value("count(/Export/ResultatR/Rad)"), "0");
    // The SIE file itself, byte for byte.
    const std::string base64 = doc.Value("/Export/Files/SieFile/@Content");
    std::string bytes;
    // The content is the raw CP437 file, not text converted to UTF-8, so the comparison encodes
    // sieText the same way.
    ASSERT_TRUE(Base64DecodeString(base64, bytes));
    EXPECT_EQ(bytes, EncodeFromUtf8(f.sieText, ECodePage::Cp437));
}

// The tax section depends on company form and audit mode: form 4 gets it only in audit mode, form
// 2 gets it without, and form 0 gets neither a tax section nor a company type. The Files element
// is present in each case, but holds the SIE file only when there are imported vouchers.
TEST(XmlExport, SectionsFollowTheFormAndTheVouchers)
{
    struct CCase
    {
        int form;
        bool audit;
        bool vouchers;
        const char* companyType;
        bool tax;
    };
    for (const CCase& c : {CCase{4, false, false, "Enskild", false}, CCase{4, true, false, "Enskild", true},
                           CCase{2, false, true, "Stiftelse", true}, CCase{0, false, true, "", false}})
    {
        // A new fixture for each case; the previous one has already removed the shared folder when
        // this one creates it.
        CXmlFixture f;
        f.input.companyForm = c.form;
        f.input.auditMode = c.audit;
        f.input.hasImportedVouchers = c.vouchers;
        f.input.reportLaw = 0;
        const CDoc doc(BuildXmlExport(f.input));
        ASSERT_NE(doc.doc, nullptr);
        SCOPED_TRACE(c.form);
        EXPECT_EQ(doc.Value("/Export/CompanyType"), c.companyType);
        EXPECT_EQ(doc.Value("count(/Export/Skatt)"), c.tax ? "1" : "0");
        EXPECT_EQ(doc.Value("count(/Export/Files/SieFile)"), c.vouchers ? "1" : "0");
        EXPECT_EQ(doc.Value("count(/Export/Files)"), "1");
        EXPECT_EQ(doc.Value("/Export/@ArTyp"), "");
    }
}

TEST(XmlExport, UnreadableFilesGiveEmptySectionsAndAreNamed)
{
    std::string warning;
    const std::string missing = "/nonexistent/none.se";
    // The SIE element keeps its schema attributes and an empty list of years, so the export around
    // it stays well-formed. A null account table is accepted here.
    EXPECT_EQ(ConvertSieFileToXml(missing, nullptr, "", &warning),
              "<SIE xmlns:xsi=\"http://www.w3.org/2000/10/XMLSchema-instance\" "
              "xsi:noNamespaceSchemaLocation=\"XMLSIE_09.xsd\" SIEType='1'><FinancialYears></FinancialYears></SIE>");
    EXPECT_EQ(warning, "Kan inte läsa '/nonexistent/none.se'.");
    EXPECT_EQ(BuildTaxXml(missing), "<Skatt><Fastigheter></Fastigheter></Skatt>");
    EXPECT_EQ(BuildStatementXml("BalansR", missing), "<BalansR></BalansR>");
    // With the file wanted but unreadable even the Files element is left out, while a file not
    // wanted gives an empty element.
    EXPECT_EQ(BuildFilesXml(missing, true), "");
    EXPECT_EQ(BuildFilesXml(missing, false), "<Files></Files>");
}

TEST(XmlExport, EscapesEveryCharacterAboveAscii)
{
    // References are made from code points, not bytes: € is U+20AC, so &#8364;. CR and LF are
    // written as references because a parser would otherwise turn them into spaces inside an
    // attribute. The control character 0x01 is dropped, since XML 1.0 cannot hold it even as a
    // reference. A lone byte 0xE5, invalid as UTF-8, is read as å.
    const std::pair<const char*, const char*> cases[] = {
        {"å", "&#229;"}, {"€", "&#8364;"}, {"a'b\"c", "a&#39;b&quot;c"}, {"<&>", "&lt;&amp;&gt;"},
        {"rad\r\nslut", "rad&#xD;&#xA;slut"}, {"\x01x", "x"}, {"\xE5", "&#229;"}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(XmlExportEscape(text), escaped) << text;
    EXPECT_EQ(XmlExportFileName("556677-8899", "2024-12-31"), "TRL556677-8899 2024-12-31.xml");
}

} // namespace

namespace {

// A whole tax transfer file of the writer gives a well-formed section.
TEST(XmlExport, TheTaxFileOfTheWriterGivesAWellFormedSection)
{
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/export/tax/form1_20194.xse.txt", std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const fs::path path = fs::temp_directory_path() / ("xml_export_tax_" + std::to_string(::getpid()) + ".xse");
    // The test data is stored as UTF-8 and must be encoded to Windows-1252 first, the code page
    // the fixture also uses for tax files.
    WriteBytes(path, golden, ECodePage::Windows1252);
    const std::string section = BuildTaxXml(path.string());
    // Removed before the assertions, so a failing one leaves no file behind.
    fs::remove(path);
    // The section is parsed on its own, so the paths start at /Skatt instead of /Export/Skatt.
    const CDoc doc(section);
    ASSERT_NE(doc.doc, nullptr) << section;
    EXPECT_EQ(doc.Value("count(/Skatt/Bilagor/Bilaga)"), "8");
    EXPECT_EQ(doc.Value("count(/Skatt/SruHBlk/SruSaldo)"), "5");
}

} // namespace
