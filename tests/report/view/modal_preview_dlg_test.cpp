#include <gtest/gtest.h>

#include "print/view/modal_preview_dlg.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/modal_container_dlg.h"

#include <wx/app.h>

namespace
{
TEST(ModalPreviewDlg, AsksBeforePrintingMoreThanAHundredPages)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    EXPECT_TRUE(ConfirmLongPrintout(100));
    EXPECT_TRUE(presenter.boxes.empty());
    presenter.answers = {2};
    EXPECT_FALSE(ConfirmLongPrintout(101));
    presenter.answers = {1};
    EXPECT_TRUE(ConfirmLongPrintout(250));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Utskriften inneh\xC3\xA5ller 101 sidor. Vill du forts\xC3\xA4tta?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"OK", "Avbryt"}));
    EXPECT_EQ(presenter.boxes[0].defaultButton, 2);
}

// The modal preview is a page of the modal container: the container has
// its caption, a sizing border and no minimise box, and "Stäng" and Escape
// end it.
TEST(ModalPreviewDlg, RunsInTheContainerAndEndsWithStaengAndEscape)
{
    for (const bool escape : {false, true})
    {
        CModalPreviewDlg* dialog = nullptr;
        std::unique_ptr<CModalContainerDlg> container =
            CModalPreviewDlg::MakeInContainer(nullptr, std::make_unique<CPrintHandler>(), dialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetTemplateId(), CModalPreviewDlg::kTemplateId);
        EXPECT_EQ(container->GetTitle().utf8_string(), "F\xC3\xB6rhandsgranskning");
        EXPECT_NE(container->GetWindowStyleFlag() & wxRESIZE_BORDER, 0);
        EXPECT_EQ(container->GetWindowStyleFlag() & wxMINIMIZE_BOX, 0);
        EXPECT_EQ(dialog->FindWindow(CPreviewDlgBase::kPageLabelId)->GetLabel().utf8_string(), "S&ida ");
        bool ended = false;
        wxTheApp->CallAfter([&] {
            windowtest::ProcessEvents();
            ended = true;
            wxWindow* close = dialog->FindWindow(CPreviewDlgBase::kCloseId);
            if (escape)
            {
                // Escape with the focus on "Stäng", as the dialog gets it.
                wxKeyEvent key(wxEVT_CHAR_HOOK);
                key.m_keyCode = WXK_ESCAPE;
                key.SetEventObject(close);
                dialog->GetEventHandler()->ProcessEvent(key);
                return;
            }
            wxCommandEvent click(wxEVT_BUTTON, CPreviewDlgBase::kCloseId);
            click.SetEventObject(close);
            close->GetEventHandler()->ProcessEvent(click);
        });
        EXPECT_EQ(container->ShowModal(), escape ? static_cast<int>(wxID_CANCEL) : static_cast<int>(CPreviewDlgBase::kCloseId))
            << (escape ? "Escape" : "Stäng");
        EXPECT_TRUE(ended);
    }
}

TEST(ModalPreviewDlg, WidthFollowsTheScreen)
{
    const std::pair<int, int> cases[] = {{800, 800}, {1024, 800}, {1025, 900}, {1152, 900}, {1153, 1200}, {1600, 1200}};
    for (const auto& [screen, width] : cases)
        EXPECT_EQ(CModalPreviewDlg::WidthForScreen(screen), width) << screen;
}
} // namespace
