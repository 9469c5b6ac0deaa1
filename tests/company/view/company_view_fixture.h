#pragma once

#include <filesystem>
#include <string>

#include <wx/frame.h>

#include "closing/bokf_data.h"
#include "closing/settings/start_data.h"
#include "tests/closing/closing_test_support.h"
#include "tests/support/window_test.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "ui/ctrl/ctrl_bindings.h"

// A closing in a scratch company folder, its company record, a recording
// message presenter and a frame to show a page in.
class CCompanyViewTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        // As the program's start-up does: the pages bind their check boxes
        // and radio buttons through the library.
        InstallCtrlBindings();
        m_data = Path("data/");
        m_company = m_data + "556677-8899/";
        std::filesystem::create_directories(m_company + "Bokslut 2025/BIN");
        closing.Environment().companyFolder = m_company;
        closing.Environment().closingFolder = m_company + "Bokslut 2025/";
        closing.m_closingName = "Bokslut 2025";
        closing.m_closingType = 1;
        closing.m_numberSeries = "B";
        closing.m_notPostedSeries = "E";
        closing.m_startNumber.SetValue(5);
        closing.m_notPostedStartNumber.SetValue(1);
        closing.m_yearStart[0].SetDate(2025, 1, 1);
        closing.m_yearEnd[0].SetDate(2025, 12, 31);
        record.m_companyName = "Tamrell Test AB";
        record.m_orgNo.Parse("556677-8899", true);
        record.m_companyForm = 1;
        record.m_customerNumber = "1001";
        ASSERT_TRUE(closing.LockFolder());
        frame = new wxFrame(nullptr, wxID_ANY, "Företag", wxDefaultPosition, wxSize(1200, 860));
    }
    void TearDown() override
    {
        frame->Destroy();
        windowtest::ProcessEvents();
        closing.UnlockFolder();
        CTempFolderTest::TearDown();
    }
    void ShowFrame()
    {
        frame->Layout();
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    }

    CRecordingPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
    CKHAppData record;
    wxFrame* frame = nullptr;
    std::string m_data, m_company;
};
