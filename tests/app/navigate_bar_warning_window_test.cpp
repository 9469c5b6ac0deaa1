// The start's question about the navigation bar, on the test's own display
// made smaller than 1024 x 768 (and put back afterwards): the running program
// tells the user that the bar is hidden and how to bring it back, starts
// with the bar hidden while a page is shown, and asks no more once told not
// to. On a large screen nothing is asked and the bar stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/display.h>

#include "app/main_window.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/navigate_bar_pane.h"
#include "util/file/ini_file.h"

namespace
{
constexpr const char* kQuestion =
    "Din bildskärm är inställd för en upplösning på mindre än 1024x768.\nFör att programmets utseende ska bli så "
    "bra som möjligt kommer navigeringsfönstret att döljas.\n\nNavigeringsfönstret kan visas igen genom att musen "
    "förs ut till programmmets vänsterkant och hålls kvar där ett kort ögonblick.";

// The program's settings folder as it is now, put back when this ends: the
// window layout the small screen leaves (the bar hidden) is not the next
// test's.
class CKeptSettings
{
public:
    CKeptSettings() : m_folder(std::filesystem::path(ResolveIniPath(kAppIniFile)).parent_path())
    {
        m_copy = std::filesystem::temp_directory_path() / ("tamrell-kept-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_copy);
        if (std::filesystem::exists(m_folder))
            std::filesystem::copy(m_folder, m_copy, std::filesystem::copy_options::recursive);
    }
    ~CKeptSettings()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        if (std::filesystem::exists(m_copy))
            std::filesystem::copy(m_copy, m_folder, std::filesystem::copy_options::recursive, error);
        std::filesystem::remove_all(m_copy, error);
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_copy;
};

class NavigateBarWarningTest : public CTestCompanySession
{
protected:
    NavigateBarWarningTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    size_t Asked() const
    {
        size_t count = 0;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            count += box.text == kQuestion;
        return count;
    }
    const CMessageBoxRequest* Question() const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text == kQuestion)
                return &box;
        return nullptr;
    }
    // Whether the navigation bar shows beside the company page once it is shown.
    static bool BarShownWithAPage(CMainFrame& frame)
    {
        if (!frame.ShowPage(11002) || !frame.GetNavigatePane())
            return false;
        frame.GetNotebook()->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        return frame.GetNavigatePane()->IsPaneShown();
    }
    static void CloseProgram(CMainFrame& frame)
    {
        EXPECT_TRUE(frame.Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};
} // namespace

TEST_F(NavigateBarWarningTest, ALargeScreenIsNotAskedAndTheBarStays)
{
    ASSERT_TRUE(m_company.Written());
    ASSERT_GE(wxDisplay(0u).GetGeometry().GetWidth(), 1024);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Asked(), 0u);
    EXPECT_TRUE(BarShownWithAPage(*frame));
    CloseProgram(*frame);
}

TEST_F(NavigateBarWarningTest, ASmallScreenIsToldOnceTheBarIsHiddenUntilToldNotTo)
{
    ASSERT_TRUE(m_company.Written());
    CKeptSettings kept;
    CSmallScreen small;
    ASSERT_TRUE(small.Made());
    // "OK": told, and told again at the next start.
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        CProgramStartup startup(false);
        m_presenter.answers = {1};
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Asked(), static_cast<size_t>(start + 1));
        ASSERT_NE(Question(), nullptr);
        EXPECT_EQ(Question()->buttons,
                  (std::vector<std::string>{"OK", "OK, visa inte detta meddelande i fortsättningen."}));
        EXPECT_EQ(Question()->defaultButton, 1);
        EXPECT_EQ(Question()->escapeResult, 1);
        // The bar hides while a page is shown.
        EXPECT_FALSE(BarShownWithAPage(*frame));
        CloseProgram(*frame);
    }
    // The second answer: not told again, the bar hidden all the same.
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE("not again, start " + std::to_string(start));
        m_presenter.boxes.clear();
        m_presenter.answers = {2};
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Asked(), start == 0 ? 1u : 0u);
        EXPECT_FALSE(BarShownWithAPage(*frame));
        CloseProgram(*frame);
    }
    EXPECT_EQ(GetIniInt(kAppIniSection, "NavigateBarWarning", 1, kAppIniFile), 0);
}
