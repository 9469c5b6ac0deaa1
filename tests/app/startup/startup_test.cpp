/*
 * Follows a program start from its argument words to an open, locked closing. DecideStart() turns
 * the words into a CProgramStart, ApplyRunMode() carries that start into the settings, and
 * OpenStartClosing() reads the closing into a CBokfData whose sections are already attached.
 * Refusals are checked through the return value, the state left behind and the boxes kept by a
 * scripted presenter. The current folder, the date switches, file caching and the rates store
 * belong to the whole process and outlive a single test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "sections/closing_sections.h"
#include "app/startup.h"
#include "tests/app/startup/test_company.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/cache_file.h"
#include "util/value/date.h"

namespace fs = std::filesystem;

namespace
{
// Members are destroyed in reverse order: the presenter is uninstalled before it goes, and
// m_company goes last, after the settings whose folders lie below its root.
class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A stand-alone start changes the current folder of the process, so the old one is kept
        // for TearDown().
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        // All roots lie below the test company's root, which keeps the settings away from the
        // folders of whoever runs the tests. Each is given with its trailing slash.
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
    }
    // Runs before the members are destroyed, so the process has left the company's folders by the
    // time m_company goes.
    void TearDown() override { fs::current_path(m_savedFolder); }

    bool SawText(const std::string& part) const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
        {
            if (box.text.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

TEST_F(StartupTest, TestModeNeedsABareKAfterTheFolder)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStart start;
    // The "-k" is the last word, with no key after it, and that selects the test mode. The data
    // folder comes back with a slash added, while the closing path is handed on exactly as given.
    ASSERT_TRUE(startup::DecideStart({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings,
                                     start));
    EXPECT_EQ(start.mode, EStartMode::Test);
    EXPECT_FALSE(start.flags.standAlone);
    EXPECT_EQ(start.dataFolder, m_company.DataFolder() + "/");
    EXPECT_EQ(start.startData.m_dataFolder, start.dataFolder);
    EXPECT_EQ(start.startData.m_companyName, "Testab");
    EXPECT_EQ(start.startData.m_reportCompanyName, "Testab");
    EXPECT_EQ(start.startData.m_fiscalYear, "0101-1231");
    EXPECT_EQ(start.startData.m_orgNo.ToText(0), "556677-8899");
    EXPECT_EQ(start.closingPath, m_company.ClosingFolder());
    EXPECT_TRUE(m_presenter.boxes.empty());
    // The settings of the start find the test company's folder above its
    // closings folder, and the closing in the data folder.
    startup::ApplyRunMode(start, *m_settings);
    EXPECT_TRUE(m_settings->IsTestMode());
    EXPECT_FALSE(m_settings->IsClientManagerStart());
    EXPECT_EQ(m_settings->GetCompanyFolder(), m_company.CompanyFolder());
    EXPECT_TRUE(m_settings->HasClosingInDataFolder());
    // The settings outlive this local start, so they are detached from its start data before the
    // next start is decided.
    m_settings->SetStartData(nullptr);

    // Without the "-k" the same words are a stand-alone start: the
    // closings then live in the user's data-files folder.
    CProgramStart plain;
    ASSERT_TRUE(startup::DecideStart({"-sim", m_company.DataFolder()}, *m_settings, plain));
    EXPECT_EQ(plain.mode, EStartMode::StandAlone);
    EXPECT_TRUE(plain.flags.standAlone);
    EXPECT_EQ(plain.dataFolder, m_settings->GetDataFilesFolder());
    // Both sides are made canonical, since a trailing slash or a symbolic link would make the same
    // folder compare unequal.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(plain.dataFolder));
}

TEST_F(StartupTest, StartsThatEndBeforeAnyWindow)
{
    struct Case
    {
        // Needs at least one word, because args[0] labels the failures below.
        std::vector<std::string> args;
        // False demands that no box is shown at all, not merely that this text is absent.
        bool toldUser;
    };
    const Case cases[] = {
        {{"-k"}, true},                 // start data that cannot be read
        {{"-k", "nyckel"}, true},       // a key without the client's folder
        {{"-Embedding", "-k"}, false},  // automation start: no boxes at all
        {{"/RegServer"}, false},        // registration only: nothing to register
    };
    for (const Case& c : cases)
    {
        // The presenter is shared by all cases; a box left from the one before would count for
        // this one.
        m_presenter.boxes.clear();
        CProgramStart start;
        EXPECT_FALSE(startup::DecideStart(c.args, *m_settings, start)) << c.args[0];
        EXPECT_EQ(SawText("Programmet måste startas från Larnex Gelvik."), c.toldUser) << c.args[0];
        if (!c.toldUser)
        {
            EXPECT_TRUE(m_presenter.boxes.empty()) << c.args[0];
        }
    }
}

// Both limits are inclusive and each is tested alone: 799 x 600 fails on the width and 800 x 599
// on the height.
TEST(StartupScreen, SmallestScreenPasses)
{
    EXPECT_TRUE(startup::IsScreenLargeEnough(800, 600));
    EXPECT_TRUE(startup::IsScreenLargeEnough(1920, 1080));
    EXPECT_FALSE(startup::IsScreenLargeEnough(799, 600));
    EXPECT_FALSE(startup::IsScreenLargeEnough(800, 599));
}

TEST_F(StartupTest, LibrarySwitchesFollowTheSettings)
{
    // These are static values of the process, so they are read before ApplyLibrarySwitches()
    // overwrites them.
    const int century = CPDate::CenturyMode, pivot = CPDate::PivotYear;
    const bool caching = CPCacheFile::IsCachingEnabled();
    ASSERT_TRUE(m_settings->WriteSettingInt("CacheFile", 0));
    startup::ApplyLibrarySwitches(*m_settings);
    EXPECT_EQ(CPDate::CenturyMode, 2);
    EXPECT_EQ(CPDate::PivotYear, 2051);
    EXPECT_FALSE(CPCacheFile::IsCachingEnabled());
    // Between the switch and this restore there are EXPECT checks but no ASSERT, so a failed check
    // does not skip it.
    CPDate::CenturyMode = century;
    CPDate::PivotYear = pivot;
    CPCacheFile::SetCachingEnabled(caching);
}

TEST_F(StartupTest, OpensTheTestClosingAndHoldsItsLock)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStart start;
    ASSERT_TRUE(startup::DecideStart({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings,
                                     start));
    // Read with every section the program registers, as the program reads.
    CBokfData closing;
    // Attached before the closing is opened, so the sections are there when it is read. Being
    // declared after the closing, it is also destroyed before it.
    CClosingSections sections(closing, std::string());
    // Zero means opened; any other value is a refusal.
    ASSERT_EQ(startup::OpenStartClosing(closing, start, start.closingPath, nullptr), 0);
    EXPECT_TRUE(closing.IsOpen());
    EXPECT_TRUE(closing.IsLockHeld());
    EXPECT_EQ(startup::GetOpenClosingCaption(closing), "Testab 2025");

    // A second open of the same closing is refused while the first holds it.
    CBokfData second;
    CClosingSections secondSections(second, std::string());
    // Both objects live in the same process, so the lock must hold between two CBokfData objects
    // and not just between two programs.
    EXPECT_NE(startup::OpenStartClosing(second, start, start.closingPath, nullptr), 0);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(m_presenter.boxes.empty());

    // The data is dropped before the folder is unlocked. A cleared closing has an empty caption.
    closing.Clear();
    closing.UnlockFolder();
    EXPECT_EQ(startup::GetOpenClosingCaption(closing), "");
}

TEST_F(StartupTest, RefusedClosingsLeaveNothingOpen)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStart start;
    ASSERT_TRUE(startup::DecideStart({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings,
                                     start));

    // The test closing was made outside stand-alone mode; a stand-alone
    // start may not open it.
    CProgramStart standAlone = start;
    standAlone.flags.standAlone = true;
    CBokfData closing;
    CClosingSections sections(closing, std::string());
    EXPECT_NE(startup::OpenStartClosing(closing, standAlone, start.closingPath, nullptr), 0);
    EXPECT_FALSE(closing.IsOpen());
    // The same object is used for the next attempts, so each refusal must leave it closed and
    // without a lock.
    EXPECT_FALSE(closing.IsLockHeld());
    EXPECT_FALSE(m_presenter.boxes.empty());

    // A cut record file is damaged, not a shorter closing.
    m_presenter.boxes.clear();
    const fs::path record = fs::path(m_company.ClosingFolder()) / "bin" / "BlkData.bin";
    ASSERT_TRUE(fs::exists(record));
    // Cuts the tail and keeps the beginning: a file of 1000 bytes would keep its first 500. The
    // record stays damaged for the rest of the test.
    fs::resize_file(record, fs::file_size(record) / 2);
    EXPECT_NE(startup::OpenStartClosing(closing, start, start.closingPath, nullptr), 0);
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_FALSE(closing.IsLockHeld());
    // The boxes were cleared after the first refusal, so this one belongs to the damaged record.
    EXPECT_FALSE(m_presenter.boxes.empty());

    // A folder that is not there.
    m_presenter.boxes.clear();
    EXPECT_NE(startup::OpenStartClosing(closing, start, m_company.DataFolder() + "/saknas", nullptr), 0);
    EXPECT_FALSE(closing.IsOpen());
    EXPECT_FALSE(closing.IsLockHeld());
}

// The program as `make run` starts it: the test company, the shipped
// version's program year and no rates file downloaded into the program data
// folder. The rates shipped beside the program are read, so a new 070_2019
// of the test company's closing has its rates.
TEST_F(StartupTest, ANewEmployerContributionFormTakesTheShippedRates)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStart start;
    ASSERT_TRUE(startup::DecideStart({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings,
                                     start));
    startup::ApplyRunMode(start, *m_settings);
    // With the program folder given, the rates store also learns where the shipped rates file
    // lies.
    startup::ApplyLibrarySwitches(*m_settings, TAMRELL_PROGRAM_FOLDER);
    CConstantHandler& rates = CConstantHandler::GetProgramStore();
    rates.SetProgramYear(GetProgramYearFromVersion());
    const std::string shipped = startup::ShippedRatesFile(TAMRELL_PROGRAM_FOLDER);
    ASSERT_TRUE(fs::exists(shipped)) << "the build puts the rates file beside the program: " << shipped;
    EXPECT_FALSE(fs::exists(rates.GetPath(1))) << "no rates file downloaded";
    // GetPath() names the place of a downloaded file. As nothing exists there, GetReadPath() falls
    // back to the shipped one.
    EXPECT_EQ(rates.GetReadPath(1), shipped);

    CBokfData closing;
    CClosingSections sections(closing, std::string());
    ASSERT_EQ(startup::OpenStartClosing(closing, start, start.closingPath, nullptr), 0);
    // The block classes are registered before CreateBlock() is asked for one of their types.
    RegisterEmployerContributionBlockClasses();
    CBlkCollection& blocks = sections.Blocks();
    // The returned index, together with the type, identifies the new block in the lookup below.
    const int index = blocks.CreateBlock(kBlk070_2019Type, false, true);
    auto* form = dynamic_cast<CBlk070_2019*>(blocks.GetBlockData(kBlk070_2019Type, index));
    ASSERT_NE(form, nullptr);
    form->RefreshHeaderCells();
    using Page = CBlk070_2019Variabler;
    // Compared as text with two decimals, a point and no thousands separator, which avoids an
    // exact comparison of numbers. The second rate is read from the cell right after the first.
    EXPECT_EQ(form->PageAt(0).Num(Page::RateOf(0)).FormatText(2, '.', kNumSepNone), "31.42");
    EXPECT_EQ(form->PageAt(0).Num(Page::RateOf(0) + 1).FormatText(2, '.', kNumSepNone), "10.21");

    closing.Clear();
    closing.UnlockFolder();
    // The store outlives this test and its settings, so the path function, the shipped file and
    // the loaded rates are all taken out again.
    rates.SetPathFunc(nullptr);
    rates.SetShippedFile(std::string());
    rates.Clear();
}

