/*
 * Drives RunSendClosing without windows or a real component. SendFixture holds the answers, and
 * its Env() wraps them in callbacks that also note what the command asked for. The fake service
 * copies what it is handed into a log owned by the fixture, where the tests read it after the run.
 * In a stand-alone run the dialog's choice decides company and folder, in a client manager run the
 * environment does.
 */
#include "app/guide/model/send_closing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the command hands the component and can fail like it.
struct CFakeExchange : IExchangeService
{
    // Kept outside the service, because the command takes ownership of the service and may have
    // destroyed it by the time the log is read.
    struct Log
    {
        std::vector<SSendClosing> sends;
        std::string header;
    };
    // Not owned. It must be set before the service is used, since the overrides write through it.
    Log* log = nullptr;
    std::string error;      // non-empty: SendTamrell fails with it
    std::string savePathOut = "/home/u/ut/";

    void SetHeaderText(const std::string& programName) override { log->header = programName; }
    bool SendTamrell(const SSendClosing& send, std::string& out, std::string& err) override
    {
        // Recorded before the failure is decided, so a failing send still counts as one.
        log->sends.push_back(send);
        if (!error.empty())
        {
            err = error;
            return false;
        }
        // Differs from the path that went in, so the remembered folder tells whether the command
        // took over the component's answer.
        out = savePathOut;
        return true;
    }
    bool ReceiveTamrell(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                        SReceivedClosing&, std::string&) override
    {
        return false;
    }
};

// One scenario whose defaults lead to a successful send; a test changes single fields to bend it.
// The callbacks from Env() hold this object's address, so it must stay alive and in place while
// the environment is used.
struct SendFixture
{
    CFakeExchange::Log log;
    std::string componentError;
    bool haveService = true;
    bool dialogOk = true;
    bool opens = true;
    SSendChoice choice{"556000-0001", "Alfa AB", "1", "2024", false};
    std::vector<std::string> warnings, opened;
    std::string lastDiskPath = "/home/u/gammal/";
    int reopened = 0;

    SSendEnvironment Env()
    {
        SSendEnvironment env;
        env.dataFolder = "/data/";
        // Copied when the environment is built, whereas the callbacks read the other fields when
        // they run.
        env.lastDiskPath = lastDiskPath;
        env.closingOpen = true;
        env.createService = [this]() -> std::unique_ptr<IExchangeService> {
            if (!haveService)
                return nullptr;
            auto service = std::make_unique<CFakeExchange>();
            service->log = &log;
            service->error = componentError;
            return service;
        };
        env.closeAndSave = [] { return true; };
        env.choose = [this](SSendChoice& c) {
            // Filled in even when the dialog is cancelled, so the return value alone tells the two
            // apart.
            c = choice;
            return dialogOk;
        };
        env.openClosing = [this](const std::string& closing, const std::string&) {
            // Noted before the answer, so a refused opening is listed as well.
            opened.push_back(closing);
            return opens;
        };
        env.reopenLast = [this] { ++reopened; };
        env.setLastDiskPath = [this](const std::string& p) { lastDiskPath = p; };
        env.warn = [this](const std::string& t) { warnings.push_back(t); };
        return env;
    }
};

} // namespace

TEST(SendClosing, StandAloneSendsTheChosenCompanysClosingAndReopensTheOpenOne)
{
    SendFixture f;
    EXPECT_EQ(RunSendClosing(f.Env()), ESendResult::kSent);
    // Stops the test when nothing was sent, as the next line takes the first element.
    ASSERT_EQ(f.log.sends.size(), 1u);
    const SSendClosing& sent = f.log.sends[0];
    EXPECT_EQ(f.log.header, "Larnex Tamrell");
    // Made of the data folder, the chosen number and a slash. The closing's own name travels in a
    // separate field.
    EXPECT_EQ(sent.dataDir, "/data/556000-0001/");
    EXPECT_EQ(sent.customerNo, "");
    EXPECT_EQ(sent.orgNo, "556000-0001");
    EXPECT_EQ(sent.name, "Alfa AB");
    EXPECT_EQ(sent.companyType, "1");
    EXPECT_EQ(sent.closing, "2024");
    EXPECT_EQ(sent.savePathIn, "/home/u/gammal/");
    // Env() does not set standAlone, so this run relies on the default.
    EXPECT_TRUE(sent.standAlone);
    // The closing is opened once to check it before it is packed.
    EXPECT_EQ(f.opened, std::vector<std::string>{"/data/556000-0001/2024/"});
    EXPECT_EQ(f.lastDiskPath, "/home/u/ut/");
    EXPECT_EQ(f.reopened, 1);
    EXPECT_TRUE(f.warnings.empty());
}

TEST(SendClosing, ComponentErrorIsShownAndTheClosingStillReopens)
{
    SendFixture f;
    f.componentError = "Disken är full";
    EXPECT_EQ(RunSendClosing(f.Env()), ESendResult::kFailed);
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_NE(f.warnings[0].find("Disken är full"), std::string::npos);
    // A failed send keeps the folder remembered before.
    EXPECT_EQ(f.lastDiskPath, "/home/u/gammal/");
    EXPECT_EQ(f.reopened, 1);
}

TEST(SendClosing, EndingsOfTheCommand)
{
    struct Case
    {
        const char* what;
        // The rows fill these by position, so their order must match the table.
        bool haveService, dialogOk, opens, email, closingOpen, standAlone;
        const char* orgNo;
        ESendResult result;
        size_t sends;
        int reopened;
        const char* warningPart; // empty: no warning
        const char* lastDiskPath;
    };
    // A missing component or an empty organisation number ends the run with no reopening, while a
    // cancel or a closing that does not open still reopens once. Sending by e-mail succeeds but
    // leaves the remembered folder alone.
    const Case cases[] = {
        {"missing component", false, true, true, false, true, true, "556000-0001", ESendResult::kNoService, 0, 0,
         "QMZExchange2", "/home/u/gammal/"},
        {"cancelled", true, false, true, false, true, true, "556000-0001", ESendResult::kCancelled, 0, 1, "",
         "/home/u/gammal/"},
        {"no closing was open", true, true, true, false, false, true, "556000-0001", ESendResult::kSent, 1, 0, "",
         "/home/u/ut/"},
        {"by e-mail", true, true, true, true, true, true, "556000-0001", ESendResult::kSent, 1, 1, "",
         "/home/u/gammal/"},
        {"no organisation number", true, true, true, false, true, true, "", ESendResult::kNoOrgNo, 0, 0,
         "organisationsnummret är tomt", "/home/u/gammal/"},
        {"closing does not open", true, true, false, false, true, true, "556000-0001", ESendResult::kNotOpenable, 0,
         1, "fristående version", "/home/u/gammal/"},
        {"client manager", true, true, false, false, true, false, "556000-0001", ESendResult::kSent, 1, 1, "",
         "/home/u/ut/"},
        {"client manager, cancelled", true, false, false, false, true, false, "556000-0001",
         ESendResult::kCancelled, 0, 1, "", "/home/u/gammal/"},
    };
    for (const Case& c : cases)
    {
        SendFixture f;
        f.haveService = c.haveService;
        f.dialogOk = c.dialogOk;
        f.opens = c.opens;
        f.choice.sendEmail = c.email;
        f.choice.orgNo = c.orgNo;
        SSendEnvironment env = f.Env();
        // Set on the environment itself, because the fixture has no fields for these two.
        env.closingOpen = c.closingOpen;
        env.standAlone = c.standAlone;
        if (!c.standAlone)
        {
            env.customerNo = "K17";
            env.orgNo = c.orgNo;
            env.name = "Klient AB";
            // Used whole as the company folder: no organisation number is appended, as the dataDir
            // check below shows.
            env.basDir = "/klient/556000-0001/";
        }
        EXPECT_EQ(RunSendClosing(env), c.result) << c.what;
        EXPECT_EQ(f.log.sends.size(), c.sends) << c.what;
        EXPECT_EQ(f.reopened, c.reopened) << c.what;
        EXPECT_EQ(f.lastDiskPath, c.lastDiskPath) << c.what;
        if (*c.warningPart == '\0')
            EXPECT_TRUE(f.warnings.empty()) << c.what;
        else
        {
            // A failed ASSERT leaves the whole test, so the remaining rows would not run.
            ASSERT_EQ(f.warnings.size(), 1u) << c.what;
            EXPECT_NE(f.warnings[0].find(c.warningPart), std::string::npos) << c.what << ": " << f.warnings[0];
        }
        if (!c.standAlone && !f.log.sends.empty())
        {
            // The client manager run does no trial opening, which is why the row with opens set to
            // false still ends in kSent.
            EXPECT_TRUE(f.opened.empty());
            EXPECT_EQ(f.log.sends[0].customerNo, "K17");
            EXPECT_EQ(f.log.sends[0].dataDir, "/klient/556000-0001/");
            EXPECT_EQ(f.log.sends[0].name, "Klient AB");
        }
    }
}
