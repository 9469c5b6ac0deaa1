/*
 * Runs sending and receiving of closings through the built exchange library, with real windows and
 * a temporary folder. The fixture points the settings at the library and replaces message boxes
 * and file dialogs with scripted presenters, which record what was asked and answer at once.
 * Sending calls RunSendClosing with a prepared choice or goes straight to the service, and
 * receiving goes through the registered command 33085. The tests then look at the files on disk
 * and the recorded texts. Settings, presenters and hooks are global, so they are put back after
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "ui/frame/work_registry.h"
#include "app/guide/exchange_dialogs.h"
#include "app/guide/guide_work.h"
#include "company/exchange_service.h"
#include "app/guide/model/send_closing.h"
#include "app/lifecycle/file_open.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "tests/support/window_test.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/sys/message_box_dialog.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace {

// Shows every box as the program's own message box long enough for a
// screenshot of the ones asked for, and answers the first button.
class CScreenshotBoxes : public IMessagePresenter
{
public:
    explicit CScreenshotBoxes(wxFrame* parent) : m_parent(parent) {}
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        // Recorded before anything else, so beforeAnswer and the screenshots work on a box already
        // in the lists.
        texts.push_back(request.text);
        captions.push_back(request.caption);
        // Runs while the command is still waiting for its answer, which lets a test inspect the
        // windows open at that moment.
        if (beforeAnswer)
            beforeAnswer(request);
        for (const auto& [part, name] : shots) {
            // Matching is by part of the text, so a box may be saved under several names or none.
            if (request.text.find(part) == std::string::npos)
                continue;
            CPMessageBox* box = nullptr;
            const std::unique_ptr<CModalContainerDlg> container = CPMessageBox::MakeInContainer(m_parent, request, box);
            // Shown without a modal loop. Events are processed once so that the box is drawn
            // before the screenshot, and the container is destroyed at the end of this pass.
            container->Show();
            windowtest::ProcessEvents();
            saved.push_back(windowtest::SaveScreenshot(container.get(), name));
        }
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    // Searches what has been recorded since texts was last cleared, so a test with several steps
    // clears it in between.
    bool Saw(const std::string& part) const
    {
        for (const auto& text : texts)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> texts, captions;
    std::vector<std::pair<std::string, std::string>> shots;
    std::vector<fs::path> saved;
    std::function<void(CMessageBoxRequest&)> beforeAnswer;

private:
    // Not owned; the frame must outlive this presenter's use.
    wxFrame* m_parent;
};

// Answers file dialogs from a queue of paths. An empty queue acts as a cancel, and choosing a
// folder is always cancelled.
class CScriptedFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        // Copied before the path is filled in, so the record shows the request as the program made
        // it.
        requests.push_back(request);
        if (paths.empty())
            return false;
        // Taken from the front, so paths are used in the order listed and each one once.
        request.path = paths.front();
        paths.erase(paths.begin());
        return true;
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::vector<std::string> paths;
    std::vector<CFileDialogRequest> requests;
};

// Creates the missing parent folders first, because opening an output stream does not make them.
// Binary mode keeps the bytes unchanged.
void Write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

wxTopLevelWindow* FindTopLevel(const std::string& title)
{
    // Hidden windows are passed over, so a dialog that still exists but is no longer shown counts
    // as gone. With equal titles the first one in the list is returned.
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top != nullptr && top->IsShown() && top->GetTitle().utf8_string() == title)
            return top;
    }
    return nullptr;
}

class ExchangeWindowTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // A raw pointer, since wxWidgets deletes a top-level window itself after Destroy().
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 700));
        frame->Show();
        CAppSettings& settings = CAppSettings::Get();
        // Read before the first write below, so that TearDown can restore the values.
        oldLibrary = settings.GetSettingString("ExchangeLibrary");
        oldData = settings.GetSettingString("DataFiler");
        wasStandAlone = settings.IsStandAlone();
        settings.SetStandAlone(true);
        settings.WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
        fs::create_directories(Path("data"));
        ASSERT_TRUE(settings.SetDataFilesFolder(Path("data")));
        InstallExchangeService();
        // Needs the frame as the parent of its boxes, so it comes after the frame.
        boxes = std::make_unique<CScreenshotBoxes>(frame);
        SetMessagePresenter(boxes.get());
        SetFileDialogPresenter(&files);
    }
    void TearDown() override
    {
        // The presenters are detached first, as they belong to this fixture and must not be
        // reached once it is gone.
        SetFileDialogPresenter(nullptr);
        SetMessagePresenter(nullptr);
        SetExchangeServiceFactory(nullptr);
        SetGuideFrameHooks({});
        SetTakenInClosingMarker(nullptr);
        // Drops the commands a test registered, so the next one starts with an empty registry.
        CWorkRegistry::Get().Clear();
        CAppSettings& settings = CAppSettings::Get();
        settings.WriteSettingString("ExchangeLibrary", oldLibrary);
        settings.SetDataFilesFolder(oldData);
        settings.SetStandAlone(wasStandAlone);
        frame->Destroy();
        // Destroy() only schedules the deletion of a top-level window; processing events carries
        // it out before the temporary folder is cleaned up.
        windowtest::ProcessEvents();
        CTempFolderTest::TearDown();
    }

    // Command 33084's road to the library: the send dialog answered.
    ESendResult SendClosing(const std::string& closing)
    {
        // Closing, choosing and opening all succeed here, so the result depends on the service and
        // the files. There is no reopenLast callback because closingOpen is left at its default.
        SSendEnvironment env;
        env.standAlone = true;
        env.dataFolder = Path("data") + "/";
        env.createService = [] { return CreateExchangeService(); };
        env.closeAndSave = [] { return true; };
        env.choose = [&](SSendChoice& choice) {
            choice.orgNo = "556677-8899";
            choice.name = "Firma AB";
            choice.companyType = "1";
            choice.closing = closing;
            return true;
        };
        env.openClosing = [](const std::string&, const std::string&) { return true; };
        env.setLastDiskPath = [&](const std::string& path) { lastDiskPath = path; };
        // Warnings join the recorded boxes, so Saw() and the failure message find them in the same
        // list.
        env.warn = [&](const std::string& text) { boxes->texts.push_back(text); };
        return RunSendClosing(env);
    }

    wxFrame* frame = nullptr;
    std::unique_ptr<CScreenshotBoxes> boxes;
    CScriptedFiles files;
    std::string oldLibrary, oldData, lastDiskPath;
    bool wasStandAlone = false;
};

} // namespace

// Sending (33084) and receiving (33085) run through the built library with
// the program's dialogs: dialog 202 while the file is written, the receive
// question, and the received closing in the company's folder.
TEST_F(ExchangeWindowTest, SendAndReceiveRunThroughTheComponent)
{
    Write(Path("data") + "/556677-8899/2025/bin/BlkData.bin", "record");
    Write(Path("data") + "/556677-8899/2025/Bilagor/001.blk", "block");
    const std::string out = Path("out") + "/";
    fs::create_directories(out);
    // The answer to the save dialog. It ends up as the file written, and its folder as the
    // remembered one.
    files.paths = {out + "556677-8899_2025.KTB"};
    // Dialog 202 is up while the file is written, with its status line; the
    // end message comes once it has gone.
    struct CStatusWatch : wxEventFilter {
        // The filter is registered for exactly the lifetime of this object, and sees events before
        // their handlers do.
        CStatusWatch() { wxEvtHandler::AddFilter(this); }
        ~CStatusWatch() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& event) override
        {
            auto* line = dynamic_cast<wxWindow*>(event.GetEventObject());
            // The status line is recognised by control id 204, and its window must also be shown
            // and carry the right title, so that other controls with this id are ignored.
            wxWindow* top = line != nullptr && line->GetId() == 204 ? wxGetTopLevelParent(line) : nullptr;
            auto* progress = dynamic_cast<wxTopLevelWindow*>(top);
            if (progress != nullptr && progress->IsShown() && progress->GetTitle().utf8_string() == "Larnex Tamrell" &&
                !line->GetLabel().empty())
                status = line->GetLabel().utf8_string();
            // Lets the event go on to its normal handlers; the filter just listens.
            return Event_Skip;
        }
        std::string status;
    } watch;
    // Starts as true, so the check below also fails if the end message never appears.
    bool progressAtEnd = true;
    boxes->beforeAnswer = [&](CMessageBoxRequest& request) {
        // Title alone is not enough, as other windows may share it. Control 204 marks the progress
        // dialog.
        if (request.text.find("är nu klar för att skickas iväg") != std::string::npos)
            progressAtEnd = FindTopLevel("Larnex Tamrell") != nullptr &&
                            FindTopLevel("Larnex Tamrell")->FindWindow(204) != nullptr;
    };
    // Stand-alone: the company folder is the organisation number's.
    Write(Path("data") + "/2025/bin/BlkData.bin", "record");
    Write(Path("data") + "/2025/Bilagor/001.blk", "block");
    // The last recorded text is printed on failure, since a warning usually tells why the send
    // stopped.
    ASSERT_EQ(SendClosing("2025"), ESendResult::kSent) << (boxes->texts.empty() ? "" : boxes->texts.back());
    EXPECT_TRUE(fs::exists(out + "556677-8899_2025.KTB"));
    EXPECT_EQ(lastDiskPath, out);
    EXPECT_FALSE(watch.status.empty()) << "dialog 202 showed no status while the file was written";
    EXPECT_FALSE(progressAtEnd) << "dialog 202 stands behind the end message";
    EXPECT_TRUE(boxes->Saw("Filen '556677-8899_2025.KTB' innehållande tamrellet '2025' är nu klar för att skickas iväg."));
    EXPECT_EQ(boxes->captions.back(), "Larnex Tamrell");
    ASSERT_FALSE(files.requests.empty());
    EXPECT_EQ(files.requests.back().caption, "Välj namn och katalog för filen");

    // Received into another data folder through command 33085.
    fs::create_directories(Path("other"));
    // An empty data folder, so the closing found there later can have come from the received file
    // alone.
    ASSERT_TRUE(CAppSettings::Get().SetDataFilesFolder(Path("other")));
    files.paths = {out + "556677-8899_2025.KTB"};
    // Clears the texts of the send, so that the checks below see those of the receiving.
    boxes->texts.clear();
    boxes->shots = {{"Vill du ta emot tamrellet", "exchange_receive_question"}};
    SetTakenInClosingMarker([](const std::string&) { return false; });
    RegisterGuideWork();
    (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
    EXPECT_TRUE(boxes->Saw("Vill du ta emot tamrellet '2025' för Firma AB (556677-8899)?"));
    EXPECT_TRUE(boxes->Saw("Filen är nu mottagen."));
    // One matching box gives one screenshot; the ASSERT also guards the access on the next line.
    ASSERT_EQ(boxes->saved.size(), 1u);
    EXPECT_FALSE(boxes->saved.front().empty());
    EXPECT_TRUE(fs::exists(Path("other") + "/556677-8899/2025/Bilagor/001.blk"));
    EXPECT_EQ(FindTopLevel("Larnex Tamrell"), nullptr); // dialog 202 is gone
}

// A library that is not there, or one of another interface version, is no
// exchange component: the commands say 26310.
TEST_F(ExchangeWindowTest, UnusableLibraryIsAMissingComponent)
{
    RegisterGuideWork();
    // The first path does not exist and the second library loads with another version; both must
    // end in a null service.
    for (const char* library : {"/nonexistent/libQMZExchange2.so", QMZ_STUB_VERSION_LIBRARY}) {
        SCOPED_TRACE(library);
        CAppSettings::Get().WriteSettingString("ExchangeLibrary", library);
        boxes->texts.clear();
        EXPECT_EQ(CreateExchangeService(), nullptr);
        (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
        EXPECT_TRUE(boxes->Saw(LoadResString(26310)));
        EXPECT_EQ(SendClosing("2025"), ESendResult::kNoService);
    }
}

// The client-manager version receives into the current company's folder,
// and only a closing of that company's number.
TEST_F(ExchangeWindowTest, ClientManagerReceivesIntoTheCurrentCompany)
{
    // The closing lies directly under dataDir, in a folder named after it, with no organisation
    // number between.
    Write(Path("send") + "/2025/bin/BlkData.bin", "record");
    auto service = CreateExchangeService();
    ASSERT_NE(service, nullptr);
    SSendClosing send;
    send.dataDir = Path("send") + "/";
    send.orgNo = "556677-8899";
    send.name = "Firma AB";
    send.closing = "2025";
    send.standAlone = true;
    const std::string file = Path("out") + "/556677-8899_2025.KTB";
    fs::create_directories(Path("out"));
    // The service asks for the file name itself, so the answer must be queued before SendTamrell.
    files.paths = {file};
    std::string where, error;
    ASSERT_TRUE(service->SendTamrell(send, where, error));

    CAppSettings& settings = CAppSettings::Get();
    // Taken before the first case replaces the start data, and set again at the end of each case,
    // before that case's local object goes away.
    const CKHAppData* oldStart = &settings.GetStartData();
    struct SCase
    {
        const char* orgNo;
        bool lands;
    };
    // The file holds 556677-8899. The same number without the hyphen is accepted, while
    // 556000-0001 is refused.
    for (const SCase c : {SCase{"5566778899", true}, SCase{"556000-0001", false}}) {
        SCOPED_TRACE(c.orgNo);
        const std::string company = Path(std::string("company_") + c.orgNo);
        CKHAppData start;
        start.m_dataFolder = company + "/Tamrell/";
        start.m_customerNumber = "K17";
        start.m_orgNo.Parse(c.orgNo, true);
        settings.SetStartData(&start);
        settings.SetStandAlone(false);
        // The previous case used up the queue, so the path is queued again.
        files.paths = {file};
        boxes->texts.clear();
        RegisterGuideWork();
        (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
        // Whether the closing landed and whether the refusal was shown must be opposites: a
        // refused file leaves no closing behind.
        EXPECT_EQ(fs::exists(company + "/Tamrell/2025/bin/BlkData.bin"), c.lands);
        EXPECT_EQ(boxes->Saw("tillhör inte detta företag"), !c.lands);
        settings.SetStartData(oldStart);
    }
}

// A closing copied from a system that spells its set folder "BIN", sent and
// then received through command 33085 where the company has no such
// closing: received as it was spelt, for the program finds its files
// whatever their case.
TEST_F(ExchangeWindowTest, AClosingWhoseSetFolderIsSpeltOtherwiseIsReceived)
{
    Write(Path("send") + "/2025/BIN/BlkData.bin", "record");
    Write(Path("send") + "/2025/Bilagor/001.blk", "block");
    auto service = CreateExchangeService();
    ASSERT_NE(service, nullptr);
    SSendClosing send;
    send.dataDir = Path("send") + "/";
    send.orgNo = "556677-8899";
    send.name = "Firma AB";
    send.closing = "2025";
    send.standAlone = true;
    const std::string file = Path("out") + "/556677-8899_2025.KTB";
    fs::create_directories(Path("out"));
    files.paths = {file};
    std::string where, error;
    ASSERT_TRUE(service->SendTamrell(send, where, error)) << error;

    // The closing goes to a folder without one of that name, so no existing "bin" can lend its
    // spelling.
    fs::create_directories(Path("other"));
    ASSERT_TRUE(CAppSettings::Get().SetDataFilesFolder(Path("other")));
    files.paths = {file};
    boxes->texts.clear();
    SetTakenInClosingMarker([](const std::string&) { return false; });
    RegisterGuideWork();
    (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
    EXPECT_TRUE(boxes->Saw("Filen är nu mottagen.")) << ::testing::PrintToString(boxes->texts);
    // On a case-sensitive file system this passes only if the upper-case spelling survived both
    // packing and unpacking.
    EXPECT_TRUE(fs::exists(Path("other") + "/556677-8899/2025/BIN/BlkData.bin"));
}
