// The field round trip over the dialogs of the appendices and the closing
// transactions, each opened as the user opens it: the margins of the
// appendix printout (the print centre's "Bilagor" tab), the checklist of a
// main appendix ("Åtgärder ..."), the new appendix ("Ny bilaga" on
// "Bilagor") and the booking of the year's result ("Boka årets resultat").
// Every text field is typed into by keys one character at a time (or
// edited by its right-click menu's "Radera ..." and "Klistra in ..."),
// every check box and radio button clicked and every list moved, and no
// control takes its enabled state from a handler outside the dialog. The
// dialog is left by its OK (the booking: "Spara") and opened again, and
// again after the program is saved, closed and started anew: every value
// is there. The new appendix starts afresh at every opening (a new request
// each time) and the booking shows a new proposal: what was typed there is
// found in what they made.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/timer.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "blocks/view/appendix_create_dialog.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_margins_dlg.h"
#include "report/view/print_tab_page.h"
#include "sections/closing_sections.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kCmdPrintCentre = 33056;
constexpr int kIdPrintMargins = 7903;

enum class EWindow
{
    Margins,
    Actions,
    NewAppendix,
    Booking,
};

struct SCase
{
    const char* name;
    EWindow window;
    roundtrip::EEdit edit;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << c.name << (c.edit == roundtrip::EEdit::Menu ? " by the menu" : " by keys");
}

std::string CaseName(const testing::TestParamInfo<SCase>& info)
{
    return std::string(info.param.name) + (info.param.edit == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys");
}

// Runs `work` on the modal container holding a T once it is shown after
// `open` has started it (dialogs shown before it, such as the checklist's
// first picker, are `before`'s to answer); a container `work` leaves open is
// ended with Cancel. False when none came. It is looked for by a timer, so
// that a dialog a click opens once the toolkit has the click is found too.
template <class T>
bool InModalPage(const std::function<void()>& open, const std::function<void(wxDialog&, T&)>& work,
                 const std::function<void()>& before = {})
{
    bool ran = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timer.Stop();
        if (T* page = windowtest::ShownModalPage<T>())
        {
            ran = true;
            auto* container = static_cast<CModalContainerDlg*>(wxGetTopLevelParent(page));
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            work(*container, *page);
            windowtest::ProcessEvents();
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
            return;
        }
        if (before)
            before();
        timer.Start(20);
    });
    timer.Start(20);
    open();
    windowtest::ProcessEvents();
    timer.Stop();
    return ran;
}

wxButton* ButtonWithId(wxWindow* root, int id)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && child->GetId() == id && child->IsShown())
            return button;
        if (wxButton* found = ButtonWithId(child, id))
            return found;
    }
    return nullptr;
}

class FieldRoundTripAppendixTest : public CFieldRoundTripSession, public testing::WithParamInterface<SCase>
{
protected:
    // The booking proposes the year's result, which the booked company has booked.
    FieldRoundTripAppendixTest()
        : CFieldRoundTripSession(GetParam().window == EWindow::Booking ? CTestCompanyFolder::EResult::Unbooked
                                                                      : CTestCompanyFolder::EResult::Booked)
    {
    }

    using Work = std::function<void(wxDialog&)>;

    // Opens the case's dialog as the user does and runs `work` on its window.
    bool Open(CMainFrame& frame, const Work& work)
    {
        switch (GetParam().window)
        {
        case EWindow::Margins:
        {
            // The print centre's "Bilagor" tab, and its "Marginaler".
            bool ran = false;
            InModalPage<CPrintCentralDlg>(
                [&] { ChooseFromMenu(frame, kCmdPrintCentre); },
                [&](wxDialog&, CPrintCentralDlg& centre) {
                    wxCheckListBox* list = centre.GetReportList();
                    const int line = list->FindString("Bilagor");
                    ASSERT_NE(line, wxNOT_FOUND);
                    // The appendices ticked, as the user ticks the report whose options are set.
                    centre.SetLineChecked(line, true);
                    list->SetSelection(line);
                    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
                    event.SetEventObject(list);
                    event.SetInt(line);
                    list->GetEventHandler()->ProcessEvent(event);
                    windowtest::ProcessEvents();
                    wxButton* margins = ButtonWithId(&centre, kIdPrintMargins);
                    ASSERT_NE(margins, nullptr) << "no \"Marginaler\" on the appendix tab";
                    ran = InModalPage<CPrintMargins>([&] { roundtrip::ClickOn(margins); },
                                                     [&](wxDialog& dialog, CPrintMargins&) { work(dialog); });
                    EXPECT_TRUE(ran) << "\"Marginaler\" opened nothing; enabled " << margins->IsEnabled() << " at "
                                     << margins->GetScreenRect().x << "," << margins->GetScreenRect().y;
                });
            return ran;
        }
        case EWindow::Actions:
        {
            if (!appendixroad::ChooseMainAppendix(frame))
                return false;
            // The first opening goes to the picker of the standard actions:
            // the first is ticked and taken.
            const auto picker = [] {
                CStandardAtgardsDlg* shown = windowtest::ShownModalPage<CStandardAtgardsDlg>();
                if (!shown || !shown->IsShownOnScreen())
                    return;
                CPGrid* grid = shown->GetGrid();
                if (grid->GetNumberRows() > 0 && grid->GetCellValue(0, 0) != "1")
                {
                    gridtest::ClickCell(grid, 0, 0);
                    windowtest::WaitFor([grid] { return grid->GetCellValue(0, 0) == "1"; });
                }
                roundtrip::ClickOn(shown->FindWindow(wxID_OK));
            };
            return InModalPage<CAtgardsDlg>([&] { frame.RunCommand(kCmdAppendixActions); },
                                            [&](wxDialog& dialog, CAtgardsDlg&) { work(dialog); }, picker);
        }
        case EWindow::NewAppendix:
        {
            if (!appendixroad::ChooseMainAppendix(frame))
                return false;
            CTamrellBilDlg* page = GetAppendixDialog();
            wxButton* create = page ? roundtrip::FindButton(page, "Ny bilaga") : nullptr;
            if (!create)
                return false;
            return InModalPage<CBilagaSkapa>([&] { roundtrip::ClickOn(create); },
                                             [&](wxDialog& dialog, CBilagaSkapa&) { work(dialog); });
        }
        case EWindow::Booking:
        {
            windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kTransPageId);
            windowtest::ProcessEvents();
            wxButton* book = roundtrip::FindButton(&frame, "Boka årets resultat");
            if (!book)
                return false;
            return InModalPage<CTransBookingDlg>([&] { roundtrip::ClickOn(book); },
                                                 [&](wxDialog& dialog, CTransBookingDlg&) { work(dialog); });
        }
        }
        return false;
    }

    // Leaves the dialog by the button that keeps what it shows.
    void Leave(wxDialog& dialog)
    {
        wxButton* button = roundtrip::FindButton(&dialog, GetParam().window == EWindow::Booking ? "Spara" : "OK");
        ASSERT_NE(button, nullptr) << "no button to keep the values";
        roundtrip::ClickOn(button);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
    }

    // Whether the dialog shows again what it showed when it was left.
    bool KeepsItsValues() const
    {
        return GetParam().window == EWindow::Margins || GetParam().window == EWindow::Actions;
    }

    // The closing transactions' texts and comments, as "text|comment".
    static std::vector<std::string> ClosingTransactionTexts()
    {
        std::vector<std::string> texts;
        if (CClosingSections* sections = GetProgramClosingSections())
            for (const auto& trans : sections->Transactions().ClosingTransactions().Vouchers())
                texts.push_back(trans->text + "|" + trans->comment.str());
        return texts;
    }
};

TEST_P(FieldRoundTripAppendixTest, EveryFieldKeepsItsValue)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const std::string name = GetParam().name;
    const int round = GetParam().edit == roundtrip::EEdit::Menu ? 2 : 1;
    std::map<std::string, std::string> kept;
    std::map<std::string, std::string> typed; // the text fields' values as left
    int changed = 0;
    const size_t transBefore = ClosingTransactionTexts().size();
    // One walk over what the dialog shows now; `part` names it. A box of
    // kinds is chosen kind by kind before the walk: the walk leaves it.
    const auto walk = [&](wxDialog& dialog, const std::string& part, wxRadioBox* kinds = nullptr) {
        std::vector<roundtrip::SFieldRule> rules = roundtrip::kFieldRules;
        const std::string kindsKey = kinds ? roundtrip::RadioBoxKey(kinds) : std::string();
        if (kinds)
            rules.push_back({part.c_str(), kindsKey.c_str(), nullptr, "the kind walked now, chosen before the walk"});
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, round, GetParam().edit, m_presenter.boxes, part, rules, roundtrip::kDerived);
        m_presenter.answers.clear();
        changed += walked.changed;
        std::cout << part << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << part << ":" << roundtrip::Lines(walked.problems);
        kept = walked.values;
        typed.clear();
        for (const roundtrip::SField& field : roundtrip::CollectFields(&dialog))
            if (dynamic_cast<wxTextCtrl*>(field.window))
                typed[field.key] = roundtrip::ValueOf(field);
        windowtest::SaveScreenshot(&dialog, "roundtrip_" + part);
    };
    std::string heading; // the new appendix's heading as it was left
    ASSERT_TRUE(Open(*frame, [&](wxDialog& dialog) {
        if (CBilagaSkapa* create = windowtest::ShownModalPage<CBilagaSkapa>())
        {
            // Each kind of appendix shows its own fields: each kind is
            // chosen by a click on it and its fields walked; the last kind,
            // a paper appendix, is made.
            wxRadioBox* kinds = create->Kinds();
            for (unsigned kind = 0; kind < kinds->GetCount(); ++kind)
            {
                std::string problem;
                if (kinds->GetSelection() != static_cast<int>(kind))
                {
                    EXPECT_TRUE(roundtrip::ChooseItem(kinds, static_cast<int>(kind), problem)) << problem;
                }
                windowtest::ProcessEvents();
                walk(dialog, name + " " + kinds->GetString(kind).utf8_string(), kinds);
            }
            heading = create->Heading()->GetValue().utf8_string();
        }
        else
            walk(dialog, name);
        const size_t boxes = m_presenter.boxes.size();
        Leave(dialog);
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
        EXPECT_FALSE(dialog.IsModal()) << "the dialog stayed open";
    })) << name << " did not open";
    EXPECT_GT(changed, 0);

    // What the dialog made or keeps, in the running program and after a restart.
    const auto check = [&](const std::string& when) {
        if (KeepsItsValues())
        {
            EXPECT_TRUE(Open(*frame, [&](wxDialog& dialog) {
                const std::vector<std::string> lost = roundtrip::CompareValues(&dialog, kept, name, roundtrip::kDerived);
                EXPECT_TRUE(lost.empty()) << name << " " << when << ":" << roundtrip::Lines(lost);
            })) << name << " did not open " << when;
        }
        else if (GetParam().window == EWindow::Booking)
        {
            const std::vector<std::string> texts = ClosingTransactionTexts();
            ASSERT_EQ(texts.size(), transBefore + 1) << when;
            std::string expected;
            for (const auto& [key, value] : typed)
                expected += (expected.empty() ? "" : "|") + value;
            EXPECT_EQ(texts.back(), expected) << "the booked transaction " << when;
        }
        else if (GetParam().window == EWindow::NewAppendix)
        {
            OpenNavigationPage(*frame, kAppendixPageId);
            CTamrellBilDlg* page = GetAppendixDialog();
            ASSERT_NE(page, nullptr);
            EXPECT_GE(appendixroad::FindAppendixLine(*page, heading), 0)
                << "no appendix \"" << heading << "\" in the tree " << when;
        }
    };
    check("opened again");

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents();
    check("after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripAppendixTest,
                         testing::Values(SCase{"Margins", EWindow::Margins, roundtrip::EEdit::Keys},
                                         SCase{"Margins", EWindow::Margins, roundtrip::EEdit::Menu},
                                         SCase{"Actions", EWindow::Actions, roundtrip::EEdit::Keys},
                                         SCase{"Actions", EWindow::Actions, roundtrip::EEdit::Menu},
                                         SCase{"NewAppendix", EWindow::NewAppendix, roundtrip::EEdit::Keys},
                                         SCase{"NewAppendix", EWindow::NewAppendix, roundtrip::EEdit::Menu},
                                         SCase{"Booking", EWindow::Booking, roundtrip::EEdit::Keys},
                                         SCase{"Booking", EWindow::Booking, roundtrip::EEdit::Menu}),
                         CaseName);
} // namespace
