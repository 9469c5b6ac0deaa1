// Settings of the program's settings file and its settings dialog reach
// what the running program does: its printouts and its questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "closing/bokf_data.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/modal_container_dlg.h"
#include "print/print_data.h"
#include "print/print_handler.h"
#include "print/view/gtk_printer.h"
#include "print/view/pdf_save_ui.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

namespace
{
// The documents the printer got, by their page counts.
std::vector<int> g_documents;

bool CountingSubmitter(const wxPrintData&, const std::string&, const std::vector<cairo_surface_t*>& pages, double,
                       double, std::string&)
{
    g_documents.push_back(static_cast<int>(pages.size()));
    return true;
}

class CThreePages : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        for (int page = 1; page <= 3; ++page)
        {
            if (page > 1)
                RequestPageBreak();
            PrintAt(0, "Sidan " + std::to_string(page), 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class SettingsRoadTest : public CTestCompanySession
{
protected:
    SettingsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
    void TearDown() override
    {
        CGtkPrinterContext::SetSubmitter(nullptr);
        SetPrinterSystem(nullptr);
        CTestCompanySession::TearDown();
    }
};
} // namespace

// "ONEPAGEPERDOC" in the settings file, read at every print: 0 sends the
// three pages as one document, 1 each page as a document of its own.
TEST_F(SettingsRoadTest, OnePagePerDocumentSendsEveryPageAsADocumentOfItsOwn)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The program's printers, as its start installs them.
    InstallPrintWindows(frame);
    CGtkPrinterContext::SetSubmitter(&CountingSubmitter);

    const struct
    {
        const char* stored; // null: no such line
        std::vector<int> documents;
    } cases[] = {{nullptr, {3}}, {"1", {1, 1, 1}}, {"0", {3}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
        {
            ASSERT_TRUE(IniWriteString(kAppIniSection, "ONEPAGEPERDOC", c.stored, kAppIniFile));
        }
        CThreePages pages;
        CPrintHandler job;
        job.SetAskForPrinter(false);
        job.AddPrintData(&pages, 0);
        ASSERT_TRUE(job.PreparePrinterPages(0, 0));
        g_documents.clear();
        job.Print(nullptr);
        EXPECT_EQ(g_documents, c.documents);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
