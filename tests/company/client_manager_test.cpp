/*
 * Drives CallClientManager with requests and a setup whose factory hands out a fake program
 * object. The request is checked first, then the object is made, and the request's kind decides
 * which of its methods run; the result comes back as text, with messages going to a scripted
 * presenter. The fake takes its answers from a state in the fixture and records its calls there,
 * so tests set the state before the call and read it afterwards. The last tests use the
 * IClientManager interface, whose older call form packs the request into one string parted by
 * tabs.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "company/client_manager.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// A client-manager program's object that answers from its fields and
// records the methods called.
class CFakeObject : public IClientManagerObject
{
public:
    // Kept outside the object because the object is owned by the call that made it; the state must
    // still be there when the test looks at what happened.
    struct SState
    {
        long status = 0;
        long readCode = 0;
        long textCode = 0;
        std::string text;
        long writeCode = 0;
        long activityCode = 0;
        long reachFirst = 0;
        long reachSecond = 0;
        bool throwOnRead = false;
        std::vector<std::string> calls;
        std::vector<long> written;
        SClientManagerArgs lastArgs;
        std::string lastProgram;
    };
    explicit CFakeObject(SState& state) : m_s(state) {}
    long ReadStatus(const SClientManagerArgs& args, long& status) override
    {
        // Calls are logged under the method's number. This happens before the throw, so a call
        // that fails that way is recorded too.
        Note("2", args);
        if (m_s.throwOnRead)
            throw std::runtime_error("Servern svarar inte.");
        // The status is filled in even when the code reports a failure, so a caller that ignores
        // the code would be noticed.
        status = m_s.status;
        return m_s.readCode;
    }
    long WriteStatus(const SClientManagerArgs& args, long status) override
    {
        Note("3", args);
        // Recorded whatever the result code, so written shows attempts and not successes.
        m_s.written.push_back(status);
        return m_s.writeCode;
    }
    long ShowActivityList(const SClientManagerArgs& args) override
    {
        Note("4", args);
        return m_s.activityCode;
    }
    long ReadStatusText(const SClientManagerArgs& args, std::string& status) override
    {
        Note("8", args);
        status = m_s.text;
        return m_s.textCode;
    }
    long WriteStartParameters(const SClientManagerArgs& args, const std::string&, long& result) override
    {
        Note("9", args);
        result = 42;
        // Shares writeCode with WriteStatus, just as the accounting data question shares readCode
        // with ReadStatus. Setting one code affects both methods.
        return m_s.writeCode;
    }
    long AccountingDataReachable(const SClientManagerArgs& args, const std::string& program, long& first,
                                 long& second) override
    {
        Note("10", args);
        m_s.lastProgram = program;
        first = m_s.reachFirst;
        second = m_s.reachSecond;
        return m_s.readCode;
    }

private:
    void Note(const char* method, const SClientManagerArgs& args)
    {
        m_s.calls.push_back(method);
        m_s.lastArgs = args;
    }
    SState& m_s;
};

class ClientManagerCall : public ::testing::Test
{
protected:
    SClientManagerSetup MakeSetup()
    {
        SClientManagerSetup setup;
        setup.productName = "Byråstöd";
        setup.progId = "Byra.Klient";
        setup.database = "DB1";
        setup.create = [this](const std::string& progId) -> std::unique_ptr<IClientManagerObject> {
            // Stays empty as long as no object is made, which lets a test prove that a request was
            // refused earlier.
            createdWith = progId;
            return std::make_unique<CFakeObject>(state);
        };
        return setup;
    }
    // In the tests below, kind 1 reads the status, 2 adds status bits, 3 shows the activity list,
    // 4 writes the start parameters and 5 asks about the accounting data.
    static SClientManagerRequest Request(int kind, long value = 0)
    {
        SClientManagerRequest request;
        request.customerNumber = "K17";
        request.yearStart = "2025-01-01";
        request.yearEnd = "2025-12-31";
        request.user = "eva";
        request.kind = kind;
        request.value = value;
        return request;
    }
    CFakeObject::SState state;
    std::string createdWith;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};
} // namespace

TEST_F(ClientManagerCall, RefusesWithoutCustomerNumberOrReadableYearBeforeMakingTheObject)
{
    SClientManagerRequest noCustomer = Request(1);
    noCustomer.customerNumber.clear();
    SClientManagerRequest badYear = Request(2, 1);
    // Month 13 makes the year unreadable although its form is right.
    badYear.yearStart = "2025-13-01";
    const struct
    {
        SClientManagerRequest request;
        const char* message;
    } cases[] = {
        {noCustomer, "Uppgift om kundnummer i Byråstöd saknas."},
        {badYear, "Felaktigt räkenskapsår (2025-13-01 - 2025-12-31)."},
    };
    for (const auto& c : cases)
    {
        presenter.boxes.clear();
        // A refused request gives an empty result and one box, unlike the \"911\" that a failing
        // call returns for kinds 4 and 5.
        EXPECT_EQ(CallClientManager(c.request, MakeSetup()), "");
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, c.message);
    }
    EXPECT_TRUE(createdWith.empty());
    EXPECT_TRUE(state.calls.empty());
}

TEST_F(ClientManagerCall, TheAccountingDataQuestionNeedsNoFiscalYear)
{
    SClientManagerRequest request = Request(5, 2);
    // An unreadable year that would be refused for a status call; here it has to be ignored and
    // sent as an empty text.
    request.yearStart = "x";
    request.programCode = "BF";
    state.reachFirst = 1;
    const struct
    {
        long first, second, code;
        const char* result;
    } cases[] = {{1, 1, 0, "2"}, {1, 0, 0, "1"}, {0, 1, 0, "911"}, {1, 1, clientmanager::kFail, "911"}};
    // With code 0 the first value decides: without it the answer is \"911\" even if the second is
    // set, and with it the second raises \"1\" to \"2\". A failing code gives \"911\" whatever the
    // values are.
    for (const auto& c : cases)
    {
        state.reachFirst = c.first;
        state.reachSecond = c.second;
        state.readCode = c.code;
        EXPECT_EQ(CallClientManager(request, MakeSetup()), c.result);
    }
    // The program code is turned into a program name for this argument, while the code itself
    // still goes out in the arguments.
    EXPECT_EQ(state.lastProgram, "Pyldra");
    EXPECT_EQ(state.lastArgs.programCode, "BF");
    EXPECT_EQ(state.lastArgs.fiscalYear, "");
    // Two of the four cases fail, yet none shows a box: for this kind the result text is the only
    // sign.
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(ClientManagerCall, StatusComesFromTheTextMethodElseFromTheNumber)
{
    state.text = "3\tPåbörjad";
    state.status = 3;
    EXPECT_EQ(CallClientManager(Request(1), MakeSetup()), "3\tPåbörjad");
    // The dashes inside the two dates are dropped and the dates joined by one: 2025-01-01 and
    // 2025-12-31 give 20250101-20251231.
    EXPECT_EQ(state.lastArgs.fiscalYear, "20250101-20251231");
    EXPECT_EQ(state.lastArgs.database, "DB1");
    EXPECT_EQ(createdWith, "Byra.Klient");
    // A program without the text method still answers.
    state.calls.clear();
    state.textCode = clientmanager::kFail;
    state.status = 5;
    EXPECT_EQ(CallClientManager(Request(1), MakeSetup()), "5");
    // The text method is tried first, and after its failure the number method is called twice.
    // Reading is all that happens; nothing is written.
    EXPECT_EQ(state.calls, (std::vector<std::string>{"8", "2", "2"}));
    EXPECT_TRUE(state.written.empty());
}

TEST_F(ClientManagerCall, AddingStatusBitsWritesOnlyAChange)
{
    // The new bits are joined to the old status and written only if that changes it: 1 with 2
    // gives 3, 1 with 1 gives no write. Adding 0x10 to a status with the export mark 0x20 asks
    // first. Yes turns 0x21 into 0x11, mark removed and bit added; no writes nothing, not even the
    // new bit. Adding 0x30 contains the mark itself, so 0x21 becomes 0x31 without a question.
    const struct
    {
        long status, value;
        std::vector<int> answers;
        std::vector<long> written;
        size_t questions;
    } cases[] = {
        {1, 1, {}, {}, 0},             // the bit is there already
        {1, 2, {}, {3}, 0},            // finished added
        {0x21, 0x10, {2}, {}, 1},      // "&Nej": the status stays
        {0x21, 0x10, {1}, {0x11}, 1},  // "&Ja": the export mark goes
        {0x21, 0x30, {}, {0x31}, 0},   // no question for this value
    };
    for (const auto& c : cases)
    {
        state.status = c.status;
        state.written.clear();
        presenter.boxes.clear();
        // The answers are replaced in each round, so an unused one cannot slip into the next case.
        presenter.answers.assign(c.answers.begin(), c.answers.end());
        CallClientManager(Request(2, c.value), MakeSetup());
        EXPECT_EQ(state.written, c.written) << c.status << " " << c.value;
        ASSERT_EQ(presenter.boxes.size(), c.questions);
        if (c.questions)
        {
            EXPECT_EQ(presenter.boxes[0].text, "Klienten hade tidigare status 'Exporterad diskett/ELDA'.\n\n"
                                               "Vill du ta bort statusmarkeringen 'Exporterad diskett/ELDA'?");
        }
    }
}

TEST_F(ClientManagerCall, ActivityListAndStartParameterFile)
{
    // The hooks add 1 and 10, so 11 shows that each ran exactly once; any other mix of a few calls
    // gives another sum.
    int around = 0;
    SClientManagerSetup setup = MakeSetup();
    setup.beforeActivityList = [&] { around += 1; };
    setup.afterActivityList = [&] { around += 10; };
    state.text = "2";
    EXPECT_EQ(CallClientManager(Request(3), setup), "2");
    // The list is the last call made, so the returned \"2\" was read before the list was shown.
    EXPECT_EQ(state.calls.back(), "4");
    EXPECT_EQ(around, 11);
    // The fake's start parameter value 42 comes back as text; a failing code turns it into
    // \"911\".
    EXPECT_EQ(CallClientManager(Request(4), setup), "42");
    state.writeCode = clientmanager::kFail;
    EXPECT_EQ(CallClientManager(Request(4), setup), "911");
}

TEST_F(ClientManagerCall, FailuresSayWhyOrNothingOnAbort)
{
    const struct
    {
        long code;
        // The text depends on the failure code, and an abort stays silent because it gets no box
        // at all.
        const char* message; // null: no box
    } cases[] = {
        {clientmanager::kAccessDenied,
         "Kan ej uppdatera status i Byråstöd.\nMöjliga orsaker: klientdata är låsta eller skrivskyddade."},
        {clientmanager::kInvalidArg,
         "Kan ej läsa/uppdatera status i Byråstöd. Detta kan t ex bero på olika räkenskapsår i programmen."},
        {clientmanager::kAbort, nullptr},
        {clientmanager::kFail, "Kan ej läsa eller spara uppdaterad status i Byråstöd."},
    };
    for (const auto& c : cases)
    {
        presenter.boxes.clear();
        state.writeCode = c.code;
        // With status 0, adding 2 is a change, so the write with the failing code is really
        // reached. A status that already held the bit would skip it.
        state.status = 0;
        CallClientManager(Request(2, 2), MakeSetup());
        ASSERT_EQ(presenter.boxes.size(), c.message ? 1u : 0u);
        if (c.message)
        {
            EXPECT_EQ(presenter.boxes[0].text, c.message);
        }
    }
    // A method that throws: its text is shown.
    presenter.boxes.clear();
    state.throwOnRead = true;
    // The text method must fail for the call to go on to ReadStatus, which is the method that
    // throws.
    state.textCode = clientmanager::kFail;
    // The exception does not leave the call: the result is empty, and the exception's own text is
    // the message.
    EXPECT_EQ(CallClientManager(Request(1), MakeSetup()), "");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Servern svarar inte.");
}

TEST_F(ClientManagerCall, WithoutTheProgramTheCallSaysSo)
{
    SClientManagerSetup setup = MakeSetup();
    // A program id is set but no object can be made, so the message uses the product name of the
    // setup.
    setup.create = [](const std::string&) { return std::unique_ptr<IClientManagerObject>(); };
    CallClientManager(Request(1), setup);
    // Without a program id the message uses a fixed name, even though the setup's product name is
    // still filled in.
    setup.progId.clear();
    CallClientManager(Request(1), setup);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Funktionen kräver att Byråstöd är installerad.");
    EXPECT_EQ(presenter.boxes[1].text, "Funktionen kräver att Larnex Gelvik är installerad.");
}

TEST(ClientManager, WithoutTheProgramEveryCallSaysSo)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    IClientManager& manager = clientmanager::Get();
    EXPECT_FALSE(manager.IsAvailable());
    // Customer number, fiscal year, user, program code and a value, as the
    // callers pass them.
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_FALSE(manager.Call(kind, "K17\t2025-01-01\t2025-12-31\teva\tTR\t1"));
    // One box for each of the five kinds, so none fails silently and none shows two.
    ASSERT_EQ(presenter.boxes.size(), 5u);
    EXPECT_EQ(presenter.boxes[0].text, "Funktionen kräver att Larnex Gelvik är installerad.");
}

TEST(ClientManager, TheOlderCallFormReachesTheLinkAsARequest)
{
    // Only the two overrides below are replaced. Call is inherited, and it is the step under test:
    // it splits the string and passes a request to Run.
    struct CRecorder : IClientManager
    {
        bool IsAvailable() const override { return true; }
        std::string Run(const SClientManagerRequest& request) override
        {
            last = request;
            return "2";
        }
        SClientManagerRequest last;
    } recorder;
    EXPECT_TRUE(recorder.Call(2, "K17\t2025-01-01\t2025-12-31\teva\tTR\t2"));
    EXPECT_EQ(recorder.last.kind, 2);
    EXPECT_EQ(recorder.last.value, 2);
    EXPECT_EQ(recorder.last.customerNumber, "K17");
    EXPECT_EQ(recorder.last.yearEnd, "2025-12-31");
    EXPECT_EQ(recorder.last.user, "eva");
    // The empty year fields keep their places, so user and program code are still found behind
    // them. The value is the last field: the sixth in the call above, the seventh here, where a 5
    // stands before it.
    EXPECT_TRUE(recorder.Call(5, "K17\t\t\teva\tBF\t5\t1"));
    EXPECT_EQ(recorder.last.programCode, "BF");
    EXPECT_EQ(recorder.last.value, 1);
}
