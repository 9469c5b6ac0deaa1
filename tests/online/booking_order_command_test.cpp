/*
 * Runs the booking order export against a scripted program and compares the log of steps with the
 * one expected. CScript plays the linked bookkeeping program, the user's answers and the client
 * manager, so a row describes a situation by changing its fields and then calls
 * RunBookingOrderExport. The command sees the script through IBookingOrderSteps, and the order of
 * the log entries is the order of its calls. The first test compares whole logs, the second mainly
 * the part up to the write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/booking_order_command.h"

namespace
{
using bookingorders::RunBookingOrderExport;

// A scripted program around the command; every step it takes is logged.
class CScript : public IBookingOrderSteps
{
public:
    // The defaults describe a run that succeeds with program 2, which hands over to Pyldra. 0
    // stands for no linked program, 1 for Fendral, and the 7 used in the table has no hand-over of
    // its own.
    int program = 2;
    bool choose = true;
    bool clientManager = false;
    std::string version = "6.0";
    bool accountingData = true;
    bool balanced = true;
    // Answers are button numbers: 1 goes on and 2 stops. The unbalanced question also takes 3,
    // which shows page 14002 and ends the run.
    int unbalancedAnswer = 1;
    bool editPending = false;
    bool writable = true;
    int readOnlyAnswer = 1;
    bool toExport = true;
    std::string exchangeFile = "/c/SIE-Lager/order.si";
    bool writeOk = true;
    bool handOver = true;
    bool manual = false;
    bool markAnswer = true;
    std::vector<std::string> log;

    int LinkedProgram() const override { return program; }
    bool ChooseProgram() override
    {
        log.push_back("choose");
        // Choosing changes what LinkedProgram returns afterwards, so a run that starts at 0 ends
        // in the fendral step and not in pyldra.
        if (choose)
            program = 1;
        return choose;
    }
    bool ClientManagerMode() const override { return clientManager; }
    std::string ClientManagerVersion() const override { return version; }
    bool ClientManagerGivesAccountingData() override
    {
        log.push_back("ask client manager");
        return accountingData;
    }
    bool AllTransactionsBalance() const override { return balanced; }
    int Ask(int textId, int) override
    {
        log.push_back("ask " + std::to_string(textId));
        // One function serves two questions, so the text id picks the answer; an id other than the
        // unbalanced one gets the read-only answer.
        return textId == bookingorders::kTextUnbalanced ? unbalancedAnswer : readOnlyAnswer;
    }
    void Warn(int textId) override { log.push_back("warn " + std::to_string(textId)); }
    void ShowPage(int pageId) override { log.push_back("page " + std::to_string(pageId)); }
    // Not logged, as with the other plain queries, so a run that stops here leaves an empty log,
    // which the row for an unfinished edit expects.
    bool IsTransactionEditPending() override { return editPending; }
    bool HasTransactionsToExport() const override { return toExport; }
    std::string ExchangeFilePath() override { return exchangeFile; }
    bool WriteBookingOrders(const std::string&) override
    {
        // Logged before the result is known, so a failed write still shows; its row expects the
        // file to be removed before the warning.
        log.push_back("write");
        return writeOk;
    }
    void RemoveExchangeFile(const std::string&) override { log.push_back("remove"); }
    bool TransferToFendral(const std::string&, bool& isManual) override
    {
        log.push_back("fendral");
        // The command needs this beside the result: a hand-over that succeeds but is manual ends
        // after "fendral", with the file kept and neither a mark nor a record.
        isManual = manual;
        return handOver;
    }
    bool ImportIntoPyldra(const std::string&) override
    {
        log.push_back("pyldra");
        return handOver;
    }
    bool IsWritable() const override { return writable; }
    void MarkExported() override { log.push_back("mark"); }
    void RecordExport() override { log.push_back("record"); }
    bool AskYesNo(int textId) override
    {
        log.push_back("ask " + std::to_string(textId));
        return markAnswer;
    }
    void Inform(int textId, const std::string& program, bool failure) override
    {
        // The parameter hides the member of the same name, so the logged name is the one the
        // command passes, as in "fail 23062 Larnex Fendral".
        log.push_back((failure ? "fail " : "done ") + std::to_string(textId) + " " + program);
    }
};

using Log = std::vector<std::string>;
} // namespace

// The main road and each stop before the hand-over: nothing is marked or
// recorded unless the program took the file.
TEST(BookingOrderCommand, StepsAndStops)
{
    const struct
    {
        const char* name;
        // A plain function pointer, so the lambdas in the rows must not capture anything.
        void (*setUp)(CScript&);
        Log log;
    } cases[] = {
        {"exported, marked and recorded", [](CScript&) {},
         {"write", "pyldra", "remove", "ask 23060", "mark", "done 23061 Larnex Pyldra", "record"}},
        {"not marked on Nej, still recorded", [](CScript& s) { s.markAnswer = false; },
         {"write", "pyldra", "remove", "ask 23060", "done 23061 Larnex Pyldra", "record"}},
        {"a failed hand-over records nothing", [](CScript& s) { s.handOver = false; },
         {"write", "pyldra", "remove", "fail 23062 Larnex Pyldra"}},
        {"a failed Fendral hand-over records nothing", [](CScript& s) { s.program = 1, s.handOver = false; },
         {"write", "fendral", "remove", "fail 23062 Larnex Fendral"}},
        {"read by hand: the file stays", [](CScript& s) { s.program = 1, s.manual = true; },
         {"write", "fendral"}},
        {"read-only: exported, never marked", [](CScript& s) { s.writable = false; },
         {"ask 29755", "write", "pyldra", "remove", "done 23061 Larnex Pyldra"}},
        {"read-only, Nej", [](CScript& s) { s.writable = false, s.readOnlyAnswer = 2; }, {"ask 29755"}},
        {"nothing to export", [](CScript& s) { s.toExport = false; }, {"warn 29757"}},
        {"a failed write", [](CScript& s) { s.writeOk = false; }, {"write", "remove", "warn 29758"}},
        {"no exchange file", [](CScript& s) { s.exchangeFile.clear(); }, {}},
        {"an unfinished edit", [](CScript& s) { s.editPending = true; }, {}},
        {"unbalanced, OK", [](CScript& s) { s.balanced = false; },
         {"ask 29752", "write", "pyldra", "remove", "ask 23060", "mark", "done 23061 Larnex Pyldra", "record"}},
        {"unbalanced, Avbryt", [](CScript& s) { s.balanced = false, s.unbalancedAnswer = 2; }, {"ask 29752"}},
        {"unbalanced, to the closing check", [](CScript& s) { s.balanced = false, s.unbalancedAnswer = 3; },
         {"ask 29752", "page 14002"}},
        {"no program linked, choice cancelled", [](CScript& s) { s.program = 0, s.choose = false; }, {"choose"}},
        {"no program linked, Fendral chosen", [](CScript& s) { s.program = 0; },
         {"choose", "write", "fendral", "remove", "ask 23060", "mark", "done 23061 Larnex Fendral", "record"}},
        {"a program that cannot read SIE", [](CScript& s) { s.program = 7; },
         {"write", "remove", "warn 29759"}},
    };
    for (const auto& c : cases)
    {
        // A new script for each row, so that neither changed fields nor log entries carry over to
        // the next.
        CScript script;
        c.setUp(script);
        RunBookingOrderExport(script);
        EXPECT_EQ(script.log, c.log) << c.name;
    }
}

// Under the client-manager program its version and its answer decide; with
// Larnex Fendral linked an old or missing version skips the check.
TEST(BookingOrderCommand, ClientManagerCheck)
{
    const struct
    {
        int program;
        // The limit lies between 5.19 and 5.20. Below it program 2 stops with warning 29750 while
        // program 1 writes at once; from 5.20 the client manager is asked for both, and a refusal
        // gives warning 29751.
        const char* version;
        bool accountingData;
        Log start; // the log up to the write, or all of it
    } cases[] = {
        {2, "5.19", true, {"warn 29750"}},
        {2, "", true, {"warn 29750"}},
        {2, "5.20", true, {"ask client manager", "write"}},
        {2, "6.0", false, {"ask client manager", "warn 29751"}},
        {1, "5.19", false, {"write"}},
        {1, "", false, {"write"}},
        {1, "5.20", false, {"ask client manager", "warn 29751"}},
    };
    for (const auto& c : cases)
    {
        CScript script;
        script.clientManager = true;
        script.program = c.program;
        script.version = c.version;
        script.accountingData = c.accountingData;
        RunBookingOrderExport(script);
        // Keeps as many entries as the row lists, so the steps after "write" need not be repeated.
        // The std::min guards the end iterator: with one entry logged and two expected, head gets
        // one entry and the comparison fails instead of reading past the log.
        const Log head(script.log.begin(), script.log.begin() + std::min(script.log.size(), c.start.size()));
        EXPECT_EQ(head, c.start) << c.program << " " << c.version;
        // A row that does not end in "write" must be the complete log. Without this check an
        // export that went on after a warning would pass, since head cuts off the later entries.
        if (c.start.back() != "write")
        {
            EXPECT_EQ(script.log.size(), c.start.size()) << c.program << " " << c.version;
        }
    }
}
