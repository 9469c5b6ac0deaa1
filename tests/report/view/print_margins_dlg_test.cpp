/*
 * Opens the margin dialog in its modal container against a temporary settings file and follows a
 * printer's shift from the stored text to the edit fields and back. An entry holds three numbers,
 * as in "5,-3, 1": the first two fill the sideways and vertical fields, and StoreAndClose writes
 * them back along with the third. The tests also cover the OK button's check of the input and a
 * failing write.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "platform/posix_file.h"
#include "report/view/print_margins_dlg.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/ini_file.h"

namespace fs = std::filesystem;

namespace
{
class PrintMarginsDlg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("print_margins_dlg_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ini = (folder / "TAMRELL.INI").string();
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // dialog reads it.
        std::ofstream(ini) << "[TRVX Tamrell]\nKontorsskrivare=5,-3, 1\n";
    }
    void TearDown() override { fs::remove_all(folder); }
    // The dialog in its window, as the print centre opens it.
    CPrintMargins& Open(const char* device)
    {
        CPrintMargins* made = nullptr;
        // The container is kept in the fixture so that the returned page stays alive for the whole
        // test body.
        container = CreatePageInModalContainer(
            nullptr, [&] { return new CPrintMargins(ini, "TRVX Tamrell", device); }, made);
        EXPECT_NE(made, nullptr);
        return *made;
    }
    std::unique_ptr<CModalContainerDlg> container;
    fs::path folder;
    std::string ini;
};

TEST_F(PrintMarginsDlg, ShowsTheStoredShiftAndWritesItBackUnchanged)
{
    CPrintMargins& dialog = Open("Kontorsskrivare");
    container->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(container->GetTitle().utf8_string(), "Justering av bilageutskrift");
    EXPECT_EQ(dialog.GetSideways()->GetValue().utf8_string(), "5");
    EXPECT_EQ(dialog.GetVertical()->GetValue().utf8_string(), "-3");
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
    EXPECT_FALSE(dialog.FindWindow(CPrintMargins::kIdTestPage)->IsShown());
    EXPECT_FALSE(windowtest::SaveScreenshot(container.get(), "print_margins").empty());
    EXPECT_TRUE(dialog.StoreAndClose());
    // The comparison is exact, down to the blank before the third number.
    EXPECT_EQ(ReadIniValue(ini, "TRVX Tamrell", "Kontorsskrivare").value_or(""), "5,-3, 1");
    container->Hide();
}

TEST_F(PrintMarginsDlg, OkNeedsTwoWholeNumbers)
{
    // This printer has no entry: the field starts at 0, and the third number is stored as 0
    // further down.
    CPrintMargins& dialog = Open("Ny skrivare");
    container->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetSideways()->GetValue().utf8_string(), "0");
    struct Case
    {
        const char* sideways;
        const char* vertical;
        bool ok;
    };
    // A decimal such as "2,5" must not pass; its comma is also what separates the stored numbers.
    // The valid pair stands last because its values stay in the fields and are the ones stored
    // after the loop.
    const Case cases[] = {{"", "0", false}, {"a", "0", false}, {"2,5", "1", false}, {"-4", "12", true}};
    for (const Case& c : cases)
    {
        dialog.GetSideways()->SetValue(wxString::FromUTF8(c.sideways));
        dialog.GetVertical()->SetValue(wxString::FromUTF8(c.vertical));
        windowtest::ProcessEvents();
        EXPECT_EQ(dialog.GetOkButton()->IsEnabled(), c.ok) << c.sideways << " " << c.vertical;
    }
    EXPECT_TRUE(dialog.StoreAndClose());
    EXPECT_EQ(ReadIniValue(ini, "TRVX Tamrell", "Ny skrivare").value_or(""), "-4,12, 0");
    container->Hide();
}

TEST_F(PrintMarginsDlg, AnUnwritableSettingsFileIsReported)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CPrintMargins& dialog = Open("Kontorsskrivare");
    dialog.GetSideways()->SetValue("8");
    {
        // Only the rename is made to fail, and the old entry must survive it. The block lifts the
        // fault before the file is read again.
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EACCES, 0, true);
        EXPECT_FALSE(dialog.StoreAndClose());
    }
 ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Justeringen kunde inte sparas i '" + ini + "'.");
    EXPECT_EQ(ReadIniValue(ini, "TRVX Tamrell", "Kontorsskrivare").value_or(""), "5,-3, 1");
}
} // namespace
