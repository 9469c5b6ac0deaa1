// The field round trip over "Koppla referenser", opened by its key Ctrl+O
// with a note table of the annual report chosen in the report editor and its
// document list focused: every list is moved and the row level's check
// box clicked, and every reference cell is typed into by keys one character
// at a time; no control takes its enabled state from a handler outside the
// dialog. The dialog has no text field of its own and its cells' editors are
// the toolkit's drop-downs, whose right-click menu is the toolkit's: there is
// no program menu to edit by. The dialog is left by its OK and opened again,
// and again after the program is saved, closed and started anew: every value
// is there.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "mapping/view/ref_mapping_dlg.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/grid_cells.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"

namespace
{
struct SCase
{
    const char* name;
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

// The group program's template: the note's document with two alternatives
// and another document, each offering the references KR100 to KR299 (each
// round of the walk picks its own).
std::string GroupTemplate(const std::string& note)
{
    const auto rows = [](const std::string& prefix) {
        std::string text;
        for (int n = 100; n < 300; ++n)
            text += "<Rad RadNamn=\"" + prefix + " " + std::to_string(n) + "\" KopplingsRef=\"KR" + std::to_string(n) +
                    "\"/>";
        return text;
    };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Export><RubrikRader>"
           "<RubrikRad Namn=\"" + note + "\" DocID=\"S2000\"><AlternativRader>"
           "<Alt Namn=\"Första\" Default=\"1\">" + rows("Rad") + "</Alt>"
           "<Alt Namn=\"Andra\">" + rows("Andra rad") + "</Alt>"
           "</AlternativRader></RubrikRad>"
           "<RubrikRad Namn=\"Annan not\" DocID=\"S2001\"><AlternativRader>"
           "<Alt Namn=\"Enda\" Default=\"1\">" + rows("Annan rad") + "</Alt>"
           "</AlternativRader></RubrikRad>"
           "</RubrikRader></Export>";
}

// The note reference file the user picks by "Sökväg till mallfil ...": the
// note's document and another, each offering the references KR100 to KR299.
std::string NoteReferenceFile(const std::string& note)
{
    std::string rows;
    for (int document = 0; document < 2; ++document)
        for (int n = 100; n < 300; ++n)
            rows += "<Rad UnikID=\"" + std::to_string(document * 1000 + n) + "\" RadNamn=\"Notrad " + std::to_string(n) +
                    "\" KopplingsRef=\"KR" + std::to_string(n) + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Export><ArsRedovisningKopplingsRefNot><RubrikRader>"
           "<RubrikRad UnikID=\"1\" RadNamn=\"" + note + "\" Pos=\"0\" Level=\"1\" DocID=\"S2000\"/>"
           "<RubrikRad UnikID=\"2\" RadNamn=\"Annan not\" Pos=\"200\" Level=\"1\" DocID=\"S2001\"/>"
           "</RubrikRader><NotRader>" + rows + "</NotRader></ArsRedovisningKopplingsRefNot></Export>";
}

CRepTabell* FirstTable(CReportRub& heading)
{
    CReportAlt* alt = heading.GetActiveAlt();
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        if (alt->GetPart(i)->IsTable())
            return static_cast<CRepTabell*>(alt->GetPart(i));
    return nullptr;
}

using gridcells::CellTexts;
using gridcells::ClickIntoCell;

// `value` typed into the cell by keys one character at a time once a click
// has chosen it; Enter takes it. The problem met, or empty.
std::string PutIntoCell(CPGrid& grid, int row, int col, const std::string& value)
{
    const std::string where = "cell " + std::to_string(row) + "," + std::to_string(col);
    wxUIActionSimulator keys;
    ClickIntoCell(grid, row, col);
    for (char ch : value)
    {
        keys.Char(static_cast<unsigned char>(ch), std::isupper(static_cast<unsigned char>(ch)) ? wxMOD_SHIFT : 0);
        windowtest::ProcessEvents(std::chrono::milliseconds(10));
    }
    keys.Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    windowtest::WaitFor([&] { return !grid.IsCellEditControlEnabled(); }, std::chrono::milliseconds(500));
    const std::string shown = grid.GetCellValue(row, col).utf8_string();
    if (shown != value)
        return where + ": put in \"" + value + "\", the cell shows \"" + shown + "\"";
    return std::string();
}

// Runs `work` on the first modal dialog shown after `open` has started it;
// a dialog `work` leaves open is ended with Cancel. False when none came. It
// is looked for by a timer, so that a dialog a click opens once the toolkit
// has the click is found too.
bool InModalAfter(const std::function<void()>& open, const std::function<void(wxDialog&)>& work)
{
    const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    bool ran = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window);
                dialog && !before.count(window) && dialog->IsShown() && dialog->IsModal())
            {
                timer.Stop();
                ran = true;
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
                work(*dialog);
                windowtest::ProcessEvents();
                if (dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
                return;
            }
    });
    timer.Start(30);
    open();
    windowtest::ProcessEvents();
    timer.Stop();
    return ran;
}

class FieldRoundTripReferencesTest : public CFieldRoundTripSession, public testing::WithParamInterface<SCase>
{
protected:
    using Work = std::function<void(wxDialog&)>;

    int Round() const { return GetParam().edit == roundtrip::EEdit::Menu ? 2 : 1; }

    // "Koppla referenser" by its key, with the first note table of the
    // annual report chosen in the report editor and the editor's document
    // list focused; the group program's templates beside the
    // report templates, and a note reference file as the one "Sökväg till
    // mallfil ..." picks.
    bool OpenReferences(CMainFrame& frame, const Work& work)
    {
        m_presenter.answers = {1};
        EXPECT_TRUE(windowtest::ClickNavigationPage(*frame.GetNavigateBar(), CArDlg::kPageId));
        windowtest::ProcessEvents();
        CArDlg* editor = roundtrip::FindShown<CArDlg>(&frame);
        EXPECT_NE(editor, nullptr) << "the report page did not show";
        if (!editor)
            return false;
        bool inNotes = false;
        int found = -1;
        for (int line = 0; line < static_cast<int>(editor->GetLines().size()) && found < 0; ++line)
        {
            CReportRub* heading = editor->GetLines()[static_cast<size_t>(line)].heading;
            if (!heading)
                continue;
            inNotes = inNotes || heading->GetSwedishText() == "Noter";
            if (inNotes && FirstTable(*heading) && FirstTable(*heading)->GetRowCount() >= 2)
                found = line;
        }
        EXPECT_GE(found, 0) << "no note with a table of two rows";
        if (found < 0 || !editor->SelectLine(found))
            return false;
        windowtest::ProcessEvents();
        m_note = editor->GetLines()[static_cast<size_t>(found)].heading->GetSwedishText();
        for (const char* name : {"VadrikMall.xml", "VadrikMallK3.xml"})
            std::ofstream(m_settings->GetTemplateFilePath(name)) << GroupTemplate(m_note);
        const std::string chosen = (m_company.Root() / "VADRIKegen.xml").string();
        std::ofstream(chosen) << NoteReferenceFile(m_note);
        m_files.answer = chosen;
        // Ctrl+O with the document list focused: the grid keeps no key of
        // its own there, so the key goes to the main window, which hands the
        // command on to the editor.
        editor->GetTree()->SetFocus();
        windowtest::ProcessEvents();
        EXPECT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(editor->GetTree()));
        return InModalAfter(
            [&] {
                wxUIActionSimulator keys;
                keys.Char('o', wxMOD_CONTROL);
                windowtest::ProcessEvents(std::chrono::milliseconds(100));
            },
            work);
    }

    bool Open(CMainFrame& frame, const Work& work) { return OpenReferences(frame, work); }

    static CPGrid* GridOf(wxDialog& dialog)
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        auto* page = container ? dynamic_cast<CARKopplaRefDlg*>(container->GetPage()) : nullptr;
        return page ? page->Grid() : nullptr;
    }

    // The cells the user changes and the value each takes this round: the
    // reference cells, each a reference of the round of its own.
    std::vector<std::pair<std::pair<int, int>, std::string>> CellsToChange(CPGrid& grid)
    {
        std::vector<std::pair<std::pair<int, int>, std::string>> cells;
        CPGridData* data = grid.GetData();
        int n = 0;
        for (int r = 0; r < data->GetRowCount(); ++r)
            for (int c = 0; c < data->GetColCount(); ++c)
            {
                if (data->IsCellReadOnly(r, c))
                    continue;
                if (data->GetCellControl(r, c) != GRIDCTRL_COMBO)
                    continue;
                const std::string value = "KR" + std::to_string(Round()) + (n < 10 ? "0" : "") + std::to_string(n);
                cells.push_back({{r, c}, value});
                ++n;
            }
        return cells;
    }

    std::string m_note;
};

// The row level's check box asks before it connects a table of several
// year columns by rows: the walk clicks it on its own and says yes.
const std::vector<roundtrip::SFieldRule> kRules = [] {
    std::vector<roundtrip::SFieldRule> rules = roundtrip::kFieldRules;
    rules.push_back({"References", "wxCheckBox:2915", nullptr,
                     "clicked by the walk's own step, which answers the question its rule asks"});
    return rules;
}();

TEST_P(FieldRoundTripReferencesTest, EveryFieldAndCellKeepsItsValue)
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
    std::map<std::string, std::string> kept;
    int changed = 0;
    const bool opened = Open(*frame, [&](wxDialog& dialog) {
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(&dialog, &dialog, Round(), GetParam().edit,
                                                                    m_presenter.boxes, name, kRules, roundtrip::kDerived);
        {
            auto* rowLevel = dynamic_cast<wxCheckBox*>(dialog.FindWindow(CARKopplaRefDlg::kIdRowLevel));
            ASSERT_NE(rowLevel, nullptr);
            const bool before = rowLevel->GetValue();
            const size_t boxes = m_presenter.boxes.size();
            roundtrip::ClickOn(rowLevel);
            if (rowLevel->GetValue() == before)
                walked.problems.push_back("\"Ange referenser på radnivå\": a click did not change it");
            for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
                std::cout << "the row level asked: " << m_presenter.boxes[at].text << "\n";
            ++walked.changed;
        }
        CPGrid* grid = GridOf(dialog);
        ASSERT_NE(grid, nullptr) << "no grid in " << name;
        const auto cells = CellsToChange(*grid);
        EXPECT_FALSE(cells.empty()) << "no cell of " << name << " takes a value";
        for (const auto& [place, value] : cells)
        {
            const size_t boxes = m_presenter.boxes.size();
            const std::string problem = PutIntoCell(*grid, place.first, place.second, value);
            if (!problem.empty())
                walked.problems.push_back(problem);
            for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
                walked.problems.push_back("cell " + std::to_string(place.first) + "," +
                                          std::to_string(place.second) + ": asked \"" + m_presenter.boxes[at].text +
                                          "\"");
            ++walked.changed;
        }
        m_presenter.answers.clear();
        changed = walked.changed;
        for (const roundtrip::SField& field : roundtrip::CollectFields(&dialog))
            walked.values[field.key] = roundtrip::ValueOf(field);
        for (const auto& [key, value] : CellTexts(*grid))
            walked.values[key] = value;
        std::cout << name << ": " << walked.changed << " fields and cells changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << name << ":" << roundtrip::Lines(walked.problems);
        kept = walked.values;
        const size_t boxes = m_presenter.boxes.size();
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr) << "no OK";
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK left the dialog open";
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
    });
    ASSERT_TRUE(opened) << name << " did not open";
    EXPECT_GT(changed, 0);

    const auto compare = [&](const std::string& when) {
        return [&, when](wxDialog& dialog) {
            std::map<std::string, std::string> fields, cells;
            for (const auto& [key, value] : kept)
                (key.rfind("cell ", 0) == 0 ? cells : fields)[key] = value;
            std::vector<std::string> lost = roundtrip::CompareValues(&dialog, fields, name, roundtrip::kDerived);
            CPGrid* grid = GridOf(dialog);
            ASSERT_NE(grid, nullptr);
            const std::map<std::string, std::string> shown = CellTexts(*grid);
            for (const auto& [key, value] : cells)
            {
                const auto at = shown.find(key);
                if (at == shown.end())
                    lost.push_back(key + ": not shown again (was \"" + value + "\")");
                else if (at->second != value)
                    lost.push_back(key + ": was \"" + value + "\", now \"" + at->second + "\"");
            }
            EXPECT_TRUE(lost.empty()) << name << " " << when << ":" << roundtrip::Lines(lost);
        };
    };
    EXPECT_TRUE(Open(*frame, compare("opened again"))) << name << " did not open again";

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(Open(*frame, compare("after a restart"))) << name << " did not open after a restart";
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripReferencesTest,
                         testing::Values(SCase{"References", roundtrip::EEdit::Keys}),
                         CaseName);
} // namespace
