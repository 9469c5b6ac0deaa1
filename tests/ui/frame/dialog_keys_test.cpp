/*
 * Checks the keyboard rules of dialog pages as plain decisions: a context and a key go in by
 * value, and an action with an index comes out. The helpers in the anonymous namespace build those
 * values so that a table row stays short. The routing table covers Escape, Alt, Ctrl and Return;
 * leaving by escape or cancel is decided by separate functions that take the page flags directly.
 * Caption parsing and help ids are checked on their own, and no test depends on what another one
 * did.
 */
#include "ui/frame/dialog_keys.h"

#include <gtest/gtest.h>

namespace
{
using A = SKeyDecision;
using F = EFocusKind;

SDialogKey Return(bool shift = false)
{
    return {SDialogKey::kReturn, 0, shift};
}
SDialogKey Alt(char32_t letter)
{
    return {SDialogKey::kAltLetter, letter, false};
}
// The defaults describe a closed list, a following tab stop and a grid that does not take Return,
// so a row names only what differs. The arguments are positional: a row that needs mnemonics must
// spell out the booleans before them.
SDialogKeyContext Ctx(unsigned flags, EFocusKind focus, bool dropDownOpen = false, bool nextFollows = true,
                      bool gridTakesReturn = false, std::vector<char32_t> own = {},
                      std::vector<char32_t> parent = {})
{
    SDialogKeyContext c;
    c.pageFlags = flags;
    c.focus = focus;
    c.dropDownOpen = dropDownOpen;
    c.nextTabStopFollows = nextFollows;
    c.gridTakesReturn = gridTakesReturn;
    c.ownPageMnemonics = std::move(own);
    c.parentPageMnemonics = std::move(parent);
    return c;
}
SDialogKey Ctrl(char32_t letter)
{
    return {SDialogKey::kCtrlLetter, letter, false};
}
}

TEST(DialogKeys, CaptionsAndMnemonics)
{
    EXPECT_EQ(GetCaptionMnemonic("&Grunduppgifter"), U'G');
    EXPECT_EQ(GetCaptionMnemonic("Års&redovisning"), U'R');
    // The answer is one upper-case code point, also for letters outside ASCII.
    EXPECT_EQ(GetCaptionMnemonic("&åtgärder"), U'Å');
    EXPECT_EQ(GetCaptionMnemonic("Utan"), 0u);
    // An ampersand with nothing after it marks no letter and gives 0, just like a caption without
    // one.
    EXPECT_EQ(GetCaptionMnemonic("Slut&"), 0u);
    // Fields count from 0 and keep their ampersand. An index past the last field gives an empty
    // text, while -1 asks for the whole caption unsplit.
    EXPECT_EQ(GetCaptionField("Första;&Andra;Tredje", 1), "&Andra");
    EXPECT_EQ(GetCaptionField("Första;&Andra", 2), "");
    EXPECT_EQ(GetCaptionField("Hela;texten", -1), "Hela;texten");
}

TEST(DialogKeys, RoutingTable)
{
    // The expected index is the position in this list: Alt with U'ä' matches U'Ä' at 2, so the
    // comparison ignores case.
    const std::vector<char32_t> pages{U'A', U'B', U'Ä'};
    struct Case
    {
        const char* name;
        SDialogKeyContext context;
        SDialogKey key;
        SKeyDecision expected;
    };
    // An expected value of {} is the default decision, where no special action is chosen. Several
    // Return rows fix the precedence: an open list gets the key although a next tab stop follows,
    // and a grid turns it into a tab in the same situation, where an ordinary field would give
    // kEnterOperation.
    const Case cases[] = {
        {"escape closes an open list", Ctx(0, F::kComboEdit, true), SDialogKey{SDialogKey::kEscape, 0, false}, SKeyDecision{A::kCloseDropDown, -1}},
        {"escape with the list closed", Ctx(0, F::kComboEdit, false), SDialogKey{SDialogKey::kEscape, 0, false}, {}},
        {"alt selects own page", Ctx(kPageHasChildPages, F::kOther, false, true, false, pages, {}), Alt(U'ä'),
         {A::kSelectPage, 2}},
        {"alt unknown letter", Ctx(kPageHasChildPages, F::kOther, false, true, false, pages, {}), Alt(U'Q'), {}},
        {"alt from a child page selects a sibling",
         Ctx(kPageIsChildPage | kPageInContainer, F::kOther, false, true, false, {}, pages), Alt(U'B'),
         {A::kSelectParentPage, 1}},
        {"ctrl+C stays with the page edit", Ctx(kPageEmbedded, F::kOther), Ctrl(U'C'), {A::kEditKeepsKey}},
        {"ctrl+N is not an edit key", Ctx(kPageEmbedded, F::kOther), Ctrl(U'N'), {}},
        {"ctrl+C in a plain dialog", Ctx(0, F::kOther), Ctrl(U'C'), {}},
        {"return in a multi-line edit", Ctx(kPageIsChildPage, F::kMultiLineEdit), Return(), {A::kInsertLineFeed}},
        {"return on a button", Ctx(kPageIsChildPage, F::kPushButton), Return(), {A::kEnterOperation}},
        {"return in a field moves on", Ctx(kPageIsChildPage, F::kOther, false, true), Return(), {A::kEnterOperation}},
        {"return on the last field is a tab", Ctx(kPageIsChildPage, F::kOther, false, false), Return(),
         {A::kReturnAsTab}},
        {"shift+return on the last field", Ctx(kPageIsChildPage, F::kOther, false, false), Return(true), {}},
        {"return in a list with open drop-down", Ctx(kPageIsChildPage, F::kComboEdit, true), Return(),
         {A::kListTakesKey}},
        {"return in a dialog's combo with its list open", Ctx(0, F::kComboEdit, true), Return(), {A::kListTakesKey}},
        {"return in a dialog's combo with its list closed", Ctx(0, F::kComboEdit, false), Return(), {}},
        {"return in a grid", Ctx(kPageIsChildPage, F::kGrid, false, true, false), Return(), {A::kReturnAsTab}},
        {"return in a grid cell that takes it", Ctx(kPageIsChildPage, F::kGrid, false, true, true), Return(), {}},
        {"return on a text button of a dialog", Ctx(0, F::kTextButton), Return(), {A::kEnterOperation}},
        {"return in a plain dialog", Ctx(0, F::kOther), Return(), {}},
    };
    // The rows share one assertion, so the name is what tells which of them failed.
    for (const Case& c : cases)
        EXPECT_EQ(RouteDialogKey(c.context, c.key), c.expected) << c.name;
}

TEST(DialogKeys, EscapeAndCancel)
{
    // An embedded page closes its host frame unless the third argument is set; a child page does
    // so when the second one is set. Everything else here becomes a cancel.
    EXPECT_EQ(DecideEscapeCommand(kPageEmbedded, false, false), EEscapeAction::kCloseHostFrame);
    EXPECT_EQ(DecideEscapeCommand(kPageEmbedded, false, true), EEscapeAction::kCancel);
    EXPECT_EQ(DecideEscapeCommand(kPageIsChildPage, true, false), EEscapeAction::kCloseHostFrame);
    EXPECT_EQ(DecideEscapeCommand(kPageIsChildPage, false, false), EEscapeAction::kCancel);
    EXPECT_EQ(DecideEscapeCommand(0, false, false), EEscapeAction::kCancel);

    EXPECT_EQ(DecideCancel(kPageEmbedded, true), ECancelAction::kFocusNavigateBar);
    // With the second argument false an embedded page does nothing, even if it is a child page as
    // well.
    EXPECT_EQ(DecideCancel(kPageEmbedded | kPageIsChildPage, false), ECancelAction::kNothing);
    EXPECT_EQ(DecideCancel(kPageIsChildPage | kPageInContainer, true), ECancelAction::kEscapeToParent);
    // Being in a container is not enough to pass the escape on to the parent; the child page flag
    // is needed too.
    EXPECT_EQ(DecideCancel(kPageInContainer, true), ECancelAction::kEndDialog);
}

TEST(DialogKeys, HelpIds)
{
    // Without the flag the id is added to 0x20000, giving 132306, and 1001 leaves no trace in the
    // result. With it, the third argument fills the low 16 bits and the id the bits above: 236 *
    // 65536 + 1415 = 15467911.
    EXPECT_EQ(GetDialogHelpId(1234, false, 1001), 0x20000UL + 1234);
    EXPECT_EQ(GetDialogHelpId(236, true, 1415), 1415UL + 236UL * 0x10000UL);
}
