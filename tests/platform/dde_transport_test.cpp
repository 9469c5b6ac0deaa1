/*
 * Exercises DDE conversations between a server and connections in one process, which meet through
 * a socket file in a folder. Each test gets a new folder, set before any server starts, so tests
 * cannot find each other's services. A connection names a service and a topic, and its commands
 * reach the server's handlers, whose reply comes back as the result.
 */
#include "platform/dde_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{
class DdeTransportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name into this array, so it must be writable. The folder it
        // makes is open to its owner alone, which the permission test starts from.
        char pattern[] = "/tmp/dde_transport_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        SetDdeSocketFolder(folder);
    }
    void TearDown() override
    {
        // The server stops before its folder is forgotten and deleted. Some tests leave it running
        // and rely on this.
        server.Stop();
        SetDdeSocketFolder({});
        std::filesystem::remove_all(folder);
    }
    std::string folder;
    CDdeServer server;
};

TEST_F(DdeTransportTest, NoPeerMeansNoConversation)
{
    CDdeConnection connection;
    int error = 0;
    EXPECT_FALSE(connection.Connect("TRVXFnd", "System", 500, error));
    EXPECT_EQ(error, DMLERR_NO_CONV_ESTABLISHED);
    // Without a conversation a command fails at once; it is not reported as a timeout.
    EXPECT_EQ(connection.Execute("[Open]", 100), EDdeReply::Failed);
    // A service name with path parts is an invalid parameter, told apart from a valid name that
    // nobody serves.
    EXPECT_FALSE(connection.Connect("../x", "System", 100, error));
    EXPECT_EQ(error, DMLERR_INVALIDPARAMETER);
}

// The server runs throughout and only the folder's permission changes, so the refusal comes from
// the check made at connect. To the caller it looks the same as a missing server.
TEST_F(DdeTransportTest, ServicesInAFolderOthersCanEnterAreNotTrusted)
{
    ASSERT_TRUE(server.Start("TRVXFnd", {}));
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
    CDdeConnection connection;
    int error = 0;
    EXPECT_FALSE(connection.Connect("TRVXFnd", "System", 500, error));
    EXPECT_EQ(error, DMLERR_NO_CONV_ESTABLISHED);
    std::filesystem::permissions(folder, std::filesystem::perms::others_exec, std::filesystem::perm_options::remove);
    EXPECT_TRUE(connection.Connect("TRVXFnd", "System", 500, error));
}

TEST_F(DdeTransportTest, ExecuteRequestAndPokeReachTheServer)
{
    std::vector<std::string> seen;
    CDdeServer::CHandlers handlers;
    handlers.connect = [](const std::string& topic) { return topic != "Okänt"; };
    // Logs the command before choosing the reply, so commands answered with Busy or NotProcessed
    // are seen too.
    handlers.execute = [&](const std::string& topic, const std::string& command) {
        seen.push_back(topic + ":" + command);
        return command == "[Busy]" ? EDdeReply::Busy : command == "[Bad]" ? EDdeReply::NotProcessed : EDdeReply::Ack;
    };
    handlers.request = [](const std::string&, const std::string& item, std::string& text) {
        text = "värde för " + item;
        return EDdeReply::Ack;
    };
    handlers.poke = [&](const std::string&, const std::string& item, const std::string& text) {
        seen.push_back(item + "=" + text);
        return EDdeReply::Ack;
    };
    ASSERT_TRUE(server.Start("TRVXFnd", handlers));

    CDdeConnection refused;
    int error = 0;
    EXPECT_FALSE(refused.Connect("TRVXFnd", "Okänt", 1000, error));
    EXPECT_EQ(error, DMLERR_NO_CONV_ESTABLISHED);

    CDdeConnection connection;
    ASSERT_TRUE(connection.Connect("TRVXFnd", "Bolag", 1000, error));
    EXPECT_EQ(connection.Execute("[Open(\"1\")]", 1000), EDdeReply::Ack);
    EXPECT_EQ(connection.Execute("[Busy]", 1000), EDdeReply::Busy);
    EXPECT_EQ(connection.Execute("[Bad]", 1000), EDdeReply::NotProcessed);
    std::string text;
    EXPECT_EQ(connection.Request("Namn", 1000, text), EDdeReply::Ack);
    EXPECT_EQ(text, "värde för Namn");
    EXPECT_EQ(connection.Poke("Period", "2025", 1000), EDdeReply::Ack);
    connection.Disconnect();
    // The handlers hold a reference to the local list of seen commands, while the server belongs
    // to the fixture and outlives it. Stopping here ends their use before the list is read and
    // destroyed.
    server.Stop();
    // The refused topic and the request leave no entry, as their handlers record nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"Bolag:[Open(\"1\")]", "Bolag:[Busy]", "Bolag:[Bad]", "Period=2025"}));
}

TEST_F(DdeTransportTest, SilentServerTimesOut)
{
    CDdeServer::CHandlers handlers;
    handlers.execute = [](const std::string&, const std::string&) {
        // Six times the 50 ms the client waits below, so the reply is surely late.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return EDdeReply::Ack;
    };
    ASSERT_TRUE(server.Start("TRVXFnd", handlers));
    CDdeConnection connection;
    int error = 0;
    ASSERT_TRUE(connection.Connect("TRVXFnd", "System", 1000, error));
    EXPECT_EQ(connection.Execute("[Slow]", 50), EDdeReply::TimedOut);
    EXPECT_FALSE(connection.IsConnected()); // a late answer must not pass for the next one
}

TEST_F(DdeTransportTest, OneServerPerServiceAndStaleSocketsGo)
{
    ASSERT_TRUE(server.Start("TRVXFnd", {}));
    CDdeServer second;
    EXPECT_FALSE(second.Start("TRVXFnd", {}));
    server.Stop();

    // A socket file left behind by a server that died answers nobody.
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = GetDdeSocketPath("TRVXFnd");
    std::memcpy(address.sun_path, path.c_str(), path.size());
    // Binding creates the socket file, but nothing ever listens on it. Closing the descriptor does
    // not delete the file, which leaves the path taken as after a crash.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(sock);
    // The name is free again only if the start tells a dead socket file from a live server, which
    // made it fail above.
    EXPECT_TRUE(second.Start("TRVXFnd", {}));
}
}
