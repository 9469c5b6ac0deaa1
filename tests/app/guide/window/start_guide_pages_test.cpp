#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/guide/start_guide_pages.h"
#include "closing/company_file.h"
#include "online/service_login.h"
#include "online/template_version_check.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/date_combo.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/modal_container_dlg.h"
#include "util/file/message_box.h"

namespace {

class CBoxes : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    int answer = 1;
};

class StartGuidePagesTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 640));
    }
    void TearDown() override
    {
        frame->Destroy();
        windowtest::ProcessEvents();
        CTempFolderTest::TearDown();
    }
    template <class Page>
    Page* Show(Page* page)
    {
        EXPECT_TRUE(page->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        windowtest::ProcessEvents();
        return page;
    }
    void Company(const std::string& key, const std::string& name, int form)
    {
        std::filesystem::create_directories(Path("data/" + key));
        ASSERT_TRUE(WriteCompanyFile(Path("data/" + key + "/"), name, form));
    }
    // The basic-data page of a limited company under K2 for smaller
    // companies, proposing the fiscal year `year`; not shown yet.
    static CStartGuide1* NewBasicDataPage(int year)
    {
        basic_data::CChoices choices;
        choices.companyForm = 1;
        choices.regime = basic_data::kRegimeK2Small;
        auto* page = new CStartGuide1(choices);
        page->name = std::to_string(year);
        page->proposalYear = year;
        page->orgNo = "556000-0001";
        return page;
    }
    wxFrame* frame = nullptr;
    CBoxes boxes;
    CScopedMessagePresenter presenter{&boxes};
};

} // namespace

TEST_F(StartGuidePagesTest, CompanyPageListsTheDataFolder)
{
    Company("556000-0001", "Alfa AB", 1);
    Company("556000-0002", "Beta AB", 0);
    auto* page = Show(new CStartGuideBolag(Path("data/")));
    ASSERT_EQ(page->GetList()->GetCount(), 2u);
    EXPECT_EQ(page->GetList()->GetString(0).utf8_string(), "Alfa AB\t556000-0001");
    EXPECT_EQ(page->GetList()->GetSelection(), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_page_203_company").empty());
    page->GetList()->SetSelection(1);
    page->OnNext();
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(page->companyKey, "556000-0002");
    EXPECT_EQ(page->companyForm, 0);
    EXPECT_EQ(page->companyFolder, Path("data/556000-0002/"));

    // A new company's key becomes a folder name: digits and '-' only.
    page->SetNewCompany(true);
    static_cast<wxTextCtrl*>(page->FindWindow(1264))->ChangeValue("../x");
    page->OnNext();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("siffror"), std::string::npos);
}

// The company chosen in the open dialog ("<folder>\t<name>") is selected;
// one that is not in the data folder leaves the list without a selection.
TEST_F(StartGuidePagesTest, CompanyPagePreselectsTheOpenDialogsCompany)
{
    Company("556000-0001", "Alfa AB", 1);
    Company("556000-0002", "Beta AB", 1);
    const std::pair<const char*, int> cases[] = {
        {"556000-0002\tBeta AB", 1}, {"556000-0001\tAlfa AB", 0}, {"559999-9999\tOkänt AB", wxNOT_FOUND}};
    for (const auto& [preset, selection] : cases)
    {
        auto* page = new CStartGuideBolag(Path("data/"));
        page->preselectedCompany = preset;
        Show(page);
        EXPECT_EQ(page->GetList()->GetSelection(), selection) << preset;
        EXPECT_TRUE(page->preselectedCompany.empty());
        frame->SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
    }
}

TEST_F(StartGuidePagesTest, CompanyPageWithoutCompaniesOffersOnlyANewOne)
{
    std::filesystem::create_directories(Path("data"));
    auto* page = Show(new CStartGuideBolag(Path("data/")));
    EXPECT_TRUE(static_cast<wxRadioButton*>(page->FindWindow(CStartGuideBolag::kNewCompany))->GetValue());
    EXPECT_FALSE(page->FindWindow(CStartGuideBolag::kExistingCompany)->IsEnabled());
}

TEST_F(StartGuidePagesTest, BasicDataPageProposesTheYears)
{
    auto* page = NewBasicDataPage(2024);
    Show(page);
    EXPECT_EQ(page->GetPeriodStartText(), "2024-01-01");
    EXPECT_EQ(page->GetFiscalYearEndText(), "2024-12-31");
    EXPECT_EQ(page->GetPreviousStartText(0), "2023-01-01");
    EXPECT_EQ(page->GetPreviousEndText(2), "2021-12-31");

    page->SetStartText("2023-03-01");
    EXPECT_EQ(page->GetFiscalYearEndText(), "2024-02-29");
    EXPECT_EQ(page->GetPreviousEndText(0), "2023-02-28");

    // No submission chosen for an aktiebolag under K2: neither button shows
    // as chosen, and Next says so.
    auto radio = [&](int id) { return static_cast<wxRadioButton*>(page->FindWindow(id)); };
    EXPECT_EQ(page->GetChoices().digital, basic_data::kNotChosen);
    EXPECT_TRUE(radio(2939)->IsShown());
    EXPECT_FALSE(radio(2939)->GetValue());
    EXPECT_FALSE(radio(8191)->GetValue());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_page_121_no_submission").empty());
    page->OnNext();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("Val av inlämning"), std::string::npos);

    // Without the submission service digital filing is refused with the
    // company page's warning, and the choice stays on paper.
    EXPECT_FALSE(page->ChooseButton(2939));
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], "Digital inlämning kan inte väljas: tjänsten för digital inlämning finns inte tillgänglig.");
    EXPECT_NE(page->GetChoices().digital, basic_data::kDigital);

    std::vector<int> checked;
    page->templateAccepted = [&](int regime, bool) { checked.push_back(regime); return true; };
    EXPECT_TRUE(page->ChooseButton(2939));
    EXPECT_TRUE(radio(2939)->GetValue());
    EXPECT_TRUE(page->ChooseButton(8155));
    EXPECT_EQ(checked, (std::vector<int>{2, 3}));
    EXPECT_FALSE(page->ChooseButton(basic_data::kInterimReport));
    EXPECT_FALSE(page->FindWindow(9610)->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_page_121_basic_data").empty());
    // Paper: the group shows the one chosen.
    EXPECT_TRUE(page->ChooseButton(8191));
    EXPECT_TRUE(radio(8191)->GetValue());
    EXPECT_FALSE(radio(2939)->GetValue());
}

// The fiscal year's start and end drop down a month calendar with the
// holidays in red; a day picked for the start proposes the end and the
// earlier years from it.
TEST_F(StartGuidePagesTest, TheYearStartIsPickedFromTheDropDownCalendar)
{
    auto* page = NewBasicDataPage(2024);
    Show(page);
    ASSERT_NE(dynamic_cast<CPDateCombo*>(page->FindWindow(1968)), nullptr);
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
    ASSERT_NE(combo, nullptr) << "the year start is a plain combo box without a calendar";
    combo->Popup();
    windowtest::ProcessEvents();
    ASSERT_TRUE(combo->IsPopupShown());
    CPDateControlData& calendar = combo->GetCalendarData();
    EXPECT_EQ(calendar.GetShownMonth(), 1);
    // Epiphany is red.
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2024, 1, 6)), 0x0000FFu);

    // The next-month button, then 1 February.
    auto* month = DropDownCalendarOf(*combo);
    ASSERT_NE(month, nullptr);
    ClickCalendar(month, month->GetNextButtonRect());
    windowtest::ProcessEvents();
    ASSERT_EQ(calendar.GetShownMonth(), 2);
    ClickCalendarDay(month, CPDate(2024, 2, 1));
    windowtest::ProcessEvents();
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ(page->GetPeriodStartText(), "2024-02-01");
    EXPECT_EQ(page->GetFiscalYearEndText(), "2025-01-31");
    EXPECT_EQ(page->GetPreviousStartText(0), "2023-02-01");
    EXPECT_EQ(page->GetPreviousEndText(0), "2024-01-31");
}

// Each year box lists the proposed years above its calendar: a click on one
// takes it as a picked day, and the calendar stays beside the list.
TEST_F(StartGuidePagesTest, TheProposedYearsAreListedAboveTheCalendar)
{
    auto* page = NewBasicDataPage(2024);
    page->startMonthDay = "07-01";
    page->endMonthDay = "06-30";
    page->presetStart = "2023-07-01";
    page->presetEnd = "2024-06-30";
    Show(page);
    auto* start = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
    auto* end = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
    ASSERT_NE(start, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(start->GetProposals(),
              (std::vector<std::string>{"2022-07-01", "2023-07-01", "2024-07-01", "2025-07-01"}));
    EXPECT_EQ(end->GetProposals(),
              (std::vector<std::string>{"2023-06-30", "2024-06-30", "2025-06-30", "2026-06-30"}));

    // The end's drop-down marks the end shown and holds the calendar too.
    ASSERT_TRUE(OpenDropDownCalendar(*end));
    wxListBox* list = ProposalListOf(*end);
    ASSERT_TRUE(list->IsShown());
    ASSERT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetStringSelection().utf8_string(), page->GetFiscalYearEndText());
    ASSERT_TRUE(DropDownCalendarOf(*end)->IsShown());
    EXPECT_GE(DropDownCalendarOf(*end)->GetPosition().y, list->GetRect().GetBottom());
    EXPECT_EQ(end->GetCalendarData().GetShownMonth(), 6);
    EXPECT_FALSE(windowtest::SaveScreenshot(end->GetPopupWindow(), "guide_page_121_year_end_drop_down").empty());
    end->Dismiss();
    windowtest::ProcessEvents();

    // With the mouse: the start's drop button, then a proposed start in the
    // list; it proposes the end and the earlier years.
    wxUIActionSimulator mouse;
    const auto clickAt = [&mouse](const wxPoint& screen) {
        mouse.MouseMove(screen);
        windowtest::ProcessEvents();
        mouse.MouseClick();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    };
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const wxRect box = start->GetScreenRect();
    clickAt(wxPoint(box.GetRight() - 6, box.y + box.height / 2));
    ASSERT_TRUE(start->IsPopupShown());
    wxListBox* starts = ProposalListOf(*start);
    const int index = starts->FindString("2024-07-01");
    ASSERT_NE(index, wxNOT_FOUND);
    int rowY = -1;
    for (int y = 0; y < starts->GetClientSize().y && rowY < 0; ++y)
        rowY = starts->HitTest(wxPoint(10, y)) == index ? y + 4 : -1;
    ASSERT_GE(rowY, 0);
    clickAt(starts->ClientToScreen(wxPoint(20, rowY)));
    EXPECT_FALSE(start->IsPopupShown());
    EXPECT_EQ(page->GetPeriodStartText(), "2024-07-01");
    EXPECT_EQ(page->GetFiscalYearEndText(), "2025-06-30");
    EXPECT_EQ(page->GetPreviousStartText(0), "2023-07-01");
    EXPECT_EQ(page->GetPreviousEndText(0), "2024-06-30");

    // A box without proposals shows the calendar alone.
    end->SetProposals({});
    EXPECT_FALSE(ProposalListOf(*end)->IsShown());
    EXPECT_EQ(DropDownCalendarOf(*end)->GetPosition().y, 0);
}

// "Digitalt" for a fiscal year ending before the first year digital filing
// takes says so as it is chosen; a later year is chosen without a word.
TEST_F(StartGuidePagesTest, DigitalFilingOfAnEarlyYearIsToldWhenChosen)
{
    for (const auto& [start, tells] : {std::pair{"2020-07-01", true}, std::pair{"2021-01-01", false}})
    {
        auto* page = NewBasicDataPage(2021);
        page->templateAccepted = [](int, bool) { return true; };
        Show(page);
        page->SetStartText(start);
        boxes.texts.clear();
        EXPECT_TRUE(page->ChooseButton(2939));
        EXPECT_EQ(page->GetChoices().digital, basic_data::kDigital);
        bool told = false;
        for (const std::string& text : boxes.texts)
            told = told || text.find("Denna version stödjer inte slutdatum äldre än 2021-12-31.") != std::string::npos;
        EXPECT_EQ(told, tells) << start << " ends " << page->GetFiscalYearEndText();
        frame->SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
    }
}

// "Digitalt" clicked with the mouse while the online services are not set
// up: a year that digital filing does not take gives the one message about
// the year (the services' note would only stand in front of it); a later
// year gives the one message about the services.
TEST_F(StartGuidePagesTest, ClickingDigitalGivesOneMessage)
{
    const std::string year = "Denna version stödjer inte slutdatum äldre än 2021-12-31.";
    const std::string services = ServicesNotSetUpText();
    for (const auto& [start, told] : {std::pair{"2020-07-01", year}, std::pair{"2024-01-01", services}})
    {
        SCOPED_TRACE(start);
        auto* page = NewBasicDataPage(2024);
        page->templateAccepted = [](int regime, bool tellNotSetUp) {
            return DigitalFilingMayBeChosen(regime == 3 ? 33 : 21, tellNotSetUp);
        };
        Show(page);
        page->SetStartText(start);
        boxes.texts.clear();
        auto* digital = dynamic_cast<wxRadioButton*>(page->FindWindow(2939));
        ASSERT_NE(digital, nullptr);
        frame->Raise();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        wxUIActionSimulator mouse;
        const wxRect box = digital->GetScreenRect();
        mouse.MouseMove(wxPoint(box.x + 8, box.y + box.height / 2));
        windowtest::ProcessEvents();
        mouse.MouseClick();
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        EXPECT_EQ(page->GetChoices().digital, basic_data::kDigital);
        ASSERT_EQ(boxes.texts.size(), 1u) << "one click, one message";
        EXPECT_NE(boxes.texts[0].find(told), std::string::npos) << boxes.texts[0];
        frame->SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
    }
}

// After "Digitalt" was chosen for a year digital filing takes, the user
// moves the year back, through the start list or by typing the end and
// leaving the box: the notice comes as the year changes, once for each end.
TEST_F(StartGuidePagesTest, AYearMovedBeforeDigitalFilingUnderDigitalIsTold)
{
    const char* told = "Denna version stödjer inte slutdatum äldre än 2021-12-31.";
    const auto count = [&] {
        return std::count_if(boxes.texts.begin(), boxes.texts.end(),
                             [&](const std::string& text) { return text.find(told) != std::string::npos; });
    };
    enum class ERoad { StartList, TypedEnd };
    for (const ERoad road : {ERoad::StartList, ERoad::TypedEnd})
    {
        SCOPED_TRACE(road == ERoad::StartList ? "start list" : "typed end");
        auto* page = NewBasicDataPage(2024);
        page->templateAccepted = [](int, bool) { return true; };
        Show(page);
        page->SetStartText("2024-01-01");
        boxes.texts.clear();
        ASSERT_TRUE(page->ChooseButton(2939));
        ASSERT_EQ(page->GetChoices().digital, basic_data::kDigital);
        EXPECT_EQ(count(), 0);

        auto* start = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
        auto* end = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
        ASSERT_NE(start, nullptr);
        ASSERT_NE(end, nullptr);
        const auto changeYear = [&] {
            if (road == ERoad::StartList)
            {
                start->SetValue("2017-01-01");
                wxCommandEvent chosen(wxEVT_COMBOBOX, 1959);
                chosen.SetEventObject(start);
                start->ProcessWindowEvent(chosen);
            }
            else
            {
                end->SetValue("2017-12-31");
                wxFocusEvent left(wxEVT_KILL_FOCUS, 1968);
                left.SetEventObject(end);
                end->ProcessWindowEvent(left);
            }
            windowtest::ProcessEvents();
        };
        changeYear();
        EXPECT_EQ(page->GetFiscalYearEndText(), "2017-12-31");
        EXPECT_EQ(count(), 1);
        // The same year again tells nothing new.
        changeYear();
        EXPECT_EQ(count(), 1);
        frame->SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
    }
}

// On paper the year moves without a word.
TEST_F(StartGuidePagesTest, AYearMovedBackOnPaperIsNotTold)
{
    basic_data::CChoices choices;
    choices.companyForm = 1;
    choices.regime = basic_data::kRegimeK2Small;
    auto* page = new CStartGuide1(choices);
    page->name = "2024";
    page->proposalYear = 2024;
    Show(page);
    ASSERT_TRUE(page->ChooseButton(8191));
    boxes.texts.clear();
    auto* start = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
    ASSERT_NE(start, nullptr);
    start->SetValue("2017-01-01");
    wxCommandEvent chosen(wxEVT_COMBOBOX, 1959);
    chosen.SetEventObject(start);
    start->ProcessWindowEvent(chosen);
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetFiscalYearEndText(), "2017-12-31");
    EXPECT_TRUE(boxes.texts.empty());
}

TEST_F(StartGuidePagesTest, CompanyFormDialogStaysWhenTheFileCannotBeWritten)
{
    WriteFile("plain", "x");
    auto* dialog = Show(new CSelectCompanyTypeDlg(1, Path("plain/"), "556000-0001", "Alfa AB"));
    dialog->OnNext();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("sparades inte"), std::string::npos);
}

TEST_F(StartGuidePagesTest, SourcePageListsEarlierClosingsNewestFirst)
{
    Company("556000-0001", "Alfa AB", 1);
    WriteFile("data/556000-0001/2023/bin/BlkData.bin", "x");
    WriteFile("data/556000-0001/2024/bin/BlkData.bin", "x");
    auto* page = Show(new CStartGuide0(Path("data/556000-0001/")));
    auto* list = static_cast<wxListBox*>(page->FindWindow(1965));
    ASSERT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(list->GetString(0).utf8_string(), "2024");
    page->OnNext();
    ASSERT_EQ(boxes.texts.size(), 1u);
    list->SetSelection(0);
    page->OnNext();
    EXPECT_EQ(page->path, Path("data/556000-0001/2024/"));
}

// The pages without checks of their own: captions and buttons.
TEST_F(StartGuidePagesTest, PagesWithoutChecksShowTheirCaptionsAndEndAtNext)
{
    struct Case
    {
        std::function<CStartGuidePage*()> make;
        const char* caption;
        const char* next;
        bool previous;
        int button2659; // 0: none
        const char* button2659Label;
    };
    const Case cases[] = {
        {[] { return new CStartGuide2(); }, "Nytt Tamrell - steg 2: Kontoplan enligt bokföringen", "&Nästa >>",
         true, 0, ""},
        {[] { return new CStartGuideBPL(123); }, "Nytt Tamrell - steg 3: Ange baskontoplan", "&Nästa >>", true, 0,
         ""},
        {[] { return new CStartGuideBPL(124); }, "Nytt Tamrell - Ange baskontoplan", "&Nästa >>", true, 0, ""},
        {[] { return new CStartGuideKnapp(126); }, "Nytt Tamrell - steg 4: Kontrollera kontoplan", "&Nästa >>",
         true, 2659, "&Kontoplan ..."},
        {[] { return new CStartGuideKnapp(127); }, "Nytt Tamrell - steg 5: Kopplingstabell", "&Slutför", true,
         2659, "&Kopplingstabell ..."},
        {[] { return new CStartGuideKnapp(128); }, "Nytt Tamrell - steg 6: Slutför", "&Slutför", true, 0, ""},
    };
    for (const Case& c : cases)
    {
        auto* holder = new wxPanel(frame);
        CStartGuidePage* page = c.make();
        ASSERT_TRUE(page->Create(holder)) << c.caption;
        windowtest::ProcessEvents();
        EXPECT_EQ(page->GetLabel().utf8_string(), c.caption);
        auto* next = dynamic_cast<wxButton*>(page->FindWindow(CStartGuidePage::kNext));
        ASSERT_NE(next, nullptr) << c.caption;
        EXPECT_EQ(next->GetLabel().utf8_string(), c.next) << c.caption;
        EXPECT_EQ(page->FindWindow(CStartGuidePage::kPrevious) != nullptr, c.previous) << c.caption;
        wxWindow* extra = page->FindWindow(2659);
        EXPECT_EQ(extra != nullptr, c.button2659 != 0) << c.caption;
        if (extra)
        {
            EXPECT_EQ(extra->GetLabel().utf8_string(), c.button2659Label) << c.caption;
        }
        holder->Destroy();
    }
}

// The guide's "Räk. år" calendar in the guide's own modal window, worked
// with the keys: Escape closes only the calendar, not the guide, the arrows
// move the drawn focus and Enter writes the day.
TEST_F(StartGuidePagesTest, TheYearStartsCalendarTakesEscapeAndTheArrowKeysInTheGuidesWindow)
{
    frame->Show();
    windowtest::ProcessEvents();
    CStartGuide1* page = NewBasicDataPage(2024);
    CStartGuide1* made = nullptr;
    const std::unique_ptr<CModalContainerDlg> owned = CreatePageInModalContainer(frame, [page] { return page; }, made);
    ASSERT_NE(owned, nullptr);
    CModalContainerDlg& container = *owned;
    bool driven = false;
    container.CallAfter([&] {
        // The guide's window shown and its page filled, as the user meets it.
        EXPECT_TRUE(windowtest::WaitFor([&] { return container.IsShownOnScreen(); }));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
        EXPECT_NE(combo, nullptr);
        if (combo)
            ExpectCalendarKeysAsTheUserPressesThem(*combo, CPDate(2024, 3, 4),
                                                   [&] { return container.IsModal() && container.IsShown(); });
        driven = true;
        if (container.IsModal())
            container.EndModal(wxID_CANCEL);
    });
    container.ShowModal();
    EXPECT_TRUE(driven);
    EXPECT_EQ(page->GetPeriodStartText(), "2024-03-12");
}

// In the guide's own modal window the fiscal year's calendar, opened by a
// click on its arrow with the proposed years listed above it, takes the keys
// as every date calendar does: Escape closes it alone, the arrows move its
// day, Enter picks; Tab closes it and moves to the next field, Shift+Tab to
// the one before. These tests run under a window manager, which keeps the
// keyboard focus on the guide's window while the calendar is open.
TEST_F(StartGuidePagesTest, TheYearStartsCalendarTakesTheKeysInTheGuidesWindow)
{
    CStartGuide1* page = nullptr;
    const auto drive = [&] {
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        auto* start = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
        ASSERT_NE(start, nullptr);
        wxWindow* guide = wxGetTopLevelParent(page);
        ExpectCalendarKeysAsTheUserPressesThem(
            *start, CPDate(2024, 3, 5), [&] { return guide->IsShown(); }, ClickDropDownArrow);

        const auto focusIn = [](wxWindow* window) {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == window || window->IsDescendant(focus));
        };
        for (const bool shift : {false, true})
        {
            SCOPED_TRACE(shift ? "Shift+Tab" : "Tab");
            start->SetFocus();
            windowtest::ProcessEvents();
            ASSERT_TRUE(ClickDropDownArrow(*start));
            wxUIActionSimulator keyboard;
            keyboard.Char(WXK_TAB, shift ? wxMOD_SHIFT : wxMOD_NONE);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            EXPECT_FALSE(start->IsPopupShown());
            EXPECT_TRUE(focusIn(page->FindWindow(shift ? 1697 : 1968))) << "the focus is not on the field beside";
        }
    };
    wxTheApp->CallAfter([&] {
        drive();
        if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(page)); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    CBaseDialog::RunModal(frame, [&] {
        // As the guide opens it: the proposed years listed above the calendar.
        page = NewBasicDataPage(2024);
        page->presetStart = "2024-01-01";
        page->presetEnd = "2024-12-31";
        page->startMonthDay = "01-01";
        page->endMonthDay = "12-31";
        return page;
    });
}

// The user names the closing and tabs on through the year, as the keyboard
// walks the page: from the name the next stop is the year's start, then
// its end. The help text beside "Årsredovisning på engelska", whose link
// the keyboard reaches too, stands after that check box in the order, not
// where the page started it before its sizers placed it. A broken year
// typed into the end survives the focus passing the start unchanged; only
// a changed start proposes a new end.
TEST_F(StartGuidePagesTest, TabWalksTheFieldsAndKeepsATypedYearEnd)
{
    CStartGuide1* page = nullptr;
    const auto focusIn = [](wxWindow* window) {
        wxWindow* focus = wxWindow::FindFocus();
        return window && focus && (focus == window || window->IsDescendant(focus));
    };
    const auto focusName = [] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus ? wxString(focus->GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(focus->GetId()) +
                           " " + focus->GetLabel().utf8_string()
                     : std::string("nothing");
    };
    const auto drive = [&] {
        wxWindow* guide = wxGetTopLevelParent(page);
        ASSERT_TRUE(windowtest::WaitFor([&] { return guide->IsShownOnScreen(); }));
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        auto* start = dynamic_cast<CPDateCombo*>(page->FindWindow(1959));
        auto* end = dynamic_cast<CPDateCombo*>(page->FindWindow(1968));
        ASSERT_TRUE(start && end);
        wxUIActionSimulator keyboard;
        const auto tab = [&](bool shift = false) {
            keyboard.Char(WXK_TAB, shift ? wxMOD_SHIFT : wxMOD_NONE);
            windowtest::ProcessEvents(std::chrono::milliseconds(150));
        };
        const wxWindowList& order = page->GetChildren();
        EXPECT_GT(order.IndexOf(page->FindWindow(9578)), order.IndexOf(page->FindWindow(9610)))
            << "the English report's help text comes before its check box";
        EXPECT_GT(order.IndexOf(page->FindWindow(9578)), order.IndexOf(end));
        page->FindWindow(1697)->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        tab();
        EXPECT_TRUE(focusIn(start)) << "after the name: " << focusName();
        tab();
        EXPECT_TRUE(focusIn(end)) << "after the start: " << focusName();

        end->SetValue("2017-06-30");
        end->GetTextCtrl()->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        const std::string startBefore = start->GetValue().utf8_string();
        tab(true); // back onto the start, unchanged
        tab(true); // and on to the name
        tab();
        tab();
        EXPECT_EQ(start->GetValue().utf8_string(), startBefore);
        EXPECT_EQ(end->GetValue().utf8_string(), "2017-06-30") << "the typed end was proposed over";
    };
    wxTheApp->CallAfter([&] {
        drive();
        if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(page)); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    CBaseDialog::RunModal(frame, [&] {
        page = NewBasicDataPage(2017);
        page->presetStart = "2017-01-01";
        page->presetEnd = "2017-12-31";
        return page;
    });
}
