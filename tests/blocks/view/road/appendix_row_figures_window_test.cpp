// Appendices made with "&Ny bilaga" in the running program on the test
// company, their rows typed into the window: the figures the window shows
// are those of the shared row arithmetic (a loan's interest up to the
// closing date, the part of a period on either side of it).
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "blocks/ledger/blk017.h"
#include "blocks/ledger/blk019.h"
#include "blocks/ledger/blk034.h"
#include "blocks/view/blk_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_create_road.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"

namespace
{
class AppendixRowFiguresTest : public CTestCompanySession
{
protected:
    AppendixRowFiguresTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// The date `days` after `date` (before it when negative) as the user types it.
std::string DaysFrom(const CPDate& date, int days)
{
    CPDate moved(date);
    moved.SetJulianDay(date.GetJulianDay() + days);
    return moved.ToText();
}

// The figure a number cell shows, without separators.
std::string Shown(const CBlkData& block, int cell)
{
    std::string text = block.GetCellText(cell);
    std::string digits;
    for (const char c : text)
        if (c != ' ' && c != '\xc2' && c != '\xa0')
            digits += c;
    return digits;
}
} // namespace

// "Upplupna räntekostnader": debt, rate and the date interest runs from,
// typed into a row, give the interest in whole kronor for the days up to the
// closing date, both ends counted; the page total sums the rows.
TEST_F(AppendixRowFiguresTest, LoanInterestRunsUpToTheClosingDate)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlkFrame* window = appendixroad::CreateAppendix(*frame, "Upplupna räntekostnader");
    ASSERT_NE(window, nullptr) << "the new appendix did not open";
    auto* block = dynamic_cast<CBlk034*>(&window->GetBlock());
    ASSERT_NE(block, nullptr);
    const CPDate closing = block->ClosingDate();
    ASSERT_TRUE(closing.HasValue());
    const struct
    {
        const char* debt;
        const char* rate;
        int from; // days from the closing date
        const char* interest;
    } kRows[] = {
        {"100000", "5", -30, "425"},    // 31 days: 5000 x 31 / 365 = 424.66
        {"100000", "5", 0, "14"},       // one day: 13.70
        {"100000", "5", 1, "0"},        // from the day after: no days
        {"-36500", "10", -364, "-3650"}, // 365 days, a negative debt
    };
    int row = 0;
    for (const auto& [debt, rate, from, interest] : kRows)
    {
        SCOPED_TRACE(row);
        ASSERT_TRUE(TypeAndEnter(*window, CBlk034::kDebt + row, debt));
        ASSERT_TRUE(TypeAndEnter(*window, CBlk034::kRate + row, rate));
        ASSERT_TRUE(TypeAndEnter(*window, CBlk034::kFrom + row, DaysFrom(closing, from)));
        EXPECT_EQ(Shown(*block, CBlk034::kInterest + row), interest);
        ++row;
    }
    EXPECT_EQ(Shown(*block, CBlk034::kTotal), "-3211");
    QuitProgram(frame);
}

// "Förutbetalda kostnader" (the part after the closing date) and "Upplupna
// intäkter" (the part up to it): a period across the closing date splits
// by its days; one wholly after it is all after and none up to it; one
// wholly before it is none after (never less than nothing) and all up to it.
TEST_F(AppendixRowFiguresTest, APeriodSplitsAtTheClosingDate)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        int from, to; // days from the closing date
        const char* total;
        const char* after;  // "Förutbetalda kostnader"
        const char* upTo;   // "Upplupna intäkter"
    } kRows[] = {
        {-91, 91, "18300", "9100", "9200"}, // 183 days, 92 up to the closing date
        {1, 181, "18100", "18100", "0"},
        {-181, -1, "18100", "0", "18100"},
        {-181, 0, "18200", "0", "18200"}, // ends on the closing date
    };
    for (const bool after : {true, false})
    {
        const char* name = after ? "Förutbetalda kostnader" : "Upplupna intäkter";
        SCOPED_TRACE(name);
        CBlkFrame* window = appendixroad::CreateAppendix(*frame, name);
        ASSERT_NE(window, nullptr) << "the new appendix did not open";
        auto* block = dynamic_cast<CBlk019*>(&window->GetBlock());
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetKind(), after ? CBlk019::kKindA : CBlk019::kKindB);
        const CPDate closing = block->ClosingDate();
        ASSERT_TRUE(closing.HasValue());
        int row = 0;
        long long sum = 0;
        for (const auto& r : kRows)
        {
            SCOPED_TRACE(row);
            ASSERT_TRUE(TypeAndEnter(*window, CBlk019::kFrom + row, DaysFrom(closing, r.from)));
            ASSERT_TRUE(TypeAndEnter(*window, CBlk019::kTo + row, DaysFrom(closing, r.to)));
            ASSERT_TRUE(TypeAndEnter(*window, CBlk019::kTotal + row, r.total));
            const char* expected = after ? r.after : r.upTo;
            EXPECT_EQ(Shown(*block, CBlk019::kShare + row), expected);
            sum += std::stoll(expected);
            ++row;
        }
        EXPECT_EQ(Shown(*block, CBlk019::kPageTotal), std::to_string(sum));
        window->Close();
        windowtest::ProcessEvents();
    }
    QuitProgram(frame);
}

// "Inköp av inventarier": a purchase dated inside the fiscal year up to the
// closing date is taken quietly; one dated before the year's first day or
// after the closing date is told with the date message.
TEST_F(AppendixRowFiguresTest, APurchaseDateOutsideTheClosingPeriodIsTold)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const int line = appendixroad::MakeStandardSubAppendix(*frame, "Inköp av inventarier");
    ASSERT_GE(line, 0) << "no purchase appendix made through \"Ny bilaga\"";
    CTamrellBilDlg* page = GetAppendixDialog();
    ASSERT_NE(page, nullptr);
    appendixroad::ChooseAppendixLine(*page, line);
    page->GetListBox()->ActivateSelected();
    windowtest::ProcessEvents();
    CBlkFrame* window = GetActiveBlockWindow();
    ASSERT_NE(window, nullptr) << "the appendix did not open";
    auto* block = dynamic_cast<CBlk017*>(&window->GetBlock());
    ASSERT_NE(block, nullptr);
    const CPDate closing = block->ClosingDate();
    ASSERT_TRUE(closing.HasValue());
    const struct
    {
        int days; // from the closing date
        bool told;
    } kDates[] = {{0, false}, {-200, false}, {1, true}, {-400, true}};
    int row = 0;
    for (const auto& [days, told] : kDates)
    {
        SCOPED_TRACE(days);
        m_presenter.boxes.clear();
        m_presenter.answers = {1};
        ASSERT_TRUE(TypeAndEnter(*window, CBlk017::kDate + row, DaysFrom(closing, days)));
        ASSERT_EQ(m_presenter.boxes.size(), told ? 1u : 0u);
        if (told)
        {
            EXPECT_EQ(m_presenter.boxes[0].text, "Felaktigt datum.\n\nDatum ska ligga inom räkenskapsåret/perioden");
        }
        ++row;
    }
    QuitProgram(frame);
}
