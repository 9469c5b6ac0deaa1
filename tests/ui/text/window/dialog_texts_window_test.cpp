/*
 * Drives marked-up texts, collapsible areas, text buttons and info texts through real dialogs
 * built from an XRC text in memory. Each test creates and shows a dialog, then lets
 * CreateTextAreas or CInfoTextSupport::Attach turn its static texts into text windows; these can
 * be looked up only after that step. Positions are read before an operation and compared with
 * those after it, so the checks do not depend on fonts or dialog units. Two static hooks, for
 * opening addresses and for reading resources, are set by a test and reset by the same test.
 */
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "tests/support/window_test.h"
#include "ui/dialog/app_support_ex.h"
#include "ui/dialog/template_loader.h"
#include "ui/text/dialog_texts.h"
#include "ui/text/info_text_support.h"
#include "ui/text/static_dots.h"
#include "ui/text/text_area.h"
#include "ui/text/text_button.h"
#include "ui/text/text_ctrl.h"
#include "util/value/res_text.h"

namespace
{
constexpr int kTemplateId = 9950;
constexpr int kInfoTemplateId = 9951;

// Markup in an XRC label: braces pass as they are, "&" is written "&amp;".
const char kTemplates[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxDialog" name="9950">
    <title>Texter</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <size>230,150d</size>
    <object class="wxStaticText" name="1201">
      <label>#INFOSe den {b:feta} texten, {cR:röda} ord och {PL&lt;https&gt;www.example.se:en länk}.</label>
      <pos>7,7d</pos>
      <size>216,22d</size>
    </object>
    <object class="wxStaticText" name="1202">
      <label>#AREA{PA:Detaljer}</label>
      <pos>7,34d</pos>
      <size>216,44d</size>
    </object>
    <object class="wxTextCtrl" name="1203">
      <pos>14,50d</pos>
      <size>100,13d</size>
    </object>
    <object class="wxStaticText" name="1204">
      <label>Under ytan</label>
      <pos>7,84d</pos>
      <size>100,10d</size>
    </object>
    <object class="wxStaticText" name="1205">
      <label>Tryck {B1:här} för att räkna.</label>
      <pos>7,100d</pos>
      <size>150,10d</size>
    </object>
    <object class="wxButton" name="1">
      <label>OK</label>
      <pos>173,130d</pos>
      <size>50,14d</size>
    </object>
  </object>
  <object class="wxDialog" name="9951">
    <title>Info</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <size>160,80d</size>
    <object class="wxStaticText" name="2852">
      <label>#INFO[Guide]</label>
      <pos>7,7d</pos>
      <size>146,12d</size>
    </object>
    <object class="wxStaticText" name="1300">
      <label>Nedanför</label>
      <pos>7,30d</pos>
      <size>100,10d</size>
    </object>
  </object>
  <object class="wxDialog" name="9952">
    <title>Hjälplänkar</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <size>170,110d</size>
    <object class="wxStaticBox" name="1400">
      <label>#GRPRam {b:fet}</label>
      <pos>7,7d</pos>
      <size>150,40d</size>
    </object>
    <object class="wxStaticText" name="1401">
      <label>{qh:{PH(Hjälp):?} Läs mer om detta}</label>
      <pos>7,55d</pos>
      <size>150,10d</size>
    </object>
    <object class="wxStaticText" name="1402">
      <label>Efter</label>
      <pos>7,75d</pos>
      <size>100,10d</size>
    </object>
    <object class="wxStaticText" name="2905">
      <label>/home/anna/bokslut/en/mycket/lang/sokvag/till/mappen</label>
      <pos>7,90d</pos>
      <size>60,10d</size>
    </object>
  </object>
  <object class="wxDialog" name="9953">
    <title>Nästlade ytor</title>
    <style>wxDEFAULT_DIALOG_STYLE</style>
    <size>220,130d</size>
    <object class="wxStaticText" name="1501">
      <label>#AREA{PA:Yttre}</label>
      <pos>7,7d</pos>
      <size>206,90d</size>
    </object>
    <object class="wxStaticText" name="1502">
      <label>#AREA{PA:Inre}</label>
      <pos>14,25d</pos>
      <size>190,50d</size>
    </object>
    <object class="wxTextCtrl" name="1503">
      <pos>20,45d</pos>
      <size>100,13d</size>
    </object>
    <object class="wxStaticText" name="1504">
      <label>Längst ned</label>
      <pos>7,105d</pos>
      <size>100,10d</size>
    </object>
  </object>
</resource>
)";

bool LoadTemplates()
{
    // The static makes the load happen once per process, and later tests get the same answer. The
    // size leaves out the terminating zero, which is not part of the XML.
    static const bool loaded = LoadDialogTemplateBytes("texts_test.xrc", kTemplates, sizeof kTemplates - 1);
    return loaded;
}

// Closes the dialog when the test ends, also after a failed assertion returns early. Helpers
// declared after the closer, such as CPStaticDots and CInfoTextSupport, are destroyed before it
// and so still have their dialog at that point.
struct CDialogCloser
{
    CPDialog* dialog;
    ~CDialogCloser()
    {
        // The dialog is hidden first, and the event run after Destroy() gives the queued deletion
        // a chance to happen before the next test.
        dialog->Hide();
        dialog->Destroy();
        windowtest::ProcessEvents();
    }
};

class CTextsDialog : public CPTextDialog
{
public:
    // Pairs of the text's id and the button's number.
    std::vector<std::pair<int, int>> clicks;
    // Pairs of the area's id and its new state, 1 for open and 0 for closed.
    std::vector<std::pair<int, int>> expanded;

    CTextsDialog()
    {
        Bind(EVT_TEXT_BUTTON_CLICKED, [this](wxCommandEvent& e) { clicks.emplace_back(e.GetId(), e.GetInt()); });
    }
    void OnAreaExpanded(int areaId, int state) override { expanded.emplace_back(areaId, state); }
    std::string GetPlaceholderText(const std::string& name) override
    {
        // The value holds markup and an "&" on purpose, to show that it is escaped before it
        // reaches the text. Names without a value are returned as they are.
        return name == "Company" ? "Bolaget {PLx:y} & Co" : name;
    }
};

std::vector<std::string> s_opened;
// Takes the place of the function that opens an address, so no browser starts; true reports
// success.
bool RecordOpen(const std::string& url)
{
    s_opened.push_back(url);
    return true;
}

// Goes from the text to the id of its button and from there to the control, because the buttons
// are children of the dialog with ids given at run time. The text must already have been created,
// since the result of GetText is used directly. The cast gives null if the control is not a text
// button.
CPTextButton* ButtonOf(CPDialog& dialog, int textId, int index = 0)
{
    return dynamic_cast<CPTextButton*>(dialog.GetCtrl(dialog_texts::GetText(dialog, textId)->GetActionButtonId(index)));
}
} // namespace

TEST(DialogTextsWindow, MarkedUpTextsAreasAndTextButtons)
{
    ASSERT_TRUE(LoadTemplates());
    auto* dialog = new CTextsDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kTemplateId));
    CDialogCloser closer{dialog};
    dialog->Show();
    windowtest::ProcessEvents();
    dialog_texts::CreateTextAreas(*dialog);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    CPText* info = dialog_texts::GetText(*dialog, 1201);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->HasInfoFrame());
    // The "#INFO" in front has been taken off and only shows in the frame.
    EXPECT_EQ(info->GetText().rfind("Se den {b:feta}", 0), 0u);
    ASSERT_EQ(info->GetActionButtonIds().size(), 1u);
    CPTextButton* link = ButtonOf(*dialog, 1201);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetAction().kind, 'L');
    // The button lies on the text, where the engine reserved its place.
    EXPECT_TRUE(info->GetRect().Contains(link->GetRect().GetTopLeft()));

    CPArea* area = dialog_texts::GetArea(*dialog, 1202);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsExpanded());
    // Membership comes from position alone: 1203 lies within the area's rectangle in the template,
    // and 1204 starts below it.
    EXPECT_EQ(area->GetLists().inside, std::vector<int>{1203});
    CPTextButton* caption = ButtonOf(*dialog, 1202);
    ASSERT_NE(caption, nullptr);
    // This group marks an open area; closing it changes the 6 to a 4.
    EXPECT_NE(caption->GetText().find("{fm11:6}"), std::string::npos);
    EXPECT_EQ(dialog_texts::GetAreaFrameInset(*dialog, 1202, nullptr, {}), 3);
    windowtest::SaveScreenshot(dialog, "text_dialog_open");

    // Closing the area hides what is inside and pulls the rest up.
    wxWindow* inside = dialog->GetCtrl(1203);
    wxWindow* below = dialog->GetCtrl(1204);
    // Both values must be read before the click, since closing changes them.
    const int belowTop = below->GetPosition().y;
    const int areaHeight = area->GetSize().y;
    // The caption is a button without a number, so it toggles its own area instead of notifying
    // the dialog.
    caption->Execute();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_FALSE(area->IsExpanded());
    EXPECT_FALSE(inside->IsShown());
    const int delta = areaHeight - area->GetSize().y;
    EXPECT_GT(delta, 0);
    // What lies below moves by exactly the height the area lost, so the gap between them is kept.
    EXPECT_EQ(below->GetPosition().y, belowTop - delta);
    EXPECT_NE(caption->GetText().find("{fm11:4}"), std::string::npos);
    windowtest::SaveScreenshot(dialog, "text_dialog_collapsed");

    // While closed, a hide of a member is only remembered.
    dialog_texts::ShowCtrl(*dialog, 1203, false);
    caption->Execute();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(area->IsExpanded());
    EXPECT_EQ(below->GetPosition().y, belowTop);
    // Opening would normally show every member again; this one stays hidden because of the request
    // made while the area was closed.
    EXPECT_FALSE(inside->IsShown());
    dialog_texts::ShowCtrl(*dialog, 1203, true);
    EXPECT_TRUE(inside->IsShown());
    // One closing and one opening are reported; the ShowCtrl calls add nothing.
    EXPECT_EQ(dialog->expanded, (std::vector<std::pair<int, int>>{{1202, 0}, {1202, 1}}));

    // A numbered button tells the dialog; a link opens its address.
    CPTextButton* count = ButtonOf(*dialog, 1205);
    ASSERT_NE(count, nullptr);
    count->Execute();
    windowtest::ProcessEvents();
    // The event carries the id of the text, 1205, and the 1 from "{B1:".
    EXPECT_EQ(dialog->clicks, (std::vector<std::pair<int, int>>{{1205, 1}}));
    CPTextButton::s_openUrl = RecordOpen;
    link->Execute();
    // Reset at once, before any check, so that no later test opens links through the recorder.
    CPTextButton::s_openUrl = nullptr;
    EXPECT_EQ(s_opened, std::vector<std::string>{"https://www.example.se"});

    dialog_texts::SetTextButtonText(*dialog, 1205, "där", 0);
    EXPECT_EQ(dialog_texts::GetTextButtonText(*dialog, 1205), "där");
    windowtest::SaveScreenshot(dialog, "text_dialog_reopened");
}

namespace
{
// Lets the test decide whether help links are wanted. The value starts as false, so the areas are
// first created without them.
class CHelpLinkDialog : public CPTextDialog
{
public:
    bool showHelpLinks = false;
    bool ShowHelpLinks() override { return showHelpLinks; }
};
} // namespace

TEST(DialogTextsWindow, HelpLinksGroupCaptionsAndShortenedStatics)
{
    ASSERT_TRUE(LoadTemplates());
    auto* dialog = new CHelpLinkDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, 9952));
    CDialogCloser closer{dialog};
    dialog->Show();
    windowtest::ProcessEvents();
    wxWindow* after = dialog->GetCtrl(1402);
    // Read before the texts are converted, so this is the template's own position, to which the
    // control must return at the end.
    const int afterTop = after->GetPosition().y;
    dialog_texts::CreateTextAreas(*dialog);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));

    // Without help links the help-link area is closed and hidden, and what
    // follows it moves up into its place.
    CPArea* help = dialog_texts::GetArea(*dialog, 1401);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(dialog_texts::HasHelpLinkAreas(*dialog));
    EXPECT_FALSE(help->IsShown());
    EXPECT_FALSE(help->IsExpanded());
    EXPECT_EQ(after->GetPosition().y, help->GetPosition().y); // the area kept no height
    ASSERT_EQ(help->GetActionButtonIds().size(), 1u);
    wxWindow* helpButton = dialog->GetCtrl(help->GetActionButtonId(0));
    // The button is a separate child of the dialog and not of the area, so it has to be hidden
    // along with it.
    EXPECT_FALSE(helpButton->IsShown());

    dialog->showHelpLinks = true;
    // Asks the dialog again whether help links are shown and opens or closes the areas to match.
    dialog_texts::InitHelpLinkAreas(*dialog, nullptr);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(help->IsShown());
    EXPECT_TRUE(help->IsExpanded());
    EXPECT_TRUE(helpButton->IsShown());
    EXPECT_EQ(after->GetPosition().y, afterTop);

    // The group box's caption is a marked-up text on its frame.
    CPText* caption = nullptr;
    // The caption window is not in the template, so it is found through the id of the group box it
    // belongs to.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<CPText*>(child); text != nullptr && text->groupBoxId == 1400)
            caption = text;
    ASSERT_NE(caption, nullptr);
    // "#GRP" has been removed and a blank put in front, as GroupCaptionText does.
    EXPECT_EQ(caption->GetText(), " Ram {b:fet}");
    // The box's own label is emptied, or the caption would appear twice.
    EXPECT_TRUE(dialog->GetCtrl(1400)->GetLabel().empty());

    CPStaticDots dots;
    ASSERT_TRUE(dots.Attach(dialog));
    const wxString shown = dialog->GetCtrl(CPStaticDots::kCtrlId)->GetLabel();
    EXPECT_TRUE(shown.EndsWith(" ..."));
    // The full path is kept apart from the label, so a caller never reads the shortened form.
    EXPECT_EQ(dots.GetText(), "/home/anna/bokslut/en/mycket/lang/sokvag/till/mappen");
    windowtest::SaveScreenshot(dialog, "help_links_dialog");
}

TEST(DialogTextsWindow, NestedAreasWaitForTheirOuterArea)
{
    ASSERT_TRUE(LoadTemplates());
    auto* dialog = new CTextsDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, 9953));
    CDialogCloser closer{dialog};
    dialog->Show();
    windowtest::ProcessEvents();
    dialog_texts::CreateTextAreas(*dialog);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    CPArea* outer = dialog_texts::GetArea(*dialog, 1501);
    CPArea* inner = dialog_texts::GetArea(*dialog, 1502);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    wxWindow* edit = dialog->GetCtrl(1503);
    wxWindow* bottom = dialog->GetCtrl(1504);
    const int bottomTop = bottom->GetPosition().y;
    EXPECT_TRUE(outer->ContainsId(1503));
    // The outer area contains the inner one as well as the field inside it, so a control can
    // belong to two areas at once.
    EXPECT_TRUE(outer->ContainsCtrl(inner));
    EXPECT_EQ(dialog_texts::FindAreaOfCtrl(*dialog, 1503), inner); // the innermost area decides

    // Toggling twice gives the former layout back.
    inner->SetExpanded(-1);
    // -1 toggles, while 0 closes and 1 opens.
    inner->SetExpanded(-1);
    EXPECT_EQ(bottom->GetPosition().y, bottomTop);
    EXPECT_TRUE(edit->IsShown());

    outer->SetExpanded(0);
    EXPECT_FALSE(inner->IsShown());
    // A frozen area keeps its own state, but must not move or show anything while the area around
    // it is closed.
    EXPECT_TRUE(inner->frozen);
    const int closedTop = bottom->GetPosition().y;
    EXPECT_LT(closedTop, bottomTop);
    // A request to the frozen inner area changes nothing now ...
    inner->SetExpanded(0);
    // The request is only stored: the state still reads as open, and nothing below has moved.
    EXPECT_TRUE(inner->IsExpanded());
    EXPECT_EQ(bottom->GetPosition().y, closedTop);
    // ... and is applied when the outer area opens.
    outer->SetExpanded(1);
    windowtest::ProcessEvents();
    EXPECT_TRUE(outer->IsExpanded());
    EXPECT_FALSE(inner->frozen);
    EXPECT_FALSE(inner->IsExpanded());
    EXPECT_TRUE(inner->IsShown());
    EXPECT_FALSE(edit->IsShown());
    // The outer area is open again but the inner one is now closed, so the last text ends up
    // between its two earlier positions.
    EXPECT_GT(bottom->GetPosition().y, closedTop);
    EXPECT_LT(bottom->GetPosition().y, bottomTop);
    inner->SetExpanded(1);
    // Opening the inner area as well gives back the full height and the first layout.
    EXPECT_EQ(bottom->GetPosition().y, bottomTop);
    EXPECT_TRUE(edit->IsShown());
    windowtest::SaveScreenshot(dialog, "nested_areas_dialog");
}

namespace
{
// Serves one info text from memory, under the id and type that CInfoAppSupport names; a request
// for another name or type is answered with Missing and leaves the bytes alone.
class CInfoResources : public IResourceSource
{
public:
    EFind Find(const CResName& name, const CResName& type, std::string& bytes) const override
    {
        if (!name.IsId() || name.GetId() != 1000 || type.GetId() != 257)
            return EFind::Missing;
        // The section ends at "[Other]", which leaves <adjheight> as its last line, where hints
        // are looked for. The text is long so that it needs more height than the template gives
        // it.
        bytes = "Info texts\r\n[Guide]\r\nDenna text hör till #Company# och är så lång att den inte ryms på en "
                "enda rad i rutan, utan behöver flera rader.\r\n<adjheight>\r\n[Other]\r\nx";
        return EFind::Found;
    }
};

class CInfoAppSupport : public CAppSupportEx
{
public:
    // Names the controls whose texts come from the resource. The template used here has only 2852,
    // so an id the dialog lacks must do no harm.
    std::vector<int> GetInfoTextCtrlIds() const override { return {2852, 9576}; }
    void GetInfoTextResource(int& id, int& type) const override
    {
        id = 1000;
        type = 257;
    }
};
} // namespace

TEST(DialogTextsWindow, InfoTextFromTheResourceGrowsAndPushesTheRestDown)
{
    ASSERT_TRUE(LoadTemplates());
    // The support object and the resources are declared before the closer and therefore outlive
    // the dialog.
    CInfoAppSupport support;
    CInfoResources resources;
    CInfoTextSupport::s_resources = &resources;
    auto* dialog = new CTextsDialog;
    ASSERT_TRUE(dialog->CreateFromTemplate(nullptr, kInfoTemplateId));
    CDialogCloser closer{dialog};
    dialog->Show();
    windowtest::ProcessEvents();
    wxWindow* below = dialog->GetCtrl(1300);
    // The position and the height are taken before Attach, which changes both.
    const int belowTop = below->GetPosition().y;
    const int templateHeight = dialog->GetCtrl(2852)->GetSize().y;
    CInfoTextSupport infoTexts;
    infoTexts.Attach(dialog, false);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    // The hook points to a local object, so it is cleared before an assertion can end the test.
    CInfoTextSupport::s_resources = nullptr;

    CPText* info = dialog_texts::GetText(*dialog, 2852);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->HasInfoFrame());
    // The placeholder's value is shown as it is, never as a link.
    EXPECT_NE(info->GetText().find("Bolaget (PLx:y) && Co"), std::string::npos);
    // The hint steers the layout and must not be shown as text.
    EXPECT_EQ(info->GetText().find("<adjheight>"), std::string::npos);
    EXPECT_TRUE(info->GetActionButtonIds().empty());
    const int grown = info->GetSize().y - templateHeight;
    EXPECT_GT(grown, 0);
    // The control below has to make room, or the grown text would cover it.
    EXPECT_GT(below->GetPosition().y, belowTop);
    windowtest::SaveScreenshot(dialog, "info_text_dialog");
}
