#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/download_install.h"

// Downloading the template files as one set.
namespace templatedownload
{
struct STemplateFile
{
    const char* name;
    bool optional;   // a failure is told and the download goes on
    int failureText; // the warning of a failed download
};

// The files in download order.
const std::vector<STemplateFile>& TemplateFiles();

using Fetch = DownloadFetch;
using SDownloadResult = ::SDownloadResult;
// Whether the text fetched for the template `name` reads as that template;
// false with the reason.
using TemplateCheck = std::function<bool(const std::string& name, const std::string& text, std::string& error)>;

// Downloads every file; each is read as its template first (`check`), and
// a mandatory file that fails to come or to read ends it with nothing
// installed, an optional one is told and left out. Then the whole set
// replaces the files in `folder` at once. With an empty address nothing is
// fetched (downloads are off); without a check no reply is taken.
SDownloadResult DownloadTemplateSet(const std::string& address, const std::string& folder, const Fetch& fetch,
                                    const std::string& addressSettingName, const TemplateCheck& check);
} // namespace templatedownload
