/*
 * Checks that the settings of the statement by function can be read from closings of different
 * file versions. A test writes a section by hand in the layout of one version; the fixture loads
 * it into the table and runs the after-read step, and the settings object then shows the result,
 * since it works on that same table. Rows the file does not hold must end up with their default
 * texts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "report/values/funk_settings.h"
#include "tests/report/values/values_test_support.h"
#include "util/file/cache_file.h"

namespace
{
// Writes a section with the file's typed writes, then reads it back as a
// closing of `version` and runs the after-read steps.
class FunkSettingsFile : public ::testing::Test
{
protected:
    void TearDown() override { std::filesystem::remove(m_path); }

    // Returns what Load answered. AfterRead runs even when Load refuses the section, so a caller
    // expecting success has to check the result before looking at the settings.
    bool ReadAs(int version, const std::function<void(CPCacheFile&)>& write, bool k3 = false)
    {
        {
            // The inner block ends the writer's life before the same path is opened for reading.
            CPWriteFile out;
            EXPECT_TRUE(out.Open(m_path, CPCacheFile::modeCreate | CPCacheFile::modeWrite));
            write(out);
            EXPECT_TRUE(out.Close());
        }
        CPReadFile in;
        EXPECT_TRUE(in.Open(m_path, CPCacheFile::modeRead));
        const bool ok = m_table.Load(in, version);
        m_settings.AfterRead(version, k3);
        return ok;
    }

    // One file per test process: tests run side by side.
    std::string m_path =
        (std::filesystem::temp_directory_path() / ("tamrell_funk_settings_" + std::to_string(getpid()) + ".bin")).string();
    CFunctionStatementTable m_table;
    CRRFunkSettings m_settings{&m_table};
};

TEST_F(FunkSettingsFile, FirstLayoutHoldsFiveRowsAndTwentyTexts)
{
    // Ten amounts form five pairs of this year and last year, followed by the texts T0 to T19. The
    // first pair, 1.50 and 2.50, goes to row 1 and the last, 9.50 and 10.50, to row 6.
    ASSERT_TRUE(ReadAs(50, [](CPCacheFile& f) {
        for (const char* amount : {"1.50", "2.50", "3.50", "4.50", "5.50", "6.50", "7.50", "8.50", "9.50", "10.50"})
            f.WriteString(amount);
        for (int i = 0; i < 20; ++i)
            f.WriteString("T" + std::to_string(i));
    }));
    // The pairs go to the rows 1, 3, 4, 5 and 6.
    EXPECT_EQ(Plain(m_settings.CurrentAllocation(1)), "1.50");
    EXPECT_EQ(Plain(m_settings.PreviousAllocation(1)), "2.50");
    EXPECT_EQ(Plain(m_settings.CurrentAllocation(3)), "3.50");
    EXPECT_EQ(Plain(m_settings.PreviousAllocation(6)), "10.50");
    EXPECT_EQ(Plain(m_settings.CurrentAllocation(0)), "0.00");
    // Texts 0-10 to rows 0-10, 12-16 to rows 14-18, 19 to row 21; 11, 17, 18 dropped.
    EXPECT_EQ(m_settings.Text(10), "T10");
    EXPECT_EQ(m_settings.Text(11), FunkDefaultText(11));
    EXPECT_EQ(m_settings.Text(14), "T12");
    EXPECT_EQ(m_settings.Text(18), "T16");
    EXPECT_EQ(m_settings.Text(19), FunkDefaultText(19));
    EXPECT_EQ(m_settings.Text(21), "T19");
}

TEST_F(FunkSettingsFile, VersionBands)
{
    // Builds a writer for one layout: first the amounts of all rows, with a flag after each pair
    // if asked for, then all texts. The inner lambda captures by copy because it is called after
    // this one has returned.
    const auto rows = [](int count, bool skip19, bool flags) {
        return [=](CPCacheFile& f) {
            for (int i = 0; i < count; ++i)
            {
                // Row 19 is left out of both runs; a reader that skips it in only one of them
                // would shift all later fields.
                if (skip19 && i == 19)
                    continue;
                f.WriteString(std::to_string(i) + ".25");
                f.WriteString("");
                // Row 2 gets 1 and the others 7, to tell "equal to 1" from "not zero".
                if (flags)
                    f.WriteInt(i == 2 ? 1 : 7);
            }
            for (int i = 0; i < count; ++i)
            {
                if (skip19 && i == 19)
                    continue;
                f.WriteString(i == 0 ? "nettoomsättning" : "R" + std::to_string(i));
            }
        };
    };
    ASSERT_TRUE(ReadAs(120, rows(23, true, false)));
    EXPECT_EQ(m_settings.Text(19), FunkDefaultText(19)); // not in the file
    // The row after the gap keeps its own number, so the missing row 19 does not move the rest up.
    EXPECT_EQ(m_settings.Text(20), "R20");
    // The upgrade finds the standard text in spite of its small first letter and adds the English
    // one after "^^".
    EXPECT_EQ(m_settings.Text(0), "Nettoomsättning^^Net sales"); // upgraded up to 132
    EXPECT_EQ(Plain(m_settings.CurrentAllocation(22)), "22.25");

    // Reads into the table that the first round filled, so values left over from it would show
    // here.
    ASSERT_TRUE(ReadAs(150, rows(23, false, false)));
    EXPECT_EQ(m_settings.Text(19), "R19");
    EXPECT_EQ(m_settings.Text(0), "nettoomsättning"); // no upgrade from 133 on
    // The file holds rows 0 to 22; row 23 comes from the defaults.
    EXPECT_EQ(m_settings.Text(23), FunkDefaultText(23));
    EXPECT_FALSE(m_settings.ShowZero(2));

    ASSERT_TRUE(ReadAs(180, rows(23, false, true)));
    EXPECT_TRUE(m_settings.ShowZero(2));
    EXPECT_FALSE(m_settings.ShowZero(3)); // only 1 turns it on

    // From 191 the count is stored; more rows than the table has is refused.
    EXPECT_FALSE(ReadAs(200, [](CPCacheFile& f) { f.WriteInt(25); }));
}

TEST_F(FunkSettingsFile, CurrentVersionRoundTrip)
{
    CFunctionStatementTable saved;
    CRRFunkSettings settings(&saved);
    settings.Reset();
    for (int i = 0; i < CRRFunkSettings::kRows; ++i)
    {
        settings.CurrentAllocation(i) = CNum2(i * 1.25);
        settings.ShowZero(i) = i % 3 == 0;
        settings.Text(i) = "Rad " + std::to_string(i) + "^^Row";
    }
    // An invalid amount has to pass through the file along with the ordinary numbers.
    settings.PreviousAllocation(7).SetInvalid();
    // Save takes no version, so its layout must be the one Load expects for 280; changing one of
    // them alone breaks this test.
    ASSERT_TRUE(ReadAs(280, [&](CPCacheFile& f) { saved.Save(f); }));
    EXPECT_TRUE(m_table == saved);
}

TEST(FunkSettings, InterestIncomeTextOfK3)
{
    CFunctionStatementTable table;
    CRRFunkSettings settings(&table);
    settings.Reset();
    settings.FixInterestIncomeText(false);
    EXPECT_EQ(settings.Text(14), "Övriga ränteintäkter och liknande resultatposter^^Other interest income and similar profit items");
    // Applied to the text the first call left: with true the row loses "Övriga" and "Other", so
    // the step can be repeated on one table.
    settings.FixInterestIncomeText(true);
    EXPECT_EQ(settings.Text(14), "Ränteintäkter och liknande resultatposter^^Interest income and similar profit items");
    EXPECT_TRUE(settings.CurrentAllocation(0).IsEmpty());
}
} // namespace
