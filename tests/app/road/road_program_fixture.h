#pragma once

// The program as the user starts it, in test mode on the test company's
// closing, with a presenter that records every message box: the fixture of
// the road tests that drive single pages and dialogs of the running program.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/work_registry.h"

class CRoadProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = std::filesystem::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        std::filesystem::current_path(m_savedFolder);
    }
    // Starts the program; `afterAreas` runs once the work areas registered.
    CMainFrame* Start(std::function<void()> afterAreas = {})
    {
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = std::move(afterAreas);
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return m_frame;
    }
    // The program's templates, as an install puts them beside its data.
    void InstallShippedTemplates() const
    {
        namespace fs = std::filesystem;
        const fs::path templates = fs::path(m_settings->GetTemplateFilePath("x")).parent_path();
        fs::create_directories(templates);
        for (const fs::directory_entry& file : fs::directory_iterator(TAMRELL_SHIPPED_TEMPLATE_DIR))
            fs::copy_file(file.path(), templates / file.path().filename(), fs::copy_options::overwrite_existing);
    }
    // The annual report's page, reached by its line in the navigation tree;
    // a report not made yet is made from its template ("&Ja").
    CBaseDialog2* OpenReportPage(int reportPageId)
    {
        m_presenter.answers = {1};
        if (!windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), reportPageId))
            return nullptr;
        return ShownPage();
    }
    CBaseDialog2* ShownPage() const
    {
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        return view ? view->GetDialog() : nullptr;
    }

    CTestCompanyFolder m_company;
    std::filesystem::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
