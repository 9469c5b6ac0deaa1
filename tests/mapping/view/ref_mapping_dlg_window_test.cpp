// "Koppla referenser" on a table of a report: the group template's
// document for the heading and its default alternative are chosen, the
// grid offers that alternative's rows, row level can be switched, and only
// OK writes the connection into the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "mapping/ref_mapping.h"
#include "mapping/view/ref_mapping_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/editor/editor_links.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"

namespace fs = std::filesystem;

namespace {
// The modal preview a container window holds; null for any other window.
CModalPreviewDlg* ModalPreviewIn(wxWindow* window)
{
    auto* container = dynamic_cast<CModalContainerDlg*>(window);
    return container ? dynamic_cast<CModalPreviewDlg*>(container->GetPage()) : nullptr;
}

const char kTemplate[] = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<Export><RubrikRader>
  <RubrikRad Namn="Förvaltningsberättelse" DocID="S1000">
    <AlternativRader><Alt Namn="Enda"><Rad RadNamn="Omsättning" KopplingsRef="F1"/></Alt></AlternativRader>
  </RubrikRad>
  <RubrikRad Namn="Materiella anläggningstillgångar" DocID="S1010">
    <AlternativRader>
      <Alt Namn="Kort"><Rad RadNamn="Utgående" KopplingsRef="K1"/></Alt>
      <Alt Namn="Fullständig" Default="1">
        <Rad RadNamn="Ingående anskaffningsvärden" KopplingsRef="M1"/>
        <Rad RadNamn="Inköp" KopplingsRef="M2"/>
      </Alt>
    </AlternativRader>
  </RubrikRad>
</RubrikRader></Export>)";

class RefMappingDlgWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_file = fs::temp_directory_path() / ("VadrikMall_" + std::to_string(::getpid()) + ".xml");
        std::ofstream(m_file) << kTemplate;
        auto heading = std::make_unique<CReportRub>("Not 3");
        heading->SetSwedishText("Not Materiella anläggningstillgångar");
        heading->m_linkRowLevel = 0;
        heading->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("", 0, 40, "");
        table->AddColumn("2025-12-31", 1, 20, "Aktuellt");
        table->AddColumn("2024-12-31", 1, 20, "Föregående");
        for (const char* text : {"Ingående anskaffningsvärden", "Inköp", "#SUM#"})
        {
            table->AddRow();
            table->GetRow(table->GetRowCount() - 1)->SetCellText(0, text);
        }
        m_table = table.get();
        heading->GetActiveAlt()->AddTable(std::move(table));
        m_heading = heading.get();
        m_report.AppendHeading(std::move(heading));
        m_frame = new wxFrame(nullptr, wxID_ANY, "Tamrell");
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Destroy();
        windowtest::ProcessEvents();
        fs::remove(m_file);
    }

    fs::path m_file;
    CReportDoc m_report{"Data"};
    CReportRub* m_heading = nullptr;
    CRepTabell* m_table = nullptr;
    wxFrame* m_frame = nullptr;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};

// The dialog made as a page of the test's window; the program shows it in
// its modal container.
template <class... A>
CARKopplaRefDlg* MakeDialog(wxWindow* parent, A&&... args)
{
    auto* dialog = new CARKopplaRefDlg(std::forward<A>(args)...);
    EXPECT_TRUE(dialog->Create(parent));
    return dialog;
}
} // namespace

TEST_F(RefMappingDlgWindowTest, ChoosesTheHeadingsDocumentAndWritesOnlyOnOk)
{
    CRefMapping mapping(*m_heading, *m_table);
    auto* dialog = MakeDialog(m_frame, mapping, &m_report, m_file.string(), fs::temp_directory_path().string());
    dialog->Show();
    windowtest::ProcessEvents();
    EXPECT_TRUE(m_presenter.boxes.empty());
    ASSERT_EQ(dialog->Documents()->GetCount(), 2u);
    EXPECT_EQ(dialog->Documents()->GetSelection(), 1) << "\"Not <name>\" matches the second document";
    EXPECT_EQ(dialog->Alternatives()->GetSelection(), 1) << "its default alternative";
    EXPECT_EQ(dialog->Source()->GetString(0).utf8_string(), m_file.stem().string());
    EXPECT_EQ(dialog->Source()->GetString(1).utf8_string(), "Välj mallfil från Larnex Vadrik");
    EXPECT_FALSE(dialog->RowLevel()->GetValue());

    // Cell mode: the row texts, then a name and a reference column per year.
    CPGridData* grid = dialog->Grid()->GetData();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColCount(), 5);
    std::string list;
    grid->GetChoiceList(list, 1, 2);
    EXPECT_EQ(list, "Ingående anskaffningsvärden\tM1\nInköp\tM2");
    ASSERT_TRUE(grid->StoreCellText(1, 2, "Ingående anskaffningsvärden\tM1"));
    std::string name;
    grid->GetCellText(name, 1, 1);
    EXPECT_EQ(name, "Ingående anskaffningsvärden");
    EXPECT_TRUE(dialog->IsChanged());
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(dialog, "ref_mapping_dialog_219").empty());

    // Row level: three columns; the reference counts follow the new mode.
    dialog->SwitchRowLevel(true);
    EXPECT_EQ(grid->GetColCount(), 3);
    ASSERT_TRUE(grid->StoreCellText(1, 2, "M2"));
    EXPECT_EQ(m_table->GetRow(1)->m_linkReference, "") << "nothing before OK";
    // "Förhandsgranska ..." prints the reference check of the table's rows
    // as the export writes them from the dialog.
    std::string check;
    bool previewed = false;
    wxTheApp->CallAfter([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* preview = ModalPreviewIn(window); preview && preview->IsModal())
            {
                previewed = true;
                std::string path = (fs::temp_directory_path() / ("refcheck_" + std::to_string(::getpid()) + ".pdf")).string();
                if (preview->GetJob()->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "refcheck.pdf"))
                    check = testsupport::PdfText(path);
                fs::remove(path);
                preview->EndModal(wxID_CANCEL);
            }
    });
    wxCommandEvent click(wxEVT_BUTTON, CARKopplaRefDlg::kIdPreview);
    click.SetEventObject(dialog->FindWindow(CARKopplaRefDlg::kIdPreview));
    dialog->FindWindow(CARKopplaRefDlg::kIdPreview)->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
    ASSERT_TRUE(previewed);
    EXPECT_TRUE(m_presenter.textDialogs.empty());
    if (testsupport::HasPdfToText())
    {
        EXPECT_NE(check.find("Kontroll av kopplingsreferenser"), std::string::npos) << check;
        EXPECT_NE(check.find("Not Materiella anläggningstillgångar"), std::string::npos) << check;
        EXPECT_TRUE(testsupport::HasLineWith(check, {"Ingående anskaffningsvärden"})) << check;
        EXPECT_TRUE(testsupport::HasLineWith(check, {"Inköp", "M2"})) << check;
    }
    dialog->Confirm();
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(m_table->GetRow(1)->m_linkReference, "M2");
    EXPECT_EQ(m_heading->m_linkRowLevel, 1);
    EXPECT_EQ(m_heading->m_linkAltIndex, -1) << "the default alternative was shown, never picked";
    EXPECT_EQ(m_heading->GetDocId(), "") << "the document was matched, never picked";
    dialog->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(RefMappingDlgWindowTest, AMissingTemplateIsNamedAndCancellingAfterAChangeAsks)
{
    CRefMapping mapping(*m_heading, *m_table);
    auto* dialog = MakeDialog(m_frame, mapping, &m_report, "/saknas/VadrikMall.xml", "/tmp");
    dialog->Show();
    windowtest::ProcessEvents();
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Hittar inte filen '/saknas/VadrikMall.xml'.");
    EXPECT_EQ(dialog->Documents()->GetCount(), 0u);
    CPGridData* grid = dialog->Grid()->GetData();
    ASSERT_TRUE(grid->StoreCellText(2, 4, "X9"));
    m_presenter.answers = {2}; // "Nej": closes without writing
    dialog->Cancel();
    EXPECT_EQ(m_presenter.boxes.back().text, "Ska ändringar sparas?");
    EXPECT_EQ(dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(m_table->GetRow(1)->GetCell(2)->linkRowReference, "");
    dialog->Destroy();
    windowtest::ProcessEvents();
}

// OK keeps a stored alternative the document does not have, writes an
// alternative the user picked, and gives the heading the id of the group
// document the user picked unless the report is filed digitally.
TEST_F(RefMappingDlgWindowTest, OkWritesTheGroupDocumentUnlessFiledDigitallyAndKeepsTheStoredAlternative)
{
    const struct
    {
        bool digital;
        const char* docId;    // the heading's id before
        int storedAlternative;
        bool pickDocument;    // the user picks the matched document in the list
        int picked;           // the alternative the user picks; -1: the list is left alone
        const char* docIdAfter;
        int alternativeAfter;
    } cases[] = {
        {false, "S1099", 7, true, -1, "S1010", 7},
        {false, "s1010", 0, true, -1, "s1010", 0}, // the same id in other case stays as it is
        {true, "S1099", 7, true, -1, "S1099", 7},
        {false, "S1099", 7, false, 0, "S1099", 0},
    };
    CBokfData& closing = GetClosing();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.docId) + (c.digital ? " digital" : " paper"));
        closing.SetOpen(true);
        closing.m_framework = 2;
        closing.m_digitalReport = c.digital;
        m_heading->m_docId = c.docId;
        m_heading->m_linkAltIndex = c.storedAlternative;
        CRefMapping mapping(*m_heading, *m_table);
        auto* dialog =
            MakeDialog(m_frame, mapping, &m_report, m_file.string(), fs::temp_directory_path().string());
        dialog->Show();
        windowtest::ProcessEvents();
        EXPECT_EQ(dialog->Documents()->GetSelection(), 1);
        EXPECT_EQ(dialog->Alternatives()->GetSelection(), c.storedAlternative < 2 ? c.storedAlternative : 1);
        if (c.pickDocument)
        {
            wxCommandEvent choose(wxEVT_CHOICE, CARKopplaRefDlg::kIdDocuments);
            choose.SetEventObject(dialog->Documents());
            choose.SetInt(1);
            dialog->Documents()->GetEventHandler()->ProcessEvent(choose);
        }
        if (c.picked >= 0)
        {
            dialog->Alternatives()->SetSelection(c.picked);
            wxCommandEvent choose(wxEVT_CHOICE, CARKopplaRefDlg::kIdAlternatives);
            choose.SetEventObject(dialog->Alternatives());
            choose.SetInt(c.picked);
            dialog->Alternatives()->GetEventHandler()->ProcessEvent(choose);
        }
        // OK as the user presses it.
        wxCommandEvent ok(wxEVT_BUTTON, CARKopplaRefDlg::kIdOk);
        dialog->FindWindow(CARKopplaRefDlg::kIdOk)->GetEventHandler()->ProcessEvent(ok);
        EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
        EXPECT_EQ(m_heading->GetDocId(), c.docIdAfter);
        EXPECT_EQ(m_heading->m_linkAltIndex, c.alternativeAfter);
        dialog->Destroy();
        windowtest::ProcessEvents();
    }
    closing.m_digitalReport = false;
    closing.SetOpen(false);
}

namespace
{
// Runs `work` on the reference dialog once it is shown modally, looked for
// again after each round of events until it is.
void WhenTheDialogIsShown(const std::function<void(CARKopplaRefDlg&)>& work, int tries = 2500)
{
    wxTheApp->CallAfter([work, tries] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* dialog = dynamic_cast<CARKopplaRefDlg*>(container->GetPage()); dialog && dialog->IsModal())
            {
                work(*dialog);
                return;
            }
        if (tries > 0)
        {
            wxMilliSleep(2);
            WhenTheDialogIsShown(work, tries - 1);
        }
    });
}
} // namespace

// The dialog as the report editor's "Koppla referenser" opens it (the
// program's installed dialog, the group template in the template folder):
// "M1" picked in the first row's reference cell is kept; the same reference
// in the second row of the same year is asked about, and "Avbryt" refuses it
// (the cell shows its old value again). Then each way out: Esc and the close
// box ("Nej" to the save question) write nothing; "Avbryt" with "Ja" and
// "OK" write the kept reference and never the refused one.
TEST_F(RefMappingDlgWindowTest, ARefusedReferenceThenEveryWayOut)
{
    const fs::path root = fs::temp_directory_path() / ("tamrell-refmapping-" + std::to_string(::getpid()));
    fs::remove_all(root);
    CAppFolderRoots roots;
    roots.commonData = (root / "common").string() + "/";
    roots.userSettings = (root / "config").string() + "/";
    CAppSettings settings(roots, (root / "s.ini").string(), "TRVX Tamrell");
    CAppSettings::SetProgramSettings(&settings);
    for (const char* name : {"VadrikMall.xml", "VadrikMallK3.xml"})
    {
        const fs::path path = settings.GetTemplateFilePath(name);
        fs::create_directories(path.parent_path());
        fs::copy_file(m_file, path, fs::copy_options::overwrite_existing);
    }
    InstallReferenceMappingDialog();
    ASSERT_TRUE(GetReferenceLinkDialog());
    // The current year's reference column; rows 1 and 2 are the table's
    // first two rows (row 0 holds the column titles).
    constexpr int kCol = 2;
    const auto written = [this](int row) { return CRefMapping(*m_heading, *m_table).CellText(row, kCol); };

    using gridtest::EWayOut;
    const struct
    {
        EWayOut way;
        int saveAnswer; // to "Ska ändringar sparas?": 1 "Ja", 2 "Nej", 0 not asked
        bool writes;
    } ways[] = {{EWayOut::Escape, 2, false},
                {EWayOut::CloseBox, 2, false},
                {EWayOut::CancelButton, 1, true},
                {EWayOut::SaveButton, 0, true}};
    for (const auto& c : ways)
    {
        SCOPED_TRACE(gridtest::WayOutName(c.way));
        // Each way starts on a table without references.
        for (int r = 0; r < m_table->GetRowCount(); ++r)
            for (int cell = 0; cell < m_table->GetRow(r)->GetCellCount(); ++cell)
                m_table->GetRow(r)->GetCell(cell)->linkRowReference.clear();
        m_presenter.boxes.clear();
        // "Avbryt" to the question on the reference already used, then the
        // answer to the save question.
        m_presenter.answers = {2, c.saveAnswer};
        bool shown = false, closed = false;
        std::string afterRefusal;
        std::size_t asked = 0;
        WhenTheDialogIsShown([&](CARKopplaRefDlg& dialog) {
            shown = true;
            windowtest::ProcessEvents();
            CPGrid* grid = dialog.Grid();
            wxUIActionSimulator sim;
            for (const int row : {1, 2})
            {
                // The cell's list opened with F4, "M1" typed, Enter.
                gridtest::ClickCell(grid, row, kCol);
                sim.Char(WXK_F4);
                windowtest::ProcessEvents();
                sim.Text("M1");
                windowtest::ProcessEvents();
                sim.Char(WXK_RETURN);
                windowtest::ProcessEvents(std::chrono::milliseconds(200));
            }
            asked = m_presenter.boxes.size();
            afterRefusal = grid->IsCellEditControlEnabled() ? grid->GetActiveControlText()
                                                            : grid->GetCellValue(2, kCol).utf8_string();
            closed = c.way == EWayOut::SaveButton
                         ? (gridtest::ClickWindow(gridtest::FindButton(&dialog, "&OK")),
                            windowtest::WaitFor([&dialog] { return !dialog.IsModal(); }))
                         : gridtest::LeaveBy(static_cast<wxTopLevelWindow*>(dialog.GetParent()), grid, c.way,
                                             "Avbryt", "&OK",
                                             [&dialog] { return !dialog.IsModal(); });
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        GetReferenceLinkDialog()(CReferenceLinkData{m_heading, m_table, 0});
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(closed);
        EXPECT_EQ(asked, 1u) << "asked once, about the reference already used";
        ASSERT_GE(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, DuplicateReferenceQuestion());
        EXPECT_EQ(afterRefusal, "") << "the refused cell shows its old value";
        if (c.saveAnswer != 0)
        {
            ASSERT_EQ(m_presenter.boxes.size(), 2u);
            EXPECT_EQ(m_presenter.boxes[1].text, "Ska ändringar sparas?");
        }
        else
            EXPECT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(written(1), c.writes ? "M1" : "");
        EXPECT_EQ(written(2), "");
    }
    SetReferenceLinkDialog(nullptr);
    CAppSettings::SetProgramSettings(nullptr);
    fs::remove_all(root);
}
