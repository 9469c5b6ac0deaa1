/*
 * Finds the web address to open for a professional association and judges whether a browser may
 * have it. AssociationSiteAddress ties the rest together: key, setting, home page as fallback,
 * then the check in IsBrowsableWebAddress.
 */
#include "closing/settings/association_sites.h"

#include "util/file/shell.h"
#include "util/value/str_search.h"
#include "util/value/str_util.h"

#include <algorithm>

const char* AssociationSiteKey(EAssociation association)
{
    return association == EAssociation::Far ? kFarReportAddressKey : kSrfReportAddressKey;
}

const char* AssociationHomePage(EAssociation association)
{
    return association == EAssociation::Far ? kFarHomePage : kSrfHomePage;
}

bool IsBrowsableWebAddress(const std::string& address)
{
    // https only, as every other address the program opens or asks.
    const bool web = TextStartsWith(address, "https://", false);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // blanks.
    const bool plain = std::none_of(address.begin(), address.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    return web && plain && IsAllowedUrl(address);
}

SAssociationSite AssociationSiteAddress(EAssociation association,
                                        const std::function<std::string(const char* key)>& setting)
{
    SAssociationSite site;
    site.key = AssociationSiteKey(association);
    site.address = setting ? TrimWhite(setting(site.key.c_str())) : std::string();
    if (site.address.empty())
        site.address = AssociationHomePage(association);
    // A refused setting stays in the result and is not replaced by the home page; only this flag
    // tells.
    site.usable = IsBrowsableWebAddress(site.address);
    return site;
}
