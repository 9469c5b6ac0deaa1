// The company record on the program's road: "Överför uppgifter från ..." on
// the annual report's company page asks the client-manager program over its
// conversation service for a new start-parameter file and takes what it
// holds; an SIE export writes the address the company page shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <wx/textctrl.h>

#include "closing/bokf_data.h"
#include "company/client_manager_conversation.h"
#include "company/company_parts.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "platform/dde_transport.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/ctrl/toolkit_id.h"

namespace
{
namespace fs = std::filesystem;

// Empty fields are kept, so a text with n tabs gives n + 1 fields: "a\t\tb" becomes "a", "" and
// "b", and an empty text gives one empty field. `from` stands just past the last tab found.
std::vector<std::string> SplitTabs(const std::string& text)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', from))
    {
        fields.push_back(text.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(text.substr(from));
    return fields;
}

// The client-manager program as this system reaches it: its conversation
// service answers the call for a new start-parameter file by writing the
// file into the folder it is given, under a start key it answers with.
class CClientManagerServer
{
public:
    // The socket folder is made, restricted and registered before the server starts in it. A
    // constructor returns nothing, so the outcome is kept in `started`, which the test must check.
    explicit CClientManagerServer(const fs::path& socketFolder)
    {
        fs::create_directories(socketFolder);
        // The service sockets lie in a folder only the user may enter.
        fs::permissions(socketFolder, fs::perms::owner_all);
        SetDdeSocketFolder(socketFolder.string());
        CDdeServer::CHandlers handlers;
        handlers.connect = [](const std::string& topic) { return topic == clientmanager::kConversationTopic; };
        handlers.request = [this](const std::string&, const std::string& item, std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the call is checked, so a malformed call shows up in Calls() too.
            calls.push_back(item);
            const std::vector<std::string> fields = SplitTabs(item);
            // A call is six tab-separated fields beginning with "9". Of the others this server
            // uses field 2, the customer number, and field 4, the folder to write to.
            if (fields.size() != 6 || fields[0] != "9")
            {
                text = "-2147467259"; // not a call this server knows
                return EDdeReply::Ack;
            }
            // The folder is used as a plain prefix, so it must end with a slash. The unnamed
            // stream closes at the end of the statement, so the file is complete before the reply
            // goes out.
            std::ofstream(fields[4] + "@Param.ini", std::ios::binary)
                << "[Klient]\r\nStartParam=4711\r\nKlientExe=/opt/gelvik/klient\r\nKundNr=" << fields[2]
                << "\r\nFtgNamn=Testab\r\nAdress=Nygatan 5\r\nPostnummer=111 22\r\nOrt=Stockholm\r\n"
                   "Telefon=08-123 45\r\nAntalStyrelse=1\r\n[Styrelse 1]\r\nFornamn=Clara\r\nEfternamn=Ny\r\n"
                   "PersonNr=19800101-1231\r\nStyrelseuppdrag=Styrelseled.\r\n";
            // The second field repeats the StartParam value of the file just written.
            text = "0\t4711";
            return EDdeReply::Ack;
        };
        started = m_server.Start(clientmanager::kDefaultService, std::move(handlers));
    }
    ~CClientManagerServer()
    {
        // Stopped here and not left to the member's destructor: members are destroyed in reverse
        // order, so m_mutex and calls, which the request handler uses, would be gone before
        // m_server.
        m_server.Stop();
        SetDdeSocketFolder(std::string());
    }
    // Returns a copy made under the lock, so the test can look through it while the server is
    // still running.
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return calls;
    }
    bool started = false;

private:
    CDdeServer m_server;
    std::mutex m_mutex;
    std::vector<std::string> calls;
};

class RoadCompanyRecordTest : public CRoadProgramTest
{
protected:
    bool Saw(const std::string& part) const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::string All() const
    {
        std::string all;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            all += box.text + "\n---\n";
        return all;
    }
    // A missing control gives a text such as "(no edit 2852)", so a comparison fails with the id
    // in its message instead of on a null pointer.
    std::string Text(wxWindow& page, int id) const
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
        return edit ? edit->GetValue().utf8_string() : std::string("(no edit ") + std::to_string(id) + ")";
    }
    void ClickFetch(CForetagsUppgARDlg& page)
    {
        wxWindow* button = page.FindWindow(CForetagsUppgARDlg::kCmdFetch);
        ASSERT_NE(button, nullptr);
        // The event below goes straight to the handler and would reach it even with the button
        // hidden or disabled, so what a user could click is checked here.
        ASSERT_TRUE(button->IsShown() && button->IsEnabled());
        wxCommandEvent click(wxEVT_BUTTON, CForetagsUppgARDlg::kCmdFetch);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        windowtest::ProcessEvents();
    }
};

} // namespace

TEST_F(RoadCompanyRecordTest, TransferFromTheClientManagerTakesItsNewStartData)
{
    ASSERT_NE(Start(), nullptr);
    // A reference, so the checks further down see what the transfer has written without fetching
    // the record again.
    CKHAppData& record = GetCompanyParts().Record();
    // The client-manager program's customer, as its start hands it over.
    if (record.m_customerNumber.empty())
        record.m_customerNumber = "1001";
    // A copy, since the transfer may write to the record before the number is compared with the
    // one in the call.
    const std::string customer = record.m_customerNumber;
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), 11003));
    auto* page = dynamic_cast<CForetagsUppgARDlg*>(ShownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(*page, 2852), "Storgatan 12");

    // Without the program running the user is told, and nothing changes.
    m_presenter.boxes.clear();
    // No server exists yet, so this click takes the failing path; the same page is used again once
    // the server is up.
    ClickFetch(*page);
    EXPECT_TRUE(Saw("Gick ej att uppdatera från")) << All();
    EXPECT_EQ(record.m_streetAddress, "Storgatan 12");

    CClientManagerServer server(m_company.Root() / "dde");
    ASSERT_TRUE(server.started);
    m_presenter.boxes.clear();
    ClickFetch(*page);
    EXPECT_FALSE(Saw("Gick ej att uppdatera från")) << All();
    const std::vector<std::string> calls = server.Calls();
    // Exactly one: the first click came before this server was made, and the second must ask only
    // once.
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::string> fields = SplitTabs(calls[0]);
    ASSERT_EQ(fields.size(), 6u) << calls[0];
    EXPECT_EQ(fields[2], customer);
    EXPECT_EQ(fields[3], "BS") << "the product code of the company data";
    EXPECT_EQ(fields[4], CAppSettings::Get().GetDataFolder());
    // The new start data are the company record's and the page's.
    EXPECT_EQ(record.m_streetAddress, "Nygatan 5");
    EXPECT_EQ(record.m_postCode, "111 22");
    EXPECT_EQ(record.m_town, "Stockholm");
    EXPECT_EQ(Text(*page, 2852), "Nygatan 5");
    EXPECT_EQ(Text(*page, 8059), "Stockholm");
    // The file says AntalStyrelse=1 and holds one section, [Styrelse 1], with Clara and Ny. The
    // count is asserted first because GetAt(0) needs a member.
    ASSERT_EQ(GetCompanyParts().board.GetCount(), 1);
    EXPECT_EQ(GetCompanyParts().board.GetAt(0)->GetFullName(), "Clara Ny");
    EXPECT_FALSE(fs::exists(CAppSettings::Get().GetDataFolder() + "@Param.ini")) << "read once";
    EXPECT_TRUE(GetClosing().IsModified());
    GetClosing().SetModified(false);
}

TEST_F(RoadCompanyRecordTest, AnSieExportWritesTheAddressOfTheCompanyPage)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), 11003));
    CBaseDialog2* page = ShownPage();
    ASSERT_NE(page, nullptr);
    const std::string street = Text(*page, 2852);
    // The page keeps post code and town in two controls, while the export writes them as one
    // field: "753 20" and "Uppsala" give "753 20 Uppsala".
    const std::string postalAddress = Text(*page, 8058) + " " + Text(*page, 8059);
    ASSERT_EQ(street, "Storgatan 12");
    ASSERT_EQ(postalAddress, "753 20 Uppsala");

    CAnswerFiles files;
    SetFileDialogPresenter(&files);
    const std::string exported = (m_company.Root() / "export.se").string();
    // Set before the menu command, which is handled synchronously and asks for the file on its
    // way.
    files.answer = exported;
    wxCommandEvent menu(wxEVT_MENU, WxCommandId(32886));
    menu.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(menu);
    windowtest::ProcessEvents();
    // Taken back before the ASSERT below, which could otherwise leave the test with a pointer to
    // the local `files` still registered.
    SetFileDialogPresenter(nullptr);
    std::ifstream in(exported, std::ios::binary);
    ASSERT_TRUE(in) << All();
    std::string line, adress;
    // getline removes only the LF, so the CR stays at the end of the line and belongs to the
    // expected text. Without an #ADRESS line `adress` stays empty and the comparison fails.
    while (std::getline(in, line))
        if (line.rfind("#ADRESS", 0) == 0)
            adress = line;
    // The SIE record holds contact, street address, postal address and phone in that order; the
    // first and last are expected empty but still quoted, so the fields keep their places.
    EXPECT_EQ(adress, "#ADRESS \"\" \"" + street + "\" \"" + postalAddress + "\" \"\"\r");
}
