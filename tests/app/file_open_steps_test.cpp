#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

#include "app/backup/backup.h"
#include "app/backup/backup_environment.h"
#include "app/backup/backup_paths.h"
#include "app/file_open_steps.h"
#include "closing/closing_save.h"
#include "app/lifecycle/crash_copy.h"
#include "app/lifecycle/file_open.h"
#include "sections/closing_sections.h"
#include "blocks/ole/blk_ole_file.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "closing/company_file.h"
#include "closing/element_id_check.h"
#include "closing/settings/app_settings.h"
#include "online/template_version_check.h"
#include "report/ctrl/report_closing_link.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_loading.h"
#include "tests/app/backup/app_backup_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace fs = std::filesystem;

namespace
{
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// True when another opener could take the folder's lock now.
bool OtherCanLock(const std::string& folder)
{
    CBokfData other;
    other.Environment().closingFolder = folder;
    other.Environment().automationServer = true; // no message
    const bool locked = other.LockFolder();
    other.UnlockFolder();
    return locked;
}

// The real folders; the steps numbered in `failing` (counted from 1 over
// removes, copies and moves) fail without touching anything, and every step
// notes whether the closing folder was free for another opener meanwhile.
class CWatchedFolders : public ICrashCopyFolders
{
public:
    explicit CWatchedFolders(std::string closingFolder) : m_closingFolder(std::move(closingFolder)) {}
    std::set<int> failing;
    int unlockedSteps = 0;

    bool Exists(const std::string& f) override { return Real().Exists(f); }
    bool IsEmpty(const std::string& f) override { return Real().IsEmpty(f); }
    bool Create(const std::string& f) override { return Real().Create(f); }
    bool Copy(const std::string& s, const std::string& t) override { return Step() && Real().Copy(s, t); }
    bool Move(const std::string& s, const std::string& t) override { return Step() && Real().Move(s, t); }
    bool Remove(const std::string& f) override { return Step() && Real().Remove(f); }
    std::time_t NewestFileTime(const std::string& f) override { return Real().NewestFileTime(f); }
    std::time_t Now() override { return Real().Now(); }

private:
    static ICrashCopyFolders& Real() { return GetFileSystemCrashCopyFolders(); }
    bool Step()
    {
        if (OtherCanLock(m_closingFolder))
            ++unlockedSteps;
        return failing.count(++m_steps) == 0;
    }
    std::string m_closingFolder;
    int m_steps = 0;
};

class CYes : public ICrashCopyQuestion
{
public:
    bool AskRestore(const std::string&) override { return true; }
};

class FileOpenStepsTest : public CTempFolderTest
{
protected:
    std::string Folder() { return Path("Bokslut") + "/"; }
    std::string Bin(const std::string& name) { return Folder() + "bin/" + name; }

    // A closing saved by this program, with every section it registers; by
    // default into Folder(), by the stand-alone program.
    void SaveClosing(std::string folder = std::string(), bool standAlone = true)
    {
        if (folder.empty())
            folder = Folder();
        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        ASSERT_TRUE(fs::create_directories(folder + "bin"));
        closing.Environment().closingFolder = folder;
        closing.Environment().standAlone = standAlone;
        closing.Environment().automationServer = true;
        ASSERT_TRUE(closing.LockFolder());
        closing.SetOpen(true);
        closing.m_closingName = "Bokslut";
        closing.m_shareText = "1000 aktier";
        // The templates a new closing starts from.
        BrRr().templateFolder = TAMRELL_TEMPLATE_FOLDER;
        ASSERT_NE(LoadBrRrTemplates(true, true, true), 0);
        ASSERT_TRUE(closing.Save(CStandardGetBin(folder)));
        closing.Clear();
    }

    SFileOpenRequest UserOpen(const std::string& folder = std::string())
    {
        SFileOpenRequest request;
        request.folder = folder.empty() ? Folder() : folder;
        request.companyFolder = Path("");
        request.interactive = true;
        request.offerCrashCopy = true;
        return request;
    }

    bool SawText(const std::string& part) const
    {
        for (const auto& box : m_presenter.boxes)
            if (box.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};

// An embedded-document store damaged after its first object: the closing
// opens, the user is told that the file is kept, and a save writes the file
// back byte for byte instead of only the object read before the damage.
TEST_F(FileOpenStepsTest, ADamagedEmbeddedStoreSurvivesTheNextSave)
{
    SaveClosing();
    std::vector<COleItemImage> items(2);
    items[0].appendixId = 1;
    items[0].storage = {1, 2, 3, 4};
    items[1].appendixId = 2;
    items[1].storage = {5, 6, 7, 8, 9};
    const std::vector<std::uint8_t> image = WriteOleItems(items);
    const std::string damaged(image.begin(), image.end() - 2);
    WriteBytes(Bin("BlkOLE.bin"), damaged);

    CBokfData closing;
    CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
    CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, false);
    m_presenter.answers = {1}; // open although the file is not the one the last save wrote
    ASSERT_TRUE(DoFileOpen(UserOpen(), steps));
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_NE(m_presenter.boxes.front().text.find("BlkOLE.bin"), std::string::npos);
    EXPECT_TRUE(SawText("BlkOLE.bin behålls som den är"));
    closing.SetModified(true);
    ASSERT_EQ(::SaveClosing(closing, true), ESaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(Bin("BlkOLE.bin")), damaged);
    EXPECT_EQ(ReadBytes(Bin(kRecordFileName)).empty(), false);
    closing.Clear();
}

// A restore of the crash copy that the user agreed to, with its steps
// failing: the folder stays locked through every step, a failure is told
// with the folder it concerns, and the closing's data folder is what it was
// unless it could not come back, when it is named where it lies. Data that
// failed to read and cannot go under "Kraschad" after a good restore stays
// parked, and the user is told where.
TEST_F(FileOpenStepsTest, ARestoreHoldsTheLockAndTellsAFailure)
{
    struct SCase
    {
        std::set<int> failing; // remove parked, move BIN, copy, then the way back or on
        bool opened;
        const char* told;    // part of the message, or empty
        const char* binHolds; // "copy", "damaged" or "" (no record file)
        bool parked;          // the damaged record file is still in KraschadTemp
    };
    const SCase cases[] = {
        {{}, true, "", "copy", false},
        {{1}, false, "LastFileOpened\" kunde inte läsas in", "damaged", false},
        {{2}, false, "LastFileOpened\" kunde inte läsas in", "damaged", false},
        {{3}, false, "LastFileOpened\" kunde inte läsas in", "damaged", false},
        {{3, 5}, false, "finns kvar i \"", "", true},
        {{4}, true, "kunde inte flyttas till \"", "copy", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.failing));
        fs::remove_all(Folder());
        SaveClosing();
        const std::string good = ReadBytes(Bin(kRecordFileName));
        fs::copy(Folder() + "bin", Folder() + "LastFileOpened", fs::copy_options::recursive);
        const std::string broken = "trasig";
        WriteBytes(Bin(kRecordFileName), broken);
        m_presenter.boxes.clear();
        m_presenter.answers = {1}; // the damaged record file is not the last save's: open anyway

        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, false);
        CWatchedFolders folders(Folder());
        folders.failing = c.failing;
        CYes yes;
        steps.SetCrashCopy(folders, yes);
        EXPECT_EQ(DoFileOpen(UserOpen(), steps), c.opened);
        EXPECT_EQ(folders.unlockedSteps, 0);
        if (*c.told)
        {
            EXPECT_TRUE(SawText(c.told));
        }
        const std::string bin = fs::exists(Bin(kRecordFileName)) ? ReadBytes(Bin(kRecordFileName)) : "";
        EXPECT_EQ(bin, std::string(c.binHolds) == "copy" ? good : std::string(c.binHolds) == "damaged" ? broken : "");
        if (c.opened)
        {
            EXPECT_EQ(closing.m_shareText, "1000 aktier");
            EXPECT_FALSE(OtherCanLock(Folder()));
            bool kept = false;
            if (fs::exists(Folder() + "Kraschad"))
                for (const auto& entry : fs::directory_iterator(Folder() + "Kraschad"))
                    kept = ReadBytes(entry.path().string() + "/" + kRecordFileName) == broken;
            EXPECT_EQ(kept, !c.parked);
        }
        else
        {
            EXPECT_TRUE(OtherCanLock(Folder()));
        }
        if (c.parked)
        {
            EXPECT_EQ(ReadBytes(Folder() + "KraschadTemp/" + kRecordFileName), broken);
            // The message names the folder the data lies in.
            EXPECT_TRUE(SawText(Folder() + "KraschadTemp"));
        }
        closing.Clear();
    }
}

// A record file whose header is damaged or not a record file's is told once,
// in one message that names the file; nothing is opened and nothing written.
TEST_F(FileOpenStepsTest, ADamagedHeaderIsToldOnceNamingTheFile)
{
    // The header: the signature as a text of a 2-byte length, its bytes and
    // a zero, then the 4-byte version.
    const auto header = [](const std::string& signature, std::uint32_t version) {
        std::string bytes{static_cast<char>(signature.size()), '\0'};
        bytes += signature + '\0';
        bytes.append(reinterpret_cast<const char*>(&version), 4);
        return bytes;
    };
    const struct
    {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut after the signature", header("SBD", 280).substr(0, 7), "är skadad eller ofullständig"},
        {"a text longer than the file", std::string("trasig"), "är skadad eller ofullständig"},
        {"another signature", header("XYZ", 280) + std::string(64, '\0'), "Felaktig datafil."},
        {"a version before the first", header("SBD", 3) + std::string(64, '\0'), "Felaktig datafil."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        ASSERT_TRUE(fs::create_directories(Folder() + "bin"));
        WriteBytes(Bin(kRecordFileName), c.bytes);
        m_presenter.boxes.clear();
        m_presenter.answers = {1}; // the damaged record file is not the last save's: open anyway

        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, false);
        EXPECT_FALSE(DoFileOpen(UserOpen(), steps));
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_NE(m_presenter.boxes[0].text.find(c.says), std::string::npos) << m_presenter.boxes[0].text;
        EXPECT_NE(m_presenter.boxes[0].text.find(Bin(kRecordFileName)), std::string::npos)
            << m_presenter.boxes[0].text;
        EXPECT_FALSE(closing.IsOpen());
        EXPECT_EQ(ReadBytes(Bin(kRecordFileName)), c.bytes);
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            files.insert(fs::relative(entry.path(), Folder()).generic_string());
        files.erase(kLockFileName);
        EXPECT_EQ(files, (std::set<std::string>{"bin", "bin/" + std::string(kRecordFileName)}));
        EXPECT_TRUE(OtherCanLock(Folder()));
    }
}

// A closing last saved under the client manager is refused by the
// stand-alone program; restored from a backup it is marked for the program
// that restores it and opens.
TEST_F(FileOpenStepsTest, ARestoredClientManagerClosingOpensStandAlone)
{
    const std::string company = Path("data/5566778899") + "/";
    const std::string closingFolder = company + "2025/";
    SaveClosing(closingFolder, false);
    ASSERT_TRUE(WriteCompanyFile(company, "Firma AB", 1));
    fs::create_directories(Path("media"));
    fs::create_directories(Path("shared"));

    app_backup_test::CScriptedBoxes boxes; // every question answered with its first button
    CScopedMessagePresenter scope(&boxes);
    app_backup_test::CScriptedFiles files;
    IFileDialogPresenter* previousFiles = GetFileDialogPresenter();
    SetFileDialogPresenter(&files);
    ResetLastPaths();
    const auto environment = [this](const std::string& data) {
        CBackupEnvironment env = CBackupEnvironment::FromSettings(CAppSettings::Get());
        env.standAlone = true;
        env.dataFolder = Path(data) + "/";
        env.autoBackupBase = Path("shared/");
        env.chooseCompanies = [](const std::string&, std::string& keys) {
            keys.clear();
            return true;
        };
        return env;
    };
    files.paths.push_back(Path("media/Arkiv.PBU"));
    ASSERT_TRUE(CBackup(CPBackup::kModeBackup, environment("data")).DoBackupOrRestore(false));

    const struct
    {
        bool markerInstalled;
        bool opened;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.markerInstalled);
        const std::string fresh = "fresh" + std::to_string(c.markerInstalled);
        fs::create_directories(Path(fresh));
        SetTakenInClosingMarker(c.markerInstalled ? TakenInClosingMarker(MarkClosingWithRunMode) : nullptr);
        files.paths.push_back(Path("media/Arkiv.PBU"));
        EXPECT_TRUE(CBackup(CPBackup::kModeRestore, environment(fresh)).DoBackupOrRestore(true));
        SetTakenInClosingMarker(nullptr);
        boxes.texts.clear();

        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        closing.Environment().standAlone = true;
        CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, false);
        EXPECT_EQ(DoFileOpen(UserOpen(Path(fresh + "/5566778899/2025") + "/"), steps), c.opened);
        EXPECT_EQ(closing.IsOpen(), c.opened);
        EXPECT_EQ(boxes.Saw("kan endast öppna tamrell som sparats i fristående version"), !c.opened);
        if (c.opened)
        {
            EXPECT_EQ(closing.m_shareText, "1000 aktier");
        }
        closing.Clear();
        closing.UnlockFolder();
    }
    ResetLastPaths();
    SetFileDialogPresenter(previousFiles);
}

// Opened only to be read (as sending does): nothing is asked or told, the
// crash copy is neither offered nor taken, and only a closing this program
// may open is held afterwards.
TEST_F(FileOpenStepsTest, AClosingOpenedToReadLeavesTheCrashCopyAlone)
{
    const struct
    {
        const char* name;
        bool standAlone;  // saved by the stand-alone program
        bool damaged;     // the record file is broken; a last-opened copy lies beside it
        bool opened;
    } cases[] = {
        {"a closing of this program", true, false, true},
        {"one saved under the client manager", false, false, false},
        {"a damaged one with a copy beside it", true, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        SaveClosing(Folder(), c.standAlone);
        if (c.damaged)
        {
            fs::copy(Folder() + "bin", Folder() + "LastFileOpened", fs::copy_options::recursive);
            WriteBytes(Bin(kRecordFileName), "trasig");
        }
        const std::string before = ReadBytes(Bin(kRecordFileName));
        m_presenter.boxes.clear();
        m_presenter.answers = {1}; // the damaged record file is not the last save's: open anyway

        CBokfData closing;
        CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
        closing.Environment().standAlone = true;
        EXPECT_EQ(OpenClosingToRead(closing, nullptr, Folder(), Path("")), c.opened);
        EXPECT_EQ(closing.IsOpen(), c.opened);
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes[0].text;
        EXPECT_EQ(fs::exists(Folder() + "LastFileOpened"), c.damaged) << "no copy is taken";
        EXPECT_FALSE(fs::exists(Folder() + "KraschadTemp"));
        EXPECT_EQ(ReadBytes(Bin(kRecordFileName)), before);
        EXPECT_EQ(OtherCanLock(Folder()), !c.opened);
        closing.Clear();
        closing.UnlockFolder();
    }
}

// An older closing whose backup before the conversion fails is not opened
// (and so not converted); the user is told and the folder is free again.
TEST_F(FileOpenStepsTest, NoBackupNoConversion)
{
    class CFailingBackup : public IConversionBackup
    {
    public:
        bool BackupBeforeConvert(const std::string& folder, int version) override
        {
            lockedDuringBackup = !OtherCanLock(folder);
            calledFor = version;
            return false;
        }
        bool lockedDuringBackup = false;
        int calledFor = -1;
    };
    SaveClosing();
    // The saved record file made older: its version follows the signature.
    std::string record = ReadBytes(Bin(kRecordFileName));
    const size_t at = record.find(std::string("SBD") + '\0') + 4;
    ASSERT_LT(at + 4, record.size());
    const std::uint32_t version = 270;
    std::memcpy(&record[at], &version, 4);
    WriteBytes(Bin(kRecordFileName), record);

    CBokfData closing;
    CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
    CFailingBackup backup;
    CProgramFileOpenSteps steps(closing, nullptr, &backup, nullptr, false);
    EXPECT_FALSE(DoFileOpen(UserOpen(), steps));
    EXPECT_EQ(backup.calledFor, 270);
    EXPECT_TRUE(backup.lockedDuringBackup);
    EXPECT_TRUE(SawText("Tamrellet öppnas inte"));
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_TRUE(OtherCanLock(Folder()));
    EXPECT_EQ(ReadBytes(Bin(kRecordFileName)), record);
}

// A digitally filed closing on an old template is warned about on opening:
// the help page is offered only while its address is set, and the online
// answer decides between the two texts. A paper closing hears nothing.
TEST_F(FileOpenStepsTest, ADigitalClosingOnAnOldTemplateIsWarned)
{
    class CRefused : public ITemplateVersionCheck
    {
    public:
        ETemplateAcceptance CheckDigitalTemplateVersion(int, bool) override { return ETemplateAcceptance::NotAccepted; }
    };
    CAppSettings& settings = CAppSettings::Get();
    const std::string savedUrl = settings.GetSettingString("TemplateUpdateHelpUrl");
    CBokfData closing;
    CClosingSections sections(closing, std::string(), CClosingSections::EAccountStore::Program);
    closing.SetOpen(true);
    closing.m_framework = 2;
    CProgramFileOpenSteps steps(closing, nullptr, nullptr, nullptr, false);
    sections.Report().TemplateVersion().SetVersion(20);
    steps.ShowTemplateWarnings();
    EXPECT_TRUE(m_presenter.boxes.empty()) << "paper closing";

    closing.SetKFrameworkReport(true);
    sections.Report().TemplateVersion().SetVersion(20);
    ASSERT_EQ(DigitalTemplateKey(closing), 20);
    settings.WriteSettingString("TemplateUpdateHelpUrl", "");
    steps.ShowTemplateWarnings();
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_NE(m_presenter.boxes[0].text.find("Fr.o.m. 1/2 2024"), std::string::npos);
    EXPECT_LE(m_presenter.boxes[0].buttons.size(), 1u) << "no address, no help page";

    settings.WriteSettingString("TemplateUpdateHelpUrl", "https://hjalp.invalid/mall");
    SetTemplateVersionCheck(std::make_unique<CRefused>());
    m_presenter.answers = {2};
    steps.ShowTemplateWarnings();
    SetTemplateVersionCheck(nullptr);
    settings.WriteSettingString("TemplateUpdateHelpUrl", savedUrl);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_NE(m_presenter.boxes[1].text.find("stöds inte längre av Bolagsverket"), std::string::npos);
    EXPECT_EQ(m_presenter.boxes[1].buttons, (std::vector<std::string>{"&Läs mer", "OK"}));
    EXPECT_EQ(m_presenter.boxes[1].defaultButton, 2);
    EXPECT_EQ(m_presenter.boxes[1].escapeResult, 2);
    closing.Clear();
}
} // namespace
