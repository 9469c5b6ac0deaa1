/*
 * Runs the rates download, the booking-order export stamps and the pending-edit query without any
 * window. The download tests fetch over HTTPS from a loopback server into a scratch folder, then
 * compare the target file's bytes, the message boxes and a reload counter. The remaining tests
 * call RegisterExchangeCommands and check what it installs in program-wide state: the command
 * registry, the first-page sources and the finish sources. Because that state outlives a test,
 * each of them clears the registry before registering and again at its end, and puts back the
 * sources it saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/frame/update_check.h"
#include "ui/frame/work_registry.h"
#include "online/first_page_texts.h"
#include "app/mainframe/first_pages.h"
#include "closing/bokf_data.h"
#include "online/lock_page.h"
#include "online/view/exchange_work.h"
#include "accounts/konto_hanterare.h"
#include "online/view/finish_work.h"
#include "sie/view/sie_work.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/file_dialog.h"
#include "util/value/date.h"
#include "tests/support/tls_loopback_server.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
// Binary mode keeps the CR LF pairs and the single-byte Swedish letters as they are, so
// comparisons are byte for byte. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes can
// be read back at once. Existing content is replaced.
void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A rates file the way the download host serves it.
std::string GoodRates()
{
    return ReadAll(fs::path(TAMRELL_TEST_DATA_DIR) / "online" / "procent.mal");
}

class RatesDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process share the name, hence the removal before the folder is created.
        m_folder = fs::temp_directory_path() / ("rates_download_" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_target = m_folder / "procent.mal";
        // Every test starts with old rates in place, so a refused download can be told from one
        // that emptied or replaced the file.
        WriteAll(m_target, kOldRates);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the download against a loopback HTTPS server answering `body`.
    bool Download(CTlsLoopbackServer& server)
    {
        const std::string address = "https://127.0.0.1:" + std::to_string(server.Port());
        const std::string ca = server.CertificateFile();
        const auto fetch = [ca](const std::string& url, std::string& body, std::string& error) {
            CCurlHttpClient fetcher(10, ca);
            return fetcher.Get(url, body, error);
        };
        // The last argument is the reload callback. Counting its calls shows whether the rates
        // were read again: 1 after a good reply, 0 after refused ones.
        return RunRatesDownload(address, m_target.string(), fetch, [this] { ++m_reloads; });
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }
    // Directory order is unspecified, so comparing the result with a list is reliable only while
    // one name is expected, as in these tests.
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The escape \xd6 is Ö in Latin-1. It ends before the N because N is no hex digit; a following
    // letter A to F would be swallowed into the escape.
    static constexpr char kOldRates[] = "#Text \"Gammal\"\r\n#L\xd6NESKATT 2024 0.242600\r\n";
    CScriptedPresenter m_presenter;
    // Must stay declared after m_presenter: members are destroyed in reverse order, so the scope
    // ends while the presenter it points to still exists.
    CScopedMessagePresenter m_scoped{&m_presenter};
    fs::path m_folder;
    fs::path m_target;
    int m_reloads = 0;
};
} // namespace

// A whole rates file from the server replaces the old one, the rates are
// read again and the user is told.
TEST_F(RatesDownloadTest, AGoodReplyReplacesTheRatesFile)
{
    CTlsLoopbackServer server(GoodRates());
    ASSERT_TRUE(server.IsReady()) << server.Error();
    EXPECT_TRUE(Download(server));
    // The address passed in held only scheme, host and port, so the path seen here was added by
    // the download. The blank after the file name makes sure the path ends there.
    EXPECT_NE(server.LastRequest().find("GET /tamrell2025/procent.mal "), std::string::npos) << server.LastRequest();
    EXPECT_EQ(ReadAll(m_target), GoodRates());
    EXPECT_EQ(m_reloads, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Importen av procentsatser är klar"});
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"procent.mal"}) << "no scratch or temporary file is left";
}

// The rates file the program ships is one the download takes: its negative
// rates (a government borrowing rate below zero) are real rates, and the
// appendices read them once it is in place.
TEST_F(RatesDownloadTest, TheShippedRatesFileIsTaken)
{
    const std::string shipped = ReadAll(fs::path(TAMRELL_SHIPPED_TEMPLATE_DIR) / ".." / "procent.mal");
    // Without a negative rate in the shipped file the test would pass and prove nothing about
    // negative rates.
    ASSERT_NE(shipped.find(" 2021 -0.000700"), std::string::npos) << "the shipped file holds a negative rate";
    CTlsLoopbackServer server(shipped);
    ASSERT_TRUE(server.IsReady()) << server.Error();
    EXPECT_TRUE(Download(server)) << ::testing::PrintToString(Texts());
    EXPECT_EQ(ReadAll(m_target), shipped);
    EXPECT_EQ(m_reloads, 1);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Importen av procentsatser är klar"});
}

// Replies that are no rates file are refused before anything is replaced.
TEST_F(RatesDownloadTest, ABadReplyKeepsTheOldRates)
{
    const char* const replies[] = {
        "<html><body>404 Not Found</body></html>",
        "#Text \"L\xf6neskatt\"\r\n#L\xd6NESKATT 20x5 0.2426\r\n",    // a damaged year
        "#Text \"L\xf6neskatt\"\r\n#L\xd6NESKATT 2025 -3\r\n",         // a value no rate can have
        "",                                                              // nothing at all
    };
    for (const char* reply : replies)
    {
        // The presenter is shared by all rounds, and the count of two boxes below is meant per
        // reply.
        m_presenter.boxes.clear();
        CTlsLoopbackServer server(reply);
        ASSERT_TRUE(server.IsReady()) << server.Error();
        EXPECT_FALSE(Download(server)) << reply;
        EXPECT_EQ(ReadAll(m_target), kOldRates) << reply;
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 2u) << reply;
        // rfind with position 0 matches only at the start, so this is a "begins with" test. The
        // size check after it demands that some reason follows the fixed text.
        EXPECT_EQ(texts[0].rfind("Kan ej hämta procentsatser från internet.\n\n", 0), 0u) << texts[0];
        EXPECT_GT(texts[0].size(), std::string("Kan ej hämta procentsatser från internet.\n\n").size()) << reply;
        EXPECT_EQ(texts[1], "Importen misslyckades.");
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"procent.mal"}) << reply;
    }
    EXPECT_EQ(m_reloads, 0);
}

// A server that cannot be reached, and downloads switched off.
TEST_F(RatesDownloadTest, NoServerAndNoAddress)
{
    const auto fetch = [](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher(5);
        return fetcher.Get(url, body, error);
    };
    // Port 9 on the loopback interface: nothing listens there.
    EXPECT_FALSE(RunRatesDownload("https://127.0.0.1:9", m_target.string(), fetch, [this] { ++m_reloads; }));
    ASSERT_EQ(Texts().size(), 2u);
    EXPECT_EQ(Texts()[1], "Importen misslyckades.");
    m_presenter.boxes.clear();
    // An empty address gives a single message and no "Importen misslyckades.", unlike the
    // unreachable server above, which gives two.
    EXPECT_FALSE(RunRatesDownload("", m_target.string(), fetch, [this] { ++m_reloads; }));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Hämtning av procentsatser är avstängd: ingen adress är inställd under \"LarnexRatesAddress\"."});
    EXPECT_EQ(ReadAll(m_target), kOldRates);
    EXPECT_EQ(m_reloads, 0);
}

// The export record lands beside the lock page's accounting-program
// button, which shows it as "Exporterad av: <user> <date>".
TEST(BookingOrderExportRecord, IsTheLockPagesAccountingProgramStamp)
{
    CBokfData closing;
    // Cleared first so that the IsModified check below can only be met by the recording itself.
    closing.SetModified(false);
    RecordBookingOrderExport(closing, "anna", "2025-03-14");
    EXPECT_EQ(closing.m_stamps[8].Text(), "anna");
    EXPECT_EQ(closing.m_stamps[9].Text(), "2025-03-14");
    EXPECT_TRUE(closing.IsModified());
    SLockPageServices services;
    CLockPage page(closing, services);
    EXPECT_EQ(page.GetTexts().exports[2], "Exporterad av: anna 2025-03-14");

    // The closing group's first page reads the same record.
    const SFirstPageSources saved = GetFirstPageSources();
    // Registering replaces the exports source among others, so the copy taken above is what line
    // by line restoring at the end relies on.
    CWorkRegistry::Get().Clear();
    RegisterExchangeCommands();
    EXPECT_NE(CWorkRegistry::Get().FindCommand(33041), nullptr);
    EXPECT_NE(CWorkRegistry::Get().FindCommand(33066), nullptr);
    firstpage::SExportRecord direct;
    firstpage::SExportRecord sieFile;
    ASSERT_TRUE(GetFirstPageSources().exports);
    // Only the direct export was recorded, so sieFile is left without a stamp and the status text
    // speaks of the direct one.
    GetFirstPageSources().exports(closing, direct, sieFile);
    EXPECT_EQ(firstpage::ExportStatusText(direct, sieFile),
              "Export av tamrellstransaktioner gjordes 2025-03-14 av anna direkt till bokföring.");
    GetFirstPageSources() = saved;
    CWorkRegistry::Get().Clear();
}

namespace
{
// Stands in for the user in the file dialog: a set answer is the chosen path, an empty one means
// the dialog was cancelled.
class CAnsweringFileDialogs : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::string answer;
};
} // namespace

// The booking-order file export (33042) leaves the lock page's SIE-file
// stamp once the file is written; a failed or cancelled export leaves none.
TEST(SieOrdersExportRecord, StampedOnlyWhenTheFileWasWritten)
{
    const fs::path folder = fs::temp_directory_path() / ("orders_export_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    CWorkRegistry::Get().Clear();
    RegisterExchangeCommands();
    // The folder "saknas" is never created, so the second path cannot be opened for writing; the
    // empty third answer cancels the dialog.
    struct
    {
        std::string answer;
        bool stamped;
    } cases[] = {
        {(folder / "BokOrder.si").string(), true},
        {(folder / "saknas" / "BokOrder.si").string(), false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        CScriptedPresenter presenter;
        CScopedMessagePresenter scope(&presenter);
        presenter.answers = {1, 1}; // a closing not locked is read-only: export anyway; the closing message
        CAnsweringFileDialogs files;
        files.answer = c.answer;
        // The dialog presenter is kept as a plain pointer to a local of this round, so it must be
        // reset before the round ends.
        SetFileDialogPresenter(&files);
        CBokfData closing;
        CKontoHanterare accounts;
        CTransactionsSection transactions;
        closing.Hooks().accounts = &accounts;
        closing.Hooks().transactions = &transactions;
        closing.m_closingType = 1;
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_periodEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        closing.SetOpen(true);
        // One order still to be exported, with one row, gives the command something to write.
        CTrans* order = transactions.ClosingTransactions().NewTrans("B");
        order->state = CTrans::kNotExported;
        CTransRad& row = order->AddRow();
        row.account = 1930;

        RunSieExportCommand(SWorkContext{&closing, nullptr}, 33042);
        // An empty path does not exist either, so the same check covers the cancelled round.
        EXPECT_EQ(fs::exists(c.answer), c.stamped) << c.answer;
        if (c.stamped)
        {
            EXPECT_EQ(closing.m_stamps[lockpage::kStampSieFile].Text(), FinishUserName());
            // Guards the comparison above, which two empty strings would also satisfy.
            EXPECT_FALSE(FinishUserName().empty());
            EXPECT_EQ(closing.m_stamps[lockpage::kStampSieFile + 1].Text(), CPDate().ToText(2, '-'));
        }
        else
        {
            EXPECT_EQ(closing.m_stamps[lockpage::kStampSieFile].Text(), "") << c.answer;
            EXPECT_EQ(closing.m_stamps[lockpage::kStampSieFile + 1].Text(), "") << c.answer;
        }
        SetFileDialogPresenter(nullptr);
        closing.SetOpen(false);
        // accounts and transactions are declared after closing and so are destroyed before it;
        // clearing the hooks keeps closing from holding pointers to dead objects.
        closing.Hooks().accounts = nullptr;
        closing.Hooks().transactions = nullptr;
    }
    CWorkRegistry::Get().Clear();
    SetSieOrdersExportedHook(nullptr);
    fs::remove_all(folder);
}

// Booking orders ask the closing-transactions page whether an edit is
// unsaved; with no such page shown, none is.
TEST(BookingOrderEditPending, AskedOfTheClosingTransactionsPage)
{
    const SFinishSources saved = GetFinishSources();
    // Emptied first, so that finding it set afterwards proves that the registration installed it.
    GetFinishSources().transactionEditPending = nullptr;
    CWorkRegistry::Get().Clear();
    RegisterExchangeCommands();
    ASSERT_TRUE(GetFinishSources().transactionEditPending);
    EXPECT_FALSE(GetFinishSources().transactionEditPending());
    GetFinishSources() = saved;
    CWorkRegistry::Get().Clear();
    SetSieOrdersExportedHook(nullptr);
}
