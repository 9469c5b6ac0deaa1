#include "accounts/local_mapping_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_xml.h"
#include "tests/accounts/accounts_test_support.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"

namespace
{
class LocalMappingServiceTest : public ::testing::Test
{
protected:
    LocalMappingServiceTest() : m_folder(m_tmp.Create()), m_service(TAMRELL_MAPPING_DATA_DIR, m_folder)
    {
        std::string error;
        EXPECT_TRUE(m_service.LoadData(error)) << error;
    }

    CMappingContext Context(int companyType) const
    {
        CMappingContext context;
        context.companyType = companyType;
        return context;
    }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
    CLocalMappingService m_service;
};

// A service that never answers, and one that answers what it is given.
class CFakeService : public IMappingService
{
public:
    bool Execute(const std::string& command, std::string& reply) override
    {
        commands.push_back(command);
        reply = answer;
        return deliver;
    }
    bool deliver = false;
    std::string answer;
    std::vector<std::string> commands;
};
} // namespace

TEST_F(LocalMappingServiceTest, BaseChartCarriesTheCodesOfEachCompanyType)
{
    struct Case
    {
        int companyType;
        int number;
        int sru1;
    };
    // Kassa och bank: INK2R 2.26 (7281), INK3R 5.11 (8730), NE B9 (7280);
    // Kundfordringar: INK2R 2.19 (7251), NE B7 (7250).
    const Case cases[] = {{1, 1930, 7281}, {2, 1930, 8730}, {4, 1930, 7280}, {1, 1510, 7251},
                          {4, 1510, 7250}, {1, 3001, 7410}, {1, 8910, 7528}};
    for (const Case& c : cases)
    {
        CKopplingsTabellData table(false, Context(c.companyType), &m_service);
        CKopplingsKontoInfo info;
        ASSERT_TRUE(table.FindBaskonto(c.number, &info)) << c.number;
        EXPECT_EQ(info.m_sru1, c.sru1) << c.companyType << " " << c.number;
    }
    CKopplingsTabellData table(false, Context(1), &m_service);
    CKopplingsKontoInfo info;
    ASSERT_TRUE(table.FindBaskonto(1930, &info));
    EXPECT_EQ(info.m_namn, "Företagskonto/checkkonto/affärskonto");
    EXPECT_GT(table.GetBaskontoCount(), 1000);
    EXPECT_EQ(table.GetKontoNamn(1930), "Företagskonto/checkkonto/affärskonto") << "from the chart of accounts";
    EXPECT_TRUE(m_presenter.texts.empty());
}

TEST_F(LocalMappingServiceTest, AccountsAreMappedToTheirOwnMainOrANearBaseAccount)
{
    CKopplingsTabellData table(false, Context(1), &m_service);
    ASSERT_TRUE(table.LoadKopplaKonto({1930, 19301, 193012, 4110, 1405, 999}));
    EXPECT_EQ(table.GetKoppladBaskonto(1930), 1930);
    EXPECT_EQ(table.GetKoppladBaskonto(19301), 1930);
    EXPECT_EQ(table.GetKoppladBaskonto(193012), 1930);
    int sru1 = 0, sru2 = 0;
    std::string name;
    // 4110 is no BAS account; the rule of 4000-4799 (INK2R 3.5) holds it.
    EXPECT_GT(table.GetKoppladBaskontoInfo(4110, sru1, sru2, name), 0);
    EXPECT_EQ(sru1, 7511);
    EXPECT_GT(table.GetKoppladBaskontoInfo(1405, sru1, sru2, name), 0);
    EXPECT_EQ(sru1, 7241);
    EXPECT_EQ(table.GetKoppladBaskonto(999), -1) << "no proposal below 1000";
}

TEST_F(LocalMappingServiceTest, MappingTablesAreStoredAndLoadedOnlyInTheMappingFolder)
{
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n<Accounts companyName='Åre AB'>\r\n"
        "</Accounts>\r\n</Accounting>\r\n";
    ASSERT_TRUE(mapping_commands::SaveIKT(&m_service, m_folder, "556036-0793", "20250101-20251231", document, true));
    const std::string path = m_folder + "Kopplingstabell_556036-0793_20250101-20251231.IKT";
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_NE(bytes.find("\xC5re AB"), std::string::npos) << "ISO 8859-1 on disk";
    std::string loaded;
    ASSERT_TRUE(mapping_commands::LoadIKT(&m_service, path, loaded));
    // The reply carries the document in CDATA, whose line ends XML reads as LF.
    std::string withoutCr = document;
    std::erase(withoutCr, '\r');
    std::erase(loaded, '\r');
    EXPECT_EQ(loaded, withoutCr.substr(0, withoutCr.size() - 1));
    EXPECT_TRUE(m_presenter.texts.empty());

    for (const char* name : {"/etc/passwd", "../x.IKT", "Kopplingstabell.txt"})
    {
        m_presenter.texts.clear();
        EXPECT_FALSE(mapping_commands::LoadIKT(&m_service, name, loaded)) << name;
        EXPECT_EQ(m_presenter.texts.size(), 1u) << name;
    }
    m_presenter.texts.clear();
    EXPECT_FALSE(mapping_commands::LoadIKT(&m_service, "Saknas.IKT", loaded));
    EXPECT_TRUE(m_presenter.Saw("Saknas.IKT"));
    m_presenter.texts.clear();
    EXPECT_FALSE(mapping_commands::SaveIKT(&m_service, m_folder, "556036-0793", "20250101-20251231",
                                           "ingen tabell", true));
    EXPECT_EQ(m_presenter.texts.size(), 1u) << "a damaged table is not stored";
    m_presenter.texts.clear();
    EXPECT_FALSE(mapping_commands::SaveIKT(&m_service, m_folder, "../../x", "20250101-20251231", document, true));
    EXPECT_TRUE(m_presenter.Saw("../../x"));
}

// The tables hold Windows-1252 under a declaration of ISO 8859-1: every
// letter of that code page (the en dash and the euro sign among them) comes
// back from a stored table as it went in.
TEST_F(LocalMappingServiceTest, EveryWindows1252LetterSurvivesAStoredTable)
{
    std::string letters;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D && byte != 0xA0)
            letters += DecodeToUtf8(std::string(1, static_cast<char>(byte)), ECodePage::Windows1252);
    for (const std::string& name : {std::string("Bygg \xE2\x80\x93 och M\xC3\xA5leri AB"), letters})
    {
        const std::string document = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n"
                                     "<Accounts chartOfAccountsType='BAS' companyName='" + name + "'>\r\n"
                                     "<Account>\r\n<Id>1930</Id>\r\n<Name>Bank \xE2\x82\xAC-konto " + name +
                                     "</Name>\r\n</Account>\r\n</Accounts>\r\n</Accounting>\r\n";
        ASSERT_TRUE(
            mapping_commands::SaveIKT(&m_service, m_folder, "556036-0793", "20250101-20251231", document, true));
        const std::string path = m_folder + "Kopplingstabell_556036-0793_20250101-20251231.IKT";
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path, bytes));
        EXPECT_NE(bytes.find("Bank \x80-konto"), std::string::npos) << "the euro sign's byte on disk";
        std::string loaded;
        ASSERT_TRUE(mapping_commands::LoadIKT(&m_service, path, loaded));
        std::string company;
        std::string chart;
        CPOrgNo orgNo;
        ASSERT_TRUE(ReadIktHeader(loaded, company, orgNo, chart));
        EXPECT_EQ(company, name);
        CPXMLReader reader;
        ASSERT_TRUE(mapping_xml::LoadText(reader, loaded));
        EXPECT_EQ(mapping_xml::GetXmlNodeText(reader, "/Accounting/Accounts/Account/Name"),
                  "Bank \xE2\x82\xAC-konto " + name);
    }
    EXPECT_TRUE(m_presenter.texts.empty());
}

// A letter the file's code page cannot hold (a name from a UTF-8 SIE file)
// is written as a character reference and comes back from the stored table.
TEST_F(LocalMappingServiceTest, LettersOutsideTheCodePageSurviveAsReferences)
{
    const std::string name = "\xC5\x81\xC3\xB3" "d\xC5\xBA Sp. z o.o. \xE2\x82\xAC"; // Łódź ... €
    CKontoHanterare store;
    store.GetOrCreateKonto(1930)->m_namn = name;
    CKopplingsGridData grid(store, nullptr);
    grid.Load(0, true);
    CIktCompany company;
    company.orgNo = "556036-0793";
    company.companyName = name;
    grid.SetCompany(company);
    const std::string own = grid.WriteIktXml(nullptr);
    EXPECT_NE(own.find("&#321;"), std::string::npos) << own;
    ASSERT_TRUE(mapping_commands::SaveIKT(&m_service, m_folder, "556036-0793", "20250101-20251231", own, true));
    std::string loaded;
    ASSERT_TRUE(mapping_commands::LoadIKT(
        &m_service, m_folder + "Kopplingstabell_556036-0793_20250101-20251231.IKT", loaded));
    std::string company2;
    std::string chart;
    CPOrgNo orgNo;
    ReadIktHeader(loaded, company2, orgNo, chart);
    EXPECT_EQ(company2, name);
    CPXMLReader reader;
    ASSERT_TRUE(mapping_xml::LoadText(reader, loaded));
    EXPECT_EQ(mapping_xml::GetXmlNodeText(reader, "/Accounting/Accounts/Account/Name"), name);
}

// A folder allowed for reading gives its tables to the load only: nothing
// is stored there, and a folder not allowed (or spelled another way) is
// still refused.
TEST_F(LocalMappingServiceTest, AFolderAllowedForReadingIsReadButNeverWritten)
{
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n<Accounts companyName='Sie AB'>\r\n"
        "</Accounts>\r\n</Accounting>\r\n";
    const std::string sie = m_folder + "kund/SIE-Lager/";
    const std::string other = m_folder + "annan/";
    for (const std::string& folder : {sie, other})
    {
        ASSERT_TRUE(std::filesystem::create_directories(folder));
        std::ofstream(folder + "Kopplingstabell_20250101_20251231.IKT", std::ios::binary) << document;
    }
    const std::string table = sie + "Kopplingstabell_20250101_20251231.IKT";
    std::string loaded;
    EXPECT_FALSE(mapping_commands::LoadIKT(&m_service, table, loaded)) << "not allowed yet";

    m_service.AllowTableReadsFrom(sie);
    m_service.AllowTableReadsFrom("relativ/SIE-Lager/");
    m_presenter.texts.clear();
    ASSERT_TRUE(mapping_commands::LoadIKT(&m_service, table, loaded));
    EXPECT_NE(loaded.find("Sie AB"), std::string::npos) << loaded;
    EXPECT_TRUE(m_presenter.texts.empty());
    EXPECT_EQ(m_service.ResolveIktPath(table, true), table);
    EXPECT_EQ(m_service.ResolveIktPath(table, false), "") << "stores stay in the mapping folder";

    for (const std::string& refused :
         {other + "Kopplingstabell_20250101_20251231.IKT", sie + "../../annan/Kopplingstabell_20250101_20251231.IKT",
          sie + "Kopplingstabell.txt", std::string("relativ/SIE-Lager/Kopplingstabell_20250101_20251231.IKT")})
    {
        m_presenter.texts.clear();
        EXPECT_FALSE(mapping_commands::LoadIKT(&m_service, refused, loaded)) << refused;
        EXPECT_TRUE(m_presenter.Saw("får inte användas för en kopplingstabell")) << refused;
    }
    m_presenter.texts.clear();
    EXPECT_FALSE(mapping_commands::SaveIKT(&m_service, sie, "556036-0793", "20250101-20251231", document, true));
    EXPECT_EQ(m_presenter.texts.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(sie + "Kopplingstabell_556036-0793_20250101-20251231.IKT"));
}

TEST_F(LocalMappingServiceTest, EveryFailureOfACommandIsShown)
{
    CFakeService silent;
    CKopplingsTabellData table(true, Context(1), &silent);
    EXPECT_FALSE(table.LoadBaseAccounts());
    EXPECT_TRUE(m_presenter.Saw("HämtaBaskonton"));

    m_presenter.texts.clear();
    silent.deliver = true;
    silent.answer = "inget svar";
    EXPECT_FALSE(table.LoadKontoplan());
    EXPECT_TRUE(m_presenter.Saw("Felaktigt svar"));

    m_presenter.texts.clear();
    CLocalMappingService withoutData(m_folder + "saknas", m_folder);
    std::string error;
    EXPECT_FALSE(withoutData.LoadData(error));
    CKopplingsTabellData empty(false, Context(1), &withoutData);
    EXPECT_EQ(empty.GetBaskontoCount(), 0);
    EXPECT_TRUE(m_presenter.Saw("saknas"));

    m_presenter.texts.clear();
    EXPECT_FALSE(table.LoadKopplaKonto({}));
    EXPECT_TRUE(m_presenter.texts.empty()) << "nothing to map sends nothing";
}

namespace
{
struct CSieAccounts
{
    std::vector<int> numbers;
    std::map<int, int> sru; // the file's own #SRU lines
};

CSieAccounts ReadSie(const std::string& path)
{
    CSieAccounts accounts;
    CSieFile file;
    EXPECT_TRUE(file.OpenRead(path)) << path;
    std::string line;
    while (file.ReadLine(line))
    {
        const std::string keyword = CSieFile::GetField(line, 0);
        if (keyword == "#KONTO")
            accounts.numbers.push_back(std::atoi(CSieFile::GetField(line, 1).c_str()));
        else if (keyword == "#SRU")
            accounts.sru[std::atoi(CSieFile::GetField(line, 1).c_str())] =
                std::atoi(CSieFile::GetField(line, 2).c_str());
    }
    EXPECT_TRUE(file.CloseFile()) << file.GetErrorText();
    return accounts;
}
} // namespace

TEST_F(LocalMappingServiceTest, ProposalsAgreeWithTheSruLinesOfRealSieFiles)
{
    struct Case
    {
        const char* file;
        // Accounts whose own #SRU line names another field of the income
        // statement or balance sheet, with the file's code.
        std::map<int, int> differing;
    };
    const Case cases[] = {
        // 1510 Kundfordringar on 2.21 and the bank account 1930 on a
        // liability field (2.48), where the INK2 list puts 1510-1559 on 2.19
        // and 1900-1999 on 2.26; 4999 on the minus side of 3.2, whose two
        // sides share their accounts (the proposal takes the plus side).
        {"BL0001_typ4.SE", {{1510, 7261}, {1930, 7369}, {4999, 7510}}},
        // 8710 and 8750 (extraordinary items) have no BAS 2025 account of
        // their group; the file puts them on 3.24.
        {"CC2-foretaget.SE", {{8710, 7422}, {8750, 7422}}},
    };
    // Codes of the tax adjustments (INK2S section 4, 7650-7799) are the
    // accounts' second field code, which no account range proposes.
    const auto isAdjustment = [](int code) { return code >= 7650 && code <= 7799; };
    for (const Case& c : cases)
    {
        const CSieAccounts sie = ReadSie(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/" + c.file);
        ASSERT_FALSE(sie.sru.empty()) << c.file;
        CKopplingsTabellData table(false, Context(1), &m_service);
        ASSERT_TRUE(table.LoadKopplaKonto(sie.numbers)) << c.file;
        int agreeing = 0;
        int adjustments = 0;
        for (int number : sie.numbers)
        {
            int sru1 = 0, sru2 = 0;
            std::string name;
            const int base = table.GetKoppladBaskontoInfo(number, sru1, sru2, name);
            if (number < 1000 || number > 8999)
                continue;
            EXPECT_GT(base, 0) << c.file << " " << number;
            const auto own = sie.sru.find(number);
            if (own == sie.sru.end())
                continue;
            if (isAdjustment(own->second))
            {
                ++adjustments;
                continue;
            }
            const auto differs = c.differing.find(number);
            if (differs != c.differing.end())
                EXPECT_EQ(own->second, differs->second) << c.file << " " << number;
            else
                EXPECT_EQ(sru1, own->second) << c.file << " " << number << " base " << base;
            agreeing += sru1 == own->second;
        }
        EXPECT_EQ(agreeing + adjustments + static_cast<int>(c.differing.size()), static_cast<int>(sie.sru.size()))
            << c.file;
    }
}

TEST_F(LocalMappingServiceTest, TheDirectMappingAnswersAsTheCommandDoes)
{
    const std::vector<int> numbers{1930, 19301, 4110, 1405, 8710, 999, 3001};
    std::vector<CKoppladeKonto> direct;
    ASSERT_TRUE(m_service.MapAccounts(numbers, "EUBAS", direct));
    // The same accounts through the command documents.
    CFakeService relay;
    relay.deliver = true;
    CKopplingsTabellData table(true, Context(1), &relay);
    std::string konton = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n<Accounts>\r\n";
    for (int n : numbers)
        konton += "<Account>\r\n<Id>" + std::to_string(n) + "</Id>\r\n</Account>\r\n";
    konton += "</Accounts>\r\n</Accounting>\r\n";
    ASSERT_TRUE(m_service.Execute(mapping_commands::BuildCommand("KopplaKonton", {}, "Konton", konton), relay.answer));
    ASSERT_TRUE(table.LoadKopplaKonto(numbers));
    ASSERT_EQ(table.GetKoppladeKonton().size(), direct.size());
    for (size_t i = 0; i < direct.size(); ++i)
    {
        EXPECT_EQ(table.GetKoppladeKonton()[i].m_konto, direct[i].m_konto);
        EXPECT_EQ(table.GetKoppladeKonton()[i].m_baskonto, direct[i].m_baskonto) << direct[i].m_konto;
        EXPECT_EQ(table.GetKoppladeKonton()[i].m_namn, direct[i].m_namn);
    }
    // The answer for a caller that takes only the numbers: the same base
    // accounts, no names.
    std::vector<CKoppladeKonto> numbersOnly;
    ASSERT_TRUE(m_service.MapAccountNumbers(numbers, "EUBAS", numbersOnly));
    ASSERT_EQ(numbersOnly.size(), direct.size());
    for (size_t i = 0; i < direct.size(); ++i)
    {
        EXPECT_EQ(numbersOnly[i].m_konto, direct[i].m_konto);
        EXPECT_EQ(numbersOnly[i].m_baskonto, direct[i].m_baskonto) << direct[i].m_konto;
        EXPECT_EQ(numbersOnly[i].m_baskontoKredit, direct[i].m_baskontoKredit) << direct[i].m_konto;
        EXPECT_EQ(numbersOnly[i].m_namn, "");
    }
    // The command the table sent names the accounts and the chart type.
    ASSERT_EQ(relay.commands.size(), 1u);
    EXPECT_NE(relay.commands[0].find("<parameter name='Namn'>KopplaKonton</parameter>"), std::string::npos);
    EXPECT_NE(relay.commands[0].find("<![CDATA[<?xml"), std::string::npos) << "the Konton document as CDATA";
    EXPECT_NE(relay.commands[0].find("chartOfAccountsType='EUBAS'"), std::string::npos);
}

// An old chart (BAS 95/96) numbers its balance sheet otherwise: its 1010
// cash and 1040 cheque account are not the base chart's 1010 and 1040, so
// its balance-sheet accounts get no base account from their number, by the
// direct call and by the command alike; its result accounts are proposed as
// the base chart's, and the base chart's own type keeps its proposals.
TEST_F(LocalMappingServiceTest, AnOldChartsBalanceSheetAccountsAreNotMappedByTheirNumber)
{
    const std::vector<int> numbers{1010, 1040, 19301, 2440, 2999, 3010, 4010, 8310};
    std::vector<CKoppladeKonto> current, old;
    ASSERT_TRUE(m_service.MapAccounts(numbers, "EUBAS", current));
    ASSERT_TRUE(m_service.MapAccounts(numbers, "BAS95", old));
    // The numbers-only answer, the chart type in any case.
    std::vector<CKoppladeKonto> oldNumbers;
    ASSERT_TRUE(m_service.MapAccountNumbers(numbers, "bas95", oldNumbers));
    std::string konton =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Accounting>\r\n<Accounts chartOfAccountsType='BAS95'>\r\n";
    for (int n : numbers)
        konton += "<Account>\r\n<Id>" + std::to_string(n) + "</Id>\r\n</Account>\r\n";
    konton += "</Accounts>\r\n</Accounting>\r\n";
    std::string reply;
    ASSERT_TRUE(m_service.Execute(mapping_commands::BuildCommand("KopplaKonton", {}, "Konton", konton), reply));
    ASSERT_EQ(old.size(), numbers.size());
    ASSERT_EQ(current.size(), numbers.size());
    ASSERT_EQ(oldNumbers.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        SCOPED_TRACE(numbers[i]);
        EXPECT_GT(current[i].m_baskonto, 0);
        EXPECT_EQ(oldNumbers[i].m_baskonto, old[i].m_baskonto);
        const std::string id = "<Id>" + std::to_string(numbers[i]) + "</Id>\r\n";
        const size_t at = reply.find(id);
        ASSERT_NE(at, std::string::npos);
        const bool commandMapped = reply.compare(at + id.size(), 8, "<BaseId>") == 0;
        if (numbers[i] < 3000 || (numbers[i] >= 10000 && numbers[i] < 30000))
        {
            EXPECT_LE(old[i].m_baskonto, 0) << old[i].m_namn;
            EXPECT_FALSE(commandMapped);
        }
        else
        {
            EXPECT_EQ(old[i].m_baskonto, current[i].m_baskonto);
            EXPECT_TRUE(commandMapped);
        }
    }
}

namespace
{
// The proposal by its definition: the account or its main account when
// the base chart has it, else the nearest base account (the lower on a tie)
// of the main account's thousand with its SRU code, of its hundred, of its
// thousand; searched over the whole chart.
int ProposalByDefinition(const CLocalMappingService& service, const std::vector<int>& base, int number,
                         int companyType)
{
    if (service.FindBase(number))
        return number;
    const int main = GetMainAccountNumber(number);
    if (main < 1000 || main > 9999)
        return 0;
    if (service.FindBase(main))
        return main;
    // A fixed asset's accumulated depreciation (x9) or write-downs (x8)
    // beside a group account the base chart lacks: those of the base group.
    const int digit = main % 10;
    if (main >= 1000 && main <= 1299 && (digit == 8 || digit == 9))
    {
        const int asset = ProposalByDefinition(service, base, main - digit, companyType);
        const auto* adjustment = service.FindBase(asset / 10 * 10 + digit);
        if (asset > 0 && adjustment && adjustment->name.rfind("Ackumulerade ", 0) == 0)
            return adjustment->number;
    }
    const auto nearest = [&](auto accepts) {
        int best = 0;
        for (int candidate : base)
        {
            if (!accepts(candidate))
                continue;
            const int distance = std::abs(candidate - main);
            if (best == 0 || distance < std::abs(best - main) || (distance == std::abs(best - main) && candidate < best))
                best = candidate;
        }
        return best;
    };
    const int code = service.RuleCode(main, companyType);
    if (code != 0)
        if (const int found = nearest([&](int n) {
                return n / 1000 == main / 1000 && service.FindBase(n)->sru1[companyType] == code;
            }))
            return found;
    if (const int found = nearest([&](int n) { return n / 100 == main / 100; }))
        return found;
    return nearest([&](int n) { return n / 1000 == main / 1000; });
}
} // namespace

TEST_F(LocalMappingServiceTest, EveryProposalIsTheNearestBaseAccountOfItsGroup)
{
    std::vector<int> base;
    for (int n = 0; n < 10000; ++n)
        if (m_service.FindBase(n))
            base.push_back(n);
    ASSERT_GT(base.size(), 100u);
    // Every main account of every company type, and accounts below a main
    // account (five digits) that lead to it.
    for (int companyType = 1; companyType <= 4; ++companyType)
    {
        for (int number = 1000; number <= 9999; ++number)
            ASSERT_EQ(m_service.ProposeBaskonto(number, companyType),
                      ProposalByDefinition(m_service, base, number, companyType))
                << number << " type " << companyType;
        for (int number : {19999, 30011, 65015, 89990})
            EXPECT_EQ(m_service.ProposeBaskonto(number, companyType),
                      ProposalByDefinition(m_service, base, number, companyType))
                << number << " type " << companyType;
    }
    // The proposals worked out once are those of the first company type.
    for (int number = 1000; number <= 9999; ++number)
        ASSERT_EQ(m_service.ProposedBaskonto(number), m_service.ProposeBaskonto(number, 1)) << number;
}

// The accumulated depreciation and write-downs of a fixed-asset group go to
// those of the base group, so a note shows cost and depreciation apart: an
// older chart's 1200 with 1209 beside it is 1210 and 1219, never 1210 for
// both. The base chart's own accounts keep their numbers, its advances
// (1088, 1188, 1288) among them, and an account of a group without
// depreciation keeps its nearest base account.
TEST_F(LocalMappingServiceTest, AFixedAssetsDepreciationGoesToTheDepreciationOfItsGroup)
{
    const std::pair<int, int> cases[] = {
        {1200, 1210}, {1209, 1219}, {1208, 1218}, {12091, 1219}, {1009, 1019}, {1008, 1018}, {1109, 1119},
        {1108, 1118}, {1219, 1219}, {1229, 1229}, {1218, 1218}, {1288, 1288}, {1188, 1188}, {1088, 1088},
    };
    std::vector<int> numbers;
    for (const auto& c : cases)
        numbers.push_back(c.first);
    std::vector<CKoppladeKonto> mapped;
    ASSERT_TRUE(m_service.MapAccounts(numbers, "EUBAS", mapped));
    ASSERT_EQ(mapped.size(), numbers.size());
    for (size_t i = 0; i < mapped.size(); ++i)
        EXPECT_EQ(mapped[i].m_baskonto, cases[i].second) << cases[i].first << " " << mapped[i].m_namn;
    // A group without an accumulated account of that kind keeps the
    // ordinary proposal, which is no accumulated account.
    for (int number : {1139, 1289})
    {
        const int base = m_service.ProposeBaskonto(number, 1);
        ASSERT_NE(m_service.FindBase(base), nullptr) << number;
        EXPECT_NE(m_service.FindBase(base)->name.rfind("Ackumulerade ", 0), 0u) << number << " -> " << base;
    }
}
