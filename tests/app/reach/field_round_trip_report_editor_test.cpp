// The field round trip over the dialogs of the annual-report editor: the
// field list "Hämta grunduppgifter" (its lines chosen by typed keys as the
// user searches them, its field put into a text or a table cell), the
// element properties of a row, a cell, a column heading, a text and a
// heading (every list moved, every box ticked, the size typed), and "Skapa årsredovisning/delårsrapport/årstamrell" of the
// report link of "Förstasida". Each is opened as the user opens it (the
// right-click menu of a text, a heading, a cell or a column heading,
// Alt+Enter, the link), changed, left, opened again and again after
// the program is saved, closed and started anew: every value is there and
// every control its window's own rule enables is enabled.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "report/editor/ar_view_rules.h"
#include "report/editor/field_picker.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_field_dlg.h"
#include "report/editor/view/ar_s_dlg.h"
#include "report/editor/view/ar_start_page.h"
#include "report/editor/view/create_report_dlg.h"
#include "report/editor/view/element_props_dlg.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "report/view/rich_edit_ctrl.h"
#include "util/value/res_string.h"

namespace
{
// The text of a menu entry as the user reads it (no mnemonic, no key).
std::string EntryText(int resId)
{
    return wxStripMenuCodes(wxString::FromUTF8(LoadResString(resId))).utf8_string();
}

template <class T>
std::vector<T> Joined(const std::vector<T>& shared, const std::vector<T>& own)
{
    std::vector<T> all = shared;
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

CWorkPageView* ActiveView(CMainFrame& frame)
{
    return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
}

// The modal window (container or dialog) that holds a T, shown and on top
// (not disabled by a modal window over it).
template <class T>
wxDialog* ShownOnTop()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown() && dialog->IsModal() &&
                                                            dialog->IsEnabled() && windowtest::PageIn<T>(*dialog))
            return dialog;
    return nullptr;
}

// Runs `work` once on the modal window of a T while `open` runs (a window
// `work` leaves open is ended with Cancel). False when none came.
template <class T>
bool InModalOf(const std::function<void()>& open, const std::function<void(wxDialog&)>& work)
{
    bool ran = false;
    bool busy = false;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (ran || busy)
            return;
        wxDialog* dialog = ShownOnTop<T>();
        if (!dialog)
            return;
        busy = true;
        ran = true;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        work(*dialog);
        windowtest::ProcessEvents();
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        busy = false;
    });
    poll.Start(50);
    open();
    windowtest::ProcessEvents();
    poll.Stop();
    return ran;
}

// The point of a cell of the grid on the screen, its middle.
wxPoint CellPoint(wxGrid& grid, int row, int col)
{
    grid.MakeCellVisible(row, col);
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
    const wxRect rect = grid.CellToRect(row, col);
    const wxPoint client = grid.CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    return grid.GetGridWindow()->ClientToScreen(client);
}

void ClickAt(const wxPoint& screen, wxMouseButton button = wxMOUSE_BTN_LEFT)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    windowtest::ProcessEvents(std::chrono::milliseconds(30));
    mouse.MouseClick(button);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
}

// Picks `entry` from the right-click menu opened at `screen`.
bool PickFromMenuAt(const wxPoint& screen, const std::string& entry, std::string& problem)
{
    CShownPopupMenu menu(entry);
    ClickAt(screen, wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return menu.seen; });
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    if (menu.chosen)
        return true;
    problem = menu.seen ? "no \"" + entry + "\" to pick" + (menu.IsEnabled(entry) ? "" : " (greyed)") +
                              roundtrip::Lines(menu.Texts())
                        : "no menu opened";
    return false;
}

wxPoint MiddleOf(wxWindow& window)
{
    const wxRect rect = window.GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// Which element of the editor the dialog works on, and how the user opens it.
enum class EOpen
{
    TextMenu,       // the right-click menu of the body text
    HeadingMenu,    // the right-click menu of the heading box
    CellMenu,       // the right-click menu of a body cell of the table
    ColumnMenu,     // the right-click menu of a column heading of the table
    AltEnter,       // Alt+Enter in a body cell of the table
    AltShiftEnter,  // Alt+Shift+Enter in a body cell of the table
};

struct SEditorCase
{
    const char* name;
    EOpen open;
    // The menu entry (its text's resource), 0 for a key.
    int entry;
    bool table; // the document shown has a table (else a text)
    bool fieldList; // the field list opens (else the element properties)
};

void PrintTo(const SEditorCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const testing::TestParamInfo<SEditorCase>& info)
{
    return info.param.name;
}

// The body cell the table cases work on: the first row's first amount column.
constexpr int kCellRow = 0;
constexpr int kCellCol = 1;

class FieldRoundTripReportEditorTest : public CFieldRoundTripSession, public testing::WithParamInterface<SEditorCase>
{
protected:
    bool ShowPage(CMainFrame& frame, int pageId)
    {
        // The report page offers to create the report at its first showing.
        m_presenter.answers = {1};
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        const bool shown = windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == pageId && view->GetDialog() != nullptr;
        });
        m_presenter.answers.clear();
        return shown;
    }

    // The report page for editing, by its header button "Redigera", with
    // the document of the case shown: the one walked before (`m_document`),
    // else the first one with a table (with a text).
    CArDlg* OpenEditor(CMainFrame& frame)
    {
        if (!ShowPage(frame, CArDlg::kPageId))
        {
            m_openProblem = "the report page is not shown";
            return nullptr;
        }
        auto* editor = dynamic_cast<CArDlg*>(ActiveView(frame)->GetDialog());
        if (!editor)
        {
            m_openProblem = "no report page";
            return nullptr;
        }
        if (editor->IsReviewMode())
        {
            // The header button's caption is its label and its tip.
            const std::string label =
                wxStripMenuCodes(wxString::FromUTF8(arview::SplitButtonCaption(LoadResString(29628)).label))
                    .utf8_string();
            wxButton* edit = roundtrip::FindButton(&frame, label);
            if (!edit)
            {
                m_openProblem = "no \"Redigera\"";
                return nullptr;
            }
            roundtrip::ClickOn(edit);
            windowtest::WaitFor([&] { return !editor->IsReviewMode(); });
        }
        if (editor->IsReviewMode())
        {
            m_openProblem = "\"Redigera\" left the page for reading";
            return nullptr;
        }
        m_openProblem = "no document among " + std::to_string(editor->GetLines().size()) + " lines";
        const std::vector<CArTreeLine>& lines = editor->GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line)
        {
            const CArTreeLine& at = lines[static_cast<size_t>(line)];
            if (!at.heading || (!m_document.empty() && at.title != m_document))
                continue;
            if (!editor->SelectLine(line))
                continue;
            windowtest::ProcessEvents();
            const bool fits =
                GetParam().table
                    ? editor->GetGrid()->IsShownOnScreen() && editor->GetGrid()->GetNumberRows() > kCellRow &&
                          editor->GetGrid()->GetNumberCols() > kCellCol && !editor->GetGrid()->IsReadOnly(kCellRow, kCellCol)
                    : editor->GetBodyBox()->IsShownOnScreen() && editor->GetBodyBox()->IsEditable();
            if (fits)
            {
                m_document = at.title;
                return editor;
            }
        }
        return nullptr;
    }

    // Opens the case's dialog on the editor as the user does; `work` runs on it.
    bool OpenDialog(CArDlg& editor, const std::function<void(wxDialog&)>& work,
                    std::string& problem)
    {
        const SEditorCase& c = GetParam();
        wxGrid& grid = *editor.GetGrid();
        const auto open = [&] {
            switch (c.open)
            {
            case EOpen::TextMenu:
            {
                CPRichEditCtrl* box = editor.GetBodyBox();
                box->SetFocus();
                windowtest::ProcessEvents(std::chrono::milliseconds(50));
                box->SetInsertionPointEnd();
                PickFromMenuAt(MiddleOf(*box), EntryText(c.entry), problem);
                break;
            }
            case EOpen::HeadingMenu:
                PickFromMenuAt(MiddleOf(*editor.GetHeadingBox()), EntryText(c.entry), problem);
                break;
            case EOpen::CellMenu:
                ClickAt(CellPoint(grid, kCellRow, kCellCol));
                PickFromMenuAt(CellPoint(grid, kCellRow, kCellCol), EntryText(c.entry), problem);
                break;
            case EOpen::ColumnMenu:
            {
                grid.MakeCellVisible(kCellRow, kCellCol);
                windowtest::ProcessEvents(std::chrono::milliseconds(50));
                const wxRect rect = grid.CellToRect(kCellRow, kCellCol);
                wxWindow* labels = grid.GetGridColLabelWindow();
                const wxPoint client(grid.CalcScrolledPosition(rect.GetPosition()).x + rect.width / 2,
                                     labels->GetClientSize().y / 2);
                PickFromMenuAt(labels->ClientToScreen(client), EntryText(c.entry), problem);
                break;
            }
            case EOpen::AltEnter:
            case EOpen::AltShiftEnter:
            {
                ClickAt(CellPoint(grid, kCellRow, kCellCol));
                wxUIActionSimulator keys;
                keys.Char(WXK_RETURN, c.open == EOpen::AltEnter ? wxMOD_ALT : wxMOD_ALT | wxMOD_SHIFT);
                windowtest::ProcessEvents();
                break;
            }
            }
        };
        if (c.fieldList)
            return InModalOf<CArFieldDlg>(open, work);
        return InModalOf<CElementPropsDlg>(open, work);
    }

    // What the element holds of the picked field: the text or the cell.
    std::string ElementText(CArDlg& editor)
    {
        if (GetParam().table)
            return editor.GetGrid()->GetCellValue(kCellRow, kCellCol).utf8_string();
        return editor.GetBodyBox()->GetValue().utf8_string();
    }

    std::string m_document; // the title of the document walked
    std::string m_openProblem; // why the editor was not opened
};

// The lines of the field list as it shows them: name and value.
std::vector<std::string> ListLines(wxListCtrl& list)
{
    std::vector<std::string> lines;
    for (long item = 0; item < list.GetItemCount(); ++item)
        lines.push_back(list.GetItemText(item, 0).utf8_string() + "\t" + list.GetItemText(item, 1).utf8_string());
    return lines;
}

long SelectedLine(wxListCtrl& list)
{
    return list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// The keys that choose `target` in the field list by its name: the
// shortest start of it, in plain letters and digits, that no other line
// starts with (the list's search takes case as it comes). Empty when there
// is none.
std::string KeysFor(const std::vector<CFieldPickerLine>& lines, size_t target)
{
    const std::string& name = lines[target].name;
    for (size_t length = 1; length <= name.size(); ++length)
    {
        const unsigned char last = static_cast<unsigned char>(name[length - 1]);
        if (!std::isalnum(last) || last >= 0x80)
            return std::string();
        const std::string prefix = name.substr(0, length);
        bool taken = false;
        for (size_t line = 0; line < lines.size() && !taken; ++line)
            if (line != target && lines[line].name.size() >= length &&
                wxString::FromUTF8(lines[line].name.substr(0, length)).IsSameAs(wxString::FromUTF8(prefix), false))
                taken = true;
        if (!taken)
            return prefix;
    }
    return std::string();
}

// What the walk puts into the list: a line chosen by typed keys, its
// buttons as the window's rule has them, and the field put in by the
// button of the target ("Överför som belopp" for a text, "Överför" for a
// table cell).
struct SListWalk
{
    std::vector<std::string> lines;
    std::string picked;      // the name of the field put in
    std::string placeholder; // what the element takes of it
    std::vector<std::string> problems;
};

SListWalk WalkFieldList(wxDialog& dialog, bool textTarget)
{
    SListWalk walk;
    CArFieldDlg* fields = windowtest::PageIn<CArFieldDlg>(dialog);
    if (!fields)
    {
        walk.problems.push_back("no field list");
        return walk;
    }
    for (const std::string& ruled : roundtrip::ControlsRuledFromOutside(&dialog, &dialog))
        walk.problems.push_back(ruled);
    wxListCtrl& list = *fields->GetList();
    walk.lines = ListLines(list);
    const std::vector<CFieldPickerLine>& lines = fields->GetLines();
    if (SelectedLine(list) != 0)
        walk.problems.push_back("the first line is not chosen when the list opens");
    // A line far from the first, with a value, that keys can choose: a whole
    // number for a text (the amount's button then counts), else any.
    size_t target = lines.size();
    std::string keys;
    for (size_t line = lines.size(); line-- > 1;)
    {
        if (lines[line].value.empty() || (textTarget && !IsWholeNumberValue(lines[line].value)))
            continue;
        keys = KeysFor(lines, line);
        if (!keys.empty())
        {
            target = line;
            break;
        }
    }
    if (target == lines.size())
    {
        walk.problems.push_back("no line for the keys to choose");
        return walk;
    }
    list.SetFocus();
    windowtest::WaitFor([&] { return wxWindow::FindFocus() == &list; }, std::chrono::milliseconds(500));
    wxUIActionSimulator typing;
    for (char ch : keys)
    {
        typing.Char(static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(ch))),
                    std::isupper(static_cast<unsigned char>(ch)) ? wxMOD_SHIFT : 0);
        windowtest::ProcessEvents(std::chrono::milliseconds(20));
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    if (SelectedLine(list) != static_cast<long>(target))
    {
        walk.problems.push_back("typing \"" + keys + "\" chose line " + std::to_string(SelectedLine(list)) +
                                ", not \"" + lines[target].name + "\" (" + std::to_string(target) + ")");
        return walk;
    }
    // The buttons as the window's rule has them: the transfer may be made;
    // a text takes the value as an amount when it is a whole number.
    wxButton* transfer = fields->GetTransferButton(false);
    wxButton* amount = fields->GetTransferButton(true);
    if (!transfer->IsEnabled())
        walk.problems.push_back("\"Överför\" greyed for a chosen line");
    if (amount->IsShown() != textTarget)
        walk.problems.push_back(std::string("\"Överför som belopp\" ") + (textTarget ? "hidden" : "shown") +
                                " for " + (textTarget ? "a text" : "a table cell"));
    if (textTarget && !amount->IsEnabled())
        walk.problems.push_back("\"Överför som belopp\" greyed for the whole number \"" + lines[target].value + "\"");
    // A text takes the field as an amount, a cell as it is.
    walk.picked = lines[target].name;
    walk.placeholder = FieldPlaceholder(walk.picked, textTarget);
    roundtrip::ClickOn(textTarget ? amount : transfer);
    windowtest::WaitFor([&] { return !dialog.IsModal(); });
    if (dialog.IsModal())
        walk.problems.push_back(std::string(textTarget ? "\"Överför som belopp\"" : "\"Överför\"") +
                                " did not put the field in");
    return walk;
}

// A font size typed into the size's text, key by key.
constexpr const char* kTypedSize = "13";

TEST_P(FieldRoundTripReportEditorTest, EveryFieldKeepsItsValue)
{
    const SEditorCase c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    CArDlg* editor = OpenEditor(*frame);
    ASSERT_NE(editor, nullptr) << "no report page to edit with a " << (c.table ? "table" : "text") << ": " << m_openProblem;

    std::map<std::string, std::string> kept;
    std::vector<std::string> listed;
    std::string picked;
    std::string placeholder;
    std::string problem;
    const size_t boxes = m_presenter.boxes.size();
    const bool opened = OpenDialog(*editor, [&](wxDialog& dialog) {
        windowtest::SaveScreenshot(&dialog, std::string("roundtrip_editor_") + c.name);
        if (c.fieldList)
        {
            const SListWalk walk = WalkFieldList(dialog, !c.table);
            EXPECT_TRUE(walk.problems.empty()) << c.name << ":" << roundtrip::Lines(walk.problems);
            listed = walk.lines;
            picked = walk.picked;
            placeholder = walk.placeholder;
            return;
        }
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, 1, roundtrip::EEdit::Keys, m_presenter.boxes, c.name,
            roundtrip::kFieldRules, roundtrip::kDerived);
        std::cout << c.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << c.name << ":" << roundtrip::Lines(walked.problems);
        EXPECT_GT(walked.changed, 0);
        kept = walked.values;
        // The size is also typed, as the user types a size the list lacks.
        CElementPropsDlg* props = windowtest::PageIn<CElementPropsDlg>(dialog);
        ASSERT_NE(props, nullptr);
        wxComboBox* size = props->GetCombo(CElementPropsDlg::kIdSize);
        ASSERT_NE(size, nullptr);
        size->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(50));
        size->SelectAll();
        wxUIActionSimulator keys;
        keys.Char(WXK_DELETE);
        for (char ch : std::string(kTypedSize))
        {
            keys.Char(ch);
            windowtest::ProcessEvents(std::chrono::milliseconds(10));
        }
        windowtest::ProcessEvents(std::chrono::milliseconds(50));
        EXPECT_EQ(size->GetValue().utf8_string(), kTypedSize) << "the typed size";
        // The size is compared by its text (a typed size chooses no line of the list).
        kept.erase("wxComboBox:" + std::to_string(CElementPropsDlg::kIdSize));
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr) << "no OK";
        ASSERT_TRUE(ok->IsEnabled()) << "OK is greyed";
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK did not close the dialog";
    }, problem);
    ASSERT_TRUE(opened) << c.name << " did not open: " << problem;
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        ADD_FAILURE() << "asked: " << m_presenter.boxes[at].text;
    if (c.fieldList)
    {
        EXPECT_NE(ElementText(*editor).find(placeholder), std::string::npos)
            << "the field \"" << picked << "\" is not in the " << (c.table ? "cell" : "text") << ": "
            << ElementText(*editor);
    }

    // The dialog again: what it showed when it was left. The field list
    // opens on its first line again (a choice of the moment, not kept).
    const auto look = [&](const std::string& when) {
        std::string again;
        const bool reopened = OpenDialog(*editor, [&](wxDialog& dialog) {
            if (c.fieldList)
            {
                CArFieldDlg* fields = windowtest::PageIn<CArFieldDlg>(dialog);
                ASSERT_NE(fields, nullptr);
                EXPECT_EQ(ListLines(*fields->GetList()), listed) << when;
                EXPECT_EQ(SelectedLine(*fields->GetList()), 0) << when;
                const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(&dialog, &dialog);
                EXPECT_TRUE(ruled.empty()) << when << roundtrip::Lines(ruled);
                roundtrip::ClickOn(roundtrip::FindButton(&dialog, EntryText(27274)));
                windowtest::WaitFor([&] { return !dialog.IsModal(); });
                EXPECT_FALSE(dialog.IsModal()) << "\"Stäng\" did not close the list " << when;
                return;
            }
            CElementPropsDlg* props = windowtest::PageIn<CElementPropsDlg>(dialog);
            ASSERT_NE(props, nullptr);
            EXPECT_EQ(props->GetCombo(CElementPropsDlg::kIdSize)->GetValue().utf8_string(), kTypedSize) << when;
            const std::vector<std::string> lost = roundtrip::CompareValues(&dialog, kept, c.name, roundtrip::kDerived);
            EXPECT_TRUE(lost.empty()) << c.name << " " << when << ":" << roundtrip::Lines(lost);
            const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(&dialog, &dialog);
            EXPECT_TRUE(ruled.empty()) << when << roundtrip::Lines(ruled);
        }, again);
        EXPECT_TRUE(reopened) << c.name << " did not open " << when << ": " << again;
        if (c.fieldList)
        {
            EXPECT_NE(ElementText(*editor).find(placeholder), std::string::npos)
                << "the field \"" << picked << "\" is gone " << when << ": " << ElementText(*editor);
        }
    };
    look("opened again");

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    editor = OpenEditor(*frame);
    ASSERT_NE(editor, nullptr) << "\"" << m_document << "\" not found after a restart: " << m_openProblem;
    look("after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(
    , FieldRoundTripReportEditorTest,
    testing::Values(SEditorCase{"FieldsFromTheTextMenu", EOpen::TextMenu, 27298, false, true},
                    SEditorCase{"FieldsFromTheCellMenu", EOpen::CellMenu, 27298,
                                true, true},
                    SEditorCase{"TextProperties", EOpen::TextMenu, 28334, false, false},
                    SEditorCase{"HeadingProperties", EOpen::HeadingMenu, 28335, false, false},
                    SEditorCase{"CellPropertiesByAltEnter", EOpen::AltEnter, 0, true, false},
                    SEditorCase{"RowPropertiesByAltShiftEnter", EOpen::AltShiftEnter, 0, true, false},
                    SEditorCase{"ColumnHeadingProperties", EOpen::ColumnMenu, 28333, true, false}),
    CaseName);
} // namespace

namespace
{
// The way "Eget mall" imports a file in place of the report the dialog
// creates: the walk leaves it, and the file field it enables stays greyed.
const std::vector<roundtrip::SFieldRule> kCreateFieldRules = {
    {"CreateReport", "wxRadioButton:8081", nullptr,
     "an own template is imported in place of the report the dialog creates: the closing keeps no way of it"},
};


class FieldRoundTripCreateReportTest : public CFieldRoundTripSession
{
protected:
    FieldRoundTripCreateReportTest() : CFieldRoundTripSession(CTestCompanyFolder::EResult::Booked, false) {}

    // The report link of "Förstasida" clicked on a closing without a report:
    // `work` on the create dialog; "Skapa standarddokument", when it comes,
    // is left by its Avbryt, so that the closing stays without a report and
    // the link opens the create dialog again.
    bool ClickReportLink(CMainFrame& frame, const std::function<void(wxDialog&)>& work, std::string& problem)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), CArStartPage::kPageId);
        if (!windowtest::WaitFor([&] {
                CWorkPageView* view = ActiveView(frame);
                return view && view->GetShownPageId() == CArStartPage::kPageId && view->GetDialog() != nullptr;
            }))
        {
            problem = "\"Förstasida\" not shown";
            return false;
        }
        wxWindow* link = ActiveView(frame)->GetDialog()->FindWindow(CArStartPage::kIdReport);
        if (!link || !link->IsShownOnScreen())
        {
            problem = "no report link";
            return false;
        }
        bool created = false;
        InModalOf<CArSDlg>([&] { created = InModalOf<CARBolagTypDlg>([&] { roundtrip::ClickOn(link); }, work); },
                           [&](wxDialog& standard) {
                               wxButton* cancel = roundtrip::FindButton(&standard, "Avbryt");
                               ASSERT_NE(cancel, nullptr);
                               roundtrip::ClickOn(cancel);
                               windowtest::WaitFor([&] { return !standard.IsModal(); });
                           });
        if (!created)
            problem = "the report link opened no create dialog";
        return created;
    }
};

TEST_F(FieldRoundTripCreateReportTest, EveryChoiceIsThereWhenTheDialogOpensAgain)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    std::map<std::string, std::string> kept;
    std::string problem;
    const size_t boxes = m_presenter.boxes.size();
    ASSERT_TRUE(ClickReportLink(*frame, [&](wxDialog& dialog) {
        windowtest::SaveScreenshot(&dialog, "roundtrip_editor_CreateReport");
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(
            &dialog, &dialog, 1, roundtrip::EEdit::Keys, m_presenter.boxes, "CreateReport",
            Joined(roundtrip::kFieldRules, kCreateFieldRules), roundtrip::kDerived);
        std::cout << "CreateReport: " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << "CreateReport:" << roundtrip::Lines(walked.problems);
        EXPECT_GT(walked.changed, 0);
        kept = walked.values;
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        ASSERT_NE(ok, nullptr) << "no OK";
        ASSERT_TRUE(ok->IsEnabled()) << "OK is greyed";
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK did not close the dialog";
    }, problem)) << problem;
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        ADD_FAILURE() << "asked: " << m_presenter.boxes[at].text;

    const auto look = [&](const std::string& when) {
        std::string again;
        EXPECT_TRUE(ClickReportLink(*frame, [&](wxDialog& dialog) {
            const std::vector<std::string> lost = roundtrip::CompareValues(
                &dialog, kept, "CreateReport", roundtrip::kDerived);
            EXPECT_TRUE(lost.empty()) << "CreateReport " << when << ":" << roundtrip::Lines(lost);
            const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(&dialog, &dialog);
            EXPECT_TRUE(ruled.empty()) << when << roundtrip::Lines(ruled);
        }, again)) << when << ": " << again;
    };
    look("opened again");

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    look("after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace
