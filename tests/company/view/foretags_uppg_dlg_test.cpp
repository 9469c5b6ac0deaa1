#include "company/view/foretags_uppg_dlg.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/appendix_hooks.h"
#include "ui/ctrl/date_combo.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "tests/company/view/company_view_fixture.h"
#include "tests/support/button_press.h"

namespace
{
class CMarkHost : public ICompanyPageHost
{
public:
    void RefreshFieldMarks(const std::string& placeholder) override { marks.push_back(placeholder); }
    std::vector<std::string> marks;
};

// Counts renumberings of the appendix list.
class CCountingList : public IAppendixList, public IAppendixListHost
{
public:
    int GetEntryCount() const override { return 0; }
    CAppendixEntry GetEntry(int) const override { return {}; }
    int GetSelectedLine() const override { return -1; }
    void SetSelectedLine(int) override {}
    void SelectBlockNode(int, int) override {}
    void RemoveEntries(int, int) override {}
    void Renumber() override { ++renumbered; }
    void EnsureOleDocument() override {}
    void ReleaseOleItem(int) override {}
    void RemoveLinkedActions(int) override {}
    void PrepareBlockDelete(int, int) override {}
    IAppendixList* GetAppendixList(bool) override { return this; }
    int renumbered = 0;
};

class BasicDataPageTest : public CCompanyViewTest
{
protected:
    CForetagsUppgDlg* MakePage()
    {
        auto* page = new CForetagsUppgDlg(closing, record, &host);
        EXPECT_TRUE(page->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizer(sizer);
        ShowFrame();
        return page;
    }
    void Type(CForetagsUppgDlg* page, int id, const std::string& text)
    {
        wxWindow* window = page->FindWindow(id);
        if (auto* combo = dynamic_cast<CPDateCombo*>(window))
            combo->ChangeValue(wxString::FromUTF8(text));
        else
            static_cast<wxTextCtrl*>(window)->ChangeValue(wxString::FromUTF8(text));
        page->EditDone(id);
    }
    std::string Text(CForetagsUppgDlg* page, int id)
    {
        wxWindow* window = page->FindWindow(id);
        if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
            return edit->GetValue().utf8_string();
        if (auto* combo = dynamic_cast<CPDateCombo*>(window))
            return combo->GetValue().utf8_string();
        return static_cast<wxStaticText*>(window)->GetLabel().utf8_string();
    }
    CMarkHost host;
};
} // namespace

TEST_F(BasicDataPageTest, ShowsTheClosingAndFollowsTheYearStart)
{
    closing.m_sieFileRead = "/home/anna/sie/export.se\t";
    CForetagsUppgDlg* page = MakePage();
    EXPECT_EQ(Text(page, 2654), "Tamrell Test AB");
    EXPECT_EQ(Text(page, 1697), "Bokslut 2025");
    EXPECT_EQ(Text(page, 8116), "Aktiebolag, ekonomisk förening");
    EXPECT_EQ(Text(page, 2600), "Årstamrell");
    EXPECT_EQ(Text(page, 1968), "2025-12-31");
    // An annual closing hides the month counts.
    EXPECT_FALSE(page->FindWindow(2752)->IsShown());

    // A year starting 29 February ends on 28 February; the years before
    // follow the day before each later one starts.
    Type(page, 1959, "2024-02-29");
    EXPECT_EQ(Text(page, 1968), "2025-02-28");
    EXPECT_EQ(Text(page, 1972), "2023-03-01");
    EXPECT_EQ(Text(page, 1304), "2024-02-28");
    EXPECT_EQ(Text(page, 1306), "2022-02-28");
    EXPECT_NE(std::find(host.marks.begin(), host.marks.end(), "Räkenskapsår"), host.marks.end());

    // Only the year start recomputes: a typed end date stays alone.
    Type(page, 1304, "2024-03-31");
    EXPECT_EQ(Text(page, 1972), "2023-03-01");
    EXPECT_EQ(Text(page, 1968), "2025-02-28");

    // A date that does not parse is refused with a message; the field stays.
    presenter.texts.clear();
    Type(page, 1968, "2025-13-45");
    EXPECT_TRUE(presenter.Saw("Felaktigt datum"));
    EXPECT_EQ(Text(page, 1968), "2025-02-28");

    Type(page, 2654, "Tamrell Nya AB");
    EXPECT_EQ(record.m_companyName, "Tamrell Nya AB");
    EXPECT_NE(std::find(host.marks.begin(), host.marks.end(), "Företagsnamn"), host.marks.end());
    windowtest::SaveScreenshot(frame, "company_basic_data_page");
}

// The fiscal-year dates drop down a month calendar with the holidays in red;
// a picked day is the new year start, and the end and earlier years follow.
TEST_F(BasicDataPageTest, TheYearStartIsPickedFromTheDropDownCalendar)
{
    CForetagsUppgDlg* page = MakePage();
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
    ASSERT_NE(combo, nullptr) << "the year start is a plain edit without a calendar";
    combo->Popup();
    windowtest::ProcessEvents();
    ASSERT_TRUE(combo->IsPopupShown());
    CPDateControlData& calendar = combo->GetCalendarData();
    // The calendar opens on the month of the start shown, with that day selected.
    EXPECT_EQ(calendar.GetShownMonth(), 1);
    ASSERT_FALSE(calendar.IsSelectionEmpty());
    EXPECT_EQ(calendar.GetSelection().front(), CPDate(2025, 1, 1));
    // New Year's Day and Epiphany are red, an ordinary Thursday is not.
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2025, 1, 6)), 0x0000FFu);
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2025, 1, 9)), 0x000000u);

    auto* month = DropDownCalendarOf(*combo);
    ASSERT_NE(month, nullptr);
    ClickCalendarDay(month, CPDate(2025, 1, 15));
    windowtest::ProcessEvents();
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ(Text(page, 1959), "2025-01-15");
    EXPECT_EQ(closing.m_yearStart[0].ToText(), "2025-01-15");
    EXPECT_EQ(Text(page, 1968), "2026-01-14");
    EXPECT_EQ(closing.m_yearEnd[0].ToText(), "2026-01-14");
    EXPECT_EQ(Text(page, 1972), "2024-01-15");
}

// For a client the customer number comes from the client manager: the
// field is read-only and looks it, against the editable company name.
TEST_F(BasicDataPageTest, TheClientsCustomerNumberLooksReadOnly)
{
    closing.Environment().standAlone = false;
    CForetagsUppgDlg* page = MakePage();
    auto* customer = static_cast<wxTextCtrl*>(page->FindWindow(1692));
    auto* name = static_cast<wxTextCtrl*>(page->FindWindow(2654));
    EXPECT_FALSE(customer->IsEditable());
    EXPECT_TRUE(name->IsEditable());
    EXPECT_NE(customer->GetBackgroundColour(), name->GetBackgroundColour());
    windowtest::SaveScreenshot(frame, "company_customer_number_read_only");
    closing.Environment().standAlone = true;
}

// One SIE 4 file for balances and vouchers is recorded as the vouchers'
// file: it is named beside "SIE4-fil", the SIE 2 line stays empty.
TEST_F(BasicDataPageTest, AnSie4ImportIsNamedAsTheSie4File)
{
    closing.m_sieFileRead = "\t/home/anna/sie/bok.se";
    CForetagsUppgDlg* page = MakePage();
    EXPECT_EQ(Text(page, 1954), "SIE2-fil inläst från: ");
    EXPECT_EQ(Text(page, 1955), "SIE4-fil inläst från: /home/anna/sie/bok.se");
}

TEST_F(BasicDataPageTest, SeriesRevertWithTheirMessageAndLayoutsFollowTheRegime)
{
    closing.m_framework = 2;
    closing.m_incomeStatementForm = 1;
    CForetagsUppgDlg* page = MakePage();
    // K2 has no function-divided statement: it falls back to the cost-type one.
    EXPECT_EQ(closing.m_incomeStatementForm.GetValue(), 0);
    EXPECT_FALSE(page->FindWindow(8030)->IsEnabled());
    EXPECT_TRUE(page->FindWindow(8034)->IsShown());

    Type(page, 1786, "e");
    EXPECT_TRUE(presenter.Saw("Verifikationsserierna måste ha olika namn."));
    EXPECT_EQ(Text(page, 1786), "B");
    EXPECT_EQ(closing.m_numberSeries.Text(), "B");

    Type(page, 2670, "");
    EXPECT_TRUE(presenter.Saw("Verifikationsnummer måste anges."));
    EXPECT_EQ(closing.m_startNumber.GetValue(), 5);
    EXPECT_EQ(Text(page, 2670), "5");

    // While a closing transaction is being edited the series stay.
    CCompanyViewHost::SetTransactionEditingQuery([] { return true; });
    presenter.texts.clear();
    Type(page, 1786, "C");
    CCompanyViewHost::SetTransactionEditingQuery({});
    EXPECT_TRUE(presenter.Saw("en tamrellstransaktion är i ändra eller ny läge"));
    EXPECT_EQ(closing.m_numberSeries.Text(), "B");
    EXPECT_EQ(Text(page, 1786), "B");

    std::vector<CCompanyViewHost::EFrameEvent> events;
    CCompanyViewHost::SetFrameEventHandler([&](CCompanyViewHost::EFrameEvent event) { events.push_back(event); });
    windowtest::ClickRadio(*page, 8028);
    CCompanyViewHost::SetFrameEventHandler({});
    EXPECT_EQ(closing.m_incomeStatementForm.GetValue(), 2);
    EXPECT_NE(std::find(events.begin(), events.end(), CCompanyViewHost::EFrameEvent::StatementLayoutChanged),
              events.end());

    windowtest::ClickCheckBox(*page, 1730);
    EXPECT_EQ(closing.m_projects.GetValue(), 1);
}

TEST_F(BasicDataPageTest, LeavingThePageTrimsTheNameAndRewritesTheCompanyFile)
{
    CCountingList appendices;
    closing.Hooks().appendixList = &appendices;
    CForetagsUppgDlg* page = MakePage();
    page->CommitEdit();
    EXPECT_EQ(appendices.renumbered, 0);
    windowtest::ClickCheckBox(*page, 1755);
    page->CommitEdit();
    EXPECT_EQ(appendices.renumbered, 1);
    record.m_companyName = "Tamrell Bytt AB";
    closing.m_closingName = " Bokslut 2025 ";
    page->CommitEdit();
    EXPECT_EQ(closing.m_closingName.Text(), "Bokslut 2025");
    EXPECT_TRUE(std::filesystem::exists(m_company + "BOLAG.BIN"));
    EXPECT_EQ(closing.m_periodEnd[0].ToText(2, '-'), "2025-12-31");

    // An interim report without its month count is marked on the control.
    closing.m_closingType = 2;
    page->Logic().SetInterimMonths(0, -1);
    page->CommitEdit();
    ASSERT_EQ(page->GetMarks().size(), 1u);
    EXPECT_EQ(page->GetMarks()[0].control, 2752);
    EXPECT_EQ(page->FindWindow(2752)->GetToolTipText().utf8_string(),
              "Du måste ange hur många månader delårsrapporten ska omfatta.");
    Type(page, 2654, "Tamrell Tredje AB");
    EXPECT_TRUE(page->GetMarks().empty());
    EXPECT_TRUE(page->FindWindow(2752)->GetToolTipText().empty());
}

TEST(NumberSeriesText, HighestNumberOfEverySeriesInSeriesOrder)
{
    EXPECT_EQ(MakeNumberSeriesText({{"b", 3}, {"A", 12}, {"B", 7}, {"a", 2}, {"C", 1}}),
              "Senaste använda verifikation i serier: A12, B7, C1");
    EXPECT_EQ(MakeNumberSeriesText({}), "Senaste använda verifikation i serier: ");
}

TEST(ShortenPath, KeepsWhatFitsAndShortensFromTheFront)
{
    const auto chars = [](const std::string& text) { return static_cast<int>(text.size()); };
    EXPECT_EQ(ShortenPathToWidth("/a/b.se", 20, chars), "/a/b.se");
    EXPECT_EQ(ShortenPathToWidth("/home/anna/bokforing/2025/export.se", 26, chars), "/home/.../2025/export.se");
    EXPECT_EQ(ShortenPathToWidth("/home/anna/bokforing/2025/export.se", 5, chars), ".../2025/export.se");
    EXPECT_EQ(ShortenPathToWidth("", 5, chars), "");
}

namespace
{
class CLockedClosing : public IChangeLock
{
public:
    bool IsLocked() const override { return true; }
    bool WasUnlocked(bool) const override { return false; }
    bool ConfirmUnlockForChange(bool) override { return ++asked, unlock; }
    int asked = 0;
    bool unlock = false;
};
} // namespace

// A locked closing asks before a real edit only, and a refusal shows the
// stored value again.
TEST_F(BasicDataPageTest, ALockedClosingAsksOnlyForRealEdits)
{
    CLockedClosing lock;
    CTamrellBaseDialog::SetChangeLock(&lock);
    struct SReset
    {
        ~SReset() { CTamrellBaseDialog::SetChangeLock(nullptr); }
    } reset;
    CForetagsUppgDlg* page = MakePage();
    page->EditDone(2654);
    EXPECT_EQ(lock.asked, 0);
    Type(page, 2654, "Annat AB");
    EXPECT_EQ(lock.asked, 1);
    EXPECT_EQ(record.m_companyName, "Tamrell Test AB");
    EXPECT_EQ(Text(page, 2654), "Tamrell Test AB");
    lock.unlock = true;
    Type(page, 2654, "Annat AB");
    EXPECT_EQ(record.m_companyName, "Annat AB");
}
