// The windows of the fixed-asset register import: the choice of source,
// the company list and the choice of appendices (with a screenshot of it).
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/listctrl.h>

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
    std::string AccountName(int account) const override { return account == 1220 ? "Inventarier" : "Byggnader"; }
    std::vector<std::pair<int, int>> ImportedAppendices() override { return {}; }
    bool HasMainAppendix(int) override { return true; }
    bool CanFill(int typeIndex) const override { return typeIndex != 30 && typeIndex != 31; }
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
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/blocks/assets/import/register_export.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        CImportAnlComVilkenDlg dialog(nullptr, available);
        EXPECT_EQ(dialog.GetTitle().utf8_string(), "Larnex Tamrell");
        EXPECT_EQ(dialog.RegisterButton()->IsEnabled(), available);
        ASSERT_NE(dialog.FindWindow(CImportAnlComVilkenDlg::kIdFile), nullptr);
    }
    // This system has no register: the program's own link says so.
    SetAssetImportDialogRunner([](wxDialog& dialog) {
        auto* source = dynamic_cast<CImportAnlComVilkenDlg*>(&dialog);
        EXPECT_TRUE(source && !source->RegisterButton()->IsEnabled());
        return static_cast<int>(wxID_OK);
    });
    EXPECT_EQ(AskImportSource(nullptr), kImportFromFile);
    SetAssetImportDialogRunner([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    EXPECT_EQ(AskImportSource(nullptr), kImportCancelled);
    SetAssetImportDialogRunner(nullptr);
}

TEST_F(AssetImportWindows, TheCompanyListChoosesTheSelectedCompany)
{
    const std::vector<CForetagsInfo> companies = {{"556000-0001", "Provbolaget AB", "/a", 7},
                                                  {"5560000001", "Provbolaget AB (gammal)", "/b", 8}};
    CImportAnlComDlg dialog(nullptr, companies);
    EXPECT_EQ(dialog.List()->GetItemCount(), 2);
    EXPECT_EQ(dialog.List()->GetItemText(1, 1).utf8_string(), "Provbolaget AB (gammal)");
    EXPECT_TRUE(dialog.OkButton()->IsEnabled());
    dialog.List()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog.Choose();
    EXPECT_EQ(dialog.GetChosenId(), 8);

    const std::vector<CForetagsInfo> none;
    CImportAnlComDlg empty(nullptr, none);
    EXPECT_FALSE(empty.OkButton()->IsEnabled());
    empty.Choose();
    EXPECT_EQ(empty.GetChosenId(), -1);
}

TEST_F(AssetImportWindows, TheAppendixChoiceKeepsTheTotalApartAndIsShown)
{
    CListHost host;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    run.Rule(CImportTaxRule::kTotal).selected = false;
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    auto* dialog = new CImportAnlDlg(nullptr, run, rows);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "Import från Larnex Ormaro");
    wxCheckListBox* list = dialog->List();
    ASSERT_EQ(list->GetCount(), 7u);
    EXPECT_EQ(list->GetString(1).utf8_string(), "'Avskrivningar enligt plan' Konto 1220 'Inventarier'");
    EXPECT_FALSE(list->IsChecked(0));
    EXPECT_TRUE(list->IsChecked(5));
    list->Check(6, true);
    dialog->OnTicked(6);
    EXPECT_FALSE(list->IsChecked(5));
    EXPECT_TRUE(rows[6].ticked);
    EXPECT_FALSE(rows[5].ticked);
    dialog->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(windowtest::SaveScreenshot(dialog, "asset_import_choice_189").empty());
    dialog->Destroy();
    windowtest::ProcessEvents();
}
// The printout of the choice: the company, then every appendix the dialog
// lists with whether it is ticked as the ticks stand when printed.
TEST_F(AssetImportWindows, TheAppendixChoicePrintsEveryRowWithItsTick)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    struct CCompany : IBlkClosingInfo
    {
        std::string GetCompanyName() const override { return "Testbolaget AB"; }
        CPDate GetClosingDate() const override { return {2024, 12, 31}; }
        CPDate GetPreviousClosingDate() const override { return {2023, 12, 31}; }
        std::string GetUserName() const override { return "Anna"; }
    } company;
    SetBlkClosingInfo(&company);
    CListHost host;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    auto* dialog = new CImportAnlDlg(nullptr, run, rows);
    ASSERT_NE(dialog->FindWindow(CImportAnlDlg::kIdPrint), nullptr);
    // Untick the first schedule after the dialog opened: the printout
    // follows the list, not the rows it was given.
    wxCheckListBox* list = dialog->List();
    list->Check(1, false);
    list->Check(2, true);
    std::unique_ptr<CPrintHandler> job = dialog->MakePrintJob();
    ASSERT_TRUE(job->PreparePrinterPages(0, 0));
    const std::filesystem::path folder(TAMRELL_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    std::string path = (folder / "asset_import_choice_189.pdf").string();
    ASSERT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "asset_import_choice_189.pdf"));
    // Every run of blanks and line breaks as one blank: a long line wraps.
    const std::string text = std::regex_replace(testsupport::PdfText(path), std::regex("\\s+"), " ");
    EXPECT_NE(text.find("Import från Larnex Ormaro"), std::string::npos) << text;
    EXPECT_NE(text.find("Testbolaget AB"), std::string::npos) << text;
    EXPECT_NE(text.find("Skapas Bilaga"), std::string::npos) << text;
    EXPECT_NE(text.find("Nej " + list->GetString(1).utf8_string()), std::string::npos) << text;
    EXPECT_NE(text.find("Ja " + list->GetString(2).utf8_string()), std::string::npos) << text;
    for (unsigned i = 0; i < list->GetCount(); ++i)
        EXPECT_NE(text.find(list->GetString(i).utf8_string()), std::string::npos) << i << "\n" << text;
    EXPECT_EQ(text.find("Skriv ut"), std::string::npos) << "a screen control";
    dialog->Destroy();
    windowtest::ProcessEvents();
    SetBlkClosingInfo(nullptr);
}
} // namespace
