#include "closing/settings/color_warning.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "closing/settings/app_settings.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
namespace fs = std::filesystem;

class ColorWarningTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("color-warning-" + std::to_string(getpid()));
        fs::create_directories(m_root);
        CAppFolderRoots roots{(m_root / "data").string() + "/", (m_root / "config").string() + "/",
                              (m_root / "dok").string() + "/"};
        m_settings = std::make_unique<CAppSettings>(roots, (m_root / "s.ini").string(), "TRVX Tamrell");
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

TEST(ColorWarning, AskedForFewColoursWhileSwitchedOn)
{
    EXPECT_TRUE(ShouldAskColorWarning(1, 8));
    EXPECT_TRUE(ShouldAskColorWarning(1, 4));
    EXPECT_FALSE(ShouldAskColorWarning(1, 16));
    EXPECT_FALSE(ShouldAskColorWarning(1, 24));
    EXPECT_FALSE(ShouldAskColorWarning(0, 8));
    EXPECT_FALSE(ShouldAskColorWarning(1, 0)); // depth unknown
    EXPECT_FALSE(ShouldAskColorWarning(1, -1));
}

TEST_F(ColorWarningTest, SecondAnswerSwitchesTheWarningOff)
{
    m_presenter.answers = {1};
    EXPECT_TRUE(RunColorWarning(*m_settings, 8, false));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    const CMessageBoxRequest& box = m_presenter.boxes[0];
    EXPECT_EQ(box.text.rfind("Din bildskärm är inställd för 256 färger (eller mindre).", 0), 0u);
    ASSERT_EQ(box.buttons.size(), 2u);
    EXPECT_EQ(box.buttons[0], "OK");
    EXPECT_EQ(m_settings->GetSettingInt(kColorWarningKey, 1), 1); // first answer stores nothing

    m_presenter.answers = {2};
    EXPECT_TRUE(RunColorWarning(*m_settings, 8, false));
    EXPECT_EQ(m_settings->GetSettingInt(kColorWarningKey, 1), 0);
    // Later starts are not asked.
    EXPECT_FALSE(RunColorWarning(*m_settings, 8, false));
    EXPECT_EQ(m_presenter.boxes.size(), 2u);
}

TEST_F(ColorWarningTest, NotAskedOnManyColoursOrWithoutWindows)
{
    EXPECT_FALSE(RunColorWarning(*m_settings, 24, false));
    EXPECT_FALSE(RunColorWarning(*m_settings, 8, true));
    EXPECT_TRUE(m_presenter.boxes.empty());
}
