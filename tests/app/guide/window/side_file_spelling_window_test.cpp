// A closing whose bin folder and side files are spelt in another case than
// the program writes them ("BIN/BLKDATA.BIN", "bin/ardok.bin"), as a copy
// from a system that ignores case leaves it, and without a "Filset.txt":
// listed among the company's closings, opened with every side file read,
// saved with each file replaced under the name it had (never a second copy
// beside it), opened again, and sent and received through the exchange
// component and opened there. A table of spellings (lower, upper, mixed)
// through the program's own list, open, save and receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/guide/exchange_dialogs.h"
#include "app/guide/guide_work.h"
#include "app/lifecycle/file_open.h"
#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "company/exchange_service.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sie/open_folders.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"
#include "util/file/file_dialog.h"

namespace fs = std::filesystem;

namespace
{
// The file chooser answers one path.
class CAnswerFile : public IFileDialogPresenter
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

struct SSpelling
{
    const char* what;
    std::function<std::string(const std::string&)> spell;
};

std::string Lower(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string Upper(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

// Every second letter upper case: "bIn", "aRdOk.BiN".
std::string Mixed(std::string name)
{
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] = static_cast<char>(i % 2 ? std::toupper(static_cast<unsigned char>(name[i]))
                                          : std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The names of `names` that another one equals but for case.
std::vector<std::string> CaseOnlyTwins(const std::vector<std::string>& names)
{
    std::map<std::string, int> byUpper;
    for (const std::string& name : names)
        ++byUpper[Upper(name)];
    std::vector<std::string> twins;
    for (const std::string& name : names)
        if (byUpper[Upper(name)] > 1)
            twins.push_back(name);
    return twins;
}

// What the open read of the closing's side files: the template rows of
// both statements (Br.bin, Rr.bin) and the closing's name.
struct SRead
{
    int balanceRows = -1;
    int incomeRows = -1;
    bool operator==(const SRead& other) const
    {
        return balanceRows == other.balanceRows && incomeRows == other.incomeRows;
    }
};

class SideFileSpellingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        SetFileDialogPresenter(&m_files);
    }
    void TearDown() override
    {
        SetFileDialogPresenter(nullptr);
        SetExchangeServiceFactory(nullptr);
        SetTakenInClosingMarker(nullptr);
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
    }

    // The program started on a closing folder (`dataFolder` the folder its
    // closings lie in), as the test mode starts it; what it read, or nothing
    // when the closing did not open.
    std::optional<SRead> OpenWithTheProgram(const std::string& dataFolder, const std::string& closingFolder,
                                            const std::function<void(CMainFrame&)>& then = {})
    {
        CProgramStartup startup(false);
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(startup, *m_settings, std::move(wiring));
        CMainFrame* frame = startup.Run({"-sim", dataFolder, closingFolder, "-k"}, *m_settings);
        windowtest::ProcessEvents();
        std::optional<SRead> read;
        if (frame && GetClosing().IsOpen())
        {
            read = SRead{BrRr().balanceSheet.GetCount(), BrRr().incomeStatement.GetCount()};
            if (then)
                then(*frame);
        }
        if (frame)
        {
            GetClosing().SetModified(false);
            frame->Close(true);
            windowtest::ProcessEvents();
        }
        CProgramStartup::CloseOpenClosing();
        CWorkRegistry::Get().Clear();
        return read;
    }

    bool Saw(const std::string& part) const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    CTestCompanyFolder m_company;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CAnswerFile m_files;
};
} // namespace

TEST_F(SideFileSpellingTest, ASideFileIsFoundWhateverItsCaseByListOpenSaveAndReceive)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path closing = m_company.ClosingFolder();
    const std::string name = closing.filename().string();
    // What the program reads of the closing as it wrote it.
    const std::optional<SRead> written = OpenWithTheProgram(m_company.DataFolder(), m_company.ClosingFolder());
    ASSERT_TRUE(written.has_value());
    ASSERT_GT(written->balanceRows, 0);
    ASSERT_GT(written->incomeRows, 0);
    const std::vector<std::string> canonical = Entries(closing / "bin");
    ASSERT_TRUE(std::count(canonical.begin(), canonical.end(), "Br.bin")) << ::testing::PrintToString(canonical);

    const SSpelling spellings[] = {{"lower", Lower}, {"upper", Upper}, {"mixed", Mixed}};
    fs::path previous = closing / "bin";
    int round = 0;
    for (const SSpelling& s : spellings)
    {
        SCOPED_TRACE(s.what);
        ++round;
        // An older closing spelt so, without the set's manifest.
        const fs::path bin = closing / s.spell("bin");
        fs::rename(previous, closing / "respelt");
        fs::rename(closing / "respelt", bin);
        previous = bin;
        for (const std::string& file : Entries(bin))
        {
            if (Lower(file) == "filset.txt")
                fs::remove(bin / file);
            else if (!fs::is_directory(bin / file))
            {
                fs::rename(bin / file, bin / "respelt");
                fs::rename(bin / "respelt", bin / s.spell(file));
            }
        }
        const std::vector<std::string> spelt = Entries(bin);
        ASSERT_TRUE(std::count(spelt.begin(), spelt.end(), s.spell("BlkData.bin"))) << ::testing::PrintToString(spelt);

        // List: "Öppna" lists the closing.
        const std::vector<std::string> listed = ListClosingFolders(m_company.DataFolder());
        EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 1) << ::testing::PrintToString(listed);

        // Open, with every side file read; save.
        m_presenter.boxes.clear();
        const std::optional<SRead> opened =
            OpenWithTheProgram(m_company.DataFolder(), m_company.ClosingFolder(), [](CMainFrame& frame) {
                GetClosing().SetModified(true);
                frame.RunCommand(57603); // Arkiv > "Spara"
                windowtest::ProcessEvents();
                EXPECT_FALSE(GetClosing().IsModified()) << "saved";
            });
        EXPECT_FALSE(Saw("Kan inte öppna")) << ::testing::PrintToString(m_presenter.boxes.size());
        ASSERT_TRUE(opened.has_value()) << "not opened";
        EXPECT_EQ(*opened, *written);

        // The save replaced each file under the name it had: no copy beside it.
        EXPECT_TRUE(CaseOnlyTwins(Entries(closing)).empty()) << ::testing::PrintToString(Entries(closing));
        const std::vector<std::string> saved = Entries(bin);
        EXPECT_TRUE(CaseOnlyTwins(saved).empty()) << ::testing::PrintToString(saved);
        for (const std::string& file : spelt)
            EXPECT_EQ(std::count(saved.begin(), saved.end(), file), 1) << file << " " << ::testing::PrintToString(saved);
        // Opened again, it reads what was saved.
        const std::optional<SRead> again = OpenWithTheProgram(m_company.DataFolder(), m_company.ClosingFolder());
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *written);

        // Sent and received into another data folder through command
        // 33085; the received closing is listed and opens.
        const fs::path other = m_company.Root() / ("other" + std::to_string(round));
        fs::create_directories(other);
        CAppSettings& settings = CAppSettings::Get();
        const bool standAlone = settings.IsStandAlone();
        const std::string data = settings.GetSettingString("DataFiler");
        const std::string library = settings.GetSettingString("ExchangeLibrary");
        settings.SetStandAlone(true);
        settings.WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
        ASSERT_TRUE(settings.SetDataFilesFolder(other.string()));
        InstallExchangeService();
        std::unique_ptr<IExchangeService> service = CreateExchangeService();
        ASSERT_NE(service, nullptr);
        SSendClosing send;
        send.dataDir = m_company.DataFolder() + "/";
        send.orgNo = "556677-8899";
        send.name = "Testbolaget AB";
        send.companyType = "1";
        send.closing = name;
        send.standAlone = true;
        const fs::path file = m_company.Root() / ("sent" + std::to_string(round) + ".KTB");
        m_files.answer = file.string();
        std::string where, error;
        ASSERT_TRUE(service->SendTamrell(send, where, error)) << error;
        ASSERT_TRUE(fs::exists(file)) << where;
        SetTakenInClosingMarker([](const std::string&) { return false; });
        RegisterGuideWork();
        m_presenter.boxes.clear();
        m_presenter.answers = {1}; // "Ja": received
        m_files.answer = file.string();
        (*CWorkRegistry::Get().FindCommand(33085))(SWorkContext{});
        std::string told;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            told += box.text + "\n";
        EXPECT_TRUE(Saw("Filen är nu mottagen.")) << told;
        settings.SetStandAlone(standAlone);
        settings.SetDataFilesFolder(data);
        settings.WriteSettingString("ExchangeLibrary", library);
        SetExchangeServiceFactory(nullptr);
        CWorkRegistry::Get().Clear();
        const fs::path company = other / "556677-8899";
        const std::vector<std::string> received = ListClosingFolders(company.string());
        EXPECT_EQ(std::count(received.begin(), received.end(), name), 1) << ::testing::PrintToString(received);
        EXPECT_EQ(Entries(company / name / s.spell("bin")), saved);
        const std::optional<SRead> there = OpenWithTheProgram(company.string(), (company / name).string() + "/");
        ASSERT_TRUE(there.has_value()) << "the received closing did not open";
        EXPECT_EQ(*there, *written);
    }
}
