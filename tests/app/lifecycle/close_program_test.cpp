/*
 * Runs RunCloseProgram against recorded steps and checks what stops a close and what a completed
 * one leaves behind. The work windows are asked to close both before and after the save, and a
 * refusal at either point, or "Avbryt" after a failed save, makes the call return false. A close
 * that goes through writes the settings, stops the automatic save and releases the resources. In
 * client-manager mode it may also offer to start that program, and the answer does not affect the
 * close.
 */
#include "app/lifecycle/close_program.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
// The frame's steps, recorded; each answer as the case sets it.
class CRecordedCloseSteps : public IProgramCloseSteps
{
public:
    // One answer per call, in order, and calls past the end succeed. {true, false} thus lets the
    // windows close before the save and refuses after it.
    std::vector<bool> closeAnswers{true, true};
    bool saved = true;
    bool open = true;
    std::vector<int> answers; // the buttons chosen, question by question
    bool clientWindowOpen = false;

    std::vector<std::string> questions;
    std::map<std::string, std::string> written;
    std::vector<std::string> keyOrder;
    int closeCalls = 0;
    bool started = false, released = false, stopped = false;

    bool CloseWorkWindows() override
    {
        // The index is taken before the count goes up, so the first call reads answer 0.
        const size_t call = static_cast<size_t>(closeCalls++);
        return call < closeAnswers.size() ? closeAnswers[call] : true;
    }
    bool SaveIfModified() override { return saved; }
    bool IsClosingOpen() const override { return open; }
    int Ask(const std::string& text, const std::string& buttons, int, int) override
    {
        // The buttons are kept with the text, so one comparison covers both.
        questions.push_back(text + " [" + buttons + "]");
        const size_t n = questions.size() - 1;
        // A question without a scripted answer gets 2, which is "Avbryt" or "Nej" in these tests,
        // so nothing is lost or started by an answer that was left out.
        return n < answers.size() ? answers[n] : 2;
    }
    bool IsMaximised() const override { return true; }
    bool IsClientManagerWindowOpen(const std::string&) const override { return clientWindowOpen; }
    void StartClientManager() override { started = true; }
    void ReleaseResources() override { released = true; }
    void WriteSetting(const std::string& key, const std::string& value) override
    {
        // The map keeps only the last value of a key; keyOrder keeps the sequence and would show a
        // key written twice.
        written[key] = value;
        keyOrder.push_back(key);
    }
    void StopAutoSave() override { stopped = true; }
};

// Every field that can end up in a setting is filled, so a key missing after a close is due to the
// mode and not to an empty value.
SProgramCloseFacts Facts(bool standAlone)
{
    SProgramCloseFacts facts;
    facts.settings.standAlone = standAlone;
    facts.settings.autoSaveMinutes = 7;
    facts.settings.signature = "AB";
    facts.settings.lastCompanyName = "556677-8899";
    facts.settings.lastClosingName = "Bokslut 2025";
    facts.settings.lastDiskPath = "/media/usb/";
    facts.clientProgramPath = "/opt/klient/klient";
    facts.productName = "Larnex Gelvik";
    return facts;
}

// Has the form that Ask records: the text, a blank and the buttons in brackets.
const char kQuitQuestion[] = "Tamrellet kan ej sparas, Vill du avsluta ändå och förlora dina ändringar? [OK;Avbryt]";
} // namespace

// What stops the close, and what a close that goes on writes: a refused
// window or "Avbryt" after a failed save keep the program open with nothing
// written; "OK" ends it without the save.
TEST(CloseProgram, StopsAndGoesOn)
{
    const struct
    {
        const char* name;
        std::vector<bool> closeAnswers;
        // A failed save matters only while a closing is open: with open false the last row goes on
        // without a question.
        bool saved;
        bool open;
        std::vector<int> answers;
        bool closes;
        std::vector<std::string> questions;
    } cases[] = {
        {"saved", {true, true}, true, true, {}, true, {}},
        {"first window refuses", {false}, true, true, {}, false, {}},
        {"a window refuses after the save", {true, false}, true, true, {}, false, {}},
        {"failed save, OK", {true, true}, false, true, {1}, true, {kQuitQuestion}},
        {"failed save, Avbryt", {true, true}, false, true, {2}, false, {kQuitQuestion}},
        {"nothing open asks nothing", {true, true}, false, false, {}, true, {}},
    };
    for (const auto& c : cases)
    {
        CRecordedCloseSteps steps;
        steps.closeAnswers = c.closeAnswers;
        steps.saved = c.saved;
        steps.open = c.open;
        steps.answers = c.answers;
        EXPECT_EQ(RunCloseProgram(steps, Facts(true), false), c.closes) << c.name;
        EXPECT_EQ(steps.questions, c.questions) << c.name;
        EXPECT_EQ(steps.stopped, c.closes) << c.name;
        EXPECT_EQ(steps.released, c.closes) << c.name;
        // Nothing at all may be written when the close stops, not even the window size.
        EXPECT_EQ(steps.written.empty(), !c.closes) << c.name;
    }
}

// Stand-alone the names and the signature are written; in client-manager
// mode only the run's own settings, and the program is offered to start
// unless its window is open or the question is skipped.
TEST(CloseProgram, SettingsAndTheClientManagerQuestion)
{
    {
        CRecordedCloseSteps steps;
        ASSERT_TRUE(RunCloseProgram(steps, Facts(true), false));
        EXPECT_TRUE(steps.questions.empty());
        // Compares the whole sequence, so an extra, missing or moved setting fails the test.
        EXPECT_EQ(steps.keyOrder, (std::vector<std::string>{"StartMax", "AutoSave", "Signatur", "SenastOpenedBolag",
                                                             "SenastOpenedTamrell", "SenastDiskPath"}));
        // "1" comes from IsMaximised, which is always true in these steps.
        EXPECT_EQ(steps.written["StartMax"], "1");
        EXPECT_EQ(steps.written["AutoSave"], "7");
        EXPECT_EQ(steps.written["SenastOpenedTamrell"], "Bokslut 2025");
        EXPECT_EQ(steps.written["SenastDiskPath"], "/media/usb/");
    }
    const struct
    {
        bool windowOpen;
        bool skip;
        int answer;
        bool asked;
        bool started;
    } cases[] = {
        {false, false, 1, true, true},
        {false, false, 2, true, false},
        {true, false, 1, false, false},
        {false, true, 1, false, false},
    };
    for (const auto& c : cases)
    {
        CRecordedCloseSteps steps;
        steps.clientWindowOpen = c.windowOpen;
        // Button 1 starts the program and button 2 does not. Rows that expect no question also
        // have 1 scripted, so a question asked by mistake would show up as a start.
        steps.answers = {c.answer};
        // The close succeeds whatever the answer is; "Nej" only leaves the program unstarted.
        ASSERT_TRUE(RunCloseProgram(steps, Facts(false), c.skip));
        EXPECT_EQ(steps.questions.size(), c.asked ? 1u : 0u);
        if (c.asked)
        {
            EXPECT_EQ(steps.questions[0], "Ska Larnex Gelvik startas? [&Ja;&Nej]");
        }
        EXPECT_EQ(steps.started, c.started);
        // count leaves the map as it is, whereas operator[] would insert the key.
        EXPECT_EQ(steps.written.count("Signatur"), 0u);
        EXPECT_EQ(steps.written.count("SenastOpenedBolag"), 0u);
        EXPECT_EQ(steps.written.count("SenastOpenedTamrell"), 0u);
        EXPECT_EQ(steps.written["SenastDiskPath"], "/media/usb/");
    }
    // Without a client program named nothing is asked.
    CRecordedCloseSteps steps;
    SProgramCloseFacts facts = Facts(false);
    // Neither the window nor the skip flag holds the question back here, so the empty path alone
    // has to do it.
    facts.clientProgramPath.clear();
    ASSERT_TRUE(RunCloseProgram(steps, facts, false));
    EXPECT_TRUE(steps.questions.empty());
}
