// One closing after another in the same run of the program: the appendix page
// and the main appendices show the accounts of the closing open now, not
// those of a closing opened before it with another chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "accounts/konto.h"
#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/text_button_click.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kExpandAllId = 1946; // "Expandera alla" of the appendix page
constexpr int kPlusgiro = 1920;    // only in the second closing's chart

class RoadClosingSwitchTest : public CRoadProgramTest
{
protected:
    bool Open(const fs::path& folder)
    {
        m_presenter.answers.assign(8, 1);
        const bool opened = m_frame->OpenClosing(folder.string() + "/", m_company.CompanyFolder());
        windowtest::ProcessEvents();
        return opened;
    }

    // The accounts of the main appendix whose line on the appendix page
    // starts with `heading`, the page reached through the navigation tree,
    // each with its balance as the appendix shows it.
    std::vector<std::pair<int, std::string>> AccountsOnAppendixPage(const std::string& heading)
    {
        std::vector<std::pair<int, std::string>> accounts;
        EXPECT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), kAppendixPageId));
        auto* page = dynamic_cast<CTamrellBilDlg*>(ShownPage());
        EXPECT_NE(page, nullptr);
        if (!page)
            return accounts;
        EXPECT_TRUE(windowtest::ClickTextButton(*page, kExpandAllId));
        CPTreeList& list = page->GetTreeList();
        for (int line = 0; line < list.GetLineCount(); ++line)
        {
            const auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
            if (!node || node->m_text.rfind(heading, 0) != 0)
                continue;
            auto* main = dynamic_cast<CBlk000*>(GetAppendixWork()->FindBlock(node->m_blockType, node->m_blockId));
            EXPECT_NE(main, nullptr) << heading;
            if (main)
                for (const auto& row : main->GetAccountRows())
                    accounts.emplace_back(row->account, row->thisYearText);
            return accounts;
        }
        ADD_FAILURE() << "no line " << heading;
        return accounts;
    }
    static std::string Balance(const std::vector<std::pair<int, std::string>>& rows, int account)
    {
        for (const auto& [number, balance] : rows)
            if (number == account)
                return balance.empty() ? "(empty)" : balance;
        return "";
    }
};

TEST_F(RoadClosingSwitchTest, TheAppendicesShowTheAccountsOfTheClosingOpenedLast)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    // A second closing of the company whose chart has a bank account the
    // first one lacks, with a balance in both years.
    const fs::path second = fs::path(m_company.DataFolder()) / "Bokslut med plusgiro";
    fs::copy(m_company.ClosingFolder(), second, fs::copy_options::recursive);
    fs::remove(second / "Filset.txt");
    fs::remove(second / "bin" / "Filset.txt");
    ASSERT_TRUE(Open(second));
    {
        CKonto* plusgiro = GetKontoHanterare().GetOrCreateKonto(kPlusgiro);
        plusgiro->m_namn = "Plusgiro";
        plusgiro->m_baskonto = kPlusgiro;
        plusgiro->m_bokfSaldo = 1234.0;
        plusgiro->m_fgSaldo = 567.0;
        GetKontoHanterare().SortKonton(false);
        GetClosing().SetModified(true);
        ASSERT_TRUE(m_frame->SaveOpenClosing());
    }
    // The user opens the first closing, then the second one again, and
    // looks at its appendices.
    ASSERT_TRUE(Open(m_company.ClosingFolder()));
    EXPECT_FALSE(GetKontoHanterare().KontoExists(kPlusgiro));
    const auto first = AccountsOnAppendixPage("Kassa och bank");
    EXPECT_EQ(Balance(first, kPlusgiro), "");
    EXPECT_NE(Balance(first, 1930), "");
    ASSERT_TRUE(Open(second));
    ASSERT_TRUE(GetKontoHanterare().KontoExists(kPlusgiro));
    const auto accounts = AccountsOnAppendixPage("Kassa och bank");
    EXPECT_EQ(Balance(accounts, kPlusgiro), "1\u00a0234,00") << "the second closing's own account";
    EXPECT_EQ(Balance(accounts, 1930), Balance(first, 1930));
}
} // namespace
