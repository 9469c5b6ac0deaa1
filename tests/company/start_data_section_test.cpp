/*
 * Writes and reads the company's start data section and compares it with a layout built by hand.
 * AppendTexts gives the leading texts for a version, and the tests add what follows them.
 * Fixture's Read sets the version, loads the section and checks that it ended at the right byte.
 * Further tests cover damaged input, a reset from a parameter record, board members made of old
 * texts, and the company form taken from the company file.
 */
#include "company/start_data_section.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "closing/record_io.h"
#include "closing/settings/start_data.h"
#include "company/styrelse_kontakt.h"
#include "tests/accounts/accounts_test_support.h"

namespace
{
// The texts T1-T31 of one record as the section lays them out for
// `version`: post code and town from 82, the board seat from 72.
CBytes& AppendTexts(CBytes& bytes, int version)
{
    bytes.Text("1001").Text("556677-8899").Text("2025").Text("Testbolaget AB").Text("Storgatan 1");
    // The joined address is stored whatever the version. Below 82 it is the only source, so 123 45
    // and Lilleby must be split out of it on reading.
    bytes.Text("123 45 Lilleby");
    if (version >= 82)
        bytes.Text("123 45").Text("Lilleby");
    // The order is the layout: a text left out or moved would shift what is read after it. An
    // empty text keeps its place too.
    bytes.Text("AB").Text("Anna").Text("Aktiebolag").Text("").Text("Kalle").Text("Torget 2").Text("08-123")
        .Text("08-124").Text("info@test.se").Text("K").Text("Anna").Text("1000").Text("0").Text("12.50")
        .Text("0").Text("1000").Text("0").Text("3").Text("2").Text("4").Text("5");
    if (version >= 72)
        bytes.Text("Lilleby");
    return bytes.Text("3");
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// section works on the record and board beside it, so both are declared before it. file comes
// after tmp and is therefore destroyed first.
struct Fixture
{
    CTmpDirectory tmp;
    CKHAppData record;
    CStyrelseKontaktLista board;
    CCompanyStartData section{record, board};

    bool Read(const std::string& bytes, int version)
    {
        CReadingVersionScope scope;
        // Load takes no version argument; the version has to be set here before the call.
        ReadingFileVersion = version;
        // A marker follows the section. If Load takes a byte too few or too many, the next ReadInt
        // does not give 0x7777. It is checked only after a successful load, as a failed one may
        // stop anywhere.
        OpenBytes(tmp, bytes + CBytes().Int(0x7777).Get(), file);
        const bool ok = section.Load(file);
        if (ok)
        {
            EXPECT_EQ(file.ReadInt(), 0x7777) << "the section is read exactly, version " << version;
        }
        return ok;
    }
    CPCacheFile file;
};
} // namespace

TEST(CompanyStartData, WritesTheLayoutOfItsVersionAndReadsItBack)
{
    Fixture f;
    CKHAppData& r = f.record;
    r.m_customerNumber = "1001";
    r.m_orgNo.Parse("556677-8899", true);
    r.m_fiscalYear = "2025";
    r.m_companyName = "Testbolaget AB";
    r.m_streetAddress = "Storgatan 1";
    r.m_postalAddress = "123 45 Lilleby";
    r.m_postCode = "123 45";
    r.m_town = "Lilleby";
    r.m_signature = "AB";
    r.m_userName = "Anna";
    r.m_companyFormText = "Aktiebolag";
    r.m_contact = "Kalle";
    r.m_visitingAddress = "Torget 2";
    r.m_telephone = "08-123";
    r.m_fax = "08-124";
    r.m_email = "info@test.se";
    r.m_category = "K";
    r.m_responsible = "Anna";
    r.m_sharesA = "1000";
    r.m_sharesB = "0";
    r.m_nominalA = "12,50"; // typed with the Swedish decimal sign
    r.m_nominalB = "0";
    r.m_votesA = "1000";
    r.m_votesB = "0";
    r.m_womenNow = "3";
    r.m_womenPrevious = "2";
    r.m_menNow = "4";
    r.m_menPrevious = "5";
    r.m_boardTown = "Lilleby";
    r.m_boardCount = "3";
    r.m_reportCompanyName = "Testbolaget AB\r\n(publ)";
    r.m_logoExtension = ".png";
    r.m_userValues = {{"Bransch", "Bygg"}};

    const std::string path = f.tmp.Create() + "start.bin";
    {
        CPCacheFile out;
        ASSERT_TRUE(out.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        ASSERT_TRUE(f.section.Save(out));
        // Closed before Bytes reads the file, so that what was written is in it.
        out.Close();
    }
    CBytes expected;
    // After the leading texts come the number of board persons, here 0, the report name, the logo
    // extension, and the number of user values with their name and value pairs. The nominal value
    // typed as 12,50 is expected as 12.50, as AppendTexts has it.
    AppendTexts(expected, 280).Int(0).Text("Testbolaget AB\r\n(publ)").Text(".png").Int(1).Text("Bransch").Text("Bygg");
    EXPECT_EQ(Bytes(path), expected.Get());

    // A second, empty fixture, so its values come from the bytes alone.
    Fixture g;
    ASSERT_TRUE(g.Read(expected.Get(), 280));
    EXPECT_EQ(g.record.m_nominalA, "12.50");
    EXPECT_EQ(g.record.m_orgNo.ToText(0), r.m_orgNo.ToText(0));
    EXPECT_EQ(g.section.GetFieldText(2, false), "123 45") << "field 2 is the post code";
    EXPECT_EQ(g.section.GetFieldText(20, false), "Lilleby");
    // With false the answer has no (publ) line; with true it is the two-line report name.
    EXPECT_EQ(g.section.GetReportCompanyName(false), "Testbolaget AB");
    EXPECT_EQ(g.section.GetReportCompanyName(true), "Testbolaget AB\r\n(publ)");
    std::string name, value;
    ASSERT_TRUE(g.section.GetOtherField(0, false, name, value));
    EXPECT_EQ(name + "=" + value, "Bransch=Bygg");
    // Index 1 is past the only user value, and false tells the caller that there is no such field.
    EXPECT_FALSE(g.section.GetOtherField(1, false, name, value));
}

// What each version stores: the post code and town apart from 82, the
// board seat from 72, the old board texts in 43-113, the board group from
// 114, the user values from 85, the logo extension from 126.
TEST(CompanyStartData, VersionGates)
{
    // Versions stand on both sides of two gates: 113 and 114 for the board group, 125 and 126 for
    // the logo. At 100, eight texts less the fifth and sixth make 6 members. At 113 the eight are
    // still read into m_oldBoardTexts but make no person.
    const struct
    {
        int version;
        int oldTexts;
        bool group;
        bool userValues;
        bool logo;
        int members; // made of the old texts before 111 (texts 5 and 6 name nobody)
    } cases[] = {{60, 4, false, false, false, 4},  {72, 5, false, false, false, 4}, {85, 6, false, true, false, 4},
                 {100, 8, false, true, false, 6},  {113, 8, false, true, false, 0}, {114, 0, true, true, false, 0},
                 {125, 0, true, true, false, 0},   {126, 0, true, true, true, 0},   {280, 0, true, true, true, 0}};
    for (const auto& c : cases)
    {
        CBytes bytes;
        AppendTexts(bytes, c.version);
        for (int i = 0; i < c.oldTexts; ++i)
            bytes.Text("Styr" + std::to_string(i));
        // The group begins with its number of persons; after 0 the report name follows directly.
        if (c.group)
            bytes.Int(0);
        bytes.Text("Rapportnamn");
        if (c.logo)
            bytes.Text(".jpg");
        if (c.userValues)
            bytes.Int(1).Text("N").Text("V");
        Fixture f;
        f.board.Add(std::make_unique<CStyrelseKontakt>(), false);
        ASSERT_TRUE(f.Read(bytes.Get(), c.version)) << c.version;
        EXPECT_EQ(f.record.m_postCode, "123 45") << c.version;
        EXPECT_EQ(f.record.m_town, "Lilleby") << c.version;
        EXPECT_EQ(f.record.m_boardTown, c.version >= 72 ? "Lilleby" : "") << c.version;
        EXPECT_EQ(f.record.m_oldBoardTexts[0], c.oldTexts > 0 ? "Styr0" : "") << c.version;
        EXPECT_EQ(f.record.m_logoExtension, c.logo ? ".jpg" : "") << c.version;
        EXPECT_EQ(f.record.m_userValues.size(), c.userValues ? 1u : 0u) << c.version;
        EXPECT_EQ(f.board.GetCount(), c.members) << "the board comes from the file only, version " << c.version;
    }
}

TEST(CompanyStartData, ADamagedSectionChangesNothing)
{
    Fixture f;
    f.record.m_companyName = "Före";
    f.board.Add(std::make_unique<CStyrelseKontakt>(), false);
    CBytes bytes;
    // The texts ahead of this count are complete, yet neither they nor the board may reach the
    // record when the load fails.
    AppendTexts(bytes, 280).Int(5000); // more persons than the bytes hold
    EXPECT_FALSE(f.Read(bytes.Get(), 280));
    EXPECT_NE(f.section.GetReadProblem().find("section.bin"), std::string::npos) << f.section.GetReadProblem();
    EXPECT_EQ(f.record.m_companyName, "Före");
    EXPECT_EQ(f.board.GetCount(), 1);

    CBytes cut;
    // Three user values are announced but the section breaks off after the first name. Nearly
    // everything has been read by then, and the record must still be untouched.
    AppendTexts(cut, 280).Int(0).Text("Namn").Text(".png").Int(3).Text("N");
    EXPECT_FALSE(f.Read(cut.Get(), 280));
    EXPECT_EQ(f.record.m_companyName, "Före");
}

TEST(CompanyStartData, AResetTakesTheParameterRecordAndKeepsTheSignature)
{
    CKHAppData parameter;
    parameter.m_companyName = "Från klientprogrammet";
    parameter.m_signature = "XX";
    Fixture f;
    // The first record is the one worked on, the second the source that Clear copies from.
    f.section.SetRecords(f.record, &parameter);
    f.record.m_companyName = "Ändrat";
    f.record.m_signature = "AB";
    f.board.Add(std::make_unique<CStyrelseKontakt>(), false);
    // The edited name gives way to that of the parameter, but the signature stays AB and does not
    // become XX. The parameter has no board persons, and the list ends up empty.
    f.section.Clear();
    EXPECT_EQ(f.record.m_companyName, "Från klientprogrammet");
    EXPECT_EQ(f.record.m_signature, "AB");
    EXPECT_EQ(f.board.GetCount(), 0);
    EXPECT_EQ(f.section.GetCompanyName(), "Från klientprogrammet");
}

// Before 111 the board was a set of texts; each becomes a person with its
// role, and the further fields name members and deputies.
TEST(CompanyStartData, OldBoardTextsBecomeMembers)
{
    CBytes bytes;
    AppendTexts(bytes, 100);
    // The place of a text decides the role: the first makes the managing director, the second gets
    // role 1, the fourth 6, the seventh 4 and the eighth 7. The empty third text and the fifth and
    // sixth make nobody, which leaves 5 persons.
    for (const char* text : {"Anna Berg", "Bo Ek", "", "Cecilia", "Ulf Udda", "X Y", "Dan Fors", "Eva Gran"})
        bytes.Text(text);
    // Two of the three user values name a member and a deputy and give roles 2 and 3, while
    // Bransch makes no person. With the 5 from the texts the board has 7.
    bytes.Text("Rapportnamn").Int(3).Text("Styrelseledamot 1").Text("Fia Holm").Text("Styrelsesuppleant 1")
        .Text("Gustav").Text("Bransch").Text("Bygg");
    Fixture f;
    ASSERT_TRUE(f.Read(bytes.Get(), 100));
    // A name of two words is split into first and last name; a single word, as in Cecilia and
    // Gustav, becomes the last name.
    const struct
    {
        const char* first;
        const char* last;
        int arRole;
        int managingDirector;
    } expected[] = {{"Anna", "Berg", 0, 1}, {"Bo", "Ek", 1, 0},     {"", "Cecilia", 6, 0}, {"Dan", "Fors", 4, 0},
                    {"Eva", "Gran", 7, 0},  {"Fia", "Holm", 2, 0}, {"", "Gustav", 3, 0}};
    // An ASSERT, because the loop would otherwise ask for persons past the end of a shorter list.
    ASSERT_EQ(f.board.GetCount(), 7);
    for (int i = 0; i < 7; ++i)
    {
        const CStyrelseKontakt& p = *f.board.GetAt(i);
        EXPECT_EQ(p.GetFirstName(), expected[i].first) << i;
        EXPECT_EQ(p.GetLastName(), expected[i].last) << i;
        EXPECT_EQ(p.GetArRoll(), expected[i].arRole) << i;
        EXPECT_EQ(p.GetRollValue(kRollManagingDirector), expected[i].managingDirector) << i;
    }
}

#include "closing/bokf_data.h"
#include "closing/company_file.h"

// The section stores no form code: a record without one answers the form of
// the closing's company file, a chosen form is kept.
TEST(CompanyStartData, TheCompanyFormFallsBackToTheCompanyFile)
{
    CTmpDirectory tmp;
    CBokfData closing;
    closing.Environment().companyFolder = tmp.Create();
    EXPECT_EQ(CompanyFileForm(closing), 0) << "no company file";
    ASSERT_TRUE(WriteCompanyFile(closing.Environment().companyFolder, "Handelsbolaget", 3));
    EXPECT_EQ(CompanyFileForm(closing), 3);

    Fixture f;
    // The lambda refers to closing, which is declared before f and so outlives it. No form has
    // been chosen yet, so the answer 3 comes from the company file.
    f.section.SetCompanyFormFallback([&closing] { return CompanyFileForm(closing); });
    EXPECT_EQ(f.section.GetCompanyForm(), 3);
    // A form set on the section goes before the fallback, though the company file still says 3.
    f.section.SetCompanyForm(1);
    EXPECT_EQ(f.section.GetCompanyForm(), 1);
}
