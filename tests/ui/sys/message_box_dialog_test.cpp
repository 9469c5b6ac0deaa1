/*
 * Drives real message boxes and checks what the user sees and what the caller gets back. A modal
 * box blocks the call that opens it, so WithOpenBox queues the checks first and lets them run from
 * the box's own event loop; they must end by closing the box, or the call does not return. Tests
 * of sizes and links make a box in its container and inspect it without running it.
 */
#include "ui/sys/message_box_dialog.h"
#include "ui/sys/message_links.h"
#include "ui/sys/window_presenter.h"

#include "tests/support/window_test.h"
#include "tests/ui/sys/shown_message_box.h"
#include "ui/dialog/modal_container_dlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include <functional>

namespace
{
CPMessageBox* OpenBox()
{
    return boxtest::ShownMessageBox();
}

void Click(wxButton* button)
{
    // ProcessWindowEvent runs the handlers before it returns, and a command event climbs from the
    // button to its parents.
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void PressEsc(wxWindow* window)
{
    // wxWidgets sends a char hook ahead of ordinary key handling, and it climbs from the window to
    // its parents.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = WXK_ESCAPE;
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}

// Runs `show` (which opens a modal box) while `act` works the open box.
int WithOpenBox(const std::function<int()>& show, const std::function<void(CPMessageBox&)>& act)
{
    bool acted = false;
    // Queued before `show` is called, as nothing after that call runs until the box has closed.
    // The box's modal loop then runs the lambda while this function still waits, so the references
    // it captures are valid.
    wxTheApp->CallAfter([&] {
        ASSERT_TRUE(windowtest::WaitFor([] { return OpenBox() != nullptr; }));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        OpenBox()->Refresh();
        windowtest::ProcessEvents();
        act(*OpenBox());
        // A failed ASSERT inside `act` returns from `act` alone, so this is reached then too: the
        // flag tells that a box came up, not that its checks passed.
        acted = true;
    });
    const int result = show();
    EXPECT_TRUE(acted);
    return result;
}

// The usable part of the screen the window is on.
wxRect ScreenAreaOf(const wxWindow& window)
{
    // GetFromWindow gives wxNOT_FOUND, a negative value, for a window on no display; display 0 is
    // used then instead of converting it to unsigned.
    const int display = wxDisplay::GetFromWindow(&window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Member order matters: `scope` takes the address of `presenter`, so it is built after it and
// destroyed before it.
class MessageBoxDialogTest : public ::testing::Test
{
protected:
    CWindowMessagePresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(MessageBoxDialogTest, ButtonsReturnTheirPosition)
{
    const int result = WithOpenBox(
        [] { return PMessageBoxQuestion("Vill du spara ändringarna i bokslutet?|&Ja;&Nej;Avbryt"); },
        [](CPMessageBox& box) {
            // A dialog of the library on template 900 in a modal container.
            EXPECT_EQ(box.GetTemplateId(), kMessageBoxTemplate);
            auto* container = dynamic_cast<CModalContainerDlg*>(box.GetBoxWindow());
            ASSERT_NE(container, nullptr);
            EXPECT_TRUE(container->IsModal());
            EXPECT_TRUE(box.IsInitialised());
            ASSERT_EQ(box.GetButtons().size(), 3u);
            EXPECT_EQ(box.GetButtons()[1]->GetLabel(), "&Nej");
            EXPECT_EQ(box.GetTextCtrl()->GetLabelText(), wxString::FromUTF8("Vill du spara ändringarna i bokslutet?"));
            EXPECT_EQ(box.GetIconKind(), kIconQuestion);
            EXPECT_FALSE(windowtest::SaveScreenshot(&box, "message_box_question").empty());
            // Index 1 is the second button. Results count from 1, so "&Nej" gives 2.
            Click(box.GetButtons()[1]);
        });
    EXPECT_EQ(result, 2);
}

TEST_F(MessageBoxDialogTest, EscOnlyClosesWithAnEscapeResult)
{
    // The fifth argument is what Esc answers. With -1 the box stays until a button is clicked;
    // with 9 in the second call Esc closes it and 9 comes back, which neither button's position
    // could give.
    const int stays = WithOpenBox([] { return PMessageBox("Text", "&Ja;&Nej", MB_ICONQUESTION, 1, -1, 0); },
                                  [](CPMessageBox& box) {
                                      PressEsc(&box); // beeps, stays open
                                      windowtest::ProcessEvents();
                                      EXPECT_TRUE(box.IsModal());
                                      Click(box.GetButtons()[0]);
                                  });
    EXPECT_EQ(stays, 1);

    const int escaped = WithOpenBox([] { return PMessageBox("Text", "&Ja;&Nej", 0, 1, 9, 0); },
                                    [](CPMessageBox& box) { PressEsc(&box); });
    EXPECT_EQ(escaped, 9);
}

TEST_F(MessageBoxDialogTest, ABoxWithoutButtonsGetsOkAndClosesOnEscAndTheCloseBox)
{
    const int escaped = WithOpenBox([] { return PMessageBoxInfo("Filen 'Utskrift.pdf' är skapad."); },
                                    [](CPMessageBox& box) {
                                        ASSERT_EQ(box.GetButtons().size(), 1u);
                                        EXPECT_EQ(box.GetButtons()[0]->GetLabel(), "OK");
                                        EXPECT_EQ(wxWindow::FindFocus(), box.GetButtons()[0]);
                                        PressEsc(&box);
                                    });
    EXPECT_EQ(escaped, 1);

    // Built straight from a request without buttons, as the window layer can be.
    CMessageBoxRequest request;
    request.text = "Klart.";
    // The box is built with its controls but not run, so its buttons can be counted at once and no
    // queued action is needed.
    CPMessageBox* direct = nullptr;
    const auto directBox = CPMessageBox::MakeInContainer(nullptr, request, direct);
    ASSERT_NE(direct, nullptr);
    ASSERT_EQ(direct->GetButtons().size(), 1u);

    const int closed = WithOpenBox([] { return PMessageBox("Klart.", "", MB_ICONINFORMATION); },
                                   [](CPMessageBox& box) { box.GetBoxWindow()->Close(); });
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxDialogTest, SimpleQuestionAnswersIdsAndFocusesTheDefault)
{
    // AskQuestion answers with ids, not positions. MB_DEFBUTTON2 puts the focus on index 1 while
    // the click goes to index 0, so IDYES cannot come from the default button.
    const int result = WithOpenBox([] { return AskQuestion(MB_YESNO | MB_DEFBUTTON2, "Ta bort raden?"); },
                                   [](CPMessageBox& box) {
                                       EXPECT_EQ(wxWindow::FindFocus(), box.GetButtons()[1]);
                                       Click(box.GetButtons()[0]);
                                   });
    EXPECT_EQ(result, IDYES);
}

TEST_F(MessageBoxDialogTest, CheckBoxStateComesBack)
{
    // Passed by reference and written by the call: the tick set below turns 0 into 1. The return
    // value is separate and tells the button.
    unsigned char state = 0;
    const int result = WithOpenBox(
        [&] { return PCheckMessageBox(state, "Kontrollsumman stämmer inte.", std::string("OK")); },
        [](CPMessageBox& box) {
            ASSERT_NE(box.GetCheckBox(), nullptr);
            EXPECT_EQ(box.GetCheckBox()->GetLabel(), wxString::FromUTF8("&Visa inte detta meddelande igen."));
            box.GetCheckBox()->SetValue(true);
            EXPECT_FALSE(windowtest::SaveScreenshot(&box, "message_box_check").empty());
            Click(box.GetButtons()[0]);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(state, 1);
}

// The check variants: 914 with its line and own text, 934 with the
// caller's text and no line; the caption is the request's.
TEST_F(MessageBoxDialogTest, TheCheckVariantsShowTheirBoxAndLine)
{
    // The first and third cases both leave the check text empty: the standard template then shows
    // its usual wording, the custom one "Egen text".
    const struct
    {
        int templateId;
        const char* checkText;
        const char* shown;
        bool line;
    } cases[] = {
        {kCheckMessageBoxTemplate, "", "&Visa inte detta meddelande igen.", true},
        {kCustomCheckMessageBoxTemplate, "&Fråga inte igen", "&Fråga inte igen", false},
        {kCustomCheckMessageBoxTemplate, "", "Egen text", false},
    };
    for (const auto& c : cases)
    {
        CMessageBoxRequest request;
        request.templateId = c.templateId;
        request.caption = "Tamrell";
        request.text = "Kontrollsumman stämmer inte.";
        request.buttons = SplitButtonList("OK;Avbryt", 7);
        request.hasCheckBox = true;
        request.checkText = c.checkText;
        // Starts ticked and is unticked by the action, so a false value at the end shows that
        // RunMessageBoxDialog wrote the user's choice back into the request it was given.
        request.checked = true;
        const int result = WithOpenBox([&] { return RunMessageBoxDialog(request); }, [&](CPMessageBox& box) {
            EXPECT_NE(dynamic_cast<CPCheckMessageBox*>(&box), nullptr);
            EXPECT_EQ(box.GetTemplateId(), c.templateId);
            EXPECT_EQ(box.GetBoxWindow()->GetLabel(), "Tamrell");
            ASSERT_NE(box.GetCheckBox(), nullptr);
            EXPECT_EQ(box.GetCheckBox()->GetLabel(), wxString::FromUTF8(c.shown));
            EXPECT_TRUE(box.GetCheckBox()->GetValue());
            EXPECT_EQ(box.FindWindow(9040) != nullptr, c.line);
            // Between the text and the buttons.
            EXPECT_GT(box.GetCheckBox()->GetPosition().y, box.GetTextCtrl()->GetPosition().y);
            EXPECT_LT(box.GetCheckBox()->GetPosition().y, box.GetButtons()[0]->GetPosition().y);
            box.GetCheckBox()->SetValue(false);
            Click(box.GetButtons()[1]);
        });
        EXPECT_EQ(result, 2);
        EXPECT_FALSE(request.checked);
    }
}

TEST_F(MessageBoxDialogTest, BoxSizesToItsTextAndButtons)
{
    // Measures without showing, as the layout is done when MakeInContainer returns. The pair holds
    // the size of the whole window first and that of the text second.
    auto sizeOf = [](const std::string& text, const std::string& buttons) {
        CMessageBoxRequest request;
        request.text = text;
        request.buttons = SplitButtonList(buttons, 7);
        request.iconKind = kIconInformation;
        CPMessageBox* box = nullptr;
        const auto container = CPMessageBox::MakeInContainer(nullptr, request, box);
        return std::make_pair(container->GetSize(), box->GetTextCtrl()->GetSize());
    };
    const auto shortBox = sizeOf("Klart.", "OK");
    std::string longText;
    // The sentence has 57 characters with its final space, so this text has 684; eight of them
    // below make 5472.
    for (int i = 0; i < 12; ++i)
        longText += "Bokslutet innehåller verifikationer som saknar motkonto. ";
    const auto longBox = sizeOf(longText, "OK");
    std::string veryLong;
    for (int i = 0; i < 8; ++i)
        veryLong += longText;
    const auto tallBox = sizeOf(veryLong, "OK");

    EXPECT_LT(shortBox.first.x, longBox.first.x); // a short text gives a narrow box
    EXPECT_GT(longBox.second.y, shortBox.second.y); // a long one wraps
    EXPECT_GT(tallBox.first.x, longBox.first.x); // wrapped again at the full width
    EXPECT_GT(tallBox.first.y, longBox.first.y);

    // Many buttons widen the box beyond a short text.
    const auto wideButtons = sizeOf("Klart.", "&Första knappen;&Andra knappen;&Tredje knappen;&Fjärde knappen");
    EXPECT_GT(wideButtons.first.x, shortBox.first.x);
}
}

// A path wider than the screen is broken at its folders: the box stays on
// the screen and every character of the text is still shown.
TEST_F(MessageBoxDialogTest, LongPathIsBrokenToFitTheScreen)
{
    std::string path = "/hem/revision";
    // Grows the path to at least 600 bytes. The current length goes into each folder name, which
    // keeps the names different: the first is Kund_13, as "/hem/revision" has 13 bytes.
    while (path.size() < 600)
        path += "/Kund_" + std::to_string(path.size()) + "_Bokslut_och_årsredovisning";
    const std::string text = "Filen '" + path + "/BlkData.bin' kunde inte öppnas.";
    WithOpenBox([&] { return PMessageBoxWarning(text, std::string("OK")); },
                [&](CPMessageBox& box) {
                    const wxRect area = ScreenAreaOf(box);
                    EXPECT_TRUE(area.Contains(box.GetBoxWindow()->GetScreenRect())) << box.GetBoxWindow()->GetScreenRect().width << " of " << area.width;
                    wxString shown = box.GetTextCtrl()->GetLabelText();
                    EXPECT_GT(shown.Freq('\n'), 1);
                    // The breaks come after folder names, never inside a short word.
                    EXPECT_NE(shown.Find(wxS("/\n")), wxNOT_FOUND);
                    // The source text has no line breaks of its own, so removing those shown must
                    // give it back exactly; a character lost or added at a break would fail here.
                    shown.Replace(wxS("\n"), wxEmptyString);
                    EXPECT_EQ(shown, wxString::FromUTF8(text));
                    EXPECT_FALSE(windowtest::SaveScreenshot(&box, "message_box_long_path").empty());
                    Click(box.GetButtons()[0]);
                });
}

// A text taller than the screen scrolls, and the box with its buttons
// stays on the screen.
TEST_F(MessageBoxDialogTest, TallTextScrollsInsideTheScreen)
{
    // One heading and 200 paths make 201 short lines, so the height is put to the test and not the
    // width.
    std::string text = "Följande filer kunde inte kopieras:";
    for (int i = 1; i <= 200; ++i)
        text += "\n/hem/revision/Kund " + std::to_string(i) + "/BlkData.bin";
    WithOpenBox([&] { return PMessageBoxWarning(text, std::string("OK")); },
                [&](CPMessageBox& box) {
                    const wxRect area = ScreenAreaOf(box);
                    EXPECT_TRUE(area.Contains(box.GetBoxWindow()->GetScreenRect())) << box.GetBoxWindow()->GetScreenRect().height << " of " << area.height;
                    // With a text this tall the control is not a direct child of the box but sits
                    // in a window in between, which can scroll it.
                    EXPECT_NE(box.GetTextCtrl()->GetParent(), &box);
                    EXPECT_EQ(box.GetTextCtrl()->GetLabelText(), wxString::FromUTF8(text));
                    EXPECT_TRUE(area.Contains(box.GetButtons()[0]->GetScreenRect()));
                    EXPECT_FALSE(windowtest::SaveScreenshot(&box, "message_box_tall_text").empty());
                    Click(box.GetButtons()[0]);
                });
}

TEST(MessageLinks, LinkPartsBecomeTheirLabelAndAnAddress)
{
    // A link part is "{PL", the address, a colon, the label and "}". As the colon ends the
    // address, \x01 stands for a colon inside it, and "&&" stands for one "&": a=1&&b=2 is read as
    // a=1&b=2. The text keeps the label in place of the whole part.
    const SMessageText split = SplitMessageLinks(
        "Kör via fjärrskrivbord.\n\n{PLhttps\x01//example.se/ner?a=1&&b=2:Du laddar ner den nya versionen här} och "
        "kör sedan installationen.");
    EXPECT_EQ(split.text, "Kör via fjärrskrivbord.\n\nDu laddar ner den nya versionen här och kör sedan installationen.");
    ASSERT_EQ(split.links.size(), 1u);
    EXPECT_EQ(split.links[0].address, "https://example.se/ner?a=1&b=2");
    EXPECT_EQ(split.links[0].label, "Du laddar ner den nya versionen här");

    // Unclosed or colon-less parts are ordinary text.
    for (const std::string text : {"{PLadress utan kolon}", "{PLa:b", "inga länkar"})
    {
        const SMessageText plain = SplitMessageLinks(text);
        EXPECT_EQ(plain.text, text);
        EXPECT_TRUE(plain.links.empty());
    }
}

TEST(MessageLinks, BoxShowsTheLabelAndALinkControl)
{
    CMessageBoxRequest request;
    request.text = "Se {PLhttps\x01//example.se/hjalp:hjälpsidan} för mer.";
    request.buttons = SplitButtonList("OK", 7);
    CPMessageBox* box = nullptr;
    const auto container = CPMessageBox::MakeInContainer(nullptr, request, box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTextCtrl()->GetLabelText(), wxString::FromUTF8("Se hjälpsidan för mer."));
    // The label appears in the running text and again on a hyperlink control, a direct child of
    // the box, which carries the address.
    wxHyperlinkCtrl* link = nullptr;
    for (wxWindow* child : box->GetChildren())
        if (auto* found = dynamic_cast<wxHyperlinkCtrl*>(child))
            link = found;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL(), "https://example.se/hjalp");
    EXPECT_EQ(link->GetLabel(), wxString::FromUTF8("hjälpsidan"));
}
