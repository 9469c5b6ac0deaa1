// The SIE windows: the open dialogs over a data folder, the file list over
// the public SIE files, an import through the dialogs into a closing, an
// export through the menu command, and the commands in the work registry.
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "ui/grid/grid_window.h"

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/page_table.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/settings/app_settings.h"
#include "accounts/view/update_changed_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "sie/view/open_dlg.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "sie/import_sie_konto.h"
#include "sie/view/sie_work.h"
#include "tests/support/counting_page.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/vouchers/trans_section.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans.h"
#include "util/file/file_dialog.h"
#include "util/value/codepage.h"

namespace fs = std::filesystem;

namespace
{
// Ends with a slash, so a file name can be appended directly.
const std::string kData = TAMRELL_TEST_DATA_DIR "/sie/";

// The changed-accounts dialog when `dialog` is the modal container it runs in.
CUpdateChangedKontoDlg* ChangedAccountsPage(wxDialog& dialog)
{
    // Both casts give null for another kind of dialog or page, so a runner can try this on
    // whatever dialog comes up.
    auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
    return container ? dynamic_cast<CUpdateChangedKontoDlg*>(container->GetPage()) : nullptr;
}

// Gives an empty folder whose name holds the process id, so test programs running at the same time
// do not share it. A folder left from an earlier call with the same name is removed first. The
// path ends with a slash because the tests append names to it.
std::string NewFolder(const std::string& name)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("sie_view_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string() + "/";
}

// Writes the bytes as they stand. Binary mode matters here, since the tests depend on their own
// line ends and on single-byte Swedish letters.
void Write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next line reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Makes the smallest folder that the dialogs list as a closing: a record file in its bin folder.
// Its content is not a real record, which is enough for listing. The company folder must end with
// a slash.
void MakeClosing(const std::string& companyFolder, const std::string& name)
{
    Write(companyFolder + name + "/" + kBinFolderName + "/" + kRecordFileName, "x");
}

// An empty value gets a word of its own, so that a balance that was not set cannot pass for zero.
// The others come out with a point and no grouping, as in 984091.74.
std::string Amount(const CNum& value)
{
    return value.IsEmpty() ? "empty" : value.FormatText(0, U'.', kNumSepNone);
}

// Runs every dialog shown rather than modal, and lets the test work it.
class CScopedRunner
{
public:
    // The work is moved into a runner that is global to the program. What the work captures by
    // reference must live at least as long as this object.
    explicit CScopedRunner(std::function<void(wxDialog&)> work)
    {
        SetSieDialogRunner([work = std::move(work)](wxDialog& dialog) {
            // Cancel is the starting code, so a dialog that the work does not recognise ends as
            // cancelled instead of keeping an accidental result.
            dialog.SetReturnCode(wxID_CANCEL);
            dialog.Show();
            windowtest::ProcessEvents();
            work(dialog);
            return dialog.GetReturnCode();
        });
    }
    // Sets an empty runner and not the one before it, so two of these cannot be nested with the
    // outer one still working afterwards.
    ~CScopedRunner() { SetSieDialogRunner({}); }
};

// Answers the file dialogs without a window. An empty answer or folder means that the user
// cancelled, and the file requests are kept for the test to look at.
class CFakeFileDialogs : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        // The copy is taken before the path is filled in, so it shows what the caller asked for
        // and not what was answered.
        requests.push_back(request);
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string& chosen) override
    {
        chosen = folder;
        return !folder.empty();
    }
    std::string answer;
    std::string folder;
    std::vector<CFileDialogRequest> requests;
};
} // namespace

TEST(SieOpenDialogs, StandAloneChoosesCompanyClosingAndSignature)
{
    const std::string data = NewFolder("standalone");
    // The byte 0xC5 is Å in Windows-1252. The dialog has to turn it into UTF-8, which the check of
    // the company box below relies on.
    Write(data + "5566778899/BOLAG.BIN", "#BOLAG \"\xC5kes Bygg AB\"\r\n#COMPANYTYPE 1\r\n");
    MakeClosing(data + "5566778899/", "2023");
    MakeClosing(data + "5566778899/", "2024");
    Write(data + "1122334455/BOLAG.BIN", "#BOLAG Bageriet\r\n");
    MakeClosing(data + "1122334455/", "2022");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);

    // The signature comes with blanks around it to test the trimming. The last two arguments are
    // the company and the closing to preselect.
    CSieDialogRun<CFOpenDlg> shown(nullptr, [&] { return new CFOpenDlg(data, "  KL ", "5566778899", "2023"); });
    ASSERT_NE(shown.Get(), nullptr);
    CFOpenDlg& dialog = *shown.Get();
    std::vector<std::string> saved;
    // Collects the folder in a local list, so the test can see when the dialog wants it saved.
    dialog.SetDataFolderSaver([&](const std::string& folder) { saved.push_back(folder); });
    shown.GetContainer()->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog.GetCompanyBox()->GetText(), "Åkes Bygg AB (5566778899)");
    ASSERT_EQ(dialog.GetList()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetList()->GetString(0).utf8_string(), "2024") << "the last in name order first";
    EXPECT_EQ(dialog.GetList()->GetStringSelection().utf8_string(), "2023") << "the closing opened last";
    EXPECT_TRUE(dialog.FindWindow(kOpenIdOpen)->IsEnabled());
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "sie_open_standalone").empty());

    // Another company: its closings, nothing chosen, Open waits.
    dialog.ChooseCompany(0);
    // This company has the single closing 2022. The closing marked before belonged to the other
    // company, so the selection is gone and Open is disabled with it.
    ASSERT_EQ(dialog.GetList()->GetCount(), 1u);
    EXPECT_FALSE(dialog.FindWindow(kOpenIdOpen)->IsEnabled());
    // Called directly although the button is disabled. The signature is taken and the data folder
    // saved before the missing closing stops the rest, and no message box is shown for it.
    dialog.RunOpen();
    EXPECT_EQ(saved, (std::vector<std::string>{data})) << "a valid signature saves the data folder";
    EXPECT_TRUE(shown.GetContainer()->IsShown()) << "without a closing the dialog stays open";
    EXPECT_EQ(dialog.GetSignature(), "KL") << "trimmed and shown back";

    // With a closing marked, the same call ends the dialog. Both folders are then full paths with
    // a slash at the end, while the company's folder name comes without a path.
    dialog.GetList()->SetSelection(0);
    dialog.RunOpen();
    EXPECT_EQ(shown.GetContainer()->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetCompanyFolder(), data + "1122334455/");
    EXPECT_EQ(dialog.GetClosingFolder(), data + "1122334455/2022/");
    EXPECT_EQ(dialog.GetChosenCompanyFolderName(), "1122334455");
    EXPECT_TRUE(presenter.boxes.empty());
}

// In the modal "Öppna" dialog, as the user works it with the mouse through
// the display server: a click on the arrow of "Välj företag" opens the list
// of companies, a click on a company's row picks it (its closings listed)
// and closes the list.
TEST(SieOpenDialogs, AClickOnACompanysRowPicksItAndClosesTheList)
{
    const std::string data = NewFolder("standalone_click");
    Write(data + "5566778899/BOLAG.BIN", "#BOLAG \"\xC5kes Bygg AB\"\r\n#COMPANYTYPE 1\r\n");
    MakeClosing(data + "5566778899/", "2023");
    MakeClosing(data + "5566778899/", "2024");
    Write(data + "1122334455/BOLAG.BIN", "#BOLAG Bageriet\r\n");
    MakeClosing(data + "1122334455/", "2022");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CSieDialogRun<CFOpenDlg> shown(nullptr, [&] { return new CFOpenDlg(data, "KL", "5566778899", "2023"); });
    ASSERT_NE(shown.Get(), nullptr);
    CFOpenDlg& dialog = *shown.Get();
    bool listOpened = false;
    bool listClosed = false;
    std::string picked;
    std::vector<std::string> closings;
    // Queued before Run, so that it is carried out inside the modal loop. It must end the dialog
    // itself, as Run does not return until then.
    wxTheApp->CallAfter([&] {
        windowtest::WaitFor([&] { return dialog.IsShownOnScreen(); });
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        CPDialogCombo* box = dialog.GetCompanyBox();
        const wxRect area = box->GetScreenRect();
        wxUIActionSimulator mouse;
        // Six pixels in from the right edge, at half height, is on the arrow of the box. The
        // events handled between move and click let the window see the pointer before the button.
        mouse.MouseMove(area.GetRight() - 6, area.y + area.height / 2);
        windowtest::ProcessEvents(std::chrono::milliseconds(80));
        mouse.MouseClick();
        // The static pointer holds the list that is open and is null when none is, so it serves
        // both to wait for the opening and, further down, for the closing.
        listOpened = windowtest::WaitFor([] { return dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown); });
        if (listOpened)
        {
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            CPComboDialogList* list = dynamic_cast<CPComboDialog*>(CPDialogComboEdit::s_pDropDown)->GetList();
            int row = -1;
            for (int i = 0; i < list->GetCount(); ++i)
                if (list->GetItemText(i).find("Bageriet") != std::string::npos)
                    row = i;
            // If the company is not found the first row is clicked instead. The test then goes on
            // to its end and the check of the picked name reports the mismatch.
            const int index = row >= 0 ? row : 0;
            const wxRect item = list->GetItemRect(static_cast<size_t>(index));
            // The row's rectangle is in the list's own coordinates, while the simulated mouse
            // works in those of the screen.
            const wxPoint at = list->ClientToScreen(wxPoint(item.x + 20, item.y + item.height / 2));
            mouse.MouseMove(at);
            windowtest::ProcessEvents(std::chrono::milliseconds(80));
            mouse.MouseClick();
            listClosed = windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown == nullptr; },
                                             std::chrono::milliseconds(1500));
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            // A list that the click left open is cancelled here, before the dialog under it ends.
            // The flag keeps the failure for the check after Run.
            if (!listClosed)
                CPDialogComboEdit::CancelOpenDropDown();
        }
        // The results are copied to locals while the dialog is still up, and checked when the
        // modal loop has ended.
        picked = box->GetText();
        for (unsigned i = 0; i < dialog.GetList()->GetCount(); ++i)
            closings.push_back(dialog.GetList()->GetString(i).utf8_string());
        shown.GetContainer()->EndModal(wxID_CANCEL);
    });
    shown.Run();
    EXPECT_TRUE(listOpened) << "the arrow opened no list";
    EXPECT_TRUE(listClosed) << "the click left the list open";
    EXPECT_EQ(picked, "Bageriet (1122334455)");
    EXPECT_EQ(closings, std::vector<std::string>{"2022"});
}

TEST(SieOpenDialogs, SignatureOfElevenCharactersIsRefused)
{
    const std::string data = NewFolder("signature");
    MakeClosing(data + "5566778899/", "2024");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // The signature has eleven characters, one over the limit. Company and closing are valid and
    // preselected, so the signature alone can stop Open.
    CSieDialogRun<CFOpenDlg> shown(nullptr, [&] { return new CFOpenDlg(data, "ABCDEFGHIJK", "5566778899", "2024"); });
    ASSERT_NE(shown.Get(), nullptr);
    CFOpenDlg& dialog = *shown.Get();
    dialog.SetDataFolderSaver([](const std::string&) {});
    shown.GetContainer()->Show();
    windowtest::ProcessEvents();
    dialog.RunOpen();
    // The one message names the limit, and the dialog stays open for a new try.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Signatur får ha maximalt 10 tecken.");
    EXPECT_TRUE(shown.GetContainer()->IsShown());
}

TEST(SieOpenDialogs, ClientManagerListsOneCompanysClosings)
{
    const std::string company = NewFolder("client");
    MakeClosing(company, "2023");
    MakeClosing(company, "2024");
    // This folder has a bin folder but no record file, so it must not count as a closing. The list
    // is expected to hold two rows.
    fs::create_directories(company + "Temp/bin");
    CSieDialogRun<COpenDlg> shown(nullptr, [&] { return new COpenDlg(company, "Bageriet AB"); });
    ASSERT_NE(shown.Get(), nullptr);
    COpenDlg& dialog = *shown.Get();
    shown.GetContainer()->Show();
    windowtest::ProcessEvents();
    ASSERT_EQ(dialog.GetList()->GetCount(), 2u);
    EXPECT_EQ(dialog.GetList()->GetString(0).utf8_string(), "2024");
    // Nothing is preselected in this dialog, unlike the one that is given the closing opened last,
    // so Open starts disabled.
    EXPECT_FALSE(dialog.FindWindow(kOpenIdOpen)->IsEnabled());
    // The ampersand is the mark wxWidgets uses for the keyboard shortcut letter and is not shown
    // as text.
    EXPECT_EQ(dialog.FindWindow(kOpenIdLabel)->GetLabel().utf8_string(), "&Tamrell tillhörande Bageriet AB");
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "sie_open_client_manager").empty());
    // Row 1 is 2023, since the newest stands first.
    dialog.GetList()->SetSelection(1);
    dialog.RunOpen();
    EXPECT_EQ(shown.GetContainer()->GetReturnCode(), wxID_OK);
    // GetCompanyFolder gives the folder of the chosen closing here. In CFOpenDlg the same name
    // gives the company's folder, and the closing has a method of its own.
    EXPECT_EQ(dialog.GetCompanyFolder(), company + "2023/");
}

// The user opens the dialog and picks a closing by keys alone: the list
// holds the keyboard when the dialog comes up, Down marks a closing and
// Return opens it (not the button next to the grey "Öppna").
TEST(SieOpenDialogs, ClientManagerClosingIsPickedByKeys)
{
    const std::string company = NewFolder("client_keys");
    MakeClosing(company, "2023");
    MakeClosing(company, "2024");
    CSieDialogRun<COpenDlg> shown(nullptr, [&] { return new COpenDlg(company, "Bageriet AB"); });
    ASSERT_NE(shown.Get(), nullptr);
    COpenDlg& dialog = *shown.Get();
    shown.GetContainer()->Show();
    // Simulated keys go to the window that has the keyboard, so the dialog is raised and the focus
    // awaited before the first key is sent.
    shown.GetContainer()->Raise();
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == dialog.GetList(); }))
        << "focus on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetLabel().utf8_string() : "nothing");
    wxUIActionSimulator keys;
    keys.Char(WXK_DOWN);
    ASSERT_TRUE(windowtest::WaitFor([&] { return dialog.GetList()->GetSelection() >= 0; }));
    EXPECT_TRUE(dialog.FindWindow(kOpenIdOpen)->IsEnabled());
    // Which row Down marks is left open. The name is read before Return and compared with the
    // folder the dialog gives back.
    const std::string marked = dialog.GetList()->GetStringSelection().utf8_string();
    keys.Char(WXK_RETURN);
    // The key is handled by the event loop some time after Char returns, so the test waits for the
    // dialog to close before it reads the return code.
    ASSERT_TRUE(windowtest::WaitFor([&] { return !shown.GetContainer()->IsShown(); }));
    EXPECT_EQ(shown.GetContainer()->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetCompanyFolder(), company + marked + "/");
}

TEST(SieFileListDialog, ThePublicFilesWithTheirHeaders)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CSieChoiceInputs inputs;
    inputs.folder = kData;
    // Written in lower case on purpose. The file on disk is BL0001_typ4.SE, and the row must be
    // found all the same.
    inputs.preselectName = "bl0001_typ4.se";
    CSieDialogRun<CSieImportFileListDlg2> shown(nullptr, [&] {
        return new CSieImportFileListDlg2(CSieImportFileListDlg2::kTemplateList, 2, 1, inputs);
    });
    ASSERT_NE(shown.Get(), nullptr);
    CSieImportFileListDlg2& dialog = *shown.Get();
    shown.GetContainer()->Show();
    windowtest::ProcessEvents();
    // The number of rows is counted from the folder, so another public file does not break the
    // test. The ending is compared in lower case, and the result of the comparison adds 0 or 1.
    int expected = 0;
    for (const auto& entry : fs::directory_iterator(kData))
    {
        std::string name = entry.path().filename().string();
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        expected += name.size() > 3 && name.compare(name.size() - 3, 3, ".se") == 0;
    }
    ASSERT_EQ(dialog.GetList()->GetItemCount(), expected);
    // Searching from -1 gives the first selected row, or -1 when none is selected.
    const long selected = dialog.GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    ASSERT_GE(selected, 0) << "the preselected name, any case";
    EXPECT_EQ(dialog.GetList()->GetItemText(selected, 3).utf8_string(), "BL0001_typ4.SE");
    EXPECT_EQ(dialog.GetList()->GetItemText(selected, 0).utf8_string(), "SEEE Speak Easy Executive English AB");
    // The current year stands first and the previous one after "och", with dates as two digits
    // each of year, month and day: 090701 - 100630 is 1 July 2009 to 30 June 2010.
    EXPECT_EQ(dialog.GetList()->GetItemText(selected, 2).utf8_string(), "090701 - 100630 och 080701 - 090630");
    EXPECT_EQ(dialog.GetList()->GetItemText(selected, 6).utf8_string(), "SIE 4");
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "sie_file_list").empty());

    // An SIE 2 file where an SIE 4 file is asked for.
    for (long i = 0; i < dialog.GetList()->GetItemCount(); ++i)
        if (dialog.GetList()->GetItemText(i, 3) == "BL0001_typ2.SE")
            dialog.SelectRow(static_cast<int>(i));
    dialog.RunOk();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Du måste välja en SIE4-fil.");
    EXPECT_TRUE(shown.GetContainer()->IsShown());

    // Column 3 holds the file names. The first call sorts them upwards and the next call on the
    // same column turns the order.
    dialog.SortByColumn(3);
    EXPECT_EQ(dialog.GetList()->GetItemText(0, 3).utf8_string(), "BL0001_typ1.SE");
    dialog.SortByColumn(3);
    EXPECT_NE(dialog.GetList()->GetItemText(0, 3).utf8_string(), "BL0001_typ1.SE") << "a second click turns it";
}

TEST(SieFileListDialog, TwoFileDialogAsksBeforeVouchersAreLost)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CSieDialogRun<CSelectSieFilesDlg> shown(nullptr,
                                            [] { return new CSelectSieFilesDlg(false, 2, CSieChoiceInputs{}, 5); });
    ASSERT_NE(shown.Get(), nullptr);
    CSelectSieFilesDlg& dialog = *shown.Get();
    shown.GetContainer()->Show();
    windowtest::ProcessEvents();
    // The first path is the balance file. The second, for the voucher file, is left empty, and
    // that is what brings up the question.
    dialog.SetPaths(kData + "BL0001_typ2.SE", "");
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "sie_two_files").empty());
    presenter.answers = {2};
    dialog.RunOk();
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Du har valt att endast importera en SIE2-fil.\r\nTidigare inlästa verifikationer "
                                       "kommer att raderas om du fortsätter.\r\n\r\nVill du ändå fortsätta?");
    EXPECT_TRUE(shown.GetContainer()->IsShown()) << "Nej stays";
    // Answer 2 was Nej and kept the dialog open. Answer 1 lets the same choice through.
    presenter.answers = {1};
    dialog.RunOk();
    EXPECT_EQ(shown.GetContainer()->GetReturnCode(), wxID_OK);
}

namespace
{
// A closing for 2017 over accounts and transactions in memory, with file dialogs that answer from
// the test. The application settings are shared by the whole program, so the ones changed here are
// read first and written back at the end. A test that needs a folder or its lock sets that up
// itself.
class SieCommands : public ::testing::Test
{
protected:
    SieCommands() : scope(&presenter)
    {
        CAppSettings& settings = CAppSettings::Get();
        oldSiePath = settings.GetSettingString("SiePath");
        oldStandAlone = settings.IsStandAlone();
        settings.SetStandAlone(true);
        closing.Hooks().accounts = &accounts;
        closing.Hooks().transactions = &transactions;
        closing.m_closingType = 1;
        closing.m_yearStart[0].SetDate(2017, 1, 1);
        closing.m_periodEnd[0].SetDate(2017, 12, 31);
        closing.m_yearEnd[0].SetDate(2017, 12, 31);
        closing.SetOpen(true);
        // The presenter is a global pointer to a member of this fixture. The destructor must take
        // it back before the member is gone.
        SetFileDialogPresenter(&files);
    }
    ~SieCommands() override
    {
        SetFileDialogPresenter(nullptr);
        closing.SetOpen(false);
        // The closing is destroyed after the accounts and transactions, which are declared below
        // it, so its pointers to them are cleared while they still exist.
        closing.Hooks().accounts = nullptr;
        closing.Hooks().transactions = nullptr;
        CAppSettings::Get().WriteSettingString("SiePath", oldSiePath);
        CAppSettings::Get().SetStandAlone(oldStandAlone);
    }
    SWorkContext Context() { return SWorkContext{&closing, nullptr}; }

    std::string oldSiePath;
    bool oldStandAlone = true;

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    CFakeFileDialogs files;
    CBokfData closing;
    CKontoHanterare accounts;
    CTransactionsSection transactions;
};
} // namespace

TEST_F(SieCommands, ImportThroughTheDialogsIntoAClosing)
{
    const std::string folder = NewFolder("import");
    // Just these two files are in the folder, so the chooser has a known number of rows in a known
    // order.
    fs::copy_file(kData + "BLBLOV_SIE4.SE", folder + "BLBLOV_SIE4.SE");
    fs::copy_file(kData + "BLBLOV_SIE1.SE", folder + "BLBLOV_SIE1.SE");
    // The chooser starts in the folder of the setting, not in that of the
    // file read last.
    CAppSettings::Get().WriteSettingString("SiePath", folder);
    // The field holds two paths with a tab between them. This one points to an empty folder, so a
    // chooser that started there would list no files.
    closing.m_sieFileRead = NewFolder("import_last") + "BLBLOV_SIE4.SE\t";
    std::string result;
    // Called for each dialog that the import opens. The kind of dialog decides what is done, and
    // one that matches neither branch counts as cancelled.
    CScopedRunner runner([&](wxDialog& dialog) {
        if (auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog))
        {
            ASSERT_EQ(list->GetRows().size(), 2u);
            // The rows are in name order, so BLBLOV_SIE1.SE is row 0 and BLBLOV_SIE4.SE row 1.
            list->SelectRow(1);
            EXPECT_EQ(list->GetList()->GetItemText(1, 3).utf8_string(), "BLBLOV_SIE4.SE");
            EXPECT_FALSE(windowtest::SaveScreenshot(list, "sie_import_choose_file").empty());
            list->RunOk();
        }
        else if (auto* window = dynamic_cast<CSieImportResultDlg*>(&dialog))
        {
            result = window->GetText()->GetValue().utf8_string();
            EXPECT_FALSE(windowtest::SaveScreenshot(window, "sie_import_result").empty());
            FinishSieDialog(dialog, wxID_OK);
        }
    });
    // An open account analysis would show the balances before the import.
    CKontoAnalysisSource analysis;
    // The analysis window gets the real voucher stores. The callbacks give empty answers, because
    // the test asks just whether the window is open.
    analysis.closing = &transactions.ClosingTransactions();
    analysis.imported = &transactions.ImportedVouchers();
    analysis.accounts = [] { return std::vector<std::pair<int, std::string>>{}; };
    analysis.balance = [](int) { return CNum2E(); };
    analysis.previousBalance = [](int) { return CNum2E(); };
    analysis.appendices = [](int) { return std::vector<std::pair<std::string, std::string>>{}; };
    analysis.goToTransaction = [](int) {};
    ASSERT_NE(ShowKontoAnalysisDlg(nullptr, analysis, false), nullptr);
    presenter.answers = {2, 1, 1}; // no previous year; then the messages
    RunSieImportCommand(Context());
    EXPECT_EQ(GetKontoAnalysisDlg(), nullptr) << "closed before the files are chosen";

    ASSERT_TRUE(accounts.KontoExists(1930)) << result;
    // Balances carry a sign: the bank account with its debit balance is positive, and the supplier
    // debt on 2440, a credit balance, is negative.
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "984091.74");
    EXPECT_EQ(Amount(accounts.FindKonto(2440)->m_bokfSaldo), "-522509.00");
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), 20);
    // The chosen SIE 4 file now stands after the tab with nothing before it. The path from before
    // the import is gone.
    EXPECT_EQ(closing.m_sieFileRead, "\t" + folder + "BLBLOV_SIE4.SE");
    EXPECT_NE(result.find("BLBLOV_SIE4.SE"), std::string::npos) << result;
    EXPECT_NE(result.find("Teckenkodning: PC8 (CP437)"), std::string::npos) << result;
    EXPECT_NE(result.find("Verifikationer: 20"), std::string::npos) << result;
}

TEST_F(SieCommands, ExportThroughTheMenuCommand)
{
    // One account with a name and a balance is all that the file needs to be looked through for
    // below.
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Företagskonto";
    bank->m_bokfSaldo.Parse("1234.50", U'.', kNumSepNone);
    const std::string folder = NewFolder("export");
    CAppSettings::Get().WriteSettingString("SiePath", folder);
    // This is the path the save dialog will give back. Left empty, it would count as a cancelled
    // dialog and no file would be written.
    files.answer = folder + "out.se";
    presenter.answers = {1};
    CCountingPage page(60);
    RunSieExportCommand(Context(), 32886);
    EXPECT_EQ(page.updates, 1) << "the pages are told after the export";
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].initialFolder, folder) << "the SIE folder of the setting";
    EXPECT_EQ(files.requests[0].caption, "Export av SIE, kontoplan med saldo");
    // Not an open dialog, so the request is for saving.
    EXPECT_FALSE(files.requests[0].open);
    ASSERT_TRUE(fs::exists(folder + "out.se"));
    std::ifstream in(folder + "out.se", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // In the SIE record #UB the 0 means the current year. Account and amount follow, the amount
    // with a decimal point and no grouping.
    EXPECT_NE(text.str().find("#UB 0 1930 1234.50"), std::string::npos) << text.str();
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Export av SIE, kontoplan med saldo är klar.");
}

// A read-only closing is told its orders cannot be marked and is never asked
// to mark them; a writable one is asked, and "Ja" marks them.
TEST_F(SieCommands, BookingOrderExportFollowsTheClosingsReadOnlyState)
{
    const std::string folder = NewFolder("orders");
    // The read-only round comes first, while the folder is not locked. The lock taken in the
    // second round is what makes the closing writable.
    for (const bool writable : {false, true})
    {
        CTransHanterare& store = transactions.ClosingTransactions();
        // Each round starts with one new order that is not yet exported, so the state checked at
        // the end comes from its own export.
        store.RemoveAll();
        CTrans* order = store.NewTrans("B");
        order->state = CTrans::kNotExported;
        // The row has an account but no amounts, so nothing in the order is out of balance.
        order->AddRow().account = 1930;
        closing.Environment().closingFolder = folder;
        if (writable)
        {
            ASSERT_TRUE(closing.LockFolder());
        }
        presenter.boxes.clear();
        presenter.answers = {1, 1, 1};
        files.requests.clear();
        // The rounds write to different files. With one name, the file of the first would satisfy
        // the check for the second.
        files.answer = folder + (writable ? "w.si" : "r.si");
        RunSieExportCommand(Context(), 33042);
        ASSERT_TRUE(fs::exists(files.answer)) << writable;
        ASSERT_FALSE(presenter.boxes.empty());
        // The notice must be the first box and begin with these words: find gives 0 just when the
        // text starts with them.
        const bool toldReadOnly = presenter.boxes[0].text.find("Tamrellet är skrivskyddat") == 0;
        EXPECT_EQ(toldReadOnly, !writable);
        bool askedToMark = false;
        // The question may stand anywhere among the boxes, so the whole list is searched.
        for (const auto& box : presenter.boxes)
            askedToMark = askedToMark || box.text == "Ska bokföringsorder markeras som exporterade?";
        EXPECT_EQ(askedToMark, writable);
        // The order is marked in the round that asked, where the answer was 1. In the read-only
        // round it keeps its state, although the file was written.
        EXPECT_EQ(order->state == CTrans::kExported, writable);
        EXPECT_EQ(presenter.boxes.back().text, "Export av Bokföringsorder är klar.");
        // The read-only round took no lock, so the call is also made with nothing to release.
        closing.UnlockFolder();
    }
}

// The booking-order command writes a row without a date, text, quantity or
// signature with those four fields left empty, and a row with a text but no
// date keeps "" in the date's place; the program's reader reads both back.
TEST_F(SieCommands, BookingOrderRowsWithoutADateLeaveTheFieldsEmpty)
{
    accounts.GetOrCreateKonto(2099)->m_namn = "Årets resultat";
    accounts.GetOrCreateKonto(8999)->m_namn = "Årets resultat";
    CTrans* order = transactions.ClosingTransactions().NewTrans("A");
    order->state = CTrans::kNotExported;
    order->text = "Årets resultat";
    order->date.SetDate(2017, 12, 31);
    // The rows are filled one at a time, each before the next is added, so no reference to a row
    // is used after a later AddRow.
    CTransRad& result = order->AddRow();
    result.account = 8999;
    result.credit.Parse("17156.25", U'.', kNumSepNone);
    CTransRad& equity = order->AddRow();
    equity.account = 2099;
    equity.debit.Parse("17156.25", U'.', kNumSepNone);
    // Just this row gets a text. It needs a placeholder for the missing date in front of it, which
    // the first row does not.
    equity.transText = "Överfört";
    const std::string folder = NewFolder("undated");
    files.answer = folder + "bo.si";
    presenter.answers = {1, 1, 1};
    CWorkRegistry& registry = CWorkRegistry::Get();
    registry.Clear();
    RegisterSieWork();
    // The command is run through the registry and not by its function, so the test also covers
    // that this id leads to the booking-order export.
    const WorkCommandHandler* command = registry.FindCommand(33042);
    ASSERT_NE(command, nullptr);
    (*command)(Context());
    registry.Clear();
    ASSERT_TRUE(fs::exists(files.answer));
    std::ifstream in(files.answer, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The file is in code page 437, where the Swedish letters have other bytes than in UTF-8. It
    // is decoded before it is compared with the text in this source.
    const std::string text = DecodeToUtf8(bytes.str(), ECodePage::Cp437);
    // Credit is written as a negative amount. In the first row the four blanks after it stand
    // before four empty fields. In the second, "" holds the place of the date, so that the text
    // stays in the second field, and quantity and signature follow as "" too.
    EXPECT_NE(text.find("{\r\n#TRANS 8999 {} -17156.25    \r\n"
                        "#TRANS 2099 {} 17156.25 \"\" \"Överfört\" \"\" \"\"\r\n}\r\n"),
              std::string::npos)
        << text;

    // The exported file goes through the ordinary reader, so writer and reader are checked against
    // each other and not just against the text above.
    CImportSIEKonto reader;
    CSieImportOptions options;
    options.silent = true;
    ASSERT_TRUE(reader.ImportFile(files.answer, nullptr, options)) << reader.GetErrorText();
    ASSERT_EQ(reader.GetStore().GetCount(), 1);
    const CTrans& read = *reader.GetStore().Vouchers()[0];
    ASSERT_EQ(read.GetRowCount(), 2);
    EXPECT_EQ(read.Rows()[0].account, 8999);
    // The empty field is read as no date at all, and the two rows, blank or "", give the same
    // result.
    EXPECT_FALSE(read.Rows()[0].transDate.HasValue());
    EXPECT_EQ(read.Rows()[0].transText, "");
    // The negative amount comes back as a credit without its sign: -17156.25 in the file is
    // 17156.25 here.
    EXPECT_EQ(read.Rows()[0].credit.FormatText(2, U'.', kNumSepNone), "17156.25");
    EXPECT_FALSE(read.Rows()[1].transDate.HasValue());
    EXPECT_EQ(read.Rows()[1].transText, "Överfört");
}

// An unbalanced transaction is exported only when the user goes on.
TEST_F(SieCommands, UnbalancedTransactionsAskBeforeTheExport)
{
    CTrans* trans = transactions.ClosingTransactions().NewTrans("T");
    CTransRad& row = trans->AddRow();
    row.account = 1930;
    // A debit of 100 with no other row leaves the transaction 100 out of balance.
    row.debit = 100;
    const std::string folder = NewFolder("unbalanced");
    files.answer = folder + "out.se";
    // Answer 2 declines, so the question is the last thing that happens.
    presenter.answers = {2};
    RunSieExportCommand(Context(), 32886);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det finns någon transaktion som inte balanserar. Fortsätt med exporten ändå?");
    EXPECT_TRUE(files.requests.empty()) << "stopped before the save dialog";

    presenter.boxes.clear();
    // The first answer goes on in spite of the imbalance, and the second is for the message at the
    // end of the export.
    presenter.answers = {1, 1};
    RunSieExportCommand(Context(), 32886);
    // The list was empty after the declined attempt, so this one request belongs to the second
    // export.
    EXPECT_EQ(files.requests.size(), 1u);
    EXPECT_TRUE(fs::exists(folder + "out.se"));
}

TEST_F(SieCommands, CommandsAreRegistered)
{
    CWorkRegistry& registry = CWorkRegistry::Get();
    // The registry is emptied first, so that a command registered by an earlier test cannot hide
    // one that is missing here.
    registry.Clear();
    RegisterSieWork();
    for (int id : {33061, 33040, 32886, 32888, 33042})
        EXPECT_NE(registry.FindCommand(id), nullptr) << id;
    EXPECT_TRUE(registry.IsCommandEnabled(33040, Context()));
    // This command needs vouchers, and the fixture's transactions have none. Being registered and
    // being enabled are separate things.
    EXPECT_FALSE(registry.IsCommandEnabled(32888, Context())) << "no vouchers yet";
    EXPECT_FALSE(registry.IsCommandEnabled(32886, SWorkContext{})) << "no closing";
    // Enabled even with an empty context, so this command does not depend on an open closing.
    EXPECT_TRUE(registry.IsCommandEnabled(33061, SWorkContext{}));
    registry.Clear();
}

TEST(SieSmallDialogs, ProgramChoiceLedgersAndAssetFiles)
{
    CSelectAccountingPrgDlg program(nullptr, 0);
    program.Show();
    windowtest::ProcessEvents();
    EXPECT_FALSE(program.FindWindow(CSelectAccountingPrgDlg::kIdFendral)->IsEnabled()) << "not installed here";
    EXPECT_FALSE(program.FindWindow(CSelectAccountingPrgDlg::kIdPyldra)->IsEnabled());
    program.RunOk();
    // OK with both programs disabled leaves the choice at the 0 that the dialog was given.
    EXPECT_EQ(program.GetChoice(), 0);

    CSieDialogRun<CImportFendralDlg> shownLedgers(nullptr, [] { return new CImportFendralDlg(); });
    ASSERT_NE(shownLedgers.Get(), nullptr);
    CImportFendralDlg& ledgers = *shownLedgers.Get();
    shownLedgers.GetContainer()->Show();
    windowtest::ProcessEvents();
    // Both ledgers are wanted from the start, before a tick has been read.
    EXPECT_TRUE(ledgers.WantsCustomers());
    ledgers.GetList()->Check(0, false);
    // Check changes just the list. The two answers follow when ReadChecks has taken over the
    // ticks.
    ledgers.ReadChecks();
    EXPECT_FALSE(ledgers.WantsCustomers());
    EXPECT_TRUE(ledgers.WantsSuppliers());

    const std::string root = NewFolder("assets");
    // The second file in the folder has another ending and must stay out of the list, which is
    // expected to hold one row.
    Write(root + "SIE-lager/Inventarier.ALE", "x");
    Write(root + "SIE-lager/other.txt", "x");
    fs::create_directories(root + "Tamrell");
    CSieDialogRun<COpenImportAnlDlg> shownAssets(nullptr,
                                                 [&] { return new COpenImportAnlDlg(root + "Tamrell/", "Bageriet AB"); });
    ASSERT_NE(shownAssets.Get(), nullptr);
    COpenImportAnlDlg& assets = *shownAssets.Get();
    shownAssets.GetContainer()->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(assets.GetFolder(), root + "SIE-lager/") << "the program folder stands for its sibling";
    ASSERT_EQ(assets.GetList()->GetCount(), 1u);
    assets.GetList()->SetSelection(0);
    assets.RunImport();
    // The same method gives the folder while the user chooses, and the full path of the chosen
    // file once the import is run.
    EXPECT_EQ(assets.GetFolder(), root + "SIE-lager/Inventarier.ALE");
}

TEST_F(SieCommands, ABalanceUpdateShowsTheChangedAccounts)
{
    CKonto* bank = accounts.GetOrCreateKonto(1930);
    bank->m_namn = "Bank";
    // The account starts with another name and another balance than in the file, so the test can
    // see both being replaced.
    bank->m_bokfSaldo.Parse("100", U'.', kNumSepNone);
    closing.m_baseChartOfAccounts = 2;
    closing.m_closingType = 2; // an interim closing: the two-file dialog
    const std::string folder = NewFolder("update");
    fs::copy_file(kData + "BLBLOV_SIE4.SE", folder + "BLBLOV_SIE4.SE");
    // The setting points to another folder than that of the chosen file, so the check at the end
    // shows that the import has moved it.
    CAppSettings::Get().WriteSettingString("SiePath", NewFolder("update_elsewhere"));
    // An open page, told of the change once the import is through.
    CCountingPage page(60);
    int changedRows = 0;
    // Three dialogs are expected in turn: the choice of files, the changed accounts and the
    // result. The changed-accounts page answers through its own interface and not through the
    // message presenter.
    CScopedRunner runner([&](wxDialog& dialog) {
        if (auto* pair = windowtest::PageIn<CSelectSieFilesDlg>(dialog))
        {
            // On the dialog base in the modal container, which takes its caption.
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "Välj SIE-filer för import");
            EXPECT_EQ(pair->GetTemplateId(), CSelectSieFilesDlg::kTemplateChoice);
            pair->SetPaths(folder + "BLBLOV_SIE4.SE", "");
            // Return is OK.
            wxWindow* edit = pair->FindWindow(CSelectSieFilesDlg::kIdSie2);
            edit->SetFocus();
            wxKeyEvent enter(wxEVT_CHAR_HOOK);
            enter.m_keyCode = WXK_RETURN;
            enter.SetEventObject(edit);
            pair->GetEventHandler()->ProcessEvent(enter);
            EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        }
        else if (auto* changed = ChangedAccountsPage(dialog))
        {
            changedRows = changed->GetGrid()->GetNumberRows();
            // A dialog of the base: the container carries its caption and a
            // sizing border.
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "Saldo/kontoförändringar");
            EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
            EXPECT_EQ(changed->GetTemplateId(), CUpdateChangedKontoDlg::kTemplateId);
            EXPECT_FALSE(windowtest::SaveScreenshot(changed, "sie_import_changed_accounts").empty());
            // Stands in for the questions of the update, so that no further window opens. It
            // creates no account by dialog and has nothing to show.
            struct CApproveAll : IUpdateChangedUi
            {
                int CreateKonto(int&, const std::string&) override { return 0; }
                int AskAbort() override { return 1; }
                void Info(const std::string&) override {}
            } ui;
            // True accepts every change at once. The return code is set separately afterwards,
            // since the runner gives back whatever the dialog holds.
            changed->RunUpdate(true, &ui);
            dialog.SetReturnCode(wxID_OK);
        }
        else if (dynamic_cast<CSieImportResultDlg*>(&dialog))
            FinishSieDialog(dialog, wxID_OK);
    });
    presenter.answers = {2};
    RunSieImportCommand(Context());
    EXPECT_GT(changedRows, 100) << "every account of the file is new or changed";
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "984091.74");
    EXPECT_EQ(accounts.FindKonto(1930)->m_namn, "Checkräkningskonto") << "accept-all takes the name too";
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), 0) << "a balance file alone";
    EXPECT_EQ(CAppSettings::Get().GetSettingString("SiePath"), folder) << "the chosen file's folder is remembered";
    EXPECT_EQ(page.updates, 1);
}

#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "util/file/file_ops.h"

// The accounts a balance update brings new, accepted all at once, get the
// base accounts the mapping table proposes.
TEST_F(SieCommands, NewAccountsOfABalanceUpdateGetTheirBaseAccounts)
{
    CTmpDirectory tmp;
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, tmp.Create());
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    CKopplingsTabellData table(false, CMappingContext(), &service);
    // The mapping table is a global pointer. The one from before is kept, as the table put in its
    // place is a local of this test.
    CKopplingsTabellData* const before = g_pKopplingsTabellData;
    g_pKopplingsTabellData = &table;
    accounts.GetOrCreateKonto(1930)->m_namn = "Bank";
    closing.m_baseChartOfAccounts = 2;
    closing.m_closingType = 2; // an interim closing: the two-file dialog
    const std::string folder = NewFolder("update_base");
    // The file holds 1930, which the closing already has, and 19305, which is new. The new number
    // is the old one with a digit added, so it can find its proposal through the main account.
    std::ofstream(folder + "saldon.se", std::ios::binary)
        << "#FLAGGA 0\r\n#SIETYP 1\r\n#RAR 0 20170101 20171231\r\n#KONTO 1930 \"Bank\"\r\n"
           "#KONTO 19305 \"Bank underkonto\"\r\n#UB 0 1930 100.00\r\n#UB 0 19305 50.00\r\n";
    // The runner accepts the new account together with the changed one, without a look at single
    // rows.
    CScopedRunner runner([&](wxDialog& dialog) {
        if (auto* pair = windowtest::PageIn<CSelectSieFilesDlg>(dialog))
        {
            pair->SetPaths(folder + "saldon.se", "");
            pair->RunOk();
        }
        else if (auto* changed = ChangedAccountsPage(dialog))
        {
            struct CApproveAll : IUpdateChangedUi
            {
                int CreateKonto(int&, const std::string&) override { return 0; }
                int AskAbort() override { return 1; }
                void Info(const std::string&) override {}
            } ui;
            changed->RunUpdate(true, &ui);
            dialog.SetReturnCode(wxID_OK);
        }
        else if (dynamic_cast<CSieImportResultDlg*>(&dialog))
            FinishSieDialog(dialog, wxID_OK);
    });
    presenter.answers = {2};
    RunSieImportCommand(Context());
    // Put back before the first ASSERT after the import. A failed ASSERT returns at once and would
    // leave the global pointing at a table that no longer exists.
    g_pKopplingsTabellData = before;
    const CKonto* sub = accounts.FindKonto(19305);
    ASSERT_NE(sub, nullptr) << presenter.boxes.size() << " boxes";
    EXPECT_EQ(sub->m_baskonto, 1930) << "a sub-account takes its main account's proposal";
    EXPECT_EQ(sub->m_faltkod1, 7281);
}

#include "accounts/konto_skapa.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "sie/view/transfer_accounts_ui.h"

TEST(SieTransferUi, TheCreateAccountDialogPrefilledAndAcceptAll)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CKontoHanterare store;
    std::string shownName;
    CScopedRunner runner([&](wxDialog& dialog) {
        // The create dialog runs as a page in the modal container, so the container is looked at
        // first and its page after that. Other dialogs are left to end as cancelled.
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        if (auto* create = container ? dynamic_cast<CKontoSkapaDlg*>(container->GetPage()) : nullptr)
        {
            shownName = create->GetEntry().name;
            EXPECT_FALSE(windowtest::SaveScreenshot(create, "sie_transfer_create_account").empty());
            // The code that the dialog ends with is what CreateKonto gives back, so this stands
            // for the user choosing to accept all.
            FinishSieDialog(dialog, kCtrlGodkannAlla);
        }
    });
    CTransferAccountsDialogUi ui(nullptr, store, 1);
    // The number is passed by reference and so has to be a variable. The test looks at the
    // returned code and at the name that was filled in.
    int number = 3010;
    EXPECT_EQ(ui.CreateKonto(number, "Försäljning"), kCtrlGodkannAlla);
    EXPECT_EQ(shownName, "Försäljning");
}

// The result window after a balance update from a period-balance file whose
// #UB 0 of 1930 is not its #IB 0 plus the periods, and after a voucher file
// with two vouchers that do not balance (both cut from public files).
TEST_F(SieCommands, TheResultWindowListsUnbalancedVouchersAndDifferingClosingBalances)
{
    const std::string damaged = TAMRELL_TEST_DATA_DIR "/sie_damaged/";
    // The fixture's year is 2017, but these files are for 2014, so the closing is moved to their
    // year before the import.
    closing.m_yearStart[0].SetDate(2014, 1, 1);
    closing.m_periodEnd[0].SetDate(2014, 12, 31);
    closing.m_yearEnd[0].SetDate(2014, 12, 31);
    closing.m_baseChartOfAccounts = 2;
    std::vector<std::string> shown;
    CScopedRunner runner([&](wxDialog& dialog) {
        if (auto* window = dynamic_cast<CSieImportResultDlg*>(&dialog))
        {
            shown.push_back(window->GetText()->GetValue().utf8_string());
            // The text has just been added, so a size of 1 means the first import. It picks the
            // name of the picture.
            EXPECT_FALSE(windowtest::SaveScreenshot(window, shown.size() == 1 ? "sie_import_result_closing_balance"
                                                                               : "sie_import_result_unbalanced")
                             .empty());
            FinishSieDialog(dialog, wxID_OK);
        }
    });
    presenter.answers = {2}; // no previous year
    // The first path is the balance file and the second the voucher file. The two calls give one
    // of them each, with the other left empty.
    EXPECT_TRUE(RunSieFilesImport(Context(), damaged + "Sie2_ub.se", "", ""));
    EXPECT_TRUE(RunSieFilesImport(Context(), "", damaged + "Sie4_unbalanced.se", ""));
    ASSERT_EQ(shown.size(), 2u);
    // The two figures differ by 316,89: -5 349 000,00 in the file against -5 349 316,89 from the
    // opening balance and the periods.
    EXPECT_NE(shown[0].find("1930: UB i filen -5 349 000,00, IB plus periodsaldon -5 349 316,89"), std::string::npos)
        << shown[0];
    // The line gives series, number and date of the voucher, then the difference and the line of
    // the file where it was found.
    EXPECT_NE(shown[1].find("1 2 2014-01-31: differens 0,10 (rad 17)"), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("1 3 2014-01-31: differens 2,00 (rad 22)"), std::string::npos) << shown[1];
    // Where the two disagree, the account gets the opening balance plus the periods and not the
    // file's closing balance.
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "-5349316.89");
    EXPECT_EQ(Amount(accounts.FindKonto(1010)->m_bokfSaldo), "1500.00") << "the file's UB without movements";
    // The two vouchers reported above are among the three, so a difference is listed but does not
    // keep a voucher out.
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), 3) << "unbalanced vouchers are taken";
}

// The balance file and the voucher file of one export (SIE 2 with its
// periods, SIE 4 with its vouchers, both public): their opening and closing
// balances agree, so both are taken without a question.
TEST_F(SieCommands, TheSie2AndSie4FilesOfOneExportAreTakenTogether)
{
    std::string shown;
    CScopedRunner runner([&](wxDialog& dialog) {
        if (auto* window = dynamic_cast<CSieImportResultDlg*>(&dialog))
        {
            shown = window->GetText()->GetValue().utf8_string();
            FinishSieDialog(dialog, wxID_OK);
        }
    });
    presenter.answers = {2}; // no previous year; then the messages
    EXPECT_TRUE(RunSieFilesImport(Context(), kData + "BLBLOV_SIE2.SE", kData + "BLBLOV_SIE4.SE", ""));
    // No box may ask about differing accounts or balances. The whole list is searched, because
    // other messages may come as well.
    for (const auto& box : presenter.boxes)
        EXPECT_EQ(box.text.find("Kontoplan/saldo skiljer mellan filerna"), std::string::npos) << box.text;
    EXPECT_EQ(transactions.ImportedVouchers().GetCount(), 20) << shown;
    // The SIE 2 file's opening balance plus its periods.
    EXPECT_EQ(Amount(accounts.FindKonto(1930)->m_bokfSaldo), "984091.74");
    // The result names the balance file and also counts the vouchers, so both files have left
    // their mark in one window.
    EXPECT_NE(shown.find("BLBLOV_SIE2.SE"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Verifikationer: 20"), std::string::npos) << shown;
}
