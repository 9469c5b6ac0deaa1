#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/frame/work_registry.h"
#include "app/sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/view/ar_def_alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/editor/view/editor_work.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
// Writes the test company of test mode into `dataFolder`; its closing
// folder, empty when the tool failed.
std::string WriteTestCompany(const std::string& dataFolder)
{
    const std::string command = std::string("'") + TAMRELL_MAKE_TEST_COMPANY + "' '" + dataFolder + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::string();
    if (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}
} // namespace

// The report page opens on the test company's closing as the program opens
// it: through the editor's registered page, on the report the closing was
// written with, without a create question.
TEST(TestCompanyReport, PageShowsTheReportOfTheTestCompany)
{
    CTmpDirectory tmp;
    const std::string closingFolder = WriteTestCompany(tmp.Create());
    ASSERT_FALSE(closingFolder.empty()) << "make_test_company failed";

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CClosingSections sections(closing, TAMRELL_TEMPLATE_FOLDER);
    closing.Environment().standAlone = false;
    CClosingOpenRequest request;
    request.closingFolder = closingFolder;
    request.companyFolder = GetParentFolder(closingFolder.substr(0, closingFolder.size() - 1));
    request.interactive = false;
    ASSERT_EQ(OpenClosingFolder(closing, request), kReadOk);

    RegisterEditorWork();
    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(CArDlg::kPageId);
    ASSERT_NE(factory, nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1100, 760));
    CBaseDialog2* page = (*factory)(SWorkContext{&closing, frame});
    auto* dialog = dynamic_cast<CArDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(presenter.boxes.empty()) << "asked: " << (presenter.boxes.empty() ? "" : presenter.boxes[0].text);
    ASSERT_TRUE(dialog->Create(frame));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(dialog, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    windowtest::ProcessEvents();

    // The four documents of the shipped K2 template, in its order.
    const char* expected[] = {"Förvaltningsberättelse", "Resultaträkning", "Balansräkning", "Underskrifter"};
    ASSERT_EQ(dialog->GetLines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(dialog->GetLines()[i].heading->GetName(), expected[i]) << i;
    EXPECT_EQ(dialog->GetTree()->GetCount(), std::size(expected));
    dialog->SetReviewMode(false);
    ASSERT_TRUE(dialog->SelectLine(0));
    windowtest::ProcessEvents();
    EXPECT_NE(dialog->GetBodyBox()->GetValue().utf8_string().find("får härmed avge årsredovisning"),
              std::string::npos);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_dlg_test_company").empty());

    // "Ändra dokument" opens the document dialog with its column grid, one
    // row per column of the document's table; on paper the rows may be
    // inserted and deleted.
    ASSERT_TRUE(dialog->SelectLine(0));
    windowtest::ProcessEvents();
    int opened = 0;
    CArDlg::CDocumentDialogs dialogs;
    dialogs.modify = [&](CModifyDocModel& model) {
        ++opened;
        auto* documentPage = new CModifyDocDlg(model, false);
        EXPECT_TRUE(documentPage->Create(frame));
        frame->GetSizer()->Replace(dialog, documentPage);
        dialog->Hide();
        frame->Layout();
        windowtest::ProcessEvents();
        CArDefAltGrid* grid = documentPage->GetColumnGrid();
        EXPECT_EQ(grid->GetNumberCols(), 4);
        EXPECT_EQ(grid->GetNumberRows(), static_cast<int>(model.GetCtrl().GetDocParts().columns.size()));
        for (const CDefAltMenuItem& item : grid->GetDefModel().MenuItems(false))
            EXPECT_TRUE(item.enabled) << item.text;
        // A table of four new columns: text columns sharing the width.
        documentPage->SetColumnCount(4);
        EXPECT_TRUE(documentPage->GetCheck(CModifyDocDlg::kIdTable)->GetValue());
        EXPECT_EQ(grid->GetNumberRows(), 4);
        for (int r = 0; r < grid->GetNumberRows(); ++r)
        {
            EXPECT_EQ(grid->GetCellValue(r, 2).utf8_string(), "Text") << r;
            EXPECT_EQ(grid->GetCellValue(r, 3).utf8_string(), "25") << r;
        }
        EXPECT_FALSE(windowtest::SaveScreenshot(frame, "modify_doc_test_company").empty());
        frame->GetSizer()->Replace(documentPage, dialog);
        documentPage->Destroy();
        dialog->Show();
        frame->Layout();
        return false;
    };
    dialog->SetDocumentDialogs(dialogs);
    dialog->RunCommand(CArDlg::kCmdModifyDocument);
    EXPECT_EQ(opened, 1);

    frame->Destroy();
    windowtest::ProcessEvents();
}
