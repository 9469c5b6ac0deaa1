/*
 * Checks how a voucher section is written to and read from a record file. The expected bytes are
 * spelled out by hand through CSectionBytes, so the writer is compared with a layout stated apart
 * from it, and such bytes also feed the reader at several file versions. Reads go through a real
 * file in the temporary folder and the global ReadingFileVersion, which must be set before Load.
 * Stores are picked by index, 0 for the closing transactions and 1 for the imported vouchers. The
 * last test takes another way in and builds closing transactions from old database tables.
 */
#include "transactions/vouchers/trans_section.h"

#include <gtest/gtest.h>

#include "closing/record_io.h"
#include "tests/transactions/vouchers/trans_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/cache_file.h"

namespace
{
class VoucherSectionTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        section.SetContext(&context, &accounts);
    }

    // The bytes one voucher with one row takes in a file of version v,
    // field by field as the layout lists them.
    static void AppendVoucher(CSectionBytes& out, int v)
    {
        // Nothing in the bytes marks a field, so one field too many or too few shifts all that
        // follow. The version conditions here must therefore match the reader's own, place by
        // place.
        if (v >= 124)
            out.Text("A");
        // The empty text is the export date, and the closing Int(1) counts the single row that
        // follows.
        out.Int(7).Text("2024-12-31").Text("EB").Text("2025-01-10").Text("").Text("Rad ett\r\nRad tv\xe5") // Windows-1252 on disk
            .Text("Avskrivning").Int(0).Int(0).Int(0).Int(1);
        out.Int(7).Int(3).Int(7832).Text("R1").Text("P9");
        if (v >= 115)
            out.Text("M5");
        // Debit, credit and balance after are stored as text. An empty text reads back as an empty
        // amount and "#" as an invalid one, two states the tests keep apart.
        out.Text("S2").Text("1250.50").Text("").Text("#");
        if (v <= 119)
            out.Text("gammal info");
        // Up to version 119 this place holds the row text. From 120 to 126 it holds a string that
        // must be read past without being used: the case for version 120 expects an empty
        // transText although "obsolet" stands here.
        if (v >= 120 && v <= 126)
            out.Text("obsolet");
        if (v >= 122)
            out.Int(1);
        // Version 124 adds five texts to the row at once, besides the series at the head of the
        // voucher. The row text is the third of them.
        if (v >= 124)
            out.Text("{1 \"R1\"}").Text("2024-12-30").Text("ny info").Text("1.500000").Text("KL");
    }

    // Two lists, each led by its own count, with the fields in the argument order of AddDim and
    // AddObjekt: 1, -1 and the text, then 1, "R1" and "Norr".
    static void AppendDims(CSectionBytes& out)
    {
        out.Int(1).Int(1).Int(-1).Text("#DIM 1 Resultatenhet");
        out.Int(1).Int(1).Text("R1").Text("Norr");
    }

    std::string Write(const std::string& bytes)
    {
        return WriteFile("section.bin", bytes);
    }

    // Reads store `store` from the bytes as a file of version v; the bytes
    // left over after the section.
    bool Read(const std::string& bytes, int v, int store, uint64_t* left = nullptr)
    {
        CPReadFile file;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so does not
        // compile in a function that returns bool.
        EXPECT_TRUE(file.Open(Write(bytes), CPCacheFile::modeRead));
        ReadingFileVersion = v;
        const bool ok = section.Load(file, store);
        // Reset before the result is looked at, so a failed load does not leave its version behind
        // for the next test.
        ReadingFileVersion = -1;
        if (left)
            *left = file.GetLength() - file.GetPosition();
        return ok;
    }

    std::string Saved(int store)
    {
        const std::string path = Path("saved.bin");
        CPWriteFile file;
        EXPECT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
        EXPECT_TRUE(section.Save(file, store));
        // The file is closed before it is read back, so that everything written has reached the
        // disk.
        EXPECT_TRUE(file.Close());
        return ReadFile(path);
    }

    // Members are destroyed in reverse order. The section comes last and so goes first, while the
    // context and accounts it was given pointers to still exist.
    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransactionsSection section;
};

TEST_F(VoucherSectionTest, WriterWritesTheCurrentLayoutByteForByte)
{
    // The voucher's date is not assigned in this test. The expected bytes hold 2024-12-31, which
    // is the yearEnd of the fake context.
    CTrans* trans = section.ClosingTransactions().NewTrans("A");
    trans->number = 7;
    trans->signature = "EB";
    trans->registrationDate = CPDateEx(2025, 1, 10);
    trans->exportDate.SetEmpty();
    trans->comment = "Rad ett\r\nRad två";
    trans->text = "Avskrivning";
    CTransRad& row = trans->AddRow();
    row.voucherNumber = 7;
    row.rowNumber = 3;
    row.account = 7832;
    row.resultUnit = "R1";
    row.project = "P9";
    row.employee = "M5";
    row.subAccount = "S2";
    row.debit = 1250.5;
    // Becomes "#" in the file, while the credit, which is left untouched, becomes an empty text.
    row.balanceAfter.SetInvalid();
    row.kind = 1;
    row.objectList = "{1 \"R1\"}";
    row.transDate = CPDateEx(2024, 12, 30);
    row.transText = "ny info";
    row.quantity = 1.5;
    row.signature = "KL";
    section.ClosingTransactions().AddDim(1, -1, "#DIM 1 Resultatenhet");
    section.ClosingTransactions().AddObjekt(1, "R1", "Norr");

    // Current layout: no old text place, no obsolete string; "två" is
    // Windows-1252 on disk.
    CSectionBytes expected;
    expected.Int(1);
    expected.Text("A").Int(7).Text("2024-12-31").Text("EB").Text("2025-01-10").Text("").Text("Rad ett\r\nRad tv\xe5")
        .Text("Avskrivning").Int(0).Int(0).Int(0).Int(1);
    expected.Int(7).Int(3).Int(7832).Text("R1").Text("P9").Text("M5").Text("S2").Text("1250.50").Text("").Text("#")
        .Int(1).Text("{1 \"R1\"}").Text("2024-12-30").Text("ny info").Text("1.500000").Text("KL");
    AppendDims(expected);
    EXPECT_EQ(Saved(CTransactionsSection::kClosingStore), expected.Bytes());
}

TEST_F(VoucherSectionTest, EachVersionReadsItsOwnFields)
{
    struct Case
    {
        int version;
        const char* series;
        const char* employee;
        const char* transText;
        int kind;
        const char* transDate;
        bool dims;
    };
    // The versions sit on the edges of the conditions in AppendVoucher. For example, 119 is the
    // last with the old row text and 120 the first without it, 122 brings the kind, 124 the series
    // and transaction date, and 125 the dimension lists.
    const Case cases[] = {
        {79, "", "", "gammal info", 0, "", false},
        {115, "", "M5", "gammal info", 0, "", false},
        {119, "", "M5", "gammal info", 0, "", false},
        {120, "", "M5", "", 0, "", false},
        {122, "", "M5", "", 1, "", false},
        {124, "A", "M5", "ny info", 1, "2024-12-30", false},
        {125, "A", "M5", "ny info", 1, "2024-12-30", true},
        {127, "A", "M5", "ny info", 1, "2024-12-30", true},
        {kRecordFileVersion, "A", "M5", "ny info", 1, "2024-12-30", true},
    };
    for (const Case& c : cases)
    {
        // Load adds to what the store already holds, so without this the count of 1 below would
        // fail from the second case on.
        section.Clear();
        CSectionBytes bytes;
        bytes.Int(1);
        AppendVoucher(bytes, c.version);
        if (c.dims)
            AppendDims(bytes);
        // Four bytes that belong to nobody here. If the reader took a field too many or too few
        // for the version, the number of bytes left would differ from 4.
        bytes.Int(0x5A5A5A5A); // the next section
        uint64_t left = 0;
        ASSERT_TRUE(Read(bytes.Bytes(), c.version, CTransactionsSection::kClosingStore, &left)) << c.version;
        EXPECT_EQ(left, 4u) << c.version << ": the section is read to its end and no further";
        CTransHanterare& store = section.ClosingTransactions();
        ASSERT_EQ(store.GetCount(), 1) << c.version;
        const CTrans& trans = *store.GetTransByPosition(0);
        EXPECT_EQ(trans.series, c.series) << c.version;
        EXPECT_EQ(trans.number, 7);
        EXPECT_TRUE(trans.stored);
        EXPECT_EQ(trans.date.ToText(2, '-'), "2024-12-31");
        EXPECT_TRUE(trans.exportDate.IsEmpty());
        // The byte 0xE5 in the file has become the UTF-8 letter of this source text, so the read
        // converts the code page.
        EXPECT_EQ(trans.comment, "Rad ett\r\nRad två");
        EXPECT_EQ(trans.text, "Avskrivning");
        ASSERT_EQ(trans.GetRowCount(), 1);
        const CTransRad& row = trans.Rows()[0];
        EXPECT_EQ(row.account, 7832);
        EXPECT_EQ(row.rowNumber, 3);
        EXPECT_EQ(row.employee, c.employee) << c.version;
        EXPECT_EQ(row.subAccount, "S2");
        EXPECT_EQ(row.debit.FormatText(0, '.'), "1250.50");
        EXPECT_TRUE(row.credit.IsEmpty());
        EXPECT_TRUE(row.balanceAfter.IsInvalid());
        EXPECT_EQ(row.transText, c.transText) << c.version;
        EXPECT_EQ(row.kind, c.kind) << c.version;
        EXPECT_EQ(row.transDate.HasValue() ? row.transDate.ToText(2, '-') : std::string(), c.transDate);
        EXPECT_EQ(store.Dims().size(), c.dims ? 1u : 0u) << c.version;
        EXPECT_EQ(store.Objekts().size(), c.dims ? 1u : 0u) << c.version;
    }
}

TEST_F(VoucherSectionTest, BothStoresRoundTrip)
{
    CTransHanterare& imported = section.ImportedVouchers();
    for (int n = 1; n <= 3; ++n)
    {
        CTrans* trans = imported.NewTrans(nullptr);
        trans->series = "B";
        trans->number = n;
        CTransRad& row = trans->AddRow();
        row.account = 1930;
        row.credit = n * 10.25;
        // One unit in the sixth decimal, the last one the file's quantity text has room for
        // ("1.500000"), and negative. Fewer decimals would turn it into zero and IsEqual would
        // fail.
        row.quantity = -0.000001;
    }
    imported.AddDim(6, -1, "#DIM 6 Projekt");
    CTrans* closing = section.ClosingTransactions().NewTrans("BE");
    closing->AddRow().account = 2099;
    // Saved uses the same file name both times, but it returns the bytes, so the first store is
    // already in memory when the second is written.
    const std::string closingBytes = Saved(0);
    const std::string importedBytes = Saved(1);

    CTransactionsSection other;
    CPReadFile file;
    ASSERT_TRUE(file.Open(WriteFile("both.bin", closingBytes + importedBytes), CPCacheFile::modeRead));
    ReadingFileVersion = kRecordFileVersion;
    // The loads must come in the order the sections were joined, since the second starts where the
    // first stopped. That the position ends at the file's length shows that neither read too
    // little.
    EXPECT_TRUE(other.Load(file, 0));
    EXPECT_TRUE(other.Load(file, 1));
    ReadingFileVersion = -1;
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(other.ImportedVouchers().GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(other.ImportedVouchers().GetTransByPosition(i)->IsEqual(*imported.GetTransByPosition(i)));
    EXPECT_EQ(other.ImportedVouchers().Dims().size(), 1u);
    ASSERT_EQ(other.ClosingTransactions().GetCount(), 1);
    EXPECT_TRUE(other.ClosingTransactions().GetTransByPosition(0)->IsEqual(*closing));
}

TEST_F(VoucherSectionTest, DamagedSectionsFailAndLeaveTheStoreAlone)
{
    // A voucher that is there beforehand shows whether a failed load clears the store or adds half
    // a section to it.
    CTrans* kept = section.ClosingTransactions().NewTrans("A");
    kept->text = "finns kvar";
    CSectionBytes whole;
    whole.Int(1);
    AppendVoucher(whole, kRecordFileVersion);
    AppendDims(whole);
    const std::string good = whole.Bytes();
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // The cuts are counted in bytes. The voucher's own fields end at 95 and its row goes on past
    // 120, which falls inside the text "M5"; taking 3 bytes off the end leaves "Norr" without its
    // last two letters and its NUL.
    const Case cases[] = {
        {"a count past the end of the file", CSectionBytes().Int(50000000).Bytes()},
        {"a negative count", CSectionBytes().Int(-1).Bytes()},
        {"rows past the end", good.substr(0, good.find("\x01\x00\x00\x00\x07\x00", 4)) + CSectionBytes().Int(1 << 30).Bytes()},
        {"cut in a row", good.substr(0, 120)},
        {"cut in the objects", good.substr(0, good.size() - 3)},
        {"empty", std::string()},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(Read(c.bytes, kRecordFileVersion, 0)) << c.what;
        EXPECT_NE(section.GetLoadError().find("section.bin"), std::string::npos) << c.what;
        ASSERT_EQ(section.ClosingTransactions().GetCount(), 1) << c.what;
        EXPECT_EQ(section.ClosingTransactions().GetTransByPosition(0)->text, "finns kvar");
        // In the case cut in the objects, a whole voucher and a dimension come before the damage,
        // yet neither may reach the store.
        EXPECT_TRUE(section.ClosingTransactions().Dims().empty()) << c.what;
    }
    EXPECT_TRUE(Read(good, kRecordFileVersion, 0));
    // The kept voucher plus the one just loaded.
    EXPECT_EQ(section.ClosingTransactions().GetCount(), 2);
}

TEST_F(VoucherSectionTest, OldTablesBecomeClosingTransactions)
{
    COldTable verif;
    // The table reader decoded the OEM bytes as Windows-1252: 0x86 (å in
    // the OEM page) arrives as U+2020.
    verif.records.push_back({{"VERNR", "12"}, {"DATUM", "20241231"}, {"SIGNATUR", "\xe2\x80\xa0" "sa"},
                             {"SPARADDAT", "20250105"}, {"EXPORTDAT", ""}, {"MEMO", "Periodisering\tHyra jan"},
                             {"BOKASEJ", "F"}});
    // BOKASEJ set to "t" puts this voucher in the series for vouchers not booked, so it becomes
    // BE1 while voucher 12 becomes A1. Voucher 14 counts as exported because its EXPORTDAT is
    // filled in.
    verif.records.push_back({{"VERNR", "13"}, {"DATUM", "20241231"}, {"MEMO", "Intern"}, {"BOKASEJ", "t"}});
    verif.records.push_back({{"VERNR", "14"}, {"DATUM", "20241231"}, {"EXPORTDAT", "20250201"}, {"BOKASEJ", "F"}});
    COldTable verrad;
    verrad.records.push_back({{"VERNR", "12"}, {"RAD", "1"}, {"KONTO", "1790"}, {"DEBET", "8000.00"},
                              {"KREDIT", ""}, {"SALDOEFT", "8000.00"}, {"INFO", "Hyra"}});
    verrad.records.push_back({{"VERNR", "12"}, {"RAD", "2"}, {"KONTO", "5010"}, {"KREDIT", "8000.5"}});
    // Vouchers 98 and 99 are not in the voucher table, which makes these the two rows the message
    // has to count.
    verrad.records.push_back({{"VERNR", "99"}, {"RAD", "1"}, {"KONTO", "1930"}, {"DEBET", "1.00"}});
    verrad.records.push_back({{"VERNR", "98"}, {"RAD", "1"}, {"KONTO", "1930"}, {"DEBET", "1.00"}});
    // The fake context starts with both numbers empty; set to 1, they give the A1 and BE1 expected
    // below.
    context.bookedStart.SetValue(1);
    context.notBookedStart.SetValue(1);

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    ASSERT_TRUE(section.LoadOldTables({{"VERIF.DBF", verif}, {"VERRAD.DBF", verrad}}));
    CTransHanterare& store = section.ClosingTransactions();
    ASSERT_EQ(store.GetCount(), 3);
    const CTrans& first = *store.GetTransByPosition(0);
    EXPECT_EQ(first.FormatVerNr(), "A1");
    EXPECT_EQ(first.signature, "åsa");
    EXPECT_EQ(first.registrationDate.ToText(2, '-'), "2025-01-05");
    // The tab in MEMO divides it: what stands before becomes the text, what follows the comment.
    EXPECT_EQ(first.text, "Periodisering");
    EXPECT_EQ(first.comment, "Hyra jan");
    EXPECT_TRUE(first.stored);
    ASSERT_EQ(first.GetRowCount(), 2);
    EXPECT_EQ(first.Rows()[0].transText, "Hyra");
    EXPECT_EQ(first.Rows()[1].credit.FormatText(0, '.'), "8000.50");
    EXPECT_EQ(store.GetTransByPosition(1)->state, CTrans::kNotBooked);
    EXPECT_EQ(store.GetTransByPosition(1)->FormatVerNr(), "BE1");
    EXPECT_EQ(store.GetTransByPosition(2)->state, CTrans::kExported);
    // The two rows without their voucher are reported, not dropped unseen.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("2 konteringsrader"), std::string::npos);
}
}
