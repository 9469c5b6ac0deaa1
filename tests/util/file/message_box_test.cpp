/*
 * Checks how the message box calls become a CMessageBoxRequest and how the pressed button becomes
 * the caller's answer. The scripted presenter records each request and answers with 1-based button
 * positions. The MB_ style calls translate that position to an id such as IDOK, while the
 * PMessageBox family returns the position itself. Some calls can be collected as text instead of
 * shown; that mode is shared state, which the fixture's TearDown discards. The last tests hold all
 * button handling to one rule: a box has a button, and a box with just one can be closed with Esc.
 */
#include "util/file/message_box.h"
#include "util/file/message_box_format.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/value/res_string_table.h"

#include <gtest/gtest.h>

namespace
{
class MessageBoxTest : public ::testing::Test
{
protected:
    // Collected texts outlive the test that gathered them, so they are dropped here even if a test
    // failed halfway.
    void TearDown() override { DiscardCollectedMessages(); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(MessageBoxTest, SimpleBoxesBeepShowTheirIconAndAnswerIds)
{
    presenter.answers = {1};
    EXPECT_EQ(ShowWarningBox("Varning", 12), IDOK);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.beeps, 1);
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconExclamation);
    EXPECT_EQ(presenter.boxes[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(presenter.boxes[0].helpId, 12);
    EXPECT_EQ(presenter.boxes[0].escapeResult, 1);

    // The answer script is used up, so the presenter gives the escape result, position 1, which
    // maps to IDOK.
    EXPECT_EQ(ShowInfoBox("Info"), IDOK); // Esc on an OK box is OK
    EXPECT_EQ(presenter.boxes[1].iconKind, kIconInformation);

    // Questions: the position maps back to the id; no beep.
    presenter.answers = {2};
    // Position 2 of yes and no is IDNO; position 3 of yes, no and cancel, further down, is
    // IDCANCEL.
    EXPECT_EQ(AskQuestion(MB_YESNO, "Fortsätt?"), IDNO);
    // Still the two beeps of the warning and the information box.
    EXPECT_EQ(presenter.beeps, 2);
    EXPECT_EQ(presenter.boxes[2].iconKind, kIconQuestion);
    EXPECT_EQ(presenter.boxes[2].escapeResult, -1); // yes/no cannot be escaped

    presenter.answers = {3};
    EXPECT_EQ(AskQuestionBox("Spara?", MB_YESNOCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(presenter.boxes[3].defaultButton, 2);
    EXPECT_EQ(presenter.boxes[3].escapeResult, 3);

    // An icon given by the caller stays.
    presenter.answers = {1};
    EXPECT_EQ(AskWarningBox("Stopp", MB_OKCANCEL | MB_ICONSTOP), IDOK);
    EXPECT_EQ(presenter.boxes[4].iconKind, kIconStop);
}

TEST(MessageBoxWithoutPresenter, NothingCanBeShown)
{
    // With no presenter bound, the id calls return 0 and PMessageBox -1. Both lie outside the real
    // answers, as ids and positions start at 1, so a caller can tell them from a button.
    CScopedMessagePresenter none(nullptr);
    EXPECT_EQ(ShowWarningBox("x"), 0);
    EXPECT_EQ(AskQuestion(MB_YESNO, "x"), 0);
    EXPECT_EQ(PMessageBox("x", "OK", 0), -1);
}

TEST_F(MessageBoxTest, CollectingGathersTextsAndAnswersQuestionsFixed)
{
    // From here these calls add their text and a line break to the collection and return a fixed
    // answer without showing a box.
    StartCollectingMessages();
    EXPECT_EQ(ShowWarningBox("första"), IDOK);
    EXPECT_EQ(ShowInfoBox("andra"), IDOK);
    EXPECT_EQ(AskQuestion(MB_YESNO, "fråga"), IDNO);
    EXPECT_EQ(presenter.beeps, 2); // warnings and information still beep
    EXPECT_TRUE(presenter.boxes.empty());

    // The Ask...Box pair is never collected.
    presenter.answers = {1};
    EXPECT_EQ(AskQuestionBox("visas", MB_YESNO), IDYES);
    EXPECT_EQ(presenter.boxes.size(), 1u);

    // With false this only reads: collecting goes on and the texts stay. With true, as at the end
    // of the test, it also stops collecting.
    EXPECT_EQ(GetCollectedMessages(false), "första\nandra\nfråga\n");
    EXPECT_TRUE(IsCollectingMessages());
    EXPECT_EQ(StopCollectingMessages(), "första\nandra\nfråga\n");
    EXPECT_FALSE(IsCollectingMessages());
    EXPECT_EQ(GetCollectedMessages(false), "första\nandra\nfråga\n"); // not emptied by stopping

    presenter.answers = {1};
    // Collecting has stopped, so the question is shown and the script's answer 1 gives IDYES.
    EXPECT_EQ(AskQuestionFormat(MB_YESNO, 847, "a%s.pdf"), IDYES); // the path is an argument, not a format
    EXPECT_EQ(presenter.boxes.back().text, "Det gick inte att öppna filen 'a%s.pdf'");

    StartCollectingMessages(); // starting empties
    EXPECT_EQ(GetCollectedMessages(true), "");
    EXPECT_FALSE(IsCollectingMessages());
}

TEST(MessageBoxCollecting, FixedAnswersByType)
{
    // Icon bits don't change the answer: yes/no with a stop icon is still IDNO. The value 0x6,
    // outside the named types, falls back to IDOK.
    const struct { unsigned type; int answer; } cases[] = {
        {MB_OK, IDOK}, {MB_OKCANCEL, IDOK}, {MB_ABORTRETRYIGNORE, IDRETRY}, {MB_YESNOCANCEL, IDNO},
        {MB_YESNO | MB_ICONSTOP, IDNO}, {MB_RETRYCANCEL, IDRETRY}, {0x6, IDOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectedAnswer(c.type), c.answer) << c.type;
}

TEST_F(MessageBoxTest, ButtonListsDecideTheButtons)
{
    // Splitting stops at the first empty token or at the given maximum: with 7 the label "8" is
    // lost, and ";OK" gives nothing, as its first token is empty.
    const struct { const char* list; std::vector<std::string> labels; } cases[] = {
        {"&Ja;&Nej", {"&Ja", "&Nej"}},
        {"&Ja;;&Nej", {"&Ja"}}, // an empty token ends the list
        {"", {}},
        {";OK", {}},
        {"1;2;3;4;5;6;7;8", {"1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitButtonList(c.list, 7), c.labels) << c.list;
    EXPECT_EQ(SplitButtonList("1;2;3;4;5;6;7", 6).size(), 6u);

    presenter.answers = {2};
    // After the type come the default button, the escape result (-1 for none) and the help id.
    EXPECT_EQ(PMessageBox("Text", "&Ja;&Nej", MB_ICONQUESTION, 1, -1, 0), 2);
    EXPECT_EQ(presenter.boxes[0].buttons.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].templateId, kMessageBoxTemplate);
    EXPECT_EQ(presenter.beeps, 0);

    // A help button takes the seventh slot.
    PMessageBox("Text", "1;2;3;4;5;6;7", 0, 1, 5, 99);
    // Seven labels and a help id leave room for six, so label "7" is dropped.
    EXPECT_EQ(presenter.boxes[1].buttons.size(), 6u);
    EXPECT_EQ(presenter.boxes[1].helpId, 99);
    EXPECT_EQ(presenter.boxes[1].escapeResult, 5);
}

TEST_F(MessageBoxTest, NullListTakesTheButtonsFromTheText)
{
    presenter.answers = {1};
    // Without a list the text is split at "|": the message before it, the buttons after it.
    EXPECT_EQ(PMessageBoxQuestion("Vill du spara?|&Ja;&Nej"), 1);
    EXPECT_EQ(presenter.boxes[0].text, "Vill du spara?");
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Ja", "&Nej"}));
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconQuestion);

    // An explicit list keeps a '|' in the text.
    PMessageBoxWarning("a|b", std::string("OK"));
    EXPECT_EQ(presenter.boxes[1].text, "a|b");
    EXPECT_EQ(presenter.boxes[1].iconKind, kIconExclamation);

    // In this form the button list comes first and the text last.
    PMessageBoxInfo("&Stäng", 1, 1, "Klart");
    EXPECT_EQ(presenter.boxes[2].text, "Klart");
    EXPECT_EQ(presenter.boxes[2].buttons, std::vector<std::string>{"&Stäng"});
    EXPECT_EQ(presenter.boxes[2].iconKind, kIconInformation);
}

TEST(MessageBoxType, IconsAndDefaultButtons)
{
    // The button bits are ignored, so 0x44 is read as 0x40. The values 0x50 to 0x70 match no icon.
    const struct { unsigned type; int icon; } icons[] = {
        {0, kIconNone}, {0x10, kIconStop}, {0x20, kIconQuestion}, {0x30, kIconExclamation},
        {0x44, kIconInformation}, {0x50, kIconNone}, {0x60, kIconNone}, {0x70, kIconNone},
    };
    for (const auto& c : icons)
        EXPECT_EQ(IconKindFromType(c.type), c.icon) << c.type;

    // Position 1 counts as not chosen and gives way to the type's flag; 2 or higher is kept.
    EXPECT_EQ(DefaultButtonFromType(1, MB_DEFBUTTON2), 2);
    EXPECT_EQ(DefaultButtonFromType(1, MB_DEFBUTTON3), 3);
    EXPECT_EQ(DefaultButtonFromType(1, 0), 1);
    EXPECT_EQ(DefaultButtonFromType(3, MB_DEFBUTTON2), 3); // an explicit position wins
}

TEST_F(MessageBoxTest, CheckBoxesKeepTheCallersStateAndPickTheIcon)
{
    // The byte goes both ways: 1 on entry shows the box checked, and on return it is 0 or 1 after
    // the user's choice.
    unsigned char state = 1;
    presenter.answers = {1};
    presenter.checkAnswers = {false};
    EXPECT_EQ(PCheckMessageBox(state, "Meddelande", std::string("OK")), 1);
    EXPECT_EQ(state, 0);
    EXPECT_TRUE(presenter.boxes[0].hasCheckBox);
    EXPECT_TRUE(presenter.boxes[0].checked); // started checked
    EXPECT_EQ(presenter.boxes[0].templateId, kCheckMessageBoxTemplate);
    // The icon follows the number of buttons: one is a notice with an exclamation mark, two make
    // it a question.
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconExclamation);

    state = 7; // anything but 1 starts unchecked
    presenter.checkAnswers = {true};
    PCheckMessageBox(state, "Meddelande", std::string("&Ja;&Nej"));
    EXPECT_FALSE(presenter.boxes[1].checked);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(presenter.boxes[1].iconKind, kIconQuestion);

    PCheckMessageBox(state, "Bara text", std::nullopt); // null counts as one button
    EXPECT_EQ(presenter.boxes[2].iconKind, kIconExclamation);
    EXPECT_FALSE(presenter.boxes[2].buttons.empty());

    // The icon comes from the list as passed, not from the buttons shown: an empty list also ends
    // up with an OK button, yet the box has the question icon.
    PCheckMessageBoxCustom(state, "Text", "Egen kryssruta", std::string(""));
    EXPECT_EQ(presenter.boxes[3].templateId, kCustomCheckMessageBoxTemplate);
    EXPECT_EQ(presenter.boxes[3].checkText, "Egen kryssruta");
    EXPECT_EQ(presenter.boxes[3].iconKind, kIconQuestion); // an empty list counts as none
}

TEST(MessageBoxButtons, BitmapButtonLabels)
{
    // The prefix up to the colon names the bitmap and the rest is the label. A colon alone is not
    // enough, as "Tid: 10" shows.
    EXPECT_EQ(ParseBitmapButtonLabel("b_lC_PRINT:Skriv &ut").bitmap, "PRINT");
    EXPECT_EQ(ParseBitmapButtonLabel("b_lC_PRINT:Skriv &ut").label, "Skriv &ut");
    EXPECT_EQ(ParseBitmapButtonLabel("Tid: 10").label, "Tid: 10"); // a short prefix is a plain label
    EXPECT_TRUE(ParseBitmapButtonLabel("&Ja").bitmap.empty());
}

// Whatever a caller passes, the box it gets can be closed: a button, and Esc
// for a box of one button.
void ExpectClosable(const CMessageBoxRequest& box, const std::string& what)
{
    // A failed ASSERT leaves only this helper, not the test that called it, hence `what` in the
    // message to tell which box it was.
    ASSERT_FALSE(box.buttons.empty()) << what;
    if (box.buttons.size() == 1)
    {
        EXPECT_EQ(box.escapeResult, 1) << what;
    }
}

TEST_F(MessageBoxTest, EveryBoxHasAButtonAndOneButtonClosesOnEsc)
{
    // The call forms that used to give a box without buttons.
    PMessageBoxInfo("Filen 'Utskrift.pdf' är skapad.");
    // These calls reach an empty button list in different ways: no "|" in the text, nothing after
    // the "|", an empty list, and a list whose first token is empty. Each must fall back to a
    // single OK.
    PMessageBoxWarning("Kan ej öppna PDF-filen.");
    PMessageBoxQuestion("Text|");
    PMessageBox("Text", "", MB_ICONINFORMATION);
    PMessageBox("Text", ";OK", 0, 1, -1, 7);
    unsigned char state = 0;
    PCheckMessageBoxCustom(state, "Text", "Egen kryssruta", std::string(""));
    ASSERT_EQ(presenter.boxes.size(), 6u);
    for (const CMessageBoxRequest& box : presenter.boxes)
    {
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"}) << box.text;
        ExpectClosable(box, box.text);
    }
    // Esc answers the one button: the caller reads an OK.
    presenter.boxes.clear();
    EXPECT_EQ(PMessageBoxInfo("Klart."), 1);

    // A caller's own escape result stays; a box of two buttons without one
    // is closed by its buttons only.
    EXPECT_EQ(PMessageBox("Text", "&OK;&Öppna mapp", 0, 1, 1, 0), 1);
    // No answer is scripted, so the presenter returns the escape result: 9, which is no button's
    // position, comes back untouched instead of being replaced by 1.
    EXPECT_EQ(PMessageBox("Text", "OK", 0, 1, 9, 0), 9);
    presenter.answers = {2};
    EXPECT_EQ(PMessageBox("Text", "Fortsätt;Avbryt", 0, 1, -1, 0), 2);
    EXPECT_EQ(presenter.boxes.back().escapeResult, -1);
}

TEST_F(MessageBoxTest, EveryTextOfTheStringTablesMakesABoxThatCanBeClosed)
{
    // Each text as its own message, and as a "message|buttons" entry.
    for (std::size_t i = 0; i < res_string_table::kEntryCount; ++i)
    {
        // Walks the whole table, so a text added later with a stray "|" or ";" is tested without a
        // new case.
        const res_string_table::Entry& entry = res_string_table::kEntries[i];
        const std::string what = std::to_string(entry.id) + " " + entry.text;
        // Emptied for each entry, so that the count of five below belongs to this text alone.
        presenter.boxes.clear();
        PMessageBoxInfoRes(0, entry.id, 1, -1, 0);
        PMessageBoxInfo(entry.text);
        PMessageBoxWarning(entry.text);
        PMessageBoxQuestion(entry.text);
        unsigned char state = 0;
        PCheckMessageBoxRes(entry.id, state, entry.id);
        ASSERT_EQ(presenter.boxes.size(), 5u) << what;
        for (const CMessageBoxRequest& box : presenter.boxes)
            ExpectClosable(box, what);
    }
}
}
