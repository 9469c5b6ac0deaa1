/*
 * Tests the text window and the dialog around it, with real windows and with events sent by hand.
 * The text window turns its @ markup into plain text and scrolls by whole lines; the dialog shows
 * that text, passes keys on to it and prints it through a replaceable static entry. Windows are
 * destroyed at the end of a test and pending events processed, since wxWidgets deletes a top-level
 * window later, from the event loop.
 */
#include "print/print_handler.h"
#include "print/view/ml_text_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/support/window_test.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <cstring>

namespace
{
// Makes the dialog in its modal container as the program does and
// initialises it, as showing it does; Destroy destroys both.
bool MakeInItsContainer(CMLTextDlg* dialog)
{
    // Set by the call below to the dialog that now sits in the container.
    CMLTextDlg* made = nullptr;
    // release() gives up ownership on purpose: a unique_ptr would delete the container, and the
    // dialog in it, when this function returns.
    if (!CreatePageInModalContainer(nullptr, [dialog] { return dialog; }, made).release())
        return false;
    made->InitDialog();
    return true;
}

std::string LongText(int lines)
{
    // @R ends a line, so the text has one line more than `lines`, the heading.
    std::string text = "@fLogg@R";
    for (int i = 1; i <= lines; ++i)
        text += "Meddelande nummer " + std::to_string(i) + " om kontot 1930@R";
    return text;
}

TEST(TextWnd, PlainTextDropsMarkupAndNeverOverrunsItsBuffer)
{
    // @f gives nothing, @R a line end and @v a tab. @v takes two digits, so of 1042 the 42 is
    // text.
    EXPECT_EQ(CTextWnd::PlainText("@fOrd@R@v1042", 100), "Ord\r\n\t42");
    // @2x vanishes with its letter, and @l swallows the seven digits behind it.
    EXPECT_EQ(CTextWnd::PlainText("a@hb@2xc@l1234567d", 100), "a\tbcd");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "text");
    auto* text = new CTextWnd();
    ASSERT_TRUE(text->CreateAt(frame, wxPoint(0, 0), wxSize(200, 100)));
    text->SetText("@fOrd@R@v1042");
    char buffer[8];
    // Filled with X so that a byte written past the capacity of 5 shows up at index 5.
    std::memset(buffer, 'X', sizeof buffer);
    const std::size_t reached = text->GetPlainText(buffer, 5);
    EXPECT_STREQ(buffer, "Ord\r") << "four characters and the NUL";
    EXPECT_EQ(buffer[5], 'X') << "nothing written past the capacity";
    // The result is a position in the marked-up source: @f, Ord and @R are 2 + 3 + 2 = 7
    // characters, although only the CR of the line end fitted.
    EXPECT_EQ(reached, 7u) << "behind the line feed code";
    EXPECT_EQ(text->GetPlainText(), "Ord\r\n\t42");
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST(TextWnd, ScrollsByLinesAndPages)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "text", wxDefaultPosition, wxSize(500, 400));
    auto* text = new CTextWnd();
    ASSERT_TRUE(text->CreateAt(frame, wxPoint(0, 0), wxSize(400, 200)));
    frame->Show();
    windowtest::ProcessEvents();

    text->SetText("Kort text");
    EXPECT_EQ(text->GetScrollMax(), 0);
    text->SetScrollBarAlways(true);
    text->RecalcTextLayout();
    // With the bar forced on, the maximum is 1 instead of 0 even though the text fits.
    EXPECT_EQ(text->GetScrollMax(), 1);
    text->SetScrollBarAlways(false);

    text->SetText(LongText(80));
    const int line = text->GetLineHeight();
    ASSERT_GT(line, 0);
    // A window exactly ten lines high.
    text->SetSize(400, 10 * line + 4 + (text->GetSize().y - text->GetClientSize().y));
    windowtest::ProcessEvents();
    // The steps below count on ten visible lines: a page step moves nine, so one line stays in
    // view.
    ASSERT_EQ(text->GetVisibleHeight(), 10 * line);
    EXPECT_GT(text->GetScrollMax(), 0);
    text->ScrollByCode(wxEVT_SCROLLWIN_PAGEDOWN);
    EXPECT_EQ(text->GetScrollOffset(), 9 * line);
    text->ScrollByCode(wxEVT_SCROLLWIN_LINEUP);
    EXPECT_EQ(text->GetScrollOffset(), 8 * line);
    text->ScrollByCode(wxEVT_SCROLLWIN_THUMBTRACK, 0);
    EXPECT_EQ(text->GetScrollOffset(), 8 * line) << "tracking moves nothing";
    // From 8 lines to 2.5 is a step of -5.5 lines, cut to -5, which gives 3.
    text->ScrollByCode(wxEVT_SCROLLWIN_THUMBRELEASE, 2 * line + line / 2);
    EXPECT_EQ(text->GetScrollOffset(), 3 * line) << "the step is cut towards zero to whole lines";
    text->ScrollByCode(wxEVT_SCROLLWIN_BOTTOM);
    EXPECT_EQ(text->GetScrollOffset(), text->GetScrollMax());
    text->ScrollByCode(wxEVT_SCROLLWIN_LINEDOWN);
    EXPECT_EQ(text->GetScrollOffset(), text->GetScrollMax());
    frame->Destroy();
    windowtest::ProcessEvents();
}

// File-wide because the print entry below is a lambda without captures.
bool g_printed = false;
std::string g_printedText;

TEST(MLTextDlg, ShowsTheTextAndPrintsIt)
{
    auto* owned = new CMLTextDlg(true, 903);
    CMLTextDlg& dialog = *owned;
    // Title and text are given before the dialog has a window and must still be there after its
    // initialisation.
    dialog.SetTitleText("Importlogg");
    dialog.SetText(LongText(60));
    ASSERT_TRUE(MakeInItsContainer(owned));
    dialog.GetDialogWindow()->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    EXPECT_EQ(dialog.GetDialogWindow()->GetLabel().utf8_string(), "Importlogg");
    ASSERT_NE(dialog.GetTextWnd(), nullptr);
    EXPECT_EQ(dialog.GetTextWnd()->GetId(), CMLTextDlg::kTextId);
    EXPECT_GT(dialog.GetTextWnd()->GetScrollMax(), 0);
    wxWindow* cancel = dialog.FindWindow(CMLTextDlg::kCancelId);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->IsShown());
    EXPECT_EQ(dialog.FindWindow(CMLTextDlg::kCloseId)->GetLabel().utf8_string(), "&Stäng");
    // The 903 passed above yields no help id, whereas 707 in the import test does; that dialog
    // passes false first and gives a width.
    EXPECT_EQ(dialog.GetHelpId(), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "ml_text_dialog").empty());

    // Page Down on the close button scrolls the text.
    wxKeyEvent pageDown(wxEVT_KEY_DOWN);
    pageDown.m_keyCode = WXK_PAGEDOWN;
    wxWindow* close = dialog.FindWindow(CMLTextDlg::kCloseId);
    // The key goes to the button, not to the text window, so the offset moves only if the dialog
    // passes it on.
    close->GetEventHandler()->ProcessEvent(pageDown);
    EXPECT_GT(dialog.GetTextWnd()->GetScrollOffset(), 0);

    // The print button hands the dialog's printable part to the print entry.
    g_printed = false;
    // Lays out the printable part in a job of its own. The page count is read only when the layout
    // succeeded.
    CMLTextDlg::s_printPrintable = [](CPrintData& printable, CPrintInfoStruct*) {
        CPrintHandler job;
        job.AddPrintData(&printable, 0);
        g_printed = job.PreparePrinterPages(0, 0) && job.GetPageStore().GetPageCount() >= 2;
        return g_printed;
    };
    wxCommandEvent press(wxEVT_BUTTON, CMLTextDlg::kPrintId);
    dialog.FindWindow(CMLTextDlg::kPrintId)->GetEventHandler()->ProcessEvent(press);
    // The entry is static and would otherwise stay in place for later tests.
    CMLTextDlg::s_printPrintable = nullptr;
    EXPECT_TRUE(g_printed) << "sixty lines of 11 pt fill more than one page";

    wxCommandEvent closing(wxEVT_BUTTON, CMLTextDlg::kCloseId);
    close->GetEventHandler()->ProcessEvent(closing);
    // Closing sets the return code but leaves the dialog alive, so it can be read here and Destroy
    // is still needed.
    EXPECT_EQ(dialog.GetReturnCode(), 1);
    dialog.Destroy();
    windowtest::ProcessEvents();
}

TEST(MLTextDlg, ImportTemplateHasItsOwnButtons)
{
    auto* owned = new CMLTextDlg(false, 707, 500);
    CMLTextDlg& dialog = *owned;
    dialog.SetCloseButtonText("&Läs in");
    ASSERT_TRUE(MakeInItsContainer(owned));
    EXPECT_TRUE(dialog.FindWindow(CMLTextDlg::kCancelId)->IsShown());
    EXPECT_EQ(dialog.FindWindow(CMLTextDlg::kCloseId)->GetLabel().utf8_string(), "&Läs in");
    EXPECT_EQ(dialog.GetHelpId(), 707 + 0x20000);
    EXPECT_EQ(dialog.GetTextWidthLimit(), -1) << "a given width sets no text limit";
    dialog.Destroy();
    windowtest::ProcessEvents();
}
}
