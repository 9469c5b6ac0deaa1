#include "closing/settings/association_sites.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Each association reads its own key; unset (or no reader) is its home
// page, a set address is kept as written (trimmed) and only a web address
// is usable.
TEST(AssociationSites, OwnKeyHomePageWhenUnsetAndOnlyWebAddressesUsable)
{
    const struct
    {
        EAssociation association;
        const char* key;
        const char* home;
    } associations[] = {
        {EAssociation::Far, "FarReportAddress", "https://www.far.se/"},
        {EAssociation::Srf, "SrfReportAddress", "https://www.srfkonsult.se/"},
    };
    for (const auto& a : associations)
    {
        SCOPED_TRACE(a.key);
        std::map<std::string, std::string> settings;
        const auto read = [&](const char* key) { return settings[key]; };

        SAssociationSite site = AssociationSiteAddress(a.association, read);
        EXPECT_EQ(site.key, a.key);
        EXPECT_EQ(site.address, a.home);
        EXPECT_TRUE(site.usable);
        EXPECT_EQ(AssociationSiteAddress(a.association, nullptr).address, a.home);

        settings[a.key] = " \thttps://example.se/mall\t ";
        site = AssociationSiteAddress(a.association, read);
        EXPECT_EQ(site.address, "https://example.se/mall");
        EXPECT_TRUE(site.usable);

        // Plain http is not used.
        settings[a.key] = "http://example.se/mall";
        EXPECT_FALSE(AssociationSiteAddress(a.association, read).usable);

        settings[a.key] = "www.example.se";
        site = AssociationSiteAddress(a.association, read);
        EXPECT_EQ(site.address, "www.example.se");
        EXPECT_FALSE(site.usable);
        EXPECT_EQ(site.key, a.key);
        EXPECT_EQ(settings.size(), 1u); // only its own key was asked for
    }
}
