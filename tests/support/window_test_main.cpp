// main() of every window test program: wxWidgets is started once, with an
// application object whose event loop the tests drive through window_test.h.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

namespace
{
class CWindowTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};
}

wxIMPLEMENT_APP_NO_MAIN(CWindowTestApp);

namespace
{
// The program's shared data folder ($XDG_DATA_HOME) of a test run is a
// temporary one of the run's own: what the windows create there never
// reaches the user's data folder. Removed when the run ends.
class CTestDataHome
{
public:
    CTestDataHome()
        : m_folder(std::filesystem::temp_directory_path() / ("tamrell-test-data-" + std::to_string(::getpid())))
    {
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        ::setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
    }
    ~CTestDataHome()
    {
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

private:
    std::filesystem::path m_folder;
};
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no display; CTest does that while discovering them.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    const CTestDataHome dataHome;

    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "window tests: no display could be opened\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
