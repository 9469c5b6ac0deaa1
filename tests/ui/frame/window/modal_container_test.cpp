/*
 * Runs a modal container around a page and checks that the caption is taken from the page's title
 * text, that Escape is left to the page to decide, and that the page's closing code becomes the
 * result of ShowModal. Because ShowModal blocks, each test queues its user actions with CallAfter
 * first, and they run inside the modal loop.
 */
#include "ui/frame/modal_container_dlg.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "tests/support/window_test.h"

namespace
{
class CAskingPage : public CContainerPage
{
public:
    CAskingPage(wxWindow* parent, bool withTitle) : CContainerPage(parent)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        if (withTitle)
            sizer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, wxString::FromUTF8("Välj bolag")));
        sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Innehåll")), 0, wxALL, 20);
        sizer->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 8);
        SetSizer(sizer);
        // The button's command event travels up from the button to the page, so binding on the
        // page with the button's id is enough.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseDialog(wxID_OK); }, wxID_OK);
    }
    void OnPageCancel() override
    {
        // The first Escape is refused; the second closes.
        if (++cancels >= 2)
            CloseDialog(wxID_CANCEL);
    }
    int cancels = 0;
};

void PressEscape(wxWindow* window)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(window);
    window->ProcessWindowEvent(key);
}
}

TEST(ModalContainer, CaptionComesFromThePageAndEscapeIsThePages)
{
    CAskingPage* page = nullptr;
    // The container calls this function while it is being constructed, which is why the page
    // pointer can be checked on the next line.
    CModalContainerDlg dialog(nullptr, [&](wxWindow* parent) { return page = new CAskingPage(parent, true); });
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Välj bolag");
    // The title text is hidden once it serves as the caption, so it does not show twice.
    EXPECT_FALSE(page->FindWindow(CModalContainerDlg::kTitleTextId)->IsShown());

    bool photographed = false;
    // This must be queued before ShowModal, which does not return until the page closes the
    // dialog.
    wxTheApp->CallAfter([&] {
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        photographed = !windowtest::SaveScreenshot(&dialog, "app_frame_modal_container").empty();
        PressEscape(&dialog);
        windowtest::ProcessEvents();
        EXPECT_TRUE(dialog.IsModal()); // the page refused
        PressEscape(&dialog);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(page->cancels, 2);
    EXPECT_TRUE(photographed);
}

TEST(ModalContainer, PageWithoutTitleGivesAnEmptyCaption)
{
    CModalContainerDlg dialog(nullptr, [](wxWindow* parent) { return new CAskingPage(parent, false); });
    EXPECT_EQ(dialog.GetTitle(), "");
    wxTheApp->CallAfter([&] {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        // The event is sent from the button itself and has to propagate to the page's handler.
        dialog.GetPage()->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
}
