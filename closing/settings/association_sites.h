#pragma once

#include <functional>
#include <string>

// The web addresses of the two professional associations' closing-report
// pages. Each is one program setting, read by every place that opens it
// (the frame's commands, the annual report's first page and its work view);
// an unset setting means the association's home page.

enum class EAssociation
{
    Far,
    Srf,
};

constexpr const char* kFarReportAddressKey = "FarReportAddress";
constexpr const char* kSrfReportAddressKey = "SrfReportAddress";
constexpr const char* kFarHomePage = "https://www.far.se/";
constexpr const char* kSrfHomePage = "https://www.srfkonsult.se/";

// The setting key and the default address of an association.
const char* AssociationSiteKey(EAssociation association);
const char* AssociationHomePage(EAssociation association);

// An http or https address with a host part and no blank or control
// character: what may be handed to the browser.
bool IsBrowsableWebAddress(const std::string& address);

struct SAssociationSite
{
    std::string key;     // the setting it was read from
    std::string address; // the trimmed setting, or the home page when unset
    bool usable = false; // false: the setting is no web address, never open it
};

// Reads the association's address through `setting` (an empty text when
// the key is unset; no reader counts as unset).
SAssociationSite AssociationSiteAddress(EAssociation association,
                                        const std::function<std::string(const char* key)>& setting);
