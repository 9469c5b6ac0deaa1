/*
 * Checks how an ArTemplateVersion keeps a regime number and a version number in step when either
 * is set, and which tag the pair gives. The record works on a bool handed to it by pointer, and
 * its regime can also live in an int outside it, so the tests look at those variables as well as
 * at the getters.
 */
#include <gtest/gtest.h>

#include "report/model/report_closing.h"

namespace
{
TEST(TemplateVersionTest, RegimeAndVersionRules)
{
    bool digital = true;
    ArTemplateVersion record(&digital);
    EXPECT_EQ(record.SetRegime(2).version, 21);
    const auto pair = record.SetVersion(20);
    EXPECT_EQ(pair.regime, 2);
    EXPECT_EQ(pair.version, 20);

    record.SetRegime(3);
    EXPECT_EQ(record.GetVersion(), 33);
    record.SetVersion(31);
    // Setting the regime it already has keeps the chosen version: 31 stays, whereas the step from
    // regime 2 to 3 above picked 33.
    record.SetRegime(3);
    EXPECT_EQ(record.GetVersion(), 31);

    // 99 belongs to no regime, so the regime becomes -1, but the version is still kept as given.
    const auto odd = record.SetVersion(99);
    EXPECT_EQ(odd.regime, -1);
    EXPECT_EQ(odd.version, 99);
}

TEST(TemplateVersionTest, RegimeZeroClearsTheDigitalFlag)
{
    bool digital = false;
    ArTemplateVersion record(&digital);
    record.SetRegime(0);
    // Raised again after SetRegime(0), so it can only end up false if reading the version clears
    // it once more.
    digital = true;
    EXPECT_EQ(record.GetVersion(), -1);
    EXPECT_FALSE(digital);
}

TEST(TemplateVersionTest, VersionTags)
{
    struct
    {
        int version;
        bool digital;
        const char* tag;
    } cases[] = {{20, true, "K2_2017_09_30"}, {21, true, "K2_2021_10_31"}, {31, true, "K3_2018_12_17"},
                 {33, true, "K3_2021_10_31"}, {33, false, ""},             {99, true, ""}};
    for (const auto& c : cases)
    {
        bool digital = c.digital;
        ArTemplateVersion record(&digital);
        record.SetVersion(c.version);
        EXPECT_EQ(record.GetDigitalTemplateVersionTag(), c.tag) << c.version;
    }
    bool digital = true;
    ArTemplateVersion k1(&digital);
    k1.SetRegime(1);
    EXPECT_EQ(k1.GetDigitalTemplateVersionTag(), "");
    EXPECT_EQ(ArTemplateVersion::LatestVersionOf(2), 21);
    EXPECT_EQ(ArTemplateVersion::LatestVersionOf(3), 33);
    EXPECT_EQ(ArTemplateVersion::LatestVersionOf(1), -1);
}
} // namespace

namespace
{
TEST(TemplateVersionTest, RegimeMayLiveInTheClosingsField)
{
    int framework = 2;
    bool digital = true;
    ArTemplateVersion record(&digital);
    record.AttachRegime(&framework);
    EXPECT_EQ(record.GetRegime(), 2);
    record.SetVersion(31);
    EXPECT_EQ(framework, 3);
    EXPECT_EQ(record.GetVersion(), 31);
    // After detaching, the record reads a regime of its own, 0 here, and not the 3 left in
    // framework.
    record.AttachRegime(nullptr);
    EXPECT_EQ(record.GetRegime(), 0);
}
} // namespace
