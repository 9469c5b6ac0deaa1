#pragma once

#include <string>

#include "online/download_install.h"
#include "online/template_download.h"

// Downloading the rates file "procent.mal" from the download host.
namespace ratesdownload
{
constexpr int kCommand = 33066;
constexpr char kFileName[] = "procent.mal";

// Whether a downloaded text is a whole rates file; false with the reason.
using Validate = DownloadCheck;

// The messages are warnings, in the order they are shown.
using SRatesDownload = SDownloadResult;

// Fetches "<address>/tamrell2025/procent.mal" and, when the text passes
// `validate`, puts it in place of `targetPath` at once. A failed fetch or a
// text that is not a rates file leaves the old file as it was; the
// messages then say why and end with "Importen misslyckades.". With an
// empty address nothing is fetched (downloads are off).
SRatesDownload DownloadRates(const std::string& address, const std::string& targetPath,
                             const templatedownload::Fetch& fetch, const Validate& validate,
                             const std::string& addressSettingName);

// "Importen av procentsatser är klar"
std::string DoneText();
} // namespace ratesdownload
