// The info texts of the new-closing guide come from the program's info-text
// resource: "Nytt tamrell..." from the menu on the test company, a new
// company with a closing whose chart is typed in by hand; every page the
// guide shows on that way holds its sections in its info boxes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/guide/new_closing_guide.h"
#include "app/guide/start_guide_pages.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "sie/link/company_folder.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "tests/app/road/info_box_checks.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "ui/frame/frame_commands.h"
#include "ui/text/text_ctrl.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kCmdNewClosing = 33062;

// Every box is recorded and answered with its first button.
class CFirstButtonPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
};

// An info box of a guide page.
struct SPageInfo
{
    int templateId;
    SInfoBox box;
};
// The guide's pages with their info texts.
const SPageInfo kPageInfos[] = {
    {203, {2852,
     "Om du ska arbeta med ett helt nytt företag måste du först lägga upp detta med organisationsnummer, namn och "
     "företagsform.",
     "Om företaget redan finns upplagt väljer du det aktuella företaget i listan", true}},
    {326, {2852,
            "För att Larnex Tamrell ska kunna hantera SRU-koder på rätt sätt måste du ange vilken företagsform ditt "
            "företag har.",
            nullptr, true}},
    {120, {2852, "Första gången du gör ett tamrell måste du välja Nytt tamrell.",
     "De huvudbilagor och underbilagor som du använde i förra tamrellet skapas även i detta tamrell.", true}},
    {121, {9577, "K2 Årstamrell - För årstamrell enligt BFN:s allmänna råd (BFNAR 2017:3)",
     "{uPH350:Läs mer om Skapa nytt tamrell}                {uPH353:Läs mer om Skapa nytt tamrell för digital "
     "inlämning}",
     true}},
    {121, {9578, "{uPH352:Läs mer om årsredovisning på engelska}", nullptr, false}},
    {122, {2852, "Du ska här välja hur du vill att kontoplanen och saldon för aktuellt och föregående år ska läsas in.",
     "Du väljer ett av alternativen.", true}},
    {123, {2852, "Du har valt att mata in saldon till kontoplanen manuellt.",
     "Du väljer kontoplan för tamrellet och sedan om du vill att konto ska föreslås i kontoplanen.", true}},
    {127, {2852,
           "Kopplingstabellen är till för att programmet ska kunna placera in företagets konton på rätt plats i "
           "balans- och resultaträkningen,",
           "Det gör du genom att klicka på Kopplingstabell nedan.", true}},
};

wxButton* FindButton(wxWindow& window, const char* label)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShown() && button->GetLabel() == wxString::FromUTF8(label))
            return button;
        if (wxButton* inner = FindButton(*child, label))
            return inner;
    }
    return nullptr;
}

// The guide's chart step, a modal window of its own after the manual base
// chart page: "&Nästa >>" once it is up (looked for again until then, for
// at most half a minute).
void PressNextInTheChartStep(std::shared_ptr<int> pressed, std::chrono::steady_clock::time_point until)
{
    wxTheApp->CallAfter([pressed, until] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal())
            {
                ++*pressed;
                wxButton* next = FindButton(*dialog, "&Nästa >>");
                EXPECT_NE(next, nullptr) << dialog->GetTitle().utf8_string();
                if (next)
                {
                    wxCommandEvent click(wxEVT_BUTTON, next->GetId());
                    click.SetEventObject(next);
                    next->ProcessWindowEvent(click);
                }
                if (dialog->IsModal())
                {
                    ADD_FAILURE() << "the chart step stayed open after Nästa";
                    dialog->EndModal(wxID_CANCEL);
                }
                return;
            }
        if (std::chrono::steady_clock::now() < until)
            PressNextInTheChartStep(pressed, until);
    });
}

void Click(wxWindow& top, int id)
{
    wxWindow* button = top.FindWindow(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void Radio(wxWindow& top, int id)
{
    auto* radio = dynamic_cast<wxRadioButton*>(top.FindWindow(id));
    ASSERT_NE(radio, nullptr) << "no radio button " << id;
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, id);
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

class RoadInfoTextTest : public CTestCompanySession
{
protected:
    RoadInfoTextTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// Runs the guide from the menu over `order` and checks every page's info
// texts: a new closing (in the stand-alone program of a new company, or of
// `existingCompany` when given) whose chart is proposed from the base chart
// and typed in by hand; the mapping page, the last, is left with Avbryt.
void RunGuideOver(CMainFrame* frame, const std::vector<int>& order, bool standAlone,
                  const char* existingCompany = nullptr)
{
    CFirstButtonPresenter boxes;
    CScopedMessagePresenter scoped(&boxes);

    std::vector<int> shown;
    auto chartSteps = std::make_shared<int>(0);
    SetGuidePageRunner([&](wxWindow* parent, CStartGuidePage* page,
                           const std::function<void(CStartGuidePage&)>& read) {
        const int id = page->GetTemplateId();
        shown.push_back(id);
        wxDialog host(parent, wxID_ANY, "Nytt tamrell", wxDefaultPosition, wxSize(760, 620));
        EXPECT_TRUE(page->Create(&host));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        host.SetSizer(sizer);
        host.Layout();
        host.Show();
        windowtest::ProcessEvents();

        bool known = false;
        for (const SPageInfo& info : kPageInfos)
            if (info.templateId == id)
            {
                known = true;
                ExpectInfoBox(*page, info.box);
            }
        EXPECT_TRUE(known) << "the guide showed page " << id;
        EXPECT_FALSE(windowtest::SaveScreenshot(&host, "info_text_guide_" + std::to_string(id)).empty());

        const size_t messages = boxes.texts.size();
        int result = wxID_CANCEL;
        switch (id)
        {
        case 203:
            if (existingCompany)
            {
                Radio(*page, CStartGuideBolag::kExistingCompany);
                wxListBox* list = static_cast<CStartGuideBolag*>(page)->GetList();
                int at = wxNOT_FOUND;
                for (unsigned i = 0; i < list->GetCount(); ++i)
                    if (list->GetString(i).utf8_string().find(existingCompany) != std::string::npos)
                        at = static_cast<int>(i);
                EXPECT_NE(at, wxNOT_FOUND) << existingCompany << " is not listed";
                list->SetSelection(at);
                wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                select.SetEventObject(list);
                select.SetInt(at);
                list->ProcessWindowEvent(select);
                result = wxID_OK;
                break;
            }
            Radio(*page, CStartGuideBolag::kNewCompany);
            dynamic_cast<wxTextCtrl*>(page->FindWindow(1264))->SetValue("559912-3451");
            dynamic_cast<wxTextCtrl*>(page->FindWindow(1697))->SetValue("Infotext AB");
            if (auto* form = dynamic_cast<wxChoice*>(page->FindWindow(2502)))
            {
                form->SetSelection(1);
                wxCommandEvent chosen(wxEVT_CHOICE, 2502);
                chosen.SetEventObject(form);
                chosen.SetInt(1);
                form->ProcessWindowEvent(chosen);
            }
            result = wxID_OK;
            break;
        case 326: // Aktiebolag
            Radio(*page, 1679);
            result = wxID_OK;
            break;
        case 120:
            Radio(*page, 2710);
            result = wxID_OK;
            break;
        case 121:
            Radio(*page, 8154);
            Radio(*page, 8191);
            result = wxID_OK;
            break;
        case 122:
            Radio(*page, 2611);
            result = wxID_OK;
            break;
        case 123: // the chart from the base chart, then typed in
            result = wxID_OK;
            break;
        default: break;
        }
        if (result == wxID_OK)
        {
            Click(*page, CStartGuidePage::kNext);
            windowtest::ProcessEvents();
            if (boxes.texts.size() != messages)
            {
                ADD_FAILURE() << "page " << id << " refused Next: " << boxes.texts.back();
                result = wxID_CANCEL;
            }
        }
        read(*page);
        host.SetSizer(nullptr);
        page->Destroy();
        windowtest::ProcessEvents();
        if (id == 123 && result == wxID_OK)
            PressNextInTheChartStep(chartSteps, std::chrono::steady_clock::now() + std::chrono::seconds(30));
        return result;
    });
    // Avbryt, and "Ja" to ending the guide, lead to "Öppna tamrell", which
    // the user leaves with Avbryt too.
    std::vector<std::string> afterwards;
    SetSieDialogRunner([&](wxDialog& dialog) {
        afterwards.push_back(dialog.GetTitle().utf8_string());
        const bool open = standAlone ? windowtest::PageIn<CFOpenDlg>(dialog) != nullptr
                                     : windowtest::PageIn<COpenDlg>(dialog) != nullptr;
        EXPECT_TRUE(open) << afterwards.back();
        return static_cast<int>(wxID_CANCEL);
    });
    wxCommandEvent event(wxEVT_MENU, WxCommandId(kCmdNewClosing));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    windowtest::ProcessEvents();
    SetGuidePageRunner({});
    SetSieDialogRunner({});
    EXPECT_EQ(shown, order);
    // The chart step came between the base chart and the mapping table.
    EXPECT_EQ(*chartSteps, 1);
    EXPECT_EQ(afterwards.size(), 1u) << "the guide ended without the open dialog";
}

TEST_F(RoadInfoTextTest, TheGuidesPagesShowTheirInfoTextsFromTheResource)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // Under the client-manager program the company is the client's.
    RunGuideOver(frame, {120, 121, 122, 123, 127}, false);
}

TEST_F(RoadInfoTextTest, TheStandAloneGuidesCompanyPageShowsItsInfoText)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool standAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    RunGuideOver(frame, {203, 121, 122, 123, 127}, true);
    settings.SetStandAlone(standAlone);
}

TEST_F(RoadInfoTextTest, TheCompanyFormPageShowsItsInfoText)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool standAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    // A company of the data folder whose form was never chosen: the guide
    // asks for it on its own page.
    ASSERT_TRUE(CreateCompanyFolder(settings.GetDataFilesFolder(), "559912-3451", "Formlös AB", 0, false));
    RunGuideOver(frame, {203, 326, 121, 122, 123, 127}, true, "Formlös AB");
    settings.SetStandAlone(standAlone);
}

} // namespace
