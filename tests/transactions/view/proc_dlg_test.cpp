/*
 * Shows a rates file in a grid of constants by year, edits and downloads it, and compares the file
 * that ships with the public tables. The fixture writes a small rates file into a temporary folder
 * and hands the dialog a setup of paths and callbacks, so writes can be counted and downloads
 * replaced by a string. Cells show fractions as percentages with a decimal comma, while the file
 * holds the plain fraction with a point.
 */
#include "transactions/view/proc_dlg.h"

#include <gtest/gtest.h>

#include <wx/button.h>

#include <cmath>
#include <map>

#include "closing/constants/constant_keys.h"
#include "tests/support/modal_page.h"
#include "tests/support/rates_table.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/grid/grid_window.h"

namespace
{
class ProcDlgTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // The keyword is taken from the table of constants, so the file matches row 0 of the grid
        // whatever that constant is called.
        const std::string key0 = CConstantKeyTable::Get().GetKeyword(0);
        std::string text;
        for (int year = 2019; year <= 2025; ++year)
            text += "#" + key0 + " " + std::to_string(year) + " 0.314200\r\n";
        // The keyword is Windows-1252 on disk.
        std::string onDisk;
        for (size_t i = 0; i < text.size(); ++i)
        {
            // In UTF-8 the letters from À to ÿ are 0xC3 and a second byte; that byte plus 0x40 is
            // the Windows-1252 character. For ö, C3 B6 becomes F6. The lead byte is dropped and
            // ++i steps past the second one.
            if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size())
                onDisk += static_cast<char>(static_cast<unsigned char>(text[++i]) + 0x40);
            else
                onDisk += text[i];
        }
        rates = onDisk;
        setup.readPath = WriteFile("procent.mal", "#Text \"L\xf6neskatt\"\r\n" + rates);
        // The edit is written back over the file that was read.
        setup.writePath = [this] { return Path("procent.mal"); };
        setup.afterWrite = [this] { ++writes; };
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CProcDlgSetup setup;
    std::string rates;
    int writes = 0;
};

TEST_F(ProcDlgTest, ShowsTheYearsAndSavesAnEdit)
{
    auto* page = new CProcDlg(setup);
    auto* container = windowtest::ShowInContainer(page);
    CProcDlg& dialog = *page;
    windowtest::ProcessEvents();
    CPGrid* grid = dialog.GetGrid();
    ASSERT_NE(grid, nullptr);
    // One column for the constant and one for each of the seven years 2019-2025, newest first, so
    // column 1 is 2025.
    EXPECT_EQ(grid->GetNumberCols(), 8);
    EXPECT_EQ(grid->GetNumberRows(), CProcTable::kShownRows);
    EXPECT_EQ(grid->GetColLabelValue(1).utf8_string(), "2025");
    // 0.314200 in the file, times 100 with two decimals.
    EXPECT_EQ(grid->GetCellValue(0, 1).utf8_string(), "31,42");
    EXPECT_FALSE(dialog.GetUpdateButton()->IsEnabled()) << "no address set";
    EXPECT_NE(dialog.GetUpdateButton()->GetLabel().utf8_string().find("ingen adress"), std::string::npos);
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "rates_dialog").empty());

    // Unchanged: OK writes nothing.
    EXPECT_TRUE(dialog.SaveAndClose());
    EXPECT_EQ(writes, 0);
    // Either way of storing will do: the second is tried when the grid does not take the text in
    // its current cell.
    ASSERT_TRUE(grid->SetCurrentCellText("20,6") || grid->GetData()->StoreCellText(0, 1, "20,6"));
    EXPECT_TRUE(dialog.GetTable().IsModified());
    // The page is still there after the first SaveAndClose, so the same dialog can be edited and
    // saved again.
    EXPECT_TRUE(dialog.SaveAndClose());
    EXPECT_EQ(writes, 1);
    // 20,6 percent is written as the fraction with six decimals.
    EXPECT_NE(ReadFile(Path("procent.mal")).find(" 2025 0.206000"), std::string::npos);
    container->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(ProcDlgTest, DownloadNeedsAClosingAndAGoodFile)
{
    setup.downloadAddress = "https://example.invalid/procent.mal";
    std::string served = "kaputt";
    // The fetch itself succeeds each time, so a failed import must come from the contents. served
    // is captured by reference, so changing it changes what the next download brings.
    setup.fetch = [&served](const std::string&, std::string& body, std::string&) {
        body = served;
        return true;
    };
    {
        auto* noClosing = new CProcDlg(setup);
        auto* window = windowtest::ShowInContainer(noClosing);
        EXPECT_TRUE(noClosing->GetUpdateButton()->IsEnabled());
        // An address is set, which enables the button, but binFolder is still empty, and the user
        // is told that no closing is loaded.
        noClosing->UpdateFromInternet();
        window->Destroy();
        windowtest::ProcessEvents();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_NE(presenter.boxes[0].text.find("inget tamrell inläst"), std::string::npos);
    }
    std::filesystem::create_directories(Path("bin"));
    // The second dialog is made after the folder is set, so it starts from the completed setup.
    // The presenter goes on collecting, so its boxes count on from 1.
    setup.binFolder = Path("bin");
    auto* page = new CProcDlg(setup);
    auto* container = windowtest::ShowInContainer(page);
    CProcDlg& dialog = *page;
    dialog.UpdateFromInternet();
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_NE(presenter.boxes[1].text.find("Importen misslyckades"), std::string::npos);
    // A file that cannot be imported leaves the table as it was.
    EXPECT_FALSE(dialog.GetTable().IsModified());
    served = "#Text \"Ny\"\r\n" + rates;
    dialog.UpdateFromInternet();
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[2].text, "Importen klar");
    // The rates are the same as those already shown, yet the import marks the table changed.
    EXPECT_TRUE(dialog.GetTable().IsModified());
    EXPECT_TRUE(Exists(Path("bin/procent.mal")));
    container->Destroy();
    windowtest::ProcessEvents();
}

// The dialog over the rates file the program ships shows, for every row and
// year, the value the public tables give that constant, and an empty cell
// only where the tables have no sourced value for it.
TEST_F(ProcDlgTest, TheShippedFileShowsEveryYearTheTablesCover)
{
    setup.readPath = TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal";
    // The shipped file is only read here; nothing is typed or saved.
    setup.editable = false;
    auto* page = new CProcDlg(setup);
    auto* container = windowtest::ShowInContainer(page);
    windowtest::ProcessEvents();
    CPGrid* grid = page->GetGrid();
    ASSERT_NE(grid, nullptr);
    const ratestable::Values values = ratestable::ReadValues();
    // Leads from a row's id in the dialog to the key the public tables use.
    std::map<int, std::string> keysOfId;
    for (const ratestable::Row& row : ratestable::ReadTable("rate-ids.tsv"))
        keysOfId[std::stoi(row.at("id"))] = row.at("key");
    ASSERT_EQ(grid->GetNumberRows(), CProcTable::kShownRows);
    ASSERT_EQ(grid->GetColLabelValue(1).utf8_string(), std::to_string(ratestable::kLastYear));
    int shown = 0;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
    {
        const int id = page->GetTable().GetEntry(r).id;
        // Checked before keysOfId[id] below, which would add an empty key for an unknown id.
        ASSERT_TRUE(keysOfId.count(id)) << id;
        // Column 0 has no year in its label, so the years start at 1.
        for (int c = 1; c < grid->GetNumberCols(); ++c)
        {
            const int year = std::stoi(grid->GetColLabelValue(c).utf8_string());
            const std::optional<double> expected = ratestable::Expected(keysOfId[id], year, values);
            std::string text = grid->GetCellValue(r, c).utf8_string();
            // No value in the tables requires an empty cell, and a filled cell would fail here.
            if (!expected)
            {
                EXPECT_EQ(text, "") << "id " << id << ", " << year;
                continue;
            }
            ASSERT_FALSE(text.empty()) << "id " << id << ", " << year << ": the tables have a value";
            // std::stod reads the decimal comma as a point only after this exchange.
            for (char& ch : text)
                ch = ch == ',' ? '.' : ch;
            // Shown as a percentage with two decimals.
            EXPECT_NEAR(std::stod(text) / 100.0, *expected, 0.5e-4 * std::max(1.0, std::fabs(*expected)))
                << "id " << id << ", " << year << ": " << text;
            ++shown;
        }
    }
    // A lower bound on the compared cells; without it, tables with hardly any values would let the
    // loop pass on empty cells.
    EXPECT_GE(shown, 400) << "values shown";
    container->Destroy();
    windowtest::ProcessEvents();
}
}
