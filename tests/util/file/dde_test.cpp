/*
 * Checks how the DDE client connects, sends commands and retries, against a CDdeServer that the
 * test itself starts. The fixture swaps the client's log and sleep for recorders, so tries are
 * counted from log lines and pauses without real waiting. The handlers given to the server decide
 * each reply, and a scripted presenter answers the question a busy reply can raise. The server has
 * to be started before Init, which otherwise fails after its tries.
 */
#include "util/file/dde.h"

#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace
{
class DdeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/dde_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // Has to come before any server starts or client connects, so that both meet in this
        // test's own folder.
        SetDdeSocketFolder(folder);
        dde.m_log = [this](const std::string& line) { log.push_back(line); };
        dde.m_sleep = [this](int ms) { pauses.push_back(ms); };
    }
    void TearDown() override
    {
        // Runs while log and pauses still exist: they are declared after dde, so they are
        // destroyed before it, and its callbacks write to them.
        dde.Disconnect();
        server.Stop();
        SetDdeSocketFolder({});
        std::filesystem::remove_all(folder);
    }
    int LinesStartingWith(const std::string& start) const
    {
        int count = 0;
        // rfind with position 0 matches only at the start of a line; the comparison adds 1 or 0.
        for (const std::string& line : log)
            count += line.rfind(start, 0) == 0;
        return count;
    }
    std::string folder;
    CDdeServer server;
    CPDDE dde{813};
    std::vector<std::string> log;
    std::vector<int> pauses;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(DdeTest, WithoutAPeerTenTriesThenASwedishError)
{
    EXPECT_FALSE(dde.Init("System"));
    EXPECT_EQ(dde.GetLastError(), DMLERR_NO_CONV_ESTABLISHED);
    EXPECT_EQ(LinesStartingWith("CPDDE::OpenConnection. DdeConnect trycount "), 10);
    EXPECT_EQ(pauses.size(), 9u); // the first try does not wait
    EXPECT_EQ(log[0], "CPDDE::Init()");
    EXPECT_EQ(log[1], "CPDDE::Init(). DdeInitialize returned 0.");
    EXPECT_EQ(log[2], "CPDDE::OpenConnection. Service: \"TRVXFnd\". Topic: \"System\"");
    // 16394 is 0x400A, the value of DMLERR_NO_CONV_ESTABLISHED, so the log and GetLastError report
    // the same failure.
    EXPECT_EQ(log[4], "CPDDE::OpenConnection. DdeConnect generated error code 16394");
    EXPECT_EQ(dde.GetErrorText().rfind("Det gick inte att få kontakt med bokföringsprogrammet.", 0), 0u);
}

TEST_F(DdeTest, CommandsItemsAndRetries)
{
    std::atomic<int> executes{0};
    std::atomic<bool> busy{false};
    CDdeServer::CHandlers handlers;
    handlers.execute = [&](const std::string&, const std::string& command) {
        ++executes;
        if (busy)
            return EDdeReply::Busy;
        return command == "[Fel]" ? EDdeReply::NotProcessed : EDdeReply::Ack;
    };
    handlers.request = [](const std::string& topic, const std::string& item, std::string& text) {
        // Echoes topic and item, so the later "Bolag/Namn" proves that the topic given to Init
        // travels with each request.
        text = topic + "/" + item;
        return EDdeReply::Ack;
    };
    handlers.poke = [](const std::string&, const std::string&, const std::string&) { return EDdeReply::Ack; };
    ASSERT_TRUE(server.Start(CPDDE::kService, handlers));

    ASSERT_TRUE(dde.Init("Bolag"));
    EXPECT_EQ(dde.GetLastError(), 0);
    EXPECT_TRUE(dde.Execute("[Öppna(\"1\")]", 2000));
    // 32768 is 0x8000, the DDE_FACK bit of a positive acknowledgement.
    EXPECT_EQ(log.back(), "DDE-command result: 32768.");
    EXPECT_EQ(LinesStartingWith("DDE-command: \"[Öppna(\"1\")]\". Time out: 2000. Trycount: 1."), 1);

    // Rejected outright: repeated until the tenth try.
    executes = 0;
    pauses.clear();
    EXPECT_FALSE(dde.Execute("[Fel]", 2000));
    EXPECT_EQ(executes, 10);
    EXPECT_EQ(pauses.size(), 9u);
    EXPECT_EQ(dde.GetLastError(), DMLERR_NOTPROCESSED);

    // Busy: the user is asked; Retry tries again, Cancel ends with 0x4000.
    busy = true;
    executes = 0;
    presenter.answers = {1, 2}; // "Försök igen", then "Avbryt"
    EXPECT_FALSE(dde.Execute("[X]", 2000));
    // First send is busy and answer 1 retries; second send is busy and answer 2 cancels. That
    // makes two executes and two boxes, with no automatic repeats in between.
    EXPECT_EQ(executes, 2);
    EXPECT_EQ(dde.GetLastError(), kDdeBusyError);
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "<ingenting registrerat>");
    busy = false;

    std::string text;
    EXPECT_TRUE(dde.Request("Namn", text));
    EXPECT_EQ(text, "Bolag/Namn");
    EXPECT_TRUE(dde.Poke("Period", "2025", 1000));
    EXPECT_EQ(dde.GetErrorText(), "");
}

TEST_F(DdeTest, BusyWithoutAQuestionEndsAtOnce)
{
    std::atomic<int> executes{0};
    CDdeServer::CHandlers handlers;
    handlers.execute = [&](const std::string&, const std::string&) {
        ++executes;
        return EDdeReply::Busy;
    };
    ASSERT_TRUE(server.Start(CPDDE::kService, handlers));
    // Built without the argument the fixture's dde gets; here a busy reply is final after one
    // execute.
    CPDDE plain;
    plain.m_log = [](const std::string&) {};
    ASSERT_TRUE(plain.Init("System"));
    EXPECT_FALSE(plain.Execute("[X]", 1000));
    EXPECT_EQ(executes, 1);
    EXPECT_EQ(plain.GetLastError(), kDdeBusyError);
}
}
