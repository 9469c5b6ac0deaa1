// The field round trip over the dialogs that keep settings: opened from the
// menu as the user opens them, every text field typed into by keys one
// character at a time (or edited by its right-click menu's "Radera ..." and
// "Klistra in ..."), every check box and radio button clicked and every
// list moved; the dialog is left by its OK (or, where it has none, by its
// closing button or close box) and opened again, and again after the
// program is closed and started anew. Every value is there; in the print
// centre, whose every opening resets its settings, every setting shows its
// reset value but those the reset leaves alone, which show what was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dialog.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/in_modal.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/app_key_filter.h"

namespace
{
constexpr int kCmdProgramSettings = 33057;
constexpr int kCmdPrintCentre = 33056;

enum class EWay
{
    Ok,          // the dialog's OK (the print centre: its "Avbryt", which is its closing button)
    CloseBox,    // the window's close box
    MenuAndOk,   // the text fields edited by the right-click menu, then OK
};

struct SDialogCase
{
    const char* name;
    int command;
    EWay way;
};

void PrintTo(const SDialogCase& c, std::ostream* out)
{
    *out << c.name << ", way " << static_cast<int>(c.way);
}

std::string CaseName(const testing::TestParamInfo<SDialogCase>& info)
{
    return std::string(info.param.name) + (info.param.way == EWay::Ok         ? "LeftByItsButton"
                                           : info.param.way == EWay::CloseBox ? "LeftByItsCloseBox"
                                                                              : "EditedByTheMenuLeftByItsButton");
}

// The parts of a dialog walked one after the other: the print centre's
// report tabs, shown by their line of the report list; else the dialog.
struct SPart
{
    std::string name;
    std::function<wxWindow*()> show;
};

std::vector<SPart> PartsOf(wxDialog& dialog)
{
    auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
    auto* centre = container ? dynamic_cast<CPrintCentralDlg*>(container->GetPage()) : nullptr;
    if (!centre)
        return {{"dialog", [&dialog]() -> wxWindow* { return &dialog; }}};
    std::vector<SPart> parts;
    wxCheckListBox* list = centre->GetReportList();
    for (unsigned line = 0; line < list->GetCount(); ++line)
        parts.push_back({"tab " + list->GetString(line).utf8_string(), [centre, list, line]() -> wxWindow* {
                             // The report ticked, as the user ticks the one whose options are set.
                             centre->SetLineChecked(static_cast<int>(line), true);
                             list->SetSelection(static_cast<int>(line));
                             wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
                             event.SetEventObject(list);
                             event.SetInt(static_cast<int>(line));
                             list->GetEventHandler()->ProcessEvent(event);
                             windowtest::ProcessEvents();
                             return roundtrip::FindShown<CPrintTab>(centre);
                         }});
    return parts;
}

// The print centre's settings are kept for the whole run, but each opening
// resets them first: a tab shows every setting the reset sets at its reset
// value, and only the settings the reset leaves alone as they were chosen.
// The reset values by field (the same control has the same value on every
// tab it is on): the check boxes off but "med konton" and "med signatur och
// datum", the first button of each group on, the ranges empty. The centre
// is opened from the menu, with no appendix at work: the appendices' choice
// of the current appendix becomes all used ones.
const std::map<std::string, std::string> kPrintResetValues = {
    {"wxCheckBox:1731", "0"},    {"wxCheckBox:1732", "0"},    {"wxCheckBox:2861", "0"},
    {"wxRadioButton:2002", "on"}, {"wxRadioButton:1680", "off"}, {"wxRadioButton:1681", "off"},
    {"wxTextCtrl:2854", ""},     {"wxTextCtrl:2855", ""},     {"wxTextCtrl:2856", ""},
    {"wxTextCtrl:2857", ""},     {"wxCheckBox:2841", "0"},    {"wxTextCtrl:2875", ""},
    {"wxTextCtrl:2876", ""},     {"wxCheckBox:1740", "0"},    {"wxCheckBox:1754", "0"},
    {"wxCheckBox:1762", "1"},    {"wxCheckBox:2695", "0"},    {"wxCheckBox:2615", "0"},
    {"wxCheckBox:2664", "0"},    {"wxCheckBox:1741", "0"},    {"wxCheckBox:1755", "0"},
    {"wxCheckBox:1763", "0"},    {"wxCheckBox:1764", "0"},    {"wxCheckBox:2863", "0"},
    {"wxCheckBox:2923", "0"},    {"wxCheckBox:1793", "0"},    {"wxCheckBox:2665", "0"},
    {"wxCheckBox:2666", "0"},    {"wxCheckBox:2922", "1"},    {"wxCheckBox:1835", "0"},
    {"wxRadioButton:7020", "off"}, {"wxRadioButton:7019", "off"}, {"wxRadioButton:7018", "on"},
    {"wxRadioButton:7022", "off"}, {"wxRadioButton:2007", "off"}, {"wxRadioButton:2005", "off"},
    {"wxCheckBox:2612", "0"},    {"wxCheckBox:2613", "0"},    {"wxCheckBox:2746", "0"},
    {"wxCheckBox:2745", "0"},
};
// The settings the reset leaves alone: the ledger's "only closing transactions".
const std::set<std::string> kPrintKeptByReset = {"wxCheckBox:2842"};

std::map<std::string, std::string> ShownValues(wxWindow* root)
{
    std::map<std::string, std::string> values;
    for (const roundtrip::SField& field : roundtrip::CollectFields(root))
        values[field.key] = roundtrip::ValueOf(field);
    return values;
}

class FieldRoundTripDialogsTest : public CFieldRoundTripSession, public testing::WithParamInterface<SDialogCase>
{
protected:
    // Opens the case's dialog from the menu and runs `work` on it.
    void Open(CMainFrame& frame, const std::function<void(wxDialog&)>& work)
    {
        const bool ran = roundtrip::InModal([&] { ChooseFromMenu(frame, GetParam().command); }, work);
        EXPECT_TRUE(ran) << GetParam().name << " did not open";
    }

    void Leave(wxDialog& dialog)
    {
        if (GetParam().way == EWay::CloseBox)
        {
            dialog.Close();
            windowtest::ProcessEvents();
            return;
        }
        wxButton* button = roundtrip::FindButton(&dialog, "OK");
        if (!button)
            button = roundtrip::FindButton(&dialog, "Avbryt");
        ASSERT_NE(button, nullptr) << "no OK";
        roundtrip::ClickOn(button);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
    }

    bool IsPrintCentre() const { return GetParam().command == kCmdPrintCentre; }

    // The values each part of the dialog showed when it was left.
    std::map<std::string, std::map<std::string, std::string>> m_kept;
    // The print centre's tabs as they showed at the first opening, before
    // the walk: the fields the opening fills anew (the document lists).
    std::map<std::string, std::map<std::string, std::string>> m_fresh;

    // The print centre's tab as a new opening shows it: the reset values,
    // the settings the reset leaves alone as chosen, and the lists the
    // opening fills as at the first opening.
    std::map<std::string, std::string> ExpectedAfterReset(const std::string& part) const
    {
        std::map<std::string, std::string> expected = m_kept.at(part);
        for (auto& [key, value] : expected)
        {
            if (kPrintKeptByReset.count(key))
                continue;
            if (const auto reset = kPrintResetValues.find(key); reset != kPrintResetValues.end())
                value = reset->second;
            else if (const auto fresh = m_fresh.at(part).find(key); fresh != m_fresh.at(part).end())
                value = fresh->second;
        }
        return expected;
    }

    void Compare(wxDialog& dialog, const std::string& when)
    {
        for (const SPart& part : PartsOf(dialog))
        {
            wxWindow* root = part.show();
            ASSERT_NE(root, nullptr) << part.name;
            const std::vector<std::string> lost = roundtrip::CompareValues(
                root, IsPrintCentre() ? ExpectedAfterReset(part.name) : m_kept[part.name],
                std::string(GetParam().name) + " " + part.name, roundtrip::kDerived);
            EXPECT_TRUE(lost.empty()) << part.name << " " << when << ":" << roundtrip::Lines(lost);
        }
    }
};

TEST_P(FieldRoundTripDialogsTest, EveryFieldKeepsItsValue)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    // The whole screen of the display, so that every field of a page has
    // its room and is on the screen for the mouse.
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const int round = static_cast<int>(GetParam().way) + 1;
    int changed = 0;
    Open(*frame, [&](wxDialog& dialog) {
        for (const SPart& part : PartsOf(dialog))
        {
            wxWindow* root = part.show();
            ASSERT_NE(root, nullptr) << part.name;
            if (IsPrintCentre())
            {
                // The first opening shows the reset values too.
                m_fresh[part.name] = ShownValues(root);
                for (const auto& [key, value] : m_fresh[part.name])
                {
                    if (const auto reset = kPrintResetValues.find(key); reset != kPrintResetValues.end())
                    {
                        EXPECT_EQ(value, reset->second) << part.name << " " << key << " at the first opening";
                    }
                }
            }
            m_presenter.answers.assign(500, 1);
            roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
                root, &dialog, round, GetParam().way == EWay::MenuAndOk ? roundtrip::EEdit::Menu : roundtrip::EEdit::Keys,
                m_presenter.boxes, std::string(GetParam().name) + " " + part.name, roundtrip::kFieldRules,
                                        roundtrip::kDerived);
            m_presenter.answers.clear();
            changed += walked.changed;
            std::cout << part.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                      << roundtrip::Lines(walked.opened) << "\n";
            EXPECT_TRUE(walked.problems.empty()) << part.name << ":" << roundtrip::Lines(walked.problems);
            m_kept[part.name] = walked.values;
        }
        const size_t boxes = m_presenter.boxes.size();
        Leave(dialog);
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
        EXPECT_FALSE(dialog.IsModal()) << "the dialog stayed open";
    });
    EXPECT_GT(changed, 0);
    Open(*frame, [&](wxDialog& dialog) { Compare(dialog, "opened again"); });

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    Open(*frame, [&](wxDialog& dialog) { Compare(dialog, "after a restart"); });
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripDialogsTest,
                         testing::Values(SDialogCase{"ProgramSettings", kCmdProgramSettings, EWay::Ok},
                                         SDialogCase{"ProgramSettings", kCmdProgramSettings, EWay::MenuAndOk},
                                         SDialogCase{"PrintCentre", kCmdPrintCentre, EWay::Ok},
                                         SDialogCase{"PrintCentre", kCmdPrintCentre, EWay::CloseBox},
                                         SDialogCase{"PrintCentre", kCmdPrintCentre, EWay::MenuAndOk}),
                         CaseName);
} // namespace
