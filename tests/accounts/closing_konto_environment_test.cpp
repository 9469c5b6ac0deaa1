// The open closing's account environment: the company form when the closing
// has no start-data section, and the program's mapping table over the
// mapping service, made for the closing's company form, chart and year.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "accounts/account_hooks.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/mapping_service.h"
#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "tests/closing/closing_test_support.h"
#include "util/file/file_ops.h"

namespace
{
class ClosingKontoEnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_company = m_tmp.Create();
        m_closing.Environment().companyFolder = m_company;
        m_closing.m_yearEnd[0].SetDate(2024, 12, 31);
    }
    void TearDown() override
    {
        SetMappingService(nullptr);
        // The table made over the service is the program's; none is left.
        g_pKopplingsTabellData = nullptr;
    }

    CRecordingPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_company;
    CBokfData m_closing;
};

// Answers each command with an empty chart.
class CEmptyChartService : public IMappingService
{
public:
    bool Execute(const std::string&, std::string& reply) override
    {
        ++commands;
        reply = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Accounting><Accounts/></Accounting>";
        return true;
    }
    int commands = 0;
};
} // namespace

TEST_F(ClosingKontoEnvironmentTest, WithoutAFormInTheStartDataTheCompanyFilesFormCounts)
{
    CClosingKontoEnvironment environment(m_closing);
    EXPECT_EQ(environment.GetCompanyType(), 0) << "no company file";
    const struct
    {
        int written;
        int expected;
    } cases[] = {{1, 1}, {3, 3}, {4, 4}, {0, 0}, {7, 0}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(WriteCompanyFile(m_company, "Bolaget AB", c.written));
        // A later write is seen even within the file system's time step.
        std::filesystem::last_write_time(m_company + kCompanyFileName,
                                         std::filesystem::file_time_type::clock::now() +
                                             std::chrono::seconds(c.written + 10));
        EXPECT_EQ(environment.GetCompanyType(), c.expected) << c.written;
    }
}

TEST_F(ClosingKontoEnvironmentTest, TheMappingTableFollowsTheClosingOverTheService)
{
    CClosingKontoEnvironment environment(m_closing);
    EXPECT_EQ(environment.GetMappingTable(), nullptr) << "no service, no table";

    CEmptyChartService service;
    SetMappingService(&service);
    ASSERT_TRUE(WriteCompanyFile(m_company, "Bolaget AB", 1));
    m_closing.m_baseChartOfAccounts = 2;
    CKopplingsTabellData* table = environment.GetMappingTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(g_pKopplingsTabellData, table) << "the program-wide table";
    EXPECT_EQ(table->GetContext().companyType, 1);
    EXPECT_EQ(table->GetContext().chartType, 2);
    EXPECT_GT(service.commands, 0) << "the base chart is fetched";
    EXPECT_EQ(environment.GetMappingTable(), table) << "the same closing keeps its table";

    m_closing.m_baseChartOfAccounts = 1;
    CKopplingsTabellData* other = environment.GetMappingTable();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetContext().chartType, 1);

    // A table put in place from outside is used as it is.
    CKopplingsTabellData own(true);
    g_pKopplingsTabellData = &own;
    EXPECT_EQ(environment.GetMappingTable(), &own);
}

// The program's table is not used over a service that is gone: taken away,
// the table goes with it; replaced by another (here at the same address),
// the table is made again over the new one.
TEST_F(ClosingKontoEnvironmentTest, TheMappingTableGoesWithTheServiceItWasMadeOver)
{
    CClosingKontoEnvironment environment(m_closing);
    ASSERT_TRUE(WriteCompanyFile(m_company, "Bolaget AB", 1));
    m_closing.m_baseChartOfAccounts = 2;
    std::optional<CEmptyChartService> service;
    service.emplace();
    SetMappingService(&*service);
    ASSERT_NE(environment.GetMappingTable(), nullptr);
    SetMappingService(nullptr);
    service.reset();
    EXPECT_EQ(environment.GetMappingTable(), nullptr) << "no service, no table";
    EXPECT_EQ(g_pKopplingsTabellData, nullptr);

    service.emplace();
    SetMappingService(&*service);
    ASSERT_NE(environment.GetMappingTable(), nullptr);
    service.reset();
    service.emplace();
    SetMappingService(&*service);
    CKopplingsTabellData* table = environment.GetMappingTable();
    ASSERT_NE(table, nullptr);
    EXPECT_GT(service->commands, 0) << "the base chart is fetched from the new service";
    const int fetched = service->commands;
    table->LoadKopplaKonto({1930});
    EXPECT_GT(service->commands, fetched) << "the accounts are mapped by the new service";
}
