// What leaves the running program for the test company's annual report:
// the copy for signing (the user chooses its documents unless the closing
// is filed digitally, a cancelled choice prints nothing, the PDF holds what
// was chosen) and the submission's statement rows with their notes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/digital_submission_service.h"
#include "online/pdf/signing_pdf.h"
#include "report/ctrl/report_closing_link.h"
#include "report/editor/rep_not_man.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/templates_work.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"

namespace fs = std::filesystem;

namespace
{
std::vector<std::string> s_offered;
int s_asked = 0;

bool CancelChoice(const std::vector<std::string>& names, std::vector<bool>&)
{
    s_offered = names;
    ++s_asked;
    return false;
}

bool ChooseIncomeStatement(const std::vector<std::string>& names, std::vector<bool>& chosen)
{
    for (size_t i = 0; i < names.size(); ++i)
        chosen[i] = names[i] == "Resultaträkning";
    return true;
}

// The first account row, sub-lists included.
// The first line item of a statement with an amount this year: a heading
// row with an element name (the account rows under it name none). A note on
// rows without amounts is left out of the report.
CBrRrMallNodeInfo* FirstLineItem(CBrRrTreeNodePtrList& list)
{
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        if (row->m_kind == kNodeFolder && !row->m_elementName.empty() &&
            row->m_elementName.find("Abstract") == std::string::npos && row->m_current.IsValue() &&
            row->m_current.GetRaw() != 0)
            return row;
        if (row->m_subList)
            if (CBrRrMallNodeInfo* found = FirstLineItem(*row->m_subList))
                return found;
    }
    return nullptr;
}

TEST(SigningCopyWindow, ChosenDocumentsAndTheNotesOfStatementRows)
{
    CTestCompanyFolder company(CTestCompanyFolder::ELayout::TestMode, true);
    ASSERT_TRUE(company.Written());
    const fs::path savedFolder = fs::current_path();
    CAppFolderRoots roots;
    roots.commonData = (company.Root() / "data").string() + "/";
    roots.userSettings = (company.Root() / "config").string() + "/";
    roots.documents = (company.Root() / "dok").string() + "/";
    CAppSettings settings(roots, (company.Root() / "s.ini").string(), "TRVX Tamrell");
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    CWorkRegistry::Get().Clear();

    CProgramStartup startup(false);
    SProgramWiring wiring;
    wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
    wiring.afterWorkAreas = [&settings] {
        std::string failed;
        const std::string folder = settings.GetTemplateFilePath(std::string());
        EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
        InstallTemplateClosingHooks(folder);
    };
    WireProgramStart(startup, settings, std::move(wiring));
    CMainFrame* frame = startup.Run({"-sim", company.DataFolder(), company.ClosingFolder(), "-k"}, settings);
    windowtest::ProcessEvents();
    ASSERT_NE(frame, nullptr);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.HasReportData());
    const std::string pdfFolder = closing.Environment().closingFolder + "bin/PdfLager/";

    // Not filed digitally: asked, for either document; cancelled prints nothing.
    for (ESigningDocument document : {ESigningDocument::AnnualReport, ESigningDocument::MeetingMinutes})
    {
        s_asked = 0;
        const SSigningPdf pdf = CreateSigningPdf(document, pdfFolder, false, CancelChoice);
        EXPECT_TRUE(pdf.cancelled);
        EXPECT_TRUE(pdf.bytes.empty());
        EXPECT_EQ(s_asked, 1);
    }
    ASSERT_NE(std::find(s_offered.begin(), s_offered.end(), "Resultaträkning"), s_offered.end());
    // Filed digitally: the digital filing's documents without a question.
    s_asked = 0;
    EXPECT_FALSE(CreateSigningPdf(ESigningDocument::AnnualReport, pdfFolder, true, CancelChoice).cancelled);
    EXPECT_EQ(s_asked, 0);

    // Only the income statement chosen: the copy holds it and not the balance sheet.
    const SSigningPdf pdf = CreateSigningPdf(ESigningDocument::AnnualReport, pdfFolder, false, ChooseIncomeStatement);
    ASSERT_FALSE(pdf.cancelled);
    ASSERT_FALSE(pdf.bytes.empty());
    EXPECT_EQ(pdf.bytes.rfind("%PDF", 0), 0u);
    if (testsupport::HasPdfToText())
    {
        const fs::path file = company.Root() / "signing_copy.pdf";
        std::ofstream(file, std::ios::binary) << pdf.bytes;
        const std::string text = testsupport::PdfPlainText(file.string());
        EXPECT_NE(text.find("Resultaträkning"), std::string::npos) << text;
        EXPECT_EQ(text.find("Balansräkning"), std::string::npos) << text;
    }
    // Nothing is left in the folder of the temporary copies.
    for (const auto& entry : fs::directory_iterator(pdfFolder))
        ADD_FAILURE() << entry.path();

    // The statement rows of the submission know the notes that refer to them:
    // a note made to refer to one balance-sheet row is listed for it alone.
    CRepNotMan notes;
    auto* link = dynamic_cast<CReportClosingLink*>(closing.Hooks().report);
    ASSERT_NE(link, nullptr);
    notes.SetDocument(link->Ctrl().GetDataDoc());
    notes.Renumber();
    BrRr().balanceSheet.CalculateRowAmounts(6);
    CBrRrMallNodeInfo* target = FirstLineItem(BrRr().balanceSheet);
    if (target && !notes.GetNoteHeadings().empty())
    {
        CReportRub* note = notes.GetNoteHeadings().front();
        // The notes each row lists before and after the reference is made.
        const auto listedNotes = [] {
            SSubmissionFacts facts;
            FillStatementRowFacts(facts);
            std::map<std::string, std::vector<std::string>> listed;
            for (const SStatementRowFacts& row : facts.balanceSheetRows)
                if (!row.notes.empty())
                    listed[row.elementName] = row.notes;
            return listed;
        };
        std::map<std::string, std::vector<std::string>> expected = listedNotes();
        ASSERT_TRUE(note->GetNoteDefinition().AddReference(target->m_id));
        expected[target->m_elementName].push_back(note->GetDocId());
        std::map<std::string, std::vector<std::string>> listed = listedNotes();
        // The note manager lists a row's notes in note order.
        for (auto* rows : {&expected, &listed})
            for (auto& [name, names] : *rows)
                std::sort(names.begin(), names.end());
        EXPECT_EQ(listed, expected) << target->m_elementName;
        note->GetNoteDefinition().RemoveReference(target->m_id);
    }
    else
        ADD_FAILURE() << "the test company has no note or no balance-sheet row";

    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}
} // namespace
