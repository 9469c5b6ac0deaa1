/*
 * Tests the values behind the program's settings: the list of autosave intervals, margins, report
 * texts, the e-mail address and the signing service. The main path goes from CReportSettings
 * through MakeSetupValues to an editable SSetupValues, and back through ApplySetupValues, which
 * also updates CAppSettings and tells what changed. Tests that need a settings path use a fixture
 * with its own temporary folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app_setup_model.h"
#include "closing/settings/app_settings.h"
#include "report/print/esigning.h"

namespace fs = std::filesystem;

TEST(AppSetupModel, AutoSaveListKeepsAnUnusualInterval)
{
    // The standard list has four entries: off, 5, 10 and 15 minutes. An interval outside it, such
    // as 20, is added as a fifth so that the current setting can still be shown as selected.
    const auto items = appsetup::AutoSaveItems(20);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "Stäng av");
    EXPECT_EQ(items[1].text, "var 5:e minut");
    EXPECT_EQ(items[4].text, "var 20:e minut");
    EXPECT_EQ(appsetup::FindAutoSaveItem(items, 20), 4);

    struct Case
    {
        int interval;
        size_t count;
        int selected;
    };
    // Zero and negative intervals both select the "off" entry at index 0 and add nothing, while 7
    // is added last and found at index 4.
    const Case cases[] = {{0, 4, 0}, {-3, 4, 0}, {5, 4, 1}, {15, 4, 3}, {7, 5, 4}};
    for (const Case& c : cases)
    {
        const auto list = appsetup::AutoSaveItems(c.interval);
        EXPECT_EQ(list.size(), c.count) << c.interval;
        EXPECT_EQ(appsetup::FindAutoSaveItem(list, c.interval), c.selected) << c.interval;
    }
    EXPECT_EQ(appsetup::ChosenAutoSave(items, 2), 10);
    EXPECT_EQ(appsetup::ChosenAutoSave(items, -1), 10); // nothing chosen
    EXPECT_EQ(appsetup::ChosenAutoSave(items, 0), 0);
}

TEST(AppSetupModel, MarginsStopAtEightyMillimetres)
{
    EXPECT_EQ(appsetup::ClampMargin(95), 80);
    EXPECT_EQ(appsetup::ClampMargin(80), 80);
    EXPECT_EQ(appsetup::ClampMargin(0), 0);
    // The limit works only upwards: 95 becomes 80, but a negative margin comes back as it was.
    EXPECT_EQ(appsetup::ClampMargin(-5), -5);
}

namespace
{
class AppSetupApplyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep the folders apart when several tests run at the
        // same time.
        m_root = fs::temp_directory_path() /
                 ("tamrell-setup-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_root);
        m_ini = (m_root / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(m_root); }
    CAppSettings Make() { return CAppSettings(CAppFolderRoots{}, m_ini, "TRVX Tamrell"); }

    fs::path m_root;
    std::string m_ini;
};
} // namespace

TEST_F(AppSetupApplyTest, ValuesGoBackWhereTheyCameFrom)
{
    CReportSettings report;
    report.margins = {30, 25, 20, 15}; // left, top, right, bottom
    report.zeroText = "0";
    report.checkBeforeLockExport = false;
    CAppSettings settings = Make();
    settings.SetKvittraEmail("anna@example.se");

    appsetup::SSetupValues values = appsetup::MakeSetupValues(report, false, 20, "anna@example.se", false);
    EXPECT_EQ(values.marginLeft, 30);
    EXPECT_EQ(values.marginTop, 25);
    EXPECT_EQ(values.marginRight, 20);
    EXPECT_EQ(values.marginBottom, 15);
    EXPECT_TRUE(values.zeroAsDigit);
    EXPECT_FALSE(values.checkBeforeLockExport);
    EXPECT_FALSE(values.statusBar);
    EXPECT_EQ(values.autoSave, 20);

    // The untouched values are applied to a copy, so that `report` still holds its first content
    // when the edited values are applied below.
    CReportSettings unchanged = report;
    appsetup::SSetupChanges changes = appsetup::ApplySetupValues(values, false, unchanged, settings);
    EXPECT_EQ(unchanged.margins, report.margins);
    EXPECT_EQ(unchanged.zeroText, "0");
    EXPECT_FALSE(changes.emailChanged);
    EXPECT_FALSE(changes.hideNavigateChanged);

    values.marginTop = 80;
    values.zeroAsDigit = false;
    // The tree is hidden beside the annual report unless the user keeps it.
    EXPECT_TRUE(values.hideNavigateBarInAR);
    values.hideNavigateBarInAR = false;
    values.askBeforeStartModify = false;
    changes = appsetup::ApplySetupValues(values, false, report, settings);
    // Only the edited top margin differs from the start, which shows that the four sides are not
    // mixed up on the way back.
    EXPECT_EQ(report.margins, (std::array<int, 4>{30, 80, 20, 15}));
    EXPECT_EQ(report.zeroText, "-");
    EXPECT_FALSE(report.hideNavigateBarInAR);
    EXPECT_FALSE(report.askBeforeStartModify);
    EXPECT_TRUE(changes.hideNavigateChanged);
}

TEST_F(AppSetupApplyTest, KFrameworkReportKeepsTheStoredZeroText)
{
    CReportSettings report;
    report.zeroText = "-";
    CAppSettings settings = Make();
    appsetup::SSetupValues values = appsetup::MakeSetupValues(report, true, 5, "", true);
    EXPECT_TRUE(values.zeroAsDigit); // shown as "0 (nolla)"
    // The zero is shown as a digit here although "-" is stored. Applying must not write that shown
    // value back, or opening and confirming the settings would replace the user's own choice.
    appsetup::ApplySetupValues(values, true, report, settings);
    EXPECT_EQ(report.zeroText, "-");
}

TEST_F(AppSetupApplyTest, NewEmailDropsTheMyPageCompanyLink)
{
    const struct
    {
        const char* typed;
        bool changed;
    } cases[] = {
        {"anna@example.se", false},
        {"ANNA@Example.SE", false}, // letter case alone is the same address
        {"anna@exampel.se", true},
        {"wanna@example.se", true},
        {"", true},
    };
    for (const auto& c : cases)
    {
        // Each case starts again from the stored address and company link, since a changed address
        // in the case before has removed the link.
        CAppSettings settings = Make();
        settings.SetKvittraEmail("anna@example.se");
        settings.SaveMyPageCompanyGuid("{company}");
        appsetup::SSetupValues values;
        values.email = c.typed;
        CReportSettings report;
        EXPECT_EQ(appsetup::ApplySetupValues(values, false, report, settings).emailChanged, c.changed) << c.typed;
        EXPECT_EQ(settings.GetMyPageCompanyGuid(), c.changed ? "" : "{company}") << c.typed;
        EXPECT_EQ(settings.GetKvittraEmail(), c.typed);
    }
}

TEST(AppSetupModel, ReportSetupTextsComeBackWholeAndInRange)
{
    CReportSettings report;
    report.tableFont = "Garamond";
    report.bodySize = 9;
    const SReportSetupTexts shown = appsetup::MakeReportSetupTexts(report);
    EXPECT_EQ(shown.fontName, "Garamond");
    EXPECT_EQ(shown.bodySize, "9");

    // A long face name is kept whole: a cut name would name no font.
    appsetup::TakeReportSetupTexts({"Överlångt typsnittsnamn för rapporterna", "12"}, report);
    EXPECT_EQ(report.tableFont, "Överlångt typsnittsnamn för rapporterna");
    EXPECT_EQ(report.bodySize, 12);
    // The size was 12 before this call, so 10 is a fixed fallback for an empty text and not the
    // earlier value. A size of 40 gives the same 10 and is not cut to the nearest limit.
    appsetup::TakeReportSetupTexts({"Arial", ""}, report);
    EXPECT_EQ(report.bodySize, 10);
    appsetup::TakeReportSetupTexts({"Arial", "40"}, report);
    EXPECT_EQ(report.bodySize, 10);
}

TEST(AppSetupModel, AutoSavePeriodsAndFailureReports)
{
    // Minutes become milliseconds, 5 * 60 * 1000 = 300000, and zero or less gives 0.
    EXPECT_EQ(appsetup::AutoSaveMilliseconds(5), 300000);
    EXPECT_EQ(appsetup::AutoSaveMilliseconds(0), 0);
    EXPECT_EQ(appsetup::AutoSaveMilliseconds(-1), 0);
    // A million minutes are 60,000,000,000 milliseconds, more than a 32-bit int can hold.
    EXPECT_GT(appsetup::AutoSaveMilliseconds(1000000), 0); // no overflow into a negative period

    // The reporter remembers the last outcome, so the order of these calls matters: the first
    // failure is reported, a repeated one is not, and a successful save makes the next failure
    // count as new.
    appsetup::CAutoSaveReporter reporter;
    EXPECT_TRUE(reporter.OnSaveResult(false));
    EXPECT_FALSE(reporter.OnSaveResult(false));
    EXPECT_FALSE(reporter.OnSaveResult(true));
    EXPECT_TRUE(reporter.OnSaveResult(false));
}

TEST(AppSetupModel, TheSigningServiceAddressMustGiveALoginPage)
{
    const struct
    {
        const char* address;
        bool accepted;
    } cases[] = {
        {"", true},
        {"  ", true},
        {"https://sign.example.se", true},
        {" https://sign.example.se/ ", true},
        {"http://sign.example.se", false},
        {"ftp://sign.example.se", false},
        {"sign.example.se", false},
        {"https://sign.example.se/?next=x", false},
        {"https://sign.example.se/#top", false},
    };
    // CheckESignAddress returns the error message, so an empty text means accepted. A blank
    // address passes, as do spaces around a valid one.
    for (const auto& c : cases)
        EXPECT_EQ(appsetup::CheckESignAddress(c.address).empty(), c.accepted) << c.address;
    EXPECT_EQ(appsetup::CheckESignAddress("sign.example.se"),
              "Adressen till tjänsten för digital signering ska börja med https:// och får inte innehålla ? eller "
              "#.");
}

TEST(AppSetupModel, TheSigningServiceSettingsAreStoredWhereThePrintCentreReadsThem)
{
    const fs::path file = fs::temp_directory_path() / ("esign-" + std::to_string(::getpid()) + ".ini");
    appsetup::SSetupValues values;
    values.esignAddress = " https://sign.example.se ";
    values.esignAffiliate = "AB12";
    ASSERT_TRUE(appsetup::SaveESigningValues(values, file.c_str(), "TRVX Tamrell"));
    // Reading with CESigningSettings itself shows that the section and keys agree with that class.
    // A round trip through the two appsetup functions alone would also pass if both used the same
    // wrong key.
    CESigningSettings read;
    read.Load(file.c_str(), "TRVX Tamrell");
    // The spaces typed around the address are gone once it has been saved.
    EXPECT_EQ(read.serviceAddress, "https://sign.example.se");
    EXPECT_EQ(read.affiliateCode, "AB12");
    appsetup::SSetupValues loaded;
    appsetup::LoadESigningValues(loaded, file.c_str(), "TRVX Tamrell");
    EXPECT_EQ(loaded.esignAddress, "https://sign.example.se");
    EXPECT_EQ(loaded.esignAffiliate, "AB12");
    fs::remove(file);
}
