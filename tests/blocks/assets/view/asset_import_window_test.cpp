// The windows of the fixed-asset register import: the choice of source,
// the company list and the choice of appendices (with a screenshot of it).
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/app.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "blocks/blk_closing_info.h"
#include "blocks/view/asset_import_dialogs.h"
#include "print/print_handler.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/ctrl/list.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
class CListHost : public IAssetImportHost
{
public:
    CAssetImportDates Dates() const override
    {
        CAssetImportDates dates;
        dates.fiscalStart = CPDate(2024, 1, 1);
        dates.fiscalEnd = CPDate(2024, 12, 31);
        dates.closingDate = CPDate(2024, 12, 31);
        return dates;
    }
    bool AccountExists(int) const override { return true; }
    // The name ends up in the text of the choice row, so the expected row with "Konto 1220
    // 'Inventarier'" depends on this answer. Other account numbers all get "Byggnader".
    std::string AccountName(int account) const override { return account == 1220 ? "Inventarier" : "Byggnader"; }
    std::vector<std::pair<int, int>> ImportedAppendices() override { return {}; }
    bool HasMainAppendix(int) override { return true; }
    bool CanFill(int typeIndex) const override { return typeIndex != 30 && typeIndex != 31; }
    // Both Create methods return null, so a test that goes on to carry out the import needs a host
    // with real targets.
    IAssetImportTarget* CreateBelowAccount(int, int, const std::string&, const std::string&) override { return nullptr; }
    IAssetImportTarget* CreateTaxRuleAppendix(const std::string&) override { return nullptr; }
    void NotifyParent(IAssetImportTarget&) override {}
    void SetModified(IAssetImportTarget&) override {}
    void SetImportFlag(IAssetImportTarget&, bool) override {}
    void RemoveAppendix(int, int) override {}
    void Renumber() override {}
};

std::string Fixture()
{
    // A file that cannot be opened gives an empty string here, not an error. The callers therefore
    // assert the result of Open on the text.
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/blocks/assets/import/register_export.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The order of the two members matters: scoped holds the address of presenter, so presenter must
// be constructed first and destroyed last.
class AssetImportWindows : public ::testing::Test
{
protected:
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
};

TEST_F(AssetImportWindows, TheSourceChoiceOffersTheRegisterOnlyWhenItIsThere)
{
    for (bool available : {false, true})
    {
        // The maker returns the owning container and hands out the page inside it through the
        // reference argument. The raw pointer is good only as long as the container lives.
        CImportAnlComVilkenDlg* dialog = nullptr;
        const std::unique_ptr<CModalContainerDlg> container =
            CImportAnlComVilkenDlg::MakeInContainer(nullptr, available, dialog);
        ASSERT_NE(dialog, nullptr);
        dialog->InitDialog();
        EXPECT_EQ(container->GetTitle().utf8_string(), "Larnex Tamrell");
        // The register button follows the flag given to the maker, while the file button exists in
        // both rounds.
        EXPECT_EQ(dialog->RegisterButton()->IsEnabled(), available);
        ASSERT_NE(dialog->FindWindow(CImportAnlComVilkenDlg::kIdFile), nullptr);
    }
    // This system has no register: the program's own link says so.
    SetAssetImportDialogRunner([](wxDialog& dialog) {
        // The runner receives the outer container, not the page, so the page has to be fetched and
        // cast. A failed cast leaves source null, and the short-circuit turns that into a failed
        // expectation instead of a crash.
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        auto* source = container ? dynamic_cast<CImportAnlComVilkenDlg*>(container->GetPage()) : nullptr;
        EXPECT_TRUE(source && !source->RegisterButton()->IsEnabled());
        return static_cast<int>(wxID_OK);
    });
    // The runner replaces the modal loop, and its return value is taken as the answer of the
    // dialog: wxID_OK means the file, kIdRegister the register and wxID_CANCEL no import.
    EXPECT_EQ(AskImportSource(nullptr), kImportFromFile);
    SetAssetImportDialogRunner([](wxDialog&) { return static_cast<int>(CImportAnlComVilkenDlg::kIdRegister); });
    EXPECT_EQ(AskImportSource(nullptr), kImportFromRegister);
    SetAssetImportDialogRunner([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    EXPECT_EQ(AskImportSource(nullptr), kImportCancelled);
    // The runner is set through a free function and would otherwise stay in force for the tests
    // that run after this one.
    SetAssetImportDialogRunner(nullptr);
}

// The company list is the library's list with the columns "Orgnr" and
// "Namn"; the first company is selected, OK takes the selected line's id,
// Escape and a list without companies choose none.
TEST_F(AssetImportWindows, TheCompanyListChoosesTheSelectedCompany)
{
    // The ids 7 and 8 differ from the list positions 0 and 1, so an expected 8 further down cannot
    // be met by returning the position. The two numbers also differ in form, with and without the
    // hyphen.
    const std::vector<CForetagsInfo> companies = {{"556000-0001", "Provbolaget AB", "/a", 7},
                                                  {"5560000001", "Provbolaget AB (gammal)", "/b", 8}};
    CImportAnlComDlg* dialog = nullptr;
    std::unique_ptr<CModalContainerDlg> container = CImportAnlComDlg::MakeInContainer(nullptr, companies, dialog);
    ASSERT_NE(dialog, nullptr);
    dialog->InitDialog();
    EXPECT_EQ(container->GetTitle().utf8_string(), "Välj företag i Larnex Ormaro");
    CPList* list = dialog->List();
    ASSERT_EQ(list->GetCount(), 2);
    // Rows and columns count from 0: this is the name of the second company. The id travels along
    // as the item data, in text form.
    EXPECT_EQ(list->GetItemColumnText(1, 1), "Provbolaget AB (gammal)");
    EXPECT_EQ(list->GetItemDataString(1), "8");
    ASSERT_NE(list->GetHeaderWnd(), nullptr);
    EXPECT_EQ(list->GetHeaderWnd()->GetColumnCount(), 2);
    // The header may reach at most two pixels into the top of the list.
    EXPECT_LE(list->GetHeaderWnd()->GetRect().GetBottom(), list->GetRect().GetTop() + 2) << "the header sits above";
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_TRUE(dialog->OkButton()->IsEnabled());
    list->SetCurSel(1);
    // ShowModal blocks, so the click has to be queued beforehand; it runs once the modal loop
    // handles pending events. Capturing by reference works because the locals stay in scope until
    // ShowModal returns.
    wxTheApp->CallAfter([&] {
        // Gives the window time to paint, or the screenshot could catch it unfinished.
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_FALSE(windowtest::SaveScreenshot(container.get(), "asset_import_companies_222").empty());
        wxCommandEvent click(wxEVT_BUTTON, CImportAnlComDlg::kIdOk);
        click.SetEventObject(dialog->OkButton());
        dialog->OkButton()->GetEventHandler()->ProcessEvent(click);
    });
    EXPECT_EQ(container->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->GetChosenId(), 8);

    const std::vector<CForetagsInfo> none;
    // The new window is built before the assignment destroys the old one, and dialog is redirected
    // to the new page in the same call. Pointers into the first window, such as list, must not be
    // used after this.
    container = CImportAnlComDlg::MakeInContainer(nullptr, none, dialog);
    ASSERT_NE(dialog, nullptr);
    dialog->InitDialog();
    EXPECT_FALSE(dialog->OkButton()->IsEnabled());
    // The button is disabled, so the handler is called directly to show that OK without a
    // selection still leaves the id at -1.
    dialog->OnOK();
    EXPECT_EQ(dialog->GetChosenId(), -1);
    wxTheApp->CallAfter([&] {
        windowtest::ProcessEvents();
        // Escape is sent as a char hook event to the container, the level at which a dialog sees
        // keys before its controls do.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(container.get());
        container->GetEventHandler()->ProcessEvent(escape);
    });
    EXPECT_EQ(container->ShowModal(), wxID_CANCEL);
}

TEST_F(AssetImportWindows, TheAppendixChoiceKeepsTheTotalApartAndIsShown)
{
    CListHost host;
    CImportAnl run(host, nullptr);
    // Set before Open, which is then given the XML text itself and not a path.
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    run.Rule(CImportTaxRule::kTotal).selected = false;
    // The dialog works on this vector by reference and writes ticks back into it. It is declared
    // before the container so that it outlives the dialog.
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    CImportAnlDlg* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container = CImportAnlDlg::MakeInContainer(nullptr, run, rows, dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(container->GetTitle().utf8_string(), "Import från Larnex Ormaro");
    wxCheckListBox* list = dialog->List();
    ASSERT_EQ(list->GetCount(), 7u);
    EXPECT_EQ(list->GetString(1).utf8_string(), "'Avskrivningar enligt plan' Konto 1220 'Inventarier'");
    EXPECT_FALSE(list->IsChecked(0));
    EXPECT_TRUE(list->IsChecked(5));
    // Check changes the box without sending an event, so OnTicked is called by hand to do what a
    // click by the user would set off.
    list->Check(6, true);
    dialog->OnTicked(6);
    // Rows 5 and 6 exclude each other: row 5 started ticked, and ticking 6 clears it both in the
    // list and in the caller's rows.
    EXPECT_FALSE(list->IsChecked(5));
    EXPECT_TRUE(rows[6].ticked);
    EXPECT_FALSE(rows[5].ticked);
    container->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(container.get(), "asset_import_choice_189").empty());
    container->Hide();
    windowtest::ProcessEvents();
}
// The printout of the choice: the company, then every appendix the dialog
// lists with whether it is ticked as the ticks stand when printed.
TEST_F(AssetImportWindows, TheAppendixChoicePrintsEveryRowWithItsTick)
{
    // Skipped before anything is set up, since all the checks on the printout read its text
    // through pdftotext.
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    struct CCompany : IBlkClosingInfo
    {
        std::string GetCompanyName() const override { return "Testbolaget AB"; }
        CPDate GetClosingDate() const override { return {2024, 12, 31}; }
        CPDate GetPreviousClosingDate() const override { return {2023, 12, 31}; }
        std::string GetUserName() const override { return "Anna"; }
    } company;
    // This object supplies the company name that the printout must contain.
    SetBlkClosingInfo(&company);
    CListHost host;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    CImportAnlDlg* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container = CImportAnlDlg::MakeInContainer(nullptr, run, rows, dialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->FindWindow(CImportAnlDlg::kIdPrint), nullptr);
    // Untick the first schedule after the dialog opened: the printout
    // follows the list, not the rows it was given.
    wxCheckListBox* list = dialog->List();
    // OnTicked is deliberately not called, so the rows vector is not told of these two changes.
    list->Check(1, false);
    list->Check(2, true);
    std::unique_ptr<CPrintHandler> job = dialog->MakePrintJob();
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const std::filesystem::path folder(TAMRELL_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    std::string path = (folder / "asset_import_choice_189.pdf").string();
    // The path is passed by address, which is why it is not const.
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "asset_import_choice_189.pdf"));
    // Every run of blanks and line breaks as one blank: a long line wraps.
    const std::string text = std::regex_replace(testsupport::PdfText(path), std::regex("\\s+"), " ");
    EXPECT_NE(text.find("Import från Larnex Ormaro"), std::string::npos) << text;
    EXPECT_NE(text.find("Testbolaget AB"), std::string::npos) << text;
    EXPECT_NE(text.find("Skapas Bilaga"), std::string::npos) << text;
    // After the blanks are collapsed, the tick column and the row text are one blank apart, so
    // "Nej " directly before the text of row 1 proves that the two stand on the same row.
    EXPECT_NE(text.find("Nej " + list->GetString(1).utf8_string()), std::string::npos) << text;
    EXPECT_NE(text.find("Ja " + list->GetString(2).utf8_string()), std::string::npos) << text;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        EXPECT_NE(text.find(list->GetString(i).utf8_string()), std::string::npos) << i << "\n" << text;
    // The caption of the print button must not reach the paper.
    EXPECT_EQ(text.find("Skriv ut"), std::string::npos) << "a screen control";
    SetBlkClosingInfo(nullptr);
}

// A choice too long for one page heads every page it goes on to with
// "Skapas" and "Bilaga".
TEST_F(AssetImportWindows, ALongAppendixChoiceIsHeadedOnEveryPage)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CListHost host;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    // The extra rows exist only in the vector given to the dialog, not in the import run. Their
    // common word "grupp " later tells which pages hold rows of the list.
    for (int i = 0; i < 120; ++i)
        rows.push_back({"Avskrivningsplan inventarier grupp " + std::to_string(i), i % 2 == 0});
    CImportAnlDlg* dialog = nullptr;
    const std::unique_ptr<CModalContainerDlg> container = CImportAnlDlg::MakeInContainer(nullptr, run, rows, dialog);
    ASSERT_NE(dialog, nullptr);
    std::unique_ptr<CPrintHandler> job = dialog->MakePrintJob();
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const std::filesystem::path folder(TAMRELL_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    std::string path = (folder / "asset_import_choice_long.pdf").string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "asset_import_choice_long.pdf"));
    // pdftotext ends each page with a form feed, so reading up to that character yields one page
    // at a time.
    std::istringstream text(testsupport::PdfText(path));
    int pages = 0;
    for (std::string page; std::getline(text, page, '\f');)
    {
        if (page.find("grupp ") == std::string::npos)
            continue;
        ++pages;
        EXPECT_TRUE(testsupport::HasLineWith(page, {"Skapas", "Bilaga"})) << "page " << pages << "\n" << page;
        // If "Skapas" is missing, find returns npos, the largest value, and the comparison fails
        // as it should.
        EXPECT_LT(page.find("Skapas"), page.find("grupp ")) << page;
    }
    // With a single page the loop would pass without having tested a continuation page.
    EXPECT_GE(pages, 2);
}
} // namespace
