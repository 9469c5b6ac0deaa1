// The report's rich text box as a library control: the host's permission,
// the report's lock, plain-text paste, and the markup it gives back.

#include "report/view/rich_edit_ctrl.h"

#include "print/rtf/markup_rtf.h"
#include "report/editor/markup_runs.h"
#include "tests/support/window_test.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/frame.h>
#include <wx/panel.h>

namespace
{
// Gives one fixed answer to every request and counts the calls. Questions and refusals are counted
// apart because the box can refuse without asking.
class Host : public wxPanel, public IControlHost
{
public:
    explicit Host(wxWindow* parent) : wxPanel(parent) {}
    bool OnCtrlMayInput(int, int) override
    {
        ++asked;
        return allow;
    }
    void OnCtrlRefused(int) override { ++refused; }
    void OnCtrlChanged(int, int) override { ++changed; }

    bool allow = true;
    int asked = 0;
    int refused = 0;
    int changed = 0;
};

// Hands the event straight to the window's handler, bypassing keyboard and focus. ProcessEvent
// returns when the handlers are done, so the result can be checked at once.
void Send(wxWindow* window, wxEventType type, int code, wxChar unicode, bool control = false)
{
    wxKeyEvent key(type);
    key.SetEventObject(window);
    key.m_keyCode = code;
    key.m_uniChar = unicode;
    key.m_controlDown = control;
    window->GetEventHandler()->ProcessEvent(key);
}

void Type(wxWindow* window, wxChar ch) { Send(window, wxEVT_CHAR, ch, ch); }

class RichEditCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Texter", wxDefaultPosition, wxSize(500, 300));
        host = new Host(frame);
        // The host is a child of the frame and the box is created on the host, so the frame's
        // destruction takes them along; that is why they are raw pointers.
        box = new CPRichEditCtrl(host, 4711);
        box->SetSize(0, 0, 480, 260);
        converter = std::make_unique<CRichEditTxtConverter>(box);
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // The rule is static and thus shared by all boxes, and one test's rule refers to a local
        // variable.
        CPRichEditCtrl::SetEditableRule(nullptr);
        // The converter works on the box, so it goes before the window. Destroy only schedules the
        // frame's deletion, and the event run afterwards lets it happen.
        converter.reset();
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    std::string Text() const { return box->GetValue().utf8_string(); }

    wxFrame* frame = nullptr;
    Host* host = nullptr;
    CPRichEditCtrl* box = nullptr;
    std::unique_ptr<CRichEditTxtConverter> converter;
};
} // namespace

TEST_F(RichEditCtrlTest, MarkupGoesInAndComesBackWithItsStyles)
{
    const std::string markup = "Vi har @fökat@n omsättningen\r\nmed 10@u2@n kr.";
    converter->SetMarkup(markup);
    EXPECT_EQ(host->changed, 0); // putting the text in is no change of the user's
    EXPECT_EQ(converter->GetMarkup(), markup);
    // Bold over "omsättningen" (characters 12 to 23 of the text, the end is past the last).
    box->SetSelection(12, 24);
    converter->ToggleBold();
    const std::string toggled = converter->GetMarkup();
    EXPECT_EQ(markup::StripMarkup(toggled), "Vi har ökat omsättningen\r\nmed 102 kr.") << toggled;
    std::string bold;
    // Joins the bold runs so that the check doesn't depend on how the text is split. "ökat" and
    // "omsättningen" meet without a blank, as the blank between them was never bold; "med" would
    // show bold spilling into the next line.
    for (const CMarkupRun& run : MarkupToRuns(toggled).runs)
        if (run.bold)
            bold += run.text;
    EXPECT_EQ(bold.rfind("ökatomsättningen", 0), 0u) << toggled;
    EXPECT_EQ(bold.find("med"), std::string::npos) << toggled;
}

TEST_F(RichEditCtrlTest, TypingAsksTheHostAndARefusalKeepsTheText)
{
    converter->SetMarkup("Text");
    box->SetInsertionPointEnd();
    Type(box, 'a');
    EXPECT_EQ(host->asked, 1);
    EXPECT_EQ(Text(), "Texta");
    host->allow = false;
    Type(box, 'b');
    // Backspace is tried both as a key press and as character 8; together with the 'b' that makes
    // three refusals.
    Send(box, wxEVT_KEY_DOWN, WXK_BACK, 8);
    Type(box, 8);
    EXPECT_EQ(Text(), "Texta");
    EXPECT_EQ(host->refused, 3);
}

TEST_F(RichEditCtrlTest, TheLockedReportTakesNoEditButCopies)
{
    converter->SetMarkup("Låst text");
    bool editable = false;
    // The rule reads the flag by reference, so setting it to true later unlocks the box without a
    // new rule or another ApplyReadOnlyRule.
    CPRichEditCtrl::SetEditableRule([&editable] { return editable; });
    box->ApplyReadOnlyRule();
    box->SetSelection(0, 4);
    {
        wxClipboardLocker lock;
        // Gives the paste below something to insert, so an unchanged text means it was stopped.
        // The clipboard takes over the data object.
        wxTheClipboard->SetData(new wxTextDataObject("klipp"));
    }
    box->DoCut();
    box->DoPaste();
    box->DoClear();
    box->DoUndo();
    Type(box, 'x');
    Send(box, wxEVT_KEY_DOWN, WXK_DELETE, WXK_NONE);
    EXPECT_EQ(Text(), "Låst text");
    // Six edits were tried; at least five must be reported to the host, while the text check
    // covers all six.
    EXPECT_GE(host->refused, 5);
    box->SetSelection(0, 4);
    box->DoCopy();
    wxString copied;
    if (wxTheClipboard->Open())
    {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data))
            copied = data.GetText();
        wxTheClipboard->Close();
    }
    EXPECT_EQ(copied.utf8_string(), "Låst");
    // A toggle does nothing while the report is locked.
    converter->ToggleBold();
    EXPECT_EQ(converter->GetMarkup(), "Låst text");
    // Unlocked again: the same keys change the text.
    editable = true;
    box->SetInsertionPointEnd();
    Type(box, '!');
    EXPECT_EQ(Text(), "Låst text!");
}

TEST_F(RichEditCtrlTest, PasteInsertsThePlainTextOnly)
{
    converter->SetMarkup("@fFet@n");
    box->SetInsertionPointEnd();
    {
        wxClipboardLocker lock;
        // Offers the same paste in two formats with different words, so "fetstil" in the box would
        // reveal that the HTML was used.
        auto* both = new wxDataObjectComposite;
        both->Add(new wxTextDataObject(" och vanlig"), true);
        both->Add(new wxHTMLDataObject("<b>fetstil</b>"));
        wxTheClipboard->SetData(both);
    }
    Send(box, wxEVT_KEY_DOWN, 'V', 'V', true);
    EXPECT_EQ(Text(), "Fet och vanlig");
    // A paste is one question to the host, however many characters it brings.
    EXPECT_EQ(host->asked, 1);
}

TEST_F(RichEditCtrlTest, ABoxThatRefusesAllNeverAsks)
{
    converter->SetMarkup("Fast");
    box->SetStyleFlags(0x801);
    box->SetInsertionPointEnd();
    Type(box, 'a');
    box->DoPaste();
    EXPECT_EQ(Text(), "Fast");
    EXPECT_EQ(host->asked, 0);
    // The key and the paste are each reported as refused, though the host was never asked.
    EXPECT_EQ(host->refused, 2);
}
