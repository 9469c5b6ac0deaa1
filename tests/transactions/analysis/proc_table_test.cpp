/*
 * Tests the rates table and what surrounds it: loading from the constant store, typing in cells,
 * writing the file, downloading a new one, and the rule for who may change the rates. Helpers make
 * a small rates file and convert its keywords to the encoding used on disk. In the download tests
 * a function stands in for the network, so the checks on the address, the content and the target
 * files run without a connection.
 */
#include "transactions/analysis/proc_table.h"

#include <gtest/gtest.h>

#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "tests/util/file/temp_folder_fixture.h"

namespace
{
class ProcTableTest : public CTempFolderTest
{
protected:
    // A rates file: key 0 with 0.3142 for 2025 and 0.3 for 2019, key 1 with
    // an amount for 2024 (Windows-1252 on disk).
    static std::string RatesText(int year = 2025, const char* value = "0.314200")
    {
        // Keywords come from the key table, so the sample follows it if a keyword is renamed.
        const std::string key0 = CConstantKeyTable::Get().GetKeyword(0);
        const std::string key1 = CConstantKeyTable::Get().GetKeyword(1);
        std::string text = "#Text \"L\xf6neskatt\"\r\n#" + key0 + " " + std::to_string(year) + " " + value + "\r\n#" + key0 +
                           " 2019 0.300000\r\n\r\n#Text \"Bas\"\r\n#" + key1 + " 2024 58800.000000\r\n\r\n";
        return text;
    }

    // The keyword as the file holds it (Windows-1252).
    static std::string OnDisk(const std::string& utf8)
    {
        std::string out;
        for (size_t i = 0; i < utf8.size(); ++i)
        {
            // In UTF-8 the letters U+00C0 to U+00FF are 0xC3 and a second byte, and adding 0x40 to
            // that byte gives the Windows-1252 code: ö is C3 B6, and B6 + 40 = F6. The inner ++i
            // consumes the second byte. Bytes that are already single, such as the \xf6 in
            // RatesText, pass unchanged.
            if (static_cast<unsigned char>(utf8[i]) == 0xC3 && i + 1 < utf8.size())
                out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
            else
                out += utf8[i];
        }
        return out;
    }

    void Load(CConstantHandler& store, const std::string& text)
    {
        store.SetProgramYear(0);
        ASSERT_TRUE(store.ReadRatesFile(WriteFile("procent.mal", OnDisk(text))));
    }
};

TEST_F(ProcTableTest, YearsBecomeColumnsNewestFirst)
{
    CConstantHandler store;
    Load(store, RatesText());
    CProcTable table;
    table.LoadTable(store);
    // The title column and seven years. The years run unbroken from 2025 to 2019, although the
    // file has rates only for 2025, 2024 and 2019.
    EXPECT_EQ(table.GetColumnCount(), 8);
    EXPECT_EQ(table.GetColumnTitle(0), "Värde (%)");
    EXPECT_EQ(table.GetColumnTitle(1), "2025");
    EXPECT_EQ(table.GetColumnTitle(7), "2019");
    EXPECT_EQ(table.GetCellText(0, 0, ','), "1.  Löneskatt");
    // Rates are shown as percentages without trailing zeros: 0.314200 becomes 31,42 and 0.300000
    // becomes 30.
    EXPECT_EQ(table.GetCellText(0, 1, ','), "31,42");
    EXPECT_EQ(table.GetCellText(0, 7, ','), "30");
    // Column 2 is 2024, for which this key has no rate. A missing value and a row outside the
    // table both give an empty text.
    EXPECT_EQ(table.GetCellText(0, 2, ','), "");
    EXPECT_EQ(table.GetCellText(99, 1, ','), "");
    EXPECT_GE(table.GetRowCount(), CConstantKeyTable::kClassicKeyCount);
}

TEST_F(ProcTableTest, TypedPercentagesAreStoredAsFractionsAndBadCellsRefused)
{
    CConstantHandler store;
    Load(store, RatesText());
    CProcTable table;
    table.LoadTable(store);
    EXPECT_FALSE(table.StoreCellText(0, 1, "tjugo", ','));
    // The whole text must be a number; a valid beginning is not enough.
    EXPECT_FALSE(table.StoreCellText(0, 1, "20,6x", ','));
    EXPECT_EQ(table.GetCellText(0, 1, ','), "31,42") << "a refused cell keeps its value";
    EXPECT_FALSE(table.IsModified());
    // Column 0 holds the titles and cannot be typed in.
    EXPECT_FALSE(table.StoreCellText(0, 0, "1", ','));
    ASSERT_TRUE(table.StoreCellText(0, 1, "20,6", ','));
    EXPECT_TRUE(table.IsModified());
    // Values are kept as whole millionths of the fraction: 20,6 % is 0.206, stored as 206000.
    // Column 1 of the grid is index 0 among the values.
    EXPECT_EQ(table.GetEntry(0).values[0].value(), 206000);
    ASSERT_TRUE(table.StoreCellText(1, 2, "", ','));
    // Emptying a cell removes the value, which is not the same as a rate of zero.
    EXPECT_FALSE(table.GetEntry(1).values[1].has_value());

    const std::string path = Path("written.mal");
    ASSERT_TRUE(table.Write(store, path));
    // A successful write clears the modified mark.
    EXPECT_FALSE(table.IsModified());
    const std::string written = ReadFile(path);
    EXPECT_NE(written.find(" 2025 0.206000\r\n"), std::string::npos) << written.substr(0, 300);
    // Every key of the key table is written, those the grid does not show too.
    for (const CConstantKey& key : CConstantKeyTable::Get().GetKeys())
        EXPECT_NE(written.find("#" + OnDisk(key.keyword) + " "), std::string::npos) << key.keyword;
}

TEST_F(ProcTableTest, DownloadsAreCheckedBeforeTheyAreKept)
{
    const std::string bin = Path("bin");
    std::filesystem::create_directories(bin);
    std::string served;
    bool reachable = true;
    // Captures by reference, so the test can change the reply between downloads. The address is
    // checked on each call, which also shows that the empty address and the http one are refused
    // before anything is fetched.
    const FetchFunc fetch = [&](const std::string& url, std::string& body, std::string& error) {
        EXPECT_EQ(url, "https://example.invalid/procent.mal");
        if (!reachable)
        {
            error = "timeout";
            return false;
        }
        body = served;
        return true;
    };
    std::string error;
    EXPECT_FALSE(DownloadRatesFile(fetch, "", bin, error));
    EXPECT_NE(error.find("Ingen adress"), std::string::npos);
    EXPECT_FALSE(DownloadRatesFile(fetch, "http://example.invalid/procent.mal", bin, error));
    EXPECT_NE(error.find("https://"), std::string::npos);

    // Each body arrives without a network error, so the refusal has to come from checking the
    // content. The second one has a decimal comma, while the file format uses a point.
    const std::pair<const char*, std::string> bad[] = {
        {"not a rates file", "<html>404</html>"},
        {"an unreadable value", OnDisk(RatesText(2025, "0,31"))},
        {"a year out of range", OnDisk(RatesText(1850))},
        {"a negative rate", OnDisk(RatesText(2025, "-0.500000"))},
    };
    for (const auto& [what, body] : bad)
    {
        served = body;
        EXPECT_FALSE(DownloadRatesFile(fetch, "https://example.invalid/procent.mal", bin, error)) << what;
        EXPECT_FALSE(error.empty()) << what;
        // No rates file may appear after a refusal, or the program could later read rates that
        // failed the check.
        EXPECT_FALSE(Exists(bin + "/procent.mal")) << what;
    }
    // Looks at the error of the last case, the negative rate, so that case has to stay last in the
    // list.
    EXPECT_NE(error.find("orimligt"), std::string::npos) << error;
    reachable = false;
    EXPECT_FALSE(DownloadRatesFile(fetch, "https://example.invalid/procent.mal", bin, error));
    EXPECT_NE(error.find("timeout"), std::string::npos);
    reachable = true;
    served = OnDisk(RatesText());
    ASSERT_TRUE(DownloadRatesFile(fetch, "https://example.invalid/procent.mal", bin, error)) << error;
    // The body is kept byte for byte, in the encoding it was served in.
    EXPECT_EQ(ReadFile(bin + "/procent.mal"), served);
    EXPECT_EQ(std::filesystem::directory_iterator(bin)->path().filename(), "procent.mal");
}

// The rates download's own files beside the rates file are never written
// through a link found in their place: the download is refused with the
// message naming the link, what it points to is not made or changed, and
// the rates file stays.
TEST_F(ProcTableTest, TheDownloadWritesThroughNoLink)
{
    const std::string bin = Path("bin");
    std::filesystem::create_directories(bin);
    const std::string served = OnDisk(RatesText());
    const FetchFunc fetch = [&](const std::string&, std::string& body, std::string&) {
        body = served;
        return true;
    };
    // An older rates file, there to show that a refused download does not replace it.
    WriteFile("bin/procent.mal", "gamla satser");
    for (const char* name : {"procent.mal.check", "procent.mal.new"})
    {
        // The two kinds fail differently: writing through a dangling link would create the missing
        // target, while writing through the other would overwrite an existing file.
        for (const bool dangling : {true, false})
        {
            SCOPED_TRACE(std::string(name) + (dangling ? ", dangling" : ", to a file"));
            const std::string link = bin + "/" + name;
            const std::string target = Path(dangling ? "saknas" : "annan");
            // Removes the link itself and not what it points to; it does no harm when there is
            // none.
            std::filesystem::remove(link);
            if (!dangling)
                WriteFile("annan", "annan fil");
            std::filesystem::create_symlink(target, link);
            std::string error;
            EXPECT_FALSE(DownloadRatesFile(fetch, "https://example.invalid/procent.mal", bin, error));
            EXPECT_NE(error.find("'" + link + "' är en länk"), std::string::npos) << error;
            if (dangling)
            {
                EXPECT_FALSE(Exists(target));
            }
            else
            {
                EXPECT_EQ(ReadFile(target), "annan fil");
            }
            EXPECT_EQ(ReadFile(bin + "/procent.mal"), "gamla satser");
            // Otherwise the link left under the first name could cause the refusal meant to be
            // tested for the second.
            std::filesystem::remove(link);
        }
    }
}
}

// Write permission and the closing's lock decide whether the rates may be
// typed: stand-alone always permits, a client-manager start only with
// "LasSkriv" = "W" (1), and a locked open closing never.
TEST(RatesPermission, WritePermissionAndTheLock)
{
    const struct
    {
        bool standAlone;
        int readWrite;
        bool open;
        bool locked;
        bool may;
    } cases[] = {
        {true, 0, false, false, true},  {true, 0, true, false, true},   {true, 1, true, true, false},
        {false, 1, false, false, true}, {false, 1, true, false, true},  {false, 0, false, false, false},
        {false, 0, true, false, false}, {false, 1, true, true, false},  {false, 1, false, true, true},
    };
    // In the last case the locked flag is set with no closing open, and typing is still allowed:
    // the lock counts only for an open closing. The first two cases show that readWrite is ignored
    // when the program runs alone.
    for (const auto& c : cases)
        EXPECT_EQ(MayChangeRates(c.standAlone, c.readWrite, c.open, c.locked), c.may)
            << c.standAlone << c.readWrite << c.open << c.locked;
}
