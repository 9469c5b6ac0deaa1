// The document round trip: "Ändra dokument" on a document of every layout
// the shipped report definitions hold and of the orders a user can make,
// opened as the page's "Ändra" button opens it and left by its OK. Left
// without a change the document stays as it was; one part ticked or
// unticked changes that part alone, and the dialog opened again shows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_def_alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/modal_container_dlg.h"

namespace
{
// A report filed on paper: its documents' parts may be changed.
class CPaperK2Closing : public CNeutralReportClosing
{
public:
    CPaperK2Closing()
    {
        m_version.SetRegime(2);
        m_digital = false;
        m_version.SetVersion(21);
    }
};

// A layout as a word: 'X' a text, 'T' a table, in the parts' order.
std::string LayoutOf(const CReportAlt& alt)
{
    std::string layout;
    for (int i = 0; i < alt.GetPartCount(); ++i)
        layout += alt.IsTableAt(i) ? 'T' : 'X';
    return layout;
}

void CollectLayouts(const CReportRub& heading, std::set<std::string>& layouts)
{
    for (int a = 0; a < heading.GetAlternativeCount(); ++a)
        if (const CReportAlt* alt = heading.GetAlternative(a))
            layouts.insert(LayoutOf(*alt));
    for (int h = 0; h < heading.GetSubHeadingCount(); ++h)
        CollectLayouts(*heading.GetSubHeading(h), layouts);
}

// Every layout of the alternatives of the shipped annual-report definitions.
std::set<std::string> ShippedLayouts()
{
    std::set<std::string> layouts;
    for (const auto& entry : std::filesystem::directory_iterator(TAMRELL_TEMPLATE_FOLDER))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("ardokk", 0) != 0)
            continue;
        CReportCtrl shipped;
        EXPECT_TRUE(shipped.LoadTemplate(entry.path().string())) << name;
        if (CReportDoc* doc = shipped.GetTemplateDoc())
            for (int h = 0; h < doc->GetHeadingCount(); ++h)
                CollectLayouts(*doc->GetHeading(h), layouts);
    }
    return layouts;
}

// What a reader of the report sees of a document: every part in its order
// with its texts, columns and cells.
std::string Describe(const CReportAlt& alt)
{
    std::string out;
    for (int i = 0; i < alt.GetPartCount(); ++i)
    {
        if (!alt.IsTableAt(i))
        {
            out += "[text \"" + static_cast<const CRepText*>(alt.GetPart(i))->GetSwedishText() + "\"]";
            continue;
        }
        const auto& table = *static_cast<const CRepTabell*>(alt.GetPart(i));
        out += "[table line " + std::to_string(table.GetLines()) + " columns";
        for (int c = 0; c < table.GetColumnCount(); ++c)
            out += " " + table.GetColumnHeading(c, true) + "/" + table.GetColumnPeriod(c) + "/" +
                   std::to_string(table.GetColumnType(c)) + "/" + std::to_string(table.GetColumnWidth(c));
        out += " rows";
        for (int r = 0; r < table.GetRowCount(); ++r)
        {
            out += " (";
            for (int c = 0; c < table.GetColumnCount(); ++c)
                out += (c ? "|" : "") + table.GetCellText(c, r);
            out += ")";
        }
        out += "]";
    }
    return out;
}

// The document's parts as the layout names them, each with a content of
// its own: texts "Text 1", "Text 2" ..., tables of two columns and four rows.
void BuildParts(CReportAlt& alt, const std::string& layout)
{
    while (alt.GetPartCount() > 0)
        alt.RemovePartAt(0);
    int number = 0;
    for (char kind : layout)
    {
        ++number;
        if (kind == 'X')
        {
            auto text = std::make_unique<CRepText>();
            text->SetSwedishText("Text " + std::to_string(number));
            alt.AddText(std::move(text));
            continue;
        }
        auto table = std::make_unique<CRepTabell>(1);
        table->InsertColumn(-1, "Post " + std::to_string(number), 0, 60 * 100, "");
        table->InsertColumn(-1, "Belopp", 1, 40 * 100, "Aktuellt");
        for (int r = 0; r < 4; ++r)
        {
            table->AddRow();
            table->SetCellText(0, r, "Rad " + std::to_string(r + 1) + " av del " + std::to_string(number));
            table->SetCellText(1, r, std::to_string((r + 1) * 1000));
        }
        alt.AddTable(std::move(table));
    }
}

// The places of the dialog: texts before the first table, that table, the
// parts after it; without a table the first text and the rest.
struct SPlaces
{
    int table = -1;
    int afterBegin = 0;
};

SPlaces PlacesOf(const std::string& layout)
{
    SPlaces places;
    places.table = static_cast<int>(layout.find('T'));
    if (places.table == static_cast<int>(std::string::npos))
        places.table = -1;
    places.afterBegin = places.table >= 0 ? places.table + 1 : std::min<int>(1, static_cast<int>(layout.size()));
    return places;
}

// The dialog's three part boxes as a document of `layout` ticks them.
std::map<int, bool> TicksOf(const std::string& layout)
{
    const SPlaces places = PlacesOf(layout);
    const int beforeEnd = places.table >= 0 ? places.table : places.afterBegin;
    return {{CModifyDocDlg::kIdTextBefore, layout.substr(0, beforeEnd).find('X') != std::string::npos},
            {CModifyDocDlg::kIdTable, places.table >= 0},
            {CModifyDocDlg::kIdTextAfter, layout.substr(places.afterBegin).find('X') != std::string::npos}};
}

class DocumentRoundTripTest : public ardlgtest::CArPageTest<CPaperK2Closing>
{
protected:
    DocumentRoundTripTest()
    {
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        OpenPage(wxSize(1100, 760));
    }

    CReportRub* Shown() { return dialog->GetLines()[dialog->GetSelectedLine()].heading; }

    // The shown document given the parts of `layout`, and shown anew.
    void Prepare(const std::string& layout)
    {
        ASSERT_TRUE(dialog->SelectLine(1));
        ASSERT_TRUE(dialog->SelectLine(0));
        CReportRub* heading = Shown();
        auto alt = std::make_unique<CReportAlt>(*heading->GetActiveAlt());
        BuildParts(*alt, layout);
        heading->SetActiveAlt(std::move(alt));
        ASSERT_TRUE(dialog->SelectLine(1));
        ASSERT_TRUE(dialog->SelectLine(0));
    }

    // "Ändra" pressed on the page; `act` is done in the shown dialog, which
    // is then left by its OK (or by Avbryt when `act` answers false).
    void ChangeDocument(const std::function<bool(CModifyDocDlg&)>& act)
    {
        bool acted = false;
        wxTheApp->CallAfter([&] {
            CModalContainerDlg* shown = nullptr;
            CModifyDocDlg* page = nullptr;
            windowtest::WaitFor([&] {
                for (wxWindow* top : wxTopLevelWindows)
                    if (auto* container = dynamic_cast<CModalContainerDlg*>(top); container && container->IsModal())
                        if ((page = dynamic_cast<CModifyDocDlg*>(container->GetPage())))
                            shown = container;
                return shown != nullptr;
            });
            if (!shown)
                return;
            acted = true;
            shown->Raise();
            windowtest::ProcessEvents();
            const bool ok = act(*page);
            wxWindow* button = shown->FindWindow(ok ? wxID_OK : wxID_CANCEL);
            if (!button)
                button = page->FindWindow(ok ? wxID_OK : wxID_CANCEL);
            if (auto* press = dynamic_cast<wxButton*>(button))
            {
                wxCommandEvent click(wxEVT_BUTTON, press->GetId());
                click.SetEventObject(press);
                press->ProcessWindowEvent(click);
            }
            windowtest::ProcessEvents();
            if (shown->IsModal())
            {
                ADD_FAILURE() << "the dialog stayed after its " << (ok ? "OK" : "Avbryt");
                shown->EndModal(wxID_CANCEL);
            }
        });
        // The header button "Ändra" hands its command to the page so.
        wxCommandEvent command(wxEVT_MENU, WxCommandId(CArDlg::kCmdModifyDocumentKey));
        command.SetEventObject(dialog);
        dialog->ProcessWindowEvent(command);
        windowtest::ProcessEvents();
        EXPECT_TRUE(acted) << "\"Ändra dokument\" did not open";
    }

    // A check box of the dialog ticked or unticked as the user does: given
    // the focus and the space bar pressed.
    static void Toggle(CModifyDocDlg& page, int id)
    {
        wxCheckBox* box = page.GetCheck(id);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsEnabled()) << id;
        const bool was = box->GetValue();
        box->SetFocus();
        windowtest::ProcessEvents();
        wxUIActionSimulator keys;
        keys.Char(' ');
        windowtest::WaitFor([&] { return box->GetValue() != was; }, std::chrono::seconds(2));
        EXPECT_NE(box->GetValue(), was) << "the space bar did not tick check box " << id;
    }

    static std::map<int, bool> Ticks(CModifyDocDlg& page)
    {
        std::map<int, bool> ticks;
        for (int id : {CModifyDocDlg::kIdTextBefore, CModifyDocDlg::kIdTable, CModifyDocDlg::kIdTextAfter})
            ticks[id] = page.GetCheck(id)->GetValue();
        return ticks;
    }
};

// What the document must hold after one part was ticked or unticked: the
// parts as they were, less the removed ones, with an empty text where one
// was ticked. A ticked table is compared apart (its columns are the
// dialog's proposal).
std::string Expected(const CReportAlt& before, const std::string& layout, int id, bool ticked)
{
    CReportAlt expected(before);
    const SPlaces places = PlacesOf(layout);
    const int beforeEnd = places.table >= 0 ? places.table : places.afterBegin;
    const auto removeTexts = [&](int from, int to) {
        for (int i = to - 1; i >= from; --i)
            if (expected.IsTextAt(i))
                expected.RemovePartAt(i);
    };
    if (id == CModifyDocDlg::kIdTextAfter)
    {
        if (ticked)
            expected.InsertText(places.afterBegin, std::make_unique<CRepText>());
        else
            removeTexts(places.afterBegin, expected.GetPartCount());
    }
    if (id == CModifyDocDlg::kIdTable && !ticked)
        expected.RemovePartAt(places.table);
    if (id == CModifyDocDlg::kIdTextBefore)
    {
        if (ticked)
            expected.InsertText(0, std::make_unique<CRepText>());
        else
            removeTexts(0, beforeEnd);
    }
    return Describe(expected);
}

TEST_F(DocumentRoundTripTest, OkChangesOnlyThePartTheUserTickedOrUnticked)
{
    std::set<std::string> layouts = ShippedLayouts();
    EXPECT_GT(layouts.size(), 2u) << "the shipped definitions were not read";
    // The orders a user makes with the dialog from a template's document.
    for (const char* made : {"", "X", "T", "XT", "TX", "XTX", "XX", "XXT", "XXTX", "XTXX", "TXT"})
        layouts.insert(made);
    for (const std::string& layout : layouts)
    {
        SCOPED_TRACE("parts " + (layout.empty() ? std::string("(none)") : layout));
        Prepare(layout);
        const std::string original = Describe(*Shown()->GetActiveAlt());
        ASSERT_EQ(LayoutOf(*Shown()->GetActiveAlt()), layout);
        const SPlaces places = PlacesOf(layout);

        // Shown as it is, and OK without a change leaves it so.
        std::map<int, bool> shown;
        ChangeDocument([&](CModifyDocDlg& page) {
            shown = Ticks(page);
            if (places.table >= 0)
            {
                EXPECT_EQ(page.GetColumnGrid()->GetNumberRows(), 2) << "the table's columns";
            }
            return true;
        });
        EXPECT_EQ(shown, TicksOf(layout)) << "\"Text före tabell\", \"Tabell\", \"Text efter tabell\"";
        EXPECT_EQ(Describe(*Shown()->GetActiveAlt()), original) << "OK without a change";

        // Each part ticked or unticked alone.
        for (int id : {CModifyDocDlg::kIdTextBefore, CModifyDocDlg::kIdTable, CModifyDocDlg::kIdTextAfter})
        {
            SCOPED_TRACE("check box " + std::to_string(id));
            Prepare(layout);
            CReportAlt before(*Shown()->GetActiveAlt());
            const bool was = shown[id];
            ChangeDocument([&](CModifyDocDlg& page) {
                Toggle(page, id);
                return true;
            });
            const CReportAlt& after = *Shown()->GetActiveAlt();
            if (id == CModifyDocDlg::kIdTable && !was)
            {
                // The new table at the table's place, everything else as it was.
                const int at = places.table >= 0 ? places.table : places.afterBegin;
                if (!after.IsTableAt(at))
                    ADD_FAILURE() << "no table at part " << at << ": " << Describe(after);
                else
                {
                    CReportAlt without(after);
                    without.RemovePartAt(at);
                    EXPECT_EQ(Describe(without), Describe(before));
                }
            }
            else
                EXPECT_EQ(Describe(after), Expected(before, layout, id, !was));
            // The dialog opened again shows the document as it now is (the
            // part changed, or what took its place: without a table the
            // first text stands before it).
            std::map<int, bool> again;
            ChangeDocument([&](CModifyDocDlg& page) {
                again = Ticks(page);
                return false;
            });
            const std::string now = LayoutOf(*Shown()->GetActiveAlt());
            EXPECT_EQ(again, TicksOf(now)) << "the dialog opened again on parts " << now;
        }
    }
}
} // namespace
