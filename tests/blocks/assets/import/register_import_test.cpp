// The fixed-asset register's export: the opening checks of the document,
// the records read from it, the sorting into appendix groups and the
// appendices an import makes in an open closing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "accounts/konto_hanterare.h"
#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk020.h"
#include "blocks/assets/blk022.h"
#include "blocks/assets/import/tree/asset_import_host.h"
#include "blocks/assets/property_list.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/work/appendix_create.h"
#include "blocks/blk000/blk000.h"
#include "blocks/ledger/blk017.h"
#include "blocks/ledger/blk018.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/blk_closing_link.h"
#include "blocks/blk_collection.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/codepage.h"

namespace
{
// Runs one XML export, and altered copies of it, through the register import at two depths. The
// reader tests drive CImportAnl against a fake host: Open checks the document, Collect and
// SortAssets fill the record lists, ChoiceRows and ApplyChoice carry the ticks, and CreateBlocks
// asks the host for targets and returns the report. The import tests call RunAssetImport on a
// small closing with its own template and chart of accounts, then read the cells of the blocks it
// made. The last tests create appendices directly, through the import host and through creation
// requests, on that same closing.
std::string Fixture()
{
    // Binary mode keeps the bytes as they are, which matters because Replaced looks for exact
    // text, Swedish letters included. A file that cannot be opened gives an empty string.
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/blocks/assets/import/register_export.xml",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence only. When the text to replace is not found the test fails but the
// input is returned unchanged, so an edited fixture shows up as a failed expectation here and not
// just as a puzzling result later.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The closing date equals the end of the fiscal year, so an asset dated after 2024-12-31 falls
// outside both.
CAssetImportDates Year2024()
{
    CAssetImportDates dates;
    dates.fiscalStart = CPDate(2024, 1, 1);
    dates.fiscalEnd = CPDate(2024, 12, 31);
    dates.closingDate = CPDate(2024, 12, 31);
    return dates;
}

// A host that creates nothing: the reading and sorting steps only.
class CFakeHost : public IAssetImportHost
{
public:
    CAssetImportDates Dates() const override { return dates; }
    // 1150 is the account of the drainage asset in the fixture. Reporting it as absent gives the
    // choice one row that cannot be made.
    bool AccountExists(int account) const override { return account != 1150; }
    std::string AccountName(int account) const override { return "Konto " + std::to_string(account); }
    std::vector<std::pair<int, int>> ImportedAppendices() override { return earlier; }
    bool HasMainAppendix(int) override { return true; }
    // 30 and 31 are the types of the purchase and disposal creators, so those two rows are offered
    // without a tick even though their account exists.
    bool CanFill(int typeIndex) const override { return typeIndex != 30 && typeIndex != 31; }
    // Counts each request and hands out the same target every time, null unless a test has set
    // one. The target belongs to the test, and the host just borrows it.
    IAssetImportTarget* CreateBelowAccount(int, int, const std::string&, const std::string&) override
    {
        ++created;
        return target;
    }
    IAssetImportTarget* CreateTaxRuleAppendix(const std::string&) override { return nullptr; }
    void NotifyParent(IAssetImportTarget&) override {}
    void SetModified(IAssetImportTarget&) override {}
    void SetImportFlag(IAssetImportTarget&, bool) override {}
    // Records the pair instead of removing anything, so a test can check which earlier appendices
    // the import wanted gone.
    void RemoveAppendix(int type, int id) override { removed.emplace_back(type, id); }
    void Renumber() override {}

    CAssetImportDates dates = Year2024();
    std::vector<std::pair<int, int>> earlier, removed;
    IAssetImportTarget* target = nullptr;
    int created = 0;
};

class RegisterReaderTest : public ::testing::Test
{
protected:
    // Opens the text as the register's reply; the last message shown, or
    // "" when every check passed.
    std::string Open(const std::string& text)
    {
        // Cleared first, as a test may call Open many times with the same presenter and must see
        // the messages of the latest call only.
        presenter.boxes.clear();
        CImportAnl run(host, nullptr);
        // Makes Open take its argument as the document itself. Without this call the argument is a
        // path, as the two file tests below use it.
        run.SetFromText(true);
        const bool opened = run.Open(text);
        // A refusal must come with a message, and an accepted document must come without one.
        EXPECT_EQ(opened, presenter.boxes.empty()) << text;
        // The last box is the one compared because one refusal can show several: a broken file
        // gives a reading error first and then the refusal itself.
        return presenter.boxes.empty() ? std::string() : presenter.boxes.back().text;
    }

    // Declared before the scoped object that takes its address, so it is constructed first and
    // destroyed last.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CFakeHost host;
};

TEST_F(RegisterReaderTest, OpeningChecksRefuseWhatIsNoExportOfTheYear)
{
    const std::string fixture = Fixture();
    const std::string felkod2 = "Angiven fil 'svaret från Larnex Ormaro' är ingen giltig fil från Larnex Ormaro. Felkod 2";
    // Felkod 1 is expected for text that does not parse, such as a ROOT never closed, and for a
    // document with a DOCTYPE. Felkod 2 is expected when something stands ahead of ROOT or when
    // the type is missing or wrong. The type and the element names match without regard to case, Å
    // included, but A in place of Å is a different word.
    const struct
    {
        std::string text;
        // Compared as a prefix, so a row may leave out the end of a long message.
        std::string message; // the start of the last message; "" passes
    } cases[] = {
        {fixture, ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + fixture, felkod2},
        {"<!-- export -->" + fixture, felkod2},
        {"<?register x?>" + fixture, felkod2},
        {Replaced(fixture, "<TYP>TILLGÅNGSDATA</TYP>", ""), felkod2},
        {Replaced(fixture, "<TYP>TILLGÅNGSDATA</TYP>", "<TYP>tillgångsdata</TYP>"), ""},
        {Replaced(fixture, "<TYP>TILLGÅNGSDATA</TYP>", "<TYP>TILLGANGSDATA</TYP>"), felkod2},
        {"<ROOT><TYP>TILLGÅNGSDATA</TYP>", "Angiven fil 'svaret från Larnex Ormaro' är ingen giltig fil från Larnex Ormaro. Felkod 1"},
        {"<!DOCTYPE ROOT [<!ENTITY a \"x\">]><ROOT><TYP>TILLGÅNGSDATA</TYP></ROOT>",
         "Angiven fil 'svaret från Larnex Ormaro' är ingen giltig fil från Larnex Ormaro. Felkod 1"},
        {Replaced(fixture, "<RÄKENSKAPSÅR ÅRETSSTART=\"2024-01-01\"", "<VARNINGTAMRELLSBILAGA/><RÄKENSKAPSÅR ÅRETSSTART=\"2024-01-01\""),
         "Fel i importen. Det finns tillgångar i Larnex Ormaro som saknar tamrellsbilaga."},
        {Replaced(fixture, "<RÄKENSKAPSÅR ÅRETSSTART=\"2024-01-01\"",
                  "<VarningTamrellsbilaga VARNINGTAMRELLSBILAGA=\"Tillgång 7 saknar bilaga\"/><RÄKENSKAPSÅR ÅRETSSTART=\"2024-01-01\""),
         "Tillgång 7 saknar bilaga"},
        {"<ROOT><TYP>TILLGÅNGSDATA</TYP></ROOT>",
         "Inläsning av räkenskapsår från Larnex Ormaro misslyckades. Importen avbryts."},
        {Replaced(fixture, "ÅRETSSTART=\"2024-01-01\" ÅRETSSLUT=\"2024-12-31\"",
                  "ÅRETSSTART=\"2023-01-01\" ÅRETSSLUT=\"2023-12-31\"><X/></RÄKENSKAPSÅR><RÄKENSKAPSÅR "
                  "ÅRETSSTART=\"2024-01-01\" ÅRETSSLUT=\"2024-12-31\""),
         "Importen gick inte att genomföra eftersom räkenskapsåren skiljer sig mellan Larnex Ormaro (2023-01-01 - "
         "2023-12-31) och Larnex Tamrell (2024-01-01 - 2024-12-31)."},
        {Replaced(fixture, "TILLGÅNGSVÄRDETILLOCHMED=\"2024-12-31\"", "TILLGÅNGSVÄRDETILLOCHMED=\"2024-08-31\""),
         "Filen innehåller tamrellsdata som har ett annat slutdatum (2024-08-31) än det datum/delårs-datum (2024-12-31)"},
        {Replaced(fixture, "TILLGÅNGSVÄRDETILLOCHMED=\"2024-12-31\"", "TILLGÅNGSVÄRDETILLOCHMED=\"\""), ""},
        {Replaced(fixture, "TILLGÅNGSVÄRDETILLOCHMED=\"2024-12-31\"", "TILLGÅNGSVÄRDETILLOCHMED=\"snart\""), ""},
        {Replaced(Replaced(fixture, "<FÖRETAG ", "<företag "), "</FÖRETAG>", "</företag>"), ""},
    };
    for (const auto& c : cases)
    {
        // The date rows differ in one point: a readable end date other than the closing date, such
        // as 2024-08-31, is refused, while an empty or unreadable one is let through.
        const std::string message = Open(c.text);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.text.substr(0, 120);
        // A reply text is named, never quoted into a message.
        for (const auto& box : presenter.boxes)
            EXPECT_EQ(box.text.find("<ROOT>"), std::string::npos) << box.text;
    }
}

TEST_F(RegisterReaderTest, AFileIsNamedByItsPath)
{
    const std::string path = ::testing::TempDir() + "/register_broken.xml";
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before Open reads it.
    std::ofstream(path) << "<ROOT>";
    CImportAnl run(host, nullptr);
    EXPECT_FALSE(run.Open(path));
    // Asserted rather than expected, because the lines below index both boxes.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    // The reading error and the refusal both name the path. A reply passed as text has no path and
    // is named by a fixed phrase instead.
    EXPECT_EQ(presenter.boxes[0].text, "Vid läsing av " + path + ". Felkod -4");
    EXPECT_EQ(presenter.boxes[1].text, "Angiven fil '" + path + "' är ingen giltig fil från Larnex Ormaro. Felkod 1");
}

TEST_F(RegisterReaderTest, AFileInTheRegistersEightBitCodePageIsRead)
{
    const std::string path = ::testing::TempDir() + "/register_1252.xml";
    // An XML declaration ahead of ROOT is refused by the opening checks, so none can announce the
    // code page. In Windows-1252 the letter ä is one byte, where UTF-8 has two.
    std::ofstream(path, std::ios::binary) << EncodeFromUtf8(Fixture(), ECodePage::Windows1252);
    CImportAnl run(host, nullptr);
    ASSERT_TRUE(run.Open(path));
    run.Collect();
    ASSERT_EQ(run.List(CImportAnl::k022E).size(), 1u);
    // The literal is UTF-8, so equality proves that the text was converted and not merely read.
    EXPECT_EQ(run.List(CImportAnl::k022E)[0]->description, "Täckdike");
    EXPECT_TRUE(presenter.boxes.empty());
}

TEST_F(RegisterReaderTest, AssetsAndTaxRulesAreReadSortedAndGrouped)
{
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    // Sorting is a step of its own after Collect; the list order checked below is that of the
    // sorted lists.
    run.SortAssets();
    auto numbers = [&run](int list) {
        std::vector<std::string> out;
        for (const auto& record : run.List(list))
            out.push_back(record->assetNumber);
        return out;
    };
    using V = std::vector<std::string>;
    // One asset can be in several lists: 101 is both a purchase and a plan asset, and 103 is both
    // a disposal and a plan asset.
    EXPECT_EQ(numbers(CImportAnl::kPurchases), V{"101"});
    EXPECT_EQ(numbers(CImportAnl::kDisposals), V{"103"});
    EXPECT_EQ(numbers(CImportAnl::k022A), V{}); // 104 lies after the closing date
    EXPECT_EQ(numbers(CImportAnl::k022E), V{"301"});
    EXPECT_EQ(numbers(CImportAnl::kBuildings), V{"201"});
    // The order is that of rising acquisition dates, 2019-02-01, 2022-06-01 and 2024-03-15, and so
    // the reverse of the asset numbers.
    EXPECT_EQ(numbers(CImportAnl::kPlan), (V{"103", "102", "101"}));

    const CImportValues& svarv = *run.List(CImportAnl::kPurchases)[0];
    // The array has ten fixed slots, and a slot for which the asset names no account stays 0.
    EXPECT_EQ(svarv.accounts, (std::array<int, 10>{1220, 1229, 7832, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(svarv.NumberAndDescription(), "101 Svarv");
    // Amounts stay as the text of the export, decimals included. They become numbers when a block
    // takes the record.
    EXPECT_EQ(svarv.acquisitionCost, "120000.00");
    const CImportValues& truck = *run.List(CImportAnl::kPlan)[1];
    EXPECT_EQ(truck.depreciationType, "maskiner/inventarier");
    EXPECT_TRUE(truck.IsActive());
    // An account kind the asset does not have reads as 0, the same value as an unused slot.
    EXPECT_EQ(run.List(CImportAnl::kDisposals)[0]->Account(kDecreaseAccount), 0);

    // One creator per block type and asset account, in the order reached.
    std::vector<std::pair<int, int>> creators;
    for (const auto& creator : run.Creators())
        creators.emplace_back(creator->GetTypeIndex(), creator->GetAccount());
    // The three plan assets share the account 1220 and therefore the single creator {62, 1220}. A
    // creator is made for 1150 too although the host denies that account; the lack appears later,
    // in the text of its choice row.
    EXPECT_EQ(creators, (std::vector<std::pair<int, int>>{{30, 1220}, {62, 1220}, {90, 1110}, {35, 1150}, {31, 1220}}));
    EXPECT_EQ(run.Creators()[3]->GetTitle(), "Skattem avskr täckdiken skogsv e 1982");
    EXPECT_EQ(run.Creators()[3]->GetCode(), "022.e");

    const CImportTaxRule& machinery = run.Rule(CImportTaxRule::kMachinery);
    EXPECT_TRUE(machinery.read);
    EXPECT_EQ(machinery.disposals, "50000");
    EXPECT_EQ(machinery.summedResidual, "128000");
    EXPECT_TRUE(machinery.years[2].present);
    EXPECT_EQ(machinery.years[1].residual, "24000");
    // The years array has more slots than the export fills, so present must be checked before the
    // values of a year are used.
    EXPECT_FALSE(machinery.years[3].present);
    EXPECT_EQ(machinery.Describe(), "'Skattemässiga avskrivningar maskiner & inventarier'");
    // A rule the export does not contain still has its object, so read tells whether its values
    // mean anything.
    EXPECT_FALSE(run.Rule(CImportTaxRule::kPatents).read);
    EXPECT_TRUE(run.Rule(CImportTaxRule::kTotal).summedResidual.empty());
    EXPECT_EQ(run.Rule(CImportTaxRule::kTotal).Describe(), "'Summa skattemässiga avskrivningar'");
}

TEST_F(RegisterReaderTest, TheChoiceTicksWhatCanBeMadeAndKeepsTheTotalApart)
{
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    // Set before ChoiceRows is called, as the ticks of the tax rule rows start from this flag.
    run.Rule(CImportTaxRule::kTotal).selected = false;
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    // Five creators come first, in the order they were reached, followed by the two tax rules with
    // the total last.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1].text, "'Avskrivningar enligt plan' Konto 1220 'Konto 1220'");
    EXPECT_EQ(rows[3].text, "'Skattem avskr täckdiken skogsv e 1982' Konto 1150 saknas i kontoplanen");
    // Rows 0 and 4 are the types the host cannot fill, row 3 lacks its account and row 6 was
    // deselected above. The remaining rows start ticked.
    const std::vector<bool> ticks = {false, true, true, false, false, true, false};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].ticked, ticks[i]) << rows[i].text;
    // The tick is changed before the call, since OnCheckChange reacts to the new state of the
    // given row. The total and the single rule exclude each other in both directions.
    rows[6].ticked = true;
    run.OnCheckChange(rows, 6);
    EXPECT_FALSE(rows[5].ticked);
    rows[5].ticked = true;
    run.OnCheckChange(rows, 5);
    EXPECT_FALSE(rows[6].ticked);
    // Quotes are stripped only when the title begins with one. A lone quote gives an empty title,
    // and a quote at the end alone is kept.
    EXPECT_EQ(UnquotedTitle("'Patent'"), "Patent");
    EXPECT_EQ(UnquotedTitle("'"), "");
    EXPECT_EQ(UnquotedTitle("Patent'"), "Patent'");
}

// A block that never takes a record.
class CStuckTarget : public IAssetImportTarget
{
public:
    void SetImported(bool) override {}
    // The int reference is left untouched, and that is how the caller can tell that no record was
    // taken.
    void ImportRows(const CBlk2Create&, const CImportAnl&, int&) override {}
};

TEST_F(RegisterReaderTest, ABlockThatTakesNothingEndsItsGroupWithAReport)
{
    CStuckTarget stuck;
    // The host keeps a plain pointer, so the target has to live until CreateBlocks has returned.
    host.target = &stuck;
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    for (auto& row : rows)
        row.ticked = false;
    // Row 1 is the plan schedule of 1220, a group of three records, so there is more to place
    // after the first block has taken nothing.
    rows[1].ticked = true;
    run.ApplyChoice(rows);
    const std::string report = run.CreateBlocks();
    // When a block is full the import makes another for the records left over. A block that takes
    // nothing must end the group instead, or the import would go on making blocks without getting
    // any further.
    EXPECT_EQ(host.created, 1);
    EXPECT_EQ(report, "Importen från Larnex Ormaro är klar, men dessa bilagor kunde inte skapas:\n"
                      "'Avskrivningar enligt plan' Konto 1220 'Konto 1220'");
    // The same run is used again with all ticks cleared. A choice without ticks is reported in its
    // own words and not as a finished import.
    for (auto& row : rows)
        row.ticked = false;
    run.ApplyChoice(rows);
    EXPECT_EQ(run.CreateBlocks(), "Inga bilagor valdes. Inget har ändrats.");
}

// A block that takes every record offered.
class CTakingTarget : public IAssetImportTarget
{
public:
    // ImportRows is not overridden here, so the interface's own version runs and the group is
    // finished with one block.
    void SetImported(bool) override {}
};

TEST_F(RegisterReaderTest, OnlyTheKindsMadeAgainReplaceTheEarlierImport)
{
    CTakingTarget taking;
    host.target = &taking;
    // Pairs of block type and block id, as left by an earlier import.
    host.earlier = {{62, 5}, {35, 6}};
    CImportAnl run(host, nullptr);
    run.SetFromText(true);
    ASSERT_TRUE(run.Open(Fixture()));
    run.Collect();
    std::vector<CImportChoiceRow> rows = run.ChoiceRows();
    for (auto& row : rows)
        row.ticked = false;
    rows[1].ticked = true; // the plan schedule of 1220
    run.ApplyChoice(rows);
    EXPECT_EQ(run.CreateBlocks(), "Import från Larnex Ormaro klar\n\nTidigare importerade bilagor av slag som "
                                  "inte skapades på nytt finns kvar.");
    // Type 62 was made again, so its earlier block 5 goes. Type 35 was not, so block 6 stays and
    // is the reason for the second paragraph of the report.
    EXPECT_EQ(host.removed, (std::vector<std::pair<int, int>>{{62, 5}}));
}

CBrRrMallNodeInfo& AddRow(CBrRrTreeNodePtrList& list, int level, int kind, int id, const std::string& text,
                          const std::string& intervals = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_level = level;
    row->m_kind = kind;
    row->m_id = id;
    row->m_text = text;
    row->m_intervals = intervals;
    // Taken before the move, because the unique_ptr is null afterwards. The row itself stays where
    // it is on the heap, so callers can go on setting fields of a row the list now owns.
    CBrRrMallNodeInfo& added = *row;
    list.Append(std::move(row));
    return added;
}

class AssetImportTest : public ::testing::Test
{
protected:
    AssetImportTest()
    {
        // Blocks are made from a type number, so the classes are registered before the work below
        // can ask for any.
        RegisterBlk000Class();
        RegisterAssetBlockClasses();
        RegisterLedgerBlockClasses();
        AddRow(br, 0, kNodeRoot, 1, "Tillgångar", "0").m_assetSide = 1;
        // The interval decides where an imported account ends up: 1110 and 1150 lie in 1110-1159
        // and go below this folder, while 1220 goes below the next one.
        AddRow(br, 1, kNodeFolder, 20, "Byggnader och mark", "1110-1159");
        AddRow(br, 2, kNodeDocument, 21, "1110 Byggnader");
        AddRow(br, 1, kNodeFolder, 30, "Inventarier", "1220-1229");
        AddRow(br, 2, kNodeDocument, 31, "1220 Inventarier");
        AddRow(br, 0, kNodeRoot, 2, "Eget kapital och skulder", "0");
        AddRow(br, 1, kNodeFolder, 40, "Ackumulerade överavskrivningar", "2150-2159");
        AddRow(br, 2, kNodeDocument, 41, "2150 Ackumulerade överavskrivningar");
        // Unlike the fake host, this chart has 1150, so the drainage schedule can be made here.
        for (int account : {1110, 1150, 1220, 2150})
            store.GetOrCreateKonto(account)->m_baskonto = account;
        store.SortKonton(false);
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        // Index 1 is the year before, index 0 the year being closed.
        closing.m_yearEnd[1].SetDate(2023, 12, 31);
        work = std::make_unique<CAppendixWork>(closing, blocks, store, &br, &rr);
        // Set before Fill, which builds the entries the tests start from.
        work->m_createIncomeStatementAppendices = false;
        work->Fill();
    }
    // The work holds references to the closing, blocks, store and template lists, so it is
    // released first, whatever the order of the members.
    ~AssetImportTest() override { work.reset(); }

    std::vector<std::string> Lines()
    {
        // One leading space per level makes the nesting visible in a plain list. The text is cut
        // at the first tab; without a tab, find gives npos and substr keeps it all.
        std::vector<std::string> lines;
        for (int i = 0; i < work->GetEntryCount(); ++i)
        {
            const CAppendixEntry entry = work->GetEntry(i);
            lines.push_back(std::string(static_cast<std::size_t>(entry.level), ' ') +
                            entry.text.substr(0, entry.text.find('\t')));
        }
        return lines;
    }
    template <typename Block>
    Block* Find(int type)
    {
        // Returns the first block of the type in display order, or null when there is none or when
        // the block is of another class than asked for.
        for (int i = 0; i < work->GetEntryCount(); ++i)
        {
            const CAppendixEntry entry = work->GetEntry(i);
            if (entry.entryKind == kAppendixEntryBlock && entry.blockType == type)
                return dynamic_cast<Block*>(work->FindBlock(entry.blockType, entry.blockId));
        }
        return nullptr;
    }
    // The import with the choice as offered.
    bool Run()
    {
        return RunAssetImport(*work, Fixture(), true, [&](CImportAnl&, std::vector<CImportChoiceRow>& rows) {
            // Copied because the rows belong to the import. Returning true goes ahead with the
            // ticks as offered, and false would cancel.
            shownRows = rows;
            return true;
        });
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBokfData closing;
    CBlkCollection blocks;
    // Refers to the closing and the blocks, which are therefore declared above it.
    CBlkClosingLink link{closing, blocks};
    CKontoHanterare store;
    CBrRrTreeNodePtrList br, rr;
    std::unique_ptr<CAppendixWork> work;
    std::vector<CImportChoiceRow> shownRows;
};

TEST_F(AssetImportTest, TheFixtureBecomesScheduleAndTaxAppendicesBelowTheirMainAppendices)
{
    ASSERT_TRUE(Run());
    EXPECT_EQ(presenter.boxes.back().text, "Import från Larnex Ormaro klar");
    // Within an account the appendices keep the order of the creators: purchases, plan, disposals.
    // The tax appendix is nested one level deeper, below a specification under 2150.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"BR Tamrellsbilagor", " Byggnader och mark",
                                                 "  Avskrivningar enligt plan",
                                                 "  Skattem avskr täckdiken skogsv e 1982", " Inventarier",
                                                 "  Årets inköp", "  Avskrivningar enligt plan",
                                                 "  Årets utrangering och försäljning", " Ackumulerade överavskrivningar",
                                                 "  Över-/Underavskrivningar specifikation",
                                                 "   Skattemässiga avskrivningar maskiner & inventarier"}));
    ASSERT_EQ(shownRows.size(), 7u);
    // This host can fill purchases and disposals, so the two rows that the fake host leaves
    // unticked are ticked here.
    EXPECT_TRUE(shownRows[0].ticked);
    EXPECT_TRUE(shownRows[4].ticked);
    // The quotes at the end are empty because the account was created in the chart without a name.
    EXPECT_EQ(shownRows[4].text, "'Årets utrangering och försäljning' Konto 1220 ''");

    // 101 bought in the year; 103 sold in it, its depreciation the opening
    // 30000 plus none this year.
    auto* bought = Find<CBlk017>(kBlk017Type);
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->IsImported());
    EXPECT_EQ(bought->GetAccount(), 1220);
    CColumnPage& purchases = bought->PageAt(0);
    EXPECT_EQ(purchases.Text(CBlk017::kText)->GetText(), "101 Svarv");
    EXPECT_EQ(purchases.Text(CBlk017::kVoucher)->GetText(), "A12");
    EXPECT_EQ(*purchases.Date(CBlk017::kDate), CPDate(2024, 3, 15));
    // 101 is still owned at the closing date, so it has a purchase date but no disposal date.
    EXPECT_FALSE(purchases.Date(CBlk017::kDisposed)->HasValue());
    EXPECT_EQ(*purchases.Num(CBlk017::kCost), CNum2(120000));
    EXPECT_EQ(bought->Total(), CNum2(120000));
    // Cells of one column are numbered by row, so + 1 is the second row. It is empty since 101 is
    // the only purchase of the year.
    EXPECT_TRUE(purchases.Text(CBlk017::kText + 1)->GetText().empty());
    auto* sold = Find<CBlk018>(kBlk018Type);
    ASSERT_NE(sold, nullptr);
    EXPECT_TRUE(sold->IsImported());
    CColumnPage& sales = sold->PageAt(0);
    EXPECT_EQ(sales.Account(CBlk018::kCostAccount)->GetValue(), 1220);
    EXPECT_EQ(sales.Text(CBlk018::kText)->GetText(), "103 Gammal dator");
    EXPECT_EQ(*sales.Date(CBlk018::kDate), CPDate(2024, 9, 30));
    EXPECT_EQ(*sales.Date(CBlk018::kAcquired), CPDate(2019, 2, 1));
    EXPECT_EQ(*sales.Num(CBlk018::kCost), CNum2(30000));
    EXPECT_EQ(*sales.Num(CBlk018::kDepreciation), CNum2(30000));
    EXPECT_EQ(*sales.Num(CBlk018::kPrice), CNum2(2000));

    auto* plan = Find<CBlk022Plan>(kBlk022PlanType);
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->IsImported());
    CSchedulePage& page = plan->PageAt(0);
    const CScheduleMap& m = CBlk022Plan::Map();
    // Row n of the schedule is record n of the sorted plan list, so row 0 is 103, row 1 is 102 and
    // row 2 is 101.
    EXPECT_EQ(page.Text(m.description + 0).GetText(), "103 Gammal dator");
    EXPECT_EQ(page.Text(m.description + 1).GetText(), "102 Truck");
    EXPECT_EQ(page.Text(m.date + 1).GetText(), "2022-06-01");
    EXPECT_EQ(page.Account(kSchedCostAccount).GetValue(), 1220);
    EXPECT_EQ(page.At(m.basis, 1), CNum0(80000));
    // 102: 18667 before the year and 16000 in it; 103 is no longer active.
    EXPECT_EQ(page.At(m.through, 1), CNum0(34667));
    // 103 was sold in the year, so its row keeps the description but shows no cost.
    EXPECT_TRUE(page.At(m.cost, 0).IsEmpty());
    EXPECT_EQ(page.At(m.cost, 2), CNum0(120000));

    auto* schedule = Find<CBlk022>(kBlk022Type);
    ASSERT_NE(schedule, nullptr);
    // The group follows from the creator's code, 022.e.
    EXPECT_EQ(schedule->GetGroup(), 5);
    EXPECT_EQ(schedule->PageAt(0).At(CBlk022::Map().basis, 0), CNum0(55000));

    auto* tax = Find<CBlk020>(kBlk020Type);
    ASSERT_NE(tax, nullptr);
    EXPECT_TRUE(tax->IsImported());
    // 100000 + 120000 − 50000 − 0 as the register summed it.
    EXPECT_EQ(tax->Num(CBlk020::kRest), CNum0(170000));
    // 119000 is 70 % of the 170000 above.
    EXPECT_EQ(tax->Num(CBlk020::kMainValue), CNum0(119000));
    // The same 24000 that the reader finds as the residual of year 1 of the machinery rule.
    EXPECT_EQ(tax->Num(CBlk020::kRowBase[1] + CBlk020::kL), CNum0(24000));
}

TEST_F(AssetImportTest, APurchaseTheCellsCannotHoldIsLeftOutAndReported)
{
    // A cost above the purchase appendix's 99 999 999: the appendix is
    // made without the row, the others are filled and the report says so.
    const std::string text =
        Replaced(Fixture(), "ANSKAFFNINGSPRIS=\"120000.00\"", "ANSKAFFNINGSPRIS=\"100000000.00\"");
    // A record that does not fit does not stop the import, so the call still returns true and the
    // loss is told in the report.
    ASSERT_TRUE(RunAssetImport(*work, text, true, [](CImportAnl&, std::vector<CImportChoiceRow>&) { return true; }));
    const std::string report = presenter.boxes.back().text;
    // rfind with start position 0 can match only at the beginning, which makes this a test of how
    // the report starts.
    EXPECT_EQ(report.rfind("Importen från Larnex Ormaro är klar, men alla tillgångar kom inte med.", 0), 0u) << report;
    EXPECT_NE(report.find("\nTillgång 101 Svarv: "), std::string::npos) << report;
    auto* bought = Find<CBlk017>(kBlk017Type);
    ASSERT_NE(bought, nullptr);
    // The rejected record leaves nothing behind, not even its description in the first row.
    EXPECT_TRUE(bought->PageAt(0).Text(CBlk017::kText)->GetText().empty());
    auto* sold = Find<CBlk018>(kBlk018Type);
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->PageAt(0).Text(CBlk018::kText)->GetText(), "103 Gammal dator");
}

TEST_F(AssetImportTest, PurchasesAFullAppendixCannotTakeGoToASecondOne)
{
    // One purchase appendix holds 35 + 60 × 34 = 2075 rows: with the
    // fixture's lathe and 2075 more bought on one day, the last goes to a
    // second appendix of the same account.
    std::string assets;
    // Numbers 1000 to 3074 are 2075 assets, which with 101 makes 2076, one more than an appendix
    // holds.
    for (int n = 1000; n < 1000 + 2075; ++n)
        assets += "<TILLGÅNG TILLGÅNGSNUMMER=\"" + std::to_string(n) +
                  "\" BENÄMNING=\"Dator\" AVSKRIVNINGSTYP=\"Övrigt\" ANSKAFFNINGSDATUM=\"2024-05-02\" "
                  "ANSKAFFNINGSPRIS=\"10\"><KONTO TYP=\"Tillgångskonto\" KONTONUMMER=\"1220\"/></TILLGÅNG>\n";
    // An XML comment in the fixture serves as the insertion point, so it has to stay there word
    // for word.
    const std::string text = Replaced(Fixture(), "<!-- a building by plan -->", assets);
    ASSERT_TRUE(RunAssetImport(*work, text, true, [](CImportAnl&, std::vector<CImportChoiceRow>&) { return true; }));
    EXPECT_EQ(presenter.boxes.back().text, "Import från Larnex Ormaro klar");
    std::vector<CBlk017*> purchases;
    for (int i = 0; i < work->GetEntryCount(); ++i)
        if (const CAppendixEntry entry = work->GetEntry(i);
            entry.entryKind == kAppendixEntryBlock && entry.blockType == kBlk017Type)
            purchases.push_back(dynamic_cast<CBlk017*>(work->FindBlock(entry.blockType, entry.blockId)));
    ASSERT_EQ(purchases.size(), 2u);
    // Find returns one block only, so the entries are cast by hand, and a failed cast would leave
    // a null in the vector.
    ASSERT_TRUE(purchases[0] && purchases[1]);
    EXPECT_EQ(purchases[0]->GetPageCount(), 61);
    // 101 was bought on 2024-03-15, before the 2024-05-02 of the others, and so takes the first
    // row.
    EXPECT_EQ(purchases[0]->PageAt(0).Text(CBlk017::kText)->GetText(), "101 Svarv");
    // 2074 of the 2075 rows hold computers at 10 each: 120000 + 20740 = 140740. Asset 3074 is the
    // one left for the second appendix.
    EXPECT_EQ(purchases[0]->Total(), CNum2(120000 + 2074 * 10));
    EXPECT_EQ(purchases[1]->GetPageCount(), 1);
    EXPECT_EQ(purchases[1]->PageAt(0).Text(CBlk017::kText)->GetText(), "3074 Dator");
    EXPECT_EQ(purchases[1]->Total(), CNum2(10));
    EXPECT_EQ(purchases[1]->GetAccount(), 1220);
}

TEST_F(AssetImportTest, ASecondImportReplacesTheFirstAndACancelChangesNothing)
{
    ASSERT_TRUE(Run());
    const std::vector<std::string> first = Lines();
    ASSERT_TRUE(Run());
    // Equal lists show that the first import was taken away and not added to.
    EXPECT_EQ(Lines(), first);
    // The choice is made before anything is removed or created, so returning false leaves the
    // earlier import in place.
    const bool ran = RunAssetImport(*work, Fixture(), true, [](CImportAnl&, std::vector<CImportChoiceRow>&) { return false; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(Lines(), first);
}
} // namespace

namespace
{
TEST_F(AssetImportTest, AScheduleCreatedUnderItsCodeTakesTheGroupOfTheCode)
{
    // The appendix tree hands the letter after the full stop to the block.
    for (const auto& [code, group] : std::vector<std::pair<std::string, int>>{{"022.A", 2}, {"022.F", 6}, {"022", 1}})
    {
        CAppendixImportHost host(*work);
        // Creation goes straight through the host, without an export, so the code is the only
        // source of the group.
        IAssetImportTarget* made = host.CreateBelowAccount(kBlk022Type, 1220, "Grupp", code);
        auto* block = dynamic_cast<CBlk022*>(made);
        ASSERT_NE(block, nullptr) << code;
        // The letter is not simply counted from A: A gives 2 and F gives 6, while a code without a
        // letter gives 1.
        EXPECT_EQ(block->GetGroup(), group) << code;
    }
}
} // namespace

namespace
{
TEST_F(AssetImportTest, TheSummaryAndEachPropertyKindAreMadeOnce)
{
    CBilageNodeInfo* parent = nullptr;
    // Stops at the first main appendix. Nodes that are no appendix nodes give null and are passed
    // over.
    for (int i = 0; i < work->Tree().Nodes().GetCount() && !parent; ++i)
        if (CBilageNodeInfo* node = AsAppendixNode(work->Tree().Nodes().GetAt(i));
            node && node->m_blockType == kMainAppendixType)
            parent = node;
    ASSERT_NE(parent, nullptr);
    auto request = [&](int type, const std::string& code, const std::string& heading) {
        CAppendixCreateRequest r;
        r.kind = kCreateSub;
        r.parent = parent;
        r.subBlockType = type;
        r.subCode = code;
        r.heading = heading;
        return r;
    };
    // The rows depend on their order, since each accepted one is carried out before the next is
    // checked. The second 126 is refused because of the first, and 127.h because 127.H exists, as
    // case does not count. 127.A is another kind of the same type and is let in.
    const struct
    {
        int type;
        const char* code;
        const char* heading;
        // The message names the heading of the appendix that already exists, not the one asked
        // for.
        std::string refusal; // "" made
    } cases[] = {
        {kBlk126Type, "126", "Fastighetsavgift", ""},
        {kBlk126Type, "126", "Fastighetsavgift igen", "Endast en version av 'Fastighetsavgift' hanteras"},
        {kBlk127Type, "127.H", "Industri", ""},
        {kBlk127Type, "127.h", "Industri igen", "Endast en version av 'Industri' hanteras"},
        {kBlk127Type, "127.A", "Småhus", ""},
        {kBlk129Type, "129.B", "Hyreshus", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.heading);
        const CAppendixCreateRequest r = request(c.type, c.code, c.heading);
        EXPECT_EQ(ValidateAppendixRequest(*work, r), c.refusal);
        if (c.refusal.empty())
        {
            // Reached for accepted requests only. The result holds the nodes made, so an empty one
            // means that nothing was created.
            EXPECT_FALSE(ApplyAppendixRequest(*work, r, std::string()).empty());
        }
    }
    // The kind came from the letter the tree hands over.
    auto* industry = dynamic_cast<CBlkFastighetUB*>(blocks.GetBlockData(kBlk127Type, 0));
    ASSERT_NE(industry, nullptr);
    EXPECT_EQ(industry->GetKindCode(), "127.H");
}
} // namespace

namespace
{
// Several lines ticked in the standard list: each a sub-appendix, the
// second-level ones under the first-level one before them. A line of a kind
// kept once that exists already is not made and is named; the line after it
// then goes under the chosen parent.
TEST_F(AssetImportTest, SeveralStandardLinesNestAndAKindKeptOnceIsNamed)
{
    CBilageNodeInfo* parent = nullptr;
    for (int i = 0; i < work->Tree().Nodes().GetCount() && !parent; ++i)
        if (CBilageNodeInfo* node = AsAppendixNode(work->Tree().Nodes().GetAt(i));
            node && node->m_blockType == kMainAppendixType)
            parent = node;
    ASSERT_NE(parent, nullptr);
    CAppendixCreateRequest request;
    request.kind = kCreateSub;
    request.parent = parent;
    // The number in each line is its level: the two lines at 4 go below the line at 3 ahead of
    // them.
    request.subLines = {{"126", "Fastigheter", 3}, {"127.a", "Fastighetslista småhus", 4},
                        {"129.b", "Fastighetslista hyreshus", 4}};
    std::string error;
    std::vector<CBilageNodeInfo*> made = ApplyAppendixRequest(*work, request, std::string(), &error);
    ASSERT_EQ(made.size(), 3u) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(made[0]->m_text, "Fastigheter");
    EXPECT_EQ(made[0]->m_level, parent->m_level + 1);
    for (int i : {1, 2})
    {
        SCOPED_TRACE(made[i]->m_text);
        EXPECT_EQ(made[i]->m_level, made[0]->m_level + 1);
        CBlkData* block = made[i]->GetBlock(&blocks);
        ASSERT_NE(block, nullptr);
        // The nesting must hold between the blocks as well as between the tree nodes.
        EXPECT_EQ(block->GetParent(), made[0]->GetBlock(&blocks));
    }
    CTreeNodePtrList& nodes = work->Tree().Nodes();
    // The nodes form one flat list, where a child stands directly after its parent and siblings
    // follow in the order requested.
    EXPECT_EQ(nodes.IndexOf(made[1]), nodes.IndexOf(made[0]) + 1);
    EXPECT_EQ(nodes.IndexOf(made[2]), nodes.IndexOf(made[1]) + 1);

    // 126 exists by now, so its line is skipped and there is no new first-level node for the line
    // at 4 to go under.
    request.subLines = {{"126", "Fastigheter", 3}, {"127.H", "Fastighetslista industri", 4}};
    made = ApplyAppendixRequest(*work, request, std::string(), &error);
    // A skipped line does not undo the others: the call returns the one node made and reports the
    // refusal through error.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(error, "Endast en version av 'Fastigheter' hanteras");
    EXPECT_EQ(made[0]->m_text, "Fastighetslista industri");
    // One level below the chosen parent, where the same kind of line came two levels below it in
    // the first request.
    EXPECT_EQ(made[0]->m_level, parent->m_level + 1);
    EXPECT_EQ(blocks.GetBlockCount(kBlk126Type), 1);
}
} // namespace
