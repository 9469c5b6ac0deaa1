// The fields that hold a value of their own kind, typed into by keys as the
// user types: a text that is not of the field's kind is refused with the
// field's own message when the field is left, and the field shows what it
// held before; a value of its kind is kept, opened again after the program
// is saved, closed and started anew.
#include <gtest/gtest.h>

#include <string>

#include <wx/combo.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/app_key_filter.h"
#include "util/value/date_bound.h"
#include "util/value/orgno.h"

namespace
{
struct SRefusalCase
{
    const char* name;
    int page;
    int control;
    const char* bad;
    const char* good;
    std::string (*message)();
};

void PrintTo(const SRefusalCase& c, std::ostream* out) { *out << c.name; }

std::string OrgNoMessage() { return CDOrgNo().GetInvalidValueMessage(); }
std::string DateMessage() { return CDDate().GetInvalidValueMessage(); }

class FieldRefusalRoadTest : public CFieldRoundTripSession, public testing::WithParamInterface<SRefusalCase>
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    static bool ShowPage(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        return windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == pageId && view->GetDialog() != nullptr;
        });
    }

    // The text the user types into: the edit itself, or a date field's edit.
    static wxTextCtrl* Field(CMainFrame& frame, int control)
    {
        wxWindow* window = ActiveView(frame)->GetDialog()->FindWindow(control);
        if (auto* combo = dynamic_cast<wxComboCtrl*>(window))
            return combo->GetTextCtrl();
        return dynamic_cast<wxTextCtrl*>(window);
    }

    // Typed by keys and left by the Tab key.
    static void TypeAndLeave(wxTextCtrl* text, const std::string& value)
    {
        roundtrip::TypeKeys(text, value);
        wxUIActionSimulator keys;
        keys.Char(WXK_TAB);
        windowtest::WaitFor([text] { return wxWindow::FindFocus() != text; }, std::chrono::milliseconds(500));
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }
};

TEST_P(FieldRefusalRoadTest, ABadTextIsRefusedAndAGoodOneKept)
{
    const SRefusalCase& c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_TRUE(ShowPage(*frame, c.page));
    wxTextCtrl* field = Field(*frame, c.control);
    ASSERT_NE(field, nullptr);

    const std::string before = field->GetValue().utf8_string();
    size_t boxes = m_presenter.boxes.size();
    TypeAndLeave(field, c.bad);
    ASSERT_EQ(m_presenter.boxes.size(), boxes + 1) << "\"" << c.bad << "\" was taken without a word";
    EXPECT_EQ(m_presenter.boxes.back().text, c.message());
    EXPECT_EQ(field->GetValue().utf8_string(), before) << "the refused text stayed";

    boxes = m_presenter.boxes.size();
    m_presenter.answers.assign(10, 1);
    TypeAndLeave(field, c.good);
    m_presenter.answers.clear();
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        ADD_FAILURE() << "\"" << c.good << "\" asked: " << m_presenter.boxes[at].text;
    const std::string kept = field->GetValue().utf8_string();
    EXPECT_FALSE(kept.empty());
    EXPECT_NE(kept, before);

    ASSERT_TRUE(frame->SaveOpenClosing());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    CProgramStartup next(false);
    frame = StartAgain(next);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(ShowPage(*frame, c.page));
    field = Field(*frame, c.control);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetValue().utf8_string(), kept) << "after a restart";
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    , FieldRefusalRoadTest,
    testing::Values(SRefusalCase{"CompanyOrgNo", 11002, 1264, "12ab", "556123-4567", OrgNoMessage},
                    SRefusalCase{"ControlBalanceDate", 14500, 8191, "abc", "2026-03-12", DateMessage},
                    SRefusalCase{"ControlBalanceSignatureDate", 14500, 8189, "abc", "2026-03-13", DateMessage}),
    [](const testing::TestParamInfo<SRefusalCase>& info) { return std::string(info.param.name); });
} // namespace
