/*
 * Checks the rules behind the main window's settings: where it starts, which values are limited or
 * replaced, how addresses, help requests and shortcut keys are treated, and what survives a save
 * and a load. The pure functions are called directly, several of them from tables of cases.
 * Settings classes, colours and recent files go through a real INI file in a folder that the
 * fixture makes anew for each test, and saved settings are loaded into a different object from the
 * one that wrote them.
 */
#include "ui/frame/app_base_settings.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "util/file/ini_file.h"

namespace
{
using K = SStartPlacement;

// One row of the placement table: the setting, the stored text and the screen size, followed by
// the expected result. The rectangle holds edges, not a width and a height.
struct PlacementCase
{
    const char* name;
    // 0 leaves the window as created, 1 uses the stored text, 2 maximises and 3 gives the fixed
    // size. Other values, such as -1 and 7, take the default rule.
    int startLastPos;
    const char* stored;
    int screenW, screenH;
    K::EKind kind;
    SWinRect rect;
};

class IniFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("app_frame_ini_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = (dir / "TAMRELL.INI").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Load opens the file. Earlier content is replaced.
    void Write(const std::string& text) { std::ofstream(file) << text; }
    std::filesystem::path dir;
    std::string file;
};
}

TEST(StartPlacement, FollowsTheSettingAndClampsToTheScreen)
{
    // Shifting keeps the size: 1500 to 2100 is 600 wide, so on a 1920 screen the right edge
    // becomes 1921 and the left 1321. The row 1800 to 2000 passes the first size check, but is
    // only 200 wide after clamping and gets 802 x 602 instead.
    const PlacementCase cases[] = {
        {"as created", 0, "", 1920, 1080, K::kAsCreated, {}},
        {"last position", 1, "10,10,500,400", 1920, 1080, K::kRect, {10, 10, 500, 400}},
        {"last position maximised", 1, "Max 10,10,500,400", 1920, 1080, K::kMaximised, {10, 10, 500, 400}},
        {"too small falls back", 1, "0,0,30,30", 1920, 1080, K::kRect, {0, 0, 1026, 770}},
        {"garbage falls back", 1, "links", 1920, 1080, K::kRect, {0, 0, 1026, 770}},
        {"beyond right edge shifted left", 1, "1500,100,2100,700", 1920, 1080, K::kRect, {1321, 100, 1921, 700}},
        {"negative left shifted to 1", 1, "-200,-100,400,500", 1920, 1080, K::kRect, {1, 1, 601, 601}},
        {"wider than the screen is cut", 1, "0,0,3000,500", 1024, 768, K::kRect, {1, 0, 1025, 500}},
        {"small after clamping gets fixed size", 1, "1800,10,2000,400", 1920, 1080, K::kRect, {0, 0, 802, 602}},
        {"far off screen rejected", 1, "-1950,10,-1500,500", 1920, 1080, K::kRect, {0, 0, 1026, 770}},
        {"maximised setting", 2, "", 1920, 1080, K::kMaximised, {}},
        {"fixed size", 3, "", 1920, 1080, K::kRect, {0, 0, 802, 602}},
        {"fixed size small screen", 3, "", 800, 600, K::kMaximised, {}},
        {"default rule", -1, "", 1920, 1080, K::kRect, {0, 0, 1026, 770}},
        {"default rule small screen", 7, "", 1024, 768, K::kMaximised, {}},
    };
    for (const PlacementCase& c : cases)
    {
        const SStartPlacement p = ComputeStartPlacement(c.startLastPos, c.stored, c.screenW, c.screenH);
        EXPECT_EQ(p.kind, c.kind) << c.name;
        EXPECT_EQ(p.rect, c.rect) << c.name;
        // Both flags follow the setting alone, so startAtLastPosition is true even where the
        // stored text was unusable.
        EXPECT_EQ(p.startAtLastPosition, c.startLastPos == 1) << c.name;
        EXPECT_EQ(p.startMaximisedFromSetting, c.startLastPos == 2) << c.name;
    }
    // A window to start minimised is never maximised.
    EXPECT_EQ(ComputeStartPlacement(1, "Max 10,10,500,400", 1920, 1080, true).kind, K::kRect);
    // Setting 2 carries no rectangle, so nothing but the created placement remains, while the
    // stored text above keeps its rectangle and loses only the maximising.
    EXPECT_EQ(ComputeStartPlacement(2, "", 1920, 1080, true).kind, K::kAsCreated);
}

TEST(StartPlacement, StoredValueWrittenAtClose)
{
    // The arguments are the maximised flag, the current rectangle, the normal one if known, and
    // the old text. A window 40 wide yields an empty text, not the old one. When maximised, the
    // normal rectangle is written after "Max "; without one the old text is reused, and a prefix
    // it already has, in either case, is not doubled.
    EXPECT_EQ(FormatLastWindowPos(false, {10, 20, 510, 420}, std::nullopt, ""), "10,20,510,420");
    EXPECT_EQ(FormatLastWindowPos(false, {10, 20, 50, 420}, std::nullopt, "1,1,500,500"), "");
    EXPECT_EQ(FormatLastWindowPos(true, {0, 0, 1920, 1080}, SWinRect{5, 5, 600, 500}, ""), "Max 5,5,600,500");
    EXPECT_EQ(FormatLastWindowPos(true, {0, 0, 1920, 1080}, std::nullopt, "5,5,600,500"), "Max 5,5,600,500");
    EXPECT_EQ(FormatLastWindowPos(true, {0, 0, 1920, 1080}, std::nullopt, "max 5,5,600,500"), "max 5,5,600,500");
    // What is written reads back to the same placement.
    const std::string text = FormatLastWindowPos(true, {}, SWinRect{10, 10, 500, 400}, "");
    const SStartPlacement p = ComputeStartPlacement(1, text, 1920, 1080);
    EXPECT_EQ(p.kind, K::kMaximised);
    EXPECT_EQ(p.rect, (SWinRect{10, 10, 500, 400}));
}

TEST(SettingValues, LimitsAndDefaults)
{
    EXPECT_EQ(ClampMaxMru(20), 16);
    EXPECT_EQ(ClampMaxMru(-3), 0);
    EXPECT_EQ(ClampMaxMru(4), 4);
    // Unlike the MRU limit, which is clamped to 0 to 16, a body size out of range is replaced by
    // 10: 5 does not become 6.
    EXPECT_EQ(NormaliseBodySize(5), 10);
    EXPECT_EQ(NormaliseBodySize(6), 6);
    EXPECT_EQ(NormaliseBodySize(0), 10);
    EXPECT_EQ(NormaliseBodySize(33), 10);
    // One bad or absent number discards all four margins.
    EXPECT_EQ(ParseMargins("10,10,10,300"), kDefaultMargins);
    EXPECT_EQ(ParseMargins("10,10,10"), kDefaultMargins);
    EXPECT_EQ(ParseMargins("-50,0,200,15"), (std::array<int, 4>{-50, 0, 200, 15}));
    EXPECT_EQ(ParseColorSetting("12,34,56"), (SRgb{12, 34, 56}));
    EXPECT_EQ(ParseColorSetting("12,34"), std::nullopt);
    EXPECT_EQ(ParseColorSetting("12,34,256"), std::nullopt);
    // Only the exact grey C0C0C0 is lightened, and only with the flag set; one step off in blue
    // leaves the colour alone.
    EXPECT_EQ(AdjustGray({0xC0, 0xC0, 0xC0}, true), (SRgb{0xD2, 0xD2, 0xD2}));
    EXPECT_EQ(AdjustGray({0xC0, 0xC0, 0xC0}, false), (SRgb{0xC0, 0xC0, 0xC0}));
    EXPECT_EQ(AdjustGray({0xC0, 0xC0, 0xC1}, true), (SRgb{0xC0, 0xC0, 0xC1}));
}

TEST(WebAddresses, HomePageKeepsTheSecureScheme)
{
    EXPECT_EQ(MakeHomePageUrl("https://www.larnex.se"), "https://www.larnex.se/");
    EXPECT_EQ(MakeHomePageUrl("www.larnex.se"), "http://www.larnex.se/");
    EXPECT_EQ(MakeHomePageUrl("http://www.larnex.se/"), "http://www.larnex.se/");
    EXPECT_EQ(MakeHomePageUrl(""), "");
    // A space becomes %20, not a plus sign, and letters outside ASCII are encoded byte by byte
    // from UTF-8.
    EXPECT_EQ(UrlEncode("TR&X 25.1"), "TR%26X%2025.1");
    EXPECT_EQ(UrlEncode("Å"), "%C3%85");
}

TEST(HelpRequests, RepeatWithinTheWindowIsDropped)
{
    CHelpRequestFilter filter(500); // window 1500 ms
    EXPECT_TRUE(filter.Accept(100, 1, 0));
    // The limit is inclusive: exactly 1500 ms after the first request still counts as a repeat.
    EXPECT_FALSE(filter.Accept(100, 1, 1500));
    EXPECT_TRUE(filter.Accept(100, 3, 1600)); // other command
    EXPECT_TRUE(filter.Accept(100, 1, 1700)); // id and command again, but not the last one
    EXPECT_TRUE(filter.Accept(100, 1, 3300)); // window passed
    // "Force file" is never remembered.
    EXPECT_TRUE(filter.Accept(5, 9, 4000));
    // Still compared with the request accepted at 3300, only 700 ms earlier. Had command 9 been
    // remembered, this one would have passed.
    EXPECT_FALSE(filter.Accept(100, 1, 4000));
}

TEST(KeyFilter, RecordKeysGoToTheDialogAndF8ToTheMainWindow)
{
    struct Case
    {
        EFilterKey key;
        bool ctrl;
        std::optional<SFilterCommand> expected;
    };
    // The flag in the expected command is true for the main window and false for the dialog. F8
    // works with or without Ctrl; the record keys need it, and no value means the key is not
    // mapped.
    const Case cases[] = {
        {EFilterKey::kF8, false, SFilterCommand{40772, true}},
        {EFilterKey::kF8, true, SFilterCommand{40772, true}},
        {EFilterKey::kPageUp, true, SFilterCommand{64130, false}},
        {EFilterKey::kPageDown, true, SFilterCommand{64131, false}},
        {EFilterKey::kEnd, true, SFilterCommand{64132, false}},
        {EFilterKey::kHome, true, SFilterCommand{64129, false}},
        {EFilterKey::kN, true, SFilterCommand{64126, false}},
        {EFilterKey::kR, true, SFilterCommand{64128, false}},
        {EFilterKey::kAdiaeresis, true, SFilterCommand{64127, false}},
        {EFilterKey::kN, false, std::nullopt},
        {EFilterKey::kPageUp, false, std::nullopt},
        {EFilterKey::kOther, true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapFilterKey(c.key, c.ctrl), c.expected) << static_cast<int>(c.key) << " " << c.ctrl;
}

TEST_F(IniFileTest, AppSettingsRoundTrip)
{
    Write("[TRVX Tamrell]\nMaxMRU=20\nStatbar=0\nColorScheme=3\nStartLastPos=1\n");
    CAppBaseSettings s;
    s.Load(file.c_str());
    EXPECT_EQ(s.maxMru, 16);
    EXPECT_FALSE(s.statusBarShown);
    // The file has no toolbar entry, so this is the default.
    EXPECT_TRUE(s.toolbarShown);
    EXPECT_EQ(s.colorScheme, 3);
    EXPECT_EQ(s.startLastPos, 1);

    s.toolbarShown = false;
    s.colorUsage = 2;
    ASSERT_TRUE(s.Save(false, file.c_str()));
    CAppBaseSettings back;
    back.Load(file.c_str());
    EXPECT_FALSE(back.toolbarShown);
    EXPECT_EQ(back.colorUsage, 2);
    // A stored 1 is removed when the window no longer starts at its last position.
    EXPECT_EQ(back.startLastPos, -1);
    ASSERT_TRUE(s.Save(true, file.c_str()));
    back.Load(file.c_str());
    EXPECT_EQ(back.startLastPos, 1);
}

TEST_F(IniFileTest, ReportSettingsRoundTripAndLimits)
{
    Write("[TRVX Tamrell]\nBodySize=5\nMargins=10,10,10,300\nNollsaldorepresentation=0\nRTFTable=7\n");
    CReportSettings r;
    r.Load(file.c_str());
    // 5 is outside the allowed sizes, and the 300 spoils the margins, so both fall back to their
    // defaults.
    EXPECT_EQ(r.bodySize, 10);
    EXPECT_EQ(r.margins, kDefaultMargins);
    EXPECT_EQ(r.zeroText, "0");
    EXPECT_TRUE(r.rtfTable);
    EXPECT_EQ(r.tableFont, "Times New Roman");

    r.bodySize = 12;
    r.margins = {15, 20, 25, 30};
    r.checkBeforePrint = false;
    r.pdfPath = "/home/anna/pdf/";
    r.tableFont = "Noto Sans Mono Condensed ExtraLight Italic";
    ASSERT_TRUE(r.Save(file.c_str()));
    CReportSettings back;
    back.Load(file.c_str());
    EXPECT_EQ(back.tableFont, "Noto Sans Mono Condensed ExtraLight Italic") << "the face name is kept whole";
    EXPECT_EQ(back.bodySize, 12);
    EXPECT_EQ(back.margins, (std::array<int, 4>{15, 20, 25, 30}));
    EXPECT_FALSE(back.checkBeforePrint);
    EXPECT_EQ(back.pdfPath, "/home/anna/pdf/");
}

TEST_F(IniFileTest, ColorSettingsRoundTrip)
{
    ASSERT_TRUE(WriteColorSetting(file.c_str(), kAppIniSection, "Bakgrund", {1, 2, 3}));
    EXPECT_EQ(ReadColorSetting(file.c_str(), kAppIniSection, "Bakgrund", {9, 9, 9}), (SRgb{1, 2, 3}));
    EXPECT_EQ(ReadColorSetting(file.c_str(), kAppIniSection, "Saknas", {9, 9, 9}), (SRgb{9, 9, 9}));
}

TEST_F(IniFileTest, RecentFilesKeepOrderAndLimit)
{
    CRecentFileList list(2);
    list.Add("/data/Alfa AB/2024");
    list.Add("/data/Beta AB/2024");
    // Paths are compared without regard to case. The new spelling replaces the old entry, so the
    // list holds two entries and Beta is still the second, until Gamma pushes it out.
    list.Add("/data/alfa ab/2024"); // the same closing: moves to the front
    ASSERT_EQ(list.GetEntries().size(), 2u);
    EXPECT_EQ(list.GetEntries()[0], "/data/alfa ab/2024");
    list.Add("/data/Gamma/2025");
    EXPECT_EQ(list.GetEntries(), (std::vector<std::string>{"/data/Gamma/2025", "/data/alfa ab/2024"}));
    ASSERT_TRUE(list.Save(file.c_str()));

    CRecentFileList back(4);
    back.Load(file.c_str());
    EXPECT_EQ(back.GetEntries(), list.GetEntries());
    EXPECT_EQ(back.GetDisplayName(0), "2025");

    // A negative limit acts as 0: nothing is kept.
    CRecentFileList none(-3);
    none.Add("/x");
    EXPECT_TRUE(none.GetEntries().empty());

    CRecentFileList longName(1);
    longName.Add("/d/Åååååååååååååååååååååååååååååååå"); // 34 letters of two bytes
    std::string expected = "Å";
    for (int i = 1; i < 30; ++i)
        expected += "å";
    // The name is cut to 30 letters, not bytes: 30 letters take 60 bytes here, and a cut at 30
    // bytes would leave only 15.
    EXPECT_EQ(longName.GetDisplayName(0), expected);
}
