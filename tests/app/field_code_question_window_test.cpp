// The mapping table's field-code update of the running program asks about
// each account whose field codes differ from the base chart's in the
// "Avvikande fältkod" question, with its four answers and "Avbryt".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/modalhook.h>

#include "accounts/view/koppling_dlg.h"
#include "app/guide/small_dialogs.h"
#include "app/main_window.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/modal_container_dlg.h"

namespace
{
class FieldCodeQuestionTest : public CTestCompanySession
{
protected:
    FieldCodeQuestionTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// Answers every field-code question as it opens: the answer for the account
// the question names, "Nej" for any other; the texts asked are kept.
struct CAnswerer : public wxModalDialogHook
{
    std::map<int, int> answers;
    std::vector<std::string> asked;

    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<CModalContainerDlg*>(dialog))
            return wxID_NONE;
        // Once the question's own loop runs.
        dialog->CallAfter([this, dialog] {
            auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
            auto* question = container ? dynamic_cast<CMessageDlg*>(container->GetPage()) : nullptr;
            if (!question)
                return;
            asked.push_back(question->message);
            int answer = CMessageDlg::kNo;
            for (const auto& [account, id] : answers)
                if (question->message.find("Kontot " + std::to_string(account) + " ") != std::string::npos)
                    answer = id;
            if (wxWindow* button = question->FindWindow(answer))
            {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};
} // namespace

TEST_F(FieldCodeQuestionTest, EachDifferingAccountIsAskedWithItsFourAnswers)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    bool seen = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& dialog) {
        seen = true;
        // Four mapped accounts get a first field code the base chart does not give them.
        std::vector<CKontoplanKontoInfo*> rows;
        for (CKontoplanKontoInfo& row : dialog.GetModel().Rows())
            if (rows.size() < 4 && !row.m_kreditRad && row.m_baskonto > 0 && row.m_konto >= 1000 &&
                row.m_konto < 9000)
                rows.push_back(&row);
        ASSERT_EQ(rows.size(), 4u);
        std::vector<int> original;
        for (CKontoplanKontoInfo* row : rows)
        {
            original.push_back(row->m_faltkod1);
            row->m_faltkod1 = 1;
        }
        const auto run = [&](std::map<int, int> answers) -> std::vector<std::string> {
            CAnswerer answerer;
            answerer.answers = std::move(answers);
            answerer.Register();
            m_presenter.answers = {1}; // "Vill du att kopplingstabellen ska uppdateras ...?": Ja
            wxWindow* button = dialog.FindWindow(CKopplingDlg::kIdFieldCodes);
            if (!button)
            {
                answerer.Unregister();
                ADD_FAILURE() << "no field-code button";
                return {};
            }
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
            windowtest::ProcessEvents();
            answerer.Unregister();
            return answerer.asked;
        };

        // Ja changes the first, Nej keeps the second, "Nej, ingen" keeps the third and asks no more.
        const std::vector<std::string> first = run({{rows[0]->m_konto, CMessageDlg::kYes},
                                                    {rows[1]->m_konto, CMessageDlg::kNo},
                                                    {rows[2]->m_konto, CMessageDlg::kNoToAll}});
        EXPECT_NE(rows[0]->m_faltkod1, 1);
        EXPECT_EQ(rows[1]->m_faltkod1, 1);
        EXPECT_EQ(rows[2]->m_faltkod1, 1);
        EXPECT_EQ(rows[3]->m_faltkod1, 1) << "not asked after \"Nej, ingen\"";
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first.back().find("Kontot " + std::to_string(rows[2]->m_konto) + " "), std::string::npos)
            << "the last question was the third account's";
        for (const std::string& text : first)
            EXPECT_EQ(text.find("Kontot " + std::to_string(rows[3]->m_konto) + " "), std::string::npos);

        // "Avbryt" stops at once: nothing changes.
        run({{rows[1]->m_konto, wxID_CANCEL}});
        EXPECT_EQ(rows[1]->m_faltkod1, 1);
        EXPECT_EQ(rows[2]->m_faltkod1, 1);

        // "Ja, alla" on the second changes it and the rest without asking.
        const std::vector<std::string> second = run({{rows[1]->m_konto, CMessageDlg::kYesToAll}});
        EXPECT_NE(rows[1]->m_faltkod1, 1);
        EXPECT_NE(rows[2]->m_faltkod1, 1);
        EXPECT_NE(rows[3]->m_faltkod1, 1);
        for (const std::string& text : second)
            EXPECT_EQ(text.find("Kontot " + std::to_string(rows[3]->m_konto) + " "), std::string::npos);
        m_presenter.answers = {2, 2, 2};
        dialog.EndModal(wxID_CANCEL);
    });
    wxCommandEvent mapping(wxEVT_MENU, WxCommandId(32853));
    frame->ProcessWindowEvent(mapping);
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
