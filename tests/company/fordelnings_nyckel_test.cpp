/*
 * Checks how a key splits an amount over four functions, how a row sums accounts and edits its
 * cells, and how a key list is searched, saved and loaded. Expected amounts are written as text,
 * so that empty, invalid and zero stay distinct. The file tests compare exact Windows-1252 bytes,
 * then load them into a fresh list to see what survives. Failed loads are checked both for their
 * message and for leaving the default keys in place.
 */
#include "company/fordelnings_nyckel.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/closing/closing_test_support.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/cache_file.h"
#include "util/value/locale_settings.h"

namespace
{
// A null text gives an empty number, which is not the same as "0". The decimal sign is fixed to
// '.', so the test values do not depend on the current locale.
CNum2E Num(const char* text)
{
    CNum2E value;
    if (text)
        value.Parse(text, U'.', kNumSepNone);
    return value;
}

// Text of a number for comparisons: "" empty, "#" invalid, else '.' and two
// decimals.
std::string T(const CNum& n)
{
    if (n.IsEmpty())
        return "";
    if (n.IsInvalid())
        return "#";
    return n.FormatText(0, U'.', kNumSepNone);
}

// The heading, interval and id are filler here; only the four percentages matter to the split. A
// null argument leaves that function's percentage empty.
CFordelningsNyckel Key(const char* goods, const char* selling, const char* admin, const char* other)
{
    CFordelningsNyckel key("K", "4000..4999", 1);
    const char* p[4] = {goods, selling, admin, other};
    for (int i = 0; i < 4; ++i)
        key.Procent(i) = Num(p[i]);
    return key;
}
} // namespace

// Shares worked out by hand: amount x percentage / 100 rounded half away from
// zero; the rounding remainder of a total up to 100 goes to the first
// function with a percentage above zero.
TEST(FordelningsNyckel, DistributeSplitsAmountsAndPlacesTheRemainder)
{
    // With 10.01 at 50/50 each share is 5.005, rounded to 5.01. Together they make 10.02 against a
    // total of 10.01, so the remainder of -0.01 goes to the first function: 5.00 and 5.01. The
    // negative amount mirrors this. Three times 33.33 % is 99.99 %, so the total is 99.99 and not
    // the whole amount.
    struct Case
    {
        const char* amount;
        const char* p[4];
        const char* shares[4];
        const char* total;
    } cases[] = {
        {"100.00", {"33.33", "33.33", "33.34", nullptr}, {"33.33", "33.33", "33.34", ""}, "100.00"},
        {"100.00", {"33.33", "33.33", "33.33", nullptr}, {"33.33", "33.33", "33.33", ""}, "99.99"},
        {"10.01", {"50", "50", nullptr, nullptr}, {"5.00", "5.01", "", ""}, "10.01"},
        {"-10.01", {"50", "50", nullptr, nullptr}, {"-5.00", "-5.01", "", ""}, "-10.01"},
        // Below 100: 60 % of 10.01 is 6.006 -> 6.01, the shares 3.00 + 3.00.
        {"10.01", {"30", "30", nullptr, nullptr}, {"3.01", "3.00", "", ""}, "6.01"},
        // The remainder goes to the first function with a share, here selling.
        {"10.01", {nullptr, "50", "0", "50"}, {"", "5.00", "", "5.01"}, "10.01"},
        // Above 100: no correction, the total exceeds the amount.
        {"100.00", {"60", "60", nullptr, nullptr}, {"60.00", "60.00", "", ""}, "120.00"},
        {"0.03", {"60", "60", nullptr, nullptr}, {"0.02", "0.02", "", ""}, "0.04"},
        // No percentages: no shares.
        {"100.00", {nullptr, "0", nullptr, nullptr}, {"", "", "", ""}, "0.00"},
    };
    for (const Case& c : cases)
    {
        // Null percentages are shown as "-", because a null pointer must not be made into a
        // std::string.
        SCOPED_TRACE(std::string(c.amount) + " " + (c.p[0] ? c.p[0] : "-") + "/" + (c.p[1] ? c.p[1] : "-"));
        const CFordelningsNyckel key = Key(c.p[0], c.p[1], c.p[2], c.p[3]);
        CNum2E out[4];
        for (CNum2E& o : out)
            o = Num("9.99"); // every output is replaced
        const CNum2E total = key.Distribute(Num(c.amount), out[0], out[1], out[2], out[3]);
        for (int i = 0; i < 4; ++i)
        {
            // A function with an empty or zero percentage gets an empty share, not 0.00. The total
            // differs: it is 0.00 even when no function has a share.
            const std::string expected = c.shares[i][0] ? std::string(c.shares[i]) : "";
            EXPECT_EQ(T(out[i]), expected) << "function " << i;
        }
        EXPECT_EQ(T(total), std::string(c.total));
    }
}

TEST(FordelningsNyckel, ZeroOrEmptyAmountComputesNothing)
{
    const CFordelningsNyckel key = Key("50", "50", nullptr, nullptr);
    // The cast gives both list elements the type const char*; a bare nullptr has its own type and
    // the loop's list could not be deduced.
    for (const char* amount : {"0", static_cast<const char*>(nullptr)})
    {
        CNum2E out[4];
        // This preset value shows that the outputs are left as they were, whereas a real split
        // replaces all four. A caller that reuses its variables must therefore look at the
        // returned total, which is empty here.
        out[0] = Num("1.00");
        EXPECT_TRUE(key.Distribute(Num(amount), out[0], out[1], out[2], out[3]).IsEmpty());
        EXPECT_EQ(T(out[0]), "1.00");
        EXPECT_TRUE(out[1].IsEmpty());
    }
}

TEST(FordRad, AddKontoSumsBalancesAndShares)
{
    CFordRad row("Hyra", "5000-5199", 3);
    EXPECT_TRUE(row.HasKonto(5010));
    EXPECT_FALSE(row.HasKonto(5200));
    row.Procent(0) = Num("50");
    row.Procent(1) = Num("50");
    // The account pointer may be null: the amount is still summed and the entry still counted,
    // which is why two calls give a list of size 2 below.
    row.AddKonto(nullptr, Num("10.01"));
    // Half of -0.01 is -0.005, rounded away from zero to -0.01 for both functions. The total is
    // -0.01, so the remainder of +0.01 brings the first share back to 0.00.
    row.AddKonto(nullptr, Num("-0.01"));
    EXPECT_EQ(T(row.GetSaldo()), "10.00");
    EXPECT_EQ(T(row.GetBelopp(0)), "5.00"); // 5.00 + (-0.01 -> 0.00 + 0.00 -> -0.01 remainder)
    EXPECT_EQ(T(row.GetBelopp(1)), "5.00");
    EXPECT_EQ(T(row.GetBelopp(2)), "0.00"); // a value after the first account
    EXPECT_EQ(row.GetKonton().size(), 2u);

    // A key without percentages adds only to the balance.
    CFordRad plain("Övrigt", "6000", 4);
    plain.AddKonto(nullptr, Num("12.00"));
    EXPECT_EQ(T(plain.GetSaldo()), "12.00");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(T(plain.GetBelopp(i)), "0.00");
    // Clearing returns the balance to empty, not to 0.00, and drops the collected accounts.
    plain.Clear();
    EXPECT_TRUE(plain.GetSaldo().IsEmpty());
    EXPECT_TRUE(plain.GetKonton().empty());
}

TEST(FordRad, CellTextsAndPercentageInput)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CFordRad row("Hyra", "5000..5199", 3);
    // Column 0 joins heading and interval, and a percentage column with no value shows a lone "%".
    EXPECT_EQ(row.GetCellText(0), "Hyra (5000..5199)");
    EXPECT_EQ(row.GetCellText(3), "%");
    EXPECT_EQ(row.GetCellText(1), "");

    struct Input
    {
        const char* typed;
        const char* cell; // Swedish locale: ',' decimals
        const char* warning;
    } inputs[] = {
        {"12,5%", "12,5%", nullptr},
        {"25", "25%", nullptr},
        {"100", "100%", nullptr},
        {"0", "0%", nullptr},
        {"-1", "%", "Procenten får inte vara negativa."},
        {"100,01", "%", "Procenten får inte överstiga 100."},
        {"tolv", "%", "Procenten ska vara ett tal."},
    };
    for (const Input& in : inputs)
    {
        SCOPED_TRACE(in.typed);
        presenter.texts.clear();
        // True is returned for refused input too, so the result does not tell whether the
        // percentage was accepted. A refused value empties the percentage instead of restoring the
        // former one: after "0" the cell shows "0%", and after "-1" just "%".
        EXPECT_TRUE(row.SetCellText(5, in.typed));
        EXPECT_EQ(row.GetCellText(5), in.cell);
        if (in.warning)
            EXPECT_TRUE(presenter.Saw(in.warning));
        else
            EXPECT_TRUE(presenter.texts.empty());
    }
    // Column 4 takes no typed text, and false reports that.
    EXPECT_FALSE(row.SetCellText(4, "7"));
    // Typing in column 0 replaces the heading alone; the interval shown in brackets stays.
    EXPECT_TRUE(row.SetCellText(0, "Lokal"));
    EXPECT_EQ(row.GetCellText(0), "Lokal (5000..5199)");
    // An invalid percentage is shown as "#", apart from the empty one, and column 7 is where
    // Procent(2) appears.
    row.Procent(2).SetInvalid();
    EXPECT_EQ(row.GetCellText(7), "#%");
}

TEST(FordelningsNyckelLista, DefaultKeysAndLookup)
{
    const CFordelningsNyckelLista list;
    ASSERT_EQ(list.GetKeys().size(), 10u);
    EXPECT_EQ(list.GetKeys()[0].GetHeading(), "Råvaror och förnödenheter");
    EXPECT_EQ(list.GetKeys()[9].GetIntervall(), "7700..7899");
    EXPECT_EQ(list.GetKeys()[9].GetId(), 10);
    // The numbers sit on the edges: 7699 and 7700 are neighbours in different keys, 5750 falls in
    // the gap between 5699 and 5900, and 999 and 10000 lie below and above all default ranges.
    struct
    {
        int konto;
        int id; // 0: no key
    } lookups[] = {{4000, 1}, {4999, 1}, {7699, 2}, {7700, 10}, {5750, 0}, {999, 0}, {10000, 0}, {6500, 8}};
    for (const auto& l : lookups)
    {
        const CFordelningsNyckel* key = list.FindKeyForKonto(l.konto);
        EXPECT_EQ(key ? key->GetId() : 0, l.id) << l.konto;
    }
}

namespace
{
// The default key file as laid down for the format, in Windows-1252.
std::string DefaultKeyFileBytes()
{
    // Headings containing spaces are quoted in the file and single words are not. The letters d
    // and e after \xF6 are written as \x64\x65, since a hex escape would otherwise swallow them as
    // further digits.
    const char* headings[10] = {"\"R\xE5varor och f\xF6rn\xF6\x64\x65nheter\"", "Personalkostnader",
                                "Hyreskostnader", "\"Hyra, Leasing\"", "\"Reparation och f\xF6rbrukning\"",
                                "\"Bil och transportkostnader\"", "\"Reklam och PR\"", "\"\xD6vriga kostnader\"",
                                "\"\xD6vriga r\xF6relsekostnader\"", "Avskrivningar"};
    const char* intervals[10] = {"4000..4999", "7000..7699", "5000..5199", "5200..5299", "5300..5599",
                                 "5600..5699", "5900..5999", "6000..6999", "7900..7999", "7700..7899"};
    std::string bytes = "#VERSION 1\r\n";
    for (int i = 0; i < 10; ++i)
    {
        bytes += std::string("#Rubrik ") + headings[i] + "\r\n";
        bytes += std::string("#Intervall ") + intervals[i] + "\r\n";
        // An empty percentage still writes its tag and the space after it. A blank line follows
        // the end of each key.
        bytes += "#VarorProc \r\n#F\xF6rs\xE4ljProc \r\n#AdminProc \r\n#\xD6vrigtProc \r\n#SLUT\r\n\r\n";
    }
    return bytes + "#FILSLUT\r\n";
}

// Uses '.' for decimals and ',' for grouping, so a comma written or read by the locale's rules
// would show up as a wrong percentage.
CLocaleSettings DotLocale()
{
    CLocaleSettings settings;
    settings.decimalSign = ".";
    settings.groupingSign = ",";
    return settings;
}
} // namespace

class KeyFileTest : public CTempFolderTest
{
};

TEST_F(KeyFileTest, DefaultListWritesTheGoldenBytes)
{
    const CFordelningsNyckelLista list;
    EXPECT_EQ(list.MakeKeyFileBytes(), DefaultKeyFileBytes());
    const std::string path = Path("nycklar.mal");
    ASSERT_TRUE(list.SaveKeyFile(path));
    EXPECT_EQ(ReadFile(path), DefaultKeyFileBytes());

    CFordelningsNyckelLista read;
    // A new list already holds the ten default keys. Clearing it proves that the keys found
    // afterwards came from the file.
    read.GetKeys().clear();
    ASSERT_TRUE(read.LoadKeyFile(path));
    ASSERT_EQ(read.GetKeys().size(), 10u);
    for (int i = 0; i < 10; ++i)
    {
        // The file holds no ids, so they are given from 1 in file order.
        EXPECT_EQ(read.GetKeys()[i].GetId(), i + 1);
        EXPECT_EQ(read.GetKeys()[i].GetHeading(), list.GetKeys()[i].GetHeading());
        EXPECT_TRUE(read.GetKeys()[i].Procent(0).IsEmpty());
    }
    EXPECT_EQ(read.FindKeyForKonto(6000)->GetId(), 8);
}

// Percentages are written with '.' whatever the locale and read back the same.
TEST_F(KeyFileTest, PercentagesRoundTripInEveryLocale)
{
    for (const CLocaleSettings& settings : {CLocaleSettings(), DotLocale()})
    {
        // The locale covers both the writing and the reading below, and each of the two settings
        // gets a complete round trip.
        CScopedLocaleSettings scope(settings);
        CFordelningsNyckelLista list;
        list.GetKeys().clear();
        // The quotes and the comma test the escaping and the interval list. Id 7 is not written,
        // so the key comes back as 1.
        CFordelningsNyckel key("Lokal \"A\"", "5000..5199, 5300", 7);
        key.Procent(0) = Num("12.5");
        key.Procent(1) = Num("33.33");
        key.Procent(2) = Num("100");
        key.Procent(3).SetInvalid();
        list.Add(key);
        const std::string bytes = list.MakeKeyFileBytes();
        // Trailing decimals are not padded: 12.5 and 100 are written as they stand. An invalid
        // percentage becomes "#" and is read back as invalid, not as empty.
        EXPECT_NE(bytes.find("#VarorProc 12.5\r\n#F\xF6rs\xE4ljProc 33.33\r\n#AdminProc 100\r\n#\xD6vrigtProc #\r\n"),
                  std::string::npos)
            << bytes;
        const std::string path = WriteFile("k.mal", bytes);
        CFordelningsNyckelLista read;
        ASSERT_TRUE(read.LoadKeyFile(path));
        ASSERT_EQ(read.GetKeys().size(), 1u);
        const CFordelningsNyckel& back = read.GetKeys()[0];
        EXPECT_EQ(back.GetHeading(), "Lokal \"A\"");
        EXPECT_EQ(back.GetIntervall(), "5000..5199, 5300");
        EXPECT_EQ(back.GetId(), 1);
        EXPECT_EQ(T(back.Procent(0)), "12.50");
        EXPECT_EQ(T(back.Procent(1)), "33.33");
        EXPECT_EQ(T(back.Procent(2)), "100.00");
        EXPECT_TRUE(back.Procent(3).IsInvalid());
        EXPECT_TRUE(back.HasKonto(5300));
    }
}

// Files written with a comma decimal sign, dashes in ranges, no FILSLUT line
// and unknown lines are read to their end.
TEST_F(KeyFileTest, ReadsCommaDecimalsDashesAndUnknownLines)
{
    // Tags match in any letter case, and both 12,5 and 87.5 are accepted in one file. The #FILSLUT
    // in the middle does not stop the reading: the key after it is still added, though it has
    // neither interval nor percentages.
    const std::string path = WriteFile("gammal.mal", "#VERSION 1\r\n#Rubrik Lokal\r\n#Intervall 4000-4999, 6000\r\n"
                                                     "#VARORPROC 12,5\r\n#f\xF6rs\xE4ljproc 87.5\r\n#OKAND x\r\n"
                                                     "#SLUT\r\n#FILSLUT\r\n#Rubrik Sist\r\n#SLUT\r\n");
    CFordelningsNyckelLista list;
    ASSERT_TRUE(list.LoadKeyFile(path));
    ASSERT_EQ(list.GetKeys().size(), 2u);
    EXPECT_EQ(list.GetKeys()[0].GetIntervall(), "4000..4999, 6000");
    EXPECT_EQ(T(list.GetKeys()[0].Procent(0)), "12.50");
    EXPECT_EQ(T(list.GetKeys()[0].Procent(1)), "87.50");
    EXPECT_TRUE(list.GetKeys()[0].HasKonto(6000));
    EXPECT_EQ(list.GetKeys()[1].GetHeading(), "Sist");
    EXPECT_EQ(list.GetKeys()[1].GetId(), 2);
}

TEST_F(KeyFileTest, BadContentIsReportedWithFileAndLineAndChangesNothing)
{
    struct Case
    {
        const char* content;
        const char* message;
    } cases[] = {
        {"#VERSION 1\r\n#Rubrik A\r\n#VarorProc 150\r\n#SLUT\r\n", "rad 3: procentsatsen '150'"},
        {"#Rubrik A\r\n\r\n#AdminProc -1\r\n#SLUT\r\n", "rad 3: procentsatsen '-1'"},
        {"#Rubrik A\r\n#SLUT\r\n#SLUT\r\n", "rad 3: raden SLUT"},
        {"#VERSION 1\r\n#SLUT\r\n", "rad 2: raden SLUT"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.content);
        const std::string path = WriteFile("trasig.mal", c.content);
        CFordelningsNyckelLista list;
        std::string error;
        EXPECT_FALSE(list.LoadKeyFile(path, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A failed load keeps the former list whole, even where a key was complete before the bad
        // line, as in the third case.
        EXPECT_EQ(list.GetKeys().size(), 10u);
        EXPECT_EQ(list.GetKeys()[0].GetHeading(), "Råvaror och förnödenheter");
    }
    CFordelningsNyckelLista list;
    // The error text is optional. A file that does not exist fails here, unlike in the side file's
    // Load further down.
    EXPECT_FALSE(list.LoadKeyFile(Path("saknas.mal")));
    EXPECT_EQ(list.GetKeys().size(), 10u);
}

TEST_F(KeyFileTest, SideFileWritesTheKeysAndFailsTheOpenOnADamagedFile)
{
    CRecordingPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CFordelningsNyckelLista list;
    // The side file works on this same list: Write takes its keys from it and Load changes it.
    CKeySideFile side(list);
    EXPECT_EQ(side.GetFileName(), "fn.bin");

    list.GetKeys()[0].Procent(0) = Num("40");
    const std::string path = Path("fn.bin");
    {
        CPCacheFile file;
        ASSERT_TRUE(file.OpenForSave(path));
        ASSERT_TRUE(side.Write(file));
        // The file is closed before its content is read back, so that everything written has
        // reached it.
        ASSERT_TRUE(file.Close());
    }
    EXPECT_NE(ReadFile(path).find("#VarorProc 40\r\n"), std::string::npos);

    // Older record files have no key file: the defaults stay.
    EXPECT_TRUE(side.Load(path, 141));
    // The 40 set earlier is gone, so loading version 141 puts the defaults back instead of merely
    // skipping the file. Version 142 reads the same file.
    EXPECT_TRUE(list.GetKeys()[0].Procent(0).IsEmpty());
    EXPECT_TRUE(side.Load(path, 142));
    EXPECT_EQ(T(list.GetKeys()[0].Procent(0)), "40.00");
    // A key file that is absent in a newer version is no failure either and gives the ten default
    // keys.
    EXPECT_TRUE(side.Load(Path("saknas/fn.bin"), 280));
    EXPECT_EQ(list.GetKeys().size(), 10u);

    // 101 is above the limit of 100, so the open must fail, and the user is told the path and the
    // line.
    WriteFile("fn.bin", "#Rubrik A\r\n#VarorProc 101\r\n#SLUT\r\n");
    EXPECT_FALSE(side.Load(path, 280));
    EXPECT_TRUE(presenter.Saw(path));
    EXPECT_TRUE(presenter.Saw("rad 2"));
}
