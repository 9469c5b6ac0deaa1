// The result printouts as the user prints them from the print centre to a
// PDF, read back with pdftotext on the test company: the result analysis
// and the income report show the result's sign (income and a profit
// positive, a loss negative), the income report's year-result rows carry
// the year's result, and every page of the general ledger that continues an
// account starts with that account's number and name. The expected figures
// are summed from the account chart here, not taken from the printouts'
// code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "report/print/print_centre_model.h"
#include "report/print/print_option_set.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"

namespace fs = std::filesystem;
using print_centre::EPrintTab;

namespace
{
// Whole kronor grouped by spaces, "-" before a negative amount; with
// `ore` two decimals after a comma. A blank leads, so that "40 000" is not
// found inside "-40 000".
std::string Kronor(std::int64_t ore, bool withOre)
{
    const bool negative = ore < 0;
    std::uint64_t magnitude = static_cast<std::uint64_t>(negative ? -ore : ore);
    if (!withOre)
        magnitude = (magnitude + 50) / 100 * 100;
    std::string whole = std::to_string(magnitude / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), " ");
    std::string text = (negative ? " -" : " ") + whole;
    if (withOre)
    {
        const unsigned cents = static_cast<unsigned>(magnitude % 100);
        text += "," + std::string(cents < 10 ? "0" : "") + std::to_string(cents);
    }
    return text;
}

// The sum of the balances (this year after the closing transactions, or
// last year) of the accounts whose number lies in [low, high], in öre.
std::int64_t BalanceSum(int low, int high, bool thisYear)
{
    CKontoHanterare& store = GetKontoHanterare();
    std::int64_t sum = 0;
    for (const auto& konto : store.GetKonton())
    {
        if (!konto || konto->m_nummer < low || konto->m_nummer > high)
            continue;
        const CNum2 balance = thisYear ? store.CalcSaldo(*konto) : CNum2(konto->m_fgSaldo);
        if (balance.IsValue())
            sum += balance.GetRaw() / 10000; // millionths to öre
    }
    return sum;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Trimmed(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \f");
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The lines that begin (after white space) with `start` and hold `parts`
// after it in order.
int CountLinesStartingWith(const std::string& text, const std::string& start, const std::vector<std::string>& parts)
{
    int count = 0;
    for (const std::string& line : Lines(text))
    {
        const std::string trimmed = Trimmed(line);
        if (trimmed.rfind(start, 0) != 0)
            continue;
        if (testsupport::HasLineWith(trimmed.substr(start.size()), parts))
            ++count;
    }
    return count;
}

class ResultPrintoutsTest : public CTestCompanySession
{
protected:
    ResultPrintoutsTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The printout saved as a PDF from the print centre with only the
    // lines of `tab` checked; its text with plain spaces.
    std::string Print(CMainFrame& frame, const std::string& name, EPrintTab tab,
                      const std::function<void(PrintOptionSet&)>& choose)
    {
        const std::string pdf = (m_company.Root() / (name + ".pdf")).string();
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
                centre.SetLineChecked(i, centre.GetLines()[static_cast<size_t>(i)].tab == tab);
            if (choose)
                choose(centre.GetOptions());
            windowtest::ProcessEvents();
            m_files.answer = pdf;
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        frame.RunCommand(33056); // "Utskriftscentral..."
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed) << name;
        EXPECT_TRUE(fs::exists(pdf)) << name;
        return PlainSpaces(testsupport::PdfText(pdf));
    }
};

// Only the one report of the statement tab chosen.
void OnlyReport(PrintOptionSet& o, CDInt& report)
{
    for (CDInt* kind : {&o.Rapport.BalansR, &o.Rapport.ResultatR, &o.Rapport.FunkResultatR, &o.Rapport.ResultatAnalys,
                        &o.Rapport.BalansRMall, &o.Rapport.ResultatRMall, &o.RapportEng.BalansR,
                        &o.RapportEng.ResultatR, &o.RapportEng.FunkResultatR})
        kind->SetValue(0);
    report.SetValue(1);
}
} // namespace

TEST_F(ResultPrintoutsTest, TheResultPrintoutsShowTheResultsSignAndTheLedgerRepeatsAContinuedAccount)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    // From the chart: the books keep income and a profit as credit
    // (negative) balances; the result is everything 3000-8899 but the
    // booked result on 8990-8999, turned to the result's sign.
    const std::int64_t income[2] = {-BalanceSum(3000, 3499, true), -BalanceSum(3000, 3499, false)};
    const std::int64_t result[2] = {-BalanceSum(3000, 8989, true), -BalanceSum(3000, 8989, false)};
    ASSERT_NE(income[0], 0);
    ASSERT_NE(income[1], 0);
    ASSERT_LT(result[0], 0) << "the test company makes a loss this year";
    ASSERT_GT(result[1], 0) << "and made a profit last year";

    {
        SCOPED_TRACE("Resultatanalys");
        const std::string text = Print(*frame, "resultatanalys", EPrintTab::Reports,
                                       [](PrintOptionSet& o) { OnlyReport(o, o.Rapport.ResultatAnalys); });
        EXPECT_TRUE(testsupport::HasLineWith(
            text, {"Intäkter utfört arbete", Kronor(income[0], false), Kronor(income[1], false)}))
            << text;
        // The change in per cent of income, one decimal: a fall is negative.
        const double change = static_cast<double>(income[0] - income[1]) * 100 / static_cast<double>(std::llabs(income[1]));
        std::ostringstream percent;
        percent.setf(std::ios::fixed);
        percent.precision(1);
        percent << change;
        std::string changeText = percent.str();
        changeText.replace(changeText.find('.'), 1, ",");
        ASSERT_LT(change, 0);
        EXPECT_TRUE(testsupport::HasLineWith(
            text, {"Summa intäkter", Kronor(income[0], false), " " + changeText + " %", Kronor(income[1], false)}))
            << changeText << "\n" << text;
        // No depreciation, appropriation or financial item: the results
        // before depreciation and before appropriations are the year's.
        for (const char* line : {"Resultat före avskrivningar", "Resultat före tamrellsdisp och skatt"})
            EXPECT_TRUE(testsupport::HasLineWith(text, {line, Kronor(result[0], false), Kronor(result[1], false)}))
                << line << "\n" << text;
    }
    {
        SCOPED_TRACE("Resultatrapport");
        const std::string text = Print(*frame, "resultatrapport", EPrintTab::Reports, [](PrintOptionSet& o) {
            OnlyReport(o, o.Rapport.ResultatR);
            o.Rapport.MedKonton.SetValue(1);
        });
        const std::vector<std::string> amounts = {Kronor(result[0], true), Kronor(result[1], true)};
        EXPECT_EQ(CountLinesStartingWith(text, "Årets resultat", amounts), 1)
            << "the heading under the rules carries the result\n" << text;
        EXPECT_EQ(CountLinesStartingWith(text, "8999 Årets resultat", amounts), 1) << text;
        EXPECT_TRUE(testsupport::HasLineWith(
            text, {"3001 Försäljning", Kronor(income[0], true), Kronor(income[1], true)}))
            << text;
    }
    {
        SCOPED_TRACE("Huvudbok");
        const std::string text = Print(*frame, "huvudbok", EPrintTab::GeneralLedger, nullptr);
        std::vector<std::string> pages;
        std::istringstream in(text);
        for (std::string page; std::getline(in, page, '\f');)
            if (!Trimmed(page).empty())
                pages.push_back(page);
        ASSERT_GE(pages.size(), 2u) << text;
        // Each page's first line under the column titles: an account's
        // number and name; on a page that continues an account the next
        // line is not its opening balance.
        int continued = 0;
        for (size_t p = 0; p < pages.size(); ++p)
        {
            const std::vector<std::string> lines = Lines(pages[p]);
            size_t titles = 0;
            while (titles < lines.size() &&
                   !testsupport::HasLineWith(lines[titles], {"Vernr", "Datum", "Text/Transaktionsinfo"}))
                ++titles;
            ASSERT_LT(titles, lines.size()) << "page " << p + 1 << "\n" << pages[p];
            std::vector<std::string> content;
            for (size_t i = titles + 1; i < lines.size(); ++i)
                if (!Trimmed(lines[i]).empty())
                    content.push_back(Trimmed(lines[i]));
            ASSERT_GE(content.size(), 2u) << pages[p];
            const int number = std::atoi(content[0].c_str());
            EXPECT_NE(GetKontoHanterare().FindKonto(number), nullptr)
                << "page " << p + 1 << " starts with: " << content[0] << "\n" << pages[p];
            if (content[1].rfind("Ingående saldo", 0) != 0)
                ++continued;
        }
        EXPECT_GE(continued, 1) << "the test company's ledger continues an account over a page\n" << text;
    }
}
