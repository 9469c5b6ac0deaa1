/*
 * Exercises the annual report data page against a closing, a company record and a parts object
 * that ties board, report fields and client manager together. Typed values reach the record or
 * closing through EditDone, while the regime, the extra fields and the report fields are checked
 * after CommitEdit, which stands for leaving the page. Fetching reads a parameter file from the
 * data folder and replaces the address and the board. Dialogs, the client manager and the marking
 * service are replaced by small fakes, and those installed process-wide are taken out again at the
 * end of their test.
 */
#include "company/view/foretags_uppg_ar_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "closing/settings/app_settings.h"
#include "company/client_manager.h"
#include "company/company_parts.h"
#include "company/foretags_uppg_ar.h"
#include "tests/company/view/company_view_fixture.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "ui/ctrl/date_combo.h"
#include "ui/grid/grid_window.h"
#include "ui/grid/picture_ctrl.h"
#include "util/file/message_box.h"

namespace
{
class ArDataPageTest : public CCompanyViewTest
{
protected:
    void SetUp() override
    {
        CCompanyViewTest::SetUp();
        closing.m_framework = 2;
        closing.m_periodEnd[0].SetDate(2025, 12, 31);
        // The page reads the company record through this pointer, so it is set before a test calls
        // MakePage.
        parts.companyRecord = &record;
        record.m_streetAddress = "Storgatan 1";
        record.m_town = "Lund";
        // Head counts are kept as text with a decimal comma; 3 and 4,5 give the sum 7,5 that the
        // page shows.
        record.m_womenNow = "3";
        record.m_menNow = "4,5";
        // wxWidgets registers only the BMP handler by itself, and its handler list lasts for the
        // whole process. The lookup keeps later tests from adding a second PNG handler.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }
    // Closing and record must be filled in before this call where a test depends on what the page
    // shows when it opens. The frame owns the page afterwards.
    CForetagsUppgARDlg* MakePage()
    {
        auto* page = new CForetagsUppgARDlg(closing, parts);
        EXPECT_TRUE(page->Create(frame));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizer(sizer);
        ShowFrame();
        return page;
    }
    // ChangeValue sets the text without sending an event, so EditDone has to be called to make the
    // page take the value, as when the user leaves the field.
    void Type(CForetagsUppgARDlg* page, int id, const std::string& text)
    {
        DateOrTextEntry(page->FindWindow(id))->ChangeValue(wxString::FromUTF8(text));
        page->EditDone(id);
    }
    std::string Text(CForetagsUppgARDlg* page, int id)
    {
        return DateOrTextEntry(page->FindWindow(id))->GetValue().utf8_string();
    }
    // Writes a real PNG of one colour, 40 by 20 pixels, so that loading it goes through the
    // ordinary image reader.
    std::string MakePicture(const std::string& name)
    {
        wxImage image(40, 20);
        image.SetRGB(wxRect(0, 0, 40, 20), 20, 90, 160);
        const std::string path = Path(name);
        EXPECT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG));
        return path;
    }

    CCompanyParts parts;
};

// Returned as a unique_ptr because the board list takes over the person when it is added.
std::unique_ptr<CStyrelseKontakt> Member(const char* first, const char* last, int arRole)
{
    auto person = std::make_unique<CStyrelseKontakt>();
    person->SetFirstName(first);
    person->SetLastName(last);
    person->SetArRoll(arRole);
    return person;
}
} // namespace

TEST_F(ArDataPageTest, FieldsSumsAndTheMeetingDate)
{
    parts.board.Add(Member("Anna", "Berg", 1), false);
    parts.board.Add(Member("Per", "Ek", 2), false);
    parts.board.GetAt(1)->SetEmail("per@example.se");
    parts.board.GetAt(1)->SetRoll(kRollManagingDirector, 1);
    CForetagsUppgARDlg* page = MakePage();
    EXPECT_EQ(Text(page, 2852), "Storgatan 1");
    // 3 women and 4,5 men give 7,5. Changing the men to 5 gives 8, shown without decimals, and the
    // sum follows at once without CommitEdit.
    EXPECT_EQ(Text(page, 8070), "7,5");
    Type(page, 8067, "5");
    EXPECT_EQ(record.m_menNow, "5");
    EXPECT_EQ(Text(page, 8070), "8");
    Type(page, 2855, "info@tamrell.se");
    EXPECT_EQ(record.m_email, "info@tamrell.se");

    // A meeting date on the period end is emptied with its message.
    Type(page, 8171, "2025-12-31");
    // SetUp ends the period on 2025-12-31, the very day typed here, so the closing is left without
    // a meeting date. The later day in May 2026 is accepted.
    EXPECT_TRUE(presenter.Saw("räkenskapsårets slut"));
    EXPECT_FALSE(closing.m_meetingDate.HasValue());
    Type(page, 8171, "2026-05-20");
    EXPECT_EQ(closing.m_meetingDate.ToText(2, '-'), "2026-05-20");

    // K2: no company size to choose, the multi-year lists are shown.
    EXPECT_FALSE(page->FindWindow(9606)->IsEnabled());
    EXPECT_TRUE(page->FindWindow(2072)->IsShown());
    auto* units = static_cast<wxChoice*>(page->FindWindow(2070));
    EXPECT_EQ(units->GetCount(), 6u); // kr SEK kkr Tkr Euro H Euro

    std::string name;
    page->GetBoardGrid()->GetData()->GetCellText(name, 1, 0);
    // The name cell ends with a space after the last name, and the comparison includes it.
    EXPECT_EQ(name, "Per Ek ");
    // The board grid's e-mail and report-role columns.
    page->GetBoardGrid()->GetData()->GetCellText(name, 1, 1);
    EXPECT_EQ(name, "per@example.se");
    page->GetBoardGrid()->GetData()->GetCellText(name, 1, 2);
    // The managing director marker comes first and the report role, 2, follows after a comma. The
    // person with role 1 has no marker and shows the role alone.
    EXPECT_EQ(name, "VD, Styrelseledamot");
    page->GetBoardGrid()->GetData()->GetCellText(name, 0, 2);
    EXPECT_EQ(name, "Styrelseordförande");
    windowtest::SaveScreenshot(frame, "company_annual_report_data_page");

    // The report fields are read after the page has been committed; the sum arrives there as the
    // same text the page shows.
    page->CommitEdit();
    int found = 0;
    EXPECT_EQ(parts.FieldMan().GetFieldValue("E-post", found), "info@tamrell.se");
    EXPECT_EQ(parts.FieldMan().GetFieldValue("Antal anst", found), "8");
}

// The meeting date drops down a month calendar with the holidays in red; a
// picked day is the closing's meeting date.
TEST_F(ArDataPageTest, TheMeetingDateIsPickedFromTheDropDownCalendar)
{
    // Set before the page is made, so that the calendar opens on May 2026 with the 20th selected.
    closing.m_meetingDate.SetDate(2026, 5, 20);
    CForetagsUppgARDlg* page = MakePage();
    auto* combo = dynamic_cast<CPDateCombo*>(page->FindWindow(8171));
    ASSERT_NE(combo, nullptr) << "the meeting date is a plain edit without a calendar";
    ASSERT_TRUE(OpenDropDownCalendar(*combo));
    CPDateControlData& calendar = combo->GetCalendarData();
    EXPECT_EQ(calendar.GetShownMonth(), 5);
    // Has to stop the test on an empty selection, since calling front() on it would be undefined.
    ASSERT_FALSE(calendar.IsSelectionEmpty());
    EXPECT_EQ(calendar.GetSelection().front(), CPDate(2026, 5, 20));
    // May Day and Ascension Day are red, the Wednesday before is not.
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2026, 5, 1)), 0x0000FFu);
    // Red sits in the lowest byte of these colour values, so 0x0000FF is red and not blue.
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2026, 5, 14)), 0x0000FFu);
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2026, 5, 13)), 0x000000u);
    // Picking a day must do the whole job of typing one: both the text in the field and the date
    // in the closing change.
    EXPECT_TRUE(PickDropDownDay(*combo, CPDate(2026, 5, 26)));
    EXPECT_EQ(Text(page, 8171), "2026-05-26");
    EXPECT_EQ(closing.m_meetingDate.ToText(2, '-'), "2026-05-26");
}

TEST_F(ArDataPageTest, BoardCommandsAddChangeAndRemove)
{
    CForetagsUppgARDlg* page = MakePage();
    // Stands in for the person dialog: it fills in the person it is handed and returns OK, upon
    // which the page adds that person to the board.
    page->SetBoardEditRunner([](CStyrelseKontakt& person) {
        person.SetFirstName("Karin");
        person.SetLastName("Lund");
        person.SetArRoll(1);
        return static_cast<int>(wxID_OK);
    });
    page->NewMember();
    ASSERT_EQ(parts.board.GetCount(), 1);
    EXPECT_EQ(parts.board.GetAt(0)->GetFullName(), "Karin Lund");

    // A cancelled new member is not added.
    page->SetBoardEditRunner([](CStyrelseKontakt&) { return static_cast<int>(wxID_CANCEL); });
    page->NewMember();
    EXPECT_EQ(parts.board.GetCount(), 1);

    // Removing works on the grid's current row, so the cursor is placed on the new member first.
    page->GetBoardGrid()->SetCurCell(0, 0, 0);
    presenter.answers = {2};
    page->RemoveMember();
    EXPECT_TRUE(presenter.Saw("Vill du ta bort kontakten 'Karin Lund'?"));
    EXPECT_EQ(parts.board.GetCount(), 1);
    presenter.answers = {1};
    page->RemoveMember();
    EXPECT_EQ(parts.board.GetCount(), 0);
    // Emptied so that the next check sees only what ChangeMember shows. The board is empty by now,
    // so there is no member to change and the page asks for one to be marked.
    presenter.texts.clear();
    page->ChangeMember();
    EXPECT_TRUE(presenter.Saw("Markera först en styrelsekontakt i fältet nedanför."));

    // With documents sent for signing every command asks first.
    closing.m_signingSubmissions[0].SetSent("REQ-1", "ABC", "2025-03-01 14.05.09");
    presenter.answers = {2};
    // Counts how often the edit dialog would have opened. The signing question comes before it, so
    // declining leaves the count at zero.
    int runs = 0;
    page->SetBoardEditRunner([&](CStyrelseKontakt&) { return ++runs, static_cast<int>(wxID_OK); });
    page->NewMember();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(presenter.Saw("redan skickade dokument för signering"));
}

TEST_F(ArDataPageTest, FetchWithoutTheClientManagerChangesNothing)
{
    // Outside stand-alone mode the fetch button is shown. No client manager is set in parts here,
    // so pressing on can only lead to a message.
    closing.Environment().standAlone = false;
    record.m_clientName = "Larnex Gelvik";
    CForetagsUppgARDlg* page = MakePage();
    EXPECT_TRUE(page->FindWindow(CForetagsUppgARDlg::kCmdFetch)->IsShown());
    page->Fetch();
    EXPECT_TRUE(presenter.Saw("Gick ej att uppdatera från Larnex Gelvik"));
    EXPECT_EQ(record.m_streetAddress, "Storgatan 1");
    // With a client version in the record the second attempt is turned down with the version
    // message instead of the general one.
    record.m_clientVersion = "5.10";
    presenter.texts.clear();
    page->Fetch();
    EXPECT_TRUE(presenter.Saw("fungerar inte tillsammans med version 5.1"));
}

namespace
{
// The client-manager program as the page asks it: it leaves its parameter
// file in the folder it is asked to and answers with the file's start key.
class CFolderLink : public IClientManagerLink
{
public:
    // Notes the request and answers with 1001, the same value as StartParam in the parameter file.
    // The file itself is written by the test just before each click.
    bool Fetch(const CClientManagerRequest& request, std::string& answer) override
    {
        asked = request.customerNumber;
        folder = request.dataFolder;
        answer = "1001";
        return true;
    }
    std::string asked;
    std::string folder;
};

// Four people with different cases: Anna's role is chosen by the caller, Bo has no personal
// number, Cia's number is on the old board, and Dan is new. The street differs from the one in the
// fixture, so a fetch shows in the record.
std::string BoardIni(const char* annaRole)
{
    return std::string("[Klient]\r\nStartParam=1001\r\nKlientExe=/opt/gelvik/klient\r\nKundNr=1001\r\n"
                       "FtgNamn=Tamrell Test AB\r\nAdress=Nygatan 5\r\nAntalStyrelse=4\r\n"
                       "[Styrelse 1]\r\nFornamn=Anna\r\nEfternamn=Berg\r\nPersonNr=19800101-1231\r\n"
                       "Styrelseuppdrag=") +
           annaRole +
           "\r\n"
           "[Styrelse 2]\r\nFornamn=Bo\r\nEfternamn=Ek\r\nStyrelseuppdrag=Aukt. rev.\r\n"
           "[Styrelse 3]\r\nFornamn=Cia\r\nEfternamn=Lund\r\nPersonNr=19750505-4564\r\n"
           "Styrelseuppdrag=Styrelsesuppleant\r\n"
           "[Styrelse 4]\r\nFornamn=Dan\r\nEfternamn=Ny\r\nPersonNr=199009097891\r\nEPost=dan@example.se\r\n"
           "Styrelseuppdrag=Aukt. rev.\r\n";
}
} // namespace

// "Överför uppgifter från ..." reads the client-manager program's start
// data again: its board replaces the board list, and the markers the
// program sets itself stay with the same person, found by a full personal
// number only.
TEST_F(ArDataPageTest, FetchTakesTheClientManagersBoardAndKeepsTheProgramsMarkers)
{
    // Environment, client name, data folder and link are all in place before the page is made, as
    // the fetch button must be both shown and enabled once it stands there.
    closing.Environment().standAlone = false;
    record.m_clientName = "Larnex Gelvik";
    const std::string folder = Path("klient/");
    std::filesystem::create_directories(folder);
    // The settings object is shared by the whole process, so the folder is remembered here and put
    // back at the end of the test.
    const std::string oldDataFolder = CAppSettings::Get().GetDataFolder();
    CAppSettings::Get().SetDataFolder(folder);
    CFolderLink link;
    parts.clientManager = &link;

    // Builds a member of the old board with the surname "Gammal" and one marker. After the fetch
    // the surname tells replaced data from kept data, and the marker tells whether the person was
    // recognised.
    auto before = [](const char* first, const char* number, int arRole, int roll) {
        auto person = Member(first, "Gammal", arRole);
        person->SetPersonalIdNumber(number);
        person->SetRoll(roll, 1);
        return person;
    };
    parts.board.Add(before("Anna", "19800101-1231", 2, kRollReviewsDigitalReport), false);
    // No personal number: the new Bo, who has none either, is no match.
    parts.board.Add(before("Bo", "", 5, kRollPrincipalAuditor), false);
    parts.board.Add(before("Cia", "19750505-4564", 3, kRollSignsCertificate), false);

    CForetagsUppgARDlg* page = MakePage();
    auto* button = page->FindWindow(CForetagsUppgARDlg::kCmdFetch);
    ASSERT_TRUE(button->IsShown() && button->IsEnabled());
    // The file is written anew for each press because a fetch deletes it. The temporary stream
    // closes at the end of its statement, so the content is on disk before the click is processed.
    // Binary mode keeps the \r\n line ends as they are.
    const auto press = [&](const char* annaRole) {
        std::ofstream(folder + "@Param.ini", std::ios::binary) << BoardIni(annaRole);
        wxCommandEvent click(wxEVT_BUTTON, CForetagsUppgARDlg::kCmdFetch);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    };
    press("Styrelseled.");
    EXPECT_EQ(link.asked, "1001");
    EXPECT_EQ(link.folder, folder);
    EXPECT_EQ(record.m_streetAddress, "Nygatan 5");
    EXPECT_FALSE(std::filesystem::exists(folder + "@Param.ini")) << "read once";

    // Three old members and four fetched ones give four, not seven: the list is replaced. The loop
    // below indexes four entries, so a wrong count stops the test here.
    ASSERT_EQ(parts.board.GetCount(), 4);
    struct Expected
    {
        const char* name;
        int arRole;
        bool reviewer, principalAuditor, certificate;
    };
    // "Styrelseled." becomes report role 2, "Styrelsesuppleant" 3 and "Aukt. rev." 5. Anna and Cia
    // keep their markers through their numbers. Bo had the principal auditor marker and the same
    // role 5, but without a number he counts as a new person and loses it.
    const Expected rows[] = {
        {"Anna Berg", 2, true, false, false},
        {"Bo Ek", 5, false, false, false},
        {"Cia Lund", 3, false, false, true},
        {"Dan Ny", 5, false, false, false},
    };
    for (int i = 0; i < 4; ++i)
    {
        const Expected& row = rows[i];
        SCOPED_TRACE(row.name);
        const CStyrelseKontakt& person = *parts.board.GetAt(i);
        EXPECT_EQ(person.GetFullName(), row.name);
        EXPECT_EQ(person.GetArRoll(), row.arRole);
        // Ids are given out afresh in list order, starting from 1.
        EXPECT_EQ(person.GetId(), i + 1);
        EXPECT_EQ(person.HasRoll(kRollReviewsDigitalReport), row.reviewer);
        EXPECT_EQ(person.HasRoll(kRollPrincipalAuditor), row.principalAuditor);
        EXPECT_EQ(person.HasRoll(kRollSignsCertificate), row.certificate);
        std::string shown;
        page->GetBoardGrid()->GetData()->GetCellText(shown, i, 0);
        EXPECT_EQ(shown, std::string(row.name) + " ");
    }
    EXPECT_EQ(parts.board.GetAt(3)->GetEmail(), "dan@example.se");
    EXPECT_TRUE(closing.IsModified());

    // The reviewer's marker needs a board role: as an auditor Anna loses it.
    press("Aukt. rev.");
    ASSERT_EQ(parts.board.GetCount(), 4);
    EXPECT_FALSE(parts.board.GetAt(0)->HasRoll(kRollReviewsDigitalReport));
    // The second fetch matches against the board left by the first, so Cia's marker has now been
    // carried over twice. Anna is still recognised by her number, but role 5 rules her marker out.
    EXPECT_TRUE(parts.board.GetAt(2)->HasRoll(kRollSignsCertificate)) << "the certificate marker stays";
    CAppSettings::Get().SetDataFolder(oldDataFolder);
}

TEST_F(ArDataPageTest, LogoIsCopiedBesideTheClosingAndRemoved)
{
    CForetagsUppgARDlg* page = MakePage();
    const std::string picture = MakePicture("firma.png");
    ASSERT_TRUE(page->LoadLogo(picture));
    // The record keeps only the extension. The copy in the closing's folder has the fixed name
    // "Logo" with that extension added, so firma.png becomes Logo.png.
    EXPECT_EQ(record.m_logoExtension, ".png");
    const std::string logo = m_company + "Bokslut 2025/Logo.png";
    EXPECT_TRUE(std::filesystem::exists(logo));
    EXPECT_TRUE(page->GetLogo()->HasPicture());
    EXPECT_TRUE(presenter.Saw("Inläsningen av 'firma.png' är klar."));

    // The logo file itself loads without a copy.
    presenter.texts.clear();
    // Loading from the target path must succeed without copying the file onto itself, and without
    // the message that tells of a finished import.
    ASSERT_TRUE(page->LoadLogo(logo));
    EXPECT_FALSE(presenter.Saw("Inläsningen"));

    // A file that is no picture leaves the logo as it was.
    std::ofstream(Path("trasig.png")) << "ingen bild";
    // The name ends in .png but the content is plain text, so the check has to rest on reading the
    // picture. After the failure both the record and the shown logo are those of the earlier load.
    EXPECT_FALSE(page->LoadLogo(Path("trasig.png")));
    EXPECT_TRUE(presenter.Saw("Kan ej hämta bild från fil"));
    EXPECT_EQ(record.m_logoExtension, ".png");
    EXPECT_TRUE(page->GetLogo()->HasPicture());
    page->Layout();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    windowtest::SaveScreenshot(frame, "company_annual_report_logo");

    // One confirmed removal clears three places: the file on disk, the extension in the record and
    // the picture on the page.
    presenter.answers = {1};
    page->RemoveLogo();
    EXPECT_FALSE(std::filesystem::exists(logo));
    EXPECT_TRUE(record.m_logoExtension.empty());
    EXPECT_FALSE(page->GetLogo()->HasPicture());
    // Nothing to remove: no question.
    presenter.texts.clear();
    page->RemoveLogo();
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(ArDataPageTest, ExtraFieldsInTheGridAndTheReport)
{
    CForetagsUppgARDlg* page = MakePage();
    CFtgUppgARGridData& data = page->FieldData();
    // The last row is the blank one for adding a field. Until it has a name there is no field to
    // hold a value, so its value column is read-only.
    const int last = data.GetRowCount() - 1;
    EXPECT_TRUE(data.IsCellReadOnly(last, 1));
    // A standard company field's name is refused.
    presenter.texts.clear();
    // The standard field is written "Adress", so the refusal holds regardless of letter case. No
    // field is made and the row count stays the same.
    data.StoreCellText(last, 0, "adress");
    EXPECT_TRUE(presenter.Saw("Detta fält 'adress' finns redan."));
    EXPECT_EQ(data.GetRowCount(), last + 1);

    // Storing a name creates the field, after which its value can be stored and a new blank row
    // follows at last + 1. Starting with no fields, last is 0, Bankgiro takes row 0, Plusgiro row
    // 1, and the list then holds last + 2 = 2 fields.
    data.StoreCellText(last, 0, "Bankgiro");
    data.StoreCellText(last, 1, "123-4567");
    data.StoreCellText(last + 1, 0, "Plusgiro");
    ASSERT_EQ(data.GetFields().size(), static_cast<size_t>(last + 2));
    // A new name keeps the value and the place.
    data.StoreCellText(last, 0, "BG");
    EXPECT_EQ(data.GetFields()[static_cast<size_t>(last)].first, "BG");
    EXPECT_EQ(data.GetFields()[static_cast<size_t>(last)].second, "123-4567");
    int found = 0;
    EXPECT_EQ(parts.FieldMan().GetFieldValue("BG", found), "123-4567");
    // An emptied name removes the field.
    data.StoreCellText(last + 1, 0, "");
    EXPECT_FALSE(parts.FieldMan().HasField("Plusgiro"));

    page->CommitEdit();
    // Has to hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(record.m_userValues.empty());
    EXPECT_EQ(record.m_userValues.back().first, "BG");
}

// "Digitalt" clicked with the mouse for a year that digital filing does not
// take, the services not set up: the year's message comes first and the
// services' note is left out; the service is still asked.
TEST_F(ArDataPageTest, DigitalClickedForAnEarlyYearTellsTheYearAlone)
{
    const std::string notSetUp = "Onlinetjänsterna är inte inställda.";
    std::vector<bool> asked;
    // The service as the program installs it while nothing is set up: it
    // notes so unless told not to, and lets the choice go on.
    parts.digitalTemplateCheck = [&](int, bool tellNotSetUp) {
        asked.push_back(tellNotSetUp);
        if (tellNotSetUp)
            ShowInfoBox(notSetUp);
        return true;
    };
    // The year ends before 2021-12-31, the earliest end date named in the message. It is set
    // before the page is made.
    closing.m_yearEnd[0].SetDate(2020, 12, 31);
    CForetagsUppgARDlg* page = MakePage();
    auto* digital = dynamic_cast<wxRadioButton*>(page->FindWindow(2939));
    ASSERT_NE(digital, nullptr);
    ASSERT_TRUE(digital->IsEnabled());
    ASSERT_FALSE(digital->GetValue());
    // Drops anything shown while the page opened, since the first text is examined below.
    presenter.texts.clear();
    // The simulated mouse clicks whatever lies at that spot on the screen, so the frame must be in
    // front and drawn first.
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    wxUIActionSimulator mouse;
    const wxRect box = digital->GetScreenRect();
    // Works in screen coordinates; 8 pixels in from the left edge and half way down hits the round
    // button itself rather than its label.
    mouse.MouseMove(wxPoint(box.x + 8, box.y + box.height / 2));
    windowtest::ProcessEvents();
    mouse.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    // One entry with the value false means a single question to the service, with its own note
    // turned off.
    EXPECT_EQ(asked, std::vector<bool>{false});
    ASSERT_FALSE(presenter.texts.empty());
    EXPECT_NE(presenter.texts.front().find("Denna version stödjer inte slutdatum äldre än 2021-12-31."),
              std::string::npos)
        << presenter.texts.front();
    EXPECT_FALSE(presenter.Saw(notSetUp));
    // The message about the year informs but does not refuse: the digital choice remains.
    EXPECT_TRUE(page->Settings().IsDigital());
}

TEST_F(ArDataPageTest, RegimeClickAskedAndRefusedKeepsTheOldButton)
{
    // Opening with regime 3 selects button 8155, so a click on 8154 is a real change and brings up
    // the question.
    closing.m_framework = 3;
    CForetagsUppgARDlg* page = MakePage();
    presenter.answers = {2};
    EXPECT_FALSE(page->ClickChoice(8154));
    EXPECT_EQ(page->Settings().GetRegime(), 3);
    EXPECT_TRUE(static_cast<wxRadioButton*>(page->FindWindow(8155))->GetValue());
    // Accepting the same question moves the choice to 8154. The page holds regime 2 in its own
    // settings from here, while the closing still has 3.
    presenter.answers = {1};
    EXPECT_TRUE(page->ClickChoice(8154));
    EXPECT_TRUE(static_cast<wxRadioButton*>(page->FindWindow(8154))->GetValue());
    // The closing takes the regime when the page is left.
    EXPECT_EQ(closing.m_framework, 3);
    page->CommitEdit();
    EXPECT_EQ(closing.m_framework, 2);
}

TEST(CompanyReportFields, RecordValuesUnderTheReportNames)
{
    CKHAppData record;
    record.m_streetAddress = "Storgatan 1";
    record.m_womenPrevious = "2";
    record.m_menPrevious = "2,5";
    record.m_userValues = {{"Bankgiro", "123-4567"}};
    CArFieldMan fields;
    // An older value under a standard name is put in first, to show that the record's value
    // overwrites it.
    fields.AddExtraField("Adress", "Gamla vägen");
    StoreCompanyFieldsInReport(record, fields);
    int found = 0;
    EXPECT_EQ(fields.GetFieldValue("Adress", found), "Storgatan 1");
    // Last year's sum is worked out from 2 and 2,5 and stored with a decimal comma.
    EXPECT_EQ(fields.GetFieldValue("Antal anst fg år", found), "4,5");
    EXPECT_EQ(fields.GetFieldValue("Bankgiro", found), "123-4567");
    // Written in lower case on purpose: reserved names are recognised like this, while a name of
    // the user's own is not reserved.
    EXPECT_TRUE(IsReservedFieldName("företagslogotyp"));
    EXPECT_FALSE(IsReservedFieldName("Bankgiro"));
}

namespace
{
// The client-manager program behind the program's link: notes the call and
// leaves its parameter file in the data folder.
class CRecordingClientManager : public IClientManager
{
public:
    CRecordingClientManager(std::string folder, std::string ini) : m_folder(std::move(folder)), m_ini(std::move(ini)) {}
    bool IsAvailable() const override { return true; }
    // The parameter file is written during the call, so it exists only if the page really got as
    // far as running the program. The stream is closed before the answer is returned.
    std::string Run(const SClientManagerRequest& request) override
    {
        calls.push_back(request);
        std::ofstream(m_folder + "@Param.ini", std::ios::binary) << m_ini;
        return "1001";
    }
    std::vector<SClientManagerRequest> calls;

private:
    std::string m_folder;
    std::string m_ini;
};

// Keeps the field names in the order they were reported and marks nothing.
class CNotedMarks : public IFieldMarkService
{
public:
    void MarkHeadingsUsingField(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};
} // namespace

// "Överför uppgifter från ..." through the program's link: the call names
// the company record's client reference, and afterwards the report headings
// of every fetched field and of the extra fields are marked anew.
TEST_F(ArDataPageTest, FetchSendsTheClientReferenceAndMarksTheFetchedFields)
{
    closing.Environment().standAlone = false;
    record.m_clientName = "Larnex Gelvik";
    record.m_customerNumber = "1001";
    record.m_clientData = "KLIENT-42";
    closing.m_yearStart[0].Parse("2025-01-01");
    const std::string folder = Path("klient/");
    std::filesystem::create_directories(folder);
    const std::string oldDataFolder = CAppSettings::Get().GetDataFolder();
    CAppSettings::Get().SetDataFolder(folder);
    auto manager = std::make_unique<CRecordingClientManager>(folder, BoardIni("Styrelseled."));
    // Ownership moves to clientmanager::Set on the next line. The reference stays usable as long
    // as the manager is installed, so the calls are examined before it is removed at the end.
    CRecordingClientManager& called = *manager;
    clientmanager::Set(std::move(manager));
    CProgramClientManagerLink link;
    parts.clientManager = &link;
    CNotedMarks marks;
    // Gives back the service that was installed before. It is restored at the end because marks is
    // a local object.
    IFieldMarkService* previous = SetFieldMarkService(&marks);
    parts.FieldMan().AddExtraField("Bolagsordning", "2019");

    CForetagsUppgARDlg* page = MakePage();
    // Names noted while the page opened are dropped, so the check below covers the fetch alone.
    marks.names.clear();
    auto* button = page->FindWindow(CForetagsUppgARDlg::kCmdFetch);
    ASSERT_TRUE(button->IsShown() && button->IsEnabled());
    wxCommandEvent click(wxEVT_BUTTON, CForetagsUppgARDlg::kCmdFetch);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);

    // Exactly one call, and a condition for reading calls[0] below.
    ASSERT_EQ(called.calls.size(), 1u);
    EXPECT_EQ(called.calls[0].kind, 4);
    EXPECT_EQ(called.calls[0].customerNumber, "1001");
    EXPECT_EQ(called.calls[0].database, "KLIENT-42") << "the record's client reference";
    EXPECT_EQ(called.calls[0].programCode, "BS");
    EXPECT_EQ(record.m_streetAddress, "Nygatan 5");
    // Of these fields the parameter file holds only the street address, yet the others must be
    // marked too. Bolagsordning is the extra field added above. Order does not matter, and further
    // names in the list would not fail the test.
    for (const char* name : {"Adress", "Postnummer", "Ort", "Besöksadr", "Telefon", "Telefax", "E-post",
                             "Antal A-aktier", "Antal B-aktier", "Röstantal A", "Röstantal B", "Antal kvinnor",
                             "Antal kvinnor fg år", "Antal män", "Antal anst", "Antal män fg år", "Antal anst fg år",
                             "Styrelsens säte", "Kontaktperson", "Bolagsordning"})
        EXPECT_NE(std::find(marks.names.begin(), marks.names.end(), name), marks.names.end()) << name;

    // The marking service, the client manager and the data folder are process-wide, so each is put
    // back or removed before the local objects go away.
    SetFieldMarkService(previous);
    clientmanager::Set(nullptr);
    CAppSettings::Get().SetDataFolder(oldDataFolder);
}
