/*
 * Exercises CTranslateTextControl through a fake that keeps the Swedish text in a string and
 * records the questions to the owner and the messages to a window. The control offers two
 * interfaces, one for translating and one for changing text, and the tests call both to show that
 * they share one Swedish text, one rule for when a change is allowed and one way of telling the
 * window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/editor/translate_text_control.h"

namespace
{
// A translating control over a plain string, with a scripted owner and a
// record of what windows were told.
class CFakeTranslateControl : public CTranslateTextControl
{
public:
    // withoutOwner is the answer MayChange gives when HasOwner is false.
    CFakeTranslateControl(int id, int kind, int withoutOwner) : CTranslateTextControl(id, kind, withoutOwner) {}
    void GetElementName(std::string& name) const override { name = "Element"; }

    std::string content;
    bool owner = true;
    bool ownerAnswer = true;
    // Mutable because OwnerMayInput is const and still has to count its calls.
    mutable int ownerQuestions = 0;
    std::vector<std::pair<void*, bool>> told; // window, committed
    int writes = 0;

protected:
    std::string ReadSwedishText() const override { return content; }
    void WriteSwedishText(const std::string& text) override
    {
        content = text;
        ++writes;
    }
    bool HasOwner() const override { return owner; }
    bool OwnerMayInput() const override
    {
        ++ownerQuestions;
        return ownerAnswer;
    }
    void TellWindow(void* window, bool committed) override { told.emplace_back(window, committed); }
};
} // namespace

TEST(TranslateTextControl, SwedishIsTheContentAndEnglishIsKeptBeside)
{
    CFakeTranslateControl control(kTranslateFirstTextBoxId, 2, 1);
    control.content = "Årets @fresultat@n";
    // The "x" values show that GetTexts overwrites both strings, also when the English is empty.
    std::string swedish = "x", english = "x";
    int kind = 0;
    control.GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Årets @fresultat@n");
    EXPECT_EQ(english, "");
    EXPECT_EQ(kind, 2);

    EXPECT_TRUE(control.SetEnglishText("Profit for the @fyear@n"));
    EXPECT_TRUE(control.SetSwedishText("Resultat"));
    control.GetTexts(swedish, english, kind);
    EXPECT_EQ(swedish, "Resultat");
    EXPECT_EQ(english, "Profit for the @fyear@n");
    EXPECT_EQ(control.writes, 1); // the English text never reaches the content

    // The change-text side reads and writes the same Swedish text.
    ArChangeTextInterface::CArChangeTextInterface& change = control;
    std::string text;
    change.GetText(text);
    EXPECT_EQ(text, "Resultat");
    change.SetText("Ny text");
    EXPECT_EQ(control.content, "Ny text");
    EXPECT_EQ(control.writes, 2);
    EXPECT_EQ(control.GetEnglish(), "Profit for the @fyear@n");
}

TEST(TranslateTextControl, NotifyTellsAChangeThenAFinishedInputAndNothingWithoutWindow)
{
    CFakeTranslateControl control(kTranslateHeadingEditId, 1, 1);
    // Only the address is used, as a window pointer that is not null; the fake never reads through
    // it.
    int window = 0;
    control.NotifyChanged(nullptr);
    EXPECT_TRUE(control.told.empty());
    // Both interfaces tell the window in the same way.
    control.NotifyChanged(&window);
    static_cast<ArChangeTextInterface::CArChangeTextInterface&>(control).NotifyChanged(&window);
    const std::vector<std::pair<void*, bool>> expected = {
        {&window, false}, {&window, true}, {&window, false}, {&window, true}};
    EXPECT_EQ(control.told, expected);
    EXPECT_EQ(control.GetTranslateCtrlId(), 9725);
}

TEST(TranslateTextControl, MayChangeAsksTheOwnerOrGivesTheFixedAnswer)
{
    struct SCase
    {
        bool owner;
        bool ownerAnswer;
        int withoutOwner;
        int expected;
        // Questions expected for one call of MayChange. Each case calls it twice, once through
        // each interface, so the check below doubles the number.
        int questions;
    };
    // In the last case the owner would say yes, but without an owner the fixed 0 counts and nobody
    // is asked.
    const SCase cases[] = {
        {true, true, 1, 1, 1},
        {true, false, 1, 0, 1},
        {false, false, 1, 1, 0}, // a box of the translation dialog has no owner
        {false, true, 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        CFakeTranslateControl control(kTranslateFirstTextBoxId, 2, c.withoutOwner);
        control.owner = c.owner;
        control.ownerAnswer = c.ownerAnswer;
        EXPECT_EQ(control.MayChange(), c.expected);
        EXPECT_EQ(static_cast<ArChangeTextInterface::CArChangeTextInterface&>(control).MayChange(), c.expected);
        EXPECT_EQ(control.ownerQuestions, 2 * c.questions);
    }
}

TEST(TranslateTextControl, AnnualReportTextThatAlwaysTranslatesAndFollowsTheDigitalRule)
{
    CFakeTranslateControl control(kTranslateFirstTextBoxId, 2, 1);
    EXPECT_TRUE(control.IsAnnualReportText());
    EXPECT_TRUE(control.CanTranslate());
    EXPECT_FALSE(control.IsDigitalFiling());
    bool digital = true;
    // The rule is run again at each question, so changing the captured flag changes the answer
    // without setting a new rule. Before a rule is set the answer is false.
    control.SetDigitalFilingRule([&] { return digital; });
    EXPECT_TRUE(control.IsDigitalFiling());
    digital = false;
    EXPECT_FALSE(static_cast<ArChangeTextInterface::CArChangeTextInterface&>(control).IsDigitalFiling());
}
