/*
 * Sends closings to a file, receives them again under scripted dialogs, and compares the folder
 * trees at both ends. A test queues the user's answers in dialogs.answers before a call, 1 for
 * "Ja" and 2 for "Nej", and reads dialogs.log afterwards to see what was asked and told. The
 * receiving tests rebuild the sent file's path from the number, the closing and the kind. The log
 * grows from call to call within a test, so it is cleared where one receive has to be judged by
 * itself.
 */
#include <sys/stat.h>

#include "exchange/send_rec.h"
#include "tests/exchange/exchange_test_support.h"

using namespace exchange_test;

namespace {

// One combination of kind, sender and receiver. closingKind true stands for a closing (.KTB),
// false for a group closing (.KTK). Both folders end in a slash because they are appended to a
// data folder and used as prefixes.
struct SLayoutCase
{
    bool closingKind;
    bool senderStandAlone;
    bool receiverStandAlone;
    const char* sentUnder;   // where the sender keeps it, below its data folder
    const char* landsUnder;  // where the receiver finds it, below its data folder
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the one from ExchangeTest.
class LayoutTest : public ExchangeTest, public ::testing::WithParamInterface<SLayoutCase>
{
};

} // namespace

// Either version sends, either receives: the closing lands in the
// receiver's own layout with the same files.
TEST_P(LayoutTest, RoundTripLandsInTheReceiversLayout)
{
    const SLayoutCase c = GetParam();
    const std::string sender = Folder("send");
    WriteTree(sender + c.sentUnder, SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(c.closingKind, sender, c.senderStandAlone, "2025", Folder("out"), where));
    EXPECT_EQ(where, Folder("out"));
    // A stand-alone sender puts the organisation number in the name, the other version the
    // customer number: 556677-8899_2025.KTB for a closing from the former, K17_2025.KTK for a
    // group closing from the latter.
    const std::string file = Folder("out") + (c.senderStandAlone ? "556677-8899" : "K17") + "_2025." +
                             (c.closingKind ? "KTB" : "KTK");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(dialogs.Saw(std::string("Filen '") + fs::path(file).filename().string() + "' innehållande " +
                            (c.closingKind ? "tamrellet" : "koncerntamrellet") + " '2025'"));

    dialogs.answers = {1}; // "Ja" to the receive question
    SClosingReceived received;
    const std::string receiver = Folder("recv");
    ASSERT_TRUE(Receive(c.closingKind, file, receiver, c.receiverStandAlone, received));
    EXPECT_EQ(ReadTree(receiver + c.landsUnder), SampleClosing());
    // Counts the whole receiving folder, so a file left outside landsUnder, such as one in the
    // sender's layout, makes the test fail.
    EXPECT_EQ(ReadTree(receiver).size(), SampleClosing().size());
    EXPECT_EQ(received.orgNo, "556677-8899");
    EXPECT_EQ(received.name, "Firma AB");
    EXPECT_EQ(received.companyType, "1");
    EXPECT_EQ(received.closing, "2025");
    EXPECT_EQ(received.savePathOut, Folder("out"));
    EXPECT_TRUE(dialogs.Saw(c.closingKind ? "Vill du ta emot tamrellet '2025' för Firma AB (556677-8899)?"
                                          : "Vill du ta emot koncerntamrellet '2025' för Firma AB (556677-8899)?"));
    EXPECT_TRUE(dialogs.Saw("Filen är nu mottagen."));
    EXPECT_EQ(dialogs.OpenProgress(), 0);
}

// The eight combinations of the three flags. The sender's folder follows from the kind and the
// sender's version, the receiver's from the kind and the receiver's version: a stand-alone
// receiver uses 556677-8899/ for both kinds, the other version Tamrell/ or Koncern/.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    ::testing::Values(SLayoutCase{true, true, true, "2025/", "556677-8899/2025/"},
                      SLayoutCase{true, true, false, "2025/", "Tamrell/2025/"},
                      SLayoutCase{true, false, true, "Tamrell/2025/", "556677-8899/2025/"},
                      SLayoutCase{true, false, false, "Tamrell/2025/", "Tamrell/2025/"},
                      SLayoutCase{false, true, true, "2025/", "556677-8899/2025/"},
                      SLayoutCase{false, true, false, "2025/", "Koncern/2025/"},
                      SLayoutCase{false, false, true, "Koncern/2025/", "556677-8899/2025/"},
                      SLayoutCase{false, false, false, "Koncern/2025/", "Koncern/2025/"}));

TEST_F(ExchangeTest, StoredFolderNameInCapitalsCountsAsTheFolder)
{
    // The using-declaration makes MapRestoredFileName public in Probe, so the mapping can be
    // tested without any file.
    struct Probe : CSendRec
    {
        using CSendRec::CSendRec;
        using CSendRec::MapRestoredFileName;
    };
    Probe standAlone(EExchangeMode::kReceive, "", false, true, ui);
    // standAlone is a member set after construction, not a constructor argument. manager and group
    // leave it at its default, which maps as the version that keeps closings under Tamrell or
    // Koncern.
    standAlone.standAlone = true;
    EXPECT_EQ(standAlone.MapRestoredFileName("TAMRELL\\2025\\a.dat"), "2025\\a.dat");
    EXPECT_EQ(standAlone.MapRestoredFileName("2025\\a.dat"), "2025\\a.dat");
    Probe manager(EExchangeMode::kReceive, "", false, true, ui);
    EXPECT_EQ(manager.MapRestoredFileName("2025\\a.dat"), "Tamrell\\2025\\a.dat");
    // The folder is recognised whatever its case, so no second Tamrell is put in front, and the
    // stored spelling is kept.
    EXPECT_EQ(manager.MapRestoredFileName("tamrell\\2025\\a.dat"), "tamrell\\2025\\a.dat");
    Probe group(EExchangeMode::kReceive, "", false, false, ui);
    EXPECT_EQ(group.MapRestoredFileName("2025\\a.dat"), "Koncern\\2025\\a.dat");
}

// The receive questions and the number check, as the user answers them.
TEST_F(ExchangeTest, ReceiveQuestionsDecideWhatIsRestored)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "2025", Folder("out"), where));
    const std::string file = Folder("out") + "556677-8899_2025.KTB";

    struct SCase
    {
        const char* what;
        bool standAlone;
        const char* ownOrgNo;
        std::deque<int> answers;
        bool received;
        const char* told;
    };
    // An empty answer queue counts as a refusal. The row with another company's number has a "Ja"
    // queued, so a missing answer can't be what stops it. 5566778899 matches 556677-8899, so the
    // dash plays no part in the comparison, and the last row passes with a different number
    // because the receiver is stand-alone.
    const SCase cases[] = {
        {"Nej to the receive question", true, "", {2}, false, "Vill du ta emot tamrellet"},
        {"no answer at all", true, "", {}, false, "Vill du ta emot tamrellet"},
        {"another company's number", false, "556000-0001", {1}, false,
         "Detta tamrell med organisationsnummer '556677-8899' tillhör inte detta företag '556000-0001'"},
        {"the same number without its dash", false, "5566778899", {1}, true, "Filen är nu mottagen."},
        {"stand-alone never compares", true, "556000-0001", {1}, true, "Filen är nu mottagen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // c is a reference into cases, so the difference is the row's index: recv_0 to recv_4.
        // With a folder of its own, no row meets files from an earlier one and gets the replace
        // question.
        const std::string receiver = dir.Folder(std::string("recv_") + std::to_string(&c - cases));
        dialogs.log.clear();
        dialogs.answers = c.answers;
        SClosingReceived received;
        EXPECT_EQ(Receive(true, file, receiver, c.standAlone, received, c.ownOrgNo), c.received);
        EXPECT_TRUE(dialogs.Saw(c.told));
        EXPECT_EQ(ReadTree(receiver).empty(), !c.received);
        if (!c.received) {
            // ReadTree lists files, so this also catches an empty folder left behind by a refused
            // receive.
            EXPECT_TRUE(fs::is_empty(receiver));
        }
    }
}

TEST_F(ExchangeTest, ExistingFilesAreAskedOnceAndNejKeepsEveryOldFile)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "2025", Folder("out"), where));
    const std::string file = Folder("out") + "556677-8899_2025.KTB";
    const std::string receiver = Folder("recv");
    // Two files there already; a third one is new.
    const std::map<std::string, std::string> old = {{"556677-8899/2025/Br.bin", "old br"},
                                                    {"556677-8899/2025/bin/BlkData.bin", "old record"}};
    WriteTree(receiver, old);

    dialogs.answers = {1, 2}; // "Ja" to receiving, "Nej" to replacing
    SClosingReceived received;
    EXPECT_FALSE(Receive(true, file, receiver, true, received));
    // The whole tree has to equal old, so "Nej" also holds back the files that were new and would
    // have replaced nothing.
    EXPECT_EQ(ReadTree(receiver), old);
    EXPECT_EQ(dialogs.Texts("question").size(), 2u);
    // Picks the last entry but one, so a dialog added after the replace question would shift what
    // is checked here. The default button is 2, the number that answers "Nej".
    EXPECT_EQ(dialogs.log[dialogs.log.size() - 2].defaultButton, 2);

    dialogs.log.clear();
    dialogs.answers = {1, 1};
    EXPECT_TRUE(Receive(true, file, receiver, true, received));
    EXPECT_EQ(ReadTree(receiver + "556677-8899/2025/"), SampleClosing());
    const auto questions = dialogs.Texts("question");
    ASSERT_EQ(questions.size(), 2u);
    // Lists the files that already exist, with paths below the organisation number's folder; new
    // files are not named.
    EXPECT_EQ(questions[1], "En eller flera av filerna som ingår i den mottagna filen finns redan.\nVill du ersätta "
                            "befintliga filer?\n\n2025/Br.bin\n2025/bin/BlkData.bin");
}

TEST_F(ExchangeTest, SignaturesDecideWhoMayReceive)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    std::string where;
    ASSERT_TRUE(Send(true, sender, true, "2025", Folder("out"), where));
    // A closing file offered as a group closing.
    const std::string asGroup = Folder("out") + "556677-8899_2025.KTK";
    // The name now fits a group closing while the bytes are still those of a closing, so the
    // refusal has to come from the content and not from the extension.
    fs::copy_file(Folder("out") + "556677-8899_2025.KTB", asGroup);
    SClosingReceived received;
    const std::string receiver = Folder("recv");
    EXPECT_FALSE(Receive(false, asGroup, receiver, true, received));
    EXPECT_TRUE(dialogs.Saw("Filen är av fel typ och kan ej användas för att ta emot uppgifter."));
    EXPECT_TRUE(dialogs.Saw(asGroup));
    EXPECT_TRUE(fs::is_empty(receiver));
}

TEST_F(ExchangeTest, CancelWhileSendingLeavesNoFile)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    dialogs.cancelAfterStatus = 1;
    // A recognisable value, to show that a failed send doesn't write to where.
    std::string where = "unchanged";
    EXPECT_FALSE(Send(true, sender, true, "2025", Folder("out"), where));
    EXPECT_EQ(where, "unchanged");
    EXPECT_TRUE(fs::is_empty(Folder("out")));
    ASSERT_FALSE(dialogs.log.empty());
    EXPECT_EQ(dialogs.log.front().kind, "choose");
    EXPECT_EQ(dialogs.log[1].extra, "Skall genereringen av fil för ivägskickande avbrytas?");
    EXPECT_TRUE(dialogs.Texts("message").empty());
}

TEST_F(ExchangeTest, CancelledChoiceAndEmptyClosingAreFailures)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "2025/", SampleClosing());
    SClosingSend send;
    send.dataDir = sender;
    send.orgNo = "556677-8899";
    send.closing = "2025";
    send.standAlone = true;
    std::string where;
    EXPECT_FALSE(SendExchangeFile(ui, true, send, where)); // no path scripted: the choice is cancelled
    EXPECT_TRUE(dialogs.Texts("message").empty());

    fs::create_directories(sender + "empty");
    EXPECT_FALSE(Send(true, sender, true, "empty", Folder("out"), where));
    EXPECT_TRUE(dialogs.Saw("Det finns inga filer att skicka i"));
    // sender + "../send" leads back to the sender's own folder, which exists and holds files, so
    // this send can't fail for lack of files as the one above does.
    EXPECT_FALSE(Send(true, sender, true, "../send", Folder("out"), where));
    EXPECT_TRUE(fs::is_empty(Folder("out")));
}

TEST_F(ExchangeTest, EmailSendWritesIntoAPrivateFolderWithoutAsking)
{
    const std::string sender = Folder("send");
    WriteTree(sender + "Tamrell/2025/", SampleClosing());
    // Set before the send so that the private folder is created below the test's own folder, where
    // the prefix can be checked.
    setenv("TMPDIR", Folder("tmp").c_str(), 1);
    SClosingSend send;
    send.dataDir = sender;
    send.customerNo = "K17";
    send.orgNo = "556677-8899";
    send.closing = "2025";
    send.sendEmail = true;
    // Must have no effect: where is expected below TMPDIR although a save path is given.
    send.savePathIn = "/somewhere/else";
    std::string where;
    ASSERT_TRUE(SendExchangeFile(ui, true, send, where));
    unsetenv("TMPDIR");
    EXPECT_EQ(where.rfind(Folder("tmp") + "TRTMP2-", 0), 0u) << where;
    EXPECT_TRUE(fs::exists(where + "K17_2025.KTB"));
    struct stat st {};
    ASSERT_EQ(::stat(where.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; 0700 leaves access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The kinds allowed here leave out "choose", "question" and "message", so a send for e-mail
    // may show progress but ask or tell nothing.
    for (const auto& entry : dialogs.log)
        EXPECT_TRUE(entry.kind == "progress" || entry.kind == "status" || entry.kind == "end") << entry.kind;
}
