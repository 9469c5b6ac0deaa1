#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/modalhook.h>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/settings/app_settings.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/templates_work.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "util/file/file_dialog.h"

// The running program in test mode on the test company with its annual
// report and the shipped report templates installed: settings of its own
// in the company's temporary folder, message boxes scripted, file choices
// answered with a set path.

// The text with its no-break spaces made plain spaces.
inline std::string PlainSpaces(std::string text)
{
    for (size_t at = text.find("\xC2\xA0"); at != std::string::npos; at = text.find("\xC2\xA0", at))
        text.replace(at, 2, " ");
    return text;
}

class CAnswerFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        ++asked;
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::string answer;
    int asked = 0; // file choices asked for
};

// Runs `work` on the window of type T once it is shown (a modal dialog the
// program opens, or the dialog that the modal container shown holds),
// looking again a while after every event round.
template <class T>
void WhenShown(std::function<void(T&)> work, int triesLeft = 400)
{
    wxTheApp->CallAfter([work = std::move(work), triesLeft] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            T* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && !dialog)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                // A click is aimed where the window manager has put it.
                windowtest::WaitFramed(*window);
                work(*dialog);
                return;
            }
        }
        if (triesLeft > 0)
            WhenShown<T>(work, triesLeft - 1);
    });
}

// While it lives, a modal dialog that is not the modal container is not
// shown but ends at once with Cancel, and its caption is noted: a test of a
// dialog that must run in the container fails instead of waiting on it.
class CRefusePlainDialogs : public wxModalDialogHook
{
public:
    CRefusePlainDialogs() { Register(); }
    ~CRefusePlainDialogs() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<CModalContainerDlg*>(dialog))
            return wxID_NONE;
        refused.push_back(dialog->GetTitle().utf8_string());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    std::vector<std::string> refused;
};

class CTestCompanySession : public ::testing::Test
{
protected:
    // `withReport` false: the closing has no annual report yet, for a test
    // that makes it on the report page.
    explicit CTestCompanySession(CTestCompanyFolder::EResult result, bool withReport = true)
        : m_company(CTestCompanyFolder::ELayout::TestMode, result, withReport)
    {
    }

    void SetUp() override
    {
        m_savedFolder = std::filesystem::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        SetFileDialogPresenter(&m_files);
    }
    void TearDown() override
    {
        SetFileDialogPresenter(nullptr);
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        std::filesystem::current_path(m_savedFolder);
    }

    CMainFrame* Start(CProgramStartup& startup)
    {
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = [this] {
            std::string failed;
            const std::string folder = m_settings->GetTemplateFilePath(std::string());
            EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
            InstallTemplateClosingHooks(folder);
        };
        WireProgramStart(startup, *m_settings, std::move(wiring));
        CMainFrame* frame =
            startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return frame;
    }

    CTestCompanyFolder m_company;
    std::filesystem::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CAnswerFiles m_files;
};
