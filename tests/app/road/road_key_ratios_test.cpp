// The key ratios of a closing whose fiscal year has no tax rate: the
// program tells the user when it opens the closing.
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "util/value/num.h"

namespace
{
namespace fs = std::filesystem;
using RoadKeyRatiosTest = CRoadProgramTest;

constexpr char kNotice[] = "Bolagsskattesatsen för räkenskapsåret 2024 saknas eftersom räkenskapsårets startdatum "
                           "inte är ifyllt. Nyckeltal som bygger på den visas som #.";

constexpr char kUndatedNotice[] = "Bolagsskattesatsen för föregående räkenskapsår saknas eftersom räkenskapsårets "
                                  "start- och slutdatum inte är ifyllda. Nyckeltal som bygger på den visas som #.";

int NoticesShown(const CScriptedPresenter& presenter, const char* notice = kNotice)
{
    int shown = 0;
    for (const auto& box : presenter.boxes)
        shown += box.text == notice ? 1 : 0;
    return shown;
}

std::vector<std::string> Texts(const CScriptedPresenter& presenter)
{
    std::vector<std::string> texts;
    for (const auto& box : presenter.boxes)
        texts.push_back(box.text);
    return texts;
}

// The previous year held a tax allocation reserve and its start date was
// never filled in: the equity ratio of that year cannot be computed, and
// opening the closing says why, once. A year without reserves needs no rate.
TEST_F(RoadKeyRatiosTest, AYearWithReservesAndNoStartDateIsToldWhenTheClosingOpens)
{
    ASSERT_NE(Start(), nullptr);
    const std::string closingFolder = m_company.ClosingFolder() + "/";
    // Opened with the previous year's start date empty but no reserves:
    // nothing to tell.
    GetClosing().m_yearStart[1].SetEmpty();
    GetClosing().SetModified(true);
    ASSERT_TRUE(m_frame->OpenClosing(closingFolder, m_company.CompanyFolder()));
    windowtest::ProcessEvents();
    EXPECT_FALSE(GetClosing().m_yearStart[1].HasValue());
    EXPECT_EQ(NoticesShown(m_presenter), 0);

    // The reserve set aside in the previous year, taken from its retained
    // earnings.
    CKontoHanterare& accounts = GetKontoHanterare();
    CKonto* reserve = accounts.GetOrCreateKonto(2110);
    ASSERT_NE(reserve, nullptr);
    reserve->m_namn = "Periodiseringsfond";
    reserve->m_baskonto = 2110;
    reserve->m_ingarBrRr = true;
    reserve->m_fgSaldo = CNum2(-10000);
    CKonto* retained = accounts.FindKonto(2091);
    ASSERT_NE(retained, nullptr);
    retained->m_fgSaldo += CNum2(10000);
    accounts.SortKonton();
    GetClosing().SetModified(true);
    ASSERT_TRUE(m_frame->OpenClosing(closingFolder, m_company.CompanyFolder()));
    windowtest::ProcessEvents();
    ASSERT_NE(GetKontoHanterare().FindKonto(2110), nullptr);
    EXPECT_EQ(NoticesShown(m_presenter), 1);

    // Once per year and run.
    ASSERT_TRUE(m_frame->OpenClosing(closingFolder, m_company.CompanyFolder()));
    windowtest::ProcessEvents();
    EXPECT_EQ(NoticesShown(m_presenter), 1);

    // Without its end date too, the year has no digits to be named by: it is
    // told as last year.
    GetClosing().m_yearEnd[1].SetEmpty();
    GetClosing().SetModified(true);
    ASSERT_TRUE(m_frame->OpenClosing(closingFolder, m_company.CompanyFolder()));
    windowtest::ProcessEvents();
    EXPECT_FALSE(GetClosing().m_yearEnd[1].HasValue());
    EXPECT_EQ(NoticesShown(m_presenter, kUndatedNotice), 1) << testing::PrintToString(Texts(m_presenter));

    // Another closing of the same year is told too: what one closing was
    // told does not keep it from the next.
    const fs::path copy = fs::path(m_company.ClosingFolder()).parent_path() / "Bokslut 2025 kopia";
    fs::copy(m_company.ClosingFolder(), copy, fs::copy_options::recursive);
    ASSERT_TRUE(m_frame->OpenClosing(copy.string() + "/", m_company.CompanyFolder()));
    windowtest::ProcessEvents();
    EXPECT_EQ(NoticesShown(m_presenter, kUndatedNotice), 2) << testing::PrintToString(Texts(m_presenter));
}
} // namespace
