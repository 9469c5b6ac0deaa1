#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "ui/frame/work_registry.h"
#include "app/guide/guide_work.h"
#include "app/guide/new_closing_guide.h"
#include "app/guide/start_guide_pages.h"
#include "sections/closing_sections.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/appendix_tree.h"
#include "report/templates/brrr_mall_node_info.h"
#include "blocks/work/appendix_work.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/element_id_check.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/template_loading.h"
#include "report/templates/view/templates_work.h"
#include "transactions/actions/actions_section.h"
#include "transactions/actions/atgard_post.h"
#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "accounts/view/koppling_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "ui/sys/file_dialogs.h"
#include "closing/bokf_data.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "company/client_manager.h"
#include "tests/support/cheque_mapping_table.h"
#include "tests/support/file_chooser_rows.h"
#include "tests/support/modal_page.h"
#include <wx/modalhook.h>
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_types.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/message_box.h"
#include "accounts/konto_hanterare.h"
#include "check/closing_check_context.h"
#include "transactions/program/trans_program.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_section.h"

namespace {

namespace fs = std::filesystem;

class CBoxes : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (onText)
            onText(request.text);
        const auto own = answers.find(request.text);
        return own == answers.end() ? answer : own->second;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<std::string> texts;
    int answer = 1;
    std::map<std::string, int> answers; // by text, where not `answer`
    std::function<void(const std::string& text)> onText; // what the user does on seeing it
};

// A page's script: what the user does on it and how the page ends.
using PageScript = std::function<int(CStartGuidePage& page)>;

class NewClosingGuideTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 700));
        frame->Show();
        CAppSettings& settings = CAppSettings::Get();
        oldDataFolder = settings.GetSettingString("DataFiler");
        settings.SetStandAlone(true);
        fs::create_directories(Path("data"));
        ASSERT_TRUE(settings.SetDataFilesFolder(Path("data")));
        SGuideFrameHooks hooks;
        hooks.runCommand = [this](int command) { commands.push_back(command); };
        // The mapping table the mapping page opens is saved as it stands,
        // unless a test works in it.
        hooks.editMapping = [](wxWindow*) { return true; };
        SetGuideFrameHooks(hooks);
        SetGuidePageRunner([this](wxWindow*, CStartGuidePage* page,
                                  const std::function<void(CStartGuidePage&)>& read) {
            shown.push_back(page->GetTemplateId());
            EXPECT_TRUE(page->Create(frame));
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(page, 1, wxEXPAND);
            frame->SetSizer(sizer);
            frame->Layout();
            windowtest::ProcessEvents();
            const auto script = scripts.find(page->GetTemplateId());
            const int result = script == scripts.end() ? wxID_CANCEL : script->second(*page);
            read(*page);
            frame->SetSizer(nullptr);
            page->Destroy();
            windowtest::ProcessEvents();
            return result;
        });
    }
    void TearDown() override
    {
        SetGuidePageRunner({});
        SetGuideFrameHooks({});
        closing.UnlockFolder();
        CAppSettings::Get().SetDataFilesFolder(oldDataFolder);
        frame->Destroy();
        windowtest::ProcessEvents();
        CTempFolderTest::TearDown();
    }
    static void Click(wxWindow& page, int id)
    {
        auto* button = dynamic_cast<wxButton*>(page.FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    static void Radio(wxWindow& page, int id)
    {
        auto* radio = dynamic_cast<wxRadioButton*>(page.FindWindow(id));
        ASSERT_NE(radio, nullptr) << id;
        radio->SetValue(true);
    }
    // Next, and the page ended with OK when no message stopped it.
    PageScript Next(std::function<void(CStartGuidePage&)> before = {})
    {
        return [this, before](CStartGuidePage& page) {
            if (before)
                before(page);
            const size_t messages = boxes.texts.size();
            Click(page, CStartGuidePage::kNext);
            return boxes.texts.size() == messages ? wxID_OK : wxID_CANCEL;
        };
    }
    void NewCompanyPage(const std::string& orgNo, const std::string& name, int form)
    {
        scripts[203] = Next([=](CStartGuidePage& page) {
            static_cast<CStartGuideBolag&>(page).SetNewCompany(true);
            static_cast<wxTextCtrl*>(page.FindWindow(1264))->ChangeValue(orgNo);
            static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue(wxString::FromUTF8(name));
            static_cast<wxChoice*>(page.FindWindow(2502))->SetSelection(form);
        });
    }

    // The pages of a closing "2024" for the calendar year, on paper, with
    // the pages after the basic data taken as they come.
    void CalendarYear2024Pages()
    {
        scripts[121] = Next([](CStartGuidePage& page) {
            static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue("2024");
            static_cast<CStartGuide1&>(page).SetStartText("2024-01-01");
            EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8191));
        });
        scripts[122] = Next([](CStartGuidePage& page) { Radio(page, 2611); });
        scripts[123] = Next();
        scripts[124] = Next();
        scripts[127] = Next();
    }

    wxFrame* frame = nullptr;
    CBoxes boxes;
    CScopedMessagePresenter presenter{&boxes};
    std::string oldDataFolder;
    std::map<int, PageScript> scripts;
    std::vector<int> shown;
    std::vector<int> commands;
    CBokfData closing;
};

} // namespace

// The main road: a new company, its first closing with a manual chart.
TEST_F(NewClosingGuideTest, NewCompanyAndClosingWithManualChart)
{
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    scripts[121] = Next([&](CStartGuidePage& page) {
        auto& basic = static_cast<CStartGuide1&>(page);
        static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue("2024");
        basic.SetStartText("2024-01-01");
        EXPECT_TRUE(basic.ChooseButton(8191)); // on paper
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "guide_new_closing_121").empty());
    });
    scripts[122] = Next([](CStartGuidePage& page) { Radio(page, 2611); });
    scripts[123] = Next([](CStartGuidePage& page) { Radio(page, 2605); });
    scripts[124] = Next([](CStartGuidePage& page) { Radio(page, 2053); });
    scripts[127] = Next();

    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    // A company folder has no closings yet: no source page.
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 123, 124, 127}));

    const std::string company = Path("data/556677-8899/");
    EXPECT_EQ(ReadCompanyName(company), "Testbolaget AB");
    EXPECT_EQ(ReadCompanyType(company), "1");
    EXPECT_TRUE(fs::exists(company + "2024/bin/BlkData.bin"));
    EXPECT_FALSE(fs::exists(company + "~tmp #1"));
    EXPECT_EQ(closing.Environment().closingFolder, company + "2024/");
    EXPECT_EQ(static_cast<const std::string&>(closing.m_closingName), "2024");
    EXPECT_EQ(closing.m_framework, 2);
    EXPECT_FALSE(closing.m_kFrameworkReport);
    EXPECT_EQ(closing.m_closingType, 1);
    // The base chart chosen on page 124 (BAS 2025) replaces the one of 123.
    EXPECT_EQ(closing.m_baseChartOfAccounts, 2);
    std::string text;
    EXPECT_EQ(closing.m_yearEnd[0].FormatText(text, 2, '-'), "2024-12-31");
    EXPECT_EQ(closing.m_yearStart[1].FormatText(text, 2, '-'), "2023-01-01");
    std::string lastCompany, lastClosing;
    CAppSettings::Get().GetLastOpened(lastCompany, lastClosing);
    EXPECT_EQ(lastCompany, "556677-8899");
    EXPECT_EQ(lastClosing, "2024");
    EXPECT_TRUE(commands.empty());
}

// Outside stand-alone mode the company is the start data's: no company
// page, and the new closing goes where the client's closings lie, the
// company folder's "Tamrell".
TEST_F(NewClosingGuideTest, AClientsClosingIsMadeInItsTamrellFolder)
{
    const std::string closings = Path("data/556677-8899/Tamrell/");
    fs::create_directories(closings);
    CKHAppData start;
    start.m_dataFolder = closings;
    start.m_companyName = "Testab";
    CAppSettings& settings = CAppSettings::Get();
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    CalendarYear2024Pages();
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    settings.SetStartData(nullptr);
    settings.SetStandAlone(true);
    ASSERT_EQ(result, EStartGuideResult::Created) << (boxes.texts.empty() ? "" : boxes.texts.front());
    EXPECT_EQ(shown.front(), 121);
    EXPECT_TRUE(fs::exists(closings + "2024/bin/BlkData.bin"));
    EXPECT_FALSE(fs::exists(Path("data/556677-8899/2024")));
    EXPECT_EQ(closing.Environment().closingFolder, closings + "2024/");
}

namespace {

// The client-manager program's object: the status it keeps and the calls
// that reached it with their fiscal year.
class CClientStatusObject : public IClientManagerObject
{
public:
    struct SState
    {
        long status = 4;
        std::vector<std::string> calls;
        std::vector<long> written;
    };
    explicit CClientStatusObject(SState& state) : m_s(state) {}
    long ReadStatus(const SClientManagerArgs& args, long& status) override
    {
        Note("ReadStatus", args);
        status = m_s.status;
        return clientmanager::kOk;
    }
    long WriteStatus(const SClientManagerArgs& args, long status) override
    {
        Note("WriteStatus", args);
        m_s.written.push_back(status);
        m_s.status = status;
        return clientmanager::kOk;
    }
    long ShowActivityList(const SClientManagerArgs&) override { return clientmanager::kOk; }
    long ReadStatusText(const SClientManagerArgs& args, std::string& status) override
    {
        Note("ReadStatusText", args);
        status = std::to_string(m_s.status);
        return clientmanager::kOk;
    }
    long WriteStartParameters(const SClientManagerArgs&, const std::string&, long&) override
    {
        return clientmanager::kFail;
    }
    long AccountingDataReachable(const SClientManagerArgs&, const std::string&, long&, long&) override
    {
        return clientmanager::kFail;
    }

private:
    void Note(const char* method, const SClientManagerArgs& args)
    {
        m_s.calls.push_back(std::string(method) + " " + args.customer + " " + args.fiscalYear + " " +
                            args.programCode);
    }
    SState& m_s;
};

} // namespace

// A client's new annual closing, "Ja" to the question on the client's status:
// the client-manager program gets the new closing's status bit added for the
// customer and the closing's fiscal year, and no call is refused.
TEST_F(NewClosingGuideTest, AClientsNewClosingAddsTheStartedStatusInTheClientManager)
{
    const std::string closings = Path("data/556677-8899/Tamrell/");
    fs::create_directories(closings);
    CKHAppData start;
    start.m_dataFolder = closings;
    start.m_companyName = "Testab";
    start.m_customerNumber = "K-17";
    start.m_userName = "ANNA";
    CAppSettings& settings = CAppSettings::Get();
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    CClientStatusObject::SState state;
    std::vector<std::string> progIds;
    clientmanager::SetObjectCreator([&](const std::string& progId) -> std::unique_ptr<IClientManagerObject> {
        progIds.push_back(progId);
        return std::make_unique<CClientStatusObject>(state);
    });
    CalendarYear2024Pages();
    boxes.answer = 1; // "Ja"
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    clientmanager::SetObjectCreator({});
    settings.SetStartData(nullptr);
    settings.SetStandAlone(true);
    ASSERT_EQ(result, EStartGuideResult::Created);

    bool asked = false;
    for (const std::string& text : boxes.texts)
    {
        asked = asked || text.find("Vill du ändra tamrellstatus i") != std::string::npos;
        EXPECT_EQ(text.find("Felaktigt räkenskapsår"), std::string::npos) << text;
        EXPECT_EQ(text.find("kundnummer"), std::string::npos) << text;
    }
    EXPECT_TRUE(asked);
    ASSERT_FALSE(state.calls.empty());
    for (const std::string& call : state.calls)
        EXPECT_EQ(call.substr(call.find(' ')), " K-17 20240101-20241231 TR") << call;
    // The status kept (4) with the new closing's bit (1) added.
    EXPECT_EQ(state.written, (std::vector<long>{5}));
}

// Cancelling after a company was made removes it with the temporary
// closing folder and leads to the open command.
TEST_F(NewClosingGuideTest, CancelRemovesWhatTheGuideMade)
{
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    scripts[121] = [](CStartGuidePage&) { return wxID_CANCEL; };
    boxes.answer = 1; // "Vill du avbryta skapandet av Tamrellet?" Ja
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Cancelled);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_FALSE(fs::exists(Path("data/556677-8899")));
    EXPECT_EQ(commands, (std::vector<int>{33061}));
    EXPECT_FALSE(closing.IsLockHeld());
}

namespace {

// The new closing's folder move made to fail: a folder of the closing's name
// appears in the company folder just as the guide finishes (another program
// made it), so the move cannot take the name until it is gone.
class BlockedFolderMoveTest : public NewClosingGuideTest
{
protected:
    void SetUp() override
    {
        NewClosingGuideTest::SetUp();
        company = Path("data/556677-8899/");
        blocker = company + "2024";
        SGuideFrameHooks hooks = GetGuideFrameHooks();
        hooks.wait = [this](int seconds) {
            if (waits.empty())
            {
                fs::create_directories(blocker);
                std::ofstream(blocker + "/annat.txt") << "kvar";
            }
            waits.push_back(seconds);
        };
        SetGuideFrameHooks(hooks);
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
    }
    static bool IsRetryQuestion(const std::string& text)
    {
        return text.rfind("Kan inte döpa om katalog till angivet namn (felkod 17).", 0) == 0;
    }
    std::string company;
    std::string blocker; // the other program's folder
    std::vector<int> waits;
};

} // namespace

// The first failed move tells where the closing is being made and waits;
// the next asks. With the other folder moved away, "Pröva igen" gives the
// closing its name.
TEST_F(BlockedFolderMoveTest, TheMoveIsAskedAgainUntilTheNameIsFree)
{
    boxes.onText = [this](const std::string& text) {
        if (IsRetryQuestion(text))
            fs::remove_all(blocker);
    };
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
        << ::testing::PrintToString(boxes.texts);
    ASSERT_EQ(boxes.texts.size(), 2u) << ::testing::PrintToString(boxes.texts);
    EXPECT_EQ(boxes.texts[0], "Skapar tamrellet i katalogen " + company + "2024.");
    EXPECT_TRUE(IsRetryQuestion(boxes.texts[1])) << boxes.texts[1];
    EXPECT_EQ(waits, (std::vector<int>{1, 10, 1, 1}));
    EXPECT_EQ(closing.Environment().closingFolder, company + "2024/");
    EXPECT_TRUE(fs::exists(company + "2024/bin/BlkData.bin"));
    EXPECT_FALSE(fs::exists(company + "~tmp #1"));
    EXPECT_TRUE(closing.IsLockHeld());
    EXPECT_TRUE(closing.LockedFolderInPlace());
}

// "Avbryt" to the question: the other folder keeps what it holds, the new
// closing stays whole in its temporary folder and the guide goes back to
// the basic data, where another name makes the closing.
TEST_F(BlockedFolderMoveTest, CancelledMoveLeavesBothFoldersWholeAndAnotherNameMakesTheClosing)
{
    int basicDataVisits = 0;
    scripts[121] = Next([&](CStartGuidePage& page) {
        ++basicDataVisits;
        static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue(basicDataVisits == 1 ? "2024" : "2024-2");
        static_cast<CStartGuide1&>(page).SetStartText("2024-01-01");
        EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8191));
        if (basicDataVisits == 2)
        {
            // Back on the basic data after the failed move: nothing is lost.
            EXPECT_TRUE(fs::exists(company + "~tmp #1"));
            EXPECT_EQ(closing.Environment().closingFolder, company + "~tmp #1/");
            EXPECT_TRUE(closing.IsLockHeld());
        }
        if (basicDataVisits > 2)
            ADD_FAILURE() << "the guide came back to the basic data again";
    });
    int asked = 0;
    boxes.onText = [&](const std::string& text) {
        if (!IsRetryQuestion(text))
            return;
        ++asked;
        boxes.answers[text] = 2; // "Avbryt"
    };
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
        << ::testing::PrintToString(boxes.texts);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(basicDataVisits, 2);
    std::ifstream other(blocker + "/annat.txt");
    std::string kept;
    std::getline(other, kept);
    EXPECT_EQ(kept, "kvar");
    EXPECT_FALSE(fs::exists(blocker + "/bin"));
    EXPECT_EQ(closing.Environment().closingFolder, company + "2024-2/");
    EXPECT_TRUE(fs::exists(company + "2024-2/bin/BlkData.bin"));
    EXPECT_FALSE(fs::exists(company + "~tmp #1"));
    const auto told = std::find_if(boxes.texts.begin(), boxes.texts.end(), [](const std::string& text) {
        return text.rfind("Tamrellet kunde inte döpas om till", 0) == 0;
    });
    ASSERT_NE(told, boxes.texts.end()) << ::testing::PrintToString(boxes.texts);
    EXPECT_EQ(*told, "Tamrellet kunde inte döpas om till \"" + company + "2024\". Det nya tamrellet ligger kvar i \"" +
                         company + "~tmp #1\".");
}

// An existing company without a form asks for it; a company that has a
// closing offers the earlier closing; cancelling the company page runs the
// open command instead.
TEST_F(NewClosingGuideTest, ExistingCompanyPages)
{
    fs::create_directories(Path("data/556000-0001/2023/BIN"));
    ASSERT_TRUE(WriteCompanyFile(Path("data/556000-0001/"), "Alfa AB", 0));
    { std::ofstream(Path("data/556000-0001/2023/BIN/BLKDATA.BIN")) << "x"; }
    scripts[203] = Next();
    scripts[326] = Next([](CStartGuidePage& page) { Radio(page, 8115); });
    scripts[120] = [](CStartGuidePage&) { return wxID_CANCEL; };
    boxes.answer = 1;
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Cancelled);
    EXPECT_EQ(shown, (std::vector<int>{203, 326, 120}));
    // The form chosen in this run is taken back; the company and its closing stay.
    EXPECT_EQ(ReadCompanyType(Path("data/556000-0001/")), "0");
    EXPECT_TRUE(fs::exists(Path("data/556000-0001/2023/BIN/BLKDATA.BIN")));
    EXPECT_FALSE(fs::exists(Path("data/556000-0001/~tmp #1")));

    shown.clear();
    commands.clear();
    scripts[203] = [](CStartGuidePage&) { return wxID_CANCEL; };
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::NotStarted);
    EXPECT_EQ(shown, (std::vector<int>{203}));
    EXPECT_EQ(commands, (std::vector<int>{33061}));
}

// A second closing based on the first: the earlier closing is copied into
// the temporary folder and opened, and the basic-data page starts from the
// year after it.
TEST_F(NewClosingGuideTest, ClosingBasedOnAnEarlierOne)
{
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    CalendarYear2024Pages();
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    closing.UnlockFolder();
    closing.Clear();

    shown.clear();
    scripts[203] = Next(); // the company is listed now
    scripts[120] = Next([](CStartGuidePage& page) {
        EXPECT_TRUE(static_cast<wxRadioButton*>(page.FindWindow(2711))->GetValue());
        auto* list = static_cast<wxListBox*>(page.FindWindow(1965));
        ASSERT_EQ(list->GetCount(), 1u);
        list->SetSelection(0);
    });
    std::string proposedName, proposedStart;
    scripts[121] = Next([&](CStartGuidePage& page) {
        proposedName = static_cast<wxTextCtrl*>(page.FindWindow(1697))->GetValue().utf8_string();
        proposedStart = static_cast<CStartGuide1&>(page).GetPeriodStartText();
    });
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    EXPECT_EQ(shown, (std::vector<int>{203, 120, 121, 122, 123, 124, 127}));
    EXPECT_EQ(proposedName, "2025-12-31");
    EXPECT_EQ(proposedStart, "2025-01-01");
    const std::string company = Path("data/556677-8899/");
    EXPECT_TRUE(fs::exists(company + "2025-12-31/bin/BlkData.bin"));
    EXPECT_TRUE(fs::exists(company + "2024/bin/BlkData.bin"));
    std::string text;
    EXPECT_EQ(closing.m_yearStart[1].FormatText(text, 2, '-'), "2024-01-01");
}

// The earlier closing chosen on the source page cannot be opened: said,
// and after "Nej" to the cancel question the source page comes back with
// that closing still chosen, so the user sees what failed and chooses again.
TEST_F(NewClosingGuideTest, TheSourcePageComesBackWithTheEarlierClosingChosen)
{
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    CalendarYear2024Pages();
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    closing.UnlockFolder();
    closing.Clear();
    const std::string company = Path("data/556677-8899/");
    {
        std::ofstream broken(company + "2024/bin/BlkData.bin", std::ios::binary | std::ios::trunc);
        broken << "no closing";
    }

    shown.clear();
    boxes.texts.clear();
    boxes.answers["Vill du avbryta skapandet av Tamrellet?"] = 2; // "Nej"
    scripts[203] = Next();
    int sourcePages = 0;
    std::string shownAgain;
    scripts[120] = Next([&](CStartGuidePage& page) {
        auto* based = static_cast<wxRadioButton*>(page.FindWindow(2711));
        auto* list = static_cast<wxListBox*>(page.FindWindow(1965));
        if (++sourcePages == 1)
        {
            ASSERT_EQ(list->GetCount(), 1u);
            based->SetValue(true);
            list->SetSelection(0);
            return;
        }
        shownAgain = std::string(based->GetValue() ? "based on " : "empty ") +
                     (list->GetSelection() == wxNOT_FOUND ? std::string("(none)")
                                                          : list->GetStringSelection().utf8_string());
        static_cast<wxRadioButton*>(page.FindWindow(2710))->SetValue(true);
    });
    scripts[121] = Next([](CStartGuidePage& page) {
        static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue("2025");
        EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8191));
    });
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    ASSERT_GE(sourcePages, 2) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(shownAgain, "based on 2024");
}

namespace {

// Every file below `folder` with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    return files;
}

// An appendix node of `kind` over a new block of type `type`, marked ready.
CBlkData2* AddReadyAppendix(CBlkCollection& blocks, CAppendixTree& tree, int type, int kind, const std::string& text)
{
    const int index = blocks.CreateBlock(type, false, true);
    auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
    if (!block)
        return nullptr;
    block->Status().SetReady();
    auto node = std::make_unique<CBilageNodeInfo>(1, text, kNodeDocument, true, tree.Nodes().GetNextFreeId());
    node->m_blockType = type;
    node->m_blockId = block->GetId();
    node->m_appendixKind = kind;
    tree.Nodes().Append(std::move(node));
    return block;
}

int CountNodesOfKind(const CAppendixTree& tree, int kind)
{
    int count = 0;
    for (int i = 0; i < tree.Nodes().GetCount(); ++i)
        if (const CBilageNodeInfo* node = AsAppendixNode(tree.Nodes().GetAt(i)))
            count += node->m_appendixKind == kind ? 1 : 0;
    return count;
}

} // namespace

namespace {

// What another opener finds when it tries the lock of a temporary guide
// folder that exists, each time the guide's closing reports a change of state.
struct SLockProbe
{
    int tried = 0;
    int taken = 0;
};
SLockProbe lockProbe;

void ProbeTemporaryFolderLock(CBokfData& closing)
{
    const std::string folder = closing.Environment().closingFolder;
    if (folder.find("~tmp #") == std::string::npos || !fs::exists(folder))
        return;
    CBokfData other;
    other.Environment().automationServer = true; // no box for a refusal
    other.Environment().closingFolder = folder;
    ++lockProbe.tried;
    if (other.LockFolder())
        ++lockProbe.taken;
    other.UnlockFolder();
}

// Another opener that takes the folder's lock once the guide's lock is gone.
CBokfData* lockThief = nullptr;

void LoseTheLockAfterTheRead(CBokfData& closing, int)
{
    if (!lockThief || closing.Environment().closingFolder.find("~tmp #") == std::string::npos)
        return;
    closing.UnlockFolder();
    lockThief->Environment().automationServer = true;
    lockThief->Environment().closingFolder = closing.Environment().closingFolder;
    EXPECT_TRUE(lockThief->LockFolder());
}

// A company with the closing "2024", and the pages of a new closing based on it.
class EarlierClosingLockTest : public NewClosingGuideTest
{
protected:
    void MakeEarlierClosing()
    {
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        closing.UnlockFolder();
        closing.Clear();
        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
    }
};

} // namespace

// While the copy of the earlier closing is opened in the temporary folder,
// no other opener can take that folder's lock.
TEST_F(EarlierClosingLockTest, TheTemporaryFolderStaysLockedWhileTheEarlierClosingIsOpened)
{
    ASSERT_NO_FATAL_FAILURE(MakeEarlierClosing());

    scripts[121] = Next();
    lockProbe = {};
    closing.Hooks().statusChanged = ProbeTemporaryFolderLock;
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    closing.Hooks().statusChanged = nullptr;
    EXPECT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    EXPECT_GT(lockProbe.tried, 0);
    EXPECT_EQ(lockProbe.taken, 0);
}

// A lock lost while the earlier closing is taken stops the guide with a
// message naming the folder; the temporary folder goes, the earlier closing stays.
TEST_F(EarlierClosingLockTest, ALostLockStopsTheGuideWithoutATemporaryFolder)
{
    ASSERT_NO_FATAL_FAILURE(MakeEarlierClosing());
    const std::string company = Path("data/556677-8899/");
    const auto earlier = FolderBytes(company + "2024");

    boxes.texts.clear();
    CBokfData thief;
    lockThief = &thief;
    auto& observer = closing.Hooks().afterRead[3];
    ASSERT_EQ(observer, nullptr);
    observer = LoseTheLockAfterTheRead;
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    observer = nullptr;
    lockThief = nullptr;
    thief.UnlockFolder();

    EXPECT_EQ(result, EStartGuideResult::Stopped);
    ASSERT_EQ(boxes.texts.size(), 1u) << testing::PrintToString(boxes.texts);
    EXPECT_NE(boxes.texts[0].find("\"" + company + "~tmp #1\""), std::string::npos) << boxes.texts[0];
    EXPECT_NE(boxes.texts[0].find("Guiden avbryts"), std::string::npos) << boxes.texts[0];
    EXPECT_FALSE(closing.IsLockHeld());
    for (const auto& entry : fs::directory_iterator(company))
        EXPECT_EQ(entry.path().filename().string().find("~tmp #"), std::string::npos) << entry.path();
    EXPECT_EQ(FolderBytes(company + "2024"), earlier);
}

// A closing based on a locked, exported, ready-marked earlier closing keeps
// its chart and appendices but none of last year's state: the accounts open
// with last year's closing balance (also last year's column) and no budget,
// action marks, locks, stamps and ready marks start empty, this year's key values
// become last year's, and the choice to drop the earlier year's external
// appendices is acted on. The earlier closing's files stay as they were.
TEST_F(NewClosingGuideTest, ClosingBasedOnAnEarlierOneStartsTheYearEmpty)
{
    CClosingSections sections(closing, std::string());
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    CalendarYear2024Pages();
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    const std::string company = Path("data/556677-8899/");
    const std::string earlier = company + "2024/";

    // The earlier closing has its templates, as every real closing has.
    BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
    ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);

    // Last year's state.
    CKonto* cash = sections.Accounts().GetOrCreateKonto(1910);
    ASSERT_NE(cash, nullptr);
    cash->m_baskonto = 1910;
    cash->m_bokfSaldo = CNum2(1250);
    cash->m_budget = CNum2(1000);
    cash->m_fgSaldo = CNum2(900);
    cash->m_status = 1;
    auto post = std::make_unique<CAtgardPost>();
    post->number = 10001;
    post->text = "Stäm av kassan";
    post->ready = 1;
    post->signature = "AB";
    post->comment = "Avstämd";
    sections.Actions().General().AddPost(std::move(post));
    closing.m_closingLocked = 1;
    closing.m_reportLocked = 1;
    closing.m_stamps[0] = "Anna";
    closing.m_stamps[6] = "Exporterad";
    closing.m_digitalIds[0] = "INL-1";
    closing.m_functionStatement.Row(0).current = CNum2(500);
    closing.m_functionStatement.Row(0).previous = CNum2(400);
    auto* tree = dynamic_cast<CAppendixTree*>(closing.Hooks().appendixTree);
    ASSERT_NE(tree, nullptr);
    CBlkCollection& blocks = sections.Blocks();
    ASSERT_NE(AddReadyAppendix(blocks, *tree, kMainAppendixType, kAppendixKindBlock, "Kassa och bank"), nullptr);
    ASSERT_NE(AddReadyAppendix(blocks, *tree, 2, kAppendixKindPaper, "Hyresavtal"), nullptr);
    ASSERT_NE(AddReadyAppendix(blocks, *tree, 2, kAppendixKindExternal, "Styrelseprotokoll"), nullptr);
    closing.SetModified(true);
    ASSERT_TRUE(closing.Save(CStandardGetBin(earlier)));
    closing.UnlockFolder();
    closing.Clear();
    const std::map<std::string, std::string> earlierBytes = FolderBytes(earlier);

    shown.clear();
    scripts[203] = Next();
    scripts[120] = Next([](CStartGuidePage& page) {
        static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
    });
    scripts[121] = Next([](CStartGuidePage& page) {
        static_cast<wxCheckBox*>(page.FindWindow(2938))->SetValue(true); // drop the external appendices
    });
    boxes.texts.clear();
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
        << testing::PrintToString(boxes.texts);
    // The copy opened quietly.
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    ASSERT_EQ(closing.Environment().closingFolder, company + "2025-12-31/");

    const CKonto* copied = sections.Accounts().FindKonto(1910);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_bokfSaldo, CNum2(1250));
    EXPECT_TRUE(copied->m_budget.IsEmpty());
    EXPECT_EQ(copied->m_fgSaldo, CNum2(1250));
    EXPECT_EQ(copied->m_status, 0);

    ASSERT_EQ(sections.Actions().General().Posts().size(), 1u);
    const CAtgardPost& action = *sections.Actions().General().Posts().front();
    EXPECT_EQ(action.ready, 0);
    EXPECT_TRUE(action.signature.empty());
    EXPECT_TRUE(action.comment.empty());
    EXPECT_EQ(action.previousComment, "Avstämd");

    EXPECT_EQ(closing.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(closing.m_reportLocked.GetValue(), 0);
    for (const CDString& stamp : closing.m_stamps)
        EXPECT_TRUE(static_cast<const std::string&>(stamp).empty());
    EXPECT_TRUE(closing.m_digitalIds[0].empty());

    // This year's key value is last year's now; this year's is empty.
    EXPECT_TRUE(closing.m_functionStatement.Row(0).current.IsEmpty());
    EXPECT_EQ(closing.m_functionStatement.Row(0).previous, CNum2(500));

    // The main appendix stays without its ready mark; the paper and the
    // external appendix of the earlier year went by the choice.
    ASSERT_EQ(blocks.GetBlockCount(kMainAppendixType), 1);
    EXPECT_EQ(dynamic_cast<CBlkData2*>(blocks.GetBlockData(kMainAppendixType, 0))->Status().GetState(), 0);
    EXPECT_EQ(CountNodesOfKind(*tree, kAppendixKindBlock), 1);
    EXPECT_EQ(CountNodesOfKind(*tree, kAppendixKindExternal), 0);
    EXPECT_EQ(CountNodesOfKind(*tree, kAppendixKindPaper), 0);
    EXPECT_EQ(blocks.GetBlockCount(2), 0);
    EXPECT_FALSE(closing.IsModified());

    // The new closing as saved: unlocked, the key value moved.
    closing.UnlockFolder();
    CBokfData reread;
    CClosingSections rereadSections(reread, std::string());
    CClosingOpenRequest request;
    request.closingFolder = company + "2025-12-31/";
    request.companyFolder = company;
    request.interactive = false;
    ASSERT_EQ(OpenClosingFolder(reread, request), 0);
    EXPECT_EQ(reread.m_closingLocked.GetValue(), 0);
    EXPECT_EQ(reread.m_functionStatement.Row(0).previous, CNum2(500));
    EXPECT_EQ(rereadSections.Accounts().FindKonto(1910)->m_bokfSaldo, CNum2(1250));
    // The appendices the choice dropped are gone from the saved closing too.
    auto* rereadTree = dynamic_cast<CAppendixTree*>(reread.Hooks().appendixTree);
    ASSERT_NE(rereadTree, nullptr);
    EXPECT_EQ(CountNodesOfKind(*rereadTree, kAppendixKindExternal), 0);
    EXPECT_EQ(CountNodesOfKind(*rereadTree, kAppendixKindBlock), 1);
    EXPECT_FALSE(reread.IsModified());
    reread.UnlockFolder();

    EXPECT_EQ(FolderBytes(earlier), earlierBytes);
}

// The company page comes back when the company-form dialog is cancelled
// and when a new company's number is taken already.
TEST_F(NewClosingGuideTest, CompanyPageComesBack)
{
    fs::create_directories(Path("data/556000-0001"));
    ASSERT_TRUE(WriteCompanyFile(Path("data/556000-0001/"), "Alfa AB", 0));
    fs::create_directories(Path("data/556000-0002"));
    // Listed before it, and proposed first.
    ASSERT_TRUE(WriteCompanyFile(Path("data/556000-0002/"), "Aaberg AB", 1));
    int companyPages = 0;
    std::string chosen, shownAgain;
    const auto listed = [](CStartGuidePage& page) {
        auto* list = static_cast<CStartGuideBolag&>(page).GetList();
        return list->GetSelection() == wxNOT_FOUND ? std::string() : list->GetStringSelection().utf8_string();
    };
    scripts[203] = [&](CStartGuidePage& page) -> int {
        if (++companyPages > 1)
        {
            shownAgain = listed(page);
            return wxID_CANCEL;
        }
        // The company without a form, whichever the page proposed.
        auto* list = static_cast<CStartGuideBolag&>(page).GetList();
        for (unsigned i = 0; i < list->GetCount(); ++i)
            if (list->GetString(i).utf8_string().find("Alfa AB") != std::string::npos)
                list->SetSelection(static_cast<int>(i));
        chosen = listed(page);
        return Next()(page);
    };
    scripts[326] = [](CStartGuidePage&) { return wxID_CANCEL; };
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::NotStarted);
    EXPECT_EQ(shown, (std::vector<int>{203, 326, 203}));
    ASSERT_NE(chosen.find("Alfa AB"), std::string::npos) << chosen;
    EXPECT_EQ(shownAgain, chosen) << "the company page came back with another company chosen";
    EXPECT_EQ(ReadCompanyType(Path("data/556000-0001/")), "0");
    EXPECT_EQ(commands, (std::vector<int>{33061}));

    shown.clear();
    companyPages = 0;
    NewCompanyPage("556000-0001", "Dubblett AB", 1);
    const PageScript newCompany = scripts[203];
    std::string typedAgain;
    scripts[203] = [&](CStartGuidePage& page) -> int {
        if (++companyPages == 1)
            return newCompany(page);
        // Shown again for another number: what the user typed is there to mend.
        typedAgain = std::string(static_cast<wxRadioButton*>(page.FindWindow(CStartGuideBolag::kNewCompany))->GetValue()
                                     ? "new "
                                     : "existing ") +
                     static_cast<wxTextCtrl*>(page.FindWindow(1264))->GetValue().utf8_string() + " " +
                     static_cast<wxTextCtrl*>(page.FindWindow(1697))->GetValue().utf8_string() + " " +
                     std::to_string(static_cast<wxChoice*>(page.FindWindow(2502))->GetSelection());
        return wxID_CANCEL;
    };
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::NotStarted);
    EXPECT_EQ(shown, (std::vector<int>{203, 203}));
    EXPECT_EQ(typedAgain, "new 556000-0001 Dubblett AB 1");
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Det finns redan ett företag med organisationsnumret "
                                                     "'556000-0001'"}));
    // The company that was there keeps its file.
    EXPECT_EQ(ReadCompanyName(Path("data/556000-0001/")), "Alfa AB");
}

namespace {

// The SIE file list of the guide's import: the first listed file chosen.
class CScopedSieList
{
public:
    // `chosen` runs after the choice, before the guide reads the file.
    explicit CScopedSieList(std::vector<std::string>& listed, std::function<void()> chosen = {})
    {
        SetSieDialogRunner([&listed, chosen](wxDialog& dialog) -> int {
            dialog.SetReturnCode(wxID_CANCEL);
            auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog);
            if (!list)
                return wxID_CANCEL;
            dialog.Show();
            windowtest::ProcessEvents();
            for (const CSieFileRow& row : list->GetRows())
                listed.push_back(row.fileName);
            if (!list->GetRows().empty())
            {
                list->SelectRow(0);
                list->RunOk();
            }
            const int result = dialog.GetReturnCode();
            dialog.Hide();
            if (chosen)
                chosen();
            return result;
        });
    }
    ~CScopedSieList() { SetSieDialogRunner({}); }
};

class SieGuideTest : public NewClosingGuideTest
{
protected:
    void SetUp() override
    {
        NewClosingGuideTest::SetUp();
        CAppSettings& settings = CAppSettings::Get();
        oldSiePath = settings.GetSettingString("SiePath");
        fs::create_directories(Path("sie"));
        settings.WriteSettingString("SiePath", Path("sie") + "/");
        NewCompanyPage("556265-1892", "Bolaget AB", 1);
        CalendarYear2024Pages();
        scripts[122] = Next([](CStartGuidePage& page) { Radio(page, 2608); });
        scripts[126] = Next();
    }
    void TearDown() override
    {
        CAppSettings::Get().WriteSettingString("SiePath", oldSiePath);
        NewClosingGuideTest::TearDown();
    }
    // The program's mapping service over the shipped mapping data.
    std::unique_ptr<CLocalMappingService> StartMappingService()
    {
        const std::string folder = CAppSettings::Get().GetMappingTableFolder();
        fs::create_directories(folder);
        auto service = std::make_unique<CLocalMappingService>(TAMRELL_MAPPING_DATA_DIR, folder);
        std::string error;
        EXPECT_TRUE(service->LoadData(error)) << error;
        SetMappingService(service.get());
        return service;
    }
    // An old chart's file that does not name its kind (no #KPTYP): the cash
    // and the cheque account tell the chart; the share capital and the
    // year's sales beside them.
    void WriteOldChartFile()
    {
        std::ofstream(Path("sie") + "/Gammal.se", std::ios::binary)
            << "#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 3\r\n#ORGNR 556265-1892\r\n#FNAMN \"Bolaget AB\"\r\n"
               "#RAR 0 20240101 20241231\r\n"
               "#KONTO 1010 \"Kassa\"\r\n#KONTO 1040 \"Checkkonto\"\r\n#KONTO 2910 \"Aktiekapital\"\r\n"
               "#KONTO 3010 \"F\x94rs\x84ljning\"\r\n"
               "#IB 0 1010 150000.00\r\n#UB 0 1010 209074.00\r\n#IB 0 1040 50000.00\r\n#UB 0 1040 90926.00\r\n"
               "#IB 0 2910 -200000.00\r\n#UB 0 2910 -200000.00\r\n#RES 0 3010 -100000.00\r\n";
    }
    // The public file with its #ORGNR 556265-1892 replaced by `number` (of
    // eleven characters), chosen in the guide and taken.
    void ExpectAskedOnceBeforeTheRead(const char* number)
    {
        const std::string question = "SIE-filen du har valt innehåller information kopplat till ett annat "
                                     "organisationsnummer än aktuellt företag. Vad vill du göra?\r\nVälj Fortsätt "
                                     "för att använda filen ändå. Välj Avbryt för att gå tillbaka och välja en annan "
                                     "fil.";
        const std::string yearQuestion =
            "Bokföringsåret stämmer inte med importfilens. Vill du trots detta importera?";
        std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = bytes.find("556265-1892");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 11, number);
        const std::string file = Path("sie") + "/Annat.se";
        std::ofstream(file, std::ios::binary) << bytes;
        CClosingSections sections(closing, std::string());
        CScopedSieList list(listed);
        EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        const auto& texts = boxes.texts;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), question), 1) << testing::PrintToString(texts);
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& text) { return text.rfind("Filens org nr", 0) == 0; }),
                  0)
            << "asked once";
        const auto asked = std::find(texts.begin(), texts.end(), question);
        const auto year = std::find(texts.begin(), texts.end(), yearQuestion);
        ASSERT_NE(year, texts.end()) << testing::PrintToString(texts);
        EXPECT_LT(asked, year) << "before the read's questions";
        EXPECT_EQ(sections.Accounts().GetKontoCount(), 117u);
    }
    std::string oldSiePath;
    std::vector<std::string> listed;
};

} // namespace

// The chart and balances from an SIE file chosen in the guide: the accounts
// are taken, the file's folder is remembered and the closing records the file.
TEST_F(SieGuideTest, TheChartAndBalancesComeFromAChosenSieFile)
{
    const std::string file = Path("sie") + "/Bolaget.se";
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", file);
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    // The file's year (2009-07-01 - 2010-06-30) is not the closing's: the
    // question is answered "Ja".
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    EXPECT_EQ(listed, (std::vector<std::string>{"Bolaget.se"}));
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(),
                         "Bokföringsåret stämmer inte med importfilens. Vill du trots detta importera?"),
              1)
        << testing::PrintToString(boxes.texts);
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 117u);
    EXPECT_EQ(static_cast<const std::string&>(closing.m_sieFileRead), "\t" + file);
    EXPECT_EQ(CAppSettings::Get().GetSettingString("SiePath"), Path("sie") + "/");
    // The file's chart names its kind: no base-chart page.
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 126, 127}));
    EXPECT_EQ(closing.m_baseChartOfAccounts, 2);
}

// Step 3's file list is the guide's form of the list ("<< &Föregående" and
// "&Nästa >>" under the step's caption): going back shows the chart-source
// page again, and the list that follows takes the file.
TEST_F(SieGuideTest, TheFileListsPreviousGoesBackToTheChartSource)
{
    const std::string file = Path("sie") + "/Bolaget.se";
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", file);
    CClosingSections sections(closing, std::string());
    std::vector<std::string> captions;
    SetSieDialogRunner([&captions](wxDialog& dialog) -> int {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog);
        if (!list)
            return wxID_CANCEL;
        dialog.Show();
        windowtest::ProcessEvents();
        captions.push_back(dialog.GetTitle().utf8_string());
        EXPECT_EQ(list->GetTemplateId(), CSieImportFileListDlg2::kTemplateGuide);
        wxWindow* next = list->FindWindow(CSieImportFileListDlg2::kIdOk);
        EXPECT_TRUE(next && next->GetLabel() == wxString::FromUTF8("&Nästa >>"));
        const int button = captions.size() == 1 ? CSieImportFileListDlg2::kIdBack : CSieImportFileListDlg2::kIdOk;
        if (button == CSieImportFileListDlg2::kIdOk && !list->GetRows().empty())
            list->SelectRow(0);
        wxWindow* control = list->FindWindow(button);
        EXPECT_NE(control, nullptr) << "no button " << button;
        if (control)
        {
            wxCommandEvent press(wxEVT_BUTTON, button);
            press.SetEventObject(control);
            control->ProcessWindowEvent(press);
        }
        const int result = dialog.GetReturnCode();
        dialog.Hide();
        return result;
    });
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    SetSieDialogRunner({});
    EXPECT_EQ(captions, (std::vector<std::string>(2, "Nytt Tamrell - steg 3: Välj SIE-fil")));
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 122, 126, 127})) << "the chart source came again";
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 117u);
    EXPECT_EQ(static_cast<const std::string&>(closing.m_sieFileRead), "\t" + file);
}

// Another company's file (its #ORGNR is not the company's, or is no valid
// number at all) is asked once, before its read and the read's questions;
// going on takes it.
TEST_F(SieGuideTest, AnotherCompanysSieFileIsAsked)
{
    ExpectAskedOnceBeforeTheRead("556677-8899");
}

TEST_F(SieGuideTest, ASieFileWhoseOrganisationNumberIsNoNumberIsAsked)
{
    // The check digit fails, as in the public BLBLOV files.
    ExpectAskedOnceBeforeTheRead("1655710918 ");
}

// "&Bläddra ..." in step 3's list opens the system's file chooser on the SIE
// folder: "SIE-filer (*.se)" shows the files another program named ".SE"
// beside the ".se" ones, and the list shows them too; the upper-case file
// chosen in the list is the one read.
TEST_F(SieGuideTest, TheFileChooserOfTheListShowsSieFilesWhateverTheCaseOfTheirNames)
{
    const std::string data = std::string(TAMRELL_TEST_DATA_DIR) + "/sie/";
    fs::copy_file(data + "BL0001_typ4.SE", Path("sie") + "/Test4.SE");
    fs::copy_file(data + "BL0001_typ4.SE", Path("sie") + "/Bolaget.se");
    fs::copy_file(data + "BL0001_typ4I.SI", Path("sie") + "/BokOrder.si");
    InstallWindowFileDialogPresenter();
    struct CPresenterGone
    {
        ~CPresenterGone() { SetFileDialogPresenter(nullptr); }
    } presenterGone;
    CClosingSections sections(closing, std::string());
    bool sawChooser = false;
    std::vector<std::string> chooserNames;
    std::string chooserFilter;
    SetSieDialogRunner([&](wxDialog& dialog) -> int {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog);
        if (!list)
            return wxID_CANCEL;
        dialog.Show();
        windowtest::ProcessEvents();
        wxWindow* browse = list->FindWindow(CSieImportFileListDlg2::kIdBrowse);
        EXPECT_TRUE(browse && browse->IsShown());
        if (browse)
        {
            CFileChooserReader reader("Bolaget.se");
            wxCommandEvent press(wxEVT_BUTTON, CSieImportFileListDlg2::kIdBrowse);
            press.SetEventObject(browse);
            browse->ProcessWindowEvent(press);
            sawChooser = reader.SawChooser();
            chooserNames = reader.Names();
            chooserFilter = reader.Filter();
        }
        for (const CSieFileRow& row : list->GetRows())
            listed.push_back(row.fileName);
        for (size_t row = 0; row < list->GetRows().size(); ++row)
            if (list->GetRows()[row].fileName == "Test4.SE")
                list->SelectRow(static_cast<int>(row));
        list->RunOk();
        const int result = dialog.GetReturnCode();
        dialog.Hide();
        return result;
    });
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    SetSieDialogRunner({});
    ASSERT_TRUE(sawChooser) << "no file chooser was shown";
    EXPECT_EQ(chooserFilter, "SIE-filer (*.se)");
    EXPECT_EQ(chooserNames, (std::vector<std::string>{"Bolaget.se", "Test4.SE"}));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Bolaget.se", "Test4.SE"}));
    EXPECT_EQ(static_cast<const std::string&>(closing.m_sieFileRead), "\t" + Path("sie") + "/Test4.SE");
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 117u);
}

// A file that cannot be read is said, nothing of it reaches the chart, and
// the guide goes back to the chart-source page; cancelled there, no
// temporary folder is left.
TEST_F(SieGuideTest, AnUnreadableSieFileLeavesNothingHalfRead)
{
    // The file goes between the choice and the read.
    const std::string file = Path("sie") + "/Borta.se";
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", file);
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed, [&] { fs::remove(file); });
    int chartSourceShown = 0;
    scripts[122] = [&](CStartGuidePage& page) -> int {
        if (++chartSourceShown > 1)
            return static_cast<int>(wxID_CANCEL);
        Radio(page, 2608);
        Click(page, CStartGuidePage::kNext);
        return static_cast<int>(wxID_OK);
    };
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Cancelled);
    EXPECT_EQ(listed, (std::vector<std::string>{"Borta.se"}));
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 122}));
    EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(), "Importen misslyckades"), boxes.texts.end())
        << testing::PrintToString(boxes.texts);
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 0u);
    // The company was new: it goes with the temporary folder.
    EXPECT_FALSE(fs::exists(Path("data/556265-1892")));
}

// A web page saved under an SIE file's name is refused, and the user is told
// so once for each try; nothing of it reaches the chart.
TEST_F(SieGuideTest, AWebPageNamedAsAnSieFileIsRefusedWithOneMessageEachTry)
{
    const std::string file = Path("sie") + "/Sida.se";
    std::ofstream(file, std::ios::binary)
        << "<!DOCTYPE html>\r\n<html><head><title>Bolaget AB</title></head>\r\n<body><p>#KONTO 1910 Kassa</p>"
           "</body></html>\r\n";
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    int chartSourceShown = 0;
    scripts[122] = [&](CStartGuidePage& page) -> int {
        if (++chartSourceShown > 2)
            return static_cast<int>(wxID_CANCEL);
        Radio(page, 2608);
        Click(page, CStartGuidePage::kNext);
        return static_cast<int>(wxID_OK);
    };
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Cancelled);
    EXPECT_EQ(listed, (std::vector<std::string>{"Sida.se", "Sida.se"})) << "tried twice";
    const std::string refusal = "'" + file + "' är ingen SIE-fil: den innehåller inga SIE-poster.";
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), refusal), 2) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 0u);
}

// No accounting program is installed on this system: choosing the chart from
// one says so plainly and leads to the cancel question, nothing fetched.
TEST_F(SieGuideTest, TheChartFromTheAccountingProgramSaysItIsNotInstalled)
{
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    scripts[122] = Next([](CStartGuidePage& page) { Radio(page, 2609); });
    // "Ja" to the cancel question.
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Cancelled);
    ASSERT_EQ(boxes.texts.size(), 2u) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(boxes.texts[0], "Funktionen kräver att Larnex Fendral är installerad.");
    EXPECT_EQ(boxes.texts[1], "Vill du avbryta skapandet av Tamrellet?");
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 0u);
    EXPECT_FALSE(fs::exists(Path("data/556265-1892")));
}

// A manual chart without a base chart to read (no mapping service here):
// "Kan ej läsa baskontoplan!" once, and the guide goes on to the chart
// dialog with nothing proposed.
TEST_F(NewClosingGuideTest, AManualChartWithoutABaseChartSaysSoAndGoesOn)
{
    CClosingSections sections(closing, std::string());
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    CalendarYear2024Pages();
    int chartDialogs = 0;
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editChart = [&](wxWindow*) {
        ++chartDialogs;
        return true;
    };
    SetGuideFrameHooks(hooks);
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Kan ej läsa baskontoplan!"}));
    EXPECT_EQ(chartDialogs, 1);
    EXPECT_EQ(sections.Accounts().GetKontoCount(), 0u);
    // An empty chart tells its kind: no base-chart page.
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 123, 127}));
}

// An account typed into the guide's chart, "<< Föregående" to "Ange
// baskontoplan" and another base chart chosen there: the chart is no longer
// the guide's own proposal, so the question comes before anything goes, and
// "Nej" keeps the typed account.
TEST_F(NewClosingGuideTest, AnotherBaseChartAsksBeforeItReplacesTypedAccounts)
{
    CClosingSections sections(closing, std::string());
    NewCompanyPage("556677-8899", "Testbolaget AB", 1);
    CalendarYear2024Pages();
    int base = 0;
    scripts[123] = Next([&base](CStartGuidePage& page) { Radio(page, base++ == 0 ? 2053 : 2605); });
    const std::string question =
        "Kontoplanen innehåller redan ett eller flera konton. Vill du ta bort dessa konton och importera på nytt?";
    boxes.answers[question] = 2; // "Nej"
    int chartDialogs = 0;
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editChart = [&](wxWindow*) {
        // Typed the first time, then "<< Föregående".
        if (++chartDialogs == 1)
        {
            sections.Accounts().GetOrCreateKonto(1930)->m_namn = "Bank";
            return false;
        }
        return true;
    };
    SetGuideFrameHooks(hooks);
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    EXPECT_EQ(chartDialogs, 2);
    EXPECT_NE(std::find(boxes.texts.begin(), boxes.texts.end(), question), boxes.texts.end())
        << "another base chart replaced the typed chart without a question";
    const CKonto* typed = sections.Accounts().FindKonto(1930);
    ASSERT_NE(typed, nullptr) << "the typed account is gone";
    EXPECT_EQ(typed->m_namn, "Bank");
}

// An old chart whose file does not name its kind (no #KPTYP), "1010 Kassa"
// and "1040 Checkkonto" among its accounts: taken as BAS 2019 at the
// reader's question, the accounts tell otherwise and the guide asks for the
// base chart itself; chosen BAS 95/96, neither the mapping page nor the
// mapping table that it opens proposes a base account for a balance-sheet
// account from its number: the cash is never "Utvecklingsutgifter", the
// cheque account never "Licenser". The sales account is proposed as usual,
// by the page before the table opens, so the table has nothing to propose.
TEST_F(SieGuideTest, AnOldChartThatDoesNotNameItsKindIsAskedAndNotMappedByNumber)
{
    const auto service = StartMappingService();
    WriteOldChartFile();
    // The reader's own question is answered with its default, BAS 2019.
    boxes.answers["Vilken baskontoplan baserar sig kontoplanen på?"] = 2;
    scripts[124] = Next([](CStartGuidePage& page) { Radio(page, 2605); });
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    int mappingTables = 0;
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editMapping = [&](wxWindow* parent) {
        ++mappingTables;
        CIktCompany company;
        company.chartType = closing.m_baseChartOfAccounts;
        company.companyType = 1;
        CKopplingDlgSetup setup;
        setup.guideMode = true;
        CKopplingDlg* dialog = nullptr;
        // Saved once its proposal has been offered and answered.
        int ticks = 0;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (dialog && dialog->IsModal() && ++ticks == 4)
                dialog->Save();
            else if (ticks > 40 && dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        });
        timer.Start(50);
        const bool saved = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return dialog = new CKopplingDlg(sections.Accounts(),
                                             sections.Accounts().GetEnvironment().GetMappingTable(), company, true,
                                             -1, setup);
        }) == wxID_OK;
        timer.Stop();
        return saved;
    };
    SetGuideFrameHooks(hooks);
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    SetMappingService(nullptr);
    ASSERT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 126, 124, 127})) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(closing.m_baseChartOfAccounts, 1);
    EXPECT_EQ(mappingTables, 1);
    EXPECT_EQ(std::find(boxes.texts.begin(), boxes.texts.end(),
                        "Ska koppling till baskontoplanen föreslås för de konton som ännu inte är kopplade?"),
              boxes.texts.end())
        << testing::PrintToString(boxes.texts);
    for (int number : {1010, 1040, 2910})
    {
        const CKonto* konto = sections.Accounts().FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_LE(konto->m_baskonto, 0) << number << " " << konto->m_namn;
    }
    const CKonto* sales = sections.Accounts().FindKonto(3010);
    ASSERT_NE(sales, nullptr);
    EXPECT_GT(sales->m_baskonto, 0);
}

// The same old chart, the mapping table that the mapping page opens left
// with "Avbryt": the page has already given the accounts without a base
// account what the mapping table proposes for their own numbers (the sales
// account), and "Slutför" asks whether to go on while the cash, the cheque
// account and the share capital stay unmapped ("Nej" keeps the page, "Ja"
// makes the closing).
TEST_F(SieGuideTest, TheMappingPageMapsWhatItCanAndAsksAboutTheRest)
{
    const auto service = StartMappingService();
    WriteOldChartFile();
    boxes.answers["Vilken baskontoplan baserar sig kontoplanen på?"] = 2;
    const std::string goOn = "Ett eller flera konton saknar koppling till programmets baskontoplan. Fortsätt ändå?";
    // "Nej" the first time, "Ja" the next.
    int asked = 0;
    boxes.onText = [&](const std::string& text) {
        if (text == goOn)
            boxes.answers[text] = ++asked == 1 ? 2 : 1;
    };
    scripts[124] = Next([](CStartGuidePage& page) { Radio(page, 2605); });
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    int mappingTables = 0;
    int salesBaseInTheTable = -1;
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editMapping = [&](wxWindow*) {
        ++mappingTables;
        if (const CKonto* sales = sections.Accounts().FindKonto(3010))
            salesBaseInTheTable = sales->m_baskonto;
        return false; // "Avbryt"
    };
    SetGuideFrameHooks(hooks);
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    SetMappingService(nullptr);
    ASSERT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(shown, (std::vector<int>{203, 121, 122, 126, 124, 127, 127})) << testing::PrintToString(boxes.texts);
    EXPECT_EQ(asked, 2) << testing::PrintToString(boxes.texts);
    EXPECT_GE(mappingTables, 1);
    EXPECT_GT(salesBaseInTheTable, 0) << "the page proposed nothing before the table opened";
    const CKonto* sales = sections.Accounts().FindKonto(3010);
    ASSERT_NE(sales, nullptr);
    EXPECT_GT(sales->m_baskonto, 0);
    for (int number : {1010, 1040, 2910})
    {
        const CKonto* konto = sections.Accounts().FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_LE(konto->m_baskonto, 0) << number << " " << konto->m_namn;
    }
}

// The mapping page of the guide opens the program's mapping table by itself
// (an account with a balance lacks a base account) and again by its button
// "&Kopplingstabell ...": each time in the guide's mode, named by the
// guide's company and year, where no account is created ("Nytt konto"
// disabled) but the rows' accounts may be changed ("Ändra konto" enabled);
// "Spara" saves the rows. Saved with
// the cash, the cheque account and the share capital still unmapped,
// "Slutför" asks whether to go on, as it does after "Avbryt".
TEST_F(SieGuideTest, TheMappingPageOpensTheMappingTableInTheGuidesMode)
{
    const auto service = StartMappingService();
    WriteOldChartFile();
    boxes.answers["Vilken baskontoplan baserar sig kontoplanen på?"] = 2;
    scripts[124] = Next([](CStartGuidePage& page) { Radio(page, 2605); });
    CBokfData* previous = SetClosing(&closing);
    CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
    CScopedSieList list(listed);
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editMapping = {}; // the program's own mapping table
    SetGuideFrameHooks(hooks);
    struct SSeen
    {
        bool guideMode = false;
        bool newEnabled = true;
        bool changeEnabled = false;
        std::string caption;
        std::string company;
    };
    std::vector<SSeen> seen;
    // Each time the table comes up: what it shows, then "Spara" (once its
    // own start-up work, the proposal, has run).
    class CMappingTableWatch : public wxModalDialogHook
    {
    public:
        explicit CMappingTableWatch(std::vector<SSeen>& seen) : m_seen(seen) { Register(); }
        ~CMappingTableWatch() override { Unregister(); }
        int Enter(wxDialog* dialog) override
        {
            auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
            auto* mapping = container ? dynamic_cast<CKopplingDlg*>(container->GetPage()) : nullptr;
            if (mapping)
                container->CallAfter([this, container, mapping] {
                    container->CallAfter([this, container, mapping] {
                        SSeen one;
                        one.guideMode = mapping->IsGuideMode();
                        one.newEnabled = mapping->FindWindow(CKopplingDlg::kIdNew)->IsEnabled();
                        one.changeEnabled = mapping->FindWindow(CKopplingDlg::kIdChange)->IsEnabled();
                        one.caption = container->GetTitle().utf8_string();
                        one.company = mapping->GetModel().GetCompany().companyName;
                        m_seen.push_back(one);
                        mapping->Save();
                    });
                });
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}

    private:
        std::vector<SSeen>& m_seen;
    } watch(seen);
    scripts[127] = [&](CStartGuidePage& page) {
        // Opened by itself when the page came up, then by the button.
        windowtest::WaitFor([&] { return !seen.empty(); });
        Click(page, 2659);
        windowtest::ProcessEvents();
        Click(page, CStartGuidePage::kNext);
        return static_cast<int>(wxID_OK);
    };
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    SetMappingService(nullptr);
    SetClosing(previous);
    ASSERT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    ASSERT_EQ(seen.size(), 2u) << testing::PrintToString(shown);
    for (const SSeen& one : seen)
    {
        EXPECT_TRUE(one.guideMode);
        EXPECT_FALSE(one.newEnabled) << "Nytt konto";
        EXPECT_TRUE(one.changeEnabled) << "Ändra konto";
        // The guide's fiscal year: no closing has one yet.
        EXPECT_NE(one.caption.find(" (2024-01-01-2024-12-31)"), std::string::npos) << one.caption;
        EXPECT_EQ(one.company, "Bolaget AB");
    }
    const std::string goOn = "Ett eller flera konton saknar koppling till programmets baskontoplan. Fortsätt ändå?";
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), goOn), 1) << testing::PrintToString(boxes.texts);
    for (int number : {1010, 1040, 2910})
    {
        const CKonto* konto = sections.Accounts().FindKonto(number);
        ASSERT_NE(konto, nullptr) << number;
        EXPECT_LE(konto->m_baskonto, 0) << number << " " << konto->m_namn;
    }
}

// The mapping table the guide's mapping page opens over the public file,
// whose used account "9999 Obs-konto" has no base account: "Gå till nästa
// okopplade" makes its row current where the user sees it (the grid takes
// the focus, the row's base-account cell its current-cell colour), and
// "Ändra konto" changes the account of the row the grid's cursor stands on
// (clicked in its "Konto" cell): the base account chosen in "Ändra konto"
// maps it, and "Spara" keeps it.
TEST_F(SieGuideTest, TheMappingTableGoesToTheUnmappedAccountAndChangesIt)
{
    const auto service = StartMappingService();
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", Path("sie") + "/Bolaget.se");
    CBokfData* previous = SetClosing(&closing);
    CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
    CScopedSieList list(listed);
    SGuideFrameHooks hooks = GetGuideFrameHooks();
    hooks.editMapping = {}; // the program's own mapping table
    SetGuideFrameHooks(hooks);
    struct SSeen
    {
        bool done = false;
        std::string wentTo;         // the current row's "Konto" after the command
        bool gridFocused = false;   // where the keys go after the command
        bool cellMarked = false;    // the current cell drawn as current
        bool changeEnabled = false; // "Ändra konto" with the row current
        int changedNumber = 0;      // the account "Ändra konto" opened
        std::string rowAfter;       // the row's "Baskonto" after "Ändra konto"
    } seen;
    class CMappingTableWork : public wxModalDialogHook
    {
    public:
        explicit CMappingTableWork(SSeen& seen) : m_seen(seen) { Register(); }
        ~CMappingTableWork() override { Unregister(); }
        int Enter(wxDialog* dialog) override
        {
            auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
            if (auto* change = container ? dynamic_cast<CKontoSkapaDlg*>(container->GetPage()) : nullptr)
                container->CallAfter([this, change] { ChooseBaseAccount(*change); });
            auto* mapping = container ? dynamic_cast<CKopplingDlg*>(container->GetPage()) : nullptr;
            if (mapping && !m_seen.done)
                container->CallAfter([this, mapping] { Work(*mapping); });
            return wxID_NONE;
        }
        void Exit(wxDialog*) override {}

    private:
        void Work(CKopplingDlg& mapping)
        {
            m_seen.done = true;
            // Its own start-up work (the proposal) first.
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            CPGrid* grid = mapping.GetGrid();
            gridtest::ClickWindow(mapping.FindWindow(CKopplingDlg::kIdNextUnmapped));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            int row = -1, column = -1;
            if (grid->GetCurCell(row, column))
            {
                m_seen.wentTo = grid->GetCellValue(row, 0).utf8_string();
                m_seen.cellMarked = mapping.GetGridData()->GetEditableCellBackColor(row, column) ==
                                    GetGridSettings().currentCellColor;
            }
            m_seen.gridFocused = grid->HasFocusWithin();
            windowtest::SaveScreenshot(wxGetTopLevelParent(&mapping), "guide_mapping_next_unmapped");
            if (row >= 0)
                gridtest::ClickCell(grid, row, 0);
            wxWindow* change = mapping.FindWindow(CKopplingDlg::kIdChange);
            m_seen.changeEnabled = change->IsEnabled();
            if (m_seen.changeEnabled)
                gridtest::ClickWindow(change);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            if (row >= 0)
                m_seen.rowAfter = grid->GetCellValue(row, 2).utf8_string();
            mapping.Save();
        }
        // "Ändra konto": 6990 from the base-account list, then OK.
        void ChooseBaseAccount(CKontoSkapaDlg& change)
        {
            m_seen.changedNumber = std::atoi(change.GetEntry().numberText.c_str());
            auto* base = dynamic_cast<wxComboBox*>(change.FindWindow(kCtrlBaskonto));
            if (base)
                for (unsigned line = 0; line < base->GetCount(); ++line)
                    if (base->GetString(line).StartsWith("6990 "))
                        base->SetValue(base->GetString(line));
            if (!change.RunOk() && change.IsModal())
                change.EndModal(wxID_CANCEL);
        }
        SSeen& m_seen;
    } work(seen);
    scripts[127] = [&](CStartGuidePage& page) {
        // Opened by itself when the page came up.
        windowtest::WaitFor([&] { return seen.done; });
        windowtest::ProcessEvents();
        Click(page, CStartGuidePage::kNext);
        return static_cast<int>(wxID_OK);
    };
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    SetMappingService(nullptr);
    SetClosing(previous);
    ASSERT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    ASSERT_TRUE(seen.done) << testing::PrintToString(shown);
    EXPECT_EQ(seen.wentTo, "9999 Obs-konto");
    EXPECT_TRUE(seen.gridFocused) << "the keys still go to the button";
    EXPECT_TRUE(seen.cellMarked) << "the row gone to is not shown as current";
    EXPECT_TRUE(seen.changeEnabled) << "Ändra konto";
    EXPECT_EQ(seen.changedNumber, 9999);
    EXPECT_EQ(seen.rowAfter.rfind("6990 ", 0), 0u) << seen.rowAfter;
    const CKonto* konto = sections.Accounts().FindKonto(9999);
    ASSERT_NE(konto, nullptr);
    EXPECT_EQ(konto->m_baskonto, 6990);
}

// The company's newest mapping table, here one saved for the year before,
// maps the accounts the SIE file brought.
TEST_F(SieGuideTest, TheNewestMappingTableOfTheCompanyMapsTheImportedAccounts)
{
    const std::string mappingFolder = CAppSettings::Get().GetMappingTableFolder();
    fs::create_directories(mappingFolder);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, mappingFolder);
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    SetMappingService(&service);
    // Last year's table: the cheque account 1930 on base account 1510.
    ASSERT_TRUE(SaveChequeMappingTable(service, mappingFolder, "2023-01-01", "2023-12-31"));
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", Path("sie") + "/Bolaget.se");
    CClosingSections sections(closing, std::string());
    CScopedSieList list(listed);
    EXPECT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
    SetMappingService(nullptr);
    const CKonto* cheque = sections.Accounts().FindKonto(1930);
    ASSERT_NE(cheque, nullptr);
    EXPECT_EQ(cheque->m_baskonto, 1510);
}

// A closing made from the SIE file of a year with its ledger vouchers, the
// year's result booked as a closing transaction, and the next closing made
// from it with a manual chart: the new year opens each balance-sheet account
// with last year's closing balance and each income-statement account at
// zero, last year's column holds last year's closing balances, none of last
// year's vouchers or closing transactions come along, and both columns of the
// balance sheet are last year's balance sheet, in the guide's closing and as
// saved.
TEST_F(SieGuideTest, AClosingBasedOnABookedYearOpensWithItsClosingBalances)
{
    const std::unique_ptr<CLocalMappingService> service = StartMappingService();
    struct CServiceGone
    {
        ~CServiceGone() { SetMappingService(nullptr); }
    } serviceGone;
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", Path("sie") + "/Bolaget.se");
    CClosingSections sections(closing, std::string());
    // The file's own fiscal year, so that its vouchers are the closing's.
    scripts[121] = Next([](CStartGuidePage& page) {
        static_cast<wxTextCtrl*>(page.FindWindow(1697))->ChangeValue("2010");
        static_cast<CStartGuide1&>(page).SetStartText("2009-07-01");
        EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8191));
    });
    {
        CScopedSieList list(listed);
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
    }
    const std::string company = Path("data/556265-1892/");
    CKontoHanterare& accounts = sections.Accounts();
    CTransHanterare& closingTransactions = sections.Transactions().ClosingTransactions();
    ASSERT_GT(sections.Transactions().ImportedVouchers().GetCount(), 0) << "the file's vouchers were read";
    BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
    ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
    // The statements sum this closing's accounts.
    struct CStatementAccounts
    {
        explicit CStatementAccounts(CKontoHanterare* store) : before(BrRr().accounts) { BrRr().accounts = store; }
        ~CStatementAccounts() { BrRr().accounts = before; }
        CKontoHanterare* before;
    } statementAccounts(&accounts);

    // The year's result booked away, as the closing-transactions page does.
    const CKontoTransAccounts known(accounts);
    std::vector<BookingEntry> entries = BuildYearResultProposal(MakeYearResultFacts(accounts), known);
    for (const CMissingResultAccount& missing : MissingYearResultAccounts(MakeYearResultFacts(accounts), entries))
        ASSERT_TRUE(CreateYearResultAccount(accounts, missing.number, missing.base)) << missing.number;
    entries = BuildYearResultProposal(MakeYearResultFacts(accounts), known);
    ASSERT_EQ(entries.size(), 2u);
    CTrans working(&closingTransactions);
    working.text = "Årets resultat";
    ApplyBookingProposal(working, entries);
    ASSERT_NE(SaveBookingAsNew(closingTransactions, working), nullptr);
    ASSERT_EQ(closingTransactions.GetCount(), 1);
    accounts.InvalidateResultat();
    // The statements' account rows, the result accounts made included.
    RebuildAccountRows(BrRr().balanceSheet);
    RebuildAccountRows(BrRr().incomeStatement);

    const auto raw = [](const CNum2& amount) { return amount.IsEmpty() ? std::int64_t{0} : amount.GetRaw(); };
    std::map<int, std::int64_t> closingBalances;
    for (const auto& konto : accounts.GetKonton())
        closingBalances[konto->m_nummer] = raw(accounts.CalcSaldo(*konto));
    ASSERT_NE(closingBalances[1930], 0);
    ASSERT_NE(closingBalances[3010], 0);
    const auto totals = [&](CKontoHanterare& store, CTransHanterare& transactions) {
        CClosingCheckContext context(closing, store, &transactions);
        return context.GetBalanceSheetTotals();
    };
    const SBalanceSheetTotals earlier = totals(accounts, closingTransactions);
    ASSERT_NE(raw(earlier.assetsCurrent), 0);
    closing.SetModified(true);
    ASSERT_TRUE(closing.Save(CStandardGetBin(company + "2010/")));
    closing.UnlockFolder();
    closing.Clear();

    shown.clear();
    boxes.texts.clear();
    scripts[203] = Next();
    scripts[120] = Next([](CStartGuidePage& page) {
        static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
    });
    scripts[121] = Next();
    scripts[122] = Next([](CStartGuidePage& page) { Radio(page, 2611); });
    ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
        << testing::PrintToString(boxes.texts);
    ASSERT_EQ(closing.Environment().closingFolder, company + "2011-06-30/");

    const auto expectNewYear = [&](CKontoHanterare& store, CTransactionsSection& transactions, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(transactions.ImportedVouchers().GetCount(), 0);
        EXPECT_EQ(transactions.ClosingTransactions().GetCount(), 0);
        std::vector<std::string> wrong;
        for (const auto& [number, balance] : closingBalances)
        {
            const CKonto* konto = store.FindKonto(number);
            if (!konto)
            {
                wrong.push_back(std::to_string(number) + " missing");
                continue;
            }
            const std::int64_t opening = GetMainAccountNumber(number) < 3000 ? balance : 0;
            if (raw(konto->m_bokfSaldo) != opening)
                wrong.push_back(std::to_string(number) + " book " + std::to_string(raw(konto->m_bokfSaldo)) +
                                ", not " + std::to_string(opening));
            if (raw(konto->m_fgSaldo) != balance)
                wrong.push_back(std::to_string(number) + " last year " + std::to_string(raw(konto->m_fgSaldo)) +
                                ", not " + std::to_string(balance));
            if (!konto->m_budget.IsEmpty())
                wrong.push_back(std::to_string(number) + " budget");
        }
        EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
        // The new year opens with last year's balance sheet, and last
        // year's column is that balance sheet as it stood: the check finds
        // the balance sheet no more unbalanced than last year's was.
        const SBalanceSheetTotals year = totals(store, transactions.ClosingTransactions());
        EXPECT_EQ(raw(year.assetsCurrent), raw(earlier.assetsCurrent));
        EXPECT_EQ(raw(year.liabilitiesCurrent), raw(earlier.liabilitiesCurrent));
        EXPECT_EQ(raw(year.assetsPrevious), raw(earlier.assetsCurrent));
        EXPECT_EQ(raw(year.liabilitiesPrevious), raw(earlier.liabilitiesCurrent));
    };
    expectNewYear(accounts, sections.Transactions(), "the guide's closing");

    closing.UnlockFolder();
    closing.Clear();
    CClosingOpenRequest request;
    request.closingFolder = company + "2011-06-30/";
    request.companyFolder = company;
    request.interactive = false;
    ASSERT_EQ(OpenClosingFolder(closing, request), 0);
    expectNewYear(accounts, sections.Transactions(), "as saved");
}

// A client's new closing from the client manager's files of the year: the
// SIE file and the year's mapping table lie in the client's "SIE-Lager",
// outside the mapping folder, and the table maps the accounts the file
// brought.
TEST_F(NewClosingGuideTest, TheClientManagersTableOfTheYearMapsTheImportedAccounts)
{
    const std::string mappingFolder = CAppSettings::Get().GetMappingTableFolder();
    fs::create_directories(mappingFolder);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, mappingFolder);
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    SetMappingService(&service);
    // The year's table: the cheque account 1930 on base account 1510.
    ASSERT_TRUE(SaveChequeMappingTable(service, mappingFolder, "2024-01-01", "2024-12-31"));
    const std::string closings = Path("data/556265-1892/Tamrell/");
    const std::string sieFolder = closings + "SIE-Lager/";
    fs::create_directories(sieFolder);
    for (const auto& entry : fs::directory_iterator(mappingFolder))
        fs::rename(entry.path(), sieFolder + "Kopplingstabell_20240101_20241231.IKT");
    std::ofstream(sieFolder + "kund.se", std::ios::binary)
        << "#FLAGGA 0\r\n#SIETYP 2\r\n#RAR 0 20240101 20241231\r\n#KONTO 1930 \"Bank\"\r\n"
           "#IB 0 1930 100.00\r\n#UB 0 1930 250.00\r\n";

    CKHAppData start;
    start.m_dataFolder = closings;
    start.m_companyName = "Bolaget AB";
    CAppSettings& settings = CAppSettings::Get();
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    CClosingSections sections(closing, std::string());
    std::vector<std::string> listed;
    CScopedSieList list(listed);
    CalendarYear2024Pages();
    // The page offers the client manager's files only where it is enabled
    // for them; chosen here as that button would.
    scripts[122] = [](CStartGuidePage& page) {
        static_cast<CStartGuide2&>(page).source = 2744;
        return static_cast<int>(wxID_OK);
    };
    scripts[126] = Next();
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    settings.SetStartData(nullptr);
    settings.SetStandAlone(true);
    SetMappingService(nullptr);
    ASSERT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    const CKonto* cheque = sections.Accounts().FindKonto(1930);
    ASSERT_NE(cheque, nullptr) << testing::PrintToString(shown);
    EXPECT_TRUE(listed.empty()) << "one SIE file of the year: no list";
    EXPECT_EQ(cheque->m_baskonto, 1510);
    EXPECT_EQ(cheque->m_namn, "Bank");
    EXPECT_EQ(std::count_if(boxes.texts.begin(), boxes.texts.end(),
                            [](const std::string& text) { return text.find("Kopplingstabell") != std::string::npos; }),
              0)
        << testing::PrintToString(boxes.texts);
}

// With the program's appendix work on the program's closing, the choice to
// make appendices for the income statement too builds them in the new
// closing when the earlier one had none, and they are saved with it.
TEST_F(NewClosingGuideTest, TheIncomeStatementAppendicesAreBuiltByTheChoice)
{
    CBokfData* previous = SetClosing(&closing);
    {
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        auto* work = GetAppendixWork();
        ASSERT_NE(work, nullptr);
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        work->RefreshTemplates();
        // The earlier closing has the balance-sheet appendices only.
        work->m_createIncomeStatementAppendices = false;
        work->m_incomeStatementBuilt = false;
        work->Fill();
        ASSERT_GT(CountNodesOfKind(work->Tree(), kAppendixKindBlock), 0);
        ASSERT_FALSE(HasRrGroupNode(work->Tree().Nodes()));
        const int balanceSheetAppendices = CountNodesOfKind(work->Tree(), kAppendixKindBlock);
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(Path("data/556677-8899/2024/"))));
        closing.UnlockFolder();
        closing.Clear();

        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
        scripts[121] = Next([](CStartGuidePage& page) {
            static_cast<wxCheckBox*>(page.FindWindow(2937))->SetValue(true);
        });
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
        EXPECT_TRUE(HasRrGroupNode(work->Tree().Nodes()));
        EXPECT_TRUE(work->m_incomeStatementBuilt);
        EXPECT_GT(CountNodesOfKind(work->Tree(), kAppendixKindBlock), balanceSheetAppendices);
        EXPECT_FALSE(closing.IsModified());
        closing.UnlockFolder();
    }
    SetClosing(previous);
}

// Other rules at the basic-data step of a closing made from an earlier one
// take the statement templates of the new rules, with the rows the user
// worded himself keeping his wording, and relink the main appendices by
// the new rules' table.
TEST_F(NewClosingGuideTest, OtherRulesTakeTheirTemplatesAndRelinkTheMainAppendices)
{
    CBokfData* previous = SetClosing(&closing);
    {
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER, CClosingSections::EAccountStore::Program);
        InstallTemplateClosingHooks(TAMRELL_TEMPLATE_FOLDER);
        auto* work = GetAppendixWork();
        ASSERT_NE(work, nullptr);
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        CBrRrState& templates = BrRr();
        ASSERT_EQ(closing.m_framework, 2);
        ASSERT_EQ(templates.defaultBrName, "brk2.mal");
        ASSERT_EQ(templates.balanceSheet.FindRowByElementName("Kapitalandelsfond"), nullptr) << "a K3 row";

        // The earlier closing: a heading worded by the user, a main appendix
        // linked to a row it no longer names and one under a name the K3
        // rules rename.
        CBrRrMallNodeInfo* stock = templates.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        stock->m_text = "Lager och pågående arbeten";
        CBlkCollection& blocks = work->Blocks();
        CAppendixTree& tree = work->Tree();
        ASSERT_NE(AddReadyAppendix(blocks, tree, kMainAppendixType, kAppendixKindBlock, "Varulager"), nullptr);
        AsAppendixNode(tree.Nodes().GetAt(tree.Nodes().GetCount() - 1))->m_rowLinks[0] = 999;
        ASSERT_NE(AddReadyAppendix(blocks, tree, kMainAppendixType, kAppendixKindBlock, "Skattefordringar"), nullptr);
        CBilageNodeInfo* taxNode = AsAppendixNode(tree.Nodes().GetAt(tree.Nodes().GetCount() - 1));
        taxNode->m_rowLinks[0] = 140;
        const int taxBlock = taxNode->m_blockId;
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(Path("data/556677-8899/2024/"))));
        closing.UnlockFolder();
        closing.Clear();

        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
        // K3, and OK to the question that the statements are made anew.
        scripts[121] = [](CStartGuidePage& page) {
            EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8155));
            Click(page, CStartGuidePage::kNext);
            return wxID_OK;
        };
        boxes.texts.clear();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
        EXPECT_EQ(closing.m_framework, 3);

        // The K3 templates, with the user's wording.
        EXPECT_EQ(templates.defaultBrName, "br.Mal");
        EXPECT_NE(templates.balanceSheet.FindRowByElementName("Kapitalandelsfond"), nullptr);
        stock = templates.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->m_text, "Lager och pågående arbeten");

        // The main appendices relinked by the K3 table, and the user told.
        CBilageNodeInfo* tax = nullptr;
        for (int i = 0; i < tree.Nodes().GetCount(); ++i)
            if (CBilageNodeInfo* node = AsAppendixNode(tree.Nodes().GetAt(i)))
                if (node->m_blockType == kMainAppendixType && node->m_blockId == taxBlock)
                    tax = node;
        ASSERT_NE(tax, nullptr);
        EXPECT_EQ(tax->m_text, "Aktuell skattefordran");
        // The table links it to row 43, which the shipped K3 balance sheet
        // does not have: a link to a row without accounts goes.
        EXPECT_EQ(templates.balanceSheet.FindRowById(43), nullptr);
        EXPECT_EQ(tax->m_rowLinks[0], -1);
        EXPECT_NE(std::find_if(boxes.texts.begin(), boxes.texts.end(),
                               [](const std::string& text) { return text.find("bilag") != std::string::npos; }),
                  boxes.texts.end())
            << testing::PrintToString(boxes.texts);
        EXPECT_FALSE(closing.IsModified());

        // As saved: the K3 templates with the user's wording.
        closing.UnlockFolder();
        closing.Clear();
        CClosingOpenRequest request;
        request.closingFolder = Path("data/556677-8899/2025-12-31/");
        request.companyFolder = Path("data/556677-8899/");
        request.interactive = false;
        ASSERT_EQ(OpenClosingFolder(closing, request), 0);
        EXPECT_NE(templates.balanceSheet.FindRowByElementName("Kapitalandelsfond"), nullptr);
        stock = templates.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->m_text, "Lager och pågående arbeten");
        closing.UnlockFolder();
    }
    SetClosing(previous);
}

// A new closing from an earlier one drops the main appendices' links to
// rows its templates give no accounts, and keeps the others.
TEST_F(NewClosingGuideTest, LinksToRowsWithoutAccountsGoWhenANewClosingIsMade)
{
    // The program's mapping service, which keeps the company's common
    // mapping table that the guide saves at its end.
    const std::string mappingFolder = CAppSettings::Get().GetMappingTableFolder();
    fs::create_directories(mappingFolder);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, mappingFolder);
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    SetMappingService(&service);
    CBokfData* previous = SetClosing(&closing);
    {
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER, CClosingSections::EAccountStore::Program);
        InstallTemplateClosingHooks(TAMRELL_TEMPLATE_FOLDER);
        auto* work = GetAppendixWork();
        ASSERT_NE(work, nullptr);
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        work->RefreshTemplates();
        const CTemplateRows& rows = work->BalanceSheetRows();
        const auto bearing = std::find_if(rows.begin(), rows.end(), IsAccountBearingRow);
        ASSERT_NE(bearing, rows.end());
        const int kept = bearing->id;
        // A second link, to a row that carries no accounts.
        CBlkCollection& blocks = work->Blocks();
        CAppendixTree& tree = work->Tree();
        CBlkData2* block = AddReadyAppendix(blocks, tree, kMainAppendixType, kAppendixKindBlock, "Egen huvudbilaga");
        ASSERT_NE(block, nullptr);
        CBilageNodeInfo* node = AsAppendixNode(tree.Nodes().GetAt(tree.Nodes().GetCount() - 1));
        node->m_rowLinks[0] = kept;
        node->m_rowLinks[1] = 999;
        block->SetLinkedTemplateRow(kept);
        const int blockId = node->m_blockId;
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(Path("data/556677-8899/2024/"))));
        closing.UnlockFolder();
        closing.Clear();

        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
        scripts[121] = Next();
        boxes.texts.clear();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
        // Nothing to look over: the appendix's own row has no balance yet.
        EXPECT_TRUE(boxes.texts.empty()) << testing::PrintToString(boxes.texts);

        // As saved: the link to a row without accounts is gone.
        closing.UnlockFolder();
        closing.Clear();
        CClosingOpenRequest request;
        request.closingFolder = Path("data/556677-8899/2025-12-31/");
        request.companyFolder = Path("data/556677-8899/");
        request.interactive = false;
        ASSERT_EQ(OpenClosingFolder(closing, request), 0);
        CBilageNodeInfo* relinked = nullptr;
        for (int i = 0; i < tree.Nodes().GetCount(); ++i)
            if (CBilageNodeInfo* each = AsAppendixNode(tree.Nodes().GetAt(i)))
                if (each->m_blockType == kMainAppendixType && each->m_blockId == blockId)
                    relinked = each;
        ASSERT_NE(relinked, nullptr);
        EXPECT_EQ(relinked->m_rowLinks[0], kept);
        EXPECT_EQ(relinked->m_rowLinks[1], -1);
        closing.UnlockFolder();
    }
    SetClosing(previous);
    SetMappingService(nullptr);
}

namespace {

// The element names of the report's headings.
class CElementNames : public IReportHeadingVisitor
{
public:
    bool VisitHeading(const std::string& elementName, const std::string& text) override
    {
        names.insert(elementName);
        texts.insert(text);
        return true;
    }
    std::set<std::string> names;
    std::set<std::string> texts;
};

class EarlierDigitalReportTest : public NewClosingGuideTest
{
protected:
    // An earlier digitally filed K2 closing "2024" on template `version`
    // whose report was made from `templateFile` and has a heading of the
    // user's own, "Egen rubrik"; the copy's report and version are what
    // the guide left after a new closing with `basicData` at 121.
    // `framework` is the earlier closing's regime; `templatesBeforeSave`
    // changes its statement templates before it is saved.
    void MakeFromEarlier(int version, const std::string& templateFile, const PageScript& basicData,
                         int framework = 2, const std::function<void()>& templatesBeforeSave = {})
    {
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);
        BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        if (templatesBeforeSave)
            templatesBeforeSave();
        ASSERT_NE(Report(), nullptr);
        closing.m_framework = framework;
        closing.m_kFrameworkReport = true;
        Report()->TemplateVersion().SetDigital(true);
        Report()->TemplateVersion().SetVersion(version);
        ASSERT_TRUE(Report()->Ctrl().LoadTemplate(std::string(TAMRELL_TEMPLATE_FOLDER) + templateFile));
        Report()->Ctrl().CreateDataFromTemplate();
        ASSERT_NE(Report()->Ctrl().GetDataDoc(), nullptr);
        Report()->Ctrl().GetDataDoc()->AppendHeading(std::make_unique<CReportRub>("Egen rubrik"));
        ASSERT_TRUE(HasOwnHeading());
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(Path("data/556677-8899/2024/"))));
        closing.UnlockFolder();
        closing.Clear();

        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
        scripts[121] = basicData;
        boxes.texts.clear();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
        ASSERT_NE(Report()->Ctrl().GetDataDoc(), nullptr);
    }
    CReportClosingLink* Report() { return dynamic_cast<CReportClosingLink*>(closing.Hooks().report); }
    bool HasNewestHeading()
    {
        CElementNames names;
        Report()->VisitHeadings(names);
        return names.names.count("FaststallelseintygAbstract") == 1;
    }
    bool HasOwnHeading()
    {
        CElementNames names;
        Report()->VisitHeadings(names);
        return names.texts.count("Egen rubrik") == 1;
    }
    void TearDown() override
    {
        closing.UnlockFolder();
        m_sections.reset();
        NewClosingGuideTest::TearDown();
    }

    std::unique_ptr<CClosingSections> m_sections =
        std::make_unique<CClosingSections>(closing, TAMRELL_TEMPLATE_FOLDER);
};

} // namespace

// A digitally filed K2 report on the 2017 template, which the submission no
// longer takes, is on the newest template in the closing made from it.
TEST_F(EarlierDigitalReportTest, AReportOnARetiredDigitalTemplateMovesToTheNewest)
{
    MakeFromEarlier(20, "ardokk2digital.mal", Next());
    EXPECT_EQ(Report()->TemplateVersion().GetStoredVersion(), 21);
    EXPECT_TRUE(HasNewestHeading());
}

// Another language at the basic-data page takes the report of the closing's
// template anew; the same language keeps the earlier report.
TEST_F(EarlierDigitalReportTest, AnotherLanguageTakesTheReportAnew)
{
    MakeFromEarlier(21, "ardokk2digital21.mal", Next());
    EXPECT_TRUE(HasOwnHeading()) << "kept";
    closing.UnlockFolder();
    fs::remove_all(Path("data"));
    fs::create_directories(Path("data"));
    shown.clear();
    MakeFromEarlier(21, "ardokk2digital21.mal", Next([](CStartGuidePage& page) {
        auto* english = static_cast<wxCheckBox*>(page.FindWindow(9610));
        ASSERT_TRUE(english->IsEnabled());
        english->SetValue(true);
    }));
    EXPECT_FALSE(HasOwnHeading()) << "taken anew";
    EXPECT_TRUE(HasNewestHeading());
}

// A closing made from an earlier one whose digital K3 report is on template
// version 33 gets the short-term bond loans: row 374 after row 358 in the
// balance sheet, account 2841 out of the other current liabilities (row 370)
// and an appendix for the new row.
TEST_F(EarlierDigitalReportTest, ADigitalK3Version33BasisGetsTheBondLoanRows)
{
    const char* const oldIntervals = "2490..2491,2493..2499,2600..2699,2700..2799,2810..2859,2880..2899";
    MakeFromEarlier(33, "ardokk3digital21.mal", Next(), 3, [oldIntervals] {
        // The liabilities rows of the version-33 balance sheet.
        CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
        for (const auto& [id, intervals] : {std::pair<int, const char*>{358, "2330..2339"}, {370, oldIntervals}})
        {
            auto row = std::make_unique<CBrRrMallNodeInfo>();
            row->m_kind = kNodeFolder;
            row->m_level = 2;
            row->m_id = id;
            row->m_text = id == 358 ? "Checkräkningskredit" : "Övriga kortfristiga skulder";
            row->m_intervals = intervals;
            br.InsertAfter(std::move(row), br.GetAt(br.GetCount() - 2));
        }
    });
    const CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    const int at358 = br.IndexOf(br.FindRowById(358));
    ASSERT_GE(at358, 0);
    const CBrRrMallNodeInfo* bond = br.Row(at358 + 1);
    EXPECT_EQ(bond->m_id, 374);
    EXPECT_EQ(bond->m_text, "Obligationslån");
    EXPECT_EQ(bond->m_intervals, "2841");
    EXPECT_EQ(bond->m_elementName, "ObligationslanKortfristiga");
    ASSERT_NE(br.FindRowById(370), nullptr);
    EXPECT_EQ(br.FindRowById(370)->m_intervals,
              "2490..2491,2493..2499,2600..2699,2700..2799,2810..2840,2842..2859,2880..2899");
    auto* tree = dynamic_cast<CAppendixTree*>(closing.Hooks().appendixTree);
    ASSERT_NE(tree, nullptr);
    int bondNodes = 0;
    for (int i = 0; i < tree->Nodes().GetCount(); ++i)
        if (auto* node = dynamic_cast<const CBilageNodeInfo*>(tree->Nodes().GetAt(i));
            node && node->m_text == "Obligationslån" && node->m_rowLinks[0] == 374)
            ++bondNodes;
    EXPECT_EQ(bondNodes, 1);
}

namespace {

// The heading and sum rows of `actual` whose texts differ from their
// counterparts in the template file `defaults`: element name to "Swedish
// / English" text.
std::map<std::string, std::string> RowsDifferingFrom(const CBrRrTreeNodePtrList& actual,
                                                     const std::string& defaults, bool balanceSheet)
{
    CBrRrTreeNodePtrList standard;
    EXPECT_TRUE(standard.ReadTemplate(defaults, balanceSheet, false)) << defaults;
    std::map<std::string, std::string> differing;
    for (int i = 0; i < actual.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = actual.Row(i);
        if (!row->IsHeading() && row->m_kind != kNodeSum)
            continue;
        const CBrRrMallNodeInfo* counterpart = FindCounterpartRow(standard, *row);
        if (counterpart && (counterpart->m_text != row->m_text || counterpart->m_english != row->m_english))
            differing[row->m_elementName] = row->m_text + " / " + row->m_english;
    }
    return differing;
}

} // namespace

// An earlier digital K2 closing on the retired template, with one heading
// worded by the user, and K3 rules for the new closing: the upgrade of the
// statement rows that comes with the move to the newest template is no
// change of the user's, so only his own wording reaches the K3 templates.
TEST_F(NewClosingGuideTest, OtherRulesAfterATemplateUpgradeCarryOnlyTheUsersOwnRows)
{
    CBokfData* previous = SetClosing(&closing);
    {
        CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER, CClosingSections::EAccountStore::Program);
        InstallTemplateClosingHooks(TAMRELL_TEMPLATE_FOLDER);
        NewCompanyPage("556677-8899", "Testbolaget AB", 1);
        CalendarYear2024Pages();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created);

        // The earlier closing: filed digitally under K2 on the 2017 template,
        // with its default statement templates and one heading of the user's.
        auto* report = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
        ASSERT_NE(report, nullptr);
        closing.m_framework = 2;
        closing.m_kFrameworkReport = true;
        report->TemplateVersion().SetDigital(true);
        report->TemplateVersion().SetVersion(20);
        ASSERT_TRUE(report->Ctrl().LoadTemplate(std::string(TAMRELL_TEMPLATE_FOLDER) + "ardokk2digital.mal"));
        report->Ctrl().CreateDataFromTemplate();
        LoadTemplatesOfNewClosing(closing);
        CBrRrState& templates = BrRr();
        ASSERT_EQ(templates.defaultBrName, "brk2digital.mal");
        ASSERT_TRUE(RowsDifferingFrom(templates.balanceSheet, DefaultTemplatePath(true), true).empty());
        CBrRrMallNodeInfo* stock = templates.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        stock->m_text = "Lager och pågående arbeten";
        closing.SetModified(true);
        ASSERT_TRUE(closing.Save(CStandardGetBin(Path("data/556677-8899/2024/"))));
        closing.UnlockFolder();
        closing.Clear();

        scripts[203] = Next();
        scripts[120] = Next([](CStartGuidePage& page) {
            static_cast<wxListBox*>(page.FindWindow(1965))->SetSelection(0);
        });
        scripts[121] = [](CStartGuidePage& page) {
            EXPECT_TRUE(static_cast<CStartGuide1&>(page).ChooseButton(8155));
            Click(page, CStartGuidePage::kNext);
            return wxID_OK;
        };
        boxes.texts.clear();
        ASSERT_EQ(RunNewClosingGuide(SWorkContext{&closing, frame}), EStartGuideResult::Created)
            << testing::PrintToString(boxes.texts);
        ASSERT_EQ(closing.m_framework, 3);
        ASSERT_EQ(templates.defaultBrName, "brk3digital21.mal");

        // The K3 defaults, but for the user's heading.
        const auto balanceSheet = RowsDifferingFrom(templates.balanceSheet, DefaultTemplatePath(true), true);
        EXPECT_EQ(balanceSheet.size(), 1u) << testing::PrintToString(balanceSheet);
        stock = templates.balanceSheet.FindRowByElementName("VarulagerMmAbstract");
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->m_text, "Lager och pågående arbeten");
        const auto incomeStatement = RowsDifferingFrom(templates.incomeStatement, DefaultTemplatePath(false), false);
        EXPECT_TRUE(incomeStatement.empty()) << testing::PrintToString(incomeStatement);
        closing.UnlockFolder();
    }
    SetClosing(previous);
}

// A client's guide lists its company's SIE folder first; the user browses
// to the folder the file lies in, takes it, goes on to the next step and
// back: the list shows the folder the user chose, with the file chosen.
TEST_F(SieGuideTest, BackToTheFileListKeepsTheFolderTheUserBrowsedTo)
{
    const std::string closings = Path("data/556265-1892/Tamrell/");
    fs::create_directories(closings);
    fs::create_directories(Path("elsewhere"));
    fs::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/BL0001_typ4.SE", Path("elsewhere") + "/Bolaget.se");
    CKHAppData start;
    start.m_dataFolder = closings;
    start.m_companyName = "Bolaget AB";
    CAppSettings& settings = CAppSettings::Get();
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    struct CAnswer : IFileDialogPresenter
    {
        bool ChooseFile(CFileDialogRequest& request) override
        {
            request.path = file;
            return true;
        }
        bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
        std::string file;
    } answer;
    answer.file = Path("elsewhere") + "/Bolaget.se";
    SetFileDialogPresenter(&answer);
    CClosingSections sections(closing, std::string());
    std::vector<std::string> folders;
    std::vector<std::string> chosen;
    SetSieDialogRunner([&](wxDialog& dialog) -> int {
        dialog.SetReturnCode(wxID_CANCEL);
        auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog);
        if (!list)
            return wxID_CANCEL;
        dialog.Show();
        windowtest::ProcessEvents();
        folders.push_back(list->GetFolder());
        if (folders.size() == 1)
            Click(*list, CSieImportFileListDlg2::kIdBrowse);
        const long selected = list->GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        chosen.push_back(selected >= 0 ? list->GetRows()[static_cast<size_t>(selected)].fileName : "");
        list->RunOk();
        const int result = dialog.GetReturnCode();
        dialog.Hide();
        return result;
    });
    int mappingSteps = 0;
    scripts[126] = [&](CStartGuidePage& page) {
        if (++mappingSteps == 1)
            return static_cast<int>(CStartGuidePage::kPrevious);
        return Next()(page);
    };
    const EStartGuideResult result = RunNewClosingGuide(SWorkContext{&closing, frame});
    SetSieDialogRunner({});
    SetFileDialogPresenter(nullptr);
    settings.SetStartData(nullptr);
    settings.SetStandAlone(true);
    EXPECT_EQ(result, EStartGuideResult::Created) << testing::PrintToString(boxes.texts);
    ASSERT_EQ(folders.size(), 2u) << testing::PrintToString(shown);
    EXPECT_EQ(folders[0], closings + "SIE-Lager/");
    EXPECT_EQ(folders[1], Path("elsewhere") + "/") << "the browsed folder was forgotten";
    EXPECT_EQ(chosen, (std::vector<std::string>{"Bolaget.se", "Bolaget.se"}));
}
