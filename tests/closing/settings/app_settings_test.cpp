#include "closing/settings/app_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "util/file/ini_file.h"
#include "util/file/message_box.h"

namespace
{
namespace fs = std::filesystem;

// Answers boxes from a script and records their texts.
class ScriptedPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (answers.empty())
            return -1;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::vector<int> answers;
    std::vector<std::string> texts;
};

class AppSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() /
                 ("tamrell-settings-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_root);
        m_roots.commonData = (m_root / "data").string() + "/";
        m_roots.userSettings = (m_root / "config").string() + "/";
        m_roots.documents = (m_root / "Dokument").string() + "/";
        m_ini = (m_root / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(m_root); }
    CAppSettings Make() { return CAppSettings(m_roots, m_ini, "TRVX Tamrell"); }
    std::string Folder(const std::string& sub) const { return (m_root / sub).string() + "/"; }

    fs::path m_root;
    CAppFolderRoots m_roots;
    std::string m_ini;
};
} // namespace

TEST_F(AppSettingsTest, DataAndMappingFolders)
{
    CAppSettings settings = Make();
    // Default: below the shared data folder, created.
    EXPECT_EQ(Folder("data/Tamrell"), settings.GetDataFilesFolder());
    EXPECT_TRUE(fs::is_directory(m_root / "data/Tamrell"));
    // A folder named "Tamrell" gets its mapping tables beside it.
    EXPECT_EQ(Folder("data/Kopplingstabell"), settings.GetMappingTableFolder());
    EXPECT_TRUE(fs::is_directory(m_root / "data/Kopplingstabell"));

    // A setting without '/' gets one; any other last part: inside it.
    fs::create_directories(m_root / "Egna");
    ASSERT_TRUE(settings.SetDataFilesFolder((m_root / "Egna").string()));
    EXPECT_EQ(Folder("Egna"), settings.GetDataFilesFolder());
    EXPECT_EQ(Folder("Egna/Kopplingstabell"), settings.GetMappingTableFolder());
    // The last part compares without case.
    ASSERT_TRUE(settings.SetDataFilesFolder(Folder("x/TAMRELL")));
    EXPECT_EQ(Folder("x/Kopplingstabell"), settings.GetMappingTableFolder());

    EXPECT_EQ(Folder("data/2025"), settings.GetProgramDataFolder());
    EXPECT_EQ((m_root / "config").string(), settings.GetSettingsFolder());
    EXPECT_EQ(Folder("Dokument/TRVX/TRVX Tamrell/2025"), settings.GetUserDocumentsFolder());
}

// For a client the mapping tables lie in the client's SIE folder: the one
// set, else the "SIE-Lager" of the client's data folder.
TEST_F(AppSettingsTest, AClientsMappingTablesLieInItsSieFolder)
{
    CKHAppData start;
    start.m_dataFolder = Folder("klienter/Bygg AB");
    fs::create_directories(m_root / "klienter/Bygg AB");
    CAppSettings settings = Make();
    settings.SetStandAlone(false);
    settings.SetStartData(&start);
    EXPECT_EQ(Folder("klienter/Bygg AB/SIE-Lager"), settings.GetMappingTableFolder());
    EXPECT_TRUE(fs::is_directory(m_root / "klienter/Bygg AB/SIE-Lager"));
    settings.SetClientSieFolder(Folder("egen"));
    EXPECT_EQ(Folder("egen"), settings.GetMappingTableFolder());
}

TEST_F(AppSettingsTest, UserValuesFollowTheRunMode)
{
    CKHAppData start;
    start.m_signature = "KL";
    start.m_userEmail = "kl@byra.se";
    start.m_bureauId = "{42}";
    start.m_dataFolder = Folder("klienter/Bygg AB");
    start.m_companyName = "Bygg & Co: Norr/Syd";
    CAppSettings settings = Make();
    settings.SetStartData(&start);

    settings.SetSignature("AB");
    settings.SetKvittraEmail("ab@firma.se");
    settings.SetLastOpened("Bolaget", "2024");
    EXPECT_EQ("AB", settings.GetSignature());
    EXPECT_EQ("ab@firma.se", settings.GetKvittraEmail());

    // Client-manager mode: the start data answer, and nothing is stored.
    settings.SetStandAlone(false);
    settings.SetSignature("XX");
    settings.SetKvittraEmail("xx@x.se");
    settings.SetLastOpened("Annat", "2023");
    EXPECT_EQ("KL", settings.GetSignature());
    EXPECT_EQ("kl@byra.se", settings.GetKvittraEmail());
    EXPECT_EQ("{42}", settings.GetMyPageCompanyGuid());
    std::string company, closing;
    settings.GetLastOpened(company, closing);
    EXPECT_EQ("", company);

    settings.SetStandAlone(true);
    EXPECT_EQ("AB", settings.GetSignature());
    settings.GetLastOpened(company, closing);
    EXPECT_EQ("Bolaget", company);
    EXPECT_EQ("2024", closing);

    EXPECT_TRUE(settings.IsRekoVariant());
    settings.SetRekoVariant(false);
    EXPECT_FALSE(settings.IsRekoVariant());
    // Any text of the section, written as typed and read back.
    EXPECT_TRUE(settings.WriteSettingString("RekoRex", "Reko"));
    EXPECT_EQ(settings.GetSettingString("RekoRex"), "Reko");
    EXPECT_TRUE(settings.IsRekoVariant());

    EXPECT_EQ(Folder("klienter"), settings.GetCompanyFolder());
    EXPECT_EQ("Bygg & Co NorrSyd", settings.GetCompanyNameForFileName());
}

TEST_F(AppSettingsTest, ProgramPaths)
{
    CKHAppData start;
    start.m_dataFolder = Folder("bolag/Foretaget");
    start.m_clientData = Folder("klientdata");
    CAppSettings settings = Make();
    settings.SetStartData(&start);
    settings.SetDataFolder(Folder("bolag/Foretaget/2024"));

    EXPECT_EQ(Folder("bolag/Foretaget/2024") + "bin/BlkData.bin", settings.GetBinFilePath("BlkData.bin"));
    EXPECT_EQ(Folder("data/2025/mall") + "Br.mal", settings.GetTemplateFilePath("Br.mal"));
    EXPECT_EQ(Folder("bolag/Gemensamma filer"), settings.GetCommonFilesFolder());
    EXPECT_TRUE(fs::is_directory(m_root / "bolag/Gemensamma filer"));

    // Client-manager mode moves the older templates into "Tamrell"; a folder
    // named like one stays.
    fs::create_directories(m_root / "klientdata/Gemensamma filer/lista.mal");
    std::ofstream(m_root / "klientdata/Gemensamma filer/Egen.MAL") << "#TEXT x\r\n";
    std::ofstream(m_root / "klientdata/Gemensamma filer/annat.txt") << "x";
    settings.SetStandAlone(false);
    EXPECT_EQ(Folder("klientdata/Gemensamma filer/Tamrell"), settings.GetCommonFilesFolder());
    EXPECT_TRUE(fs::exists(m_root / "klientdata/Gemensamma filer/Tamrell/Egen.MAL"));
    EXPECT_FALSE(fs::exists(m_root / "klientdata/Gemensamma filer/Egen.MAL"));
    EXPECT_TRUE(fs::is_directory(m_root / "klientdata/Gemensamma filer/lista.mal"));
    EXPECT_TRUE(fs::exists(m_root / "klientdata/Gemensamma filer/annat.txt"));
}

// Without a client-data or company folder the shared files go to the
// program's data folder: nothing is made where the program was started.
TEST_F(AppSettingsTest, EveryFolderIsAbsoluteWithoutStartFolders)
{
    const fs::path started = m_root / "started";
    fs::create_directories(started);
    const fs::path saved = fs::current_path();
    fs::current_path(started);
    CKHAppData start; // no data folder, no client data
    CAppSettings settings = Make();
    settings.SetStartData(&start);
    const struct
    {
        bool standAlone;
        std::string common;
    } cases[] = {{false, Folder("data/Gemensamma filer/Tamrell")}, {true, Folder("data/Gemensamma filer")}};
    for (const auto& c : cases)
    {
        settings.SetStandAlone(c.standAlone);
        EXPECT_EQ(settings.GetCommonFilesFolder(), c.common) << c.standAlone;
        EXPECT_TRUE(fs::is_directory(c.common));
    }
    settings.SetStandAlone(true);
    ASSERT_TRUE(settings.SetDataFilesFolder("Egna"));
    EXPECT_EQ(settings.GetDataFilesFolder(), Folder("data/Tamrell")) << "a relative setting is not used";
    for (const std::string& folder : {settings.GetMappingTableFolder(), settings.GetProgramDataFolder(),
                                      settings.GetUserDocumentsFolder()})
        EXPECT_EQ(folder.front(), '/') << folder;
    EXPECT_TRUE(fs::is_empty(started)) << "a folder was made in the working folder";
    fs::current_path(saved);
}

TEST_F(AppSettingsTest, StartDataFacts)
{
    CKHAppData start;
    start.m_dataFolder = Folder("klient");
    start.m_accountingProgramFolder = "/opt/x/pyldra/";
    start.m_companyForm = 3;
    CAppSettings settings = Make();
    settings.SetStartData(&start);
    EXPECT_EQ(0, settings.GetAccountingProgramKind());
    settings.SetStandAlone(false);
    EXPECT_EQ(2, settings.GetAccountingProgramKind());
    EXPECT_EQ("Fendral", settings.GetAccountingProgramFolderName(1));
    EXPECT_EQ("Handels-/kommanditbolag", settings.GetCompanyFormName());
    EXPECT_TRUE(settings.IsPartnershipReport(2));
    EXPECT_FALSE(settings.IsPartnershipReport(1));
    EXPECT_EQ("Ingen företagsform vald", CAppSettings::GetCompanyFormName(0));
    EXPECT_EQ("Enskild firma", CAppSettings::GetCompanyFormNameFromText(" 4"));
    EXPECT_EQ("", CAppSettings::GetCompanyFormNameFromText("4a"));

    EXPECT_FALSE(settings.HasClosingInDataFolder());
    fs::create_directories(m_root / "klient/2024/Bin");
    EXPECT_FALSE(settings.HasClosingInDataFolder());
    std::ofstream(m_root / "klient/2024/Bin/BlkData.bin") << "x";
    EXPECT_TRUE(settings.HasClosingInDataFolder());
}

TEST_F(AppSettingsTest, WholeFilesAndTheOldIniComment)
{
    ScriptedPresenter presenter;
    CScopedMessagePresenter scopedBox(&presenter);
    const std::string folder = Folder("");
    std::string text;
    EXPECT_FALSE(CAppSettings::ReadWholeFile(folder, "saknas.txt", text, true));
    ASSERT_EQ(1u, presenter.texts.size());
    EXPECT_EQ("Hittar ej filen '" + folder + "saknas.txt'.", presenter.texts[0]);

    const std::string comment = ";Denna ini-fil används enbart av TRVX Tamrell 2006 och tidigare.\r\n\r\n";
    ASSERT_TRUE(CAppSettings::WriteWholeFile(folder, "gammal.ini", comment + "[TRVX Tamrell]\r\n"));
    EXPECT_TRUE(CAppSettings::UnmarkIniFile(folder + "gammal.ini"));
    ASSERT_TRUE(CAppSettings::ReadWholeFile(folder, "gammal.ini", text, false));
    EXPECT_EQ("[TRVX Tamrell]\r\n", text);
    EXPECT_FALSE(CAppSettings::UnmarkIniFile(folder + "gammal.ini"));

    EXPECT_FALSE(CAppSettings::WriteWholeFile(Folder("finns/inte"), "x.txt", "x"));
    EXPECT_EQ("Kan ej spara '" + Folder("finns/inte") + "x.txt'.", presenter.texts.back());
}
