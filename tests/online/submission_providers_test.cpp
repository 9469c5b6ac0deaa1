#include "online/digital_submission_service.h"

#include <gtest/gtest.h>

namespace
{
// The submission document and the version check name the template's taxonomy
// with xbrl/'s decisions.
TEST(SubmissionProviders, TaxonomyNamesOfTheTemplateVersions)
{
    const SSubmissionProviders providers = DefaultSubmissionProviders();
    struct SCase
    {
        int regime, version;
        const char* name;
    };
    const SCase cases[] = {
        {2, 20, "K2(2017-09-30)"}, {2, 21, "K2(2021-10-31)"}, {3, 31, "K3(2018-12-17)"},
        {3, 33, "K3(2021-10-31)"}, {2, 22, ""},               {3, -1, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(providers.taxonomyVersionName(c.regime, c.version), c.name) << c.version;
    // Without a digital K3 report of 2021 open the template text is the old one.
    EXPECT_EQ(providers.templateVersionText(3, 33), "1.0");
    EXPECT_FALSE(providers.ixbrlPreview);
}
} // namespace
