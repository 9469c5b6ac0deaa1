#pragma once

// The running program on the test company for the field round trip, and its
// start again after it was saved and closed.
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/frame/app_key_filter.h"

class CFieldRoundTripSession : public CTestCompanySession
{
protected:
    explicit CFieldRoundTripSession(CTestCompanyFolder::EResult result = CTestCompanyFolder::EResult::Booked)
        : CTestCompanySession(result)
    {
    }

    // The program's key filter (F2, the shortcuts), as the program installs it.
    struct SKeyFilter
    {
        SKeyFilter() { InstallAppKeyFilter(); }
        ~SKeyFilter() { RemoveAppKeyFilter(); }
        SKeyFilter(const SKeyFilter&) = delete;
        SKeyFilter& operator=(const SKeyFilter&) = delete;
    };

    // Starts the program again as the user starts it the next time: the
    // settings read anew from their file and the closing opened from the
    // folder it now has (it takes the closing's name, which the walk changes).
    CMainFrame* StartAgain(CProgramStartup& startup)
    {
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = [this] {
            std::string failed;
            const std::string folder = m_settings->GetTemplateFilePath(std::string());
            EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
            InstallTemplateClosingHooks(folder);
        };
        WireProgramStart(startup, *m_settings, std::move(wiring));
        CMainFrame* frame = startup.Run(
            {"-sim", m_company.DataFolder(), roundtrip::ClosingFolderIn(m_company.DataFolder()), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return frame;
    }
};
