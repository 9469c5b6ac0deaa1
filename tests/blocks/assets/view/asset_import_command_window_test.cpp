// "Importera från Larnex Ormaro..." from the menu command: the source
// choice, the exported file of the SIE folder, the choice of appendices (a screenshot of it in
// the run) and the appendices the command leaves below the main appendices.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/assets/blk022.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/view/asset_import_dialogs.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"

namespace
{
// Runs the import command against a temporary closing folder and checks the appendix tree it
// leaves behind. The fixture builds a small balance sheet tree, matching accounts and an export
// file, then fills the appendix work and registers the commands. The test installs a runner that
// stands in for the user: it recognises each dialog by its page type, inspects it and answers it.
// The command is then fetched from the registry and called, and the resulting rows are compared as
// indented text. Settings, registry and dialog runner are shared by the whole process, so the
// fixture puts them back or clears them afterwards.
void AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
            const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // Only the row with id 1, the assets root, is marked; the liabilities root with id 2 keeps the
    // default.
    if (id == 1)
        row->m_assetSide = 1;
    list.Append(std::move(row));
}

// Shows the dialog modally as the program does; once it is up, `look`
// runs and the user clicks the page's button `id`. A dialog without that
// button ends with wxID_ABORT.
int ClickInModal(CModalContainerDlg& container, int id, const std::function<void()>& look)
{
    // Queued before ShowModal, which blocks in its own event loop until the dialog ends; the
    // queued call runs inside that loop. The container is held by reference, which is valid
    // because ShowModal has not returned yet.
    wxTheApp->CallAfter([&container, id, look] {
        windowtest::ProcessEvents();
        look();
        // A container without a page is treated like a missing button and ends with wxID_ABORT.
        wxWindow* button = container.GetPage() ? container.GetPage()->FindWindow(id) : nullptr;
        if (!button)
        {
            container.EndModal(wxID_ABORT);
            return;
        }
        // The event is built by hand and given to the button's handler, from where a command event
        // travels up to the parent windows as a real click does.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        windowtest::ProcessEvents();
        // Without this a button that does nothing would leave ShowModal waiting forever and hang
        // the run.
        if (container.IsModal())
        {
            ADD_FAILURE() << "the button did not end the dialog";
            container.EndModal(wxID_ABORT);
        }
    });
    return container.ShowModal();
}

class AssetImportCommand : public ::testing::Test
{
protected:
    AssetImportCommand() : scope(&presenter)
    {
        // The hooks take plain pointers to the fixture's own members, so the destructor has to
        // clear them.
        closing.Hooks().accounts = &accounts;
        closing.Hooks().blockCollection = &blocks;
        closing.m_closingType = 1;
        // Index 0 is the year being closed, 2024, and index 1 holds the end of the year before it.
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_periodEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[1].SetDate(2023, 12, 31);
        closing.SetOpen(true);
        // mkdtemp writes the generated name into this array, so it must be writable and not a
        // pointer to a literal.
        char pattern[] = "/tmp/asset_import_XXXXXX";
        folder = mkdtemp(pattern);
        closing.Environment().closingFolder = folder + "/";
        // The lock is taken once the closing folder is set, and is released in the destructor
        // before the folder is deleted.
        EXPECT_TRUE(closing.LockFolder());
        // Levels give the nesting: root 0, folder 1, document 2. Each folder's interval covers the
        // accounts created below, for example 1110 and 1150 within 1110-1159, and 1220 within
        // 1220-1229.
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0");
        AddRow(br, 1, kNodeFolder, 20, "Byggnader och mark", "1110-1159");
        AddRow(br, 2, kNodeDocument, 21, "1110 Byggnader");
        AddRow(br, 1, kNodeFolder, 30, "Inventarier", "1220-1229");
        AddRow(br, 2, kNodeDocument, 31, "1220 Inventarier");
        AddRow(br, 0, kNodeRoot, 2, "Eget kapital och skulder", "0");
        AddRow(br, 1, kNodeFolder, 40, "Ackumulerade överavskrivningar", "2150-2159");
        AddRow(br, 2, kNodeDocument, 41, "2150 Ackumulerade överavskrivningar");
        for (const auto& [account, name] : std::vector<std::pair<int, std::string>>{
                 {1110, "Byggnader"}, {1150, "Markanläggningar"}, {1220, "Inventarier"},
                 {2150, "Ackumulerade överavskrivningar"}})
        {
            CKonto* konto = accounts.GetOrCreateKonto(account);
            konto->m_baskonto = account;
            konto->m_namn = name;
        }
        accounts.SortKonton(false);
        // Starts from an empty registry, so the commands found later are those registered on the
        // next line.
        CWorkRegistry::Get().Clear();
        RegisterBlocksWork();
        work = std::make_unique<CAppendixWork>(closing, blocks, accounts, &br, &rr);
        // Set before Fill, so that the list is built from the balance sheet side; the income
        // statement tree stays empty.
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
        // The register's export file in the SIE folder.
        CAppSettings& settings = CAppSettings::Get();
        // The setting outlives the test, so the old value is kept for the destructor to write
        // back.
        oldSiePath = settings.GetSettingString("SiePath");
        sieFolder = folder + "/sie/";
        std::filesystem::create_directories(sieFolder);
        std::filesystem::copy_file(std::string(TAMRELL_TEST_DATA_DIR) + "/blocks/assets/import/register_export.xml",
                                   sieFolder + "Inventarier.ALE");
        settings.WriteSettingString("SiePath", sieFolder);
    }
    ~AssetImportCommand() override
    {
        // The runner refers to local variables of the test body, which are gone by now.
        SetAssetImportDialogRunner({});
        CAppSettings::Get().WriteSettingString("SiePath", oldSiePath);
        CWorkRegistry::Get().Clear();
        // The work was constructed with the closing, the blocks and the accounts, so it goes
        // first, while these are still intact.
        work.reset();
        closing.UnlockFolder();
        std::filesystem::remove_all(folder);
        closing.SetOpen(false);
        // Members are destroyed in reverse order, accounts and blocks before the closing, so the
        // closing must not keep pointers to them.
        closing.Hooks().accounts = nullptr;
        closing.Hooks().blockCollection = nullptr;
    }
    // Gives one string per entry, with one leading space per level and the text up to the first
    // tab. A level 2 entry reads "  Årets inköp"; a text without a tab is taken whole.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i < work->GetEntryCount(); ++i)
        {
            const CAppendixEntry entry = work->GetEntry(i);
            lines.push_back(std::string(static_cast<std::size_t>(entry.level), ' ') +
                            entry.text.substr(0, entry.text.find('\t')));
        }
        return lines;
    }
    // Goes through the registry as a menu would, checking that the command is registered and
    // enabled before calling it. A failed check leaves only this helper, and the test body goes on
    // to its own expectations.
    void RunCommand()
    {
        const SWorkContext context{&closing, nullptr};
        const WorkCommandHandler* command = CWorkRegistry::Get().FindCommand(kCmdImportFromAssetRegister);
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(CWorkRegistry::Get().IsCommandEnabled(kCmdImportFromAssetRegister, context));
        (*command)(context);
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope;
    std::string folder;
    std::string sieFolder;
    std::string oldSiePath;
    CBokfData closing;
    CKontoHanterare accounts;
    CBlkCollection blocks;
    CBrRrTreeNodePtrList br, rr;
    std::unique_ptr<CAppendixWork> work;
};
} // namespace

TEST_F(AssetImportCommand, TheMenuCommandImportsAnExportedFile)
{
    int shown = 0;
    // Called for each dialog the command opens; the returned value is taken as the dialog's
    // result. A page that is not recognised falls through to the next check.
    SetAssetImportDialogRunner([&](wxDialog& dialog) {
        ++shown;
        // The source choice and the appendix choice are dialogs of the
        // library in the modal container: the container carries their
        // caption and the user's click on the page's button ends it.
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        if (auto* source = container ? dynamic_cast<CImportAnlComVilkenDlg*>(container->GetPage()) : nullptr)
        {
            EXPECT_EQ(container->GetTitle().utf8_string(), "Larnex Tamrell");
            // Choosing the file route is what leads on to the file dialog handled further down.
            return ClickInModal(*container, CImportAnlComVilkenDlg::kIdFile, [&] {
                // No export object on this system: the register button is grey.
                EXPECT_FALSE(source->RegisterButton()->IsEnabled());
                EXPECT_FALSE(windowtest::SaveScreenshot(container, "asset_import_source_223").empty());
            });
        }
        if (auto* choice = container ? dynamic_cast<CImportAnlDlg*>(container->GetPage()) : nullptr)
        {
            EXPECT_NE(dynamic_cast<CTamrellBaseDialog*>(choice), nullptr);
            EXPECT_EQ(container->GetTitle().utf8_string(), "Import från Larnex Ormaro");
            EXPECT_FALSE(choice->FindWindow(CBaseDialog2::kHeaderTextId)->IsShown()) << "the caption shows once";
            return ClickInModal(*container, CImportAnlDlg::kIdOk, [&] {
                // Indexes start at 0, so this is the second appendix offered.
                EXPECT_EQ(choice->List()->GetString(1).utf8_string(),
                          "'Avskrivningar enligt plan' Konto 1220 'Inventarier'");
                EXPECT_FALSE(windowtest::SaveScreenshot(container, "asset_import_choice_189_run").empty());
            });
        }
        // The file dialog is shown without a modal loop, so its events can be sent directly and
        // its return code read afterwards.
        dialog.Show();
        windowtest::ProcessEvents();
        if (auto* file = windowtest::PageIn<COpenImportAnlDlg>(dialog))
        {
            // The SIE folder's export files, for the company of the start data.
            EXPECT_EQ(file->GetFolder(), sieFolder);
            EXPECT_EQ(static_cast<wxStaticText*>(file->FindWindow(CBaseFileOpenDlg::kIdLabel))->GetLabel().utf8_string(),
                      "Välj fil att importera för " + CAppSettings::Get().GetStartData().m_companyName);
            EXPECT_EQ(file->GetList()->GetCount(), 1u);
            // On the dialog base in the modal container, which takes its caption.
            EXPECT_EQ(dialog.GetTitle().utf8_string(), "Importera från Larnex Ormaro");
            // Selecting from code sends no event in wxWidgets, so the listbox event is sent by
            // hand for the dialog to learn of the choice.
            file->GetList()->SetSelection(0);
            wxCommandEvent selected(wxEVT_LISTBOX, CBaseFileOpenDlg::kIdList);
            selected.SetEventObject(file->GetList());
            selected.SetInt(0);
            file->GetList()->ProcessWindowEvent(selected);
            wxWindow* import = file->FindWindow(CBaseFileOpenDlg::kIdImport);
            EXPECT_TRUE(import->IsEnabled()) << "a chosen file can be imported";
            // Preset to cancel, so the command goes on only if the import button's handler sets
            // another code.
            dialog.SetReturnCode(wxID_CANCEL);
            wxCommandEvent press(wxEVT_BUTTON, CBaseFileOpenDlg::kIdImport);
            press.SetEventObject(import);
            import->ProcessWindowEvent(press);
            EXPECT_FALSE(dialog.IsShown()) << "\"&Importera\" ends the dialog";
            return dialog.GetReturnCode();
        }
        // An unexpected dialog is cancelled instead of blocking the run; it has still been
        // counted.
        dialog.Hide();
        return static_cast<int>(wxID_CANCEL);
    });
    RunCommand();
    // Source choice, file dialog and appendix choice, once each.
    EXPECT_EQ(shown, 3);
    // Stops here when no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(presenter.boxes.empty());
    EXPECT_EQ(presenter.boxes.back().text, "Import från Larnex Ormaro klar");
    // The leading spaces are the entry levels: main appendices have one, the appendices below them
    // two, and the last line three because it lies under the specification above it.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Byggnader och mark",
                                                 "  Avskrivningar enligt plan",
                                                 "  Skattem avskr täckdiken skogsv e 1982", " Inventarier",
                                                 "  Årets inköp", "  Avskrivningar enligt plan",
                                                 "  Årets utrangering och försäljning", " Ackumulerade överavskrivningar",
                                                 "  Över-/Underavskrivningar specifikation",
                                                 "   Skattemässiga avskrivningar maskiner & inventarier"}));
}
