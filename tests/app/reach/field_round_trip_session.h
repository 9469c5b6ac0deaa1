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
    // `withReport` false: the closing has no annual report yet (the walk makes it).
    explicit CFieldRoundTripSession(CTestCompanyFolder::EResult result = CTestCompanyFolder::EResult::Booked,
                                    bool withReport = true)
        : CTestCompanySession(result, withReport)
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
    // folder it now has (it takes the closing's name, which the walk changes),
    // or the closing of `closingFolder` when one is named (a closing the
    // walk made beside the company's own).
    CMainFrame* StartAgain(CProgramStartup& startup, const std::string& closingFolder = std::string())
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
            {"-sim", m_company.DataFolder(),
             closingFolder.empty() ? roundtrip::ClosingFolderIn(m_company.DataFolder()) : closingFolder, "-k"},
            *m_settings);
        windowtest::ProcessEvents();
        return frame;
    }

    // Saves the closing, closes the program and starts it again with
    // `next`; nullptr when the save or the start failed. A question the new
    // start asks is a failure: nothing was left to ask about.
    CMainFrame* SaveAndStartAgain(CMainFrame& frame, CProgramStartup& next,
                                  const std::string& closingFolder = std::string())
    {
        if (!frame.SaveOpenClosing())
        {
            ADD_FAILURE() << "the closing was not saved";
            return nullptr;
        }
        EXPECT_TRUE(frame.Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
        const size_t restartBoxes = m_presenter.boxes.size();
        CMainFrame* again = StartAgain(next, closingFolder);
        for (size_t at = restartBoxes; at < m_presenter.boxes.size(); ++at)
            ADD_FAILURE() << "the restart asked: " << m_presenter.boxes[at].text;
        return again;
    }
};
