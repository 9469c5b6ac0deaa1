// A new closing made from the test company's closing through "Nytt
// tamrell...": the annual report moves into the new year as the guide copies
// it: this year's plain figures become last year's, texts written as "old //
// new" keep the new wording and ready marks go, in the closing shown and in
// the closing saved. A new closing whose basic data ask for the annual report
// in English too is offered the English printouts in the print centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "accounts/view/konto_dlg.h"
#include "app/guide/new_closing_guide.h"
#include "app/guide/start_guide_pages.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/view/print_central_dlg.h"
#include "sections/closing_sections.h"
#include "tests/app/startup/test_company_session.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/modal_container_dlg.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kCmdNewClosing = 33062;
constexpr char kCurrentYear[] = "Aktuellt";
constexpr char kPreviousYear[] = "Föregående";

// Every box is recorded and answered "Ja"/"OK", but the client-status
// question, which is answered "Nej".
class CYesPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        return request.text.find("tamrellstatus") != std::string::npos ? 2 : 1;
    }
    int ShowTextDialog(const CTextDialogRequest&) override { return 1; }
    std::string All() const
    {
        std::string all;
        for (const std::string& text : texts)
            all += text + "\n";
        return all;
    }
    std::vector<std::string> texts;
};

// The chart of accounts the guide shows for a kept chart is left with OK.
class CChartLeftWithOk : public wxModalDialogHook
{
public:
    int Enter(wxDialog* dialog) override
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        if (auto* chart = container ? dynamic_cast<CKontoDlg*>(container->GetPage()) : nullptr)
            wxTheApp->CallAfter([this, container, chart] {
                ++shown;
                wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
                event.SetEventObject(chart);
                chart->ProcessWindowEvent(event);
                // A chart that did not close ends the test's wait all the same.
                if (container->IsModal())
                {
                    ADD_FAILURE() << "the chart of accounts stayed open after OK";
                    container->EndModal(wxID_CANCEL);
                }
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    int shown = 0;
};

// The tables of a report in the order of the default walk, each with the
// heading it stands under.
class CTableList : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        CReportRub* outer = m_heading;
        m_heading = &heading;
        CRepVisitorAllData::VisitRub(heading);
        m_heading = outer;
    }
    void VisitTabell(CRepTabell& table) override { tables.push_back({&table, m_heading}); }

    struct SEntry
    {
        CRepTabell* table;
        CReportRub* heading;
    };
    std::vector<SEntry> tables;

private:
    CReportRub* m_heading = nullptr;
};

// A cell of this year with a cell of last year on its row, neither holding
// a formula: where the user's own figures stand.
struct SYearCells
{
    int table = -1;
    int current = -1;
    int previous = -1;
    int row = -1;
};

int FindColumn(const CRepTabell& table, const std::string& period)
{
    for (int i = 0; i < table.GetColumnCount(); ++i)
        if (table.GetColumnPeriod(i) == period)
            return i;
    return -1;
}

SYearCells FindPlainYearCells(const CTableList& list)
{
    for (int t = 0; t < static_cast<int>(list.tables.size()); ++t)
    {
        const CRepTabell& table = *list.tables[t].table;
        const int current = FindColumn(table, kCurrentYear);
        const int previous = FindColumn(table, kPreviousYear);
        if (current <= 0 || previous <= 0 || !list.tables[t].heading)
            continue;
        for (int j = 0; j < table.GetRowCount(); ++j)
            if (table.GetCell(current, j) && table.GetCell(previous, j) && table.GetCell(0, j) &&
                table.GetCellText(current, j).find('#') == std::string::npos &&
                table.GetCellText(previous, j).find('#') == std::string::npos)
                return {t, current, previous, j};
    }
    return {};
}

class RoadYearRollTest : public CTestCompanySession
{
protected:
    RoadYearRollTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    CReportCtrl& ReportCtrl() { return GetProgramClosingSections()->Report().Ctrl(); }

    static void Radio(wxWindow& page, int id)
    {
        auto* radio = dynamic_cast<wxRadioButton*>(page.FindWindow(id));
        ASSERT_NE(radio, nullptr) << "no radio button " << id;
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(radio);
        event.SetInt(1);
        radio->ProcessWindowEvent(event);
    }

    // "Nytt tamrell..." from the menu, based on the open closing: the
    // earlier closing chosen on the source page, the proposed name and
    // year taken, the chart kept. Answers the pages shown.
    std::vector<int> NewClosingFromTheEarlierOne(CMainFrame& frame)
    {
        std::vector<int> shown;
        SetGuidePageRunner([&](wxWindow* parent, CStartGuidePage* page,
                               const std::function<void(CStartGuidePage&)>& read) {
            const int id = page->GetTemplateId();
            shown.push_back(id);
            wxDialog host(parent, wxID_ANY, "Nytt tamrell", wxDefaultPosition, wxSize(760, 620));
            EXPECT_TRUE(page->Create(&host));
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            sizer->Add(page, 1, wxEXPAND);
            host.SetSizer(sizer);
            host.Layout();
            host.Show();
            windowtest::ProcessEvents();
            int result = wxID_CANCEL;
            if (id == 120) // the source: the earlier closing
            {
                Radio(*page, 2711);
                auto* list = dynamic_cast<wxListBox*>(page->FindWindow(1965));
                EXPECT_NE(list, nullptr);
                if (list && list->GetCount() > 0)
                    list->SetSelection(0);
            }
            if (id == 121 && m_onBasicData)
                m_onBasicData(*page);
            if (id == 122) // the chart stays the earlier closing's
                Radio(*page, 2611);
            if (id == 120 || id == 121 || id == 122 || id == 123 || id == 124 || id == 127)
            {
                const size_t before = m_boxes.texts.size();
                Click(page, CStartGuidePage::kNext);
                result = m_boxes.texts.size() == before ? wxID_OK : wxID_CANCEL;
                EXPECT_EQ(result, wxID_OK) << id << ": " << m_boxes.All();
            }
            else
                ADD_FAILURE() << "the guide showed page " << id;
            read(*page);
            host.SetSizer(nullptr);
            page->Destroy();
            windowtest::ProcessEvents();
            return result;
        });
        CChartLeftWithOk chart;
        chart.Register();
        wxCommandEvent event(wxEVT_MENU, WxCommandId(kCmdNewClosing));
        event.SetEventObject(&frame);
        frame.ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        chart.Unregister();
        SetGuidePageRunner({});
        return shown;
    }

    static void Click(wxWindow* top, int id)
    {
        wxWindow* button = top->FindWindow(id);
        ASSERT_NE(button, nullptr) << "no button " << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    CYesPresenter m_boxes;
    // What the user does on the basic-data page before "Nästa".
    std::function<void(wxWindow&)> m_onBasicData;
};

// The print centre's report list, read when it opens, and the centre closed.
class CReportListReader : public wxModalDialogHook
{
public:
    int Enter(wxDialog* dialog) override
    {
        if (auto* centre = dynamic_cast<CPrintCentralDlg*>(dialog))
            wxTheApp->CallAfter([this, centre] {
                windowtest::ProcessEvents();
                wxCheckListBox* list = centre->GetReportList();
                for (unsigned i = 0; list && i < list->GetCount(); ++i)
                    lines.push_back(list->GetString(i).utf8_string());
                centre->EndModal(wxID_CANCEL);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    std::vector<std::string> lines;
};

} // namespace

TEST_F(RoadYearRollTest, TheNewClosingsReportMovesIntoTheNewYear)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CScopedMessagePresenter boxes(&m_boxes);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    ASSERT_FALSE(closing.Environment().standAlone) << "test mode is a client's closing";
    const std::string earlierFolder = closing.Environment().closingFolder;

    // The earlier year's report as its user left it: figures of his own in
    // a year table, a row text worded for both years, its heading marked
    // ready.
    CReportDoc* earlier = ReportCtrl().GetDataDoc();
    ASSERT_NE(earlier, nullptr);
    CTableList earlierTables;
    earlierTables.VisitDoc(*earlier);
    const SYearCells cells = FindPlainYearCells(earlierTables);
    ASSERT_GE(cells.table, 0) << "the report has a year table with cells of its own";
    CRepTabell& table = *earlierTables.tables[cells.table].table;
    ASSERT_EQ(table.SetCellText(cells.current, cells.row, "4 711"), 1);
    ASSERT_EQ(table.SetCellText(cells.previous, cells.row, "999"), 1);
    table.SetCellText(0, cells.row, "Hyra 2025 // Hyra 2026");
    earlierTables.tables[cells.table].heading->m_status = 1;
    earlier->SetModified();
    closing.SetModified(true);
    ASSERT_TRUE(frame->SaveOpenClosing()) << m_boxes.All();

    const std::vector<int> shown = NewClosingFromTheEarlierOne(*frame);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 120) << m_boxes.All();
    EXPECT_EQ(shown.back(), 127);
    ASSERT_TRUE(closing.IsOpen());
    ASSERT_NE(closing.Environment().closingFolder, earlierFolder) << m_boxes.All();
    ASSERT_EQ(closing.Environment().closingFolder.find("~tmp"), std::string::npos);

    // What the new closing shows, and what it holds when opened again
    // after the earlier closing.
    const std::string rolledFolder = closing.Environment().closingFolder;
    const auto expectRolled = [&](const char* when) {
        CReportDoc* rolled = ReportCtrl().GetDataDoc();
        ASSERT_NE(rolled, nullptr) << when;
        CTableList rolledTables;
        rolledTables.VisitDoc(*rolled);
        ASSERT_EQ(rolledTables.tables.size(), earlierTables.tables.size()) << when;
        const CRepTabell& moved = *rolledTables.tables[cells.table].table;
        EXPECT_EQ(moved.GetCellText(cells.current, cells.row), "") << when;
        EXPECT_EQ(moved.GetCellText(cells.previous, cells.row), "4 711") << when;
        EXPECT_EQ(moved.GetCellText(0, cells.row), "Hyra 2026") << when;
        EXPECT_EQ(rolledTables.tables[cells.table].heading->m_status, 0) << when;
    };
    expectRolled("after the guide");
    ASSERT_TRUE(frame->OpenClosing(earlierFolder, m_company.CompanyFolder())) << m_boxes.All();
    ASSERT_TRUE(frame->OpenClosing(rolledFolder, m_company.CompanyFolder())) << m_boxes.All();
    ASSERT_EQ(closing.Environment().closingFolder, rolledFolder);
    expectRolled("opened again");
}

TEST_F(RoadYearRollTest, ANewClosingWithItsReportInEnglishIsOfferedTheEnglishPrintouts)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CScopedMessagePresenter boxes(&m_boxes);
    ASSERT_TRUE(GetClosing().IsOpen());
    const auto printCentreLines = [&] {
        CReportListReader reader;
        reader.Register();
        frame->RunCommand(33056);
        windowtest::ProcessEvents();
        reader.Unregister();
        return reader.lines;
    };
    const auto offers = [](const std::vector<std::string>& lines, const char* line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const std::vector<std::string> before = printCentreLines();
    ASSERT_TRUE(offers(before, "Årsredovisning")) << "the centre opened";
    EXPECT_FALSE(offers(before, "Årsredovisning på engelska"));

    bool ticked = false;
    m_onBasicData = [&](wxWindow& page) {
        auto* english = dynamic_cast<wxCheckBox*>(page.FindWindow(9610));
        ASSERT_NE(english, nullptr);
        ASSERT_TRUE(english->IsEnabled());
        english->SetValue(true);
        wxCommandEvent event(wxEVT_CHECKBOX, english->GetId());
        event.SetEventObject(english);
        event.SetInt(1);
        english->ProcessWindowEvent(event);
        ticked = true;
    };
    const std::vector<int> shown = NewClosingFromTheEarlierOne(*frame);
    ASSERT_TRUE(ticked) << m_boxes.All();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 127) << m_boxes.All();
    ASSERT_TRUE(GetClosing().IsOpen());

    const std::vector<std::string> after = printCentreLines();
    EXPECT_TRUE(offers(after, "Balans-/Resultatrapporter engelsk"));
    EXPECT_TRUE(offers(after, "Årsredovisning på engelska"));
}
