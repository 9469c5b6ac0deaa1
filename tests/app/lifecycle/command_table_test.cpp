/*
 * Checks which of the frame's commands are enabled or checked in a given state. The first tests
 * fill an SFrameState by hand and pass it to EvaluateRule, or look at the command table and its
 * page numbers. The later ones let FillClosingState derive the state from a closing, add the
 * window facts by hand, and evaluate the rules of commands found by id.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/lifecycle/command_table.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"

namespace
{
// A state with its default values stands for a frame without a closing.
SFrameState NoClosing()
{
    return SFrameState{};
}
SFrameState OpenClosing()
{
    SFrameState state;
    state.closingOpen = true;
    state.closingChangeable = true;
    return state;
}
} // namespace

// Each rule per closing state: no closing, open and changeable, open but
// locked, stand-alone with a linked accounting program.
TEST(CommandRules, RulesPerClosingState)
{
    SFrameState locked = OpenClosing();
    locked.closingChangeable = false;
    // Starts from an open, changeable closing, so only the stand-alone mode and the linked program
    // set it apart from the open column.
    SFrameState linked = OpenClosing();
    linked.standAlone = true;
    linked.accountingProgram = 2;
    const struct
    {
        // The columns separate rules that look alike. Change and ChangeNotAlone differ only in the
        // last one, where the closing is changeable but the mode is stand-alone. NotAlone needs no
        // closing at all, so it holds in the first column too.
        ECommandRule rule;
        bool none, open, lockedOpen, linkedAlone;
    } cases[] = {
        {ECommandRule::Always, true, true, true, true},
        {ECommandRule::Open, false, true, true, true},
        {ECommandRule::Change, false, true, false, true},
        {ECommandRule::ChangeNotAlone, false, true, false, false},
        {ECommandRule::AccProg, false, false, false, true},
        {ECommandRule::Alone, false, false, false, true},
        {ECommandRule::NotAlone, true, true, true, false},
        {ECommandRule::Print, false, true, true, true},
        {ECommandRule::None, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.rule));
        EXPECT_EQ(EvaluateRule(c.rule, NoClosing()).enabled, c.none);
        EXPECT_EQ(EvaluateRule(c.rule, OpenClosing()).enabled, c.open);
        EXPECT_EQ(EvaluateRule(c.rule, locked).enabled, c.lockedOpen);
        EXPECT_EQ(EvaluateRule(c.rule, linked).enabled, c.linkedAlone);
    }
}

TEST(CommandRules, CheckMarksAndWindowRules)
{
    SFrameState state = OpenClosing();
    // The check mark is optional, and one without a value does not equal false. OpenNoCheck must
    // therefore state an unchecked mark, while Open on the next line says nothing about a mark.
    EXPECT_EQ(EvaluateRule(ECommandRule::OpenNoCheck, state).checked, false);
    EXPECT_FALSE(EvaluateRule(ECommandRule::Open, state).checked.has_value());
    EXPECT_FALSE(EvaluateRule(ECommandRule::Mdi, state).enabled);
    EXPECT_FALSE(EvaluateRule(ECommandRule::Nav, state).enabled);
    state.activeChild = true;
    state.activeWorkPage = true;
    state.navigationShown = true;
    EXPECT_TRUE(EvaluateRule(ECommandRule::Mdi, state).enabled);
    EXPECT_EQ(EvaluateRule(ECommandRule::Nav, state).checked, true);
    state.activePreview = true;
    // The closing is still open here; the active preview alone turns printing off.
    EXPECT_FALSE(EvaluateRule(ECommandRule::Print, state).enabled);
    // The template update only for K2, digital filing and submission, version 20.
    SFrameState report = OpenClosing();
    report.regime = 2;
    report.digitalFiling = true;
    report.digitalSubmission = true;
    report.templateVersion = 20;
    EXPECT_TRUE(EvaluateRule(ECommandRule::ArTempl, report).enabled);
    // Only the version changes, from 20 to 21, so the rule is shown to want exactly the one and
    // not anything from 20 up.
    report.templateVersion = 21;
    EXPECT_FALSE(EvaluateRule(ECommandRule::ArTempl, report).enabled);
}

// With no closing every command that needs one is greyed; opening, a new
// closing, the settings and the downloads stay available.
TEST(CommandTable, WithoutAClosingOnlyTheClosingFreeCommands)
{
    std::set<int> enabled;
    for (const SFrameCommand& command : commands::GetFrameCommands())
        if (EvaluateRule(command.rule, NoClosing()).enabled)
            enabled.insert(command.id);
    for (int id : {33061, 33062, 33066, 33096, 32803, 33084, 33085, 33086, 33087, 33094})
        EXPECT_TRUE(enabled.count(id)) << id;
    for (int id : {33040, 33042, 33101, 33122, 33046, 33018, 33155, 33039, 33041, 33153})
        EXPECT_FALSE(enabled.count(id)) << id;
    // Ids are unique.
    std::set<int> ids;
    // insert reports false in second for an id that is already in the set, which names the
    // duplicate in the failure text.
    for (const SFrameCommand& command : commands::GetFrameCommands())
        EXPECT_TRUE(ids.insert(command.id).second) << command.id;
}

TEST(CommandTable, PageCommandsAndTheIncomeTemplate)
{
    const struct
    {
        // The page of 33106 depends on the kind: 11006 for 0 and 2, 11007 for 1, and 0 for 5. Page
        // 0 means that there is none, which goes for 33046 and for the unknown 99999 alike.
        int command, kind, page;
    } cases[] = {{33122, 0, 12003}, {33111, 0, 12004}, {33165, 0, 14500}, {33106, 0, 11006}, {33106, 2, 11006},
                 {33106, 1, 11007}, {33136, 1, 11007}, {33106, 5, 0},     {33145, 0, 12000}, {33046, 0, 0},
                 {32803, 0, 10000}, {99999, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(commands::PageOfCommand(c.command, c.kind), c.page) << c.command << " " << c.kind;
}

// The state as the frame builds it from a closing with its annual-report
// link: the template upgrade (33095) only for a digitally filed K2 report
// on the 2017 template, the change rules only for a writable, unlocked one.
TEST(FrameStateFromClosing, TemplateUpgradeAndChangeRulesFollowTheClosing)
{
    struct SCase
    {
        const char* name;
        int regime;
        int version;
        bool digitalFiling;
        bool upgrade;
    };
    const SCase cases[] = {
        {"K2 digital 2017", 2, 20, true, true},
        {"K2 digital 2021", 2, 21, true, false},
        {"K2 on paper", 2, 20, false, false},
        {"K3 digital", 3, 31, true, false},
    };
    for (const SCase& c : cases)
    {
        CBokfData closing;
        CReportClosingLink link(closing, "/nonexistent/");
        ASSERT_TRUE(link.Attach());
        closing.SetOpen(true);
        // The regime is set both in the closing and in the link's template version, so that the
        // two agree when the state is built.
        closing.m_framework = c.regime;
        link.TemplateVersion().SetRegime(c.regime);
        link.TemplateVersion().SetVersion(c.version);
        // False here makes the paper case: regime 2 and version 20 both fit, and still the upgrade
        // is off.
        closing.SetKFrameworkReport(c.digitalFiling);
        SFrameState state;
        FillClosingState(state, closing, true);
        EXPECT_EQ(EvaluateRule(commands::FindFrameCommand(33095)->rule, state).enabled, c.upgrade) << c.name;
        // Changes are allowed in all four cases, so a greyed upgrade is not caused by a closing
        // that cannot be written.
        EXPECT_TRUE(EvaluateRule(ECommandRule::Change, state).enabled) << c.name;
        EXPECT_FALSE(state.annualReport) << c.name;
        closing.SetOpen(false);
    }

    CBokfData closing;
    closing.SetOpen(true);
    SFrameState state;
    // The last argument tells whether the user may write; false is enough to stop changes in a
    // closing that is not locked.
    FillClosingState(state, closing, false);
    EXPECT_FALSE(EvaluateRule(ECommandRule::Change, state).enabled) << "read-only";
    closing.m_closingLocked = 1;
    // The state is a snapshot: the lock set on the closing shows only after it is filled again.
    // Writing is allowed this time, so the lock alone stops the change.
    FillClosingState(state, closing, true);
    EXPECT_FALSE(EvaluateRule(ECommandRule::Change, state).enabled) << "locked";
    EXPECT_TRUE(EvaluateRule(ECommandRule::Open, state).enabled);
}

// 45001 "Välj konto" and the check mark of 32896 follow an appendix window
// with a block; the print centre is greyed while a preview is the active page.
TEST(FrameStateFromClosing, AppendixAndPreviewRulesReadTheWindowFacts)
{
    CBokfData closing;
    closing.SetOpen(true);
    SFrameState state;
    FillClosingState(state, closing, true);
    // The window facts are set by hand after the fill, which takes only the closing and the write
    // flag.
    state.activeChild = true;
    state.appendixWithBlock = true;
    state.lastAppendix = true;
    EXPECT_TRUE(EvaluateRule(commands::FindFrameCommand(45001)->rule, state).enabled);
    EXPECT_EQ(EvaluateRule(commands::FindFrameCommand(32896)->rule, state).checked, std::optional<bool>(true));
    EXPECT_TRUE(EvaluateRule(commands::FindFrameCommand(33056)->rule, state).enabled);
    // Two facts change while activeChild and the open closing stay, so the commands are greyed by
    // the window's content and not by the lack of a window or a closing.
    state.appendixWithBlock = false;
    state.activePreview = true;
    EXPECT_FALSE(EvaluateRule(commands::FindFrameCommand(45001)->rule, state).enabled);
    EXPECT_FALSE(EvaluateRule(commands::FindFrameCommand(33056)->rule, state).enabled);
}
