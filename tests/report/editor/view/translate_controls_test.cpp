/*
 * Checks the controls that carry a Swedish and an English text: a heading edit, a converter over a
 * rich text box, and the dialog that edits both languages. The fixture puts a recording panel
 * inside a shown frame, and the controls are created with that panel as owner. Texts go in through
 * the setters and are read back from the control, while the panel's two logs show which queries
 * and notices reached it. The logs are not cleared within a test, so later expectations include
 * earlier calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>

#include "report/editor/view/translate_edit.h"
#include "report/editor/view/translate_rich_edit_converter.h"
#include "tests/support/window_test.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/lib_settings.h"

namespace
{
// An owner window that records what the translating controls tell it and
// answers the may-input query as scripted.
class COwnerPanel : public wxPanel, public IControlHost
{
public:
    explicit COwnerPanel(wxWindow* parent) : wxPanel(parent) {}
    bool OnCtrlMayInput(int ctrlId, int code) override
    {
        // Logged before answering, so a refused query leaves an entry too.
        asked.emplace_back(ctrlId, code);
        return answer;
    }
    void OnCtrlChanged(int ctrlId, int) override { told.emplace_back("changed", ctrlId); }
    void OnCtrlInputDone(int ctrlId, int) override { told.emplace_back("done", ctrlId); }

    bool answer = true;
    std::vector<std::pair<int, int>> asked;
    std::vector<std::pair<std::string, int>> told;
};

// Every test gets its own frame and panel, so the logs start empty and the answer starts as true.
// The panel is a child of the frame and is destroyed with it.
struct TranslateControlsTest : public ::testing::Test
{
    TranslateControlsTest()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(500, 300));
        owner = new COwnerPanel(frame);
        frame->Show();
        windowtest::ProcessEvents();
    }
    ~TranslateControlsTest() override
    {
        // This setting is static and outlives the fixture; without the reset, a test that turns it
        // on would change how edits behave in later tests.
        LibSettings::SelectTextOnFocus = 0;
        frame->Destroy();
        // Destroying a frame is deferred by wxWidgets, so pending events are run to let the
        // deletion happen before the next test.
        windowtest::ProcessEvents();
    }
    wxFrame* frame = nullptr;
    COwnerPanel* owner = nullptr;
};
} // namespace

TEST_F(TranslateControlsTest, HeadingEditKeepsItsEnglishAndTellsItsOwner)
{
    auto* edit = new CPTranslateEdit(owner);
    ASSERT_TRUE(edit->CreateEdit(owner, 9725, 0x400, wxPoint(5, 5), wxSize(300, 24)));
    edit->SetSwedishText("Förvaltningsberättelse");
    edit->SetEnglishText("Directors' report");
    // The name starts as "x" so that the empty result below proves the call overwrites it.
    std::string swedish, english, name = "x";
    int kind = 0;
    edit->GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Förvaltningsberättelse");
    EXPECT_EQ(english, "Directors' report");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(edit->GetValue().utf8_string(), "Förvaltningsberättelse");
    edit->GetElementName(name);
    EXPECT_EQ(name, "");

    // The change-text side sets the window text the same way, and a focused
    // edit selects its text again when the library selects on focus.
    LibSettings::SelectTextOnFocus = 1;
    // Focus arrives through events, hence the processing and the ASSERT: the selection checks
    // below mean nothing without it.
    edit->SetFocus();
    windowtest::ProcessEvents();
    ASSERT_TRUE(edit->HasFocus());
    // Collapses the selection first, so that the range 0 to 12, the length of "Verksamheten", must
    // come from SetText.
    edit->SetSelection(0, 0);
    static_cast<ArChangeTextInterface::CArChangeTextInterface*>(edit)->SetText("Verksamheten");
    EXPECT_EQ(edit->GetValue().utf8_string(), "Verksamheten");
    long from = -1, to = -1;
    edit->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 12);
    std::string text;
    static_cast<ArChangeTextInterface::CArChangeTextInterface*>(edit)->GetText(text);
    EXPECT_EQ(text, "Verksamheten");

    edit->NotifyChanged(owner);
    const std::vector<std::pair<std::string, int>> told = {{"changed", 9725}, {"done", 9725}};
    EXPECT_EQ(owner->told, told);
    owner->answer = false;
    EXPECT_EQ(edit->MayChange(), 0);
    owner->answer = true;
    EXPECT_EQ(edit->MayChange(), 1);
    // The edit's query carries 0 for both id and code, unlike its notices, which carry 9725. Both
    // queries are logged, the refused one included.
    const std::vector<std::pair<int, int>> asked = {{0, 0}, {0, 0}};
    EXPECT_EQ(owner->asked, asked);
    // A window that does not speak the control protocol is left alone.
    edit->NotifyChanged(frame);
    // Still the two entries from the first notification.
    EXPECT_EQ(owner->told.size(), 2u);
}

TEST_F(TranslateControlsTest, TextBoxConverterReadsAndWritesMarkup)
{
    auto* box = new CPRichEditCtrl(owner, 9828);
    box->SetSize(5, 40, 400, 120);
    CTranslateRichEditTxtConverter converter(box, owner);
    converter.SetSwedishText("Årets @fresultat@n är gott.");
    converter.SetEnglishText("The profit is @fgood@n.");
    std::string swedish, english, name;
    int kind = 0;
    converter.GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Årets @fresultat@n är gott.");
    EXPECT_EQ(english, "The profit is @fgood@n.");
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(box->GetMarkup(), "Årets @fresultat@n är gott.");
    converter.GetElementName(name);
    EXPECT_EQ(name, "XXXYYY");

    converter.NotifyChanged(owner);
    // The converter was given no id of its own, so its notices carry that of the box, 9828.
    const std::vector<std::pair<std::string, int>> told = {{"changed", 9828}, {"done", 9828}};
    EXPECT_EQ(owner->told, told);
    owner->answer = false;
    EXPECT_EQ(converter.MayChange(), 0);

    // Without an owner (the translation dialog's own boxes) a change may happen.
    CTranslateRichEditTxtConverter free(box, nullptr, 9830);
    // The panel's answer is still false here, so 1 shows that it was not consulted.
    EXPECT_EQ(free.MayChange(), 1);
    free.NotifyChanged(owner);
    // The explicit id 9830 replaces the box's 9828, and the notice goes to the window passed in
    // the call.
    EXPECT_EQ(owner->told.back(), (std::pair<std::string, int>("done", 9830)));
}

TEST_F(TranslateControlsTest, ConverterWithoutBoxStillTellsTheOwner)
{
    CTranslateRichEditTxtConverter converter(nullptr, owner);
    converter.SetSwedishText("Text");
    std::string swedish = "x", english;
    int kind = 0;
    converter.GetTexts(swedish, english, kind);
    // With no box to hold it the Swedish text is dropped, and the preset "x" is overwritten with
    // an empty string.
    EXPECT_EQ(swedish, "");
    converter.NotifyChanged(owner);
    EXPECT_EQ(owner->told.size(), 2u);
}

#include <wx/sizer.h>

#include "report/editor/view/translate_dlg.h"

TEST_F(TranslateControlsTest, SavingTheTranslationTellsTheOwnerThroughTheTextBox)
{
    auto* box = new CPRichEditCtrl(owner, 9828);
    CTranslateRichEditTxtConverter converter(box, owner);
    converter.SetSwedishText("Verksamheten");
    converter.SetEnglishText("The business");
    auto* dialog = new CTranslateDlg(converter, owner);
    ASSERT_TRUE(dialog->Create(frame));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(dialog, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Layout();
    windowtest::ProcessEvents();
    EXPECT_EQ(dialog->GetSwedishRich()->GetMarkup(), "Verksamheten");
    EXPECT_EQ(dialog->GetEnglishRich()->GetMarkup(), "The business");
    // The box's owner answers the may-input question of the translation.
    owner->answer = false;
    // The dialog is the host of its own boxes and passes their query on through the converter, so
    // the panel's answer decides.
    EXPECT_FALSE(dialog->OnCtrlMayInput(CTranslateDlg::kIdEnglishRich, 0));
    owner->answer = true;
    EXPECT_TRUE(dialog->OnCtrlMayInput(CTranslateDlg::kIdEnglishRich, 0));
    dialog->GetSwedishRich()->SetMarkup("Verksamheten @fbedrivs@n");
    dialog->GetEnglishRich()->SetMarkup("The business is @fcarried on@n");
    dialog->Save();
    // Saving splits the pair: the Swedish markup lands in the box, the English stays in the
    // converter.
    EXPECT_EQ(box->GetMarkup(), "Verksamheten @fbedrivs@n");
    EXPECT_EQ(converter.GetEnglish(), "The business is @fcarried on@n");
    // One changed and done pair covers both languages, and filling the dialog's boxes beforehand
    // told the panel nothing.
    const std::vector<std::pair<std::string, int>> told = {{"changed", 9828}, {"done", 9828}};
    EXPECT_EQ(owner->told, told);
}
