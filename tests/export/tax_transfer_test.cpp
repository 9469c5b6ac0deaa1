// The tax transfer file: whole files per company form and period code
// against hand-written expectations, the refusals of invalid amounts, the
// collect mode, and the SRU codes of the tables against the tax agency's
// field lists.
#include "export/tax_transfer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "accounts/konto_hanterare.h"
#include "export/sru_tables.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"

namespace {

namespace fs = std::filesystem;

// Binary, so that the CRLF line ends and Windows-1252 bytes of the transfer file can be compared
// exactly.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A block whose answers are given up front: cell texts by cell id, the items it makes itself and
// whether it passes the export test. The cells are public so that a refusal case can spoil one of
// them after the fixture is built.
class CFakeBlock : public ITaxBlock
{
public:
    CFakeBlock(std::string title, std::string number, std::map<int, std::string> cells,
               std::vector<CSruItem> own = {}, bool passes = true)
        : m_cells(std::move(cells)), m_title(std::move(title)), m_number(std::move(number)), m_own(std::move(own)),
          m_passes(passes)
    {
    }
    std::string GetTitle() const override { return m_title; }
    std::string GetAppendixNumber() const override { return m_number; }
    // A cell that was not given reads as empty text, the same as a cell given as "".
    std::string GetCellValueText(int cellId) const override
    {
        const auto it = m_cells.find(cellId);
        return it == m_cells.end() ? std::string() : it->second;
    }
    std::vector<CSruItem> GetOwnSruItems(int firstCode, int) const override
    {
        // Works on a copy, so the placeholder "first" stays in place and a later call with another
        // code gets that one.
        std::vector<CSruItem> items = m_own;
        // The depreciation plan names its items by the code it is given.
        for (CSruItem& item : items)
            if (item.code == "first")
                item.code = std::to_string(firstCode);
        return items;
    }
    bool PassesExportTest() const override { return m_passes; }

    std::map<int, std::string> m_cells;

private:
    std::string m_title;
    std::string m_number;
    std::vector<CSruItem> m_own;
    bool m_passes;
};

// Answers by block type, in the order the blocks were added. The pointers lead into the vectors of
// `m_blocks`, so they hold until one of those is changed.
class CFakeBlocks : public ITaxBlockSource
{
public:
    std::vector<const ITaxBlock*> GetBlocks(int type) const override
    {
        std::vector<const ITaxBlock*> list;
        const auto it = m_blocks.find(type);
        // Found with find and not with [], which would add an entry and cannot be used in a const
        // method; an unknown type gives an empty list.
        if (it != m_blocks.end())
            for (const CFakeBlock& block : it->second)
                list.push_back(&block);
        return list;
    }
    std::map<int, std::vector<CFakeBlock>> m_blocks;
};

// For amounts that blocks deliver as numbers, written with a point. The cell texts of the fake
// blocks use the comma and spaces of the program's own format.
CNum Amount(const char* text)
{
    CNum value;
    value.Parse(text, '.', kNumSepNone);
    return value;
}

// A closing with a block of every kind the lists name and a chart with
// codes of each sign rule.
struct CTaxFixture
{
    CTaxFixture()
    {
        auto& b = blocks.m_blocks;
        // The text "1 234,50" is exported as code 71 with 1234.50. The empty cell 1460 gives no
        // item, neither zero nor an error.
        b[34].emplace_back("Särskild löneskatt", "3", std::map<int, std::string>{{1350, "1 234,50"}, {1460, ""}});
        // The code "1.4" is no plain number, which shows that a block's own codes are passed on as
        // text.
        b[94].emplace_back("Egen skatt", "4", std::map<int, std::string>{},
                           std::vector<CSruItem>{{"1.4", Amount("2000.00")}});
        b[121].emplace_back("Periodisering", "11", std::map<int, std::string>{},
                            std::vector<CSruItem>{{"7652", Amount("-10")}});
        // A table decides which cells are sent and with which sign: for form 1 at the end of 2019,
        // cell 10148 becomes 7755 with 1000.00 and cell 10196 turns from -700 into 7672 with
        // 700.00. Cells 11182 and 10212 are not sent in that case.
        b[75].emplace_back("Skattemässiga justeringar", "5",
                           std::map<int, std::string>{{10148, "1 000,00"}, {11182, "-250,50"}, {10203, "300"},
                                                      {10212, "400"}, {10211, "500"}, {10192, "600"},
                                                      {10196, "-700"}});
        b[28].emplace_back("Skattekostnad", "2", std::map<int, std::string>{{2141, "-12 000"}});
        // A second block of the same type. For form 1 the first block's -12 000 is sent as 7763
        // with 12000.00 and this 99 is not sent.
        b[28].emplace_back("Skattekostnad 2", "2.1", std::map<int, std::string>{{2141, "99"}});
        // Here the signs are kept: 5000 goes out as code 6021 and -300 as code 48.
        b[128].emplace_back("Momsavstämning", "6", std::map<int, std::string>{{1010, "5000"}, {1280, "-300"}});
        // This block and the next belong to other company forms: type 133 is in the list of form 2
        // and type 110 in that of form 3. Neither appears among the items of form 1.
        b[133].emplace_back("Skattemässiga justeringar stiftelse", "7", std::map<int, std::string>{{10160, "100"}});
        b[110].emplace_back("Skattemässiga justeringar HB", "8",
                            std::map<int, std::string>{{10150, "-2000"}, {803, "50"}});
        b[90].emplace_back("Avskrivningsplan", "13", std::map<int, std::string>{},
                           std::vector<CSruItem>{{"first", Amount("1500")}});
        // The same kind of item as in the block before, but this block fails the export test; its
        // own number and amount would make it easy to spot in a result.
        b[90].emplace_back("Avskrivningsplan utan export", "14", std::map<int, std::string>{},
                           std::vector<CSruItem>{{"first", Amount("99")}}, false);
        b[37].emplace_back("Lager", "9", std::map<int, std::string>{{1550, "800"}});
        // The block's own item changes sign on the way: -40 is sent as 7668 with 40.00.
        b[101].emplace_back("Schablonintäkt", "10", std::map<int, std::string>{{1120, "25"}},
                            std::vector<CSruItem>{{"7668", Amount("-40")}});
        // A block with neither cells nor items, which must not disturb the export.
        b[91].emplace_back("Underlag", "12", std::map<int, std::string>{});

        // Creates an account with a field code and a booked balance. The accounts that share a
        // code, such as 3990 and 3991, are meant to be summed by the export.
        const auto add = [this](int number, int code, const char* balance) {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_faltkod2 = code;
            CNum2E amount;
            amount.Parse(balance, '.', kNumSepNone);
            konto->m_bokfSaldo = amount;
        };
        add(1510, 72517368, "100");   // a pair of codes: left out
        add(1930, 7281, "1000");
        add(2440, 7365, "-5000.50");  // written positive
        add(2650, 6021, "77");        // a VAT return code: left out
        add(2651, 1010, "10");        // a VAT cell id, not a code: kept
        add(3990, 7754, "-200");      // 7754 always flipped: the sum -150 gives 150
        add(3991, 7754, "50");
        add(8423, 7652, "-300");      // keeps its sign

        input.header.programVersion = "2025.1";
        input.header.userName = "Anna Berg";
        input.header.today = CPDateEx(2025, 1, 15);
        input.header.customerNumber = "K1";
        input.header.orgNo = "556677-8899";
        input.header.companyName = "Testbolaget AB";
        input.header.reportLaw = 2;
        input.blocks = &blocks;
        input.accounts = &accounts;
        // The folder's initializer has already run, although the member is declared below. The
        // slash is needed because file names are appended directly.
        input.exportFolder = folder.string() + "/";
        // Takes the place of the SIE export. The kind is recorded before a possible failure, so
        // `sieKinds` tells whether and how often the export came this far. The lambda holds
        // `this`, so the fixture must stay where it was built.
        input.writeSieFile = [this](const std::string& path, int kind, std::string& error) {
            sieKinds.push_back(kind);
            if (failSie)
            {
                error = "SIE-filen kunde inte skrivas.";
                return false;
            }
            std::ofstream(path) << "#FLAGGA 0\r\n";
            return true;
        };
        // The folder name is the same for every fixture in the process, so what an earlier one may
        // have left is removed before the folder is made anew.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~CTaxFixture() { fs::remove_all(folder); }

    // Sets the fiscal year by its last day and the year before it with the same months. An end of
    // 2018-08-31 gives the start 2017-09-01 and a previous year from 2016-09-01 to 2017-08-31.
    void SetYear(int endYear, int endMonth, int endDay)
    {
        CPDateEx end(endYear, endMonth, endDay);
        // The fiscal year is the twelve months up to `end`.
        int startYear = endYear - 1;
        int startMonth = endMonth + 1;
        // A December end would give month 13. The year then starts in January of the same year:
        // 2019-12-31 gives 2019-01-01.
        if (startMonth == 13)
        {
            startMonth = 1;
            startYear = endYear;
        }
        input.header.yearStart = CPDateEx(startYear, startMonth, 1);
        input.header.yearEnd = end;
        input.header.previousYearStart = CPDateEx(startYear - 1, startMonth, 1);
        input.header.previousYearEnd = CPDateEx(endYear - 1, endMonth, endDay);
    }

    fs::path folder = fs::temp_directory_path() / ("tax_transfer_test_" + std::to_string(::getpid()));
    CFakeBlocks blocks;
    CKontoHanterare accounts;
    CTaxTransferInput input;
    std::vector<int> sieKinds;
    bool failSie = false;
};

// The expected files are kept as UTF-8 with plain line feeds and are turned here into what the
// program writes. They must not contain CRLF themselves, since each line feed gets a carriage
// return added.
std::string Golden(const std::string& name)
{
    std::string text = ReadBytes(std::string(TAMRELL_TEST_DATA_DIR) + "/export/tax/" + name);
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // Encoded last, when the line ends are in place, so that "ö" becomes one byte as in the real
    // file.
    return EncodeFromUtf8(crlf, ECodePage::Windows1252);
}

// One whole export: the expected file, the company form, the restrict flag that is passed on to
// the writer and the last day of the fiscal year.
struct CGoldenCase
{
    const char* golden;
    int form;
    bool restrict;
    int endYear, endMonth, endDay;
};

// Has no state of its own; it just carries the parameter, and each run builds a fresh CTaxFixture.
class TaxTransferGolden : public ::testing::TestWithParam<CGoldenCase>
{
};

TEST_P(TaxTransferGolden, WritesTheExpectedFileAndItsSieFile)
{
    const CGoldenCase& c = GetParam();
    CTaxFixture f;
    f.input.companyForm = c.form;
    f.SetYear(c.endYear, c.endMonth, c.endDay);
    // The first flag asks for a real file, where the collect test passes false; the last argument
    // is the kind of SIE file and must reach the callback unchanged.
    const CTaxTransferResult result = WriteTaxTransferFile(f.input, true, c.restrict, 1);
    ASSERT_TRUE(result.ok) << result.error;
    const std::string title = "Tamrell inför Tax " + std::to_string(c.endYear + 1);
    EXPECT_EQ(result.path, f.input.exportFolder + title + ".xse");
    EXPECT_EQ(ReadBytes(result.path), Golden(c.golden));
    EXPECT_TRUE(fs::exists(f.input.exportFolder + title + ".se"));
    // The comparison with the whole list also shows that the SIE file was asked for just once.
    EXPECT_EQ(f.sieKinds, std::vector<int>{1});

    // The record reader of the program takes every line of it back.
    CSieFile reader(true);
    ASSERT_TRUE(reader.OpenRead(result.path));
    std::string line;
    std::string last;
    int items = 0;
    // Keeps the last line, since the end record must be the final one, and counts the balance
    // records on the way.
    while (reader.ReadLine(line))
    {
        last = line;
        if (CSieFile::GetField(line, 0) == "#SRUSALDO")
        {
            ++items;
            // Field 3 is the amount, counted with the record name as field 0; it must read back as
            // a number.
            EXPECT_TRUE(CSieFile::GetNumField(line, 3).IsValue()) << line;
        }
    }
    EXPECT_TRUE(reader.IsOk());
    EXPECT_EQ(last, "#SLUT");
    // The restricted form 4 is the one case that sends no item at all. With every other file this
    // shows that the loop really met balance records.
    EXPECT_EQ(items > 0, std::string(c.golden) != "form4_restricted.xse.txt");
}

// The three dates of form 1 fall on both sides of a change of period: 2018-08-31 is period 20183,
// 2018-09-30 is 20184 and 2019-12-31 is 20194. Form 4 runs with and without the restriction.
INSTANTIATE_TEST_SUITE_P(
    FormsAndPeriods, TaxTransferGolden,
    ::testing::Values(CGoldenCase{"form1_20183.xse.txt", 1, true, 2018, 8, 31},
                      CGoldenCase{"form1_20184.xse.txt", 1, true, 2018, 9, 30},
                      CGoldenCase{"form1_20194.xse.txt", 1, true, 2019, 12, 31},
                      CGoldenCase{"form2.xse.txt", 2, true, 2024, 12, 31},
                      CGoldenCase{"form3.xse.txt", 3, true, 2024, 12, 31},
                      CGoldenCase{"form4_restricted.xse.txt", 4, true, 2024, 12, 31},
                      CGoldenCase{"form4_unrestricted.xse.txt", 4, false, 2024, 12, 31}),
    // Each case is named by its golden file ("form1_20183").
    [](const ::testing::TestParamInfo<CGoldenCase>& info) {
        const std::string file = info.param.golden;
        // Cut at the first point, because a test name may hold just letters, digits and
        // underscores.
        return file.substr(0, file.find('.'));
    });

// The code is the year times ten plus a period from 1 to 4. The periods are not quarters: August
// still gives 3, while September gives 4.
TEST(TaxPeriodCode, FollowsTheClosingMonth)
{
    EXPECT_EQ(TaxPeriodCode(2018, 4), 20181);
    EXPECT_EQ(TaxPeriodCode(2018, 6), 20182);
    EXPECT_EQ(TaxPeriodCode(2018, 8), 20183);
    EXPECT_EQ(TaxPeriodCode(2018, 9), 20184);
    EXPECT_EQ(TaxPeriodCode(2019, 12), 20194);
}

// An amount the tax program cannot take refuses the export, naming where it
// is, and a file written before stays as it was.
TEST(TaxTransferRefusal, InvalidAmountsNameTheirPlaceAndKeepTheOldFile)
{
    // `spoil` damages one amount in a complete fixture, and `named` is the part of the message
    // that must lead the user to it.
    struct CCase
    {
        const char* what;
        std::function<void(CTaxFixture&)> spoil;
        const char* named;
    };
    const CCase cases[] = {
        {"cell text", [](CTaxFixture& f) { f.blocks.m_blocks[34][0].m_cells[1350] = "12x"; }, "cell 1350"},
        {"invalid cell", [](CTaxFixture& f) { f.blocks.m_blocks[75][0].m_cells[10148] = "#"; }, "cell 10148"},
        {"own item",
         [](CTaxFixture& f) {
             // The items of a fake block are private, so the whole block is replaced by one with
             // an invalid amount.
             CNum bad;
             bad.SetInvalid();
             f.blocks.m_blocks[121][0] = CFakeBlock("Periodisering", "11", {}, {{"7652", bad}});
         },
         "kod 7652"},
        {"account", [](CTaxFixture& f) { f.accounts.FindKonto(1930)->m_bokfSaldo.SetInvalid(); }, "konto 1930"},
    };
    for (const CCase& c : cases)
    {
        // A new fixture per case, so that the damage of one case does not carry over into the
        // next.
        CTaxFixture f;
        f.input.companyForm = 1;
        f.SetYear(2024, 12, 31);
        const std::string path = f.input.exportFolder + "Tamrell inför Tax 2025.xse";
        // Stands for the file of an earlier export, under the very name the new one would get: the
        // year ends in 2024, so the title says 2025.
        std::ofstream(path) << "old";
        c.spoil(f);
        const CTaxTransferResult result = WriteTaxTransferFile(f.input, true, true, 0);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.named), std::string::npos) << c.what << ": " << result.error;
        EXPECT_EQ(ReadBytes(path), "old") << c.what;
        // The amounts are checked before the SIE file is asked for, so a refusal leaves no new SIE
        // file either.
        EXPECT_TRUE(f.sieKinds.empty()) << c.what;
    }
}

TEST(TaxTransferRefusal, AFailedSieFileLeavesNoTransferFile)
{
    CTaxFixture f;
    f.input.companyForm = 1;
    f.SetYear(2024, 12, 31);
    f.failSie = true;
    const CTaxTransferResult result = WriteTaxTransferFile(f.input, true, true, 0);
    EXPECT_FALSE(result.ok);
    // The callback's own message reaches the caller unchanged.
    EXPECT_EQ(result.error, "SIE-filen kunde inte skrivas.");
    EXPECT_FALSE(fs::exists(result.path));
    // Stronger than the check before it: no temporary file is left behind in the folder either.
    EXPECT_TRUE(fs::is_empty(f.folder));
}

TEST(TaxTransferCollect, ListsTheItemsWithoutAFile)
{
    CTaxFixture f;
    f.input.companyForm = 1;
    f.SetYear(2019, 12, 31);
    // With the first flag false the items are collected and returned, while neither the transfer
    // file nor the SIE file is written.
    const CTaxTransferResult result = WriteTaxTransferFile(f.input, false, true, 0);
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(fs::is_empty(f.folder));
    EXPECT_TRUE(f.sieKinds.empty());
    std::vector<std::string> codes;
    // Puts appendix, code and amount into one text, so that a failure shows at a glance which item
    // differs.
    for (const CSruHuvudInfo& item : result.items)
        codes.push_back(item.appendixNumber + ":" + item.code + "=" + item.amount.FormatText(0, '.', kNumSepNone));
    // The order is that of the form's list of blocks and not of the appendix numbers: 3, 4, 11, 5,
    // 2, 6, 10. The codes of the accounts are not among these items, nor are appendices 7, 8, 9,
    // 13 and 14.
    const std::vector<std::string> expected = {
        "3:71=1234.50",   "4:1.4=2000.00",  "11:7652=-10.00", "5:7755=1000.00", "5:7665=300.00",
        "5:7673=500.00",  "5:7671=600.00",  "5:7672=700.00",  "2:7763=12000.00", "6:6021=5000.00",
        "6:48=-300.00",   "10:7668=40.00"};
    EXPECT_EQ(codes, expected);
}

// The codes the tables send for the current forms are field codes of the tax
// agency's lists (sru-ink2/3/4.tsv). The tables of earlier years and the VAT
// return codes have no public list here and are not checked.
TEST(SruTables, CurrentCodesAreFieldCodesOfTheForms)
{
    // Reads the first column of a tab-separated table. The heading line is read and dropped first,
    // as it holds no code.
    const auto codesOf = [](const char* file) {
        std::set<int> codes;
        std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/tables/" + file);
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line))
            codes.insert(std::atoi(line.substr(0, line.find('\t')).c_str()));
        return codes;
    };
    const std::set<int> ink2 = codesOf("sru-ink2.tsv");
    const std::set<int> ink3 = codesOf("sru-ink3.tsv");
    const std::set<int> ink4 = codesOf("sru-ink4.tsv");
    // A file that cannot be opened gives an empty set. This check stops the test with one clear
    // failure instead of one for every code.
    ASSERT_FALSE(ink2.empty());
    // 20254 is the last period of 2025, in the form TaxPeriodCode gives.
    for (const CSruGroup& group : Ink2sSruTable(20254))
        EXPECT_TRUE(ink2.count(group.code)) << "INK2S " << group.code;
    EXPECT_TRUE(ink2.count(7763));
    // Finds the table that a company form uses for one block type; a type that is not in the
    // form's list gives an empty table.
    const auto tableOf = [](int form, int type) {
        for (const CTaxBlockEntry& entry : TaxBlockList(form, true, 20254))
            if (entry.blockType == type)
                return entry.table;
        return CSruTable{};
    };
    // 8692 is not on the current INK3: the foundation's table keeps it as
    // it was given, and this list says so.
    std::set<int> notOnInk3;
    for (const CSruGroup& group : tableOf(2, 133))
        if (!ink3.count(group.code))
            notOnInk3.insert(group.code);
    // Compared as a whole set, so the test fails both when another code is missing from the form
    // and when 8692 is no longer an exception.
    EXPECT_EQ(notOnInk3, std::set<int>{8692});
    for (const CSruGroup& group : tableOf(3, 110))
        EXPECT_TRUE(ink4.count(group.code)) << "INK4 " << group.code;
}

} // namespace
