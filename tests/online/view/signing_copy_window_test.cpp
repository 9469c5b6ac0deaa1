// The copy of the annual report that goes for signing, printed from the
// running program's report of the test company: the user chooses its
// documents unless the closing is filed digitally, a cancelled choice
// prints nothing, and the PDF holds what was chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/pdf/signing_pdf.h"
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

TEST(SigningCopyWindow, TheChosenDocumentsArePrinted)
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

    closing.SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CWorkRegistry::Get().Clear();
    CProgramStartup::CloseOpenClosing();
    fs::current_path(savedFolder);
}
} // namespace
