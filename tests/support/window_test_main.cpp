// main() of every window test program: wxWidgets is started once, with an
// application object whose event loop the tests drive through window_test.h.
// Built with TAMRELL_TEST_NO_PICTURE_KINDS it makes no picture kind known to
// the toolkit, so that the tests see only what the program registers.
#include <gtest/gtest.h>
#include <unistd.h>


#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include "tests/support/test_home.h"
#include "ui/sys/toolkit_assert.h"

namespace
{
class CWindowTestApp : public wxApp
{
public:
    bool OnInit() override
    {
#ifndef TAMRELL_TEST_NO_PICTURE_KINDS
        wxInitAllImageHandlers();
#endif
        return true;
    }
};
}

wxIMPLEMENT_APP_NO_MAIN(CWindowTestApp);


int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no display; CTest does that while discovering them.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // The program's user folders are temporary ones of the run: what the
    // windows write there never reaches the user's files.
    const CTestUserFolders folders("window");

    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "window tests: no display could be opened\n");
        return 1;
    }
    // A failed check of the toolkit is a fault of the window under test:
    // the program would log it, the test fails on it.
    InstallToolkitAssertHandler([](const std::string& text) { ADD_FAILURE() << text; });
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
