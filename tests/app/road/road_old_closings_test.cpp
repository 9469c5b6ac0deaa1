// Closings saved by older versions of the program, opened through the
// program's own open (the entry "Öppna tamrell..." takes): their report
// columns, statement templates and appendices come up to date on the way in.
//
// Every old closing is written here from the test company's closing: its
// record file by the old-file builders (the header and the sections of that
// version, byte by byte), its side files as the test says.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/program_wiring.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/linkdoc/blk_link_bilaga.h"
#include "blocks/ole/blk_ole_file.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_work.h"
#include "blocks/work/blk_ole_bilaga.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/closing_open.h"
#include "closing/record_io.h"
#include "closing/settings/app_settings.h"
#include "closing/tree/tree_node_list.h"
#include "closing/view/konvert_dlg.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/ctrl/report_closing_link.h"
#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/view/templates_work.h"
#include "sections/closing_sections.h"
#include "tests/app/startup/test_company.h"
#include "tests/blocks/ole/cfb_builder.h"
#include "tests/closing/old_file_builder.h"
#include "tests/closing/old_sections_builder.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/ctrl/list.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "util/file/cache_file.h"
#include "util/file/shell.h"

#include <wx/app.h>
#include <wx/modalhook.h>

namespace fs = std::filesystem;

namespace
{
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A node list as the tree writer writes it, into the record file's bytes.
std::string TreeBytes(const CTreeNodePtrList& tree, const fs::path& scratch)
{
    EXPECT_TRUE(tree.WriteFile(scratch.string(), 281));
    std::string bytes = ReadBytes(scratch);
    fs::remove(scratch);
    return bytes;
}

std::unique_ptr<CRepTabell> Table(std::initializer_list<const char*> headings)
{
    auto table = std::make_unique<CRepTabell>(1);
    for (const char* heading : headings)
        table->AddColumn(heading, *heading ? RepType::kAmount : RepType::kText, 16, "");
    table->AddRow();
    table->PadRows();
    table->SetCellText(0, 0, "Belopp");
    return table;
}

// Headings as reports before file version 55 stored them: year columns
// shown only through the placeholders of their headings, then in
// sub-headings a table of the same width without headings and one of
// another width, and a standard part ("Ekonomisk översikt") with no marker at all.
constexpr char kOldNotes[] = "Noter av gammalt slag";
constexpr char kOldOverview[] = "Flerårsöversikt av gammalt slag";
std::unique_ptr<CReportRub> Heading(const char* name, int level, const char* alternative,
                                    std::unique_ptr<CRepTabell> table)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->SetLevel(level);
    heading->SetSwedishText(name);
    auto alt = std::make_unique<CReportAlt>(alternative);
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}

void AppendOldHeadings(CReportDoc& doc)
{
    auto notes = Heading(kOldNotes, 1, "Standard", Table({"", "#AKTÅR#", "#FGÅR#"}));
    notes->AddSubHeading(Heading("Samma tabell", 2, "Standard", Table({"", "", ""})));
    notes->AddSubHeading(Heading("Annan tabell", 2, "Standard", Table({"", "", "", ""})));
    doc.AppendHeading(std::move(notes));
    doc.AppendHeading(Heading(kOldOverview, 1, "Ekonomisk översikt", Table({"", "", "", "", "", ""})));
}

// The period texts of every column of every table of those headings.
std::vector<std::vector<std::string>> OldHeadingPeriods(CReportDoc& doc)
{
    std::vector<std::vector<std::string>> periods;
    for (int h = 0; h < doc.GetHeadingCount(); ++h)
    {
        CReportRub* heading = doc.GetHeading(h);
        if (heading->GetSwedishText() != kOldNotes && heading->GetSwedishText() != kOldOverview)
            continue;
        std::vector<CReportRub*> parts{heading};
        for (int i = 0; i < heading->GetSubHeadingCount(); ++i)
            parts.push_back(heading->GetSubHeading(i));
        for (CReportRub* part : parts)
        {
            CReportAlt* alt = part->PeekActiveAlt();
            for (int p = 0; alt && p < alt->GetPartCount(); ++p)
                if (auto* table = dynamic_cast<CRepTabell*>(alt->GetPart(p)))
                {
                    std::vector<std::string> columns;
                    for (int i = 0; i < table->GetColumnCount(); ++i)
                        columns.push_back(table->GetColumnPeriod(i));
                    periods.push_back(columns);
                }
        }
    }
    return periods;
}

// The one template tree of closings before version 33 ("TrBmall.bin"):
// the tree stream with the rows as that version wrote them (text, kind,
// level, shown, expanded, id, intervals, sign condition).
struct COldTreeRow
{
    int kind;
    int level;
    int id;
    std::string text;
    std::string intervals;
};
std::string OldTemplateTree(const std::vector<COldTreeRow>& rows)
{
    std::string out;
    const auto putInt = [&out](int value) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    };
    const auto putText = [&out](const std::string& utf8) {
        const std::string text = ToFileText(utf8);
        out += static_cast<char>(text.size() & 0xFF);
        out += static_cast<char>((text.size() >> 8) & 0xFF);
        out += text;
        out += '\0';
    };
    putText("SBT");
    putInt(32);
    putInt(static_cast<int>(rows.size()));
    for (const COldTreeRow& row : rows)
    {
        putText(row.text);
        putInt(row.kind);
        putInt(row.level);
        putInt(1);
        putInt(1);
        putInt(row.id);
        putText(row.intervals);
        putInt(0);
    }
    return out;
}

void Click(wxWindow* top, int id)
{
    wxWindow* button = top ? top->FindWindow(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no control " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// The file the preview's "PDF" button saves to.
class CChosenPdf : public IPdfSaveUi
{
public:
    bool ChooseSaveFile(const std::string&, const std::string&, const std::string&, const std::string&,
                        std::string& chosenPath) override
    {
        chosenPath = answer;
        return !answer.empty();
    }
    int SendMailWithAttachment(const std::string&, bool&) override { return 2; }
    std::string answer;
};

// The user at the conversion dialog "Konverteringsinformation": reads its
// lines, prints them to a PDF file when asked to (through the preview's
// "PDF" button) and presses "&Stäng" as often as `closeAnswers` says, each
// time answering the question about the missing printout with the next
// answer (the presenter's); what the user does there is kept.
class CConversionNotesUser : public wxModalDialogHook
{
public:
    std::vector<std::vector<std::string>> shown;
    std::string printTo;               // empty: nothing is printed
    std::vector<int> closeAnswers{1}; // to "Utskrift har inte gjorts. ..."
    int presses = 0;
    bool stillOpen = false;

    explicit CConversionNotesUser(CScriptedPresenter& presenter) : m_presenter(presenter) {}
    int Enter(wxDialog* dialog) override
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        if (auto* notes = container ? dynamic_cast<CKonvertDlg*>(container->GetPage()) : nullptr)
            wxTheApp->CallAfter([this, container, notes] { Use(*container, *notes); });
        else if (auto* preview = container ? dynamic_cast<CModalPreviewDlg*>(container->GetPage()) : nullptr)
            wxTheApp->CallAfter([preview] {
                Click(preview, CPreviewDlgBase::kPdfId);
                if (preview->IsModal())
                    Click(preview, CPreviewDlgBase::kCloseId);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Use(CModalContainerDlg& container, CKonvertDlg& notes)
    {
        windowtest::ProcessEvents();
        std::vector<std::string> lines;
        for (int i = 0; i < notes.GetList()->GetCount(); ++i)
            lines.push_back(notes.GetList()->GetItemText(i));
        shown.push_back(lines);
        if (!printTo.empty())
        {
            m_pdf.answer = printTo;
            CPrintHandler::SetPdfSaveUi(&m_pdf);
            Click(&notes, CKonvertDlg::kIdPrint);
            CPrintHandler::SetPdfSaveUi(nullptr);
        }
        for (size_t i = 0; i < closeAnswers.size() && container.IsModal(); ++i)
        {
            m_presenter.answers.push_front(closeAnswers[i]);
            Click(&notes, CKonvertDlg::kIdClose);
            ++presses;
        }
        stillOpen = container.IsModal();
        // A dialog the script did not close is closed, so the test ends.
        if (stillOpen)
            container.EndModal(wxID_CANCEL);
    }

    CScriptedPresenter& m_presenter;
    CChosenPdf m_pdf;
};

class RoadOldClosingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        // The program's own start wiring, with the templates an installation
        // ships beside the program (the test program has no such folder).
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = [this] {
            std::string failed;
            const std::string folder = m_settings->GetTemplateFilePath(std::string());
            EXPECT_TRUE(InstallShippedTemplates(TAMRELL_SHIPPED_TEMPLATE_DIR, folder, &failed)) << failed;
            InstallTemplateClosingHooks(folder);
        };
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_notes.Register();
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        ASSERT_NE(m_frame, nullptr);
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        m_notes.Unregister();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CReportClosingLink& Report() { return GetProgramClosingSections()->Report(); }

    // A copy of the test company's closing under `name` whose record file is
    // the header and sections of `version`; its other files stay the
    // company's unless the test replaces them.
    fs::path OldClosing(const std::string& name, int version, const COldSectionsBuilder& sections)
    {
        const fs::path folder = fs::path(m_company.DataFolder()) / name;
        fs::copy(m_company.ClosingFolder(), folder, fs::copy_options::recursive);
        // The copy is a set of its own, without the company's list of files.
        fs::remove(folder / "Filset.txt");
        fs::remove(folder / "bin" / "Filset.txt");
        COldFileBuilder header(version);
        header.Text(1, name).Text(5, "2025-01-01").Text(6, "2025-12-31").Text(21, "2025-12-31").Number(25, 2);
        header.Text(29, "A").Text(32, "BE");
        WriteBytes(folder / "bin" / "BlkData.bin", header.Build(false) + sections.Build());
        return folder;
    }

    bool Open(const fs::path& folder)
    {
        // "Öppna" answers the question about converting an older closing.
        m_presenter.answers.assign(8, 1);
        const bool opened = m_frame->OpenClosing(folder.string() + "/", m_company.CompanyFolder());
        windowtest::ProcessEvents();
        return opened;
    }

    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, true};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CConversionNotesUser m_notes{m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

// Version 54 gets both upgrades, 56 only the standard parts by their title,
// 57 neither: the columns keep what the report stored.
TEST_F(RoadOldClosingsTest, AnOldReportsColumnsGetTheirPeriodsWhenOpened)
{
    ASSERT_NE(Report().Ctrl().GetDataDoc(), nullptr);
    AppendOldHeadings(*Report().Ctrl().GetDataDoc());
    std::string report;
    ASSERT_TRUE(Report().Ctrl().CheckedDataFileBytes(report));
    const std::vector<std::string> none3{"", "", ""}, none4{"", "", "", ""}, none6(6, "");
    const std::vector<std::string> years{"", "Aktuellt", "Föregående"};
    const std::vector<std::string> overview{"", "Aktuellt", "Föregående", "FFöregående", "FFFöregående",
                                            "FFFFöregående"};
    const struct
    {
        int version;
        std::vector<std::vector<std::string>> periods;
    } cases[] = {
        {54, {years, years, none4, overview}},
        {56, {none3, none3, none4, overview}},
        {57, {none3, none3, none4, none6}},
    };
    for (const auto& c : cases)
    {
        const fs::path folder = OldClosing("Bokslut v" + std::to_string(c.version), c.version,
                                           COldSectionsBuilder(c.version));
        WriteBytes(folder / "bin" / "ArDok.bin", report);
        ASSERT_TRUE(Open(folder)) << c.version;
        ASSERT_EQ(GetClosing().Environment().closingFolder, folder.string() + "/");
        CReportDoc* doc = Report().Ctrl().GetDataDoc();
        ASSERT_NE(doc, nullptr) << c.version;
        EXPECT_EQ(OldHeadingPeriods(*doc), c.periods) << c.version;
    }
}

// A closing before file version 33 kept both statements in one tree: it
// opens with a balance sheet and an income statement made of it, the
// headings holding the intervals of the default headings their accounts
// belong to and the accounts under them; without the tree it opens with the
// default templates.
TEST_F(RoadOldClosingsTest, AClosingBeforeVersion33OpensWithItsStatementTemplates)
{
    const std::string tree = OldTemplateTree({
        {kNodeRoot, 0, 1, "Bokslut", ""},
        {kNodeFolder, 1, 2, "TILLGÅNGAR", " A+"},
        {kNodeFolder, 2, 3, "Kassa och bank", ""},
        {kNodeDocument, 3, 4, "1910 Kassa", ""},
        {kNodeRule, 1, 5, "", ""},
        {kNodeRoot, 0, 6, "Resultaträkning", ""},
        {kNodeFolder, 1, 7, "Rörelsens intäkter", ""},
        {kNodeDocument, 2, 8, "3001 Försäljning", ""},
    });

    const fs::path withTree = OldClosing("Bokslut v32", 32, COldSectionsBuilder(32));
    WriteBytes(withTree / "bin" / "TrBmall.bin", tree);
    // The accounts of closings before version 75 are in their old table.
    WriteBytes(withTree / "KONTO.DBF", ReadBytes(fs::path(TAMRELL_TEST_DATA_DIR) / "dbf" / "closing_accounts.dbf"));
    ASSERT_TRUE(Open(withTree));
    const CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    const CBrRrTreeNodePtrList& rr = BrRr().incomeStatement;
    ASSERT_GT(br.GetCount(), 0);
    EXPECT_EQ(br.Row(0)->m_text, "TILLGÅNGAR");
    EXPECT_EQ(br.Row(0)->m_kind, kNodeRoot);
    ASSERT_NE(br.FindRowById(3), nullptr);
    EXPECT_EQ(br.FindRowById(3)->m_intervals, "1900..1989");
    EXPECT_EQ(br.FindRowById(5), nullptr); // the old rule
    bool cashUnderItsHeading = false;
    for (int i = 0; i < br.GetCount(); ++i)
        if (br.Row(i)->m_kind == kNodeDocument && br.Row(i)->m_text.rfind("1910", 0) == 0)
            cashUnderItsHeading = br.GetParent(br.Row(i)) == br.FindRowById(3);
    EXPECT_TRUE(cashUnderItsHeading);
    ASSERT_GT(rr.GetCount(), 0);
    EXPECT_EQ(rr.Row(0)->m_text, "RESULTAT");
    ASSERT_NE(rr.FindRowById(7), nullptr);
    EXPECT_EQ(rr.FindRowById(7)->m_intervals, "3000..3799");
    // The old table stays until the converted closing is saved, then goes.
    EXPECT_TRUE(fs::exists(withTree / "KONTO.DBF"));
    GetClosing().SetModified(true);
    ASSERT_TRUE(m_frame->SaveOpenClosing());
    EXPECT_FALSE(fs::exists(withTree / "KONTO.DBF"));

    const fs::path withoutTree = OldClosing("Bokslut v31", 31, COldSectionsBuilder(31));
    ASSERT_TRUE(Open(withoutTree));
    EXPECT_GT(BrRr().balanceSheet.GetCount(), 10);
    EXPECT_GT(BrRr().incomeStatement.GetCount(), 10);
}

// The templates made of such a tree are checked on the way in: a base
// account that two headings name (the sales account under both income
// headings) is listed in "Konverteringsinformation" with the two rows.
TEST_F(RoadOldClosingsTest, TheConvertedTemplatesOverlapsAreShownInTheConversionNotes)
{
    const std::string tree = OldTemplateTree({
        {kNodeRoot, 0, 1, "Bokslut", ""},
        {kNodeFolder, 1, 2, "TILLGÅNGAR", " A+"},
        {kNodeFolder, 2, 3, "Kassa och bank", ""},
        {kNodeDocument, 3, 4, "1910 Kassa", ""},
        {kNodeRoot, 0, 6, "Resultaträkning", ""},
        {kNodeFolder, 1, 7, "A", ""},
        {kNodeDocument, 2, 8, "3001 Försäljning", ""},
        {kNodeFolder, 1, 9, "B", ""},
        {kNodeDocument, 2, 10, "3001 Försäljning", ""},
    });
    const fs::path folder = OldClosing("Bokslut v32 dubbelt", 32, COldSectionsBuilder(32));
    WriteBytes(folder / "bin" / "TrBmall.bin", tree);
    WriteBytes(folder / "KONTO.DBF", ReadBytes(fs::path(TAMRELL_TEST_DATA_DIR) / "dbf" / "closing_accounts.dbf"));
    m_notes.shown.clear();
    ASSERT_TRUE(Open(folder));
    ASSERT_EQ(m_notes.shown.size(), 1u);
    const std::vector<std::string>& lines = m_notes.shown[0];
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "3001 Baskontot ingår i definitionen för raderna 'A' och 'B'")
        << ::testing::PrintToString(lines);

    // A closing of today's version opened next converts nothing: it shows none of them.
    m_notes.shown.clear();
    ASSERT_TRUE(Open(m_company.ClosingFolder()));
    EXPECT_TRUE(m_notes.shown.empty()) << ::testing::PrintToString(m_notes.shown);

    // The same closing with the account under one heading leaves nothing to say.
    const fs::path once = OldClosing("Bokslut v32 en gång", 32, COldSectionsBuilder(32));
    WriteBytes(once / "bin" / "TrBmall.bin", OldTemplateTree({
                                                  {kNodeRoot, 0, 1, "Bokslut", ""},
                                                  {kNodeFolder, 1, 2, "TILLGÅNGAR", " A+"},
                                                  {kNodeFolder, 2, 3, "Kassa och bank", ""},
                                                  {kNodeDocument, 3, 4, "1910 Kassa", ""},
                                                  {kNodeRoot, 0, 6, "Resultaträkning", ""},
                                                  {kNodeFolder, 1, 7, "A", ""},
                                                  {kNodeDocument, 2, 8, "3001 Försäljning", ""},
                                              }));
    WriteBytes(once / "KONTO.DBF", ReadBytes(fs::path(TAMRELL_TEST_DATA_DIR) / "dbf" / "closing_accounts.dbf"));
    m_notes.shown.clear();
    ASSERT_TRUE(Open(once));
    EXPECT_TRUE(m_notes.shown.empty()) << ::testing::PrintToString(m_notes.shown);
}

// The notes of an old closing read without the windows (as the new-closing
// guide reads the earlier closing) do not come up when a closing of today's
// version is opened in the windows next.
TEST_F(RoadOldClosingsTest, NotesOfAClosingReadElsewhereAreNotShownAtTheNextOpen)
{
    const fs::path folder = OldClosing("Bokslut v32 läst", 32, COldSectionsBuilder(32));
    WriteBytes(folder / "bin" / "TrBmall.bin", OldTemplateTree({
                                                    {kNodeRoot, 0, 1, "Bokslut", ""},
                                                    {kNodeFolder, 1, 2, "TILLGÅNGAR", " A+"},
                                                    {kNodeFolder, 2, 3, "Kassa och bank", ""},
                                                    {kNodeDocument, 3, 4, "1910 Kassa", ""},
                                                    {kNodeRoot, 0, 6, "Resultaträkning", ""},
                                                    {kNodeFolder, 1, 7, "A", ""},
                                                    {kNodeDocument, 2, 8, "3001 Försäljning", ""},
                                                    {kNodeFolder, 1, 9, "B", ""},
                                                    {kNodeDocument, 2, 10, "3001 Försäljning", ""},
                                                }));
    WriteBytes(folder / "KONTO.DBF", ReadBytes(fs::path(TAMRELL_TEST_DATA_DIR) / "dbf" / "closing_accounts.dbf"));
    CProgramStartup::CloseOpenClosing();
    CClosingOpenRequest request;
    request.closingFolder = folder.string() + "/";
    request.companyFolder = m_company.CompanyFolder();
    request.interactive = false;
    request.silent = true;
    ASSERT_EQ(OpenClosingFolder(GetClosing(), request), 0);
    GetClosing().UnlockFolder();
    CProgramStartup::CloseOpenClosing();

    m_notes.shown.clear();
    ASSERT_TRUE(Open(m_company.ClosingFolder()));
    EXPECT_TRUE(m_notes.shown.empty()) << ::testing::PrintToString(m_notes.shown);
}

// An appendix of a closing before version 139 that embeds a PDF document as
// an object becomes an appendix with the document as an external file, in
// the closing's folder of linked documents, keeping its number and place.
TEST_F(RoadOldClosingsTest, AnEmbeddedObjectAppendixOpensAsAnExternalDocument)
{
    constexpr int kId = 5;
    CTreeNodePtrList tree;
    tree.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
    auto node = std::make_unique<CBilageNodeInfo>(1, "Hyresavtal", kNodeDocument, false, 2);
    node->m_blockType = kOleAppendixBlockType;
    node->m_blockId = kId;
    tree.Append(std::move(node));
    COldSectionsBuilder sections(100);
    const fs::path scratch = m_company.Root() / "tree.bin";
    sections.Tree(TreeBytes(tree, scratch)).Block(kOleAppendixBlockType, sections.AppendixRecord(kId, "3", "Hyresavtal"));
    const fs::path folder = OldClosing("Bokslut v100", 100, sections);
    const std::string pdfText = "%PDF-1.4\n% hyresavtal\n%%EOF\n";
    COleItemImage item;
    item.storage = cfbtest::Build({{"CONTENTS", std::vector<std::uint8_t>(pdfText.begin(), pdfText.end())}});
    item.appendixId = kId;
    const std::vector<std::uint8_t> store = WriteOleItems({item});
    WriteBytes(folder / "bin" / kOleFileName, std::string(store.begin(), store.end()));

    ASSERT_TRUE(Open(folder));
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    const CBilageNodeInfo* converted = nullptr;
    for (int i = 0; i < work->Tree().Nodes().GetCount(); ++i)
        if (auto* n = dynamic_cast<const CBilageNodeInfo*>(work->Tree().Nodes().GetAt(i)); n && n->m_blockId == kId)
            converted = n;
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(converted->m_blockType, kLinkAppendixType);
    EXPECT_EQ(converted->m_appendixKind, kAppendixKindExternal);
    auto* linked = dynamic_cast<CBlkLinkBilaga*>(work->Blocks().FindBlockById(kLinkAppendixType, kId));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetFileName(), std::to_string(kId) + ".PDF");
    EXPECT_EQ(linked->AppendixNumber().GetText(), "3");
    EXPECT_EQ(work->Blocks().GetBlockCount(kOleAppendixBlockType), 0);
    EXPECT_EQ(work->Ole().FindItem(kId), nullptr);
    EXPECT_EQ(ReadBytes(folder / "bin" / "LinkedDoc" / (std::to_string(kId) + ".PDF")), pdfText);
    // The object's saved storage does not stay beside it.
    EXPECT_FALSE(fs::exists(folder / "bin" / "LinkedDoc" / std::to_string(kId)));

    // Chosen in the navigation, the external document opens from the
    // closing's bin folder.
    const fs::path opener = m_company.Root() / "opener";
    const fs::path opened = m_company.Root() / "opened";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    SetShellOpenProgram(opener.string());
    const std::vector<CAppendixNavItem>& lines = m_frame->GetAppendixLines();
    const auto line = std::find_if(lines.begin(), lines.end(), [](const CAppendixNavItem& item) {
        return item.blockType == kLinkAppendixType && item.blockId == kId;
    });
    ASSERT_NE(line, lines.end());
    const size_t boxes = m_presenter.boxes.size();
    EXPECT_TRUE(m_frame->OpenAppendixLine(CMainFrame::kAppendixLineBase + static_cast<int>(line - lines.begin())));
    SetShellOpenProgram({});
    EXPECT_EQ(m_presenter.boxes.size(), boxes) << m_presenter.boxes.back().text;
    EXPECT_TRUE(windowtest::WaitFor([&] { return fs::exists(opened); }));
    const fs::path document = fs::weakly_canonical(folder / "bin" / "LinkedDoc" / (std::to_string(kId) + ".PDF"));
    EXPECT_EQ(fs::weakly_canonical(fs::path(ReadBytes(opened).substr(0, ReadBytes(opened).find('\n')))), document);
}
} // namespace

namespace
{
// An older closing whose appendix exists in a newer layout: after the open
// the dialog "Konverteringsinformation" lists it under its heading. Closed
// unprinted it asks first, and "Avbryt" keeps the list; printed (the
// preview's PDF holds the page header and the lines) it closes at once.
TEST_F(RoadOldClosingsTest, TheConversionNotesAreShownAndCanBePrinted)
{
    constexpr int kId = 6;
    CTreeNodePtrList tree;
    tree.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
    auto node = std::make_unique<CBilageNodeInfo>(1, "Särskild löneskatt", kNodeDocument, false, 2);
    node->m_blockType = 112;
    node->m_blockId = kId;
    node->m_appendixKind = kAppendixKindBlock;
    tree.Append(std::move(node));
    COldSectionsBuilder sections(100);
    sections.Tree(TreeBytes(tree, m_company.Root() / "tree.bin"))
        .Block(112, sections.AppendixRecord(kId, "6", "Särskild löneskatt"));
    const fs::path folder = OldClosing("Bokslut v100", 100, sections);
    const std::string heading =
        "Följande bilagor finns att skapa med ny layout. Läs mer under Hjälpen till bilagan, F1:";
    const std::string question = "Utskrift har inte gjorts. Tryck 'Avbryt' för att återgå till konverteringslistan.";
    const auto asked = [this, &question] {
        int count = 0;
        for (const auto& box : m_presenter.boxes)
            count += box.text == question ? 1 : 0;
        return count;
    };

    // Not printed: "Avbryt" returns to the list, "Fortsätt..." closes it.
    m_notes.closeAnswers = {2, 1};
    m_presenter.boxes.clear();
    ASSERT_TRUE(Open(folder));
    ASSERT_EQ(m_notes.shown.size(), 1u);
    const std::vector<std::string>& lines = m_notes.shown[0];
    const auto at = std::find(lines.begin(), lines.end(), heading);
    ASSERT_NE(at, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_NE(at + 1, lines.end());
    // The record holds no cells: the appendix's heading (its cell) is empty.
    EXPECT_EQ(*(at + 1), "'6 '");
    EXPECT_EQ(m_notes.presses, 2);
    EXPECT_FALSE(m_notes.stillOpen);
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(GetClosing().Environment().closingFolder, folder.string() + "/");

    // Printed: the PDF holds the page header and the lines; no question.
    const fs::path pdf = m_company.Root() / "konvertering.pdf";
    const fs::path again = OldClosing("Bokslut v100 igen", 100, sections);
    m_notes.shown.clear();
    m_notes.presses = 0;
    m_notes.printTo = pdf.string();
    m_notes.closeAnswers = {2};
    m_presenter.boxes.clear();
    ASSERT_TRUE(Open(again));
    ASSERT_EQ(m_notes.shown.size(), 1u);
    EXPECT_EQ(m_notes.shown[0], lines);
    EXPECT_EQ(m_notes.presses, 1);
    EXPECT_FALSE(m_notes.stillOpen) << "closed at once after the printout";
    EXPECT_EQ(asked(), 0);
    ASSERT_TRUE(fs::exists(pdf));
    if (testsupport::HasPdfToText())
    {
        const std::string text = testsupport::PdfText(pdf.string());
        EXPECT_NE(text.find("Konverteringsinformation"), std::string::npos) << text;
        EXPECT_NE(text.find("Sida: 1"), std::string::npos) << text;
        EXPECT_NE(text.find("Följande bilagor finns att skapa med ny layout."), std::string::npos) << text;
        EXPECT_NE(text.find("'6 '"), std::string::npos) << text;
    }
}
} // namespace

namespace
{
// What the templates' state held while the closing's own template files
// were read: from a previous year's closing, and that closing's version.
struct SSeenAtTemplateRead
{
    bool fromPrevious = false;
    int previousVersion = 0;
    int reads = 0;
};
SSeenAtTemplateRead g_seen;
void (*g_programBeforeRead)(const std::string&, int) = nullptr;
void NoteTemplateRead(const std::string& path, int fileVersion)
{
    g_programBeforeRead(path, fileVersion);
    ++g_seen.reads;
    g_seen.fromPrevious = BrRr().creatingFromPrevious;
    g_seen.previousVersion = BrRr().previousFileVersion;
}
} // namespace

// The closing a new one is made from, opened as the new-closing guide opens
// its copy (as the basis of a new closing): its statement templates are
// read as the previous year's, with that closing's file version, which the
// corrections of templates carried into a new year go by (row 217 of a
// digital K2 closing up to version 225). Opened as itself, and after the
// read, the templates are no previous year's.
TEST_F(RoadOldClosingsTest, TheBasisOfANewClosingIsReadAsThePreviousYearsTemplates)
{
    ASSERT_NE(BrRr().beforeRead, nullptr);
    g_programBeforeRead = BrRr().beforeRead;
    BrRr().beforeRead = &NoteTemplateRead;
    for (const bool basis : {true, false})
    {
        SCOPED_TRACE(basis);
        const fs::path folder = fs::path(m_company.DataFolder()) / (basis ? "Grund" : "Eget");
        fs::copy(m_company.ClosingFolder(), folder, fs::copy_options::recursive);
        CClosingOpenRequest request;
        request.closingFolder = folder.string() + "/";
        request.companyFolder = m_company.CompanyFolder();
        request.interactive = false;
        request.basisOfNewClosing = basis;
        g_seen = {};
        ASSERT_EQ(OpenClosingFolder(GetClosing(), request), 0);
        EXPECT_GE(g_seen.reads, 1);
        EXPECT_EQ(g_seen.fromPrevious, basis);
        EXPECT_EQ(g_seen.previousVersion, kRecordFileVersion);
        EXPECT_FALSE(BrRr().creatingFromPrevious) << "only while the basis is read";
    }
    BrRr().beforeRead = g_programBeforeRead;
}
