/*
 * Tests the built exchange library from the outside: its symbol table through nm, its loading and
 * refusals through CExchangeLibrary, and its calls through the host, the raw function table and
 * the exchange service. The library has to load before an object or a service can be made from it.
 * Tests on ExchangeTest hand dialogs.Table() to the library, so what it would show a user ends up
 * in dialogs.log, where captions and texts are checked.
 */
#include <cstdio>
#include <sstream>
#include <thread>

#include "exchange/client/exchange_library.h"
#include "exchange/client/exchange_service_adapter.h"
#include "exchange/host/exchange_host.h"
#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

namespace {

// Runs the command through the shell and returns its standard output. The result is empty when the
// pipe can't be opened, and neither exit status nor error output reaches the caller, which has to
// judge by the text.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        ::pclose(pipe);
    }
    return out;
}

} // namespace

TEST(ExchangeLibrary, ExportsOnlyItsCInterface)
{
    const std::string symbols = Output(std::string("nm -D --defined-only ") + QMZEXCHANGE2_LIBRARY);
    std::istringstream lines(symbols);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        // nm ends a line with the symbol's name after a blank, so the name starts one past the
        // last blank. A line without a blank is taken whole, since npos + 1 is 0.
        const std::string name = line.substr(line.rfind(' ') + 1);
        EXPECT_EQ(name.rfind("QMZExchange2_", 0), 0u) << line;
        ++count;
    }
    EXPECT_EQ(count, 12); // the functions of qmzexchange2.h
    // Without --defined-only the symbols the library imports are listed too, so a wx name it
    // merely needs also counts. grep -c prints 0 when nothing matches, hence "0\n" and not an
    // empty text.
    EXPECT_EQ(Output(std::string("nm -D ") + QMZEXCHANGE2_LIBRARY + " | grep -ci wx"), "0\n");
}

TEST(ExchangeLibrary, UnusableLibrariesAreRefusedWithTheReason)
{
    std::string error;
    EXPECT_EQ(CExchangeLibrary::Load("/nonexistent/libQMZExchange2.so", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(CExchangeLibrary::Load(QMZ_STUB_VERSION_LIBRARY, error), nullptr);
    // error is reused from call to call, so the check looks for words that belong to this refusal,
    // not just for some text.
    EXPECT_NE(error.find("99"), std::string::npos) << error;
    EXPECT_EQ(CExchangeLibrary::Load(QMZ_STUB_MISSING_LIBRARY, error), nullptr);
    EXPECT_NE(error.find("QMZExchange2_ReceiveTamrell"), std::string::npos) << error;
    auto library = CExchangeLibrary::Load(QMZEXCHANGE2_LIBRARY, error);
    ASSERT_NE(library, nullptr) << error;
    QMZExchange2* object = nullptr;
    // Asks for one version above the header's. object starts as null, so the next check shows that
    // a refused create hands out nothing.
    EXPECT_EQ(library->Functions().create(QMZEXCHANGE2_ABI_VERSION + 1, nullptr, &object), QMZ_E_ABORT);
    EXPECT_EQ(object, nullptr);
}

// The test host loads the built library into this process and sends,
// describes and receives through the C interface only.
class ExchangeHostTest : public ExchangeTest
{
protected:
    // args must hold at least the command, since the library's path is inserted after it:
    // {"describe", file} becomes {"describe", library, file}. Each run has dialogs of its own, and
    // log is replaced by what that run showed.
    int Host(std::vector<std::string> args, std::string& out)
    {
        args.insert(args.begin() + 1, QMZEXCHANGE2_LIBRARY);
        CScriptedDialogs scripted;
        std::ostringstream text;
        const int code = RunExchangeHost(args, scripted, text);
        out = text.str();
        log = scripted.log;
        return code;
    }
    std::vector<CScriptedDialogs::SEntry> log;
};

TEST_F(ExchangeHostTest, SendsDescribesAndReceivesThroughTheLibrary)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    std::string out;
    // The number goes in without a dash and comes out as 556677-8899 below. Of the full path given
    // here, the host reports just the folder as SavePathOut.
    ASSERT_EQ(Host({"send-closing", sender, "5566778899", "2025", Folder("out") + "mitt.KTB"}, out), 0) << out;
    EXPECT_NE(out.find("SavePathOut: " + Folder("out") + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Filen 'mitt.KTB' innehållande tamrellet '2025'"), std::string::npos);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().caption, "Exchange host");

    const std::string receiver = Folder("recv");
    ASSERT_EQ(Host({"receive-closing", Folder("out") + "mitt.KTB", receiver}, out), 0) << out;
    EXPECT_NE(out.find("OrgNr: 556677-8899\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Tamrell: 2025\n"), std::string::npos);
    EXPECT_EQ(ReadTree(receiver + "556677-8899/2025/"), SampleClosing());

    const std::string company = Folder("company");
    WriteBytes(company + "SIE-lager/TRL2REV01.xse", "transfer");
    ASSERT_EQ(Host({"send-audit", "K17", "5566778899", "20250101-20251231", company}, out), 0) << out;
    ASSERT_EQ(Host({"describe", company + "SIE-lager/K17_1.KTR"}, out), 0) << out;
    EXPECT_NE(out.find("OrgNr: 556677-8899\nKundNr: K17\nNamn: Host AB\nRakAr: 20250101-20251231\n"),
              std::string::npos)
        << out;
    ASSERT_EQ(Host({"receive-audit", company + "SIE-lager/K17_1.KTR", Folder("save")}, out), 0) << out;
    EXPECT_EQ(ReadBytes(Folder("save") + "SIE-lager/TRL2REV01.xse"), "transfer");

    // A file that is no audit file by name: warned and refused.
    EXPECT_EQ(Host({"describe", company + "SIE-lager/K17.KTR"}, out), 1);
    EXPECT_EQ(Host({"receive-audit", company + "nothing_1.KTR", Folder("save")}, out), 1);
}

TEST_F(ExchangeTest, FlagsCountWhenNotZeroAndOtherThreadsAreRefused)
{
    std::string error;
    auto library = std::shared_ptr<CExchangeLibrary>(CExchangeLibrary::Load(QMZEXCHANGE2_LIBRARY, error));
    ASSERT_NE(library, nullptr) << error;
    auto object = CExchangeObject::Create(library, dialogs.Table());
    ASSERT_NE(object, nullptr);
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    // bFtgVersion 1 (not -1) is the stand-alone version: the organisation
    // number names the file and the closing is found under <name>/.
    dialogs.paths.push_back(Folder("out") + "x.KTB");
    char* where = nullptr;
    EXPECT_EQ(object->F().sendTamrell(object->Get(), sender.c_str(), "K17", "Firma AB", "556677-8899", "1", "2025", 0,
                                      "", &where, 1),
              QMZ_S_OK);
    library->Take(where);
    EXPECT_EQ(dialogs.log.front().text, "Välj namn och katalog för filen");
    // extra joins the folder and the proposed file name with a bar. K17 was passed too, but the
    // name is built from the organisation number and the closing.
    EXPECT_EQ(dialogs.log.front().extra, sender + "|556677-8899_2025.KTB");

    int32_t fromOtherThread = 0;
    std::thread other([&] { fromOtherThread = object->F().setHeaderText(object->Get(), "x"); });
    // Joined before the result is read, so the plain int32_t is not touched by two running threads
    // at once.
    other.join();
    EXPECT_EQ(fromOtherThread, QMZ_E_ABORT);

    // A cancelled receive leaves the caller's out strings as they were.
    char* kept = const_cast<char*>("kept");
    char* orgNo = kept;
    EXPECT_EQ(object->F().receiveTamrell(object->Get(), Folder("recv").c_str(), nullptr, nullptr, &orgNo, nullptr,
                                         nullptr, "", nullptr, "", "", 1),
              QMZ_E_ABORT);
    // Compares the two addresses, not the texts: the call must not have stored another pointer, or
    // null, in orgNo.
    EXPECT_EQ(orgNo, kept);
}

TEST_F(ExchangeTest, HeaderTextCaptionsTheDialogsAndTheLastOneHolds)
{
    std::string error;
    auto library = std::shared_ptr<CExchangeLibrary>(CExchangeLibrary::Load(QMZEXCHANGE2_LIBRARY, error));
    ASSERT_NE(library, nullptr) << error;
    auto object = CExchangeObject::Create(library, dialogs.Table());
    ASSERT_NE(object, nullptr);
    const std::string missing = Folder("x") + "K17_1.KTR";
    fs::copy_file(TAMRELL_TEST_DATA_DIR "/exchange/closing.KTB", missing);
    for (const char* header : {"", "Första", "Andra"}) {
        EXPECT_EQ(object->F().setHeaderText(object->Get(), header), QMZ_S_OK);
        // Emptied in each round so that front() is the dialog shown under the header just set.
        dialogs.log.clear();
        char* orgNo = nullptr;
        // A closing file named as an audit file: told, with the caption.
        EXPECT_EQ(object->F().getRevisionInfo(object->Get(), missing.c_str(), &orgNo, nullptr, nullptr, nullptr),
                  QMZ_E_ABORT);
        ASSERT_FALSE(dialogs.log.empty());
        EXPECT_EQ(dialogs.log.front().caption, header);
    }
}

// The program's exchange service over the library: the audit calls.
TEST_F(ExchangeTest, ServiceRunsTheAuditCallsThroughTheLibrary)
{
    std::string why;
    auto service = LoadExchangeService(QMZEXCHANGE2_LIBRARY, dialogs.Table(), &why);
    ASSERT_NE(service, nullptr) << why;
    EXPECT_EQ(LoadExchangeService(QMZ_STUB_VERSION_LIBRARY, dialogs.Table(), &why), nullptr);
    EXPECT_NE(why.find("99"), std::string::npos);

    const std::string company = Folder("company");
    WriteBytes(company + "SIE-lager/TRL2REV01.xse", "transfer");
    SAuditSend send;
    send.customerNo = "K17";
    send.name = "Firma AB";
    send.orgNo = "556677-8899";
    send.fiscalYear = "20250101-20251231";
    send.path = company;
    send.standAlone = false;
    send.embedded = true;
    send.savePathIn = Folder("export");
    std::string where, error;
    ASSERT_TRUE(service->SendRevisionFile(send, where, error));
    // where is the savePathIn folder given above and ends in a slash, so the calls below can
    // append a file name to it directly.
    EXPECT_EQ(where, Folder("export"));
    SAuditInfo info;
    ASSERT_TRUE(service->GetRevisionInfo(where + "K17_1.KTR", info, error));
    EXPECT_EQ(info.customerNo, "K17");
    EXPECT_EQ(info.orgNo, "556677-8899");
    EXPECT_EQ(info.fiscalYear, "20250101-20251231");
    ASSERT_TRUE(service->ReceiveRevision(where + "K17_1.KTR", Folder("save"), error));
    EXPECT_EQ(ReadBytes(Folder("save") + "SIE-lager/TRL2REV01.xse"), "transfer");
    // Refused: the reason was shown by the component, no text comes back.
    EXPECT_FALSE(service->ReceiveRevision(where + "K17_1.KTR", Folder("save"), error));
    // The refused call repeats the first receive with the same file and folder, which already
    // holds TRL2REV01.xse, and the test scripts no answers.
    EXPECT_TRUE(error.empty());
}
