#include <gtest/gtest.h>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "tests/accounts/accounts_test_support.h"

namespace
{
const char* const kProlog = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";

std::string Document(const std::string& accounts)
{
    return std::string(kProlog) + "<Accounting>\r\n<Accounts>\r\n" + accounts + "</Accounts>\r\n</Accounting>\r\n";
}

class MappingDocumentTest : public ::testing::Test
{
protected:
    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
};
} // namespace

TEST_F(MappingDocumentTest, WriterBytesFollowTheFileLayout)
{
    CKontoHanterare store;
    CKopplingsGridData grid(store, nullptr);
    CIktCompany company;
    company.orgNo = "556036-0793";
    company.companyName = "Åkes Bygg & Söner <AB> 'Öst'";
    company.chartType = 2;
    grid.SetCompany(company);
    CKontoplanKontoInfo bank;
    bank.m_konto = 1930;
    bank.m_namn = "Företagskonto";
    bank.m_baskonto = 1930;
    bank.m_baskontoKredit = 2330;
    bank.m_harKreditRad = true;
    CKontoplanKontoInfo credit = bank;
    credit.m_harKreditRad = false;
    credit.m_kreditRad = true;
    CKontoplanKontoInfo unmapped;
    unmapped.m_konto = 4010;
    unmapped.m_namn = "Inköp\tvaror";
    unmapped.m_baskonto = 0;
    CKontoplanKontoInfo plain;
    plain.m_konto = 3001;
    plain.m_namn = "Försäljning \"25 %\"";
    plain.m_baskonto = 3001;
    grid.Rows() = {bank, credit, unmapped, plain};
    CPDate date;
    date.SetDate(2025, 3, 14);

    const std::string expected = std::string(kProlog) +
        "<Accounting>\r\n"
        "<Accounts chartOfAccountsType='EUBAS' savedBy='Larnex Tamrell' savedOn='2025-03-14' "
        "companyName='\xC5kes Bygg &amp; S\xF6ner &lt;AB&gt; &#x27;\xD6st&#x27;' organizationalNumber='556036-0793'>\r\n"
        "<Account>\r\n<Id>1930</Id>\r\n<Name>F\xF6retagskonto</Name>\r\n<BaseId>1930</BaseId>\r\n"
        "<BaseIdK>2330</BaseIdK>\r\n</Account>\r\n"
        "<Account>\r\n<Id>4010</Id>\r\n<Name>Ink\xF6p&#x9;varor</Name>\r\n</Account>\r\n"
        "<Account>\r\n<Id>3001</Id>\r\n<Name>F\xF6rs\xE4ljning \"25 %\"</Name>\r\n<BaseId>3001</BaseId>\r\n"
        "</Account>\r\n"
        "</Accounts>\r\n</Accounting>\r\n";
    EXPECT_EQ(CKopplingsGridData::IktBytes(grid.WriteIktXml(&date)), expected);
    EXPECT_EQ(std::string(kProlog).size(), 43u);

    // What the writer wrote reads back with the names unchanged.
    CKopplingsTabellData read(true);
    ASSERT_TRUE(read.ParseKoppladeKonton(grid.WriteIktXml(&date)));
    ASSERT_EQ(read.GetKoppladeKonton().size(), 3u);
    EXPECT_EQ(read.GetKoppladeKonton()[0].m_namn, "Företagskonto");
    EXPECT_EQ(read.GetKoppladeKonton()[0].m_baskontoKredit, 2330);
    EXPECT_EQ(read.GetKoppladeKonton()[2].m_namn, "Försäljning \"25 %\"");
    std::string name;
    CPOrgNo orgNo;
    std::string chart;
    EXPECT_TRUE(ReadIktHeader(grid.WriteIktXml(&date), name, orgNo, chart));
    EXPECT_EQ(name, company.companyName);
    EXPECT_EQ(chart, "EUBAS");
    std::string orgText;
    EXPECT_EQ(orgNo.FormatText(orgText, 0), "556036-0793");

    const std::string path = m_tmp.Create() + "Kopplingstabell.IKT";
    WriteFileAtomically(path, CKopplingsGridData::IktBytes(grid.WriteIktXml(&date)));
    std::string savedBy;
    CPDateEx savedOn;
    EXPECT_TRUE(ReadIktSavedInfo(path, savedBy, savedOn));
    EXPECT_EQ(savedBy, "Larnex Tamrell");
    EXPECT_EQ(savedOn.GetDay(), 14);
}

TEST_F(MappingDocumentTest, BaseChartAndChartOfAccountsReaders)
{
    const std::string text = Document(
        "<Account><Id>1</Id><BaseId>1930</BaseId><Name>Bank &amp;amp; kassa</Name>"
        "<SRU corporation='7281' foundation='8730' trading='7281' private='7280'/>"
        "<SRU2 corporation='1' private='2'/><Okänd>x</Okänd></Account>\r\n"
        "<account><baseid>7532</baseid><name>Särskild löneskatt</name><sru2 corporation='5'/></account>\r\n"
        "<Account><Id>2010</Id><BaseIdK>2011</BaseIdK></Account>\r\n");
    struct Case
    {
        int companyType;
        int sru1;
        int sru2;
        int second7532;
    };
    const Case cases[] = {{1, 7281, 1, 76406682}, {2, 8730, 0, 0}, {4, 7280, 2, 0}, {5, 0, 0, 0}};
    for (const Case& c : cases)
    {
        CMappingContext context;
        context.companyType = c.companyType;
        CKopplingsTabellData table(true, context);
        ASSERT_TRUE(table.ParseBaseAccounts(text));
        CKopplingsKontoInfo info;
        ASSERT_TRUE(table.FindBaskonto(1930, &info)) << "the later of Id and BaseId";
        EXPECT_EQ(info.m_namn, "Bank &amp; kassa") << "decoded once";
        EXPECT_EQ(info.m_sru1, c.sru1);
        EXPECT_EQ(info.m_sru2, c.sru2);
        ASSERT_TRUE(table.FindBaskonto(7532, &info));
        EXPECT_EQ(info.m_sru2, c.second7532) << c.companyType;
    }
    // Without a company type of the closing, the company file's decides.
    CMappingContext fromFile;
    fromFile.companyType = 0;
    fromFile.companyFileType = 4;
    CKopplingsTabellData fileTyped(true, fromFile);
    ASSERT_TRUE(fileTyped.ParseBaseAccounts(text));
    CKopplingsKontoInfo fileInfo;
    ASSERT_TRUE(fileTyped.FindBaskonto(1930, &fileInfo));
    EXPECT_EQ(fileInfo.m_sru1, 7280);

    CKopplingsTabellData chart(true);
    ASSERT_TRUE(chart.ParseKontoplan(text));
    CKopplingsKontoInfo info;
    ASSERT_TRUE(chart.GetKontoplanKontoAt(0, &info));
    EXPECT_EQ(info.m_nummer, 1) << "Id wins in a chart of accounts";
    ASSERT_TRUE(chart.GetKontoplanKontoAt(2, &info));
    EXPECT_EQ(info.m_nummer, 2010);
    EXPECT_FALSE(chart.GetKontoplanKontoAt(3, &info));
}

TEST_F(MappingDocumentTest, MappedAccountsAndTheirLookups)
{
    CKopplingsTabellData table(true);
    ASSERT_TRUE(table.ParseBaseAccounts(Document(
        "<Account><BaseId>1930</BaseId><Name>Bank</Name><SRU corporation='7281'/></Account>\r\n")));
    ASSERT_TRUE(table.ParseKoppladeKonton(Document(
        "<Account><Id>1931</Id><BaseId>1930</BaseId><Name>Bank 2</Name><BaseName>x</BaseName></Account>\r\n"
        "<Account><Id>1932</Id><BaseId>1930</BaseId><BaseIdK>2330</BaseIdK></Account>\r\n"
        "<Account><Id>1933</Id></Account>\r\n")));
    EXPECT_EQ(table.GetKoppladBaskonto(1931), 1930) << "a base account without one for credit";
    EXPECT_EQ(table.GetKoppladBaskontoKredit(1931), -1);
    int base = 0, credit = 0;
    EXPECT_FALSE(table.GetKoppladeBaskonton(1931, base, credit));
    EXPECT_TRUE(table.GetKoppladeBaskonton(1932, base, credit));
    EXPECT_EQ(credit, 2330);
    int sru1 = 0, sru2 = 0;
    std::string name = "kvar";
    EXPECT_EQ(table.GetKoppladBaskontoInfo(1932, sru1, sru2, name), 1930);
    EXPECT_EQ(sru1, 7281);
    EXPECT_EQ(name, "") << "no Name element";
    EXPECT_EQ(table.GetKoppladBaskontoInfo(1933, sru1, sru2, name), -1);
    EXPECT_EQ(table.GetKoppladBaskontoInfo(4711, sru1, sru2, name), -1);
    EXPECT_EQ(table.GetKoppladBaskonto(4711), -1);
}

TEST_F(MappingDocumentTest, TextThatIsNotXmlIsAFailureNotAnEmptyTable)
{
    CKopplingsTabellData table(true);
    EXPECT_FALSE(table.ParseKoppladeKonton("Kopplingstabell"));
    EXPECT_FALSE(table.ParseBaseAccounts("<Accounting><Accounts>"));
    EXPECT_TRUE(table.ParseKoppladeKonton(std::string(kProlog) + "<Other/>")) << "no accounts, but a document";
    EXPECT_TRUE(table.GetKoppladeKonton().empty());
}

TEST_F(MappingDocumentTest, FileNameHoldsOnlyAValidatedNumber)
{
    struct Case
    {
        const char* orgNo;
        bool standAlone;
        const char* name;
    };
    const Case cases[] = {
        {"556036-0793", true, "Kopplingstabell_556036-0793_20250101-20251231.IKT"},
        {"5560360793", true, "Kopplingstabell_556036-0793_20250101-20251231.IKT"},
        {"556036-0793", false, "Kopplingstabell_20250101-20251231.IKT"},
        {"../../etc/x", false, "Kopplingstabell_20250101-20251231.IKT"},
        {"../../etc/x", true, ""},
        {"556036-0794", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapping_commands::IktFileName(c.orgNo, "20250101-20251231", c.standAlone), c.name) << c.orgNo;
    EXPECT_EQ(mapping_commands::IktFileName("556036-0793", "2025/../x", true), "");
}

TEST_F(MappingDocumentTest, RepliesAreCheckedForNameStatusAndData)
{
    const auto reply = [](const std::string& name, const std::string& status, const std::string& rest) {
        return std::string(kProlog) + "<document version='1'>\r\n<field type='Kommando'>\r\n<parameter name='Namn'>" +
               name + "</parameter>\r\n<parameter name='Status'>" + status + "</parameter>\r\n" + rest +
               "</field>\r\n</document>\r\n";
    };
    struct Case
    {
        std::string reply;
        bool ok;
        std::string out;
    };
    const std::string data = "</field><field type='Data'><parameter name='Data'><![CDATA[<a>&amp;</a>]]></parameter>";
    const Case cases[] = {
        {reply("hämtabaskonton", "ok", data), true, "<a>&amp;</a>"},
        {reply("HämtaBaskonton", "OK", ""), true, "före"},
        {reply("KopplaKonton", "OK", ""), false, "-1\tFelaktigt svar från TRVXBokf"},
        {"inget xml", false, "-1\tFelaktigt svar från TRVXBokf"},
        {reply("HämtaBaskonton", "Fel", "<parameter name='Feltext'>Saknas</parameter>"), false, "-1\tSaknas\t"},
        {reply("HämtaBaskonton", "Fel",
               "<parameter name='Felnr'>7</parameter><parameter name='Feldetaljer'>d</parameter>"),
         false, "7\t\td"},
    };
    for (const Case& c : cases)
    {
        std::string out = "före";
        EXPECT_EQ(mapping_commands::CheckIKTStatus("HämtaBaskonton", c.reply, out), c.ok) << c.reply;
        EXPECT_EQ(out, c.out) << c.reply;
    }
}

TEST_F(MappingDocumentTest, StartGuideNumbersAreWrittenFormattedAndOnlyValidOnesNameTheFile)
{
    CKontoHanterare store;
    CKopplingsGridData grid(store, nullptr);
    struct Case
    {
        const char* typed;
        const char* written;
        const char* fileName;
    };
    const Case cases[] = {
        {"5560360793", "556036-0793", "Kopplingstabell_556036-0793_20240701-20250630.IKT"},
        {"", "", ""},
        {"55603607", "55603607", ""},
    };
    for (const Case& c : cases)
    {
        CIktCompany company;
        company.startGuide = true;
        company.orgNo = c.typed;
        company.yearStart.Parse("2024-07-01");
        company.yearEnd.Parse("2025-06-30");
        grid.SetCompany(company);
        CPDate date;
        date.SetDate(2025, 8, 1);
        const std::string document = grid.WriteIktXml(&date);
        EXPECT_NE(document.find(std::string("organizationalNumber='") + c.written + "'"), std::string::npos) << c.typed;
        EXPECT_EQ(grid.GetIktFileName(), c.fileName) << c.typed;
    }
}
