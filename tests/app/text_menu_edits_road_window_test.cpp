// An edit chosen from a text field's right-click menu reaches the field's
// handlers as the same edit by the keys does: on "Grunduppgifter" the
// report name emptied, cut or replaced by the menu is the name the page
// keeps when the user goes on to another field, leaves the page and comes
// back to it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "company/view/foretags_uppg_dlg.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/ctrl/date_combo.h"

namespace
{
constexpr int kCompanyPage = 11002;
constexpr int kStartPage = 11001;
constexpr int kReportName = 2843; // "Företagsnamn för rapporter:"
constexpr int kCompanyName = 2654; // "Företag:"
constexpr int kYearStart = 1959;   // "Räk. år:" from

class TextMenuEditsRoadTest : public CTestCompanySession
{
protected:
    TextMenuEditsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

CForetagsUppgDlg* CompanyPage(CMainFrame& frame)
{
    if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), kCompanyPage))
        return nullptr;
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    return view ? dynamic_cast<CForetagsUppgDlg*>(view->GetDialog()) : nullptr;
}

void PutOnClipboard(const std::string& text)
{
    if (wxTheClipboard->Open())
    {
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
        wxTheClipboard->Close();
    }
}

// A right-click on the middle of the field, the entry chosen from the menu.
bool ChooseFromFieldMenu(wxWindow* field, const std::string& entry)
{
    CShownPopupMenu menu(entry);
    const wxRect rect = field->GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return menu.chosen; });
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    return menu.chosen;
}
} // namespace

TEST_F(TextMenuEditsRoadTest, AnEditFromTheMenuIsKeptAsTheSameEditByTheKeys)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        const char* entry;
        const char* clipboard; // put on the clipboard first, or null
        const char* kept;      // the field's text afterwards
        const char* yearStart;
    } cases[] = {
        {"Radera ...", nullptr, "", "2025-02-01"},
        {"Klipp ut ...", nullptr, "", "2025-01-01"},
        {"Klistra in ...", "Inklistrat AB", "Inklistrat AB", "2025-02-01"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        CForetagsUppgDlg* page = CompanyPage(*frame);
        ASSERT_NE(page, nullptr);
        auto* name = dynamic_cast<wxTextCtrl*>(page->FindWindow(kReportName));
        auto* other = page->FindWindow(kCompanyName);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(other, nullptr);
        // Something to edit, typed and left as the user does.
        gridtest::ClickWindow(name);
        windowtest::WaitFor([name] { return wxWindow::FindFocus() == name; });
        wxUIActionSimulator keys;
        keys.Char('a', wxMOD_CONTROL);
        keys.Text("Rapportnamn");
        windowtest::ProcessEvents();
        gridtest::ClickWindow(other);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        ASSERT_EQ(name->GetValue().utf8_string(), "Rapportnamn");
        // The whole name selected, the edit chosen from the field's menu.
        if (c.clipboard)
            PutOnClipboard(c.clipboard);
        gridtest::ClickWindow(name);
        windowtest::WaitFor([name] { return wxWindow::FindFocus() == name; });
        keys.Char('a', wxMOD_CONTROL);
        windowtest::ProcessEvents();
        ASSERT_TRUE(ChooseFromFieldMenu(name, c.entry));
        EXPECT_EQ(name->GetValue().utf8_string(), c.kept) << "the entry did not change the field";
        // On to the year's start, changed, then away from the page and back.
        auto* yearStart = dynamic_cast<CPDateCombo*>(page->FindWindow(kYearStart));
        ASSERT_NE(yearStart, nullptr);
        gridtest::ClickWindow(yearStart->GetTextCtrl());
        windowtest::WaitFor([yearStart] { return wxWindow::FindFocus() == yearStart->GetTextCtrl(); });
        keys.Char('a', wxMOD_CONTROL);
        keys.Text(c.yearStart);
        windowtest::ProcessEvents();
        gridtest::ClickWindow(other);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kStartPage));
        windowtest::ProcessEvents();
        page = CompanyPage(*frame);
        ASSERT_NE(page, nullptr);
        name = dynamic_cast<wxTextCtrl*>(page->FindWindow(kReportName));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetValue().utf8_string(), c.kept) << "the page did not keep the edit";
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
