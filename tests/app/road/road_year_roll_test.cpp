// A new closing made from the test company's closing through "Nytt
// tamrell...": the annual report moves into the new year as the guide copies
// it: this year's plain figures become last year's, texts written as "old //
// new" keep the new wording and ready marks go, in the closing shown and in
// the closing saved. A new closing whose basic data ask for the annual report
// in English too is offered the English printouts in the print centre. The
// balances of an SIE file chosen in the guide come into the earlier closing's
// chart, the accounts it lacks checked by the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_skapa_dlg.h"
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
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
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
    // year taken, the chart kept (2611) or read from an SIE file (2608).
    // Answers the pages shown.
    std::vector<int> NewClosingFromTheEarlierOne(CMainFrame& frame, int chartSource = 2611)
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
            if (id == 122) // where the chart comes from
                Radio(*page, chartSource);
            if (id == 120 || id == 121 || id == 122 || id == 123 || id == 124 || id == 126 || id == 127)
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
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        if (auto* centre = container ? dynamic_cast<CPrintCentralDlg*>(container->GetPage()) : nullptr)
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

namespace
{
// The SIE windows of the guide's import as the user answers them: the file
// of `fileName` chosen in the list, each create-account dialog left with the
// next of `buttons` (shown modally, its own button clicked), the result
// window closed.
class CScopedSieWindows
{
public:
    struct SCreateShown
    {
        std::string number;
        std::string name;
    };
    CScopedSieWindows(const std::string& fileName, std::vector<int> buttons) : m_buttons(std::move(buttons))
    {
        SetSieDialogRunner([this, fileName](wxDialog& dialog) -> int {
            if (auto* list = windowtest::PageIn<CSieImportFileListDlg2>(dialog))
            {
                dialog.SetReturnCode(wxID_CANCEL);
                dialog.Show();
                windowtest::ProcessEvents();
                const auto& rows = list->GetRows();
                std::string listed;
                for (size_t i = 0; i < rows.size(); ++i)
                {
                    listed += rows[i].fileName + " ";
                    if (rows[i].fileName == fileName && dialog.GetReturnCode() != wxID_OK)
                    {
                        list->SelectRow(static_cast<int>(i));
                        list->RunOk();
                    }
                }
                const int result = dialog.GetReturnCode();
                dialog.Hide();
                EXPECT_EQ(result, wxID_OK) << "the file " << fileName << " is listed, not only: " << listed;
                return result;
            }
            auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
            if (auto* create = container ? dynamic_cast<CKontoSkapaDlg*>(container->GetPage()) : nullptr)
            {
                const CKontoEntry entry = create->GetEntry();
                created.push_back({entry.numberText, entry.name});
                const int button = m_buttons.empty() ? static_cast<int>(wxID_CANCEL) : m_buttons.front();
                if (!m_buttons.empty())
                    m_buttons.erase(m_buttons.begin());
                wxTheApp->CallAfter([create, container, button] {
                    wxWindow* control = create->FindWindow(button);
                    if (!control || !control->IsShown())
                    {
                        ADD_FAILURE() << "no button " << button << " in the create-account dialog";
                        container->EndModal(wxID_CANCEL);
                        return;
                    }
                    wxCommandEvent event(wxEVT_BUTTON, button);
                    event.SetEventObject(control);
                    control->ProcessWindowEvent(event);
                    if (container->IsModal())
                    {
                        ADD_FAILURE() << "the create-account dialog stayed open after " << button;
                        container->EndModal(wxID_CANCEL);
                    }
                });
                return dialog.ShowModal();
            }
            if (dynamic_cast<CSieImportResultDlg*>(&dialog))
                return wxID_OK;
            ADD_FAILURE() << "an SIE window the test does not answer: " << dialog.GetTitle().utf8_string();
            return wxID_CANCEL;
        });
    }
    ~CScopedSieWindows() { SetSieDialogRunner({}); }
    std::vector<SCreateShown> created;

private:
    std::vector<int> m_buttons;
};

// "&OK" of the create-account dialog.
constexpr int kCreateDialogOk = 1000;

// An amount in öre, or "empty".
std::string Ore(const CNum& amount)
{
    if (amount.IsEmpty())
        return "empty";
    return std::to_string(amount.GetRaw() / 10000);
}
} // namespace

// The new year's balances from an SIE file that holds two accounts the
// earlier closing lacks: the guide asks whether the new accounts are to be
// checked ("&Kontrollera"), the first is saved in the create-account dialog
// the file's number and name fill, "&Godkänn alla" in the second's takes the
// rest; the accounts of the earlier closing keep their names, and every
// account has this year's and the previous year's balances of the file, as
// a new closing read from the file has them.
TEST_F(RoadYearRollTest, AnSieFilesNewAccountsAreCheckedAndItsBalancesTaken)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CScopedMessagePresenter boxes(&m_boxes);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    const std::string earlierFolder = closing.Environment().closingFolder;
    CKontoHanterare& accounts = GetProgramClosingSections()->Accounts();
    ASSERT_NE(accounts.FindKonto(1930), nullptr);
    ASSERT_NE(accounts.FindKonto(3001), nullptr);
    ASSERT_EQ(accounts.FindKonto(1940), nullptr);
    ASSERT_EQ(accounts.FindKonto(6550), nullptr);
    const std::string salesName = accounts.FindKonto(3001)->m_namn;

    // A client's SIE files lie in "SIE-Lager" beside its closings.
    const std::string folder = m_company.DataFolder() + "/SIE-Lager/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "nytt.se", std::ios::binary)
        << "#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 1\r\n#ORGNR 556677-8899\r\n#FNAMN \"Testbolaget AB\"\r\n"
           "#RAR 0 20260101 20261231\r\n#RAR -1 20250101 20251231\r\n#KPTYP BAS2024\r\n"
           "#KONTO 1930 \"Bank\"\r\n#KONTO 1940 \"Sparkonto\"\r\n#KONTO 3001 \"Forsaljning\"\r\n"
           "#KONTO 6550 \"Konsultarvoden\"\r\n"
           "#IB 0 1930 87500.00\r\n#UB 0 1930 91234.50\r\n#IB -1 1930 70700.00\r\n#UB -1 1930 87500.00\r\n"
           "#IB 0 1940 20000.00\r\n#UB 0 1940 25000.00\r\n#IB -1 1940 15000.00\r\n#UB -1 1940 20000.00\r\n"
           "#RES 0 3001 -190000.00\r\n#RES -1 3001 -186000.00\r\n"
           "#RES 0 6550 12000.00\r\n#RES -1 6550 8000.00\r\n";

    CScopedSieWindows windows("nytt.se", {kCreateDialogOk, kCtrlGodkannAlla});
    const std::vector<int> shown = NewClosingFromTheEarlierOne(*frame, 2608);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 120) << m_boxes.All();
    EXPECT_EQ(shown.back(), 127) << m_boxes.All();
    ASSERT_NE(closing.Environment().closingFolder, earlierFolder) << m_boxes.All();

    // The question, then the dialog for each account until "&Godkänn alla",
    // then the note of accounts without a base account.
    const auto& texts = m_boxes.texts;
    const auto asked = std::find(texts.begin(), texts.end(),
                                 "Det finns ett eller flera nya konton. Vill du kontrollera föreslagen "
                                 "baskontokoppling?");
    ASSERT_NE(asked, texts.end()) << m_boxes.All();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), *asked), 1) << m_boxes.All();
    EXPECT_NE(std::find_if(asked, texts.end(),
                           [](const std::string& text) {
                               return text.rfind("Tänk på att det kan finnas konton som saknar koppling till "
                                                 "baskonto.", 0) == 0;
                           }),
              texts.end())
        << m_boxes.All();
    ASSERT_EQ(windows.created.size(), 2u) << m_boxes.All();
    EXPECT_EQ(windows.created[0].number, "1940");
    EXPECT_EQ(windows.created[0].name, "Sparkonto");
    EXPECT_EQ(windows.created[1].number, "6550");
    EXPECT_EQ(windows.created[1].name, "Konsultarvoden");

    // The chart is the earlier closing's with the new accounts; the
    // balances are the file's.
    CKontoHanterare& rolled = GetProgramClosingSections()->Accounts();
    struct SExpected
    {
        int number;
        const char* current;
        const char* previous;
    };
    for (const SExpected& expected : {SExpected{1930, "9123450", "8750000"}, SExpected{1940, "2500000", "2000000"},
                                      SExpected{3001, "-19000000", "-18600000"},
                                      SExpected{6550, "1200000", "800000"}})
    {
        const CKonto* konto = rolled.FindKonto(expected.number);
        ASSERT_NE(konto, nullptr) << expected.number;
        EXPECT_EQ(Ore(konto->m_bokfSaldo), expected.current) << expected.number;
        EXPECT_EQ(Ore(konto->m_fgSaldo), expected.previous) << expected.number;
    }
    EXPECT_EQ(rolled.FindKonto(1940)->m_namn, "Sparkonto");
    EXPECT_EQ(rolled.FindKonto(6550)->m_namn, "Konsultarvoden");
    EXPECT_EQ(rolled.FindKonto(3001)->m_namn, salesName) << "the earlier closing's account keeps its name";
    ASSERT_NE(rolled.FindKonto(1510), nullptr) << "the earlier closing's chart stays";
    EXPECT_EQ(Ore(rolled.FindKonto(1510)->m_bokfSaldo), "empty");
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
