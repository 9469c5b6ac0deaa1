// The appendix tree of a closing whose accounts come from a public SIE file:
// the appendix page lists the main appendices built from the templates, an
// appendix line opens block 000 in its window, and the same block prints to
// PDF; screen and PDF page are saved side by side.

#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/imagpng.h>
#include <wx/sizer.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>
#include <fstream>
#include <string>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/work_registry.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/blk_collection.h"
#include "blocks/ledger/blk002.h"
#include "blocks/view/appendix_create_dialog.h"
#include "tests/blocks/view/appendix_create_in_container.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/block_window_place.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/support/window_test.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "util/file/path.h"
#include "util/file/shell.h"
#include "util/file/sie_file.h"

namespace
{
namespace fs = std::filesystem;

const auto RunCommand = &testsupport::CommandOutput;

// Reads an amount with a point as decimal sign and no thousands separator, such as "588317.61".
// Both the SIE file and the literals in these tests are written that way.
CNum2 Amount(const std::string& text)
{
    CNum2 n;
    n.Parse(text, '.', kNumSepNone);
    return n;
}

// Appends a template row at the end of the list, so rows must be added in tree order, a parent
// before its children. The list takes over the row; the returned reference lets the caller set
// further fields, as SetUp does with m_assetSide.
CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
                          const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // Taken before the move, after which the pointer `row` is empty.
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

// A closing with the accounts and closing balances (#UB 0 and -1) of the
// SIE file and a balance sheet of two account rows.
class AppendixWindowTest : public ::testing::Test
{
protected:
    // The order matters: accounts and template rows are in place before the work object is made
    // from them, and the registry is emptied before the blocks register their pages and commands
    // in it. If the SIE file cannot be opened, the test body does not run.
    void SetUp() override
    {
        CSieFile file;
        ASSERT_TRUE(file.OpenRead(std::string(TAMRELL_TEST_DATA_DIR) + "/sie/SIE_exempelfil.se"));
        std::string line;
        while (file.ReadLine(line))
        {
            const std::string keyword = CSieFile::GetField(line, 0);
            if (keyword == "#KONTO")
            {
                const int number = std::stoi(CSieFile::GetField(line, 1));
                CKonto* k = store.GetOrCreateKonto(number);
                k->m_namn = CSieFile::GetField(line, 2);
                k->m_baskonto = number;
            }
            else if (keyword == "#UB")
            {
                // The fields of #UB are year, account and balance. Year 0 goes to this year's
                // balance and -1 to the previous year's; other years are left out. Since the
                // account is created when needed, #UB may come before its #KONTO line.
                CKonto* k = store.GetOrCreateKonto(std::stoi(CSieFile::GetField(line, 2)));
                if (CSieFile::GetField(line, 1) == "0")
                    k->m_bokfSaldo = Amount(CSieFile::GetField(line, 3));
                else if (CSieFile::GetField(line, 1) == "-1")
                    k->m_fgSaldo = Amount(CSieFile::GetField(line, 3));
            }
        }
        store.SortKonton(false);
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        AddRow(br, 1, kNodeFolder, 10, "Kassa och bank", "1910-1940");
        // The ids come from the last two digits of the account: 1910 gives 110 and 1940 gives 140.
        // They therefore never meet the ids 1, 10, 20 and 21 of the other rows.
        for (const char* account : {"1910", "1915", "1920", "1930", "1940"})
            AddRow(br, 2, kNodeDocument, 100 + std::stoi(account) % 100, account);
        AddRow(br, 1, kNodeFolder, 20, "Kundfordringar", "1510");
        AddRow(br, 2, kNodeDocument, 21, "1510");
        closing.m_mainAppendicesNumbered = 1;
        closing.m_yearEnd[0].SetDate(CPDateEx(2011, 12, 31));
        closing.m_yearEnd[1].SetDate(CPDateEx(2010, 12, 31));
        work = std::make_unique<CAppendixWork>(closing, blocks, store, &br, &rr);
        // With the income statement left out, the tree holds three lines: the balance sheet
        // heading at 0, "Kassa och bank" at 1 and "Kundfordringar" at 2. The tests below count on
        // these positions.
        work->m_createIncomeStatementAppendices = false;
        CWorkRegistry::Get().Clear();
        RegisterBlocksWork();
        host = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 600));
        host->Show();
    }
    // The host goes first, and the events are handled so that it and its page are really deleted
    // while the work object and the blocks still exist. Only then is the work object released.
    void TearDown() override
    {
        host->Destroy();
        windowtest::ProcessEvents();
        work.reset();
        CWorkRegistry::Get().Clear();
    }

    // Declared before `scoped`, which is given its address. Members are destroyed in reverse
    // order, so the presenter also outlives it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBokfData closing;
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    CBlkCollection blocks;
    std::unique_ptr<CAppendixWork> work;
    wxFrame* host = nullptr;
};

TEST_F(AppendixWindowTest, TheAppendixPageOpensBlock000OnScreenAndItPrintsToPdf)
{
    if (!testsupport::HasPdfToText() || RunCommand("command -v pdftoppm").empty())
        GTEST_SKIP() << "pdftotext or pdftoppm is not installed";
    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(kAppendixPageId);
    ASSERT_NE(factory, nullptr);
    CBaseDialog2* page = (*factory)(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    host->SetSizer(new wxBoxSizer(wxVERTICAL));
    host->GetSizer()->Add(page, 1, wxEXPAND);
    host->Layout();
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetAppendixDialog(), dialog);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    // The heading and the two main appendices, numbered 1 and 2.
    CTamrellsBilTreeList& list = dialog->GetTreeList();
    ASSERT_EQ(list.GetLineCount(), 3);
    EXPECT_EQ(dialog->GetAppendixLineCount(), 2);
    auto* cashNode = dynamic_cast<CBilageNodeInfo*>(list.GetNodeAtLine(1));
    ASSERT_NE(cashNode, nullptr);
    EXPECT_EQ(cashNode->m_text, "Kassa och bank");
    // ColumnTexts gives the balance first and the number second. The balance is that of the whole
    // row 1910-1940, the same total that the printout further down must show as 588 317,61.
    const auto [balance, number] = CTamrellsBilListBox::ColumnTexts(*cashNode, *work);
    EXPECT_EQ(number, "1");
    EXPECT_EQ(balance, CBlk000::FormatBalance(Amount("588317.61")));
    EXPECT_FALSE(windowtest::SaveScreenshot(host, "appendix_page").empty());

    // "Next" steps to the second line and opens its window; "first" back to
    // the first main appendix.
    list.SetSelectedLine(1);
    const WorkCommandHandler* next = CWorkRegistry::Get().FindCommand(kCmdNextAppendix);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(CWorkRegistry::Get().IsCommandEnabled(kCmdNextAppendix, SWorkContext{&closing, host}));
    (*next)(SWorkContext{&closing, host});
    EXPECT_EQ(list.GetSelectedLine(), 2);
    EXPECT_FALSE(CWorkRegistry::Get().IsCommandEnabled(kCmdNextAppendix, SWorkContext{&closing, host}));

    // The first appendix line opens the main appendix in a window of its own.
    ASSERT_TRUE(dialog->OpenLineAppendix(1));
    CBlkData* block = work->FindBlock(cashNode->m_blockType, cashNode->m_blockId);
    ASSERT_NE(block, nullptr);
    CBlkFrame* frame = FindBlockWindow(*block);
    ASSERT_NE(frame, nullptr);
    // An open window lends the block its document. The end of the test relies on this link being
    // cut when the window goes.
    EXPECT_EQ(block->GetDocument(), &frame->GetDocument());
    frame->SetSize(900, 700);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    int width = 0;
    int height = 0;
    frame->GetView()->GetVirtualSize(&width, &height);
    EXPECT_GT(height, 400) << "the view scrolls over the built page";
    const fs::path screen = windowtest::SaveScreenshot(frame, "block000_screen");
    ASSERT_FALSE(screen.empty());

    // A main appendix does not change its pages: both page commands are off.
    EXPECT_EQ(GetActiveBlockWindow(), frame);
    EXPECT_FALSE(CWorkRegistry::Get().IsCommandEnabled(kCmdAddPage, SWorkContext{&closing, host}));
    EXPECT_FALSE(CWorkRegistry::Get().IsCommandEnabled(kCmdRemovePage, SWorkContext{&closing, host}));

    // Opening it again brings the same window forward.
    EXPECT_TRUE(OpenAppendixBlock(cashNode->m_blockType, cashNode->m_blockId));
    EXPECT_EQ(FindBlockWindow(*block), frame);

    // The printout of the same block, with the sums of the SIE balances.
    auto* main = dynamic_cast<CBlk000*>(block);
    ASSERT_NE(main, nullptr);
    const fs::path folder = screen.parent_path();
    std::string pdf = (folder / "block000_print.pdf").string();
    {
        // The print object is declared before the handler that keeps working with its address, so
        // it is destroyed after it. Both are gone before the PDF is read.
        CBlk000Print print(*main, 0);
        CPrintHandler handler;
        handler.AddPrintData(&print, 0);
        ASSERT_TRUE(handler.PreparePrinterPages(0, 0));
        ASSERT_TRUE(handler.SaveAsPdf(false, false, &pdf, nullptr, true, 0, 0, "block000_print.pdf"));
    }
    const std::string text = testsupport::PdfText(pdf);
    // One linked row: its accounts and their total, no headings.
    for (const char* expected : {"Tamrellsbilaga 1", "1930", "Checkräkningskonto", "590 093,61", "588 317,61",
                                 "51 480,11"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // Screen and the PDF's first page side by side.
    const std::string pagePng = (folder / "block000_print").string();
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly
    // block000_print.png, the name loaded below. 60 dots per inch keeps the page about as large as
    // a window.
    RunCommand("pdftoppm -r 60 -png -singlefile '" + pdf + "' '" + pagePng + "'");
    // Added only when it is missing; wxImage takes over the handler and deletes it itself.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage left(wxString(screen.string()), wxBITMAP_TYPE_PNG);
    wxImage right(wxString(pagePng + ".png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(left.IsOk() && right.IsOk());
    // As wide as both pictures together and as high as the higher one. A new image is black, so it
    // is painted white first; otherwise the strip below the lower picture would stay black.
    wxImage both(left.GetWidth() + right.GetWidth(), std::max(left.GetHeight(), right.GetHeight()));
    both.SetRGB(wxRect(0, 0, both.GetWidth(), both.GetHeight()), 255, 255, 255);
    both.Paste(left, 0, 0);
    both.Paste(right, left.GetWidth(), 0);
    EXPECT_TRUE(both.SaveFile(wxString((folder / "block000_screen_and_pdf.png").string()), wxBITMAP_TYPE_PNG));

    // Closing the window releases the block again.
    frame->Destroy();
    windowtest::ProcessEvents();
    EXPECT_EQ(block->GetDocument(), nullptr);
    EXPECT_EQ(FindBlockWindow(*block), nullptr);
}
} // namespace

namespace
{
TEST_F(AppendixWindowTest, TheCreateDialogAddsAPaperAppendixAndRefusesElevenMergedRows)
{
    // Builds the tree directly, without the appendix page. Index 1 is then the cash appendix.
    work->Fill();
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    auto* cashNode = AsAppendixNode(nodes.GetAt(1));
    ASSERT_NE(cashNode, nullptr);
    {
        // A null entry makes a new appendix, placed by the selected node. Further down the cash
        // node is passed as the entry too, and the same dialog then changes it instead.
        CAppendixCreateInContainer shown(host, *work, nullptr, cashNode);
        CBilagaSkapa& dialog = *shown;
        dialog.SetKind(kCreatePaper);
        dialog.Heading()->SetValue("Kontoutdrag december");
        EXPECT_EQ(dialog.Parents()->GetStringSelection(), "Kassa och bank");
        shown.container->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "appendix_create_dialog").empty());
        ASSERT_TRUE(dialog.Commit());
        ASSERT_EQ(dialog.GetMade().size(), 1u);
        // The new appendix comes right below its parent and pushes "Kundfordringar" from index 2
        // to 3. The lookup with GetAt(3) further down depends on this.
        EXPECT_EQ(nodes.GetAt(2)->m_text, "Kontoutdrag december");
        EXPECT_EQ(nodes.GetAt(2)->m_level, 2);
        EXPECT_TRUE(closing.IsModified());
    }

    // Eleven more account rows, all ticked for the cash appendix: refused
    // at OK with the message, and nothing changes.
    for (int i = 0; i < 11; ++i)
        AddRow(br, 1, kNodeFolder, 300 + i, "Rad " + std::to_string(i), std::to_string(1600 + i));
    // The rows were added after the tree was filled, so the work object has to take in the
    // templates again before the dialog lists them.
    work->RefreshTemplates();
    CAppendixCreateInContainer changing(host, *work, cashNode, cashNode);
    CBilagaSkapa& change = *changing;
    change.Heading()->SetValue("Likvida medel");
    // Sets each box either way, so what was ticked when the dialog opened has no effect: the first
    // eleven rows are on, the others off.
    for (unsigned i = 0; i < change.BalanceRows()->GetCount(); ++i)
        change.BalanceRows()->Check(i, i < 11);
    // Earlier steps may have left messages, so the number is compared with the one just before OK.
    const std::size_t before = presenter.boxes.size();
    EXPECT_FALSE(change.Commit());
    ASSERT_EQ(presenter.boxes.size(), before + 1);
    EXPECT_EQ(presenter.boxes.back().text, "Max 10 bilagor kan slås samman");
    EXPECT_EQ(cashNode->m_text, "Kassa och bank");
    auto* customers = dynamic_cast<CBlk000*>(work->FindBlock(kMainAppendixType, AsAppendixNode(nodes.GetAt(3))->m_blockId));
    ASSERT_NE(customers, nullptr);
    // 20 is the id that SetUp gave the row "Kundfordringar". The refusal must come before any row
    // is taken from its present appendix.
    EXPECT_TRUE(customers->LinksRow(20)) << "the other main appendix keeps its row";
    // Ten are accepted.
    change.BalanceRows()->Check(10, false);
    // Boxes 0 to 9 are still ticked, exactly the ten allowed. The same dialog is used again, so a
    // refused OK must leave it ready for another try.
    EXPECT_TRUE(change.Commit());
    EXPECT_EQ(cashNode->m_text, "Likvida medel");
}
} // namespace

namespace
{
// "Ändra bilaga" on an appendix, as the page opens it on the selected line:
// "Koppla till:" shows where the appendix stands, and neither the appendix
// itself nor one below it is offered to link it to.
TEST_F(AppendixWindowTest, ChangingAnAppendixNeverOffersItselfUnderKopplaTill)
{
    work->Fill();
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    auto* cashNode = AsAppendixNode(nodes.GetAt(1));
    ASSERT_NE(cashNode, nullptr);
    // Both papers are made with the cash node selected, so they become siblings below it.
    for (const char* heading : {"Kontoutdrag december", "Kontoutdrag november"})
    {
        CAppendixCreateInContainer shown(host, *work, nullptr, cashNode);
        (*shown).SetKind(kCreatePaper);
        (*shown).Heading()->SetValue(heading);
        ASSERT_TRUE((*shown).Commit()) << heading;
    }
    // A paper appendix below the first paper appendix.
    CBilageNodeInfo* december = nullptr;
    // Searched by heading, because the index depends on where the second paper was put in.
    for (int i = 0; i < nodes.GetCount(); ++i)
        if (auto* node = AsAppendixNode(nodes.GetAt(i)); node && node->m_text == "Kontoutdrag december")
            december = node;
    ASSERT_NE(december, nullptr);
    {
        // Here the first paper is the selected node, which puts "Bankens besked" one level further
        // down.
        CAppendixCreateInContainer shown(host, *work, nullptr, december);
        (*shown).SetKind(kCreatePaper);
        (*shown).Heading()->SetValue("Bankens besked");
        ASSERT_TRUE((*shown).Commit());
    }

    // The texts are taken as UTF-8, the encoding of the strings they are compared with.
    const auto lines = [](wxChoice* list) {
        std::vector<std::string> texts;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            texts.push_back(list->GetString(i).utf8_string());
        return texts;
    };
    // An appendix to change, the choice that must be selected when the dialog opens, and the
    // headings that must not be in the list. Headings are compared as text, so each one in the
    // tree has to be unique.
    struct SCase
    {
        CBilageNodeInfo* entry;
        std::string standsUnder;
        std::vector<std::string> notOffered;
    };
    // The first paper leaves out itself and the one below it. The cash appendix leaves out itself
    // and all three papers, one of them two levels down.
    const SCase cases[] = {
        {december, "Kassa och bank", {"Kontoutdrag december", "Bankens besked"}},
        {cashNode, "BR Tamrellsbilagor", {"Kassa och bank", "Kontoutdrag december", "Kontoutdrag november",
                                          "Bankens besked"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.entry->m_text);
        CAppendixCreateInContainer changing(host, *work, c.entry, c.entry);
        CBilagaSkapa& change = *changing;
        changing.container->Show();
        windowtest::ProcessEvents();
        EXPECT_EQ(change.Parents()->GetStringSelection().utf8_string(), c.standsUnder);
        const std::vector<std::string> offered = lines(change.Parents());
        for (const std::string& text : c.notOffered)
            EXPECT_EQ(std::count(offered.begin(), offered.end(), text), 0) << text;
        EXPECT_FALSE(windowtest::SaveScreenshot(&change, "appendix_change_koppla_till").empty());
        // OK with nothing changed keeps the appendix where it stands.
        const int before = nodes.IndexOf(c.entry);
        ASSERT_TRUE(change.Commit());
        EXPECT_EQ(nodes.IndexOf(c.entry), before);
        // The cash appendix is left out because it is a main appendix itself. The check is for the
        // paper, whose block must have a main appendix as its parent.
        if (CBlkData* block = c.entry->GetBlock(&blocks); block && c.entry != cashNode)
        {
            EXPECT_EQ(block->GetParentType(), kMainAppendixType) << "linked to its main appendix, not itself";
        }
        changing.container->Hide();
    }
}

TEST_F(AppendixWindowTest, TheSelectedAppendixPrintsToPdfFromThePage)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    CBaseDialog2* page = (*CWorkRegistry::Get().FindPage(kAppendixPageId))(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(CWorkRegistry::Get().IsCommandEnabled(kCmdPrintAppendixPdf, SWorkContext{&closing, host}));
    // The process id in the name gives each run a file of its own in the shared temporary folder.
    const fs::path pdf = fs::temp_directory_path() / ("appendix_print_" + std::to_string(getpid()) + ".pdf");
    dialog->GetTreeList().SetSelectedLine(0);
    EXPECT_FALSE(PrintSelectedAppendixToPdf(host, pdf.string())) << "a group heading has no block";
    dialog->GetTreeList().SetSelectedLine(2);
    ASSERT_TRUE(PrintSelectedAppendixToPdf(host, pdf.string()));
    const std::string text = testsupport::PdfText(pdf.string());
    EXPECT_NE(text.find("Tamrellsbilaga 2"), std::string::npos) << text;
    EXPECT_NE(text.find("1510"), std::string::npos) << text;
    fs::remove(pdf);
}
} // namespace

namespace
{
// A temporary folder of the test's own, made the process's temporary folder
// ($TMPDIR) while the test runs, so that runs side by side never meet in
// the system's one.
class CScopedTempDir
{
public:
    // When no folder can be made, the path stays empty and TMPDIR is left as it was, so a test has
    // to check Path() before it relies on the folder.
    CScopedTempDir()
    {
        if (const char* old = std::getenv("TMPDIR"))
            m_old = old;
        std::string pattern = (fs::temp_directory_path() / "appendix-open-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so `pattern` holds the real folder name
        // afterwards.
        if (mkdtemp(pattern.data()))
        {
            m_path = pattern;
            setenv("TMPDIR", m_path.c_str(), 1);
        }
    }
    // Puts the variable back before the folder is deleted, so that TMPDIR never names a folder
    // that is gone. The deletion reports through an error code, since an exception must not leave
    // a destructor.
    ~CScopedTempDir()
    {
        if (m_old)
            setenv("TMPDIR", m_old->c_str(), 1);
        else
            unsetenv("TMPDIR");
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    // A copy would delete the same folder and put the variable back a second time.
    CScopedTempDir(const CScopedTempDir&) = delete;
    CScopedTempDir& operator=(const CScopedTempDir&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
    // Empty when TMPDIR was not set at all, which is not the same as set to an empty text: in the
    // first case the variable is removed again.
    std::optional<std::string> m_old;
};

// 33091 writes into a folder of its own, so a file of the fixed name in the
// shared temporary folder or in the program's own (perhaps someone else's)
// is never replaced, and hands the file to the opener.
TEST_F(AppendixWindowTest, TheAppendixCommandWritesAPrivatePdfAndOpensIt)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const CScopedTempDir temp;
    ASSERT_FALSE(temp.Path().empty());
    // Shows that the change of TMPDIR has taken effect before anything is written; the paths
    // checked below are compared with this folder.
    ASSERT_EQ(fs::temp_directory_path(), temp.Path());
    const fs::path scratch = temp.Path() / "scratch";
    fs::create_directories(scratch);
    const fs::path log = scratch / "opened";
    const fs::path opener = scratch / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << log.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    SetShellOpenProgram(opener.string());
    // The program's private temporary folder, without its trailing separator.
    const fs::path programTemp = fs::path(GetTempFolder()).parent_path();
    ASSERT_FALSE(programTemp.empty());
    // Files with the very name the command uses, in both places where it could have written. Their
    // content is compared at the end.
    const std::vector<fs::path> decoys = {temp.Path() / "Larnex Tamrell utskrift_1.pdf",
                                          programTemp / "Larnex Tamrell utskrift_1.pdf"};
    for (const fs::path& decoy : decoys)
        std::ofstream(decoy) << "not ours";

    CBaseDialog2* page = (*CWorkRegistry::Get().FindPage(kAppendixPageId))(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    dialog->GetTreeList().SetSelectedLine(0);
    EXPECT_EQ(ShowSelectedAppendixAsPdf(), "") << "a group heading has no block";
    dialog->GetTreeList().SetSelectedLine(2);
    // The selection is now an appendix with a block. The command runs once through the registry
    // and once by a direct call that returns the path, so the log must hold two lines, the second
    // equal to `first`.
    const std::size_t boxesBefore = presenter.boxes.size();
    (*CWorkRegistry::Get().FindCommand(kCmdPrintAppendixPdf))(SWorkContext{&closing, host});
    const std::string first = ShowSelectedAppendixAsPdf();

    std::ifstream in(log);
    std::vector<std::string> opened;
    for (std::string line; std::getline(in, line);)
        opened.push_back(line);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], first);
    EXPECT_NE(opened[0], opened[1]) << "each run has its own folder";
    EXPECT_EQ(presenter.boxes.size(), boxesBefore) << "nothing to warn about";
    for (const std::string& path : opened)
    {
        const fs::path pdf(path);
        EXPECT_EQ(pdf.filename().string(), "Larnex Tamrell utskrift_1.pdf");
        EXPECT_NE(pdf.parent_path(), fs::temp_directory_path());
        EXPECT_NE(pdf.parent_path(), programTemp);
        // rfind from position 0 can only match at the start, so this asks whether the path begins
        // with the folder.
        EXPECT_EQ(path.rfind(temp.Path().string() + "/", 0), 0u) << "inside this test's temporary folder";
        // Keeps only the bits for group and others; none may be set, so the folder is open to its
        // owner alone.
        EXPECT_EQ(fs::status(pdf.parent_path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
        const std::string text = testsupport::PdfText(path);
        EXPECT_NE(text.find("Tamrellsbilaga 2"), std::string::npos) << text;
        fs::remove_all(pdf.parent_path());
    }
    for (const fs::path& decoy : decoys)
    {
        std::ifstream kept(decoy);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()), "not ours")
            << decoy;
    }
    // The opener is a setting of the whole process, and the script disappears with the temporary
    // folder, so it is taken back before later tests.
    SetShellOpenProgram({});
}
} // namespace

namespace
{
TEST_F(AppendixWindowTest, TheQuickJumpOpensTheAppendixWhoseNumberOrTextHoldsTheTypedText)
{
    CBaseDialog2* page = (*CWorkRegistry::Get().FindPage(kAppendixPageId))(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    // An empty text filters nothing: both appendices are listed, but not the heading.
    dialog->FillQuickJump("");
    EXPECT_EQ(dialog->GetQuickJump()->GetCount(), 2u);
    // Finds "Kundfordringar" although the typed text is in capitals, so case makes no difference.
    dialog->FillQuickJump("KUND");
    ASSERT_EQ(dialog->GetQuickJump()->GetCount(), 1u);
    EXPECT_EQ(dialog->GetQuickJump()->GetString(0), "2  Kundfordringar");
    ASSERT_TRUE(dialog->JumpTo(0));
    auto* node = dynamic_cast<CBilageNodeInfo*>(dialog->GetTreeList().GetSelectedNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_text, "Kundfordringar");
    CBlkData* block = work->FindBlock(node->m_blockType, node->m_blockId);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(FindBlockWindow(*block), nullptr);
    // The list holds one entry, so 5 lies outside it and is refused.
    EXPECT_FALSE(dialog->JumpTo(5));
    // The page going closes the appendix windows.
    page->Destroy();
    windowtest::ProcessEvents();
    EXPECT_EQ(FindBlockWindow(*block), nullptr);
    EXPECT_EQ(block->GetDocument(), nullptr);
}
} // namespace

namespace
{
TEST_F(AppendixWindowTest, DeletingTheSelectedAppendixClosesItsWindowFirst)
{
    // The deletion is given only the closing and reaches the blocks through this hook. It is set
    // back to null at the end of the test.
    closing.Hooks().blockCollection = &blocks;
    CBaseDialog2* page = (*CWorkRegistry::Get().FindPage(kAppendixPageId))(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    CTamrellsBilTreeList& list = dialog->GetTreeList();
    list.SetSelectedLine(0);
    // An empty menu is the answer for a line without a block, while an appendix line has six
    // entries with the deletion third.
    EXPECT_TRUE(dialog->ContextMenuEntries().empty()) << "a group heading has no menu";
    list.SetSelectedLine(2);
    const auto entries = dialog->ContextMenuEntries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[2].first, kCmdDeleteAppendix);

    auto* node = dynamic_cast<CBilageNodeInfo*>(list.GetSelectedNode());
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(OpenAppendixBlock(node->m_blockType, node->m_blockId));
    CBlkData* block = work->FindBlock(node->m_blockType, node->m_blockId);
    ASSERT_NE(FindBlockWindow(*block), nullptr);
    // Selected again so that the deletion does not depend on what opening the window did to the
    // selection.
    list.SetSelectedLine(2);
    // The block is deleted here together with its line, so the pointer `block` must not be used
    // afterwards. The checks that follow count nodes, blocks and lines instead: the heading and
    // the cash appendix remain.
    EXPECT_EQ(DeleteSelectedAppendix(closing, false), 1);
    EXPECT_EQ(work->Tree().Nodes().GetCount(), 2);
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 1);
    EXPECT_EQ(list.GetLineCount(), 2);
    windowtest::ProcessEvents();
    closing.Hooks().blockCollection = nullptr;
}
} // namespace

TEST(BlockWindowPlace, ReadBackAndFittedIntoTheScreen)
{
    // A place is exactly four whole numbers: left, top, width and height. Spaces around them are
    // skipped and a negative position is allowed, but a size that is too small or a wrong count
    // gives no place at all.
    const struct
    {
        const char* text;
        std::optional<SBlockWindowPlace> place;
    } texts[] = {
        {"120,90,640,480", SBlockWindowPlace{120, 90, 640, 480}},
        {" -20 , 15 ,900,700", SBlockWindowPlace{-20, 15, 900, 700}},
        {"120,90,299,480", std::nullopt}, // below the least width
        {"120,90,640,199", std::nullopt},
        {"120,90,640", std::nullopt},
        {"120,90,640,480,5", std::nullopt},
        {"a,90,640,480", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : texts)
        EXPECT_EQ(ParseBlockWindowPlace(c.text), c.place) << c.text;
    EXPECT_EQ(FormatBlockWindowPlace({-20, 15, 900, 700}), "-20,15,900,700");

    // The usable area starts at y 30, below a bar at the top, and ends at x 1280 and y 800.
    const SBlockWindowPlace screen{0, 30, 1280, 770};
    // The size is cut to the area and the position then moved just far enough. For the second case
    // the largest left is 1280 - 640 = 640 and the largest top 30 + 770 - 480 = 320.
    const struct
    {
        SBlockWindowPlace stored, fitted;
    } fits[] = {
        {{100, 100, 640, 480}, {100, 100, 640, 480}},  // inside: kept
        {{2000, 900, 640, 480}, {640, 320, 640, 480}}, // off to the lower right: moved in
        {{-300, 0, 640, 480}, {0, 30, 640, 480}},      // above and left of the area
        {{50, 50, 1600, 1000}, {0, 30, 1280, 770}},    // larger than the screen: cut
    };
    for (const auto& c : fits)
        EXPECT_EQ(FitBlockWindowPlace(c.stored, screen), c.fitted) << FormatBlockWindowPlace(c.stored);
}

// An appendix window opens where the user left the last one, at its size.
TEST_F(AppendixWindowTest, AnAppendixWindowOpensWhereTheLastOneWasLeft)
{
    // The settings file in a folder of the test's own.
    const fs::path settings = fs::temp_directory_path() / ("block-window-place-" + std::to_string(::getpid()));
    fs::create_directories(settings);
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    // `previous` itself is then only used to tell whether the variable was set.
    const std::string saved = previous ? previous : "";
    // Has to come before the first window opens, so that the place is read from and written to the
    // test's own folder.
    setenv("XDG_CONFIG_HOME", settings.c_str(), 1);

    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(kAppendixPageId);
    ASSERT_NE(factory, nullptr);
    CBaseDialog2* page = (*factory)(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    windowtest::ProcessEvents();
    auto* node = dynamic_cast<CBilageNodeInfo*>(dialog->GetTreeList().GetNodeAtLine(1));
    ASSERT_NE(node, nullptr);
    CBlkData* block = work->FindBlock(node->m_blockType, node->m_blockId);
    ASSERT_NE(block, nullptr);

    ASSERT_TRUE(dialog->OpenLineAppendix(1));
    CBlkFrame* frame = FindBlockWindow(*block);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(120, 90, 640, 480);
    // The window manager may carry out a change of size later, so the test waits for it. Closing
    // earlier could store the old size.
    EXPECT_TRUE(windowtest::WaitFor([frame] { return frame->GetSize() == wxSize(640, 480); }));
    // Closing is what stores the place, so the window is closed as a user would do it.
    frame->Close();
    EXPECT_TRUE(windowtest::WaitFor([block] { return FindBlockWindow(*block) == nullptr; }));
    // Only the size is compared with the numbers set above. The window manager may have put the
    // window somewhere other than 120, 90, so the position is compared later with what was stored.
    const std::optional<SBlockWindowPlace> stored = LoadBlockWindowPlace();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->width, 640);
    EXPECT_EQ(stored->height, 480);

    ASSERT_TRUE(dialog->OpenLineAppendix(1));
    frame = FindBlockWindow(*block);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(windowtest::WaitFor([frame] { return frame->GetSize() == wxSize(640, 480); }))
        << frame->GetSize().x << "x" << frame->GetSize().y;
    // The second window must come up at the stored position, wherever the first one really stood.
    EXPECT_EQ(frame->GetPosition(), wxPoint(stored->x, stored->y));
    windowtest::SaveScreenshot(frame, "appendix_window_remembered_place");
    CloseAllBlockWindows();
    windowtest::ProcessEvents();

    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(settings);
}

namespace
{
// A balance breakdown shows in the list's balance column the balance it
// arrives at; an empty one shows none.
TEST_F(AppendixWindowTest, ABalanceBreakdownShowsItsBalanceInTheList)
{
    work->Fill();
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    auto* cashNode = AsAppendixNode(nodes.GetAt(1));
    ASSERT_NE(cashNode, nullptr);
    // A request filled in by hand takes the place of the dialog. The parent is the cash appendix,
    // and the block type and code choose the balance breakdown.
    CAppendixCreateRequest request;
    request.kind = kCreateSub;
    request.parent = cashNode;
    request.subBlockType = kBlk002Type;
    request.subCode = "002";
    request.heading = "Saldospecifikation";
    const std::vector<CBilageNodeInfo*> made = ApplyAppendixRequest(*work, request, std::string());
    ASSERT_EQ(made.size(), 1u);
    auto* breakdown = dynamic_cast<CBlk002*>(work->FindBlock(made[0]->m_blockType, made[0]->m_blockId));
    ASSERT_NE(breakdown, nullptr);
    // Nothing has been entered yet, so the column is empty and does not show a zero.
    EXPECT_EQ(CTamrellsBilListBox::ColumnTexts(*made[0], *work).first, "");
    *breakdown->PageAt(0).Num(CBlk002::kClosingTotal) = Amount("12500.50");
    // The total was written straight into the page without a recalculation, so the list must take
    // its balance from that cell.
    EXPECT_EQ(CTamrellsBilListBox::ColumnTexts(*made[0], *work).first, CBlk000::FormatBalance(Amount("12500.50")));
}
} // namespace

namespace
{
// OK on a new appendix of the standard list opens its window at once.
TEST_F(AppendixWindowTest, OkOnANewAppendixOpensItsWindow)
{
    // The list of standard appendices is read from the program's own templates. The folder is a
    // global setting and is cleared again at the end of the test.
    BrRr().templateFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";
    closing.m_yearStart[0].SetDate(CPDateEx(2011, 1, 1));
    CBaseDialog2* page = (*CWorkRegistry::Get().FindPage(kAppendixPageId))(SWorkContext{&closing, host});
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(host));
    auto* dialog = dynamic_cast<CTamrellBilDlg*>(page);
    ASSERT_NE(dialog, nullptr);
    windowtest::ProcessEvents();
    dialog->GetTreeList().SetSelectedLine(1);
    bool picked = false;
    // Queued before the dialog is opened, because RunCreateAppendixDialog does not return until
    // the dialog is closed. The function runs inside the dialog's event loop and plays the user.
    wxTheApp->CallAfter([&] {
        if (CBilagaSkapa* create = FindShownAppendixCreate())
            {
                wxListBox* list = create->StandardList();
                // The last argument asks for an exact match with regard to case.
                const int at = list->FindString(wxString::FromUTF8("Saldospecifikation"), true);
                if (at != wxNOT_FOUND)
                {
                    list->SetSelection(at);
                    // SetSelection sends no event, so the one a real click would give is sent by
                    // hand; without it the dialog would not learn of the choice.
                    wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
                    select.SetEventObject(list);
                    select.SetInt(at);
                    list->GetEventHandler()->ProcessEvent(select);
                    picked = true;
                }
                // If the appendix is not in the list, Cancel is pressed. The dialog then closes,
                // and the test fails on the result and on `picked` instead of waiting forever.
                wxCommandEvent ok(wxEVT_BUTTON, at != wxNOT_FOUND ? wxID_OK : wxID_CANCEL);
                ok.SetEventObject(create->FindWindow(ok.GetId()));
                create->FindWindow(ok.GetId())->GetEventHandler()->ProcessEvent(ok);
            }
    });
    EXPECT_EQ(RunCreateAppendixDialog(host, true), wxID_OK) << presenter.boxes.size();
    ASSERT_TRUE(picked);
    // The first block of this type is the one just made, since the test creates no other.
    CBlkData* made = blocks.GetBlockData(kBlk002Type, 0);
    ASSERT_NE(made, nullptr);
    CBlkFrame* window = FindBlockWindow(*made);
    ASSERT_NE(window, nullptr) << "the new appendix did not open";
    EXPECT_EQ(GetActiveBlockWindow(), window);
    window->Destroy();
    windowtest::ProcessEvents();
    BrRr().templateFolder.clear();
}
} // namespace

namespace
{
// "Ny bilaga" with an external document never copies it through a link: a
// link (dangling or not) where the copy would go, or a documents' folder
// that is a link, is refused at OK with the message naming the link; nothing
// is written where it points and the tree stays as it was.
TEST_F(AppendixWindowTest, TheCreateDialogNeverCopiesADocumentThroughALink)
{
    work->Fill();
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    auto* cashNode = AsAppendixNode(nodes.GetAt(1));
    ASSERT_NE(cashNode, nullptr);
    // An array and not a pointer to a literal, as mkdtemp writes the real name into it.
    char pattern[] = "/tmp/appendix-link-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const fs::path bin = root / "bin";
    const fs::path linkedDoc = bin / "LinkedDoc";
    const fs::path outside = root / "utanfor";
    const fs::path document = root / "Avtal.pdf";
    std::ofstream(document) << "%PDF-1.4 avtal";
    // The folder is a global setting, kept here and put back at the end of the test.
    const std::string savedBin = BrRr().binFolder;
    BrRr().binFolder = bin.string();
    struct CCase
    {
        const char* name;
        fs::path link;   // the planted link
        fs::path target; // where it points
        bool folder;     // the documents' folder itself
    };
    // In the first case only the file name is a link, and its target does not exist, so a copy
    // through it would create a new file in `outside`. In the second the whole folder is a link to
    // `outside`.
    const CCase cases[] = {
        {"dangling link at the document's name", linkedDoc / "Avtal.pdf", outside / "Avtal.pdf", false},
        {"documents' folder is a link", linkedDoc, outside, true},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // remove_all deletes a link itself and not what it points to, so each case starts from
        // empty folders whatever the last one left.
        fs::remove_all(bin);
        fs::remove_all(outside);
        // The place of the link must be free while its parent exists: for the folder case only
        // `bin` is made, for the file case LinkedDoc as well.
        fs::create_directories(test.folder ? bin : linkedDoc);
        fs::create_directories(outside);
        if (test.folder)
            fs::create_directory_symlink(test.target, test.link);
        else
            fs::create_symlink(test.target, test.link);
        const int lines = nodes.GetCount();
        CAppendixCreateInContainer shown(host, *work, nullptr, cashNode);
        CBilagaSkapa& dialog = *shown;
        dialog.SetKind(kCreateExternal);
        dialog.Heading()->SetValue("Hyresavtal");
        dialog.Path()->SetValue(wxString::FromUTF8(document.string()));
        const std::size_t before = presenter.boxes.size();
        EXPECT_FALSE(dialog.Commit());
        ASSERT_EQ(presenter.boxes.size(), before + 1);
        EXPECT_NE(presenter.boxes.back().text.find("'" + test.link.string() + "' är en länk"), std::string::npos)
            << presenter.boxes.back().text;
        // An empty folder shows that neither the document nor a part of it was written through the
        // link. The link must also still be there, not replaced by a file.
        EXPECT_TRUE(fs::is_empty(outside)) << "written through the link";
        EXPECT_TRUE(fs::is_symlink(test.link));
        EXPECT_EQ(nodes.GetCount(), lines);
    }
    // Without the links the document is copied in under its own name.
    fs::remove_all(bin);
    // LinkedDoc went with `bin`, so this OK also has to create the folder before it copies the
    // document. It shows that the refusals above came from the links and not from the request.
    CAppendixCreateInContainer shown(host, *work, nullptr, cashNode);
    CBilagaSkapa& dialog = *shown;
    dialog.SetKind(kCreateExternal);
    dialog.Heading()->SetValue("Hyresavtal");
    dialog.Path()->SetValue(wxString::FromUTF8(document.string()));
    EXPECT_TRUE(dialog.Commit()) << (presenter.boxes.empty() ? std::string() : presenter.boxes.back().text);
    EXPECT_TRUE(fs::is_regular_file(linkedDoc / "Avtal.pdf"));
    BrRr().binFolder = savedBin;
    fs::remove_all(root);
}
} // namespace
