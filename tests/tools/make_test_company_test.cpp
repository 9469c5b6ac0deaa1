#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "accounts/konto_hanterare.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/company_file.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/mod10.h"
#include "tests/util/command_output.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace
{
struct CRunResult
{
    int exitCode = -1;
    std::string output;
};

// Runs the tool with `arguments` (already quoted for the shell).
CRunResult RunTool(const std::string& arguments)
{
    CRunResult result;
    const std::string command = std::string("'") + MAKE_TEST_COMPANY + "' " + arguments + " 2>/dev/null";
    const testsupport::SCommandRun run = testsupport::RunShellCommand(command);
    result.exitCode = run.exitCode;
    result.output = run.output;
    if (!result.output.empty() && result.output.back() == '\n')
        result.output.pop_back();
    return result;
}

// Message boxes are counted, not shown.
class CCountingPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest&) override
    {
        ++boxes;
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    int boxes = 0;
};

// The closings are opened as the program opens them: with the report
// templates of the repository, which the test closing's report is made of.
class MakeTestCompanyTest : public ::testing::Test
{
protected:
    MakeTestCompanyTest() : m_dataFolder(m_tmp.Create()) {}

    // Opens the closing as test mode does (not stand-alone).
    int Open(CBokfData& closing, const std::string& closingFolder)
    {
        closing.Environment().standAlone = false;
        CClosingOpenRequest request;
        request.closingFolder = closingFolder;
        request.companyFolder = GetParentFolder(closingFolder.substr(0, closingFolder.size() - 1));
        request.interactive = false;
        return OpenClosingFolder(closing, request);
    }

    CCountingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_dataFolder;
};

// With --client the closing lies in the company's "Tamrell" folder, the
// company file stays in the company folder, and the closing carries the
// test company's name in its start data.
TEST_F(MakeTestCompanyTest, TheClientLayoutKeepsTheClosingInTheTamrellFolder)
{
    const CRunResult run = RunTool("'" + m_dataFolder + "' --client");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, m_dataFolder + "556677-8899/Tamrell/Bokslut 2025/");
    EXPECT_TRUE(IsClosingFolder(run.output));
    EXPECT_TRUE(IsCompanyFolder(m_dataFolder + "556677-8899/"));
    EXPECT_FALSE(IsClosingFolder(m_dataFolder + "556677-8899/Bokslut 2025/"));

    CBokfData closing;
    CClosingSections sections(closing, std::string());
    ASSERT_EQ(Open(closing, run.output), kReadOk);
    EXPECT_EQ(closing.GetCompanyName(), "Testab");
    EXPECT_EQ(closing.GetOrganisationNumber(), "556677-8899");
}

TEST_F(MakeTestCompanyTest, WritesACompanyWhoseClosingOpens)
{
    const CRunResult run = RunTool("'" + m_dataFolder + "'");
    ASSERT_EQ(run.exitCode, 0);
    const std::string& closingFolder = run.output;
    ASSERT_EQ(closingFolder.rfind(m_dataFolder, 0), 0u) << closingFolder;
    EXPECT_TRUE(IsClosingFolder(closingFolder));

    // The company folder is named by a valid organisation number.
    std::string companyFolder = closingFolder.substr(0, closingFolder.size() - 1);
    companyFolder = GetParentFolder(companyFolder);
    AddTrailingSlash(companyFolder);
    std::string orgNo = companyFolder.substr(m_dataFolder.size());
    RemoveTrailingSlash(orgNo);
    EXPECT_EQ(DigitsOnly(orgNo).size(), 10u) << orgNo;
    EXPECT_TRUE(IsMod10Valid(orgNo, 10)) << orgNo;
    EXPECT_TRUE(IsCompanyFolder(companyFolder));
    EXPECT_EQ(ReadCompanyName(companyFolder), "Testab");
    EXPECT_EQ(ReadCompanyType(companyFolder), "1");

    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    EXPECT_TRUE(closing.IsOpen());
    EXPECT_EQ(closing.m_closingName.Text(), "Bokslut 2025");
    EXPECT_EQ(closing.m_yearStart[0], CPDate(2025, 1, 1));
    EXPECT_EQ(closing.m_yearEnd[0], CPDate(2025, 12, 31));
    EXPECT_EQ(closing.m_periodEnd[0], CPDate(2025, 12, 31));
    EXPECT_EQ(closing.m_yearStart[1], CPDate(2024, 1, 1));
    EXPECT_EQ(m_presenter.boxes, 0);
}

TEST_F(MakeTestCompanyTest, KeepsAnExistingClosingUnlessForced)
{
    const std::string closingFolder = RunTool("'" + m_dataFolder + "'").output;
    {
        CBokfData closing;
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
        ASSERT_EQ(Open(closing, closingFolder), kReadOk);
        closing.m_shareText = "ändrad";
        ASSERT_TRUE(closing.Save(CStandardGetBin(closingFolder)));
    }
    ASSERT_EQ(RunTool("'" + m_dataFolder + "'").exitCode, 0);
    {
        CBokfData closing;
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
        ASSERT_EQ(Open(closing, closingFolder), kReadOk);
        EXPECT_EQ(closing.m_shareText, "ändrad");
    }
    ASSERT_EQ(RunTool("'" + m_dataFolder + "' --force").exitCode, 0);
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    EXPECT_EQ(closing.m_shareText, "1000 aktier");
}

// A closing an older build wrote with fewer sections (here: the closing
// fields alone) does not read with this version's sections; the tool writes
// it again instead of keeping it.
TEST_F(MakeTestCompanyTest, RewritesAClosingThisVersionCannotRead)
{
    const std::string closingFolder = RunTool("'" + m_dataFolder + "'").output;
    {
        CBokfData bare;
        bare.Environment().standAlone = false;
        bare.Environment().closingFolder = closingFolder;
        bare.Environment().companyFolder = GetParentFolder(closingFolder.substr(0, closingFolder.size() - 1));
        bare.SetOpen(true);
        bare.m_shareText = "utan sektioner";
        ASSERT_TRUE(bare.Save(CStandardGetBin(closingFolder)));
    }
    {
        CBokfData closing;
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
        ASSERT_NE(Open(closing, closingFolder), kReadOk);
    }
    ASSERT_EQ(RunTool("'" + m_dataFolder + "'").exitCode, 0);
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    EXPECT_EQ(closing.m_shareText, "1000 aktier");
    EXPECT_NE(sections.Accounts().FindKonto(1930), nullptr);
}

TEST_F(MakeTestCompanyTest, NeverWritesAClosingThatIsOpen)
{
    const std::string closingFolder = RunTool("'" + m_dataFolder + "'").output;
    const std::string recordFile = CStandardGetBin(closingFolder).GetBinFilePath(kRecordFileName);
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    std::string before;
    ASSERT_TRUE(ReadWholeFile(recordFile, before));

    EXPECT_NE(RunTool("'" + m_dataFolder + "' --force").exitCode, 0);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(recordFile, after));
    EXPECT_EQ(after, before);
}

TEST_F(MakeTestCompanyTest, TheBooksComeFromItsSieFile)
{
    const std::string closingFolder = RunTool("'" + m_dataFolder + "' --books").output;
    // The file's own balances and vouchers, by a plain scan of its lines.
    std::map<int, long long> closingOre;
    std::map<int, long long> previousOre;
    int vouchers = 0;
    std::ifstream in(closingFolder + "SIE-Lager/imp1.se", std::ios::binary);
    ASSERT_TRUE(in);
    for (std::string line; std::getline(in, line);)
    {
        std::istringstream words(line);
        std::string keyword, index, account, amount;
        words >> keyword >> index >> account >> amount;
        const auto ore = [&] { return std::llround(std::stod(amount) * 100); };
        if ((keyword == "#UB" || keyword == "#RES") && index == "0")
            closingOre[std::stoi(account)] = ore();
        else if (keyword == "#UB" && index == "-1")
            previousOre[std::stoi(account)] = ore();
        vouchers += keyword == "#VER";
    }
    ASSERT_GE(closingOre.size(), 10u);
    ASSERT_GT(vouchers, 0);

    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    CKontoHanterare& accounts = sections.Accounts();
    CTransactionsSection& transactions = sections.Transactions();
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    EXPECT_EQ(closing.m_baseChartOfAccounts, 2);
    for (const auto& [number, ore] : closingOre)
    {
        const CKonto* konto = accounts.FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_FALSE(konto->m_namn.empty());
        EXPECT_EQ(konto->m_bokfSaldo.IsValue() ? konto->m_bokfSaldo.GetRaw() / 10000 : 0, ore) << number;
        if (previousOre.count(number) && previousOre[number] != 0)
        {
            EXPECT_EQ(konto->m_fgSaldo.GetRaw() / 10000, previousOre[number]) << number;
        }
    }
    EXPECT_EQ(accounts.FindKonto(1930)->m_namn, "Företagskonto");
    // The one SIE 4 file read, as "Grunduppgifter" names it: the vouchers'
    // file, by its name alone (no folder of the machine the tool ran on).
    EXPECT_EQ(closing.m_sieFileRead, "\timp1.se");
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), vouchers);
}

// The statements of "make run" have amounts only when every account with a
// balance is mapped: each gets a base account of its own BAS class.
TEST_F(MakeTestCompanyTest, TheAccountsAreMappedToBaseAccountsOfTheirClass)
{
    const std::string closingFolder = RunTool("'" + m_dataFolder + "'").output;
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, closingFolder), kReadOk);
    const CKontoList& konton = sections.Accounts().GetKonton();
    ASSERT_GE(konton.size(), 10u);
    for (const auto& konto : konton)
    {
        ASSERT_GT(konto->m_baskonto, 0) << konto->m_nummer << " has no base account";
        EXPECT_EQ(std::to_string(konto->m_baskonto)[0], std::to_string(konto->m_nummer)[0]) << konto->m_nummer;
    }
    // A plain BAS account is its own base account.
    ASSERT_NE(sections.Accounts().FindKonto(1930), nullptr);
    EXPECT_EQ(sections.Accounts().FindKonto(1930)->m_baskonto, 1930);
}

// An empty closing has nothing to map.
TEST_F(MakeTestCompanyTest, AClosingWithoutBooksIsWrittenWithoutMapping)
{
    const auto run = RunTool("'" + m_dataFolder + "' --no-books");
    ASSERT_EQ(run.exitCode, 0);
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, run.output), kReadOk);
    EXPECT_TRUE(sections.Accounts().GetKonton().empty());
}

TEST_F(MakeTestCompanyTest, RefusesAMissingOrUnknownArgument)
{
    EXPECT_NE(RunTool("").exitCode, 0);
    EXPECT_NE(RunTool("'" + m_dataFolder + "' --other").exitCode, 0);
}
} // namespace

// The test closing carries an annual report made from the shipped K2
// template: the report page opens on it without a create question. Its
// documents are the main headings of "ardokk2from2016.mal" in file order,
// with the template's body text, and the report is saved with the closing.
TEST_F(MakeTestCompanyTest, TheClosingHasAnAnnualReportFromTheK2Template)
{
    const CRunResult run = RunTool("'" + m_dataFolder + "'");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(FileExists(CStandardGetBin(run.output).GetBinFilePath(CReportCtrl::kDataFileName)));

    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    ASSERT_EQ(Open(closing, run.output), kReadOk);
    EXPECT_EQ(closing.m_framework, 2);
    CReportDoc* document = sections.Report().Ctrl().GetDataDoc();
    ASSERT_NE(document, nullptr) << "the test closing has no annual report";
    const std::vector<std::string> expected = {"Försättsblad", "Förvaltningsberättelse", "Resultaträkning",
                                               "Balansräkning", "Noter", "Underskrifter", "Årsstämmoprotokoll"};
    ASSERT_EQ(document->GetHeadingCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(document->GetHeading(static_cast<int>(i))->GetName(), expected[i]) << i;
    EXPECT_NE(sections.Report().Ctrl().DataFileBytes().find("rmed avge "), std::string::npos);
    EXPECT_EQ(m_presenter.boxes, 0);

    // A closing without books gets its report all the same.
    CTmpDirectory other;
    const CRunResult empty = RunTool("'" + other.Create() + "' --no-books");
    ASSERT_EQ(empty.exitCode, 0);
    EXPECT_TRUE(FileExists(CStandardGetBin(empty.output).GetBinFilePath(CReportCtrl::kDataFileName)));

    // --no-report: the closing opens without a report, and quietly without
    // templates.
    CTmpDirectory third;
    const CRunResult plain = RunTool("'" + third.Create() + "' --no-report");
    ASSERT_EQ(plain.exitCode, 0);
    CBokfData without;
    CClosingSections withoutSections(without, std::string());
    ASSERT_EQ(Open(without, plain.output), kReadOk);
    EXPECT_EQ(withoutSections.Report().Ctrl().GetDataDoc(), nullptr);
    EXPECT_EQ(m_presenter.boxes, 0);
}
