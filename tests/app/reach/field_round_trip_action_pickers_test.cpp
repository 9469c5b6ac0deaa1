// The standard-action pickers of the three action lists, each opened as the
// user opens it: "Ny" in the header of "Generella åtgärder" and of
// "Åtgärder årsredovisning", and "Fler ..." of a main appendix's checklist
// ("Åtgärder balans- och resultatkonton", from the menu with the appendix
// chosen; its first opening goes to the picker at once). The box of the
// first entry not yet in the list is clicked, then every field of the
// picker walked (the list shown changed, the search typed into by keys):
// on OK the ticked entry joins the list, shown or not. The picker opened
// again shows the entry as taken and keeps the choice of the standard, and
// so do the list and the picker after the program is saved, closed and
// started anew. The search field starts empty at every opening: it is a
// filter of the moment.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <algorithm>
#include <iostream>
#include <map>
#include <vector>
#include <string>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/in_modal.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/actions/action_grid.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/transactions_work.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/grid/grid_window.h"

namespace
{
enum class EList
{
    General,
    AnnualReport,
    Appendix,
};

struct SPickerCase
{
    const char* name;
    EList list;
};

void PrintTo(const SPickerCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<SPickerCase>& info)
{
    return info.param.name;
}

// The fields of the pickers the walk does not compare when they open again.
const std::vector<roundtrip::SDerived> kPickerDerived = {
    {"General", "wxTextCtrl:1050", "the search is a filter of the moment: every opening shows every entry"},
    {"AnnualReport", "wxTextCtrl:1050", "the search is a filter of the moment: every opening shows every entry"},
};

// The texts of the grid's column `column`, one a row.
std::vector<std::string> ColumnTexts(CPGrid& grid, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.GetNumberRows(); ++row)
        texts.push_back(grid.GetCellValue(row, column).utf8_string());
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class FieldRoundTripActionPickersTest : public CFieldRoundTripSession, public testing::WithParamInterface<SPickerCase>
{
protected:
    // The annual report's pages stand on a view of their own: the page view they share.
    static CDialogPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CDialogPageView*>(frame.GetActiveView()); }

    // The list's page shown from the tree; null for the appendix checklist.
    CResAtgardsPage* ShowListPage(CMainFrame& frame)
    {
        const int pageId = GetParam().list == EList::General ? kGeneralActionsPageId : kAnnualActionsPageId;
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        windowtest::WaitFor([&] { return ActiveView(frame) && frame.GetCurrentPageId() == pageId; });
        return roundtrip::FindShown<CResAtgardsPage>(&frame);
    }

    // Opens the picker the user's way and runs `work` on its window and
    // grid; `checklist` then sees the appendix checklist (left by its OK
    // when `keep`). False when the picker did not open.
    bool OpenPicker(CMainFrame& frame, const std::function<void(wxDialog&, CPGrid&)>& work, bool keep,
                    const std::function<void(CAtgardsDlg&)>& checklist = {})
    {
        if (GetParam().list != EList::Appendix)
        {
            if (!ShowListPage(frame))
            {
                ADD_FAILURE() << "the list's page is not shown (page " << frame.GetCurrentPageId() << ")";
                return false;
            }
            // The annual report's view has header buttons of its own.
            wxWindow* create = ActiveView(frame)->GetHeaderButton(kCmdCreate);
            if (!create || !create->IsShownOnScreen())
                create = ActiveView(frame)->FindWindow(WxCommandId(kCmdCreate));
            if (!create || !create->IsShownOnScreen() || !create->IsEnabled())
            {
                ADD_FAILURE() << "no \"Ny\" to click in the list's header";
                return false;
            }
            return InModalOpenedByInput([&] { roundtrip::ClickOn(create); }, [&](wxDialog& dialog) {
                auto* picker = windowtest::PageIn<CResStandardAtgardsDlg>(dialog);
                ASSERT_NE(picker, nullptr) << "\"Ny\" opened another dialog: " << dialog.GetTitle();
                work(dialog, *picker->GetGrid());
            });
        }
        if (!appendixroad::ChooseMainAppendix(frame))
            return false;
        bool ran = false;
        const auto onPicker = [&](wxDialog& dialog) {
            auto* picker = windowtest::PageIn<CStandardAtgardsDlg>(dialog);
            ASSERT_NE(picker, nullptr) << "another dialog: " << dialog.GetTitle();
            ran = true;
            work(dialog, *picker->GetGrid());
        };
        // The checklist of an appendix without actions opens its picker at
        // once, and shows itself once the picker is left.
        const auto onShown = [&](wxDialog& shownDialog) {
            if (windowtest::PageIn<CStandardAtgardsDlg>(shownDialog))
            {
                onPicker(shownDialog);
                return;
            }
            CAtgardsDlg* shown = windowtest::PageIn<CAtgardsDlg>(shownDialog);
            ASSERT_NE(shown, nullptr) << "no checklist";
            if (!ran)
            {
                wxWindow* more = shown->FindWindow(CAtgardsDlg::kIdMore);
                ASSERT_TRUE(more && more->IsShownOnScreen() && more->IsEnabled()) << "no \"Fler ...\"";
                InModalOpenedByInput([&] { roundtrip::ClickOn(more); }, onPicker);
            }
            if (checklist)
                checklist(*shown);
            wxButton* leave = roundtrip::FindButton(&shownDialog, keep ? "OK" : "Avbryt");
            ASSERT_NE(leave, nullptr);
            roundtrip::ClickOn(leave);
            windowtest::WaitFor([&] { return !shownDialog.IsModal(); });
            EXPECT_FALSE(shownDialog.IsModal()) << "the checklist stayed open";
        };
        InModalsOpenedByInput([&] { ChooseFromMenu(frame, kCmdAppendixActions); }, {onShown, onShown});
        return ran;
    }

    // The action texts of the list: the page's grid, or the checklist's.
    std::vector<std::string> ListTexts(CMainFrame& frame)
    {
        if (GetParam().list != EList::Appendix)
        {
            CResAtgardsPage* page = ShowListPage(frame);
            return page ? ColumnTexts(*page->GetGrid(), kColText) : std::vector<std::string>();
        }
        std::vector<std::string> texts;
        if (!appendixroad::ChooseMainAppendix(frame))
            return texts;
        InModalOpenedByInput([&] { ChooseFromMenu(frame, kCmdAppendixActions); }, [&](wxDialog&) {
            if (CAtgardsDlg* shown = windowtest::ShownModalPage<CAtgardsDlg>())
                texts = ColumnTexts(*shown->GetGrid(), kColText);
        });
        return texts;
    }

    // The picker opened again: the entry shows as taken (a box that takes no
    // click), and every field shows what it was left with.
    void ExpectKept(CMainFrame& frame, const std::string& taken, const std::map<std::string, std::string>& fields,
                    const char* when)
    {
        bool shown = false;
        EXPECT_TRUE(OpenPicker(
            frame,
            [&](wxDialog& dialog, CPGrid& grid) {
                const std::vector<std::string> lost =
                    roundtrip::CompareValues(&dialog, fields, GetParam().name, kPickerDerived);
                EXPECT_TRUE(lost.empty()) << when << ":" << roundtrip::Lines(lost);
                const auto find = [&] {
                    for (int row = 0; row < grid.GetNumberRows(); ++row)
                        if (grid.GetCellValue(row, 1).utf8_string() == taken)
                        {
                            shown = true;
                            EXPECT_EQ(grid.GetCellValue(row, 0), "1") << "\"" << taken << "\" is not shown as taken " << when;
                        }
                };
                // The search starts empty: the entry is among those shown, or
                // among those of the other standard, shown by its button and
                // the choice then put back as it was.
                find();
                auto* reko = dynamic_cast<wxRadioButton*>(dialog.FindWindow(8168));
                auto* rex = dynamic_cast<wxRadioButton*>(dialog.FindWindow(8169));
                if (!shown && reko && rex)
                {
                    wxRadioButton* chosen = reko->GetValue() ? reko : rex;
                    roundtrip::ClickOn(chosen == reko ? rex : reko);
                    find();
                    roundtrip::ClickOn(chosen);
                    EXPECT_TRUE(chosen->GetValue());
                }
            },
            false))
            << "the picker did not open " << when;
        EXPECT_TRUE(shown) << "\"" << taken << "\" is not in the picker " << when;
    }
};

TEST_P(FieldRoundTripActionPickersTest, TheTickedEntryJoinsTheList)
{
    const SPickerCase& c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    std::string taken; // the text of the entry ticked
    std::map<std::string, std::string> fields;
    const bool opened = OpenPicker(
        *frame,
        [&](wxDialog& dialog, CPGrid& grid) {
            int row = 0;
            while (row < grid.GetNumberRows() && grid.GetCellValue(row, 0) != "0")
                ++row;
            ASSERT_LT(row, grid.GetNumberRows()) << "no entry to tick";
            gridtest::ClickCell(&grid, row, 0);
            ASSERT_TRUE(windowtest::WaitFor([&] { return grid.GetCellValue(row, 0) == "1"; }))
                << "a click on the box did not tick it";
            taken = grid.GetCellValue(row, 1).utf8_string();
            m_presenter.answers.assign(50, 1);
            roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
                &dialog, &dialog, 1, roundtrip::EEdit::Keys, m_presenter.boxes, c.name, roundtrip::kFieldRules,
                roundtrip::kDerived);
            m_presenter.answers.clear();
            std::cout << c.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                      << roundtrip::Lines(walked.opened) << "\n";
            EXPECT_TRUE(walked.problems.empty()) << roundtrip::Lines(walked.problems);
            fields = walked.values;
            const size_t boxes = m_presenter.boxes.size();
            wxButton* ok = roundtrip::FindButton(&dialog, "OK");
            ASSERT_NE(ok, nullptr);
            roundtrip::ClickOn(ok);
            windowtest::WaitFor([&] { return !dialog.IsModal(); });
            EXPECT_FALSE(dialog.IsModal()) << "OK left the picker open";
            EXPECT_EQ(m_presenter.boxes.size(), boxes) << "OK asked: " << m_presenter.boxes.back().text;
        },
        true, [&](CAtgardsDlg& checklist) {
            EXPECT_TRUE(Holds(ColumnTexts(*checklist.GetGrid(), kColText), taken))
                << "\"" << taken << "\" is not in the checklist the picker went back to";
        });
    ASSERT_TRUE(opened) << c.name << ": the picker did not open";
    ASSERT_FALSE(taken.empty());
    EXPECT_TRUE(Holds(ListTexts(*frame), taken)) << "\"" << taken << "\" did not join the list";
    ExpectKept(*frame, taken, fields, "opened again");

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(Holds(ListTexts(*frame), taken)) << "\"" << taken << "\" is not in the list after a restart";
    ExpectKept(*frame, taken, fields, "after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripActionPickersTest,
                         testing::Values(SPickerCase{"General", EList::General},
                                         SPickerCase{"AnnualReport", EList::AnnualReport},
                                         SPickerCase{"Appendix", EList::Appendix}),
                         CaseName);
} // namespace
