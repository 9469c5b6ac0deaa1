#pragma once

#include "report/print/print_run.h"

#include <ctime>
#include <string>
#include <vector>

// Digital signing of the printed report: the chosen reports are merged
// into one PDF (printed as the copy that is signed electronically: no
// signing dates, the date notes of electronic signatures), the PDF's folder
// is opened, and the signing service's login page is opened in the browser,
// where the user uploads the file.

// Where the signing service is. Both come from the program's settings
// ("ESignAddress", "ESignAffiliate"); nothing of the service is built in.
struct CESigningSettings
{
    std::string serviceAddress;
    std::string affiliateCode;

    void Load(const char* iniFile, const char* section);
};

// The service's login page: the address with "/sv/login" and the affiliate
// code in the query key "affiliate" (percent-encoded); empty when no https
// or http address is set.
std::string ESigningLoginPage(const CESigningSettings& settings);

// "<title> <fiscal year> <company> (<date time>).pdf": the fiscal year as
// "2025", or "2024-2025" over two calendar years; the date and time as
// "2026-03-15 14.05". Characters a file name cannot hold become "-".
std::string MakeDatedPdfName(const std::string& title, const std::string& yearStart, const std::string& yearEnd,
                             const std::string& companyName, const std::tm& now);

// Process-wide: on while the copy that is sent for signing prints.
bool& ESigningPrintFlag();

class CESigningPrintScope
{
public:
    CESigningPrintScope() : m_saved(ESigningPrintFlag()) { ESigningPrintFlag() = true; }
    ~CESigningPrintScope() { ESigningPrintFlag() = m_saved; }
    CESigningPrintScope(const CESigningPrintScope&) = delete;
    CESigningPrintScope& operator=(const CESigningPrintScope&) = delete;

private:
    bool m_saved;
};

// What the signing step hands to the desktop.
class IESigningDesk
{
public:
    virtual ~IESigningDesk() = default;
    virtual bool OpenFolder(const std::string& folder) = 0;
    virtual bool OpenPage(const std::string& url) = 0;
};

// The desktop's own opener for the folder and the browser for the page.
class CShellESigningDesk : public IESigningDesk
{
public:
    bool OpenFolder(const std::string& folder) override;
    bool OpenPage(const std::string& url) override;
};

struct CESigningResult
{
    CPrintRunResult run;
    bool folderOpened = false;
    bool pageOpened = false;
    // What the user is told afterwards; empty when the hand-over went as
    // planned.
    std::string message;
};

// The signing step on `target` (the PDF the user named).
CESigningResult RunESigning(const std::vector<CPrintRunRow>& rows, const PrintOptionSet& options,
                            const CPrintRunRegistry& registry, const std::string& target,
                            const CESigningSettings& settings, IESigningDesk& desk);
