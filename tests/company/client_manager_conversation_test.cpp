/*
 * Tests the conversation form of the client-manager object against a server running in the same
 * process. A method becomes one request whose item is the method number and its arguments, parted
 * by tabs; the answer is a result code followed by values, also parted by tabs. The fixture
 * answers from a table keyed by method number and keeps the last item, so both directions can be
 * compared. The server has to be started before an object can connect.
 */
#include "company/client_manager_conversation.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "platform/dde_transport.h"

namespace
{
// A client-manager program on the local conversation service: each call's
// item is recorded and answered from a table.
class ClientManagerConversation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time from sharing a socket
        // folder.
        m_folder = std::filesystem::temp_directory_path() / ("klient-dde-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // The service sockets lie in a folder only the user may enter.
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
        SetDdeSocketFolder(m_folder.string());
    }
    void TearDown() override
    {
        // The server stops before its folder is removed, since its sockets lie there, and the
        // folder setting is reset for later tests.
        m_server.Stop();
        SetDdeSocketFolder(std::string());
        std::filesystem::remove_all(m_folder);
    }
    void Serve(const std::string& service)
    {
        CDdeServer::CHandlers handlers;
        handlers.connect = [](const std::string& topic) { return topic == "Klient"; };
        handlers.request = [this](const std::string&, const std::string& item, std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Noted before the lookup, so a refused call can be seen through Last as well.
            m_last = item;
            // The key is the text up to the first tab, \"2\" for a status read. An item without a
            // tab is its own key.
            const auto found = answers.find(item.substr(0, item.find('\t')));
            if (found == answers.end())
                return EDdeReply::NotProcessed;
            text = found->second;
            return EDdeReply::Ack;
        };
        ASSERT_TRUE(m_server.Start(service, std::move(handlers)));
    }
    std::string Last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }

    std::map<std::string, std::string> answers;
    SClientManagerArgs args{"KlientData", "1001", "20250101-20251231", "TR", "eva"};

private:
    std::filesystem::path m_folder;
    CDdeServer m_server;
    std::mutex m_mutex;
    std::string m_last;
};
} // namespace

TEST_F(ClientManagerConversation, NoObjectWithoutTheProgram)
{
    EXPECT_EQ(clientmanager::ConnectConversationObject(""), nullptr);
    // A service name holding path parts must not lead out of the socket folder; it gives no
    // object.
    EXPECT_EQ(clientmanager::ConnectConversationObject("Gelvik/../x"), nullptr);
}

TEST_F(ClientManagerConversation, EachMethodIsOneCallWithItsArguments)
{
    Serve("Byra.Klient");
    // The table is looked up at each request, so the test can change or erase answers while the
    // server runs.
    answers = {{"2", "0\t35"}, {"8", "0\t35\tPåbörjad\t2025-03-01\teva"}, {"9", "0\t4711"}, {"10", "0\t1\t0"},
               {"3", "0"}, {"4", "-2147024891"}};
    auto object = clientmanager::ConnectConversationObject("Byra.Klient");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(clientmanager::ConnectConversationObject(""), nullptr) << "the default service is another";

    long status = 0;
    EXPECT_EQ(object->ReadStatus(args, status), 0);
    EXPECT_EQ(status, 35);
    // Reading sends no user, while writing adds the status and then the user.
    EXPECT_EQ(Last(), "2\tKlientData\t1001\t20250101-20251231\tTR");
    std::string text;
    EXPECT_EQ(object->ReadStatusText(args, text), 0);
    EXPECT_EQ(text, "35\tPåbörjad\t2025-03-01\teva") << "the status text keeps its tabs";
    EXPECT_EQ(object->WriteStatus(args, 37), 0);
    EXPECT_EQ(Last(), "3\tKlientData\t1001\t20250101-20251231\tTR\t37\teva");
    // The answer -2147024891 is 0x80070005 read as a signed 32-bit number, the usual access denied
    // code.
    EXPECT_EQ(object->ShowActivityList(args), clientmanager::kAccessDenied) << "the program's own failure";
    long key = 0;
    EXPECT_EQ(object->WriteStartParameters(args, "/data/kund 1001/", key), 0);
    EXPECT_EQ(key, 4711);
    // This call leaves out the fiscal year. The blank in the path does no harm because only tabs
    // part the fields.
    EXPECT_EQ(Last(), "9\tKlientData\t1001\tTR\t/data/kund 1001/\teva");
    long first = 0, second = 0;
    EXPECT_EQ(object->AccountingDataReachable(args, "Fendral", first, second), 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // An answer without its values, one that is no number, a call the
    // program refuses and an argument that would move the fields: failures.
    answers["9"] = "0";
    // The code 0 alone is not enough: a missing value has to turn into a failure, or the caller
    // would use an old key.
    EXPECT_LT(object->WriteStartParameters(args, "/data/", key), 0);
    answers["2"] = "0\tmånga";
    EXPECT_LT(object->ReadStatus(args, status), 0);
    answers.erase("10");
    EXPECT_LT(object->AccountingDataReachable(args, "Fendral", first, second), 0);
    args.user = "eva\tx";
    // The table would answer 0 for method 3, so this code comes from the client side, which
    // refuses the tab in the user name.
    EXPECT_EQ(object->WriteStatus(args, 1), clientmanager::kInvalidArg);
}
